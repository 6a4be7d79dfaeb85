// The age decade of a birthday.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The age decade on today's date (NowY/NowM/NowD) of someone born on
// BirthY/BirthM/BirthD: the whole age divided by 10, rounded down (a birthday in
// the future gives -1). Half := 1 for ages ending in 0-4, 2 for 5-9. Dates are
// compared as they stand, without validation.
int32_t GetAgeGeneration(double NowY, double NowM, double NowD, double BirthY, double BirthM, double BirthD,
                         int16_t& Half);

// The age decade a member's record keeps for a birthday, and its half.
struct AgeDecade {
  int decade = 0;  // 1-10 for the decades 10 to 100; 0 none (under 10, or 110 and over)
  // 1 first half (ages ending in 0-4), 2 second half (5-9); 1 without a
  // decade, which keeps no half (decadeTexts).
  int half = 1;
};
// The texts a member's record keeps for an age decade (a list index: 1-10 for
// the decades 10 to 100, 0 none) and its half (1 or 2): the decade's number and
// the half beside it; without a decade both are empty, as is a half that is
// neither, so that the list shows nothing where the entry window does. Both
// windows write this one form.
struct DecadeTexts {
  QString decade, half;
};
DecadeTexts decadeTexts(int decade, int half);

// The age decade on `today` of a birthday given as the texts of its year,
// month and day (digits, as the boxes and cells hold them): nothing for a
// date that is not whole, does not exist or lies after today.
std::optional<AgeDecade> ageDecadeOf(const QDate& today, const QString& year, const QString& month,
                                     const QString& day);

// The two dates of a member: the join date and the birthday.
enum class DateKind { join, birth };
// The part of a date its check finds at fault: its year, month or day box (or cell).
enum class DatePart { year, month, day };
struct DateFault {
  DatePart part = DatePart::year;
  QString why;  // what is wrong, in a sentence ("1950年2月は28日までです。")
};

// Whether a year's value is one a stored date may have: 1001 to 2499.
inline bool isDateYear(int year) { return year > 1000 && year < 2500; }

// Whether a date given as the texts of its year, month and day (as the boxes
// and cells hold them) can be stored. A part left empty is a part not given (a
// year alone, a month and day without the year): the parts given are checked,
// each on its own and together. A year is digits of a value from 1001 to 2499,
// a month 1 to 12, a day one its month has (in the year given; in any year
// when none is, so that 2/29 stays); a birthday lies on or before `today` (for
// a date not whole, its first possible day). Nothing when it can be stored,
// else the first part at fault, year before month before day.
std::optional<DateFault> dateFaultOf(DateKind kind, const QDate& today, const QString& year,
                                     const QString& month, const QString& day);
// The box at fault and why, as the user reads it: "生年月日の日：1950年2月は28日までです。"
QString dateFaultNotice(DateKind kind, const DateFault& fault);

// A month or a day of a date picked on a calendar ("05") as typing writes it,
// without a leading zero ("5"; "10" and "0" as they are), so that a date
// picked and a date typed stand in one form.
QString plainDatePart(const QString& part);
