/*
 * Tests how readKey turns one key into a step for a given key map, input mode and target number. A
 * parameterized table checks the route and text of plain keys, including how the letter pad's
 * switches change them. Further tests check that insert mode reaches exactly the rows whose rule
 * sets kanjiInsert, that the first six field and column rules agree, and which texts fitsRule
 * accepts. The last tests check the command words with their hideGridsFirst flag, and the mode
 * letterPadMode derives.
 */
#include <gtest/gtest.h>

#include "editing/Tables.h"

namespace {

using editing::Command;
using editing::InputMode;
using editing::readKey;
using editing::Route;

// One parameterized row. `what` is only its label. `map` is held by reference, so it must name a
// map that outlives the suite; the map functions used here return references. `switches` defaults
// to {}. The cases that want a switch off give {false, true} (name switch off) or {true, false}
// (address switch off).
struct RouteCase {
  const char* what;
  const editing::KeyMap& map;
  InputMode mode;
  int target;
  const char16_t* key;
  Route route;
  const char16_t* text;
  editing::Switches switches = {};
};

// Lets gtest print a parameter by its label in failure messages, rather than dumping the struct's
// bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.what; }

class KeyRouteTest : public ::testing::TestWithParam<RouteCase> {};

// Every row is a plain key, so the command must stay none. `text` is the key after readKey's
// mapping, not always the key itself: "ｽﾍﾟｰｽ" comes back as U+3000 in kana mode but as " " in
// alphabet mode on the entry keyboard.
TEST_P(KeyRouteTest, RoutesTheKey) {
  const RouteCase& c = GetParam();
  const auto step = readKey(c.map, c.mode, c.target, QString::fromUtf16(c.key), c.switches);
  EXPECT_EQ(step.command, Command::none);
  EXPECT_EQ(step.route, c.route);
  EXPECT_EQ(step.text, QString::fromUtf16(c.text));
}

using editing::entryKeyboardMap;
using editing::entryKeypadMap;
using editing::listLetterPadMap;
using editing::listNumberPadMap;
using M = InputMode;

// The same key can route differently by map, mode and target. For example, "キ" in kana goes to
// Route::reading at target 1 but is dropped at target 2. On the letter pad, "ア" at target 2 is
// dropped with the name switch on, but goes by Route::rule with it off.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyRouteTest,
    ::testing::Values(
        RouteCase{"kana into the reading", entryKeyboardMap(), M::kana, 1, u"キ", Route::reading, u"キ"},
        RouteCase{"kana space", entryKeyboardMap(), M::kana, 1, u"ｽﾍﾟｰｽ", Route::reading, u"\u3000"},
        RouteCase{"alphabet space", entryKeyboardMap(), M::alphabet, 7, u"ｽﾍﾟｰｽ", Route::rule, u" "},
        RouteCase{"kana into the name", entryKeyboardMap(), M::kana, 2, u"キ", Route::drop, u"キ"},
        RouteCase{"alphabet into the reading", entryKeyboardMap(), M::alphabet, 1, u"a", Route::drop, u"a"},
        RouteCase{"katakana into the reading", entryKeyboardMap(), M::katakana, 1, u"キ", Route::rule, u"キ"},
        RouteCase{"insert mode, address line 2", entryKeyboardMap(), M::insert, 5, u"a", Route::insertKanji, u"a"},
        RouteCase{"insert mode, a field without it", entryKeyboardMap(), M::insert, 9, u"a", Route::drop, u"a"},
        RouteCase{"kana into address line 3", entryKeyboardMap(), M::kana, 6, u"ア", Route::addressKana, u"ア"},
        RouteCase{"keypad into the postal number", entryKeypadMap(), M::numberPad, 3, u"1", Route::postNum, u"1"},
        RouteCase{"keypad space", entryKeypadMap(), M::numberPad, 4, u"ｽﾍﾟｰｽ", Route::rule, u" "},
        RouteCase{"keypad into the name", entryKeypadMap(), M::numberPad, 2, u"1", Route::drop, u"1"},
        // With a switch off the kana go into its columns as plain text.
        RouteCase{"letter pad, reading, name switch off", listLetterPadMap(), M::kana, 1, u"ア", Route::rule,
             u"ア", {false, true}},
        RouteCase{"letter pad, name, name switch off", listLetterPadMap(), M::kana, 2, u"ア", Route::rule,
             u"ア", {false, true}},
        RouteCase{"letter pad, name, name switch on", listLetterPadMap(), M::kana, 2, u"ア", Route::drop, u"ア"},
        RouteCase{"letter pad, katakana into the name, name switch off", listLetterPadMap(), M::katakana, 2,
             u"ア", Route::rule, u"ア", {false, true}},
        RouteCase{"letter pad, address line 1, address switch off", listLetterPadMap(), M::kana, 4, u"ア",
             Route::rule, u"ア", {true, false}},
        RouteCase{"letter pad, address line 1, address switch on", listLetterPadMap(), M::kana, 4, u"ア",
             Route::addressKana, u"ア"},
        RouteCase{"letter pad, katakana into address line 1, address switch off", listLetterPadMap(),
             M::katakana, 4, u"ア", Route::rule, u"ア", {true, false}},
        RouteCase{"letter pad, reading, name switch on", listLetterPadMap(), M::kana, 1, u"ア", Route::reading,
             u"ア"},
        RouteCase{"letter pad, address line 2 whatever the switch",
             listLetterPadMap(),
             M::kana,
             5,
             u"ア",
             Route::addressKana,
             u"ア",
             {true, false}},
        RouteCase{"letter pad, alphabet space", listLetterPadMap(), M::alphabet, 2, u"ｽﾍﾟｰｽ", Route::rule,
             u"\u3000"},
        RouteCase{"letter pad, postal number", listLetterPadMap(), M::alphabet, 3, u"a", Route::drop, u"a"},
        RouteCase{"number pad, reading", listNumberPadMap(), M::numberPad, 1, u"1", Route::drop, u"1"},
        RouteCase{"number pad, birth day", listNumberPadMap(), M::numberPad, 19, u"1", Route::rule, u"1"}));

// The key maps say what the rule rows say: insert mode reaches exactly the
// fields and columns whose row takes kanji insertion.
TEST(KeyRoutes, InsertModeReachesTheBoxesWhoseRowTakesIt) {
  // Pairs a key map with the rule lookup for the same boxes, and the highest target number to walk
  // (16 fields, 19 columns).
  struct Table {
    const char* name;
    const editing::KeyMap& map;
    const editing::CharRule& (*rule)(int);
    int last;
  };
  const Table tables[] = {{"field", entryKeyboardMap(), editing::fieldRule, 16},
                          {"column", listLetterPadMap(), editing::columnRule, 19}};
  // Walks every target from 1 to `last` in insert mode with "ア". The route must be insertKanji
  // exactly when that target's rule has kanjiInsert set, so the map and the rule table cannot
  // drift apart.
  for (const Table& t : tables)
    for (int target = 1; target <= t.last; ++target)
      EXPECT_EQ(readKey(t.map, M::insert, target, QString::fromUtf16(u"ア")).route == Route::insertKanji,
                t.rule(target).kanjiInsert)
          << t.name << " " << target;
  // Anchors the loop with one known true row and one known false row, so a map and a table that
  // were both all false could not pass.
  EXPECT_TRUE(editing::fieldRule(5).kanjiInsert);
  EXPECT_FALSE(editing::columnRule(3).kanjiInsert);
}

// The rows the two tables share, and the ranges only the entry's dates check.
TEST(RuleTables, SharedRowsAndTheDateRanges) {
  // Rows 1 to 6 of the two tables must agree on limit, placement, kanjiInsert and postalShape. A
  // change to one table's row must be made in the other.
  for (int i = 1; i <= 6; ++i) {
    const editing::CharRule &f = editing::fieldRule(i), &c = editing::columnRule(i);
    EXPECT_EQ(f.limit, c.limit) << i;
    EXPECT_EQ(f.placement, c.placement) << i;
    EXPECT_EQ(f.kanjiInsert, c.kanjiInsert) << i;
    EXPECT_EQ(f.postalShape, c.postalShape) << i;
  }
  // This local struct shadows the file-level RouteCase inside this test only.
  struct RouteCase {
    const editing::CharRule& rule;
    const char* text;
    bool fits;
  };
  // Field 9 takes 1 to 12 and refuses "00" and "13"; field 16 stops at 31. Column 9 accepts "99"
  // because no column checks a value. Field 3 needs the hyphen after the third digit, and field 11
  // takes "03-1234" but not parentheses.
  const RouteCase cases[] = {
      {editing::fieldRule(9), "12", true},   {editing::fieldRule(9), "13", false},
      {editing::fieldRule(9), "1", true},    {editing::fieldRule(9), "00", false},
      {editing::fieldRule(16), "31", true},  {editing::fieldRule(16), "32", false},
      {editing::fieldRule(14), "2600", true}, {editing::columnRule(9), "99", true},  // no column checks a value
      {editing::fieldRule(3), "107-0052", true}, {editing::fieldRule(3), "1070052", false},
      {editing::fieldRule(11), "03-1234", true}, {editing::fieldRule(11), "03(1234)", false},
  };
  for (const RouteCase& c : cases) EXPECT_EQ(editing::fitsRule(c.text, c.rule), c.fits) << c.text;
}

// The same word can differ by map: "Clear" hides the grids first on the entry keyboard and number
// pad, but not on the entry keypad.
TEST(KeyRoutes, CommandWordsAndWhatIsHiddenFirst) {
  struct Row {
    const editing::KeyMap& map;
    const char* key;
    Command command;
    bool hides;
  } rows[] = {
      {entryKeyboardMap(), "Clear", Command::clear, true},
      {entryKeypadMap(), "Clear", Command::clear, false},
      {entryKeypadMap(), "BS", Command::backSpace, true},
      {listNumberPadMap(), "Clear", Command::clear, true},
      {entryKeyboardMap(), "Fwd", Command::redo, false},
      {entryKeyboardMap(), "Return", Command::undo, false},
      {entryKeyboardMap(), "Del", Command::deleteChr, true},
  };
  // Command words are read with mode kana and target 1, and must leave no text behind.
  for (const Row& r : rows) {
    const auto step = readKey(r.map, InputMode::kana, 1, r.key);
    EXPECT_EQ(step.command, r.command) << r.key;
    EXPECT_EQ(step.hideGridsFirst, r.hides) << r.key;
    EXPECT_TRUE(step.text.isEmpty());
  }
  // An empty key is neither a command nor routed text: it is dropped. Words are matched exactly,
  // so "bs" is not "BS".
  const auto none = readKey(entryKeyboardMap(), InputMode::kana, 1, "");
  EXPECT_EQ(none.command, Command::none);
  EXPECT_EQ(none.route, Route::drop);
  EXPECT_EQ(readKey(entryKeyboardMap(), InputMode::kana, 1, "bs").command,
            Command::none);  // exact words only
}

// The first argument true gives insert, whatever the others are. Otherwise 1 gives kana, or
// katakana when the third flag is set; 2 with the flag set gives alphabet; 3 gives none.
TEST(KeyRoutes, TheModeComesFromTheKeyboardsSwitches) {
  EXPECT_EQ(editing::letterPadMode(true, 2, false), InputMode::insert);
  EXPECT_EQ(editing::letterPadMode(false, 1, false), InputMode::kana);
  EXPECT_EQ(editing::letterPadMode(false, 1, true), InputMode::katakana);
  EXPECT_EQ(editing::letterPadMode(false, 2, true), InputMode::alphabet);
  EXPECT_EQ(editing::letterPadMode(false, 3, false), InputMode::none);
}

}  // namespace
