// Member files: any bytes told apart (code page 932, UTF-8, no text), split into
// lines and fields, and every row read from a line is written back as a line;
// the line-by-line reader reads every row as the whole text does.
#include <cstdlib>

#include "FuzzInput.h"
#include "listmodel/MemberFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("members.csv"), data, size);
  const memberfile::FileBytes file = memberfile::ReadWholeFile(path);
  if (file.result != memberfile::OpenResult::Opened) return 0;
  const QStringList lines = memberfile::SplitLines(memberfile::decodeMemberFile(file.bytes).text);
  memberfile::MemberReader reader(file.bytes);
  if (reader.lineCount() != lines.size()) std::abort();
  memberfile::RowCells cells, read;
  QString line;
  bool fits = false;
  for (const QString& text : lines) {
    cells.fill(QString());
    read.fill(QString());
    const bool expectedFits = memberfile::RowFromLine(text, cells);
    if (!reader.next(read, fits) || fits != expectedFits || read != cells) std::abort();
    memberfile::LineFromRow(cells, line);
  }
  if (reader.next(read, fits)) std::abort();
  return 0;
}
