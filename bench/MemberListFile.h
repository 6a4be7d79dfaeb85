// The member list the list benches read and write, and what they measure it
// against: the same file read and decoded (the least any reader of it does) and
// read by a plain C++ CSV reader.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace memberlistfile {

// Writes a member file of `members` members into `path`, as a user's list
// holds them: each member with a number, reading, name, address, telephones,
// dates and mail of their own (names and places repeat as they do in a real
// list); code page 932, one line each, ended by CR LF. False when it cannot.
bool write(const QString& path, int members);

// The floor: the file's bytes read and decoded from code page 932 into one
// text. Returns the text's length.
qsizetype readAndDecode(const QString& path);

// A plain C++ CSV reader: std::ifstream, std::getline and a std::string per
// field, every row kept (as a list holds its members).
using PlainRows = std::vector<std::vector<std::string>>;
PlainRows plainRead(const QString& path);
// The plain writer of the same rows: fields joined by "," and lines by CR LF
// into one buffer, written in one write.
bool plainWrite(const QString& path, const PlainRows& rows);

}  // namespace memberlistfile
