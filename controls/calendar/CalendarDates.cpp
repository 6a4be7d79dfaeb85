/*
 * Converts between western dates and the eras 大正 to 令和, and lays a month out on the calendar grid.
 * Each era is fixed by its first day and its offset. eraLastDay, eraOf, eraHoldsMonth, monthInEra
 * and yearList all derive from eraFirstDay and eraOffset. Date texts are read by fixed position,
 * and dateText writes them zero-padded, so for years 1 to 9999 its text reads back to the same
 * parts.
 */
#include "CalendarDates.h"

#include <QDate>
#include <algorithm>

#include "platform/automation/Variant.h"

namespace calendar {

QStringList modeNames() {
  return {QStringLiteral("西暦"), QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"),
          QStringLiteral("令和")};
}

bool isEra(int mode) { return mode >= Taisho && mode <= Reiwa; }

int eraOffset(int mode) {
  switch (mode) {
    // An era year plus this offset gives the western year: 平成 1 + 1988 = 1989.
    case Taisho: return 1911;
    case Showa: return 1925;
    case Heisei: return 1988;
    case Reiwa: return 2018;
    default: return 0;
  }
}

QDate eraFirstDay(int mode) {
  switch (mode) {
    case Taisho: return QDate(1912, 7, 30);
    case Showa: return QDate(1926, 12, 25);
    case Heisei: return QDate(1989, 1, 8);
    case Reiwa: return QDate(2019, 5, 1);
    default: return QDate();
  }
}

QDate eraLastDay(int mode) {
  // Each era ends the day before the next begins; the last one runs on.
  if (!isEra(mode) || mode == kLastMode) return QDate();
  return eraFirstDay(mode + 1).addDays(-1);
}

int eraOf(const QDate& date) {
  if (!date.isValid()) return 0;
  // Scanning from the latest era down makes the first era whose first day is not after the date
  // the one it falls in.
  for (int mode = kLastMode; mode >= Taisho; --mode)
    if (date >= eraFirstDay(mode)) return mode;
  return 0;
}

bool eraHoldsMonth(int mode, int year, int month) {
  if (!isEra(mode)) return false;
  const QDate first(year, month, 1);
  if (!first.isValid()) return false;
  const QDate last(year, month, first.daysInMonth());
  const QDate end = eraLastDay(mode);
  // The month and the era overlap when the month ends no earlier than the era's first day and
  // begins no later than the era's last day.
  return last >= eraFirstDay(mode) && (!end.isValid() || first <= end);
}

int monthInEra(int mode, int year, int month) {
  if (!isEra(mode)) return month;
  const QDate first = eraFirstDay(mode), last = eraLastDay(mode);
  // Only the era's first and last years move a month: for 大正 in 1912, March becomes July. For 令和
  // the invalid last day skips the second test.
  if (year == first.year() && month < first.month()) return first.month();
  if (last.isValid() && year == last.year() && month > last.month()) return last.month();
  return month;
}

int modeForDate(int mode, int year, int month, int day, bool keepMonth) {
  if (!isEra(mode)) return mode;
  if (keepMonth && eraHoldsMonth(mode, year, month)) return mode;
  const int days = daysInMonth(year, month);
  if (days == 0) return mode;
  // The day is clamped into the month first, so day 31 of a 30-day month is read as day 30.
  const int era = eraOf(QDate(year, month, std::clamp(day, 1, days)));
  if (era != 0) return era;
  // Before 大正: its first month still shows in it, any earlier one in western years.
  return eraHoldsMonth(Taisho, year, month) ? int(Taisho) : int(Western);
}

int westernYear(const QString& yearText, int mode) {
  return int(value::numberAtStart(yearText)) + eraOffset(mode);
}

QStringList yearList(int mode, int currentYear) {
  int first = 1, last = 0;
  if (mode == Western) {
    first = 1901;
    last = currentYear;
  } else if (isEra(mode)) {
    const QDate end = eraLastDay(mode);
    // Era years run from 1 up to the era's last western year, capped at currentYear, minus the
    // offset: 昭和 gives 1989 - 1925 = 64. An era beginning after currentYear gets a last year below
    // 1 and lists nothing.
    last = (end.isValid() ? std::min(end.year(), currentYear) : currentYear) - eraOffset(mode);
  }
  QStringList out;
  for (int y = first; y <= last; ++y) out << QString::number(y);
  return out;
}

int daysInMonth(int year, int month) {
  const QDate first(year, month, 1);
  return first.isValid() ? first.daysInMonth() : 0;
}

DateParts readDateText(const QString& text) {
  DateParts p;
  p.year = int(value::numberAtStart(text.left(4)));
  p.month = int(value::numberAtStart(text.mid(5, 2)));
  p.day = int(value::numberAtStart(text.right(2)));
  return p;
}

QString dateText(int year, int month, int day) {
  return QStringLiteral("%1/%2/%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

MonthLayout layoutMonth(int year, int month) {
  MonthLayout out;
  const int prevYear = month == 1 ? year - 1 : year;
  const int prevMonth = month == 1 ? 12 : month - 1;
  const int prevDays = daysInMonth(prevYear, prevMonth);
  const int curDays = daysInMonth(year, month);
  // Qt numbers Monday 1 to Sunday 7; % 7 + 1 moves Sunday to 1 and each other day up one, so
  // Friday gives 6.
  const int weekday = QDate(year, month, 1).dayOfWeek() % 7 + 1;  // Sunday 1 to Saturday 7
  // In March 2024 the weekday is 6 and February has 29 days, so n = 29 - 6 + 2 = 25 and columns 0
  // to 4 hold 25 to 29. A month starting on Sunday gets day 1 in the first cell.
  int n = prevDays - weekday + 2;
  MonthLayout::Phase phase = MonthLayout::Previous;
  for (int row = 1; row <= 6; ++row) {
    for (int col = 0; col <= 6; ++col) {
      // The phase switches before the cell is written, so the cell where n overflows already holds
      // day 1 of the new phase.
      if (phase == MonthLayout::Previous && n > prevDays) {
        phase = MonthLayout::Current;
        n = 1;
        out.monthFirstRow = row;
        out.monthFirstCol = col;
      } else if (phase == MonthLayout::Current && n > curDays) {
        phase = MonthLayout::Next;
        n = 1;
        out.nextFirstRow = row;
        out.nextFirstCol = col;
      }
      out.cells[row - 1][col] = {n, phase};
      ++n;
    }
  }
  return out;
}

}  // namespace calendar
