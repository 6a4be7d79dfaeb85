// Member files: any bytes told apart (code page 932, UTF-8, no text), split into
// lines and fields, and every row read from a line is written back as a line;
// the line-by-line reader reads every row as the whole text does, a postal
// number read from a line reads back the same after it is written, and so does
// every field a save writes unchanged, whatever quotes and spaces it holds.
#include <cstdlib>

#include "FuzzInput.h"
#include "listmodel/MemberFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("members.csv"), data, size);
  const memberfile::FileBytes file = memberfile::readWholeFile(path);
  if (file.result != memberfile::OpenResult::Opened) return 0;
  const QString text = memberfile::decodeMemberFile(file.bytes).text;
  const QStringList lines = memberfile::splitLines(text);
  memberfile::MemberReader reader(file.bytes);
  if (reader.lineCount() != lines.size()) std::abort();
  memberfile::RowCells cells, read;
  QString line, first, second;
  unsigned issues = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    cells.fill(QString());
    read.fill(QString());
    const bool lastUnended = i == lines.size() - 1 && memberfile::lastLineUnended(text);
    const unsigned expected = memberfile::rowFromLine(lines[i], cells, lastUnended);
    if (!reader.next(read, issues) || issues != expected || read != cells) std::abort();
    if (memberfile::lineFromRow(cells, line)) {
      memberfile::RowCells again;
      const unsigned reread = memberfile::rowFromLine(line, again);
      if (reread & (memberfile::kLineQuoted | memberfile::kLineDamaged | memberfile::kLineCutShort))
        std::abort();
      for (int c : {2, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 22})
        if (again[size_t(c)] != memberfile::fieldForFile(cells[size_t(c)])) std::abort();
    }
    memberfile::postalToFields(cells[3], first, second);
    bool notNumber = true;
    if (memberfile::postalFromFields(first, second, &notNumber) != cells[3] || notNumber) std::abort();
  }
  if (reader.next(read, issues)) std::abort();
  return 0;
}
