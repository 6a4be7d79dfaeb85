// Digits of a postal number typed one by one into the postal box of either
// window, then Backspaces, on the address files built from the sample of
// tests/data/address (addressfixture::copyBuiltSample), address line 1 empty
// or holding the user's own text: the number the box holds after them, address
// lines 1 and 2 as the postal look-up left them and what the postal box told.
// In the sample 060-004 is the head of one number only, 060-0042: the look-up
// takes it at the sixth digit.
#pragma once

#include <vector>

// Address line 1 as the user wrote it before the digits.
inline constexpr const char16_t* kPostalLine1Before = u"元町1-2";

struct PostalTypedCase {
  const char* digits;
  int backSpaces;               // then as many Backspaces, typed or on screen
  const char16_t* number;       // the postal box after the last key
  const char16_t* line1;        // address line 1 after it
  bool unknown = false;         // the postal box told, at the digits, that the look-up has no such number
  const char16_t* line2 = u"";  // address line 2 after it
  const char16_t* line1Before = u"";
  bool offered = false;  // the postal box told how to take the number's town beside the user's line 1
};

inline std::vector<PostalTypedCase> postalTypedCases() {
  return {
      // Fault: the list window wrote 060-0042 at the sixth digit and refused
      // the seventh as an eighth (「郵便番号は7桁までです」).
      {"0600042", 0, u"060-0042", u"北海道札幌市中央区大通西"},
      // Fault: the address of 060-0042, written at the sixth digit, stayed
      // beside 060-0049, a number no row has. What the look-up wrote for the
      // number it guessed goes back, and the box says the number is unknown.
      {"0600049", 0, u"060-0049", u"", true},
      {"060004", 0, u"060-004", u"北海道札幌市中央区大通西"},
      // Digits that no longer lead to one number take its address back.
      {"060004", 1, u"060-00", u""},
      // Fault: Backspace down to an empty box left the town beside no number.
      {"0600042", 8, u"", u""},
      // The guess taken back, the number's own address is looked up.
      {"0600049", 1, u"060-004", u"北海道札幌市中央区大通西", true},
      {"0600001", 0, u"060-0001", u"北海道札幌市中央区北一条西"},
      // Fault: a building whose town, name and floor are longer than line 1
      // wrote no address at all. Line 1 ends with the town it stands in, line
      // 2 holds the rest, as the address look-up writes a building.
      {"1416028", 0, u"141-6028", u"東京都品川区大崎", false, u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)"},
      {"1066102", 0, u"106-6102", u"東京都港区六本木", false, u"六本木ヒルズ森タワー(2階)"},
      // Fault: the number's town wrote over the line the user wrote. It stays,
      // and the town is offered; the building still goes into the empty line 2.
      {"0600042", 0, u"060-0042", kPostalLine1Before, false, u"", kPostalLine1Before, true},
      {"060004", 0, u"060-004", kPostalLine1Before, false, u"", kPostalLine1Before, true},
      {"0600049", 1, u"060-004", kPostalLine1Before, true, u"", kPostalLine1Before},
      {"1416028", 0, u"141-6028", kPostalLine1Before, false, u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)",
       kPostalLine1Before, true},
  };
}
