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
