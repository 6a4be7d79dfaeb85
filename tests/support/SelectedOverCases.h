// A box of either window whose whole text is selected and typed over, by every
// way in (keys typed on the physical keyboard, keys of the on-screen keyboard,
// an input method's commit, a paste), with a text whose first character is the
// old text's last, on the address files built from the sample of
// tests/data/address (addressfixture::copyBuiltSample). Fault: a selected
// 060-0001 typed over with 1500001 was stored as 500-0011: the comparison of
// before and after read the typed 1 as the deletion of all but the old last 1,
// and the caret stood before it.
#pragma once

#include <vector>

struct SelectedOverCase {
  int box;                 // by the boxes' numbers of both windows
  const char16_t* before;  // the box's text, selected whole
  const char* keys;        // what the physical keys type (the reading: romaji)
  const char16_t* put;     // what the on-screen keys key, a commit commits, a paste pastes
  const char16_t* after;   // the box's text after
  const char16_t* line1;   // address line 1 after (null: not looked at)
};

// Address line 1 beside the postal number before it is typed over: what the
// look-up wrote for that number (the tests type the number in first).
inline constexpr const char16_t* kSelectedOverLine1 = u"北海道札幌市中央区北一条西";

inline std::vector<SelectedOverCase> selectedOverCases() {
  return {
      // The new number's own address replaces the old one's.
      {3, u"060-0001", "1066101", u"1066101", u"106-6101", u"東京都港区六本木"},
      {11, u"011-222-3330", "0398765432", u"0398765432", u"0398765432", nullptr},
      {1, u"ヤマダ　タロウ", "ueda", u"ウエダ", u"ウエダ", nullptr},
      // Line 1 typed over goes to the look-up as typed into an empty line: the
      // kana take the prefecture they read.
      {4, u"コウベシ", "shiga", u"シガ", u"滋賀県", u"滋賀県"},
      {5, u"ビル205", "5103", u"5103", u"5103", nullptr},
  };
}
