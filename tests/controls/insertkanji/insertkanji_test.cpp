// The single-kanji picker driven as its hosts drive it: created by class name
// through the registry the build wrote, reached late-bound, with real key and
// mouse events on its grid and its own box.
#include <gtest/gtest.h>

#include "platform/forms/Controls.h"
#include "support/GridMouse.h"
#include "support/HostedControl.h"
#include "support/KanaKanjiFixture.h"

using namespace automation;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// A small dictionary that shows every path of the search:
//   カ    "-" row: 火 化 下 火 (a repeat);  カイ: 海 会 絵(カイガ) 腕(カイナ) 海(カイナ);
//   カン: 缶;  サ has only サイ (no "-" row);  ア has a "-" row without readings and
//   アイ with 40 kanji;  a second head カ (never reached) files 禍.
KanaKanjiFixture smallDictionary() {
  KanaKanjiFixture f;
  f.heads << S(u"カ 003 000000") << S(u"サ 001 000003") << S(u"ア 002 000004") << S(u"カ 001 000006");
  f.seconds << S(u"- 004 000000") << S(u"イ 005 000004") << S(u"ン 001 000009") << S(u"イ 001 000010")
            << S(u"- 000 000011") << S(u"イ 040 000011") << S(u"- 001 000051");
  f.readings << S(u"カ,火") << S(u"カ,化") << S(u"カ,下") << S(u"カ,火");
  f.readings << S(u"カイ,海") << S(u"カイ,会") << S(u"カイガ,絵") << S(u"カイナ,腕") << S(u"カイナ,海");
  f.readings << S(u"カン,缶") << S(u"サイ,西");
  const QString forty =
      S(u"亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷安庵按暗案闇鞍");
  for (QChar k : forty) f.readings << S(u"アイ,") + k;
  f.readings << S(u"カ,禍");
  return f;
}

class InsertKanjiTest : public HostedControlTest {
 protected:
  void SetUp() override {
    HostedControlTest::SetUp();
    showWindow();
    dictionary = dir.filePath("OneKanjiFrigana.sdb");
    smallDictionary().write(dictionary);
    site = makeSite("InsertKanjiCtl1");
    grid = site->control()->findChild<flexgrid::FlexGrid*>("InsertNameGrid");
    box = site->control()->findChild<forms::TextBox*>("InputTxt");
    ASSERT_TRUE(grid && box);
  }

  std::unique_ptr<ControlSite> makeSite(const char* name) {
    auto s = host("Fennowy.InsertKanjiCtl", name, events, true);
    s->setProperty("OneKanjiKanaDB", dictionary);
    return s;
  }

  // The host's set-up: host mode, as both windows of the program make it.
  void hostMode() { site->setProperty("VisibleText", false); }

  void search(const QString& reading) { call(*site, "SetInsertKanji", {Variant(reading)}); }
  QString shown() const { return column(grid).join(QString()); }

  void key(QWidget* w, int qtKey, QEvent::Type type = QEvent::KeyPress) {
    HostedControlTest::key(w, qtKey, Qt::NoModifier, type);
  }
  void clickRow(int row) { clickGridCell(grid, row, 0); }
  bool selectionActive() const { return grid->highLight() == 1 && grid->focusRect() == 0; }

  QString dictionary;
  std::unique_ptr<ControlSite> site;
  flexgrid::FlexGrid* grid = nullptr;
  forms::TextBox* box = nullptr;
};

TEST_F(InsertKanjiTest, EachReadingLengthFindsItsKanjiSortedWithoutRepeats) {
  hostMode();
  struct Case {
    const char16_t* reading;
    const char16_t* kanji;
  } cases[] = {
      {u"カ", u"下化火"},                            // the kanji read by カ alone; the repeat once
      {u"カイ", u"会海絵腕"},                        // every reading under the pair, longer ones too
      {u"カン", u"缶"},       {u"カイナ", u"海腕"},  // exactly カイナ
      {u"カイガ", u"絵"},
  };
  for (const Case& c : cases) {
    events.clear();
    search(S(c.reading));
    EXPECT_EQ(shown(), S(c.kanji)) << QString::fromUtf16(c.reading).toStdString();
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(events, QStringList{"Push()"});
  }
}

TEST_F(InsertKanjiTest, NothingFoundClearsAndHidesTheGrid) {
  hostMode();
  const char16_t* readings[] = {
      u"",        // empty
      u"タ",      // no head kana
      u"サ",      // no "-" row under サ
      u"ア",      // a "-" row without readings
      u"カキ",    // no second kana キ
      u"カイゴ",  // the pair exists, no equal reading
      u"ｶ",       // half-width: comparisons are exact
  };
  for (const char16_t* r : readings) {
    search(S(u"カ"));  // a list on show first
    ASSERT_TRUE(grid->visible());
    events.clear();
    search(S(r));
    EXPECT_FALSE(grid->visible()) << QString::fromUtf16(r).toStdString();
    EXPECT_EQ(grid->rows(), 0) << QString::fromUtf16(r).toStdString();
    EXPECT_TRUE(events.isEmpty());
    // The earlier kanji are not there to pick, and an empty row is no pick.
    site->setProperty("GridVisible", true);
    key(grid, Qt::Key_Return);
    clickRow(0);
    EXPECT_TRUE(events.isEmpty()) << QString::fromUtf16(r).toStdString();
    site->setProperty("GridVisible", false);
  }
}

// Fault: its rows were 22 pixels wide, under a finger's width.
TEST_F(InsertKanjiTest, TheGridIsAsHighAsItsRowsUpToFifteenAndItsRowsAFingerWide) {
  // The sizes of 14, 15 and 40 kanji: a fixture of its own for each count.
  for (int n : {14, 15, 40}) {
    KanaKanjiFixture f;
    f.heads << S(u"ア 001 000000");
    f.seconds << QStringLiteral("%1 %2 000000").arg(S(u"イ")).arg(n, 3, 10, QChar(u'0'));
    const QString kanji =
        S(u"亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷安庵按暗案闇鞍");
    for (int i = 0; i < n; ++i) f.readings << S(u"アイ,") + kanji[i];
    f.write(dictionary);
    site->setProperty("OneKanjiKanaDB", dictionary);
    for (bool own : {false, true}) {
      site->setProperty("VisibleText", !own);  // True puts the grid back at GridTopOffset
      site->setProperty("GridTopOffset", own ? 315.0f : 0.0f);
      search(S(u"アイ"));
      ASSERT_EQ(grid->rows(), n);
      const int shownRows = std::min(n, 15);
      EXPECT_NEAR(grid->height(), shownRows * grid->rowHeight(0) + 20, 15) << n;
      EXPECT_NEAR(site->control()->heightTwips(), grid->height() + (own ? 315 : 0), 15) << n;
      // A row's width inside its grid line, shown whole beside the scroll bar.
      const int row = forms::twipsToPixels(grid->colWidth(0));
      EXPECT_GE(row - 1, forms::kFingerPixels) << n;
      EXPECT_GE(grid->viewport()->width(), row) << n;
    }
  }
}

TEST_F(InsertKanjiTest, PicksInHostModeAndInTheOwnBox) {
  hostMode();
  search(S(u"カ"));
  site->call("InGridFocus");
  EXPECT_TRUE(selectionActive());
  events.clear();
  key(grid, Qt::Key_Return);                              // row 0
  EXPECT_EQ(events, QStringList{S(u"OutOneKanji(下)")});  // no Pull follows
  EXPECT_FALSE(grid->visible());
  EXPECT_FALSE(selectionActive());

  search(S(u"カ"));
  events.clear();
  clickRow(2);
  EXPECT_EQ(events, QStringList{S(u"OutOneKanji(火)")});
  EXPECT_FALSE(grid->visible());

  // With its own box the pick replaces the whole reading, the caret after it.
  site->setProperty("VisibleText", true);
  box->setText(S(u"カイ"));
  key(box, Qt::Key_Return);  // Enter in the box searches its text
  ASSERT_EQ(shown(), S(u"会海絵腕"));
  events.clear();
  clickRow(1);
  EXPECT_EQ(box->text(), S(u"海"));
  EXPECT_EQ(box->selStart(), 1);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(grid->visible());
}

TEST_F(InsertKanjiTest, GridAndBoxKeys) {
  hostMode();
  for (int k : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right}) {
    search(S(u"カ"));
    events.clear();
    key(grid, k);
    EXPECT_EQ(events, QStringList{"Pull()"});
    EXPECT_FALSE(grid->visible());
  }

  // Space does not step rows; Up leaves only from the row shown current before it.
  search(S(u"カ"));
  site->call("InGridFocus");
  key(grid, Qt::Key_Space);
  EXPECT_EQ(grid->row(), 0);
  key(grid, Qt::Key_Down);
  EXPECT_EQ(grid->row(), 1);
  events.clear();
  key(grid, Qt::Key_Up);
  EXPECT_EQ(grid->row(), 0);
  EXPECT_TRUE(events.isEmpty());
  key(grid, Qt::Key_Up);
  EXPECT_EQ(events, QStringList{"OutGridFocus()"});
  EXPECT_FALSE(selectionActive());
  EXPECT_TRUE(grid->visible());

  // With the own box, Up from row 0 hands the focus to the box, caret at the end.
  site->setProperty("VisibleText", true);
  box->setText(S(u"カイ"));
  key(box, Qt::Key_Return);
  key(box, Qt::Key_Down, QEvent::KeyRelease);  // Down in the box: into the grid
  EXPECT_TRUE(selectionActive());
  events.clear();
  key(grid, Qt::Key_Up);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_TRUE(grid->visible());
  key(box, Qt::Key_Backspace, QEvent::KeyRelease);  // hides the grid without Pull
  EXPECT_FALSE(grid->visible());
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(InsertKanjiTest, PropertiesAsTheHostsSetThem) {
  QStringList changed;
  site->onPropertyChanged([&](const QString& name) { changed << name; });
  EXPECT_EQ(site->getProperty("GridFont").toString(), "12");
  EXPECT_EQ(site->getProperty("GridTopOffset").toDouble(), 315);
  EXPECT_EQ(site->getProperty("GridLeftOffset").toDouble(), 0);
  EXPECT_EQ(site->getProperty("VisibleText").toBool(), true);
  EXPECT_EQ(site->setProperty("GridFont", "10.5"), Status::Ok);
  EXPECT_EQ(site->getProperty("GridFont").toString(), "10.5");
  EXPECT_EQ(site->setProperty("GridFont", "big"), Status::TypeMismatch);
  EXPECT_EQ(site->getProperty("GridFont").toString(), "10.5");

  // The offsets are only stored: the grid moves at the next VisibleText True.
  const double top = grid->top();
  site->setProperty("GridTopOffset", 600.0f);
  site->setProperty("GridLeftOffset", 90.0f);
  EXPECT_EQ(grid->top(), top);
  EXPECT_EQ(grid->left(), 0);
  EXPECT_EQ(site->getProperty("GridLeftOffset").toDouble(), 90);
  site->setProperty("VisibleText", true);
  EXPECT_NEAR(grid->top(), 600, 15);
  // False then True: the grid stays at the top, since False zeroed the offset.
  site->setProperty("VisibleText", false);
  EXPECT_EQ(site->getProperty("VisibleText").toBool(), false);
  EXPECT_FALSE(box->visible());
  site->setProperty("VisibleText", true);
  EXPECT_EQ(grid->top(), 0);
  EXPECT_TRUE(box->visible());
  // A value that is neither True nor False changes nothing but what VisibleText reads.
  site->setProperty("VisibleText", Variant(int16_t(5)));
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(site->getProperty("VisibleText").toInt16(), 5);

  // GridVisible True shows even an empty grid; False sets the display idle, also hidden.
  site->setProperty("GridVisible", true);
  EXPECT_TRUE(grid->visible());
  site->setProperty("GridVisible", false);
  Status status = Status::Ok;  // InGridFocus fails on the hidden grid...
  site->call("InGridFocus", Args{}, &status);
  EXPECT_EQ(status, Status::Failed);
  EXPECT_TRUE(selectionActive());  // ...after the display was set
  site->setProperty("GridVisible", false);
  EXPECT_FALSE(selectionActive());
  EXPECT_EQ(changed.count("GridFont"), 1);  // the failed set sends no notice
}

TEST_F(InsertKanjiTest, EachInstanceSearchesItsOwnDictionary) {
  hostMode();
  KanaKanjiFixture other;
  other.heads << S(u"カ 001 000000");
  other.seconds << S(u"- 001 000000");
  other.readings << S(u"カ,蚊");
  const QString otherPath = dir.filePath("Other.sdb");
  other.write(otherPath);
  auto second = makeSite("InsertKanjiCtl2");
  second->setProperty("VisibleText", false);
  second->setProperty("OneKanjiKanaDB", otherPath);
  EXPECT_EQ(second->getProperty("OneKanjiKanaDB").toString(), otherPath);
  EXPECT_EQ(site->getProperty("OneKanjiKanaDB").toString(), dictionary);
  search(S(u"カ"));
  EXPECT_EQ(shown(), S(u"下化火"));
  auto* secondGrid = second->control()->findChild<flexgrid::FlexGrid*>("InsertNameGrid");
  Args a{Variant(S(u"カ"))};
  second->call("SetInsertKanji", a);
  EXPECT_EQ(secondGrid->textMatrix(0, 0), S(u"蚊"));
}

// The tables are as large as the file's counts: a dictionary with more head kana,
// kana pairs and readings than 161, 2001 and 7501 reads whole.
TEST_F(InsertKanjiTest, EveryRowTheFileHoldsIsLoaded) {
  hostMode();
  KanaKanjiFixture many;
  for (int i = 0; i < 199; ++i) many.heads << S(u"ア 000 000000");
  many.heads << S(u"ン 001 002099");
  for (int i = 0; i < 2099; ++i) many.seconds << S(u"- 000 000000");
  many.seconds << S(u"- 002 007998");
  for (int i = 0; i < 7998; ++i) many.readings << S(u"ア,亜");
  many.readings << S(u"ン,円") << S(u"ン,云");
  many.write(dictionary);
  site->setProperty("OneKanjiKanaDB", dictionary);
  search(S(u"ン"));
  EXPECT_EQ(shown(), S(u"云円"));
}

TEST_F(InsertKanjiTest, BadDictionariesGiveNoKanjiAndNoError) {
  hostMode();
  // Missing file: no error to the host, no kanji; setting it again changes nothing.
  EXPECT_EQ(site->setProperty("OneKanjiKanaDB", dir.filePath("none.sdb")), Status::Ok);
  search(S(u"カ"));
  EXPECT_FALSE(grid->visible());

  // Counts beyond the data, beyond the format's 16-bit counts, links beyond the
  // tables, a truncated file.
  KanaKanjiFixture lying = smallDictionary();
  lying.header[0] = Variant(30000.0);
  lying.header[4] = Variant(int16_t(9000));
  lying.header[2] = Variant(70000.0);
  lying.heads[0] = S(u"カ 900 000000");
  lying.seconds[0] = S(u"- 999 000049");  // three rows left in the table
  lying.write(dictionary);
  site->setProperty("OneKanjiKanaDB", dictionary);
  search(S(u"カ"));
  EXPECT_EQ(shown(), S(u"闇鞍禍"));  // code page 932 order
  QByteArray cut = smallDictionary().bytes();
  cut.truncate(400);  // inside the second-kana table
  QFile f(dictionary);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(cut);
  f.close();
  site->setProperty("OneKanjiKanaDB", dictionary);
  search(S(u"カ"));
  EXPECT_FALSE(grid->visible());  // the reading table starts beyond the end
}

#ifdef ONEKANJI_SAMPLE
TEST_F(InsertKanjiTest, TheBuiltSampleDictionaryServesThePicker) {
  hostMode();
  site->setProperty("OneKanjiKanaDB", QStringLiteral(ONEKANJI_SAMPLE));
  search(S(u"カ"));
  EXPECT_EQ(shown(), S(u"下化火"));
  search(S(u"タカ"));
  EXPECT_EQ(shown(), S(u"山高髙鷹"));
}
#endif

}  // namespace
