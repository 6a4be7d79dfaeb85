// Member files: any bytes told apart (code page 932, UTF-8, no text), split into
// lines and fields, and every row read from a line is written back as a line.
#include "FuzzInput.h"
#include "listmodel/MemberFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("members.csv"), data, size);
  const memberfile::FileBytes file = memberfile::ReadWholeFile(path);
  if (file.result != memberfile::OpenResult::Opened) return 0;
  const QStringList lines = memberfile::SplitLines(memberfile::decodeMemberFile(file.bytes).text);
  memberfile::RowCells cells;
  QString line;
  for (const QString& text : lines) {
    memberfile::RowFromLine(text, cells);
    memberfile::LineFromRow(cells, line);
  }
  return 0;
}
