// The list window's member file: loading it into the grid, creating it, the
// fallback file, and saving the grid through the save dialog.
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include "core/SafeFile.h"
#include "core/TavimoBas.h"
#include "listmodel/MemberFile.h"
#include "listmodel/MemberNumber.h"
#include "lookupkit/FileNameKeyboard.h"
#include "memberlist/EntryLink.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"
#include "platform/text/Cp932.h"

namespace {

constexpr int kLoadingRows = 10000;  // rows while a file is read (more when it is longer)
constexpr int kSpareRows = 50;       // numbered rows after the members
constexpr int kBytesPerStep = 5400;  // file bytes per step of the progress bar
constexpr int kLastFileColumn = 19;  // columns 1-19 and 22 go into the member file

QString fallbackFile() { return TavimoBas.progFile(QStringLiteral("\\BackUpDB\\Sample1.csv")); }

int16_t toInt16(qint64 v) { return int16_t(std::clamp<qint64>(v, -32768, 32767)); }

// The digest that tells whether a member file, or a list, is the one read or
// written: BLAKE2b, several times quicker than SHA-256 over a list of 100,000
// members, and as sure.
constexpr auto kDigest = QCryptographicHash::Blake2b_256;
QByteArray digestOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, kDigest); }

// Whether two paths name the same file (through links too).
bool sameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// Lines of a file named by their numbers: the first few, and how many there are.
class LineList {
 public:
  void add(int line) {
    if (first_.size() < kNamed) first_.append(line);
    ++count_;
  }
  bool isEmpty() const { return count_ == 0; }
  // "3, 17, 25 行目", then "ほか N 行" for the lines not named.
  QString text() const {
    QStringList numbers;
    for (int line : first_) numbers.append(QString::number(line));
    QString out = numbers.join(QStringLiteral(", ")) + QString::fromUtf16(u" 行目");
    if (count_ > first_.size()) out += QString::fromUtf16(u"ほか %1 行").arg(count_ - first_.size());
    return out;
  }

 private:
  static constexpr int kNamed = 10;
  QList<int> first_;
  int count_ = 0;
};

// What was found in a member file's bytes, line by line.
struct Findings {
  memberfile::TextKind kind = memberfile::TextKind::Cp932;
  LineList damaged, cutShort, postal, misfit;
  int quotedLines = 0;  // lines with fields enclosed in quotes
  int filledLines = 0;  // lines that hold a field
  // A spreadsheet's file: every line that holds a field has fields enclosed in
  // quotes as a spreadsheet encloses them. A few such fields in the program's
  // own file (quotes a user typed, saved by an earlier version) are read the
  // same, without a word.
  bool quotedThroughout() const { return quotedLines > 0 && quotedLines == filledLines; }
  void add(int line, unsigned issues, const memberfile::RowCells& cells) {
    if (std::any_of(cells.begin() + 1, cells.end(), [](const QString& c) { return !c.isEmpty(); }))
      ++filledLines;
    if (issues & memberfile::kLineQuoted) ++quotedLines;
    if (issues & memberfile::kLineDamaged) damaged.add(line);
    if (issues & memberfile::kLineCutShort) cutShort.add(line);
    if (issues & memberfile::kLinePostalNotNumber) postal.add(line);
    if (issues & memberfile::kLineMisfit) misfit.add(line);
  }
};

// What keeps a file from being a member file that a save writes back whole, in
// the words the user reads; empty for a member file.
QStringList shapeReasons(const Findings& f) {
  QStringList found;
  if (f.kind == memberfile::TextKind::NotText) found << QString::fromUtf16(u"文字のファイルではありません。");
  if (f.kind == memberfile::TextKind::Utf8) found << QString::fromUtf16(u"UTF-8 の文字で書かれています。");
  if (!f.damaged.isEmpty())
    found << QString::fromUtf16(u"文字でないバイト（NUL などの制御文字）を含む行（読み込んでいません）：") +
                 f.damaged.text();
  if (!f.cutShort.isEmpty())
    found << QString::fromUtf16(u"途中で切れた最後の行（21 項目に足りません。読み込んでいません）：") +
                 f.cutShort.text();
  if (!f.postal.isEmpty())
    found << QString::fromUtf16(u"郵便番号が数字でない行（そのまま読み込みました）：") + f.postal.text();
  if (!f.misfit.isEmpty())
    found << QString::fromUtf16(
                 u"会員ファイルの形に合わない行"
                 u"（21 項目を超える行、フリガナのない行、フリガナが 16 文字を超える行）：") +
                 f.misfit.text();
  return found;
}

// The same for the file at `path` as it is on the disk now: empty when there is
// no file there, or a folder; the reason it cannot be read, and `unread` set,
// for a file that cannot be read now.
QStringList fileShapeReasons(const QString& path, bool& unread) {
  unread = false;
  const memberfile::FileBytes file = memberfile::readWholeFile(path);
  if (file.result == memberfile::OpenResult::Unreadable && file.error != EISDIR) {
    unread = true;
    return {memberfile::readFailureText(file.error)};
  }
  if (file.result != memberfile::OpenResult::Opened || file.bytes.isEmpty()) return {};
  memberfile::MemberReader reader(file.bytes);
  memberfile::RowCells cells;
  Findings findings;
  findings.kind = reader.kind();
  unsigned issues = 0;
  for (int line = 1; reader.next(cells, issues); ++line) findings.add(line, issues, cells);
  return shapeReasons(findings);
}

// What the user reads on opening a file that a save would not write back as it
// is: whether it was read, the file, what was found, and, when `asksFirst`,
// that a save over it will ask first.
QString openingText(bool loaded, const QString& path, const QStringList& reasons, bool asksFirst) {
  QString text = loaded ? QString::fromUtf16(u"次のファイルを会員の一覧として読み込みました。\n")
                        : QString::fromUtf16(u"次のファイルは会員の一覧として読み込めません。\n");
  text +=
      path + QStringLiteral("\n\n") + QString::fromUtf16(u"・") + reasons.join(QString::fromUtf16(u"\n・"));
  if (asksFirst) text += QString::fromUtf16(u"\n\nこのファイルに上書き保存するときは、先に確認します。");
  return text;
}

// What the user reads on opening a file whose member numbers are not all of
// the list's own: numbers beyond the highest a member can be given and texts
// that read as no member number, kept as they stand, members left without one
// when no number can be given any more, and the record of numbers given when
// its line for the file is damaged (`record`, said by takeNumbersGiven). Empty
// when there are none.
QString memberNumbersText(const QString& path, const LineList& beyond, const LineList& unread,
                          const LineList& unnumbered, const QString& record) {
  if (beyond.isEmpty() && unread.isEmpty() && unnumbered.isEmpty() && record.isEmpty()) return {};
  const QString highest = QString::number(membernumber::kHighest);
  QString text = QString::fromUtf16(u"次のファイルの会員番号：\n") + path + u'\n';
  if (!beyond.isEmpty())
    text += QString::fromUtf16(u"\n・%1 を超える番号の行（番号は書かれたまま残します）：").arg(highest) +
            beyond.text();
  if (!unread.isEmpty())
    text += QString::fromUtf16(u"\n・会員番号として読めない番号の行（番号は書かれたまま残します）：") +
            unread.text();
  if (!unnumbered.isEmpty())
    text += QString::fromUtf16(u"\n・番号のない会員の行（番号は %1 まで付けたため、付けられません）：")
                .arg(highest) +
            unnumbered.text();
  if (!record.isEmpty()) text += u'\n' + record;
  return text;
}

}  // namespace

void ShowListFrm::LoadMemberData() {
  // The list is replaced: no editor stays over a cell of the list before, and
  // "戻す" puts no row deleted from it back.
  HideCellEditors();
  RowsToPutBack = 0;
  MemberGrid->setVisible(false);
  MemberGrid->clear();
  // Dropping the rows also drops every colour mark of the list before. The
  // reader and the creator give the grid its rows.
  MemberGrid->setRows(MemberGrid->fixedRows());
  warnedFiles_.clear();
  highestNumberGiven_ = 0;
  numbers_.clear();
  const QString path = TavimoBas.CurrentFileName;
  int error = 0;
  switch (memberfile::probeFile(path, &error)) {
    case memberfile::OpenResult::NotFound:
      createMemberCsv(path);
      entrylink::showCurrentFile();
      break;
    case memberfile::OpenResult::Unreadable:
      if (sameFile(path, fallbackFile())) {
        // The fallback itself: the list stays empty and the file is kept
        // from a save without a question.
        ReadMemberCsv(path);
        entrylink::showCurrentFile();
        break;
      }
      // Reading on from the fallback file keeps a later save from writing the
      // list over the file that could not be read.
      reportUnreadable(path, error, fallbackFile());
      [[fallthrough]];
    case memberfile::OpenResult::PathNotFound:
      TavimoBas.CurrentFileName = fallbackFile();
      ReadMemberCsv(TavimoBas.CurrentFileName);
      entrylink::showCurrentFile();
      break;
    case memberfile::OpenResult::Opened: ReadMemberCsv(path); break;
  }
  MemberGrid->setVisible(true);
  rememberListAsSaved();
}

void ShowListFrm::ReadMemberCsv(const QString& path) {
  // Temporary files of saves of this file that were killed before their rename.
  safefile::removeLeftovers(path);
  memberfile::FileBytes file = memberfile::readWholeFile(path);
  if (file.result != memberfile::OpenResult::Opened) {
    // The list stays as after a file without lines.
    reportUnreadable(path, file.error, QString());
    file.bytes.clear();
  }
  if (file.result == memberfile::OpenResult::Opened)
    rememberFileAsKnown(path, file.bytes.size(), digestOf(file.bytes), true);
  TavimoBas.ProgressStep = toInt16(file.bytes.size() / kBytesPerStep);
  entrylink::setProgress(0);
  // Line by line: the decoded text and its lines are never held whole.
  memberfile::MemberReader reader(file.bytes);
  // Every line gets its row, however long the file (the grid grows), and the
  // rows after them up to the numbered spare rows are there from the start.
  MemberGrid->setRows(std::max<int>(kLoadingRows, int(reader.lineCount()) + kSpareRows + 1));

  memberfile::RowCells cells;
  int row = 1;
  Findings findings;
  findings.kind = reader.kind();
  unsigned issues = 0;
  LineList beyond, unread, unnumbered;
  // Line k goes to row k; a line that is not read leaves its row empty.
  for (cells.fill(QString()); reader.next(cells, issues); cells.fill(QString())) {
    findings.add(row, issues, cells);
    // The row in one step: columns 1-20 and the member number.
    std::array<QStringView, std::tuple_size_v<memberfile::RowCells>> texts;
    for (int c = 1; c <= 20; ++c) texts[c] = cells[c];
    membernumber::setInRow(texts, cells[membernumber::kKeptCol]);
    MemberGrid->setRowTexts(row, texts);
    const membernumber::Number& number = numberOf(row);
    if (number.beyond) beyond.add(row);
    if (number.unread) unread.add(row);
    ++row;
  }
  const QString record = takeNumbersGiven(path, row - 1);
  for (int r : numberUnnumberedMembers(row - 1)) unnumbered.add(r);
  TavimoBas.InputNum = Variant(row);
  TavimoBas.LoadedInputNum = toInt16(row);
  entrylink::setProgress(2);
  const int lastGridRow = row + kSpareRows;
  TavimoBas.LastGridRow = Variant(lastGridRow);
  clearRowNumbers(row, lastGridRow - 1);
  MemberGrid->setRows(lastGridRow);
  colourLoadedRows(lastGridRow - 1);

  const QStringList found = shapeReasons(findings);
  if (!found.isEmpty()) warnAboutLoadedFile(path, found, reader.kind() != memberfile::TextKind::NotText);
  if (findings.quotedThroughout()) tellQuotedFields(path);
  if (const QString numbers = memberNumbersText(path, beyond, unread, unnumbered, record); !numbers.isEmpty())
    forms::msgBox(numbers, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
}

// A file a spreadsheet wrote back with its fields in quotes is read without
// them: the user reads once that it was so, and what a save writes: the
// member file's own form, where only a field that would not read back as it
// stands is in quotes (memberfile::fieldNeedsQuotes). Nothing is lost, so a
// save over it asks nothing for this.
void ShowListFrm::tellQuotedFields(const QString& path) {
  forms::msgBox(
      QString::fromUtf16(u"次のファイルは、項目が引用符（\"）で囲まれた形で書かれています"
                         u"（表計算ソフトで保存した形です）。\n") +
          path +
          QString::fromUtf16(u"\n\n引用符を外して読み込みました。保存すると会員ファイルの形で書き込み、"
                             u"引用符で囲むのは、先頭が引用符か空白の項目と、末尾が空白の項目だけです。"),
      forms::vbOKOnly | forms::vbInformation, QStringLiteral("Tavimo"));
}

void ShowListFrm::createMemberCsv(const QString& path) {
  TavimoBas.ProgressStep = 0;
  entrylink::setProgress(0);
  safefile::removeLeftovers(path);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.close();
    rememberFileAsKnown(path, 0, digestOf({}), true);
  }
  TavimoBas.InputNum = Variant(1);
  TavimoBas.LoadedInputNum = 1;
  entrylink::setProgress(2);
  TavimoBas.LastGridRow = Variant(kSpareRows);
  MemberGrid->setRows(kSpareRows);
  clearRowNumbers(1, kSpareRows - 1);
  colourLoadedRows(kSpareRows - 1);
}

void ShowListFrm::clearRowNumbers(int from, int to) {
  for (int r = from; r <= to; ++r) membernumber::set(*MemberGrid, r, QString());
}

void ShowListFrm::colourLoadedRows(int lastRow) {
  std::vector<int> inputColumns;
  for (int c = 1; c <= 24; ++c)
    if (isInputColumn(c)) inputColumns.push_back(c);
  const int step = TavimoBas.ProgressStep;
  int counter = 0;
  int progress = 0;
  for (int r = 1; r <= lastRow; ++r) {
    for (int c : inputColumns) paintCell(r, c, InputColumnColor);
    if (counter == step) {
      progress += 2;
      if (progress <= 100) entrylink::setProgress(progress);
      counter = 0;
    }
    ++counter;
  }
}

QByteArray ShowListFrm::memberFileBytes() const {
  const int rows = MemberGrid->rows();
  // Room for about what the file read or last written took, and more: memory
  // is taken as it is written.
  QByteArray bytes;
  bytes.reserve(qsizetype(knownFile_.size + knownFile_.size / 4) + qsizetype(rows) * 16);
  // Line by line: the row read in place, the line encoded as it is made.
  memberfile::RowTexts cells;
  QString line;
  for (int r = 1; r <= rows - 1; ++r) {
    for (int c = 1; c <= 22; ++c) cells[c] = MemberGrid->textAt(r, c);
    if (!memberfile::lineFromRow(cells, line)) continue;
    line += QStringLiteral("\r\n");
    bytes += cp932::encode(line);
  }
  return bytes;
}

// Cells of the members that the file would write with characters the code page
// has no form for (such a character would be saved as '?'): "行 項目「text」",
// row by row, at most `limit` of them; `total` counts them all.
QStringList ShowListFrm::unsavableCells(int limit, int* total) const {
  QStringList found;
  int count = 0;
  const int rows = MemberGrid->rows();
  for (int r = 1; r <= rows - 1; ++r) {
    if (MemberGrid->textAt(r, 1).isEmpty()) continue;
    for (int c = 1; c <= 20; ++c) {
      const QStringView cell = MemberGrid->textAt(r, c);
      if (cell.isEmpty() || cp932::firstUnencodable(cell) < 0) continue;
      ++count;
      if (found.size() < limit)
        found.append(QString::fromUtf16(u"%1行 %2「%3」").arg(r).arg(MemberGrid->textMatrix(0, c), cell));
    }
  }
  if (total) *total = count;
  return found;
}

// Row r has an empty reading (column 1) and holds a text in a column a member
// file keeps besides it (2-19): a save writes no line for it.
bool ShowListFrm::holdsWithoutReading(int r) const {
  if (!MemberGrid->textAt(r, 1).isEmpty()) return false;
  for (int c = 2; c <= kLastFileColumn; ++c)
    if (!MemberGrid->textAt(r, c).isEmpty()) return true;
  return false;
}

// Each such row named by its member number (its place in the list when it has
// none) and the first two things it holds, the name and the address first, at
// most `limit` of them; `total` counts them all.
QStringList ShowListFrm::rowsWithoutReading(int limit, int* total) const {
  constexpr int kShownCells = 2;
  // The name and the address first.
  constexpr int kColumnsShown[] = {2, 4, 5, 6, 7, 11, 12, 13, 3, 8, 9, 10, 14, 15, 16, 17, 18, 19};
  QStringList found;
  int count = 0;
  const int rows = MemberGrid->rows();
  for (int r = 1; r < rows; ++r) {
    if (!holdsWithoutReading(r)) continue;
    QStringList held;
    for (int c : kColumnsShown) {
      const QString text = MemberGrid->textMatrix(r, c);
      if (!text.isEmpty() && held.size() < kShownCells)
        held.append(QString::fromUtf16(u"%1「%2」").arg(MemberGrid->textMatrix(0, c), text));
    }
    ++count;
    if (found.size() >= limit) continue;
    const QString number = memberNumber(r);
    const QString where = number.isEmpty() ? QString::fromUtf16(u"上から %1 行目").arg(r)
                                           : QString::fromUtf16(u"番号 %1").arg(number);
    found.append(where + QString::fromUtf16(u"：") + held.join(QString::fromUtf16(u"、")));
  }
  if (total) *total = count;
  return found;
}

// A row without a reading is never left out of the file without a word: a
// reading cleared to be typed again would lose its member at the save. The
// user reads which rows they are; only a yes leaves them out, and any other
// answer (No, Enter on the default, Esc, the box closed) saves nothing.
bool ShowListFrm::confirmRowsWithoutReading() {
  int total = 0;
  const QStringList rows = rowsWithoutReading(10, &total);
  if (rows.isEmpty()) return true;
  QString text = QString::fromUtf16(u"次の行はフリガナが空のため、会員ファイルに保存されません。\n\n・") +
                 rows.join(QString::fromUtf16(u"\n・"));
  if (total > rows.size()) text += QString::fromUtf16(u"\nほか %1 行").arg(total - rows.size());
  text += QString::fromUtf16(
      u"\n\nこれらの行を除いて保存しますか？\n"
      u"（「いいえ」では保存しません。フリガナを入力してから、もう一度保存してください。）");
  return forms::msgBox(text, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                       QString::fromUtf16(u"一覧データ")) == forms::vbYes;
}

// A member file holds code page 932 text: a character without a form there is
// never dropped without a word. The user sees which members and fields hold one
// and decides whether to save them with '?' in its place.
bool ShowListFrm::confirmUnsavableCharacters() {
  int total = 0;
  const QStringList cells = unsavableCells(10, &total);
  if (cells.isEmpty()) return true;
  QString text =
      QString::fromUtf16(u"次の項目には会員ファイルに保存できない文字があります。\n\n") + cells.join(u'\n');
  if (total > cells.size()) text += QString::fromUtf16(u"\nほか %1 件").arg(total - cells.size());
  text += QString::fromUtf16(u"\n\nこれらの文字は「?」として保存されます。保存しますか？");
  return forms::msgBox(text, forms::vbYesNo | forms::vbExclamation, QStringLiteral("Tavimo")) == forms::vbYes;
}

// The user reads what was found in the file just opened, and that a save over
// it will ask first.
void ShowListFrm::warnAboutLoadedFile(const QString& path, const QStringList& reasons, bool loaded) {
  rememberWarnedFile(path, reasons, false);
  forms::msgBox(openingText(loaded, path, reasons, true), forms::vbOKOnly | forms::vbExclamation,
                QStringLiteral("Tavimo"));
}

// A file that could not be read is never written over without a question: what
// it holds is not in the list. A folder or a missing file has nothing to lose.
void ShowListFrm::reportUnreadable(const QString& path, int error, const QString& instead) {
  const QStringList reasons{memberfile::readFailureText(error)};
  const bool kept = error != EISDIR && error != ENOENT;
  if (kept) rememberWarnedFile(path, reasons, true);
  QString text = openingText(false, path, reasons, kept);
  if (!instead.isEmpty()) text += QString::fromUtf16(u"\n\n代わりに次のファイルを開きます。\n") + instead;
  forms::msgBox(text, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
}

void ShowListFrm::rememberWarnedFile(const QString& path, const QStringList& reasons, bool unread) {
  forgetWarnedFile(path);
  warnedFiles_.push_back({path, reasons, unread});
}

void ShowListFrm::forgetWarnedFile(const QString& path) {
  std::erase_if(warnedFiles_, [&](const WarnedFile& w) { return sameFile(path, w.path); });
}

// A file that is not of the member file's shape, or could not be read, is saved
// over only with the user's yes: the file found so when it was opened, and any
// file that is so on the disk when the save comes, whatever path the save took
// and whichever list the grid holds (a file chosen while the list of another was
// still shown).
bool ShowListFrm::confirmOverwriteOfWarnedFile(const QString& path, bool lookAtFile) {
  QStringList reasons;
  bool unread = false;
  const auto warned = std::find_if(warnedFiles_.begin(), warnedFiles_.end(),
                                   [&](const WarnedFile& w) { return sameFile(path, w.path); });
  if (warned != warnedFiles_.end()) {
    reasons = warned->reasons;
    unread = warned->unread;
  } else if (lookAtFile) {
    reasons = fileShapeReasons(path, unread);
  }
  if (reasons.isEmpty()) return true;
  const QString listed =
      path + QStringLiteral("\n\n") + QString::fromUtf16(u"・") + reasons.join(QString::fromUtf16(u"\n・"));
  const QString text =
      unread
          ? QString::fromUtf16(u"次のファイルは読み込めなかったため、中身を確かめていません。\n") + listed +
                QString::fromUtf16(u"\n\n上書きすると、このファイルの中身は失われます。上書きしますか？")
          : QString::fromUtf16(u"次のファイルは会員ファイルの形ではありません。\n") + listed +
                QString::fromUtf16(
                    u"\n\n上書きすると、会員ファイルの形（シフトJIS の文字、1 行 21 項目）に書き直され、"
                    u"この形に入らない部分は失われます。上書きしますか？");
  return forms::msgBox(text, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                       QStringLiteral("Tavimo")) == forms::vbYes;
}

void ShowListFrm::rememberFileAsKnown(const QString& path, qint64 size, const QByteArray& digest, bool read) {
  knownFile_.read = read;
  knownFile_.path = path;
  knownFile_.size = size;
  knownFile_.modified = QFileInfo(path).lastModified();
  knownFile_.digest = digest;
}

// The member file the list read or last wrote is never written over unasked when
// another program has changed it since (replaced it, added to it, or another
// copy of this program saved it): the list does not hold what it wrote. A file
// gone from the disk, or one that holds what the save would write, loses
// nothing.
int ShowListFrm::confirmOverwriteOfChangedFile(const QString& path, const QByteArray& digest) {
  if (knownFile_.path.isEmpty() || !sameFile(path, knownFile_.path)) return -1;
  // Read a piece at a time: a long file is never held whole beside the list.
  const memberfile::FileDigest onDisk = memberfile::digestOfFile(path, kDigest);
  if (onDisk.result != memberfile::OpenResult::Opened) return -1;
  if (onDisk.size == knownFile_.size && onDisk.digest == knownFile_.digest) return 2;
  if (onDisk.digest == digest) return -1;
  const QString stamp = QStringLiteral("yyyy/MM/dd HH:mm:ss");
  const QString text =
      QString::fromUtf16(
          u"次のファイルは、この一覧を読み込んだ後、または最後に保存した後に、"
          u"ほかのプログラムによって書き換えられています。\n") +
      path + QStringLiteral("\n\n") +
      QString::fromUtf16(u"・大きさ：%1 バイト → %2 バイト\n・更新日時：%3 → %4")
          .arg(knownFile_.size)
          .arg(onDisk.size)
          .arg(knownFile_.modified.toString(stamp), QFileInfo(path).lastModified().toString(stamp)) +
      QString::fromUtf16(u"\n\n上書きすると、ほかのプログラムでの変更は失われます。上書きしますか？");
  return forms::msgBox(text, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                       QStringLiteral("Tavimo")) == forms::vbYes
             ? 1
             : 0;
}

// Another member file chosen in the save dialog is replaced by the list only
// with the user's yes: one slip in the dialog's list would lose a whole list.
// The list's own file asks nothing here (the changed-file question guards it),
// nor does an empty file;
// a file that is no member file is asked about by its own question.
bool ShowListFrm::confirmOverwriteOfOtherFile(const QString& path) {
  if (sameFile(path, TavimoBas.CurrentFileName) || sameFile(path, knownFile_.path)) return true;
  const memberfile::FileBytes file = memberfile::readWholeFile(path);
  // An empty file has nothing to lose.
  if (file.result != memberfile::OpenResult::Opened || file.bytes.isEmpty()) return true;
  bool unread = false;
  if (!fileShapeReasons(path, unread).isEmpty()) return true;
  int members = 0;
  memberfile::MemberReader reader(file.bytes);
  memberfile::RowCells cells;
  unsigned issues = 0;
  for (cells.fill(QString()); reader.next(cells, issues); cells.fill(QString()))
    if (!cells[1].isEmpty()) ++members;
  int listed = 0;
  for (int r = 1; r < MemberGrid->rows(); ++r)
    if (!MemberGrid->textAt(r, 1).isEmpty()) ++listed;
  const QString text =
      QString::fromUtf16(u"次の会員ファイルはすでにあります（会員 %1 人）。\n").arg(members) + path +
      QString::fromUtf16(
          u"\n\n上書きすると、このファイルの会員は失われ、この一覧（会員 %1 人）に置き換わります。"
          u"上書きしますか？")
          .arg(listed);
  return forms::msgBox(text, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                       QStringLiteral("Tavimo")) == forms::vbYes;
}

// What the rows without a reading hold (rowsWithoutReading), which the file
// does not: a digest of their cells, row by row.
QByteArray ShowListFrm::rowsWithoutReadingDigest() const {
  QCryptographicHash hash(kDigest);
  const int rows = MemberGrid->rows();
  for (int r = 1; r < rows; ++r) {
    if (!holdsWithoutReading(r)) continue;
    QString held;
    for (int c = 2; c <= kLastFileColumn; ++c) {
      held += MemberGrid->textAt(r, c);
      held += u'\x1f';
    }
    held += u'\x1e';
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(held.constData()), held.size() * 2));
  }
  return hash.result();
}

void ShowListFrm::rememberListAsSaved() {
  savedTextChanges_ = MemberGrid->textChanges();
  savedRowsWithoutReading_ = rowsWithoutReadingDigest();
}

bool ShowListFrm::listChangedSinceSaved() const {
  const uint64_t changes = MemberGrid->textChanges();
  if (changes == savedTextChanges_) return false;
  // Changed and changed back: the list writes the file it read or wrote, and
  // its rows without a reading hold what they held then (a name typed into an
  // empty row is a change, though no save would write it).
  if (knownFile_.path.isEmpty() || digestOf(memberFileBytes()) != knownFile_.digest ||
      rowsWithoutReadingDigest() != savedRowsWithoutReading_)
    return true;
  savedTextChanges_ = changes;
  return false;
}

bool ShowListFrm::SaveMemberData(const QString& file_1) {
  if (!confirmRowsWithoutReading()) return false;
  const QByteArray bytes = memberFileBytes();
  // A file changed elsewhere is asked about once: a yes also covers the shape
  // the other program gave it.
  const QByteArray digest = digestOf(bytes);
  const int changed = confirmOverwriteOfChangedFile(file_1, digest);
  if (changed == 0) return false;
  // The file the list read, unchanged since, is not read again for its shape.
  if (changed != 1 && !confirmOverwriteOfWarnedFile(file_1, !(changed == 2 && knownFile_.read))) return false;
  if (!confirmUnsavableCharacters()) return false;
  QString error;
  if (safefile::write(file_1, bytes, &error)) {
    // Written by the program, the file now has the member file's shape, and
    // holds the list as it stands: the list is unchanged since.
    forgetWarnedFile(file_1);
    rememberFileAsKnown(file_1, bytes.size(), digest, false);
    rememberListAsSaved();
    TavimoBas.LoadedInputNum = TavimoBas.InputNum.toInt16();
    keepNumbersGiven(file_1);
    return true;
  }
  forms::msgBox(QString::fromUtf16(u"会員ファイルを保存できませんでした。\n") + file_1 + u'\n' + error,
                forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
  return false;
}

void ShowListFrm::SaveDataCmd_Click() {
  if (forms::inWait()) return;
  const QString current = TavimoBas.CurrentFileName;
  QFileInfo info(current);
  const bool hasFolder = current.contains(u'/') || current.contains(u'\\');
  CommonDialog1->setCancelError(true);
  CommonDialog1->setFlags(forms::cdlOFNHideReadOnly);
  CommonDialog1->setFilter(QString::fromUtf16(u"すべてのファイル (*.*)|*.*|") +
                           QString::fromUtf16(u"テキスト ファイル (*.csv)|*.csv|") +
                           QString::fromUtf16(u"バッチ ファイル (*.txt)|*.txt"));
  CommonDialog1->setFilterIndex(2);
  // A new file's name is typed by touch on the list's own keyboard.
  CommonDialog1->setKeyboard(lookupkit::fileNameKeyboard());
  CommonDialog1->setInitDir(hasFolder ? info.absolutePath() : QString());
  CommonDialog1->setFileName(info.fileName());
  if (!CommonDialog1->showSave()) return;
  if (CommonDialog1->fileName().isEmpty()) return;
  const QString chosen = memberfile::chosenMemberFile(CommonDialog1->fileName());
  if (!confirmOverwriteOfOtherFile(chosen)) return;
  forms::WaitSeconds(0.1);
  CommitCellEdit();
  HideCellEditors();
  // Only a save that wrote the file moves the list on to it.
  if (!SaveMemberData(chosen)) return;
  TavimoBas.CurrentFileName = chosen;
  entrylink::showCurrentFile();
  EditCount = 0;
  TavimoBas.ChangeDataFlag = kFalse;
}

void ShowListFrm::SaveData() {
  if (forms::msgBox(QString::fromUtf16(u"変更を保存しますか？"), forms::vbOKCancel,
                    QString::fromUtf16(u"一覧データ")) == forms::vbOK)
    SaveDataCmd_Click();
}

void ShowListFrm::SaveDataCmd_MouseMove() { TavimoBas.CellEditActive = 0; }
