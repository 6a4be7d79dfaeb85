// Dates of the calendar control: era years, the year lists of the era chooser,
// the reading of date texts and the six-week layout of a month.
#pragma once

#include <QString>
#include <QStringList>

namespace calendar {

// Eras of the year list (the control's CalenderMode): 1 western years, 2 大正,
// 3 昭和, 4 平成. Any other mode reads years as western years and lists none.
enum Era : int { Western = 1, Taisho = 2, Showa = 3, Heisei = 4 };

// What an era year adds to give the western year (0 for western years).
int eraOffset(int mode);

// The western year of a year chooser text: the number the text begins with
// plus the era's offset.
int westernYear(const QString& yearText, int mode);

// The year list of an era when this year is `currentYear`: western 1901 to this
// year, 大正 1 to 15, 昭和 1 to 64, 平成 1 to this year - 1988; other modes none.
QStringList yearList(int mode, int currentYear);

// Days of a month of the Gregorian calendar.
int daysInMonth(int year, int month);

// A date text read by position: the year from characters 1 to 4, the month from
// characters 6 and 7, the day from the last two characters, each the number the
// part begins with (a one-digit day after the slash gives 0).
struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
  bool hasMonth() const { return year >= 1 && year <= 9999 && month >= 1 && month <= 12; }
  bool isValid() const { return hasMonth() && day >= 1 && day <= daysInMonth(year, month); }
};
DateParts readDateText(const QString& text);

// "yyyy/mm/dd".
QString dateText(int year, int month, int day);

// Six weeks of a month on a grid of 6 rows (1 to 6) and 7 columns (Sunday 0 to
// Saturday 6): the last days of the previous month, the month, then the first
// days of the following month.
struct MonthLayout {
  enum Phase { Previous, Current, Next };
  struct Cell {
    int day = 0;
    Phase phase = Previous;
  };
  Cell cells[6][7];  // [row - 1][column]
  int monthFirstRow = 1, monthFirstCol = 0;
  int nextFirstRow = 0, nextFirstCol = 0;
  const Cell& at(int row, int col) const { return cells[row - 1][col]; }
};
MonthLayout layoutMonth(int year, int month);

}  // namespace calendar
