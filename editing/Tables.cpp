#include "editing/Tables.h"

#include <array>

namespace editing {

namespace {

// Codes 32-122: the printable ASCII characters up to "z" (a space included).
constexpr cp932::CodeRange kMailCharacters{32, 122};
// Codes 33-122: the same without the space.
constexpr cp932::CodeRange kMailCharactersNoSpace{33, 122};
// Codes 45-57: "-", ".", "/" and the digits.
constexpr cp932::CodeRange kTelephoneCharacters{45, 57};

constexpr CharRule kRefuseAll{{1, 0}};

// A box of digits reads full-width digits and dashes put in as half-width ones.
constexpr CharRule narrowing(CharRule rule) {
  rule.narrowsDigits = true;
  return rule;
}
// A box of one number, selected whole by a double-click.
constexpr CharRule wholeNumber(CharRule rule) {
  rule.wholeOnDoubleClick = true;
  return rule;
}
constexpr CharRule telephone(int limit) {
  return wholeNumber(
      narrowing({kTelephoneCharacters, false, limit, Placement::atCaret, CaretAfter::oneStep}));
}
// A short code that a key replaces: the direct-mail flag, the age decade and its half.
constexpr CharRule digitReplacing(int limit) {
  return narrowing({cp932::kDigits, false, limit, Placement::replace, CaretAfter::end});
}
// A month or a day of the entry window: two digits, the value in its range.
constexpr CharRule digitsInRange(int limit, int low, int high) {
  CharRule rule = digitsAtCaret(limit);
  rule.range = {low, high};
  return rule;
}
// A box where kanji insertion types: the reading, the name, the address lines.
constexpr CharRule withKanjiInsert(CharRule rule) {
  rule.kanjiInsert = true;
  return rule;
}
// The postal number's own routine places the key; its rule bounds it and keeps
// its shape (full-width digits pasted read as digits), and a Backspace asks its
// look-up again.
constexpr CharRule kPostalNumber = [] {
  CharRule rule = wholeNumber(narrowing({cp932::kDigits, false, 8, Placement::append, CaretAfter::end}));
  rule.postalShape = true;
  rule.afterBackSpace = LookUp::postal;
  return rule;
}();
// The reading: its limit is what the member file keeps of it, 16 half-width
// characters once narrowed ("ダ" takes two).
constexpr CharRule countedNarrowed(CharRule rule) {
  rule.count = Count::narrowedKana;
  return rule;
}
// A reading: hiragana and half-width katakana put in are kept as katakana.
constexpr CharRule foldingReading(CharRule rule) {
  rule.foldsReading = true;
  return rule;
}
// An address line: a "," put in is kept as "，".
constexpr CharRule wideningComma(CharRule rule) {
  rule.widensComma = true;
  return rule;
}
constexpr CharRule askingAfterBackSpace(CharRule rule, LookUp lookUp) {
  rule.afterBackSpace = lookUp;
  return rule;
}

// Fields and columns 1-6, the same in both windows: reading, name, postal
// number, address lines 1-3.
constexpr std::array<CharRule, 6> kNameAndAddressRows = {
    foldingReading(countedNarrowed(withKanjiInsert(anyKeyAppended(16)))),  // 1 reading
    withKanjiInsert(anyKeyAtCaret(16)),                                    // 2 name
    kPostalNumber,                                                         // 3 postal number
    askingAfterBackSpace(wideningComma(withKanjiInsert(anyKeyAtCaret(24))),
                         LookUp::addressCheck),         // 4 line 1
    wideningComma(withKanjiInsert(anyKeyAtCaret(24))),  // 5 address line 2
    wideningComma(withKanjiInsert(anyKeyAtCaret(24))),  // 6 address line 3
};

// A window's table: rows 1-6 above, then its own rows from 7 on.
template <size_t N>
constexpr std::array<CharRule, 6 + N> afterNameAndAddress(const std::array<CharRule, N>& own) {
  std::array<CharRule, 6 + N> rows{};
  for (size_t i = 0; i < 6; ++i) rows[i] = kNameAndAddressRows[i];
  for (size_t i = 0; i < N; ++i) rows[6 + i] = own[i];
  return rows;
}

// Fields 1-16 of the entry window: a Backspace of its keyboards in the reading
// keeps the name's halves in step, and one in address line 2 searches the
// address look-up again too.
constexpr auto kFieldRules = [] {
  auto rows = afterNameAndAddress<10>({
      CharRule{kMailCharacters, false, 50, Placement::atCaret, CaretAfter::afterKey},  // 7 mail
      digitsAtCaret(4),                                                                // 8 join year
      digitsInRange(2, 1, 12),                                                         // 9 join month
      digitsInRange(2, 1, 31),                                                         // 10 join day
      telephone(13),                                                                   // 11 home telephone
      telephone(12),                                                                   // 12 work telephone
      telephone(12),                                                                   // 13 FAX
      digitsAtCaret(4),                                                                // 14 birth year
      digitsInRange(2, 1, 12),                                                         // 15 birth month
      digitsInRange(2, 1, 31),                                                         // 16 birth day
  });
  rows[0].backSpaceByHalves = true;
  rows[4] = askingAfterBackSpace(rows[4], LookUp::addressSearch);
  return rows;
}();

// Columns 1-19 of the member grid: no column checks a value's range.
constexpr auto kColumnRules = afterNameAndAddress<13>({
    CharRule{kMailCharactersNoSpace, false, 50, Placement::atCaret, CaretAfter::afterKey},  // 7 mail
    digitsAtCaret(4),                                                                       // 8 join year
    digitsAtCaret(2),                                                                       // 9 join month
    digitsAtCaret(2),                                                                       // 10 join day
    telephone(13),      // 11 home telephone
    telephone(12),      // 12 work telephone
    telephone(12),      // 13 FAX
    digitReplacing(2),  // 14 direct-mail flag
    digitReplacing(2),  // 15 age decade
    digitReplacing(2),  // 16 half of the decade
    digitsAtCaret(4),   // 17 birth year
    digitsAtCaret(2),   // 18 birth month
    digitsAtCaret(2),   // 19 birth day
});

using M = InputMode;

// Insert mode reaches the fields whose rule row takes kanji insertion (1, 2,
// 4-6); in the others its keys are dropped.
constexpr RouteRow kEntryKeyboardRows[] = {
    {M::insert, 1, 2, Route::insertKanji}, {M::insert, 4, 6, Route::insertKanji},
    {M::kana, 1, 1, Route::reading},       {M::kana, 4, 6, Route::addressKana},
    {M::katakana, 1, 2, Route::rule},      {M::katakana, 4, 7, Route::rule},
    {M::alphabet, 2, 2, Route::rule},      {M::alphabet, 4, 7, Route::rule},
};

constexpr RouteRow kEntryKeypadRows[] = {
    {M::numberPad, 3, 3, Route::postNum},
    {M::numberPad, 4, 16, Route::rule},
};

// With a switch off, the kana of the reading and of the name, or of address
// line 1, go into the cell as they are, by the column's rule, as the switch's
// look-up is not there to take them.
constexpr RouteRow kListLetterPadRows[] = {
    {M::insert, 1, 2, Route::insertKanji},
    {M::insert, 4, 6, Route::insertKanji},
    {M::kana, 1, 1, Route::reading, When::nameSwitchOn},
    {M::kana, 1, 2, Route::rule, When::nameSwitchOff},
    {M::kana, 4, 4, Route::addressKana, When::addressSwitchOn},
    {M::kana, 4, 4, Route::rule, When::addressSwitchOff},
    {M::kana, 5, 6, Route::addressKana},
    {M::katakana, 1, 2, Route::rule},
    {M::katakana, 4, 7, Route::rule},
    {M::alphabet, 2, 2, Route::rule},
    {M::alphabet, 4, 7, Route::rule},
};

constexpr RouteRow kListNumberPadRows[] = {
    {M::numberPad, 3, 3, Route::postNum},
    {M::numberPad, 4, 19, Route::rule},
};

}  // namespace

const CharRule& fieldRule(int field) {
  return field >= 1 && field <= int(kFieldRules.size()) ? kFieldRules[field - 1] : kRefuseAll;
}

const CharRule& columnRule(int column) {
  return column >= 1 && column <= int(kColumnRules.size()) ? kColumnRules[column - 1] : kRefuseAll;
}

const KeyMap& entryKeyboardMap() {
  static const KeyMap map{kEntryKeyboardRows};
  return map;
}

const KeyMap& entryKeypadMap() {
  // The keypad's Clear leaves the pick grids as they are.
  static const KeyMap map{kEntryKeypadRows, false, false, true, true, false};
  return map;
}

const KeyMap& listLetterPadMap() {
  // The ideographic space in every mode, the alphabet keys' too.
  static const KeyMap map{kListLetterPadRows, true, true};
  return map;
}

const KeyMap& listNumberPadMap() {
  static const KeyMap map{kListNumberPadRows, false, false};
  return map;
}

bool isPostalNumber(const QString& text) { return text.size() == 8 && isPostalNumberSoFar(text); }

}  // namespace editing
