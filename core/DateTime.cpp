/*
 * Checks and converts a member's date texts. dateFaultOf parses the year, month and day with
 * partValue and returns the first part at fault, with a sentence that dateFaultNotice prefixes
 * with the date's and part's names. ageDecadeOf runs dateFaultOf as a birthday check before
 * GetAgeGeneration, so it works out a decade only for a whole, existing date not after today.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cmath>

int32_t GetAgeGeneration(double NowY, double NowM, double NowD, double BirthY, double BirthM, double BirthD,
                         int16_t& Half) {
  // Counts a birthday reached on its own day. Example: now 2024-03-10, born 1990-03-10: reached 1,
  // age 34, decade 3, rest 4, Half 1.
  const int reached = (NowM > BirthM || (NowM == BirthM && NowD >= BirthD)) ? 1 : 0;
  const double age = NowY - BirthY - 1 + reached;
  // Flooring keeps a future birthday negative: an age of -1 gives decade -1, rest 9 and Half 2.
  const double decade = std::floor(age / 10.0);
  const double rest = age - 10 * decade;
  Half = rest < 5 ? 1 : 2;
  return static_cast<int32_t>(decade);
}

namespace {

// The value of a date part: digits only, spaces around them aside; -1 for a
// part that holds anything else, 0 for an empty one.
int partValue(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  int v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return -1;
    // The cap keeps a long run of digits from overflowing int; a capped value still fails every
    // range check.
    v = std::min(v * 10 + (c.unicode() - u'0'), 100000);
  }
  return v;
}

QString number(int v) { return QString::number(v); }

}  // namespace

std::optional<DateFault> dateFaultOf(DateKind kind, const QDate& today, const QString& year,
                                     const QString& month, const QString& day) {
  // "Given" comes from the trimmed text, not the value, so "0" is a month given and fails 1-12,
  // while a blank month is not checked.
  const bool hasY = !year.trimmed().isEmpty(), hasM = !month.trimmed().isEmpty(),
             hasD = !day.trimmed().isEmpty();
  const int y = partValue(year), m = partValue(month), d = partValue(day);
  if (hasY && !isDateYear(y))
    return DateFault{DatePart::year, QString::fromUtf16(u"年は西暦の4桁で入力して下さい。")};
  if (hasM && (m < 1 || m > 12))
    return DateFault{DatePart::month, QString::fromUtf16(u"月は1から12までです。")};
  if (hasD && (d < 1 || d > 31))
    return DateFault{DatePart::day, QString::fromUtf16(u"日は1から31までです。")};
  // With no year, leap year 2000 lets 2/29 pass. With 2023 given, 2/29 gives "2023年2月は28日までです。".
  if (hasD && hasM) {
    // Without a year, February has the 29th of a leap year.
    const int last = QDate(hasY ? y : 2000, m, 1).daysInMonth();
    if (d > last) {
      const QString when = hasY ? number(y) + u'年' + number(m) + u'月' : number(m) + u'月';
      return DateFault{DatePart::day,
                       when + QString::fromUtf16(u"は") + number(last) + QString::fromUtf16(u"日までです。")};
    }
  }
  // Only a birthday is compared with today, and only with a year given. A month is compared only
  // in today's year, and a day only in today's month.
  if (kind == DateKind::birth && hasY && today.isValid()) {
    // The first day the parts given can stand for, against today.
    const QString after = QString::fromUtf16(u"今日より後の日付です。");
    if (y > today.year()) return DateFault{DatePart::year, after};
    if (y == today.year() && hasM && m > today.month()) return DateFault{DatePart::month, after};
    if (y == today.year() && hasM && m == today.month() && hasD && d > today.day())
      return DateFault{DatePart::day, after};
  }
  return std::nullopt;
}

QString dateFaultNotice(DateKind kind, const DateFault& fault) {
  const char16_t* date = kind == DateKind::join ? u"入会日の" : u"生年月日の";
  const char16_t* part = fault.part == DatePart::year ? u"年" : fault.part == DatePart::month ? u"月" : u"日";
  return QString::fromUtf16(date) + QString::fromUtf16(part) + u'：' + fault.why;
}

std::optional<AgeDecade> ageDecadeOf(const QDate& today, const QString& year, const QString& month,
                                     const QString& day) {
  // A whole date that can be a birthday.
  if (year.trimmed().isEmpty() || month.trimmed().isEmpty() || day.trimmed().isEmpty() ||
      dateFaultOf(DateKind::birth, today, year, month, day))
    return std::nullopt;
  const int y = partValue(year), m = partValue(month), d = partValue(day);
  int16_t half = 1;
  const int32_t decade = GetAgeGeneration(today.year(), today.month(), today.day(), y, m, d, half);
  // An age under 10 or of 110 and over gives an AgeDecade with decade 0, not nothing, because the
  // date itself is valid.
  if (decade < 1 || decade > 10) return AgeDecade{};
  return AgeDecade{int(decade), half};
}

DecadeTexts decadeTexts(int decade, int half) {
  if (decade < 1 || decade > 10) return {};
  return {number(decade), half == 1 || half == 2 ? number(half) : QString()};
}

QString plainDatePart(const QString& part) {
  // Stops before the last character, so "00" gives "0" and "05" gives "5".
  qsizetype zeros = 0;
  while (zeros + 1 < part.size() && part[zeros] == u'0') ++zeros;
  return part.mid(zeros);
}
