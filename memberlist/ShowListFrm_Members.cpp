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
QStringView trimSpaces(QStringView text) {
  while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
  while (!text.isEmpty() && text.back() == u' ') text.chop(1);
  return text;
}

// Whether `a` followed directly by `b` is `whole`.
bool joinedIs(QStringView a, QStringView b, QStringView whole) {
  return whole.size() == a.size() + b.size() && whole.startsWith(a) && whole.sliced(a.size()) == b;
}

// The counter InputNum is a 16-bit number: the row after the last one it can
// name cannot take a member.
constexpr int kLastCountableRow = 32766;

}  // namespace

void ShowListFrm::CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4) {
  chk1 = chk2 = chk3 = chk4 = 0;
  const auto& data = TavimoBas.MemberData;
  const QStringView reading = trimSpaces(data[0]);
  const QStringView name = trimSpaces(data[1]);
  const QString address = data[3] + data[4];
  // A telephone that is only the area code the address look-up filled is no
  // number to compare.
  const QString tel = isBareAreaCode(data[10]) ? QString() : data[10];
  const int last = std::min(TavimoBas.InputNum.toInt32() - 1, MemberGrid->rows() - 1);
  for (int r = 1; r <= last; ++r) {
    const QStringView rowReading = trimSpaces(MemberGrid->textAt(r, 1));
    if (!rowReading.isEmpty() && rowReading == reading) chk1 = 1;
    const QStringView rowName = trimSpaces(MemberGrid->textAt(r, 2));
    if (!rowName.isEmpty() && rowName == name) chk2 = 1;
    const QStringView line1 = MemberGrid->textAt(r, 4), line2 = MemberGrid->textAt(r, 5);
    if (!(line1.isEmpty() && line2.isEmpty()) && joinedIs(line1, line2, address)) chk3 = 1;
    const QStringView rowTel = MemberGrid->textAt(r, 11);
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

// Rows whose numbers are in use: the members and the rows opened among them (a
// member may be typed into one). The spare rows' numbers only keep their place.
// A deleted row held for putting back is no member: it is checked as it comes
// back (putBackDeletedRow), and its number was given, so the highest given is
// above it.
template <class Visit>
void ShowListFrm::forEachMemberNumber(int exceptRow, Visit visit) const {
  const int inputNum = TavimoBas.InputNum.toInt32();
  for (int r = 1; r < MemberGrid->rows(); ++r)
    if (r != exceptRow && (r < inputNum || !MemberGrid->textAt(r, 1).isEmpty())) visit(r);
}

const membernumber::Number& ShowListFrm::numberOf(int row) const { return numbers_.of(*MemberGrid, row); }

QStringView ShowListFrm::numberTextOf(int row) const {
  return MemberGrid->textAt(row, membernumber::kKeptCol);
}

ShowListFrm::NumbersInUse ShowListFrm::numbersInUse(int exceptRow) const {
  // A number once given is never given again, even when its member is
  // deleted and gone from the store of deleted rows, or from the file.
  NumbersInUse in{highestNumberGiven_, 0};
  forEachMemberNumber(exceptRow, [&](int r) {
    const membernumber::Number& n = numberOf(r);
    in.highest = std::max(in.highest, n.value);
    // A text kept as written widens the column up to kWidestKept characters;
    // a longer one (5000 digits) shows its start, and is saved whole.
    if (n.kept()) in.widestKept = std::max(in.widestKept, std::min(numberTextOf(r).trimmed().size(), kWidestKept));
  });
  return in;
}

int ShowListFrm::highestMemberNumber(int exceptRow) const { return numbersInUse(exceptRow).highest; }

namespace {
int nextAfter(int highest) { return highest < membernumber::kHighest ? highest + 1 : 0; }
}  // namespace

int ShowListFrm::nextMemberNumber(int exceptRow) const { return nextAfter(highestMemberNumber(exceptRow)); }

bool ShowListFrm::memberNumberInUse(int row) const {
  const QString own = numberTextOf(row).trimmed().toString();
  const membernumber::Number number = numberOf(row);
  // A number kept as written (beyond those given, or none that reads) is
  // another member's only when it is written the same.
  auto same = [&](int other) {
    return number.kept() ? numberTextOf(other).trimmed() == own : numberOf(other).value == number.value;
  };
  bool taken = number.none();
  forEachMemberNumber(row, [&](int r) { taken = taken || same(r); });
  return taken;
}

int ShowListFrm::memberNumberDigits() const {
  const NumbersInUse in = numbersInUse(0);
  const int next = nextAfter(in.highest);
  return int(std::max(QString::number(next > 0 ? next : membernumber::kHighest).size(), in.widestKept));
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
    if (MemberGrid->textAt(r, 1).isEmpty()) return false;
    return numberOf(r).none();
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
    highestNumberGiven_ = std::max(highestNumberGiven_, numberOf(r).value);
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
