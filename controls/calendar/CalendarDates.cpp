#include "CalendarDates.h"

#include <QDate>

#include "platform/automation/Variant.h"

namespace calendar {

int eraOffset(int mode) {
  switch (mode) {
    case Taisho: return 1911;
    case Showa: return 1925;
    case Heisei: return 1988;
    default: return 0;
  }
}

int westernYear(const QString& yearText, int mode) {
  return int(value::numberAtStart(yearText)) + eraOffset(mode);
}

QStringList yearList(int mode, int currentYear) {
  int first = 1, last = 0;
  switch (mode) {
    case Western:
      first = 1901;
      last = currentYear;
      break;
    case Taisho: last = 15; break;
    case Showa: last = 64; break;
    case Heisei: last = currentYear - 1988; break;
    default: break;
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
  const int weekday = QDate(year, month, 1).dayOfWeek() % 7 + 1;  // Sunday 1 to Saturday 7
  int n = prevDays - weekday + 2;
  MonthLayout::Phase phase = MonthLayout::Previous;
  for (int row = 1; row <= 6; ++row) {
    for (int col = 0; col <= 6; ++col) {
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
