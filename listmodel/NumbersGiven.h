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
// several lines for one file: the highest of them). A line for a file whose
// number cannot be one the file gave (a number above the highest a member can
// be given, 0 or a negative, a text no number reads) is damaged: it is set
// aside, never read as a number, and the caller tells the user; the next
// number kept for that file replaces it. A line of another form is passed
// over, so that a short or damaged record gives fewer numbers, never a
// failure.
#pragma once

#include <QList>
#include <QString>

namespace numbersgiven {

// The record's path in a working folder (the program's base path).
QString recordPath(const QString& progPath);

// A line of the record for a member file that cannot be the file's history.
struct Damaged {
  int line = 0;    // counted from 1
  QString number;  // what stands before the tab
};

// What the record keeps for a member file.
struct Kept {
  int highest = 0;  // the highest number of its sound lines; 0 when it has none
  QList<Damaged> damaged;
};

Kept keptFor(const QString& record, const QString& memberFile);

// The highest number the record keeps for `memberFile`; 0 when it keeps none.
int highest(const QString& record, const QString& memberFile);

// Keeps `highest` for `memberFile` in the record, in place of every line it
// had for that file (damaged ones too); a number no higher than the one kept
// changes nothing while no damaged line names the file. Lines for other files
// stay as they were. False, with the reason in `error`, when the record cannot
// be written.
bool keep(const QString& record, const QString& memberFile, int highest, QString* error = nullptr);

}  // namespace numbersgiven
