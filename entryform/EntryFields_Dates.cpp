// The join date and the birthday: the calendars a tap or a double click on a
// year box shows, the dates picked on them, the birthday check on Enter, and the age
// decade and its half that follow the birthday.
#include <QDate>
#include <algorithm>
#include <cmath>

#include "core/DateTime.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"

namespace {

// The year box of a date; its month and day boxes follow it.
int yearBoxOf(DateKind kind) { return kind == DateKind::join ? FieldRegYear : FieldBirthYear; }
int yearBoxOf(lookupkit::Calendar calendar) {
  return yearBoxOf(calendar == lookupkit::Calendar::join ? DateKind::join : DateKind::birth);
}

}  // namespace

void EntryFields::showCalendar(lookupkit::Calendar calendar) {
  // Beside its year box, on the date its boxes hold.
  const int yearField = yearBoxOf(calendar);
  const forms::TextBox* year = box(yearField);
  w_.lookUps().turnCalendarTo(calendar, year->text(), box(yearField + 1)->text(), box(yearField + 2)->text());
  w_.lookUps().showCalendar(calendar,
                            {{year->left(), year->top(), year->width(), year->height()}, std::nullopt});
}

void EntryFields::RegYearTxt_DblClick() {
  if (activating_ > 0)
    pendingCalendar_ = FieldRegYear;
  else
    showCalendar(lookupkit::Calendar::join);
}

void EntryFields::BarthYearTxt_DblClick() {
  if (activating_ > 0)
    pendingCalendar_ = FieldBirthYear;
  else
    showCalendar(lookupkit::Calendar::birth);
}

void EntryFields::dateMessage(DateKind kind, const DateFault& fault) {
  forms::msgBox(QStringLiteral("入力値を確認して下さい！！\n") + dateFaultNotice(kind, fault),
                forms::vbOKOnly, QStringLiteral("Tavimo"));
}

// The date of three boxes, as the one check for every path takes it.
std::optional<DateFault> EntryFields::dateFault(DateKind kind, const QDate& today) const {
  const int year = yearBoxOf(kind);
  return dateFaultOf(kind, today, box(year)->text(), box(year + 1)->text(), box(year + 2)->text());
}

void EntryFields::BarthDateTxt_KeyDown(int KeyCode) {
  if (KeyCode != 13) return;
  // The birthday as 登録 takes it: a fault is named, with the box at fault
  // taking the next keys; a whole birthday sets its decade and half.
  if (const auto fault = dateFault(DateKind::birth, forms::clock::today())) {
    dateMessage(DateKind::birth, *fault);
    focusBox(FieldBirthYear + int(fault->part));
    return;
  }
  const QString y = box(FieldBirthYear)->text(), m = box(FieldBirthMonth)->text(),
                d = box(FieldBirthDay)->text();
  if (y.trimmed().isEmpty() || m.trimmed().isEmpty() || d.trimmed().isEmpty()) return;
  const auto step = oneStep();
  SetBirthdayAndGeneration(y + u'/' + m + u'/' + d);
}

bool EntryFields::checkDates() {
  const QDate today = forms::clock::today();
  for (const DateKind kind : {DateKind::join, DateKind::birth}) {
    const auto fault = dateFault(kind, today);
    if (!fault) continue;
    dateMessage(kind, *fault);
    // The box at fault takes the next keys.
    focusBox(yearBoxOf(kind) + int(fault->part));
    return false;
  }
  return true;
}

bool EntryFields::SetBirthdayAndGeneration(const QString& BirthText) {
  auto& B = TavimoBas;
  const QDate today = forms::clock::today();
  SplitToFields(BirthText, QStringLiteral("/"));
  const QString parts[3] = {B.FieldItems[0].toString(), B.FieldItems[1].toString(),
                            B.FieldItems[2].toString()};
  // The one check of every path: a birthday after today, or one that cannot
  // be, is none.
  if (const auto fault = dateFaultOf(DateKind::birth, today, parts[0], parts[1], parts[2])) {
    dateMessage(DateKind::birth, *fault);
    return false;
  }
  if (const auto age = ageDecadeOf(today, parts[0], parts[1], parts[2])) showDecade(age->decade, age->half);
  writeDate(FieldBirthYear, parts);
  return true;
}

// A half lights only beside a decade (none for an age under 10 or of 110 and over).
void EntryFields::showDecade(int decade, int half) {
  w_.showAgeDecade(decade);
  w_.showAgeHalf(decade == 0 ? 0 : half);
}

// A date picked or checked into its three boxes, month and day as typing
// writes them ("5", not "05"), each changed box a step of the field history.
void EntryFields::writeDate(int yearField, const QString (&parts)[3]) {
  for (int i = 0; i < 3; ++i) {
    const int field = yearField + i;
    const QString part = i == 0 ? parts[i] : plainDatePart(parts[i]);
    const QString old = box(field)->text();
    if (old != part && writeField(field, part, int(part.size())))
      RecordBeforeData(field, old, part, int(old.size()));
  }
}

void EntryFields::followBirthday() {
  const auto age = ageDecadeOf(forms::clock::today(), box(FieldBirthYear)->text(),
                               box(FieldBirthMonth)->text(), box(FieldBirthDay)->text());
  const int decade = w_.shownAgeDecade(), half = w_.shownAgeHalf();
  // Whether the decade and half shown are those typing set.
  const bool typed = typedDecade_ && typedDecade_->decade == decade && typedDecade_->half == half;
  if (age) {
    if (!typed) typedDecade_ = TypedDecade{decade, half};
    showDecade(age->decade, age->half);
    typedDecade_->decade = w_.shownAgeDecade();
    typedDecade_->half = w_.shownAgeHalf();
    return;
  }
  // 1950/2/3 on the way to 1950/2/30 set nothing the boxes end with.
  if (typed) {
    w_.showAgeDecade(typedDecade_->beforeDecade);
    w_.showAgeHalf(typedDecade_->beforeHalf);
  }
  typedDecade_.reset();
}

void EntryFields::Calender41OCX2_Click(const QString& pDate1) {
  auto& B = TavimoBas;
  SplitToFields(pDate1, QStringLiteral("/"));
  const QString parts[3] = {B.FieldItems[0].toString(), B.FieldItems[1].toString(),
                            B.FieldItems[2].toString()};
  const auto step = oneStep();
  writeDate(FieldRegYear, parts);
  w_.lookUps().hideCalendar(lookupkit::Calendar::join);
}

void EntryFields::Calender41OCX1_Click(const QString& pDate1) {
  // A day after today leaves the calendar open for another pick.
  bool written = false;
  {
    const auto step = oneStep();
    written = SetBirthdayAndGeneration(pDate1);
  }
  if (written) w_.lookUps().hideCalendar(lookupkit::Calendar::birth);
}
