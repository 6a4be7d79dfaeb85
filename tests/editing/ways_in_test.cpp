// The sequences of every way in (editing/WaysIn.h) by a table of cases, run
// on a small site of boxes whose address look-up takes a prefecture, a city, a
// ward and a town by itself as the real one does: each way (a key typed, a key of an on-screen
// keyboard, a commit or a paste) × the reading, the postal number, address
// line 1, a telephone and a date, with the entry window's rules and the list
// window's; Backspace and Delete.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/Tables.h"
#include "editing/WaysIn.h"
#include "support/TestFiles.h"

namespace {

using editing::TextCaret;

class Site : public editing::EditSite {
 public:
  explicit Site(const editing::CharRule& (*rules)(int)) : rules_(rules) {}
  std::array<TextCaret, 24> boxes{};
  QStringList calls;  // the look-ups asked, in their order
  int records = 0;
  int putsBack = 0;
  QString told;
  bool line1Follows = true;
  editing::Typing state;

  TextCaret boxText(int t) const override { return boxes[size_t(t)]; }
  const editing::CharRule& rule(int t) const override { return rules_(t); }
  void put(int t, const TextCaret& next) override { boxes[size_t(t)] = next; }
  void putBack(int t, const QString& text) override {
    boxes[size_t(t)] = {text, int(text.size())};
    ++putsBack;
  }
  bool writeResult(const editing::ResultWrite& w) override {
    boxes[size_t(w.target)] = {w.text, int(w.text.size())};
    return true;
  }
  void recordEdit(int, const QString&, const QString&) override { ++records; }
  void tell(int, const QString& notice) override { told = notice; }
  bool followsTyping(int t) const override { return t != editing::kAddressLine1 || line1Follows; }
  void searchName(bool family, const QString& half) override {
    calls << QString(family ? "name F " : "name G ") + half;
  }
  void searchPostNum(const QString& number) override { calls << "post " + number; }
  // Takes by itself, as the address look-up does, the one prefecture whose
  // reading begins so (method 1: ホ gives 北海道, ニ 新潟県), the one city (サ
  // gives 札幌市, alone in method 2 or behind 北海道), then the one ward (チ gives
  // 中央区), and the one town or building of a long reading (method 4:
  // アオヤギチョ gives 青柳町, its postal number and telephone with it;
  // アカサカミ 赤坂 ミッドタウン・タワー).
  void searchAddress(const QString& text) override {
    calls << "address " + text;
    if (text == U(u"ホ")) take(U(u"北海道"), U(u"ホッカイドウ"), 1);
    if (text == U(u"ニ")) take(U(u"新潟県"), U(u"ニイガタケン"), 1);
    if (text == U(u"サ") || text == U(u"北海道サ")) take(U(u"北海道札幌市"), U(u"サッポロシ"));
    if (text == U(u"北海道札幌市チ") || text == U(u"北海道札幌市チュ"))
      take(U(u"北海道札幌市中央区"), U(u"チュウオウク"));
    if (text == U(u"アカサカミ")) {
      boxes[4] = {U(u"東京都港区赤坂"), 7};
      boxes[5] = {U(u"ミッドタウン・タワー"), 10};
      state.address.took(4, boxes[4].text, U(u"アカサカミッドタウン・タワー"));
    }
    if (text == U(u"アオヤギチョ")) {
      boxes[4] = {U(u"北海道函館市青柳町"), 9};
      boxes[3] = {"040-0044", 8};
      boxes[11] = {"0138-", 5};
      state.address.took(3, boxes[4].text, U(u"アオヤギチョウ"));
    }
  }
  editing::Typing& typing() override { return state; }
  // Records the key and what the box asked about holds meanwhile; the postal
  // look-up narrows 060-004 to its one number and writes it, as the list
  // window's does.
  void ask(editing::LookUp l, const QString& key) override {
    const int t = l == editing::LookUp::postal ? 3 : l == editing::LookUp::addressCheck ? 4 : 5;
    calls << "ask " + key + " [" + boxes[size_t(t)].text + "]";
    stepAsked = state.address.step;
    if (key == "060-004") boxes[3] = {"060-0042", 8};
  }
  void closeList(int t) override { calls << QString("close %1").arg(t); }
  bool kanaKeysSearch() const override { return kanaKeys; }
  bool kanaKeys = true;
  int stepAsked = -1;  // the address typing's step when a look-up was last asked

 private:
  void take(const QString& line, const QString& kana, int step = 2) {
    boxes[4] = {line, int(line.size())};
    state.address.confirm(line, kana, step);
  }
  const editing::CharRule& (*rules_)(int);
};

enum Way { typed, onScreen, arrived };

// Puts `put` into box `t` of the site by a way: key by key at the caret as the
// box takes a key, as the on-screen keys of the route the keyboard gives, or
// whole at the caret.
void putIn(Site& site, int t, Way way, const QString& put, editing::Route route) {
  auto changed = [&](const QString& text, bool key) {
    TextCaret& box = site.boxes[size_t(t)];
    const QString before = box.text;
    const QString now = before.left(box.caret) + text + before.mid(box.caret);
    const editing::TextSpan at{box.caret, 0};
    box = {now, box.caret + int(text.size())};
    editing::userChange(site, t, before, now, key, at);
  };
  switch (way) {
    case typed:
      for (QChar k : put) changed(QString(k), true);
      break;
    case onScreen:
      for (QChar k : put) editing::keyOnScreen(site, t, route, QString(k));
      break;
    case arrived: changed(put, false); break;
  }
}

TEST(WaysInTest, EveryWayInGoesThroughTheOneStepOfItsBox) {
  SetRomajiTable();
  SetHalfKanaTable();
  using editing::Route;
  struct Case {
    int target;
    Way way;
    const char16_t* put;
    const char16_t* text;
    const char16_t* lastCall;  // null: no look-up asked
    Route route = Route::rule;
    const char16_t* told = nullptr;
  };
  const Case cases[] = {
      {1, typed, u"sato", u"サト", u"name F サト"},
      {1, onScreen, u"サト", u"サト", u"name F サト", Route::reading},
      {1, arrived, u"さと", u"サト", u"name F サト"},
      {1, arrived, u"ｻﾄｳ ﾕｲ", u"サトウ　ユイ", u"name G ユイ"},
      {3, typed, u"1540017", u"154-0017", u"post 154-0017"},
      {3, onScreen, u"1540017", u"154-0017", u"post 154-0017", Route::postNum},
      {3, arrived, u"１５４－００１７", u"154-0017", u"post 154-0017"},
      {3, arrived, u"154 0017", u"154-0017", u"post 154-0017", Route::rule, u"「 」は入力できません"},
      {4, typed, u"kita10", u"キタ10", u"address キタ10"},
      {4, onScreen, u"キタ", u"キタ", u"address キタ", Route::addressKana},
      // Fault: きた１０ committed stayed hiragana and searched nothing.
      {4, arrived, u"きた１０", u"キタ１０", u"address キタ１０"},
      // Fault: さっぽろしちゅうおうく committed whole searched it whole and found nothing.
      {4, arrived, u"さっぽろしちゅうおうく", u"北海道札幌市中央区", u"address 北海道札幌市チ"},
      {4, onScreen, u"サッポロシチュウオウク", u"北海道札幌市中央区", u"address 北海道札幌市チ",
       Route::addressKana},
      // Fault: the rest of the ward's reading typed after its take was appended.
      {4, typed, u"sapporosityuuouku", u"北海道札幌市中央区", u"address 北海道札幌市チュ"},
      {4, typed, u"hong kong", u"hong kong", u"close 4"},
      // Fault: sato- stayed サト, the "-" refused: it is ー, as the input
      // method's table has it.
      {1, typed, u"sato-", u"サトー", u"name F サトー"},
      {11, arrived, u"０３－１２３４", u"03-1234", nullptr},
      {11, typed, u"03-1234", u"03-1234", nullptr},
      {8, arrived, u"２０２４", u"2024", nullptr},
      {8, onScreen, u"2024", u"2024", nullptr},
      {8, arrived, u"2024年", u"2024", nullptr, Route::rule, u"「年」は入力できません"},
  };
  for (const auto rules : {&editing::fieldRule, &editing::columnRule}) {
    for (const Case& c : cases) {
      const QString put = QString::fromUtf16(c.put);
      SCOPED_TRACE(testing::Message() << (rules == &editing::fieldRule ? "entry" : "list") << " box "
                                      << c.target << " way " << c.way << " " << put.toStdString());
      Site site(rules);
      site.state.address.reset(2);
      putIn(site, c.target, c.way, put, c.route);
      EXPECT_EQ(site.boxes[size_t(c.target)].text, QString::fromUtf16(c.text));
      EXPECT_EQ(site.calls.isEmpty() ? QString() : site.calls.last(),
                c.lastCall ? QString::fromUtf16(c.lastCall) : QString());
      if (c.told) {
        EXPECT_EQ(site.told, QString::fromUtf16(c.told));
      }
    }
  }
}

// Text that arrives whole into the reading or the postal number is one step
// of the history; into address line 1, whose look-up writes the line between
// the keys, each key is one, as typed. What a box takes nothing of leaves it
// as it was, a selection included, and is told as it was put in.
TEST(WaysInTest, AnArrivalsHistoryAndWhatItLeaves) {
  SetRomajiTable();
  Site site(&editing::fieldRule);
  site.state.address.reset(1);
  putIn(site, 1, arrived, U(u"やまだ"), editing::Route::rule);
  EXPECT_EQ(site.records, 1);
  site.records = 0;
  putIn(site, 4, arrived, U(u"とうきょう"), editing::Route::rule);
  EXPECT_EQ(site.records, 5);
  // The reading full: the kana committed are named as committed.
  site.boxes[1] = {U(u"ダダダダダダダダ"), 8};
  putIn(site, 1, arrived, U(u"かかか"), editing::Route::rule);
  EXPECT_EQ(site.boxes[1].text, U(u"ダダダダダダダダ"));
  EXPECT_TRUE(site.told.contains(U(u"「かかか」は入りません"))) << site.told.toStdString();
  // A telephone: a selection committed over with nothing it holds stays.
  site.boxes[11] = {"03-3333-4444", 3};
  const QString before = site.boxes[11].text;
  editing::userChange(site, 11, before, U(u"03-あ-4444"), false, {3, 4});
  EXPECT_EQ(site.boxes[11], (TextCaret{before, 3}));
}

// Fault: in method 1, Honolulu gave 北海道nolulu and Nice 新潟県ce: the first
// kana of the word took the one prefecture whose reading begins so, and the
// rest of the word stayed as typed behind it. What the look-up takes by itself
// for letters of a word belongs to the word: a word that is no romaji takes it
// back, line 1 reading what stood before the word and the letters typed, the
// boxes beside it what they held; a word that is romaji keeps it, and a part
// the user picked stays.
TEST(WaysInTest, AWordThatIsNoRomajiTakesBackWhatTheLookUpTookForIt) {
  SetRomajiTable();
  struct Case {
    int method;
    Way way;
    const char16_t* before;  // line 1 before (null: a pick of 北海道 before it)
    const char16_t* put;
    const char16_t* line;
  };
  const Case cases[] = {
      {1, typed, u"", u"Honolulu", u"Honolulu"},
      {1, arrived, u"", u"Honolulu", u"Honolulu"},
      {1, typed, u"", u"Nice", u"Nice"},
      {1, typed, u"", u"Hong Kong", u"Hong Kong"},
      {1, arrived, u"", u"Hok", u"Hok"},  // a word left waiting when the arrival ends
      {1, typed, u"", u"hokkaidou", u"北海道"},
      {1, typed, u"", u"hokkaidou sapporo", u"北海道 サッポロ"},
      {2, typed, u"", u"sapporosityuuouku", u"北海道札幌市中央区"},
      {2, typed, u"", u"sapporosityuuoukul", u"sapporosityuuoukul"},
      {4, typed, u"", u"aoyagichost", u"aoyagichost"},
      {4, typed, u"", u"akasakamiddotaun 1", u"東京都港区赤坂 1"},  // the last n is the ン
      {1, typed, nullptr, u"nol", u"北海道nol"},
      {1, typed, nullptr, u"Salem", u"北海道Salem"},  // 札幌市 taken at サ behind the pick
  };
  for (const auto rules : {&editing::fieldRule, &editing::columnRule}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (rules == &editing::fieldRule ? "entry" : "list") << " method "
                                      << c.method << " way " << c.way << " " << U(c.put).toStdString());
      Site site(rules);
      site.state.address.reset(c.method);
      site.boxes[3] = {"100-0001", 8};
      const QString before = c.before ? U(c.before) : U(u"北海道");
      site.boxes[4] = {before, int(before.size())};
      if (!c.before) site.state.address.confirm(before, U(u"ホッカイドウ"), 1);
      putIn(site, 4, c.way, U(c.put), editing::Route::rule);
      if (c.way == typed) editing::addressLineLeft(site);
      EXPECT_EQ(site.boxes[4].text, U(c.line));
      EXPECT_EQ(site.boxes[3].text, "100-0001");
      EXPECT_EQ(site.boxes[11].text, "");
    }
  }
}

// A Backspace typed on the physical keyboard as the box takes it: its press,
// the box's own deletion of the character before the caret, its release.
void typedBackSpace(Site& site, int t) {
  editing::backSpacePressed(site, t);
  const TextCaret at = site.boxes[size_t(t)];
  if (const auto after = editing::backSpace(at, false)) {
    site.boxes[size_t(t)] = *after;
    editing::userChange(site, t, at.text, after->text, true, {at.caret, 0});
  }
  editing::backSpaceReleased(site, t);
}

// A Backspace is one step however it comes, in both windows' boxes: it leaves
// the box the same, and then the box's list closes and its look-up is asked
// about what is left, the box already written (the text in brackets: what the
// box holds as the look-up is asked). What the look-up writes back into the
// box (a number it narrowed to one) does not stay.
TEST(WaysInTest, ABackspaceIsOneStepHoweverItComes) {
  SetRomajiTable();
  enum Only { both, onScreenOnly, typedOnly };
  struct Case {
    int target;
    TextCaret before;
    const char16_t* left;
    const char16_t* calls;  // joined by "; "
    Only only = both;
    const char16_t* listCalls = nullptr;  // the list window's, where they differ
  };
  const Case cases[] = {
      {1, {U(u"ヤマダ"), 3}, u"ヤマ", u"close 1; name F ヤマ"},
      {1, {U(u"ヤ"), 1}, u"", u"close 1; name F "},
      {1, {"", 0}, u"", u"close 1"},
      {1, {U(u"ヤマダ"), 0}, u"ヤマダ", u""},
      {3, {"107-0052", 8}, u"107-005", u"close 3; ask 107-005 [107-005]"},
      {3, {"060-0042", 8}, u"060-004", u"close 3; ask 060-004 [060-004]"},
      // The on-screen key takes the number's last character wherever the caret
      // stands; typed, the box takes the one before the caret and keeps the
      // number's shape.
      {3, {"107-0052", 2}, u"107-005", u"close 3; ask 107-005 [107-005]", onScreenOnly},
      {3, {"107-0052", 2}, u"170-052", u"close 3; ask 170-052 [170-052]", typedOnly},
      {3, {"1", 1}, u"", u"close 3; ask  []"},
      {3, {"", 0}, u"", u"close 3"},
      {4, {U(u"東京都港"), 4}, u"東京都", u"close 4; ask 東京都 [東京都]"},
      // The text before the caret is asked about; "All" at the line's start.
      {4, {U(u"東京都港"), 2}, u"東都港", u"close 4; ask 東 [東都港]"},
      {4, {U(u"トウ"), 1}, u"ウ", u"close 4; ask All [ウ]"},
      {4, {U(u"ア"), 1}, u"", u"close 4; ask All []"},
      {4, {"", 0}, u"", u"close 4"},
      {5, {U(u"赤坂1"), 2}, u"赤1", u"close 5; ask 赤 [赤1]", both, u""},
      {11, {"03-1", 4}, u"03-", u""},
  };
  for (const auto rules : {&editing::fieldRule, &editing::columnRule}) {
    const bool entry = rules == &editing::fieldRule;
    for (const Way way : {typed, onScreen}) {
      for (const Case& c : cases) {
        if ((c.only == onScreenOnly && way != onScreen) || (c.only == typedOnly && way != typed)) continue;
        SCOPED_TRACE(testing::Message() << (entry ? "entry" : "list") << " box " << c.target << " way " << way
                                        << " " << c.before.text.toStdString() << " caret " << c.before.caret);
        Site site(rules);
        site.state.address.reset(1);
        site.boxes[size_t(c.target)] = c.before;
        if (way == typed)
          typedBackSpace(site, c.target);
        else
          editing::backSpaceOnScreen(site, c.target);
        EXPECT_EQ(site.boxes[size_t(c.target)].text, U(c.left));
        EXPECT_EQ(site.calls.join("; "), U(!entry && c.listCalls ? c.listCalls : c.calls));
      }
    }
  }
}

// Line 1 emptied starts its address typing again from the search method's
// first step before the look-up is asked, so that the list the look-up opens
// begins the new typing; a text left keeps what was confirmed.
TEST(WaysInTest, ABackspaceThatEmptiesLineOneStartsItsTypingBeforeTheLookUpIsAsked) {
  TavimoBas.AdrSearchMethod = 1;
  for (const Way way : {typed, onScreen}) {
    SCOPED_TRACE(way);
    Site site(&editing::columnRule);
    site.state.address.confirm(U(u"東京都"), U(u"トウキョウト"), 1);
    site.boxes[4] = {U(u"東京都ア"), 4};
    way == typed ? typedBackSpace(site, 4) : editing::backSpaceOnScreen(site, 4);
    EXPECT_EQ(site.stepAsked, 1);
    EXPECT_EQ(site.state.address.fixedText, U(u"東京都"));
    site.boxes[4] = {U(u"ア"), 1};
    way == typed ? typedBackSpace(site, 4) : editing::backSpaceOnScreen(site, 4);
    EXPECT_EQ(site.stepAsked, 0);
    EXPECT_EQ(site.state.address.fixedText, "");
  }
}

// The look-ups follow a Backspace as they follow the keys of its way: the
// reading's follows an on-screen one only while the kana keys go through the
// look-ups, a typed one whatever the keyboard's switches; line 1's follows
// neither while it does not follow typing.
TEST(WaysInTest, ALookUpFollowsABackspaceAsItFollowsTheKeysOfItsWay) {
  Site site(&editing::columnRule);
  site.kanaKeys = false;
  site.boxes[1] = {U(u"ヤマダ"), 3};
  editing::backSpaceOnScreen(site, 1);
  EXPECT_EQ(site.boxes[1].text, U(u"ヤマ"));
  EXPECT_EQ(site.calls, QStringList());
  typedBackSpace(site, 1);
  EXPECT_EQ(site.boxes[1].text, U(u"ヤ"));
  EXPECT_EQ(site.calls, (QStringList{"close 1", U(u"name F ヤ")}));
  site.calls.clear();
  site.line1Follows = false;
  site.boxes[4] = {U(u"トウ"), 2};
  editing::backSpaceOnScreen(site, 4);
  typedBackSpace(site, 4);
  EXPECT_EQ(site.boxes[4].text, "");
  EXPECT_EQ(site.calls, QStringList());
}

// The entry window's reading goes by its halves and keeps the name's in step;
// the list window's cell loses the character before the caret.
TEST(WaysInTest, AnOnScreenBackspaceInTheReadingByTheWindowsRows) {
  struct Case {
    const editing::CharRule& (*rules)(int);
    TextCaret reading;
    TextCaret left;
    const char16_t* name;
  };
  const Case cases[] = {
      {&editing::fieldRule, {U(u"ヤマ　ハ"), 4}, {U(u"ヤマ　"), 3}, u"山　"},
      {&editing::columnRule, {U(u"ヤマ　ハ"), 4}, {U(u"ヤマ　"), 3}, u"山　花"},
      // Right behind the U+3000: nothing goes, the caret steps in front of it.
      {&editing::fieldRule, {U(u"ヤマ　ハナ"), 3}, {U(u"ヤマ　ハナ"), 2}, u"山　花"},
      {&editing::columnRule, {U(u"ヤマ　ハナ"), 3}, {U(u"ヤマハナ"), 2}, u"山　花"},
      {&editing::fieldRule, {U(u"ヤマダ"), 1}, {U(u"マダ"), 0}, u"山　花"},
      {&editing::columnRule, {U(u"ヤマダ"), 1}, {U(u"マダ"), 0}, u"山　花"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading.text.toStdString());
    Site site(c.rules);
    site.boxes[1] = c.reading;
    site.boxes[2] = {U(u"山　花"), 3};
    editing::backSpaceOnScreen(site, 1);
    EXPECT_EQ(site.boxes[1], c.left);
    EXPECT_EQ(site.boxes[2].text, U(c.name));
  }
}

// Delete takes the character behind the caret and asks no look-up; the postal
// number loses nothing.
TEST(WaysInTest, AnOnScreenDeleteTakesTheCharacterBehindTheCaret) {
  struct Case {
    int target;
    TextCaret before;
    TextCaret after;
  };
  const Case cases[] = {
      {2, {U(u"山田"), 1}, {U(u"山"), 1}},
      {2, {U(u"山田"), 2}, {U(u"山田"), 2}},
      {4, {U(u"東京都"), 0}, {U(u"京都"), 0}},
      {3, {"107-0052", 2}, {"107-0052", 2}},
  };
  for (const auto rules : {&editing::fieldRule, &editing::columnRule}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.before.text.toStdString());
      Site site(rules);
      site.boxes[size_t(c.target)] = c.before;
      editing::deleteOnScreen(site, c.target);
      EXPECT_EQ(site.boxes[size_t(c.target)], c.after);
      EXPECT_EQ(site.records, c.after.text == c.before.text ? 0 : 1);
      EXPECT_EQ(site.calls, QStringList());
    }
  }
}

// Keys of the on-screen keyboards a box refuses are told, as refused typing is.
TEST(WaysInTest, AnOnScreenKeyRefusedIsTold) {
  SetRomajiTable();
  using editing::Route;
  struct Case {
    int target;
    const char16_t* before;
    Route route;
    const char16_t* key;
    const char16_t* told;
  };
  const Case cases[] = {
      {3, u"071-1581", Route::postNum, u"8", u"郵便番号は7桁までです"},
      {3, u"", Route::postNum, u"丁目", u"「丁目」は入力できません"},
      {1, u"", Route::drop, u"1", u"「1」は入力できません"},
      {1, u"ダダダダダダダダ", Route::reading, u"カ", u"「カ」は入りません"},
      {11, u"03-1234-56789", Route::rule, u"0", u"13文字までです"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.key).toStdString());
    Site site(&editing::columnRule);
    site.boxes[size_t(c.target)] = {U(c.before), int(U(c.before).size())};
    editing::keyOnScreen(site, c.target, c.route, U(c.key));
    EXPECT_EQ(site.boxes[size_t(c.target)].text, U(c.before));
    EXPECT_TRUE(site.told.contains(U(c.told))) << site.told.toStdString();
  }
}

}  // namespace
