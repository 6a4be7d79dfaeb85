// Look-up data files of the right shape that hold nothing: headers whose tables
// are empty and lie inside the file. A working folder gets them so that the
// program starts as it does with its data in place (no message about missing
// data), while every look-up still finds nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

#include "common/SerializedValue.h"
#include "support/TestFiles.h"

// A file of `size` zero bytes with numbers (doubles) at 1-based positions.
inline QByteArray numbersAt(qint64 size, std::initializer_list<std::pair<qint64, double>> numbers) {
  QByteArray file(size, '\0');
  for (const auto& [pos, value] : numbers)
    file.replace(pos - 1, 10, SerializedFile::serialize(Variant(value)));
  return file;
}

// The five look-up files, empty, in the folder `progDb`.
inline bool writeEmptyLookupData(const QString& progDb) {
  const QByteArray kanaKanji = numbersAt(80, {{11, 0}, {21, 71}, {31, 0}, {41, 71}, {51, 0}, {61, 71}});
  return writeFile(progDb + "/VNameDB.sdb",
                   numbersAt(150, {{11, 141}, {31, 141}, {111, 141}, {131, 141}, {141, 0}})) &&
         writeFile(progDb + "/JpnAdrDB4.sdb", numbersAt(5850, {{171, 5841}, {181, 0}, {5841, 0}})) &&
         writeFile(progDb + "/VAdrNameDB4.sdb",
                   numbersAt(1030, {{11, 51}, {21, 1001}, {31, 1011}, {41, 1021}, {1001, 0}, {1011, 0}})) &&
         writeFile(progDb + "/TownHeadKana2.sdb", kanaKanji) &&
         writeFile(progDb + "/OneKanjiFrigana.sdb", kanaKanji);
}
