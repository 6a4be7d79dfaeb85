// The highest member number each member file has given, kept beside the
// settings ("ProgDB/MemberNumbers.txt"), so that a number once given names no
// other member for the file's life: a member file holds the numbers of the
// members it keeps, not those of members deleted from it, and its form (21
// fields a line, no header) has no place for more that other programs reading
// it would not take for a member.
//
// The record is text in UTF-8, one member file a line: the number, a tab, the
// file's full path. A record edited elsewhere is read as well as it can be
// (lines ended by CR LF or CR, a byte-order mark, spaces around the number,
// several lines for one file: the highest of them); a number above the highest
// a member can be given reads as that highest. A line of another form is
// passed over, so that a short or damaged record gives fewer numbers, never a
// failure.
#pragma once

#include <QString>

namespace numbersgiven {

// The record's path in a working folder (the program's base path).
QString recordPath(const QString& progPath);

// The highest number the record keeps for `memberFile`; 0 when it keeps none.
int highest(const QString& record, const QString& memberFile);

// Keeps `highest` for `memberFile` in the record, in place of what it kept for
// that file; a lower number than the one kept changes nothing. False, with the
// reason in `error`, when the record cannot be written.
bool keep(const QString& record, const QString& memberFile, int highest, QString* error = nullptr);

}  // namespace numbersgiven
