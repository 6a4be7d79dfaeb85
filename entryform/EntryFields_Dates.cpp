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

// The oldest birth year the check on Enter takes.
constexpr int kFirstBirthYear = 1911;

QString todayText() { return forms::clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

// Year, month and day of a date text: "/", "-" and "." move on to the next part,
// "(" ends the text (a weekday in brackets).
void splitToday(const QString& text, double& y, double& m, double& d) {
  QString parts[3];
  int part = 0;
  for (QChar c : text) {
    if (c == u'(') break;
    if (c == u'/' || c == u'-' || c == u'.') {
      ++part;
    } else if (part < 3) {
      parts[part] += c;
    }
  }
  y = value::numberAtStart(parts[0]);
  if (y < 1000) y += 2000;
  m = value::numberAtStart(parts[1]);
  d = value::numberAtStart(parts[2]);
}

}  // namespace

void EntryFields::showCalendar(lookupkit::Calendar calendar) {
  // Beside its year box, on the date its boxes hold.
  const int yearField = calendar == lookupkit::Calendar::join ? FieldRegYear : FieldBirthYear;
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

void EntryFields::birthdayMessage() {
  forms::MsgBox(QStringLiteral("入力値を確認して下さい！！"), forms::vbOKOnly, QStringLiteral("Tavimo"));
}

void EntryFields::BarthDateTxt_KeyDown(int KeyCode) {
  if (KeyCode != 13) return;
  const QString y = box(FieldBirthYear)->text(), m = box(FieldBirthMonth)->text(),
                d = box(FieldBirthDay)->text();
  // A whole birthday that exists, from 1911 up to today.
  if (y.isEmpty() || m.isEmpty() || d.isEmpty() || value::numberAtStart(y) < kFirstBirthYear ||
      DateFaultOf(DateKind::birth, forms::clock::today(), y, m, d)) {
    birthdayMessage();
    return;
  }
  SetBirthdayAndGeneration(todayText(), y + u'/' + m + u'/' + d);
}

bool EntryFields::checkDates() {
  const QDate today = forms::clock::today();
  for (const auto& [kind, yearField] :
       {std::pair{DateKind::join, int(FieldRegYear)}, {DateKind::birth, int(FieldBirthYear)}}) {
    const auto fault = DateFaultOf(kind, today, box(yearField)->text(), box(yearField + 1)->text(),
                                   box(yearField + 2)->text());
    if (!fault) continue;
    forms::MsgBox(QStringLiteral("入力値を確認して下さい！！\n") + DateFaultNotice(kind, *fault),
                  forms::vbOKOnly, QStringLiteral("Tavimo"));
    // The box at fault takes the next keys.
    focusBox(yearField + int(fault->part));
    return false;
  }
  return true;
}

bool EntryFields::SetBirthdayAndGeneration(const QString& TodayText, const QString& BirthText) {
  auto& B = TavimoBas;
  double nowY = 0, nowM = 0, nowD = 0;
  splitToday(TodayText, nowY, nowM, nowD);
  SplitToFields(BirthText, QStringLiteral("/"));
  const QString parts[3] = {B.FieldItems[0].toString(), B.FieldItems[1].toString(),
                            B.FieldItems[2].toString()};
  int16_t half = 0;
  const int32_t decade =
      GetAgeGeneration(nowY, nowM, nowD, value::numberAtStart(parts[0]), value::numberAtStart(parts[1]),
                       value::numberAtStart(parts[2]), half);
  if (decade < 0) {
    // A birthday after today is no birthday.
    birthdayMessage();
    return false;
  }
  // The combo's last decade is 100: an age of 110 or more has none.
  showDecade(decade <= 10 ? int(decade) : 0, half);
  writeDate(FieldBirthYear, parts);
  return true;
}

void EntryFields::showDecade(int decade, int half) {
  w_.showAgeDecade(decade);
  if (half == 1)
    w_.FastRbn_Click();
  else
    w_.LateRbn_Click();
}

// A date picked or checked into its three boxes, month and day as typing
// writes them ("5", not "05"), each changed box a step of the field history.
void EntryFields::writeDate(int yearField, const QString (&parts)[3]) {
  for (int i = 0; i < 3; ++i) {
    const int field = yearField + i;
    const QString part = i == 0 ? parts[i] : PlainDatePart(parts[i]);
    const QString old = box(field)->text();
    if (old != part && writeField(field, part, int(part.size())))
      RecordBeforeData(field, old, part, int(old.size()));
  }
}

void EntryFields::followBirthday() {
  const auto age = AgeDecadeOf(forms::clock::today(), box(FieldBirthYear)->text(),
                               box(FieldBirthMonth)->text(), box(FieldBirthDay)->text());
  const int decade = w_.shownAgeDecade(), half = w_.shownAgeHalf();
  // Whether the decade and half shown are those typing set.
  const bool typed = typedDecade_ && typedDecade_->decade == decade && typedDecade_->half == half;
  if (age) {
    if (!typed) typedDecade_ = TypedDecade{decade, half};
    typedDecade_->decade = age->decade;
    typedDecade_->half = age->half;
    showDecade(age->decade, age->half);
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
  writeDate(FieldRegYear, parts);
  w_.lookUps().hideCalendar(lookupkit::Calendar::join);
}

void EntryFields::Calender41OCX1_Click(const QString& pDate1) {
  // A day after today leaves the calendar open for another pick.
  if (SetBirthdayAndGeneration(todayText(), pDate1)) w_.lookUps().hideCalendar(lookupkit::Calendar::birth);
}
