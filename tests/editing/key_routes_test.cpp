#include <gtest/gtest.h>

#include "editing/Tables.h"

namespace {

using editing::Command;
using editing::InputMode;
using editing::readKey;
using editing::Route;

struct Case {
  const char* what;
  const editing::KeyMap& map;
  InputMode mode;
  int target;
  const char16_t* key;
  Route route;
  const char16_t* text;
  editing::Switches switches = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class KeyRouteTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyRouteTest, RoutesTheKey) {
  const Case& c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyRouteTest,
    ::testing::Values(
        Case{"kana into the reading", entryKeyboardMap(), M::kana, 1, u"キ", Route::reading, u"キ"},
        Case{"kana space", entryKeyboardMap(), M::kana, 1, u"ｽﾍﾟｰｽ", Route::reading, u"\u3000"},
        Case{"alphabet space", entryKeyboardMap(), M::alphabet, 7, u"ｽﾍﾟｰｽ", Route::rule, u" "},
        Case{"kana into the name", entryKeyboardMap(), M::kana, 2, u"キ", Route::drop, u"キ"},
        Case{"alphabet into the reading", entryKeyboardMap(), M::alphabet, 1, u"a", Route::drop, u"a"},
        Case{"katakana into the reading", entryKeyboardMap(), M::katakana, 1, u"キ", Route::rule, u"キ"},
        Case{"insert mode, any field", entryKeyboardMap(), M::insert, 9, u"a", Route::insertKanji, u"a"},
        Case{"kana into address line 3", entryKeyboardMap(), M::kana, 6, u"ア", Route::addressKana, u"ア"},
        Case{"keypad into the postal number", entryKeypadMap(), M::numberPad, 3, u"1", Route::postNum, u"1"},
        Case{"keypad space", entryKeypadMap(), M::numberPad, 4, u"ｽﾍﾟｰｽ", Route::rule, u" "},
        Case{"keypad into the name", entryKeypadMap(), M::numberPad, 2, u"1", Route::drop, u"1"},
        Case{"letter pad, reading, name switch off",
             listLetterPadMap(),
             M::kana,
             1,
             u"ア",
             Route::drop,
             u"ア",
             {false, true}},
        Case{"letter pad, reading, name switch on", listLetterPadMap(), M::kana, 1, u"ア", Route::reading,
             u"ア"},
        Case{"letter pad, address line 2 whatever the switch",
             listLetterPadMap(),
             M::kana,
             5,
             u"ア",
             Route::addressKana,
             u"ア",
             {true, false}},
        Case{"letter pad, alphabet space", listLetterPadMap(), M::alphabet, 2, u"ｽﾍﾟｰｽ", Route::rule,
             u"\u3000"},
        Case{"letter pad, postal number", listLetterPadMap(), M::alphabet, 3, u"a", Route::drop, u"a"},
        Case{"number pad, reading", listNumberPadMap(), M::numberPad, 1, u"1", Route::drop, u"1"},
        Case{"number pad, birth day", listNumberPadMap(), M::numberPad, 19, u"1", Route::rule, u"1"}));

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
  for (const Row& r : rows) {
    const auto step = readKey(r.map, InputMode::kana, 1, r.key);
    EXPECT_EQ(step.command, r.command) << r.key;
    EXPECT_EQ(step.hideGridsFirst, r.hides) << r.key;
    EXPECT_TRUE(step.text.isEmpty());
  }
  const auto none = readKey(entryKeyboardMap(), InputMode::kana, 1, "");
  EXPECT_EQ(none.command, Command::none);
  EXPECT_EQ(none.route, Route::drop);
  EXPECT_EQ(readKey(entryKeyboardMap(), InputMode::kana, 1, "bs").command,
            Command::none);  // exact words only
}

TEST(KeyRoutes, TheModeComesFromTheKeyboardsSwitches) {
  EXPECT_EQ(editing::letterPadMode(true, 2, false), InputMode::insert);
  EXPECT_EQ(editing::letterPadMode(false, 1, false), InputMode::kana);
  EXPECT_EQ(editing::letterPadMode(false, 1, true), InputMode::katakana);
  EXPECT_EQ(editing::letterPadMode(false, 2, true), InputMode::alphabet);
  EXPECT_EQ(editing::letterPadMode(false, 3, false), InputMode::none);
}

}  // namespace
