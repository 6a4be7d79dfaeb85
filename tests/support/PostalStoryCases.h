// What the user wrote beside a postal number's address stays, in both windows,
// on the address files built from the sample of tests/data/address
// (addressfixture::copyBuiltSample): the user writes into address line 1, line
// 2 or the home telephone before the number, or adds to what the number's
// look-up wrote there; goes elsewhere (Between); and changes the number (Then).
// The user's text stays in every case, and the number's own town, building and
// area code stand beside it.
//
// Between, in the list window: another row's cell opened and the row's postal
// cell opened again; Esc in another cell of the row; another cell of the row
// opened. In the entry window, which holds one member: the mail box taken and
// the postal number again; Esc in the postal number; address line 3 taken.
//
// A member's stored address (`loaded`: the number it was stored with; the
// lines and the telephone are then what was stored, the entry window's 1行修正
// or a member file's row) holds no text a look-up of the window wrote: what
// the number's own look-up gives at its start is the look-up's part, and a
// corrected number takes its place.
//
// In the sample, 060-0806, 060-0807 and 060-0808 share their first six digits
// (札幌市北区 北六条西, 北七条西, 北八条西, 011-); 060-0042 (中央区大通西) and
// 040-0044 (函館市青柳町, 0138-) are the one number of theirs; 141-6028 is
// ＴｈｉｎｋＰａｒｋＴｏｗｅｒ's 28th floor in 品川区大崎, 106-6101 and 106-6102
// 六本木ヒルズ森タワー's 1st and 2nd in 港区六本木 (03-); 160-0023 is 新宿区西新宿
// (03-).
#pragma once

#include <vector>

enum class Between { nothing, rowLeft, escape, otherCell };
inline constexpr Between kBetweens[] = {Between::nothing, Between::rowLeft, Between::escape,
                                        Between::otherCell};

// How the number is changed once the user's text stands.
enum class Then {
  nothing,
  lastDigit,  // Backspace at its end, then `put`'s digit
  backSpace,  // one Backspace at its end
  pasted,     // `put` pasted over the whole number selected
  typedOver,  // `put` typed over the whole number selected
  erased,     // the whole number selected and Backspaced
  // Backspace at its end; the row left (the entry window: the mail box taken)
  // and the postal number opened again; then `put`'s digit.
  lastDigitLater,
};

struct PostalStoryCase {
  const char* what;
  // What the user wrote before the number: address lines 1 and 2, the home telephone.
  const char16_t* line1;
  const char16_t* line2;
  const char16_t* tel;
  const char* digits;  // typed into the empty postal number
  // The box the user adds to after the number (0: none; 4 line 1, 5 line 2,
  // 11 the telephone), at its end, and what.
  int addTo;
  const char16_t* added;
  Then then;
  const char* put;
  // After it all: the postal number, address lines 1 and 2, the telephone.
  const char16_t* number;
  const char16_t* line1After;
  const char16_t* line2After;
  const char16_t* telAfter;
  // The town offered beside the user's line 1 when the digits were typed, or
  // for a stored member when the number was changed (null: none).
  const char16_t* offered = nullptr;
  // The number the member was stored with (null: the number typed, `digits`).
  const char16_t* loaded = nullptr;
};

inline std::vector<PostalStoryCase> postalStoryCases() {
  return {
      // Fault: the number's town wrote over line 1 typed before it.
      {"line 1 typed before the number", u"大通西5-3", u"", u"", "0600042", 0, u"", Then::nothing, "",
       u"060-0042", u"大通西5-3", u"", u"011-", u"北海道札幌市中央区大通西"},
      {"line 1 typed before, another number pasted", u"大通西5-3", u"", u"", "0600042", 0, u"", Then::pasted,
       "0400044", u"040-0044", u"大通西5-3", u"", u"0138-", u"北海道札幌市中央区大通西"},
      // Fault: the user's 5-3 behind the town was lost when the number changed.
      {"line 1 added to, last digit changed", u"", u"", u"", "0600806", 4, u"5-3", Then::lastDigit, "7",
       u"060-0807", u"北海道札幌市北区北七条西5-3", u"", u"011-"},
      // Digits that lead to no one number take back what the look-up wrote and
      // the user left as it was; the user's line stays.
      {"line 1 added to, Backspaced", u"", u"", u"", "0600806", 4, u"5-3", Then::backSpace, "", u"060-080",
       u"北海道札幌市北区北六条西5-3", u"", u""},
      {"line 1 added to, another number pasted", u"", u"", u"", "0600806", 4, u"5-3", Then::pasted, "0400044",
       u"040-0044", u"北海道函館市青柳町5-3", u"", u"0138-"},
      {"line 2 typed before the number", u"", u"梅田3-4-5", u"", "1416028", 0, u"", Then::nothing, "",
       u"141-6028", u"東京都品川区大崎", u"梅田3-4-5", u"03-"},
      {"line 2 added to, last digit changed", u"", u"", u"", "1066101", 5, u"2801", Then::lastDigit, "2",
       u"106-6102", u"東京都港区六本木", u"六本木ヒルズ森タワー(2階)2801", u"03-"},
      {"line 2 added to, Backspaced", u"", u"", u"", "1066101", 5, u"2801", Then::backSpace, "", u"106-610",
       u"", u"六本木ヒルズ森タワー(1階)2801", u""},
      {"line 2 added to, another number pasted", u"", u"", u"", "1066101", 5, u"2801", Then::pasted,
       "0600001", u"060-0001", u"北海道札幌市中央区北一条西", u"2801", u"011-"},
      {"telephone typed before the number", u"", u"", u"03-1111-2222", "0600001", 0, u"", Then::nothing, "",
       u"060-0001", u"北海道札幌市中央区北一条西", u"", u"03-1111-2222"},
      {"telephone added to, last digit changed", u"", u"", u"", "0600806", 11, u"222-3333", Then::lastDigit,
       "8", u"060-0808", u"北海道札幌市北区北八条西", u"", u"011-222-3333"},
      {"telephone added to, Backspaced", u"", u"", u"", "0600806", 11, u"222-3333", Then::backSpace, "",
       u"060-080", u"", u"", u"011-222-3333"},
      {"telephone added to, another number pasted", u"", u"", u"", "0600806", 11, u"222-3333", Then::pasted,
       "0400044", u"040-0044", u"北海道函館市青柳町", u"", u"0138-222-3333"},
      // Fault: once the row was left or Esc pressed, the building of 141-6028
      // stayed beside the next number's town, and 011- beside Tokyo.
      {"another number typed over a building's", u"", u"", u"", "1416028", 0, u"", Then::typedOver, "0600001",
       u"060-0001", u"北海道札幌市中央区北一条西", u"", u"011-"},
      {"another number typed over, the telephone's", u"", u"", u"", "0600001", 0, u"", Then::typedOver,
       "1416028", u"141-6028", u"東京都品川区大崎", u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)", u"03-"},
      // Fault: erasing the number left its town and area code beside no number.
      {"the number erased", u"", u"", u"", "0600001", 0, u"", Then::erased, "", u"", u"", u"", u""},
      // Fault: a stored member's address counted as wholly the user's, and a
      // corrected number left it with the notice.
      {"a stored number typed over", u"北海道札幌市中央区北一条西", u"", u"011-", "", 0, u"", Then::typedOver,
       "1600023", u"160-0023", u"東京都新宿区西新宿", u"", u"03-", nullptr, u"060-0001"},
      {"a stored number pasted over, a house number behind the town", u"北海道札幌市中央区北一条西5-3", u"",
       u"011-222-3333", "", 0, u"", Then::pasted, "0400044", u"040-0044", u"北海道函館市青柳町5-3", u"",
       u"0138-222-3333", nullptr, u"060-0001"},
      {"a stored number's last digit changed", u"北海道札幌市北区北六条西5-3", u"", u"011-", "", 0, u"",
       Then::lastDigit, "7", u"060-0807", u"北海道札幌市北区北七条西5-3", u"", u"011-", nullptr, u"060-0806"},
      {"a stored number's last digit changed later", u"北海道札幌市北区北六条西5-3", u"", u"", "", 0, u"",
       Then::lastDigitLater, "8", u"060-0808", u"北海道札幌市北区北八条西5-3", u"", u"011-", nullptr,
       u"060-0806"},
      {"a stored building's floor changed", u"東京都港区六本木", u"六本木ヒルズ森タワー(1階)2801",
       u"03-1111-2222", "", 0, u"", Then::lastDigit, "2", u"106-6102", u"東京都港区六本木",
       u"六本木ヒルズ森タワー(2階)2801", u"03-1111-2222", nullptr, u"106-6101"},
      {"a stored building's number typed over", u"東京都品川区大崎", u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)",
       u"03-", "", 0, u"", Then::typedOver, "0600001", u"060-0001", u"北海道札幌市中央区北一条西", u"",
       u"011-", nullptr, u"141-6028"},
      // A stored line 1 that does not begin with its number's town stays the
      // user's: the new number's town is offered.
      {"a stored line 1 of no town of its number", u"大通西5-3", u"", u"", "", 0, u"", Then::typedOver,
       "0400044", u"040-0044", u"大通西5-3", u"", u"0138-", u"北海道函館市青柳町", u"060-0806"},
      {"a stored line 1 of another number's town", u"北海道札幌市中央区大通西5-3", u"", u"", "", 0, u"",
       Then::lastDigit, "7", u"060-0807", u"北海道札幌市中央区大通西5-3", u"", u"011-",
       u"北海道札幌市北区北七条西", u"060-0806"},
  };
}
