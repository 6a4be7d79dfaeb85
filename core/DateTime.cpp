#include "core/DateTime.h"

#include <cmath>

int32_t GetAgeGeneration(double NowY, double NowM, double NowD, double BirthY, double BirthM, double BirthD,
                         int16_t& Half) {
  const int reached = (NowM > BirthM || (NowM == BirthM && NowD >= BirthD)) ? 1 : 0;
  const double age = NowY - BirthY - 1 + reached;
  const double decade = std::floor(age / 10.0);
  const double rest = age - 10 * decade;
  Half = rest < 5 ? 1 : 2;
  return static_cast<int32_t>(decade);
}

std::optional<AgeDecade> AgeDecadeOf(const QDate& today, const QString& year, const QString& month,
                                     const QString& day) {
  bool okY = false, okM = false, okD = false;
  const int y = year.toInt(&okY), m = month.toInt(&okM), d = day.toInt(&okD);
  if (!okY || !okM || !okD || year.size() != 4) return std::nullopt;
  const QDate birth(y, m, d);
  if (!birth.isValid() || birth > today) return std::nullopt;
  int16_t half = 1;
  const int32_t decade = GetAgeGeneration(today.year(), today.month(), today.day(), y, m, d, half);
  return AgeDecade{decade >= 1 && decade <= 10 ? int(decade) : 0, half};
}

QString PlainDatePart(const QString& part) {
  qsizetype zeros = 0;
  while (zeros + 1 < part.size() && part[zeros] == u'0') ++zeros;
  return part.mid(zeros);
}
