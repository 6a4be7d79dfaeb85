// Writes hand-made look-up data files for the reader tests: values at byte
// positions, and record texts with fields at character columns.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "common/SerializedValue.h"

namespace fixture {

// A record text: each field starts at its 1-based column, gaps are blanks.
inline QString columns(std::initializer_list<std::pair<int, QString>> fields) {
  QString out;
  for (const auto& [column, text] : fields) {
    if (out.size() < column - 1) out += QString(column - 1 - out.size(), u' ');
    out = out.left(column - 1) + text;
  }
  return out;
}

// A number right-aligned in `width` characters.
inline QString num(qint64 v, int width) { return QString::number(v).rightJustified(width, u' '); }

class SlotFile {
 public:
  explicit SlotFile(const QString& path) { file_.open(path, SerializedFile::Mode::ReadWrite); }
  void text(qint64 pos, const QString& s) { file_.writeValue(pos, Variant(s)); }
  // A text and, right after it in the same slot, a second text.
  void text(qint64 pos, const QString& s, const QString& after) {
    text(pos, s);
    text(pos + SerializedFile::serialize(Variant(s)).size(), after);
  }
  void number(qint64 pos, double v) { file_.writeValue(pos, Variant(v)); }

 private:
  SerializedFile file_;
};

}  // namespace fixture
