// The stateful editing pieces both windows use, by tables of cases.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/Romaji.h"
#include "editing/Tables.h"
#include "editing/TypingState.h"
#include "editing/WaysIn.h"
#include "support/RomajiTableKeys.h"
#include "support/TestFiles.h"

namespace {

using editing::TextCaret;

// The start of each search method; after a part taken (by a pick or by the
// look-up itself) the keys that go on spelling its reading are taken by it,
// the first that does not starts the next search.
TEST(AddressTypingTest, ResetAndTheReadingOfWhatWasTakenSpeltOn) {
  SetRomajiTable();
  editing::AddressTyping a;
  for (auto [method, step] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}}) {
    a.fixedLen = 3;
    a.fixedText = "x";
    a.reset(method);
    EXPECT_EQ(a.step, step) << method;  // another method keeps the step
    EXPECT_TRUE(a.fixedText.isEmpty() && a.fixedKana.isEmpty());
    EXPECT_EQ(a.fixedLen, 0);
  }
  struct Key {
    const char16_t* key;  // put in at the end of line 1
    bool romaji;          // typed (letters are romaji) rather than an on-screen key
    const char16_t* line;
    bool search;
  };
  struct Case {
    const char* what;
    int method;
    const char16_t* typed;  // kana searched before the take
    const char16_t* taken;  // line 1 as the take wrote it
    const char16_t* kana;   // the reading of what was taken
    int nextStep;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"a prefecture taken at トウ: キョウト spelt on, then a city",
       1,
       u"トウ",
       u"東京都",
       u"トウキョウト",
       1,
       {{u"キ", false, u"東京都", false},
        {u"ョ", false, u"東京都", false},
        {u"ミ", false, u"東京都ミ", true},
        {u"ナ", false, u"東京都ミナ", true}}},
      // Fault: sapporosityuuouku gave 北海道札幌市中央区ウオウク: the ward's
      // reading was compared from where the city's had been typed.
      {"a ward taken at チュ, its reading spelt on in romaji",
       2,
       u"チュ",
       u"北海道札幌市中央区",
       u"チュウオウク",
       2,
       {{u"u", true, u"北海道札幌市中央区", false},
        {u"o", true, u"北海道札幌市中央区", false},
        {u"u", true, u"北海道札幌市中央区", false},
        {u"k", true, u"北海道札幌市中央区", false},  // on its way to ク: not shown
        {u"u", true, u"北海道札幌市中央区", false},
        {u"m", true, u"北海道札幌市中央区m", false},  // beyond the reading: typed
        {u"i", true, u"北海道札幌市中央区ミ", true}}},
      {"a city spelt on in romaji of two kana, then a kana of its own",
       2,
       u"サッポ",
       u"北海道札幌市",
       u"サッポロシ",
       2,
       {{u"r", true, u"北海道札幌市", false},
        {u"o", true, u"北海道札幌市", false},
        {u"s", true, u"北海道札幌市", false},
        {u"i", true, u"北海道札幌市", false},
        {u"t", true, u"北海道札幌市t", false},
        {u"y", true, u"北海道札幌市ty", false},
        {u"u", true, u"北海道札幌市チュ", true}}},
      {"a kana of another reading searches at once",
       1,
       u"ト",
       u"東京都",
       u"トウキョウト",
       1,
       {{u"m", true, u"東京都m", false}, {u"i", true, u"東京都ミ", true}}},
      {"an n before a consonant is the ン of the reading",
       4,
       u"ア",
       u"東京都港区青山",
       u"アオヤマン",  // (a reading made up for the ン)
       2,
       {{u"o", true, u"東京都港区青山", false},
        {u"y", true, u"東京都港区青山", false},
        {u"a", true, u"東京都港区青山", false},
        {u"m", true, u"東京都港区青山", false},
        {u"a", true, u"東京都港区青山", false},
        {u"n", true, u"東京都港区青山", false},
        {u"k", true, u"東京都港区青山k", false}}},
      {"digits after the reading are searched",
       4,
       u"キタ",
       u"北海道",
       u"キタ",
       2,
       {{u"1", false, u"北海道1", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a.reset(c.method);
    a.searched(U(c.typed));
    a.confirm(U(c.taken), U(c.kana), c.nextStep);
    editing::TextCaret line{U(c.taken), int(U(c.taken).size())};
    for (const Key& k : c.keys) {
      SCOPED_TRACE(U(k.key).toStdString());
      const editing::AddressTyping::Step s = a.key(line, U(k.key), k.romaji);
      EXPECT_EQ(s.text.text, U(k.line));
      EXPECT_EQ(s.search, k.search);
      line = s.text;
    }
  }
  // Past the steps that search (a floor taken), a key goes in as it is.
  a.took(5, U(u"東京都港区赤坂"));
  const auto s = a.key({U(u"東京都港区赤坂"), 7}, "a", true);
  EXPECT_EQ(s.text.text, U(u"東京都港区赤坂a"));
  EXPECT_FALSE(s.search);
}

// Fault: akasakamiddotaun gave 東京都港区赤坂ッドタウn: the building the look-up
// took at アカサカミ (赤坂 ミッドタウン・タワー) left the rest of its name typed
// into line 1. The keys that go on spelling a building's name are taken by it.
TEST(AddressTypingTest, ABuildingTakenTakesTheRestOfItsName) {
  SetRomajiTable();
  editing::AddressTyping a;
  a.reset(4);
  editing::TextCaret line;
  for (QChar k : QString("akasakami")) line = a.key(line, QString(k), true).text;
  ASSERT_EQ(line.text, U(u"アカサカミ"));
  a.took(4, U(u"東京都港区赤坂"), U(u"アカサカミッドタウン・タワー"));
  line = {U(u"東京都港区赤坂"), 7};
  for (QChar k : QString("ddotaunn")) line = a.key(line, QString(k), true).text;
  EXPECT_EQ(line.text, U(u"東京都港区赤坂"));
  // Its ・ typed or left out, and a hyphen for its ー.
  for (const char16_t* k : {u"・", u"タ", u"ワ", u"-"}) line = a.key(line, U(k), false).text;
  EXPECT_EQ(line.text, U(u"東京都港区赤坂"));
  // A reading the kana searched were no part of leaves the keys to search on.
  a.searched(U(u"アカサカア"));
  a.took(4, U(u"東京都港区赤坂"), U(u"ロッポンギヒルズ"));
  EXPECT_EQ(a.key({U(u"東京都港区赤坂"), 7}, U(u"ー"), false).text.text, U(u"東京都港区赤坂ー"));
}

// Fault: numadusidaimonntyou (method 2) wrote 静岡県沼津市大門町チョウ and
// ダイモンチョウ on the kana keys 静岡県沼津市大門町ョウ: a town the look-up took
// at ダイモン left the rest of its reading typed into line 1. The keys that go
// on spelling the reading of a town are taken by it, kana or romaji, with the
// letters that waited when it was taken (the "t" of "daimont", after its ン).
TEST(AddressTypingTest, ATownTakenTakesTheRestOfItsReading) {
  SetRomajiTable();
  struct Case {
    const char* what;
    const char16_t* typed;  // after 静岡県沼津市, which was written
    bool romaji;
    const char16_t* more;
  };
  const Case cases[] = {
      {"kana", u"ダイモン", false, u"チョウ"},
      {"romaji, nn", u"daimonn", true, u"tyou"},
      {"romaji, a single n", u"daimon", true, u"tyou"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editing::AddressTyping a;
    a.reset(2);
    editing::TextCaret line{U(u"静岡県沼津市"), 6};
    bool taken = false;
    for (QChar k : U(c.typed) + U(c.more).left(1)) {
      const auto s = a.key(line, QString(k), c.romaji);
      line = s.text;
      // The look-up takes the one town whose reading begins with ダイモン.
      if (s.search && s.searchText == U(u"静岡県沼津市ダイモン") && !taken) {
        taken = true;
        a.searchStarts({});
        line = {U(u"静岡県沼津市大門町"), 9};
        a.took(3, line.text, U(u"ダイモンチョウ"));
        a.searchEnds();
      }
    }
    ASSERT_TRUE(taken);
    for (QChar k : U(c.more).mid(1)) line = a.key(line, QString(k), c.romaji).text;
    EXPECT_EQ(line.text, U(u"静岡県沼津市大門町"));
    // A key beyond the reading is typed as it comes.
    EXPECT_EQ(a.key(line, "1", c.romaji).text.text, U(u"静岡県沼津市大門町1"));
  }
}

// Fault (method 1): toukyoutoshinjukuku wrote 東京都新宿区ウクク,
// aichikenshinshiroshi 愛知県新城市ヒロシ and oosakafusennanshi 大阪府泉南市アンシ;
// ogikanetashinden (method 4) stored 小木金田新田ン once the line was left and
// kamioinozuka wrote 上狼塚ズカ. Line 1 is what the look-up took, the kana
// typed and the letters still waiting: a take consumes kana, never a letter
// waiting (the look-up reports a city twice, the second take finding the
// letters where the first left them); the letters go on spelling the taken
// reading; a ン typed as "nn" may be a single n and the start of the next
// kana; a word's end resolves its lone n onto the reading's ン; kana compare
// as users type them.
TEST(AddressTypingTest, LettersWaitingCarryOverATakeAndSpellOnItsReading) {
  SetRomajiTable();
  struct Take {
    const char16_t* at;  // the take comes with the search of this line
    const char16_t* line;
    const char16_t* reading;
    int step;  // 1, 2: a prefecture or city confirmed (twice), 3: a town taken
  };
  struct Case {
    const char* what;
    int method;
    const char16_t* fixed;  // confirmed before (a prefecture), read as `fixedKana`
    const char16_t* fixedKana;
    const char16_t* typed;
    Take take;
    const char16_t* line;  // line 1 after the keys
    const char16_t* left;  // line 1 once left (null: as it is)
  };
  const Case cases[] = {
      {"the j behind シン",
       1,
       u"東京都",
       u"トウキョウト",
       u"shinjukuku",
       {u"東京都シン", u"東京都新宿区", u"シンジュクク", 2},
       u"東京都新宿区",
       nullptr},
      {"the s behind シン",
       1,
       u"愛知県",
       u"アイチケン",
       u"shinshiroshi",
       {u"愛知県シン", u"愛知県新城市", u"シンシロシ", 2},
       u"愛知県新城市",
       nullptr},
      {"nn that begins ナ, taken at セン",
       1,
       u"大阪府",
       u"オオサカフ",
       u"sennanshi",
       {u"大阪府セン", u"大阪府泉南市", u"センナンシ", 2},
       u"大阪府泉南市",
       nullptr},
      {"nn that begins ナ, taken at セ",
       1,
       u"大阪府",
       u"オオサカフ",
       u"sennanshi",
       {u"大阪府セ", u"大阪府泉南市", u"センナンシ", 2},
       u"大阪府泉南市",
       nullptr},
      {"nn that is ン",
       1,
       u"大阪府",
       u"オオサカフ",
       u"sennnanshi",
       {u"大阪府セ", u"大阪府泉南市", u"センナンシ", 2},
       u"大阪府泉南市",
       nullptr},
      {"the last n of the reading",
       4,
       u"",
       u"",
       u"ogikanetashinden",
       {u"オギカネタ", u"新潟県佐渡市小木金田新田", u"オギカネタシンデン", 3},
       u"新潟県佐渡市小木金田新田",
       nullptr},
      {"zu for ヅ",
       4,
       u"",
       u"",
       u"kamioinozuka",
       {u"カミオイノ", u"宮城県加美郡加美町上狼塚", u"カミオイノヅカ", 3},
       u"宮城県加美郡加美町上狼塚",
       nullptr},
      {"the ン spelt, the consonant behind it beyond the reading",
       1,
       u"",
       u"",
       u"aichikens",
       {u"アイ", u"愛知県", u"アイチケン", 1},
       u"愛知県s",
       u"aichikens"},  // left: a word ending in letters
      {"a letter waiting beyond the reading",
       4,
       u"",
       u"",
       u"ogikanetashindenk",
       {u"オギカネタ", u"新潟県佐渡市小木金田新田", u"オギカネタシンデン", 3},
       u"新潟県佐渡市小木金田新田k",
       u"ogikanetashindenk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editing::AddressTyping a;
    a.reset(c.method);
    editing::TextCaret line{U(c.fixed), int(U(c.fixed).size())};
    if (!line.text.isEmpty()) {
      a.searched(U(c.fixedKana).left(1));
      a.confirm(line.text, U(c.fixedKana), 1);
    }
    bool taken = false;
    for (QChar k : U(c.typed)) {
      const auto s = a.key(line, QString(k), true);
      line = s.text;
      if (!s.search || s.searchText != U(c.take.at) || taken) continue;
      taken = true;
      a.searchStarts({});
      line = {U(c.take.line), int(U(c.take.line).size())};
      // The look-up reports a prefecture and city twice (its list, then the towns).
      for (int i = 0; i < (c.take.step < 3 ? 2 : 1); ++i) {
        if (c.take.step < 3)
          a.confirm(line.text, U(c.take.reading), c.take.step);
        else
          a.took(c.take.step, line.text, U(c.take.reading));
      }
      a.searchEnds();
    }
    ASSERT_TRUE(taken);
    EXPECT_EQ(line.text, U(c.line));
    const auto left = a.wordLeft(line.text);
    EXPECT_EQ(left ? left->text : line.text, U(c.left ? c.left : c.line));
  }
  // A commit in two parts: the first ends (as a line left does) behind the
  // take, the kana of the second go on spelling its reading.
  editing::AddressTyping a;
  a.reset(4);
  editing::TextCaret line;
  for (QChar k : U(u"オギカネ")) line = a.key(line, QString(k), true).text;
  a.searched(U(u"オギカネ"));
  a.took(3, U(u"新潟県佐渡市小木金田新田"), U(u"オギカネタシンデン"));
  line = {U(u"新潟県佐渡市小木金田新田"), 12};
  EXPECT_FALSE(a.wordLeft(line.text));
  for (QChar k : U(u"タシンデン")) line = a.key(line, QString(k), true).text;
  EXPECT_EQ(line.text, U(u"新潟県佐渡市小木金田新田"));
}

// Fault: a kana typed at the start or inside a half went to the end of a
// half (ヤマダ　タロウ, the caret at the start, ウエ gave ヤマダ　タロウウエ):
// the key goes in at the caret, the halves are written again trimmed, and the
// caret stays behind the key (the same for the entry's reading and the cell's).
TEST(ReadingKeyTest, TheKeyGoesInAtTheCaret) {
  struct Case {
    const char16_t* text;
    int caret;
    const char16_t* key;
    const char16_t* after;  // nullptr: the key is dropped
    int caretAfter;
    const char16_t* half;
    bool family;
  };
  const Case cases[] = {
      {u"ヤマ", 0, u"ダ", u"ダヤマ", 1, u"ダヤマ", true},
      {u"ヤマ", 1, u"キョ", u"ヤキョマ", 3, u"ヤキョマ", true},
      {u"ヤマ", 2, u"タロウ", u"ヤマタロウ", 5, u"ヤマタロウ", true},
      {u"ヤマ　ハナ", 2, u"ダ", u"ヤマダ　ハナ", 3, u"ヤマダ", true},
      {u"ヤマ　ハナ", 1, u"コ", u"ヤコマ　ハナ", 2, u"ヤコマ", true},
      {u"ヤマ　ハナ", 0, u"ウエ", u"ウエヤマ　ハナ", 2, u"ウエヤマ", true},
      {u"ヤマ　ハナ", 3, u"コ", u"ヤマ　コハナ", 4, u"コハナ", false},
      {u"ヤマ　ハナ", 4, u"コ", u"ヤマ　ハコナ", 5, u"ハコナ", false},
      {u"ヤマ　ハナ", 5, u"コ", u"ヤマ　ハナコ", 6, u"ハナコ", false},
      {u"ヤマダ", 3, u"　", u"ヤマダ　", 4, u"ヤマダ", true},         // the separator is typed like a kana
      {u"ヤマダタロウ", 3, u"　", u"ヤマダ　タロウ", 4, u"ヤマダ", true},  // and parts the halves there
      {u"ヤマダ ハ", 5, u"ナ", u"ヤマダ　ハナ", 6, u"ハナ", false},  // an ASCII space becomes U+3000
      {u"ヤマ", 1, u"", u"ヤマ", 1, u"ヤマ", true},                  // nothing added: the caret stays
      {u"ヤマ　ハナ", 1, u"", u"ヤマ　ハナ", 2, u"ヤマ", true},       // behind the half that holds it
      {u"ヤマ　ハナ", 4, u"", u"ヤマ　ハナ", 5, u"ハナ", false},
      {u"ア　イ　ウ", 5, u"エ", nullptr, 0, u"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString() + " + " + U(c.key).toStdString());
    const auto k = editing::readingKey({U(c.text), c.caret}, U(c.key));
    ASSERT_EQ(k.has_value(), c.after != nullptr);
    if (!k) continue;
    EXPECT_EQ(k->text, (TextCaret{U(c.after), c.caretAfter}));
    EXPECT_EQ(k->half, U(c.half));
    EXPECT_EQ(k->family, c.family);
  }
}

TEST(PostalKeyTest, DigitsAndTheHyphen) {
  struct Case {
    const char* text;
    const char16_t* key;
    const char* after;  // nullptr: refused
    bool search;
  };
  const Case cases[] = {
      {"", u"1", "1", true},          {"10", u"7", "107-", true},  // the "-" after the third
      {"107-", u"0", "107-0", true},  {"107-0052", u"1", nullptr, false},
      {"107", u"-", "107-", false},   {"10", u"-", nullptr, false},
      {"107-", u"-", nullptr, false}, {"1", u"a", nullptr, false},
      {"1", u"丁目", nullptr, false}, {"1", u"１", nullptr, false},
      {"123", u"4", "123-4", true},  // the "-" a Backspace took comes back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + " + U(c.key).toStdString());
    const auto step = editing::postalKey(c.text, U(c.key));
    ASSERT_EQ(step.has_value(), c.after != nullptr);
    if (!step) continue;
    EXPECT_EQ(step->text, (TextCaret{c.after, int(qstrlen(c.after))}));
    EXPECT_EQ(step->search, c.search);
  }
}

TEST(BackSpaceDeleteTest, AtTheCaretOrTheLastCharacter) {
  struct Case {
    const char* what;
    TextCaret now;
    bool lastOnly;
    std::optional<TextCaret> backSpace, deleted;
  };
  const Case cases[] = {
      {"middle", {"abc", 2}, false, TextCaret{"ac", 1}, TextCaret{"ab", 2}},
      {"start", {"abc", 0}, false, std::nullopt, TextCaret{"bc", 0}},
      {"end", {"abc", 3}, false, TextCaret{"ab", 2}, std::nullopt},
      {"empty", {"", 0}, false, std::nullopt, std::nullopt},
      {"postal, caret inside", {"107-0052", 2}, true, TextCaret{"107-005", 7}, TextCaret{"10-0052", 2}},
      {"caret past the end", {"ab", 9}, false, TextCaret{"a", 1}, std::nullopt},
      // A surrogate pair (a character of a member file read from UTF-8) goes
      // whole: no half of it is ever left alone.
      {"pair before and behind",
       {U(u"a\U0001F600\U0001F600b"), 3},
       false,
       TextCaret{U(u"a\U0001F600b"), 1},
       TextCaret{U(u"a\U0001F600b"), 3}},
      {"pair last", {U(u"1\U00020BB7"), 3}, true, TextCaret{"1", 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(editing::backSpace(c.now, c.lastOnly), c.backSpace);
    EXPECT_EQ(editing::deleteAt(c.now), c.deleted);
  }
  EXPECT_EQ(editing::addressKeyAfterBackSpace({U(u"東京都港"), 3}), U(u"東京都"));
  EXPECT_EQ(editing::addressKeyAfterBackSpace({U(u"京"), 0}), "All");
}

// A result that keeps typing goes only into an empty place or over the
// previous result; other results go anywhere. Beside the user's text (an
// address line, the telephone) a result takes the place of the part a result
// wrote, the user's text behind it staying; a box wholly the user's keeps it
// unless the result was picked.
TEST(ResultMemoryTest, AResultTakesThePlaceOfAResultsTextOnly) {
  editing::ResultMemory m;
  struct Step {
    const char16_t* now;
    bool keepsTyping, besideUsers;
    const char16_t* text;
    const char16_t* after;  // null: the box keeps what it holds
  };
  const Step steps[] = {
      {u"", true, false, u"港区", u"港区"},
      {u"港区", true, false, u"新宿区", u"新宿区"},  // over its own result
      {u"typed", true, false, u"北区", nullptr},
      {u"typed", false, false, u"北区", u"北区"},  // a plain result goes anywhere
      {u"", true, true, u"北海道札幌市中央区大通西", u"北海道札幌市中央区大通西"},
      // The user's text behind the result stays beside the next one.
      {u"北海道札幌市中央区大通西5-3", true, true, u"北海道札幌市北区北七条西",
       u"北海道札幌市北区北七条西5-3"},
      // A text an undo brings back is still the result's.
      {u"北海道札幌市中央区大通西5-3", true, true, u"北海道札幌市北区北六条西",
       u"北海道札幌市北区北六条西5-3"},
      // Wholly the user's: kept, unless picked.
      {u"大通西5-3", true, true, u"北海道札幌市中央区大通西", nullptr},
      {u"大通西5-3", false, true, u"北海道札幌市中央区大通西", u"北海道札幌市中央区大通西"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(QString::fromUtf16(s.now).toStdString());
    const QString now = QString::fromUtf16(s.now);
    const int target = s.besideUsers ? editing::kAddressLine1 : editing::kAddressLine2;
    const editing::ResultWrite write{target, QString::fromUtf16(s.text), s.keepsTyping, s.besideUsers};
    const auto merged = m.merged(write, now);
    ASSERT_EQ(merged.has_value(), s.after != nullptr);
    if (!merged) continue;
    EXPECT_EQ(*merged, QString::fromUtf16(s.after));
    m.wrote(write, now);
  }
  // A box that no longer begins with a result's text forgets them.
  m.keepWhatStands([](int t) { return t == editing::kAddressLine1 ? U(u"元町1-2") : QString(); });
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(m.merged({40, "x", true}, ""), std::optional<QString>("x"));
}

// Command words run (after hiding the grids where the map says so); texts go
// by their route; the empty key does nothing.
TEST(DispatchKeyTest, CommandsAndRoutes) {
  class Recorder : public editing::KeyTarget {
   public:
    QStringList calls;
    void hideGrids() override { calls << "hide"; }
    void backSpace() override { calls << "bs"; }
    void deleteChr() override { calls << "del"; }
    void clear() override { calls << "clear"; }
    void redo() override { calls << "redo"; }
    void undo() override { calls << "undo"; }
    void route(editing::Route r, const QString& text) override {
      calls << QString::number(int(r)) + ":" + text;
    }
  };
  using editing::InputMode;
  struct Case {
    const editing::KeyMap& map;
    InputMode mode;
    int target;
    const char16_t* key;
    QStringList calls;
  };
  const Case cases[] = {
      {editing::entryKeypadMap(), InputMode::numberPad, 4, u"BS", {"hide", "bs"}},
      {editing::entryKeypadMap(),
       InputMode::numberPad,
       4,
       u"Clear",
       {"clear"}},  // the keypad's Clear hides nothing
      {editing::entryKeyboardMap(), InputMode::kana, 4, u"Clear", {"hide", "clear"}},
      {editing::listNumberPadMap(), InputMode::numberPad, 9, u"Del", {"hide", "del"}},
      {editing::listNumberPadMap(), InputMode::numberPad, 9, u"Return", {"undo"}},
      {editing::listNumberPadMap(), InputMode::numberPad, 9, u"Fwd", {"redo"}},
      {editing::listNumberPadMap(),
       InputMode::numberPad,
       3,
       u"1",
       {QString::number(int(editing::Route::postNum)) + ":1"}},
      {editing::listNumberPadMap(), InputMode::numberPad, 3, u"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.key).toStdString());
    Recorder r;
    editing::dispatchKey(editing::readKey(c.map, c.mode, c.target, U(c.key)), r);
    EXPECT_EQ(r.calls, c.calls);
  }
}

// Fault: a kana typed as romaji at the reading's last place left its letter
// (15 × a, then ga gave アアア…アg) or became another kana (…kya gave …アカ).
// A kana without room is refused whole, letters and all, with a word.
TEST(RomajiTypedTest, AKanaWithoutRoomIsRefusedWithItsLetters) {
  SetRomajiTable();
  const editing::CharRule& reading = editing::fieldRule(1);
  const QString a15 = U(u"ア").repeated(15);
  struct Case {
    QString typed;  // letters typed one by one after 15 × ア
    QString text;   // the reading after them
    QString told;   // a part of the last notice; empty: nothing told
    int caret = -1; // where they are typed (-1: at the end)
  };
  const Case cases[] = {
      {"ka", a15 + U(u"カ"), {}},             // the sixteenth kana has its place
      {"ga", a15, U(u"「ガ」は入りません")},  // "ｶﾞ" takes two
      {"kya", a15, U(u"「キャ」は入りません")},
      {"g", a15 + "g", {}},  // letters wait for their kana
      {"aa", a15 + U(u"ア"), U(u"「ア」は入りません")},
      {"aka", a15 + U(u"ア"), U(u"「カ」は入りません")},  // the 17th typed as ka is named カ
      {"akya", a15 + U(u"ア"), U(u"「キャ」は入りません")},
      // At the caret (the start, the middle) the same room: the kana goes
      // there, or is refused there.
      {"ka", U(u"カ") + a15, {}, 0},
      {"ka", U(u"アアアアアアアカアアアアアアアア"), {}, 7},
      {"g", U(u"アアg") + U(u"ア").repeated(13), {}, 2},
      {"aka", U(u"ア") + a15, U(u"「カ」は入りません"), 0},
      {"agya", U(u"アアアア") + U(u"ア").repeated(12), U(u"「ギャ」は入りません"), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    QString text = a15, told, aside;
    int caret = c.caret < 0 ? int(text.size()) : c.caret;
    for (QChar k : c.typed) {
      const auto step = editing::romajiTyped({text, caret}, QString(k), reading, aside);
      ASSERT_TRUE(step);
      text = step->text.text;
      caret = step->text.caret;
      told = step->notice;
      aside = step->refusedLetters;
    }
    EXPECT_EQ(text, c.text);
    if (c.told.isEmpty())
      EXPECT_TRUE(told.isEmpty()) << told.toStdString();
    else
      EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
  }
  // Only letters are romaji.
  EXPECT_FALSE(editing::romajiTyped({a15, 15}, U(u"カ"), reading));
}

// Types `typed` key by key at the end of line 1 as the windows do: letters as
// romaji, any other key ending the word before it; counts the keys after which
// the look-up searched into `searched`.
QString typeLineOne(editing::AddressTyping& a, const QString& typed, int* searched = nullptr) {
  editing::TextCaret line;
  for (QChar k : typed) {
    const editing::AddressTyping::Step s = a.key(line, QString(k), true);
    line = s.text;
    if (searched) *searched += s.search;
  }
  return line.text;
}

// Fault: an address abroad typed into line 1 became kana where its letters
// happened to spell some ("1234 Main St" gave "1234 マイn St"). A word becomes
// kana only where all of it does; a word is the letters typed since anything
// that is no letter.
TEST(AddressTypingTest, RomajiBecomesKanaOnlyAWholeWordAtATime) {
  SetRomajiTable();
  struct Case {
    const char16_t* typed;
    const char16_t* line;
    int kana;  // keys after which the look-up searched
  };
  const Case cases[] = {
      // The digits, then マ and マイ were searched before the word ended.
      {u"1234 main st", u"1234 main st", 6},
      {u"aoyama", u"アオヤマ", 4},
      {u"tokyo", u"トキョ", 2},
      {u"aoyama 1-2 tower ", u"アオヤマ 1-2 tower ", 8},
      // Fault: "5 rue de rivoli" gave "5 ルエ デ rivoli": words with only
      // spaces between them are one line in one script. A word that stays as
      // typed takes the words before it back to their letters, and the words
      // after it stay letters; a digit or a mark between them begins anew.
      {u"oak ave", u"oak ave", 2},  // "ave" alone would spell アヴェ
      {u"ho chi minh city", u"ho chi minh city", 4},
      {u"5 rue de rivoli st", u"5 rue de rivoli st", 7},
      {u"aoyama kita", u"アオヤマ キタ", 6},
      {u"aoyama 1 tower ", u"アオヤマ 1 tower ", 7},
      {u"rue-de rivoli st", u"rue-de rivoli st", 7},  // ルエーデ, one word
      // Fault: Waikiki gave 和歌山県イキキ in method 1 and Via Roma ヴィア ロマ:
      // a word begun with a capital letter stays in Latin letters, as an input
      // method takes Shift and a letter, and searches nothing; the words of
      // its run with it ("de" after "Rue").
      {u"Waikiki", u"Waikiki", 0},
      {u"waikiki", u"ワイキキ", 4},
      {u"Via Roma 12", u"Via Roma 12", 2},
      {u"1234 Main St", u"1234 Main St", 4},
      {u"Ho Chi Minh City", u"Ho Chi Minh City", 0},
      {u"5 Rue de Rivoli", u"5 Rue de Rivoli", 1},
      {u"Rue-de Rivoli", u"Rue-de Rivoli", 1},
      {u"aoyama Tower", u"aoyama Tower", 4},  // a run in one script, as "aoyama tower"
      {u"kka", u"ッカ", 1},
      {u"STATION", u"STATION", 0},
      {u"ヤマダk", u"ヤマダk", 3},  // kana keys before the letters
      {u"shinnjuku", u"シンジュク", 4},
      // Fault: shinjuku stayed as typed: an n before a consonant is ン.
      {u"shinjuku 3", u"シンジュク 3", 5},
      {u"kanda", u"カンダ", 3},
      {u"kan 1", u"カン 1", 2},  // a lone n that a space ends is ン
      // A word that ends in a consonant is no romaji (minh, hong); ン before
      // the ハ row is an n before a consonant like any other.
      {u"minh", u"ミンh", 2},  // the h waits for its syllable
      {u"minh ", u"minh ", 2},
      {u"shinhama", u"シンハマ", 4},
      {u"hong kong", u"hong kong", 2},
      // Fault: asutexi stayed asutexi and kaltuta kaltuta: line 1 takes the
      // input method's whole table, its small kana of "x" and "l" too; a word
      // abroad keeps its letters by a capital letter or カナ入力.
      {u"asutexi", u"アスティ", 4},
      {u"kaltuta", u"カッタ", 3},
      {u"honolulu", u"ホノゥゥ", 4},
      {u"Honolulu", u"Honolulu", 0},
      {u"1600 kapiolani blvd", u"1600 kapiolani blvd", 9},  // "blvd" is no romaji
      {u"1600 Kapiolani Blvd", u"1600 Kapiolani Blvd", 4},
      {u"xa", u"ァ", 1},
      {u"xtu", u"ッ", 1},
      {u"kita10", u"キタ10", 4},
      // Fault: matsumoto stayed マtsumoto and -, fe, thi stayed as typed: the
      // input method's table ("tsu" ツ, "-" ー behind the word's kana, "t'i"
      // ティ); a "-" behind a digit or a letter waiting is a hyphen.
      {u"matsumoto", u"マツモト", 4},
      {u"tawa-", u"タワー", 3},
      {u"jeia-ru", u"ジェイアール", 5},
      {u"kafe", u"カフェ", 2},
      {u"pa-thi-", u"パーティー", 4},
      {u"t'i", u"ティ", 1},
      {u"san-", u"サンー", 2},  // the "-" ends the word: its lone n is ン
      {u"1-2-3", u"1-2-3", 3},
      {u"kit-", u"kit-", 1},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    editing::AddressTyping a;
    a.reset(1);
    int searched = 0;
    EXPECT_EQ(typeLineOne(a, typed, &searched), QString::fromUtf16(c.line));
    EXPECT_EQ(searched, c.kana);
  }
}

// Fault: line 1 left 37 keys of the table in Latin letters (every key of "l",
// xa-xo, xyi, xye): it takes every key of the input method's table, alone
// and inside a word, as the reading does. A "-" with no kana before it is a
// hyphen, and a lone n still waits.
TEST(AddressTypingTest, LineOneTakesEveryKeyOfTheTable) {
  SetRomajiTable();
  for (const romajitable::Key& k : romajitable::keys()) {
    SCOPED_TRACE(k.key);
    const QString key = QString::fromLatin1(k.key);
    for (int method : {1, 4}) {
      editing::AddressTyping a;
      a.reset(method);
      EXPECT_EQ(typeLineOne(a, key), key == u"-" ? key : U(k.alone));
      a.reset(method);
      EXPECT_EQ(typeLineOne(a, QString::fromLatin1(k.inWord)), U(k.inWordKana));
      // Behind a number and a space, as a word of its own.
      a.reset(method);
      EXPECT_EQ(typeLineOne(a, QStringLiteral("1 ") + QString::fromLatin1(k.inWord)),
                QStringLiteral("1 ") + U(k.inWordKana));
    }
  }
}

// A letter typed right behind a word finished before stays a letter of it
// ("Main" and "e" give "Maine", never "Mainエ"); right behind kana it starts a
// word of its own.
TEST(AddressTypingTest, ALetterBehindAFinishedWordIsPartOfIt) {
  SetRomajiTable();
  struct Case {
    const char16_t* typed;
    int caret;
    const char16_t* line;
  };
  const Case cases[] = {
      {u"Main St", 4, u"Maine St"},
      {u"1234 Oak ", 8, u"1234 Oake "},
      {u"aoyama 1", 4, u"アオヤマエ 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.typed).toStdString());
    editing::AddressTyping a;
    a.reset(1);
    const QString line = typeLineOne(a, U(c.typed));
    EXPECT_EQ(a.key({line, c.caret}, "e", true).text.text, U(c.line));
  }
}

// Fault: "1234 Main" left as the last word of line 1 (another box taken, the
// member stored) kept "マイn": the letters still waiting never ended the word.
// Left, a word ends as a character typed would end it: letters that never
// became kana go back as typed, a lone n is ン.
TEST(AddressTypingTest, ALineLeftWithAWordWaitingKeepsTheWordAsTyped) {
  SetRomajiTable();
  struct Case {
    const char16_t* typed;
    const char16_t* left;  // null: the line stays as it is
  };
  const Case cases[] = {
      {u"1234 oak", u"1234 oak"},     {u"oak av", nullptr},  // "av" stayed letters behind "oak"
      {u"1234 main", u"1234 マイン"},  // a lone n at the word's end is ン: the word is romaji
      {u"aoyama", nullptr},           {u"aoyamak", u"aoyamak"}, {u"1234 ", nullptr},
      {u"rue de riv", u"rue de riv"},  // the words of its run with it
      {u"1234 Main", nullptr},         // begun with a capital letter: as typed all along
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    editing::AddressTyping a;
    a.reset(1);
    const QString line = typeLineOne(a, typed);
    const auto left = a.wordLeft(line);
    if (c.left) {
      ASSERT_TRUE(left);
      EXPECT_EQ(left->text, QString::fromUtf16(c.left));
      EXPECT_EQ(left->caret, int(left->text.size()));
    } else {
      EXPECT_FALSE(left);
    }
    EXPECT_FALSE(a.wordLeft(line));  // the word is over once left
  }
}

}  // namespace
