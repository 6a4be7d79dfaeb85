// The age decade of a birthday.
#pragma once

#include <cstdint>

// The age decade on today's date (NowY/NowM/NowD) of someone born on
// BirthY/BirthM/BirthD: the whole age divided by 10, rounded down (a birthday in
// the future gives -1). Half := 1 for ages ending in 0-4, 2 for 5-9. Dates are
// compared as they stand, without validation.
int32_t GetAgeGeneration(double NowY, double NowM, double NowD, double BirthY, double BirthM, double BirthD,
                         int16_t& Half);
