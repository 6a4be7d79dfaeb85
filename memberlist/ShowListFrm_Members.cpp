// Moving a member from the shared member record into the grid: the duplicate
// check before a registration, the registration itself, and a modification
// written back into its row.
#include <QDir>
#include <algorithm>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/MemberNumber.h"
#include "listmodel/NumbersGiven.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/MsgBox.h"

namespace {

// Trim: half-width spaces off both ends, and no other character.
QString trimSpaces(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

// The counter InputNum is a 16-bit number: the row after the last one it can
// name cannot take a member.
constexpr int kLastCountableRow = 32766;

}  // namespace

void ShowListFrm::CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4) {
  chk1 = chk2 = chk3 = chk4 = 0;
  const auto& data = TavimoBas.MemberData;
  const QString reading = trimSpaces(data[0]);
  const QString name = trimSpaces(data[1]);
  const QString address = data[3] + data[4];
  // A telephone that is only the area code the address look-up filled is no
  // number to compare.
  const QString tel = isBareAreaCode(data[10]) ? QString() : data[10];
  const int last = std::min(TavimoBas.InputNum.toInt32() - 1, MemberGrid->rows() - 1);
  for (int r = 1; r <= last; ++r) {
    const QString rowReading = trimSpaces(MemberGrid->textMatrix(r, 1));
    if (!rowReading.isEmpty() && rowReading == reading) chk1 = 1;
    const QString rowName = trimSpaces(MemberGrid->textMatrix(r, 2));
    if (!rowName.isEmpty() && rowName == name) chk2 = 1;
    const QString rowAddress = MemberGrid->textMatrix(r, 4) + MemberGrid->textMatrix(r, 5);
    if (!rowAddress.isEmpty() && rowAddress == address) chk3 = 1;
    const QString rowTel = MemberGrid->textMatrix(r, 11);
    if (!tel.isEmpty() && rowTel == tel) chk4 = 1;
  }
}

bool ShowListFrm::AddNewMember(const Variant& Index1) {
  // An edit open in the list lands first; its editor never comes back over the new member.
  CommitCellEdit();
  HideCellEditors();
  const int row = Index1.toInt32();
  const bool holdsMember = row >= 1 && row < MemberGrid->rows() && !MemberGrid->textMatrix(row, 1).isEmpty();
  if (row < 1 || row > kLastCountableRow || holdsMember) {
    forms::msgBox(QString::fromUtf16(u"会員データを登録できませんでした。"),
                  forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
    return false;
  }
  // A member is never registered without a number, nor with one given before.
  if (!canGiveMemberNumber(QString::fromUtf16(u"会員は登録していません。"))) return false;
  // A row past the end of the grid is made first, numbered and coloured.
  const int rows = MemberGrid->rows();
  if (row >= rows) {
    MemberGrid->setRows(row + 1);
    PaintGridColor(rows, row);
  }
  for (int k = 1; k <= 20; ++k) MemberGrid->setTextMatrix(row, k, TavimoBas.MemberData[k - 1]);
  numberNewMember(row);
  // A spare row more, without a number.
  const int n = MemberGrid->rows();
  MemberGrid->setRows(n + 1);
  fitNumberColumn();
  clearRowNumbers(n, n);
  PaintNewRow(n);
  return true;
}

void ShowListFrm::SetDataToGrid() {
  CommitCellEdit();
  HideCellEditors();
  const int row = TavimoBas.ModifyRowNum;
  if (row < 1) return;  // never the title row
  for (int k = 1; k <= 20; ++k) MemberGrid->setTextMatrix(row, k, TavimoBas.MemberData[k - 1]);
}

// ---- Member numbers (the input order, field 0 of the member file) ---------------

// Numbers in use: those of the members and of the rows opened among them (a
// member may be typed into one). The spare rows' numbers only keep their place.
// A deleted row held for putting back is no member: it is checked as it comes
// back (putBackDeletedRow), and its number was given, so the highest given is
// above it.
template <class Visit>
void ShowListFrm::forEachMemberNumber(int exceptRow, Visit visit) const {
  const int inputNum = TavimoBas.InputNum.toInt32();
  for (int r = 1; r < MemberGrid->rows(); ++r)
    if (r != exceptRow && (r < inputNum || !MemberGrid->textMatrix(r, 1).isEmpty()))
      visit(membernumber::of(*MemberGrid, r));
}

int ShowListFrm::highestMemberNumber(int exceptRow) const {
  // A number once given is never given again, even when its member is
  // deleted and gone from the store of deleted rows, or from the file.
  int highest = highestNumberGiven_;
  forEachMemberNumber(exceptRow,
                      [&](const QString& n) { highest = std::max(highest, membernumber::parse(n).value); });
  return highest;
}

int ShowListFrm::nextMemberNumber(int exceptRow) const {
  const int highest = highestMemberNumber(exceptRow);
  return highest < membernumber::kHighest ? highest + 1 : 0;
}

bool ShowListFrm::memberNumberInUse(int row) const {
  const QString own = membernumber::of(*MemberGrid, row);
  const membernumber::Number number = membernumber::parse(own);
  // A number kept as written (beyond those given, or none that reads) is
  // another member's only when it is written the same.
  auto same = [&](const QString& other) {
    return number.kept() ? other.trimmed() == own.trimmed()
                         : membernumber::parse(other).value == number.value;
  };
  bool taken = number.none();
  forEachMemberNumber(row, [&](const QString& n) { taken = taken || same(n); });
  return taken;
}

int ShowListFrm::memberNumberDigits() const {
  // A text kept as written widens the column up to this many characters; a
  // longer one (5000 digits) shows its start, and is saved whole.
  constexpr qsizetype kWidestKept = 20;
  const int next = nextMemberNumber();
  qsizetype digits = QString::number(next > 0 ? next : membernumber::kHighest).size();
  forEachMemberNumber(0, [&](const QString& n) {
    if (membernumber::parse(n).kept()) digits = std::max(digits, std::min(n.trimmed().size(), kWidestKept));
  });
  return int(digits);
}

QString ShowListFrm::memberNumber(int row) const {
  return row >= 1 && row < MemberGrid->rows() ? membernumber::of(*MemberGrid, row) : QString();
}

void ShowListFrm::tellNoMemberNumberLeft(const QString& outcome) const {
  forms::msgBox(QString::fromUtf16(u"会員番号は %1 までです。この会員ファイルは最後の番号まで付けたため、"
                                   u"新しい番号を付けられません。\n")
                        .arg(membernumber::kHighest) +
                    outcome,
                forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
}

bool ShowListFrm::canGiveMemberNumber(const QString& outcome) const {
  if (nextMemberNumber() != 0) return true;
  tellNoMemberNumberLeft(outcome);
  return false;
}

QList<int> ShowListFrm::numberUnnumberedMembers(int lastRow) {
  auto unnumbered = [&](int r) {
    if (MemberGrid->textMatrix(r, 1).isEmpty()) return false;
    return membernumber::parse(membernumber::of(*MemberGrid, r)).none();
  };
  QList<int> left;
  // The number the next member without one gets, looked up at the first of
  // them (-1 before); 0 once none can be given.
  int next = -1;
  for (int r = 1; r <= lastRow; ++r) {
    if (!unnumbered(r)) continue;
    if (next < 0) next = nextMemberNumber();
    if (next == 0) {
      left.append(r);
      continue;
    }
    membernumber::set(*MemberGrid, r, QString::number(next));
    highestNumberGiven_ = next;
    next = next < membernumber::kHighest ? next + 1 : 0;
  }
  return left;
}

void ShowListFrm::numberNewMember(int row) {
  const int next = nextMemberNumber(row);
  if (next == 0) {
    // Left without a number, never with one another member has.
    membernumber::set(*MemberGrid, row, QString());
    tellNoMemberNumberLeft(QString::fromUtf16(u"この会員は番号のないまま一覧に入っています。"));
    return;
  }
  highestNumberGiven_ = next;
  membernumber::set(*MemberGrid, row, QString::number(next));
}

// A member file holds the numbers of its members, not those of members deleted
// from it: the record beside the settings keeps the highest number each file
// has given, so that no number is given again when the file is read again. A
// line of the record for the file that no save wrote (a number beyond the
// highest, a negative, a text) is no history of the file: it is set aside, the
// file's own numbers decide, and the next save writes the line anew.
QString ShowListFrm::takeNumbersGiven(const QString& path, int lastRow) {
  const QString record = numbersgiven::recordPath(TavimoBas.ProgPath);
  const numbersgiven::Kept kept = numbersgiven::keptFor(record, path);
  highestNumberGiven_ = kept.highest;
  for (int r = 1; r <= lastRow; ++r)
    highestNumberGiven_ =
        std::max(highestNumberGiven_, membernumber::parse(membernumber::of(*MemberGrid, r)).value);
  if (kept.damaged.isEmpty()) return {};
  QStringList lines;
  for (const numbersgiven::Damaged& d : kept.damaged) {
    const QString number = d.number.size() > 20 ? d.number.left(20) + QChar(u'…') : d.number;
    lines << QString::fromUtf16(u"%1 行目「%2」").arg(d.line).arg(number);
  }
  return QString::fromUtf16(
             u"・会員番号の記録 %1 の、このファイルの行が壊れています（%2）。"
             u"この行は使わず、番号はこのファイルの会員番号の続きから付けます。"
             u"記録は次の保存で書き直します。")
      .arg(QDir::toNativeSeparators(record), lines.join(QString::fromUtf16(u"、")));
}

// A record that cannot be written weakens only that rule: the member file is
// saved all the same.
void ShowListFrm::keepNumbersGiven(const QString& path) const {
  numbersgiven::keep(numbersgiven::recordPath(TavimoBas.ProgPath), path, highestMemberNumber());
}
