// The sequences of every way in (editing/WaysIn.h) by a table of cases, run
// on a small site of boxes whose address look-up takes a prefecture, a city, a
// ward and a town by itself as the real one does: each way (a key typed, a key of an on-screen
// keyboard, a commit or a paste) × the reading, the postal number, address
// line 1, a telephone and a date, with the entry window's rules and the list
// window's.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>

#include "core/Romaji.h"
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
  void hideAddressList() override { calls << "hide"; }
  editing::Typing& typing() override { return state; }
  void ask(editing::LookUp, const QString& key) override { calls << "ask " + key; }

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
    box = {now, box.caret + int(text.size())};
    editing::userChange(site, t, before, now, key);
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
      {4, typed, u"Honolulu", u"Honolulu", u"hide"},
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
      if (c.told) EXPECT_EQ(site.told, QString::fromUtf16(c.told));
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
  editing::userChange(site, 11, before, U(u"03-あ-4444"), false);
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
      {4, typed, u"", u"aoyagichol", u"aoyagichol"},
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
