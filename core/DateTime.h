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
  int half = 1;    // 1 first half (ages ending in 0-4), 2 second half (5-9)
};
// The age decade on `today` of a birthday given as the texts of its year,
// month and day (digits, as the boxes and cells hold them): nothing for a
// date that is not whole, does not exist or lies after today.
std::optional<AgeDecade> AgeDecadeOf(const QDate& today, const QString& year, const QString& month,
                                     const QString& day);

// A month or a day as typing writes it, without a leading zero ("05" as "5",
// "10" and "0" as they are), so that a date picked on a calendar and a date
// typed stand in one form.
QString PlainDatePart(const QString& part);
