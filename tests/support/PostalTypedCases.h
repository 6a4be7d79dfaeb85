// Digits of a postal number typed one by one into the postal box of either
// window, on the address files built from the sample of tests/data/address
// (addressfixture::copyBuiltSample): the number the box holds after them and
// address line 1 as the postal look-up filled it. In the sample 060-004 is the
// head of one number only, 060-0042: the look-up takes it at the sixth digit.
#pragma once

#include <vector>

struct PostalTypedCase {
  const char* digits;
  const char16_t* number;  // the postal box after the last digit
  const char16_t* line1;   // address line 1 after it
};

inline std::vector<PostalTypedCase> postalTypedCases() {
  return {
      // Fault: the list window wrote 060-0042 at the sixth digit and refused
      // the seventh as an eighth (「郵便番号は7桁までです」).
      {"0600042", u"060-0042", u"北海道札幌市中央区大通西"},
      // Fault: a seventh digit other than the look-up's was refused, the box
      // keeping 060-0042, a number the user never typed.
      {"0600049", u"060-0049", u"北海道札幌市中央区大通西"},
      {"060004", u"060-004", u"北海道札幌市中央区大通西"},
  };
}
