// A Backspace in the reading, the postal number and address line 1 with the
// box's list open, the same in both windows and both ways a Backspace comes
// (typed on the physical keyboard, the on-screen keyboard's key), on the
// address files built from the sample of tests/data/address
// (addressfixture::copyBuiltSample, 北海道 set) and the name dictionary of
// tests/data/names: the keys typed into the emptied box first (the look-up
// follows them), the Backspaces, the text they leave and the list that shows.
#pragma once

#include <vector>

enum class BackSpaceWay { typed, onScreen };

struct BackSpaceCase {
  int box;                   // 1 the reading, 3 the postal number, 4 address line 1
  int method;                // the address search method
  const char* typed;         // keys typed into the emptied box first
  int backSpaces;            // then as many Backspaces, the caret at the end
  const char16_t* left;      // the box's text after them
  const char16_t* firstRow;  // the first row of the box's list (either column); null: no list shows
  int rows;                  // the list's rows
};

inline std::vector<BackSpaceCase> backSpaceCases() {
  return {
      // Fault: the list window's on-screen key searched no names.
      {1, 1, "yamada", 1, u"ヤマ", u"ヤマザ", 4},
      {1, 1, "ya", 1, u"", nullptr, 0},
      {1, 1, "", 1, u"", nullptr, 0},
      // Fault: in the list window the look-up, narrowing 060-004 to one number,
      // wrote 060-0042 back: the Backspace took nothing. What the Backspace left
      // stays, the address of the one number beside it.
      {3, 1, "0600042", 1, u"060-004", nullptr, 0},
      {3, 1, "0600", 1, u"060-", u"060-0000", 9},
      {3, 1, "0600", 2, u"060", u"060-0000", 9},
      {3, 1, "0", 1, u"", nullptr, 0},
      {3, 1, "", 1, u"", nullptr, 0},
      {4, 4, "kita", 1, u"キ", u"北一条西(1～19丁目)", 6},
      // Fault: line 1 emptied by a typed Backspace kept the list of what it no
      // longer holds (list window), or hid every list where the Backspace before
      // had not left a text (entry window). It lists every prefecture, as the
      // on-screen key did.
      {4, 1, "hokkaidou", 3, u"", u"北海道", 47},
      {4, 1, "a", 1, u"", u"北海道", 47},
      {4, 1, "", 1, u"", nullptr, 0},
      // Fault: the list of what the line no longer reads (北海道's cities, the
      // town 青柳町) stayed after a typed Backspace, and closed after the
      // on-screen one; the look-up has nothing for what is left.
      {4, 1, "hokkaidou", 1, u"北海", nullptr, 0},
      {4, 4, "aoyagichou", 2, u"北海道函館市青", nullptr, 0},
  };
}
