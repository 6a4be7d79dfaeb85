// Dates of the calendar control: eras and era years, the year lists of the era
// chooser, the reading of date texts and the six-week layout of a month.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace calendar {

// Eras of the year list (the control's CalenderMode): 1 western years, 2 大正,
// 3 昭和, 4 平成, 5 令和. Any other mode reads years as western years and lists
// none.
enum Era : int { Western = 1, Taisho = 2, Showa = 3, Heisei = 4, Reiwa = 5 };
constexpr int kLastMode = Reiwa;

// The era chooser's entries, mode 1 first.
QStringList modeNames();

// Whether `mode` is one of the Japanese eras (大正 to 令和).
bool isEra(int mode);

// What an era year adds to give the western year (0 for western years).
int eraOffset(int mode);

// The first and last day of an era (the last of the current era is invalid:
// it has not ended).
QDate eraFirstDay(int mode);
QDate eraLastDay(int mode);

// The era a date falls in; 0 for a date before 大正 (or an invalid date).
int eraOf(const QDate& date);

// Whether any day of the month lies in the era.
bool eraHoldsMonth(int mode, int year, int month);

// A month of a year of an era, moved into the era when the era begins after it
// or ends before it in that year (大正 1 begins in July, 昭和 64 ends in
// January); other months and modes as they are.
int monthInEra(int mode, int year, int month);

// The mode the choosers show a date in when `mode` is in force: western years
// stay western; in an era mode, the era of the date, or with `keepMonth` the
// mode's own era as long as it holds some day of the month (so that a month
// the user chose in an era stays in it). A month before 大正 shows in western
// years.
int modeForDate(int mode, int year, int month, int day, bool keepMonth);

// The western year of a year chooser text: the number the text begins with
// plus the era's offset.
int westernYear(const QString& yearText, int mode);

// The year list of a mode when this year is `currentYear`, each era only up to
// its end: western 1901 to this year, 大正 1 to 15, 昭和 1 to 64, 平成 1 to 31,
// 令和 1 to this year - 2018 (an era not yet begun lists no year); other modes
// none.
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
