// The name look-up control driven as its hosts drive it: created by class name
// through the registry the build wrote, reached late-bound, its grid clicked and
// keyed as the user does, on a small dictionary laid out by the builder's writer.
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>

#include "controls/kanjiname/SetKanjiName.h"
#include "platform/forms/Controls.h"
#include "support/GridMouse.h"
#include "support/HostedControl.h"
#include "support/TestFiles.h"
#include "tools/names/NameDictionaryWriter.h"

using namespace automation;
using namedict::NameEntry;

namespace {

// Kanji in code page 932's order.
const QString kInCodeOrder = U(u"亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓");

// Family names under ヤ with one, two and more kana, two spellings of ヤマダ and
// twelve readings under タカ; given names; 320 given names that begin with 陽.
QByteArray dictionary() {
  QList<NameEntry> family = {
      {U(u"ヤマダ"), U(u"山田"), 10}, {U(u"ヤマダ"), U(u"山多"), 20},   {U(u"ヤマ"), U(u"山"), 30},
      {U(u"ヤ"), U(u"矢"), 40},       {U(u"ヤマモト"), U(u"山本"), 15}, {U(u"ヤギ"), U(u"八木"), 25},
  };
  for (int i = 0; i < 12; ++i)
    family.append(NameEntry{U(u"タカ") + QChar(char16_t(u'ア' + 2 * i)), U(u"高") + QString::number(i), 50});
  QList<NameEntry> given = {
      {U(u"ハルト"), U(u"大翔"), 10}, {U(u"ハルト"), U(u"春人"), 5}, {U(u"ハナ"), U(u"花"), 7}};
  for (int i = 0; i < 320; ++i)
    given.append(NameEntry{U(u"ヨウ") + QChar(char16_t(u'ア' + i % 40)) + QChar(char16_t(u'ア' + i / 40)),
                           U(u"陽") + QString::number(i), 100});
  // Readings whose spellings' commonness runs against code page 932's order:
  // ユウキ (20 spellings, both parts) beside ユウキチ, ミカ (8) and ヒナタ (3).
  for (const auto& [part, reading, n] : {std::tuple{&family, u"ユウキ", 20},
                                         {&given, u"ユウキ", 20},
                                         {&family, u"ユウキチ", 1},
                                         {&given, u"ユウキチ", 1},
                                         {&given, u"ミカ", 8},
                                         {&given, u"ヒナタ", 3}})
    for (int i = 0; i < n; ++i) part->append(NameEntry{U(reading), QString(kInCodeOrder[i]), 200 - i});
  return namedict::layOutNameDictionary(family, given);
}

class KanjiNameTest : public HostedControlTest {
 protected:
  void SetUp() override {
    HostedControlTest::SetUp();
    file = dir.filePath("VNameDB.sdb");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dictionary());
    f.close();
    site = makeSite("SetKanjiName1", events);
    grid = site->control()->findChild<flexgrid::FlexGrid*>("NameGrid");
    reading = site->control()->findChild<forms::TextBox*>("FuriganaNameTxt");
    kanji = site->control()->findChild<forms::TextBox*>("KanjiNameTxt");
    ASSERT_TRUE(grid && reading && kanji);
    site->onPropertyChanged([this](const QString& name) { changed << name; });
  }

  std::unique_ptr<ControlSite> makeSite(const QString& name, QStringList& log) {
    return host("Sunevo.SetKanjiName", name, log);
  }

  // As the hosts set it at load.
  void hostMode() {
    site->setProperty("KanjiNameDB", file);
    site->setProperty("GridFont", "12");
    site->setProperty("VisibleText", false);
  }

  Variant call(const char* method, Args a = {}) {
    return HostedControlTest::call(*site, method, a, &lastArgs);
  }

  // The control's GridMode (a field of the object; no call into the library).
  int mode() const { return static_cast<SetKanjiName*>(site->control())->GridMode; }

  QStringList rows(int col = 0) const { return column(grid, col); }
  void clickRow(int row) { clickGridCell(grid, row, 0, 100); }

  QString file;
  std::unique_ptr<ControlSite> site;
  flexgrid::FlexGrid* grid = nullptr;
  forms::TextBox* reading = nullptr;
  forms::TextBox* kanji = nullptr;
  QStringList changed;
  Args lastArgs;
};

const QString kSpace = U(u"\u3000");

TEST_F(KanjiNameTest, SurfaceAndModes) {
  EXPECT_EQ(site->getProperty("VisibleText"), Variant(true));
  EXPECT_EQ(site->getProperty("GridFont").toString(), "12");
  EXPECT_EQ(site->getProperty("GridTopOffset").toSingle(), 600.0f);
  EXPECT_EQ(site->getProperty("GridLeftOffset").toSingle(), 540.0f);
  EXPECT_EQ(site->getProperty("KanjiNameDB").toString(), QString());  // no built-in path
  EXPECT_TRUE(reading->visible() && kanji->visible());
  EXPECT_FALSE(grid->visible());

  EXPECT_EQ(site->setProperty("GridFont", "11.25"), Status::Ok);
  EXPECT_EQ(site->getProperty("GridFont").toString(), "11.25");
  EXPECT_EQ(grid->fontSize(), 11.25);
  EXPECT_EQ(site->setProperty("GridFont", "big"), Status::TypeMismatch);
  EXPECT_EQ(grid->fontSize(), 11.25);

  site->setProperty("VisibleText", false);
  EXPECT_EQ(site->getProperty("VisibleText"), Variant(false));
  EXPECT_FALSE(reading->visible() || kanji->visible());
  EXPECT_EQ(grid->top(), 0);
  EXPECT_EQ(site->getProperty("GridTopOffset").toSingle(), 0.0f);
  site->setProperty("VisibleText", true);
  EXPECT_TRUE(reading->visible() && kanji->visible());
  EXPECT_EQ(grid->top(), 0);  // the offset stays 0 until it is set again
  site->setProperty("GridTopOffset", 600);
  EXPECT_EQ(grid->top(), 0);  // the offset only stores
  site->setProperty("VisibleText", true);
  EXPECT_EQ(grid->top(), 600);
  // A value that is neither True nor False is only kept.
  site->setProperty("VisibleText", 5);
  EXPECT_EQ(site->getProperty("VisibleText"), Variant(int16_t(5)));
  EXPECT_TRUE(reading->visible());
  site->setProperty("GridVisible", 7);
  EXPECT_FALSE(grid->visible());
  site->setProperty("GridVisible", true);
  EXPECT_TRUE(site->getProperty("GridVisible").toBool());
  EXPECT_TRUE(changed.contains("GridFont") && changed.contains("VisibleText") &&
              changed.contains("GridTopOffset"));
}

TEST_F(KanjiNameTest, EachInstanceHasItsOwnDictionaryAndLists) {
  hostMode();
  QStringList otherEvents;
  auto other = makeSite("SetKanjiName2", otherEvents);
  other->setProperty("VisibleText", false);
  other->setProperty("KanjiNameDB", dir.filePath("none.sdb"));
  EXPECT_EQ(site->getProperty("KanjiNameDB").toString(), file);
  call("SearchFirstName", {Variant(U(u"ヤ"))});
  other->call("SearchFirstName", Args{Variant(U(u"ヤ"))});
  EXPECT_TRUE(otherEvents.isEmpty());  // its file is missing: nothing to list
  EXPECT_EQ(rows(), QStringList({U(u"ヤ"), U(u"ヤギ"), U(u"ヤマ")}));
  clickRow(2);
  EXPECT_EQ(rows(), QStringList({U(u"ヤマ"), U(u"ヤマダ"), U(u"ヤマモ")}));
}

TEST_F(KanjiNameTest, SearchListsByTheLengthOfTheReading) {
  hostMode();
  struct Case {
    const char* search;
    const char16_t* typed;
    QStringList rows;
    int mode, shownRows;
  } cases[] = {
      {"SearchFirstName", u"ヤ", {U(u"ヤ"), U(u"ヤギ"), U(u"ヤマ")}, 1, 5},  // no "-" shown
      {"SearchFirstName", u"ヤマ", {U(u"ヤマ"), U(u"ヤマダ"), U(u"ヤマモ")}, 2, 5},
      {"SearchFirstName", u"ヤマモ", {U(u"ヤマモト"), U(u"山本")}, 4, 5},
      {"SearchFirstName", u"ヤマダ", {U(u"ヤマダ"), U(u"山田"), U(u"山多")}, 4, 5},  // the commonest first
      {"SearchFirstName", u"タカ", {}, 2, 15},
      {"SearchFirstName", u"タカア", {U(u"タカア"), U(u"高0")}, 4, 5},
      {"SearchSecondName", u"ハ", {U(u"ハナ"), U(u"ハル")}, 11, 5},
      {"SearchSecondName", u"ハル", {U(u"ハルト")}, 12, 5},
      {"SearchSecondName", u"ハルト", {U(u"ハルト"), U(u"春人"), U(u"大翔")}, 14, 5},
      {"SearchSecondName", u"ヨウア", {}, 13, 10},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    call(c.search, {Variant(typed)});
    if (!c.rows.isEmpty()) {
      EXPECT_EQ(rows(), c.rows) << typed.toStdString();
    }
    EXPECT_EQ(mode(), c.mode) << typed.toStdString();
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(take(), QStringList({"Push()"})) << typed.toStdString();
    // In host mode the control is exactly as high as its grid (which stands on
    // whole pixels).
    const int height = c.shownRows * grid->rowHeight(0) + 20;
    EXPECT_EQ(site->control()->heightTwips(), height) << typed.toStdString();
    EXPECT_NEAR(grid->height(), height, 15);
    EXPECT_EQ(grid->left(), QString(c.search) == "SearchFirstName" ? 0 : 540);
  }
  EXPECT_EQ(rows().size(), 8);
  EXPECT_EQ(grid->row(), 0);
}

// A reading's spellings stand as the dictionary lists them, the commonest
// first, whichever way the list comes to show them (a search, a pick of a
// three-kana prefix or of a reading among several, family or given), and the
// grid's first screen shows the commonest of them at each of its sizes.
TEST_F(KanjiNameTest, SpellingsStandAsTheDictionaryListsThem) {
  hostMode();
  auto commonestFirst = [](int n) {
    QStringList out;
    for (int i = n - 1; i >= 0; --i) out << QString(kInCodeOrder[i]);
    return out;
  };
  struct Case {
    const char* how;
    const char* search;
    const char16_t* typed;
    QList<int> picks;
    const char16_t* reading;
    int spellings, shownRows;
  } cases[] = {
      {"a search of the whole reading", "SearchSecondName", u"ヒナタ", {}, u"ヒナタ", 3, 5},
      {"a three-kana prefix picked", "SearchSecondName", u"ミカ", {0}, u"ミカ", 8, 10},
      {"a reading picked among several", "SearchSecondName", u"ユウキ", {0}, u"ユウキ", 20, 15},
      {"a reading picked among several, family", "SearchFirstName", u"ユウキ", {0}, u"ユウキ", 20, 15},
      {"a prefix, then a reading, family", "SearchFirstName", u"ユウ", {0, 0}, u"ユウキ", 20, 15},
  };
  for (const Case& c : cases) {
    call(c.search, {Variant(QString::fromUtf16(c.typed))});
    for (int row : c.picks) clickRow(row);
    EXPECT_EQ(mode(), QString(c.search) == "SearchFirstName" ? 4 : 14) << c.how;
    EXPECT_EQ(rows(), QStringList{U(c.reading)} + commonestFirst(c.spellings)) << c.how;
    // The first screen: the reading, then the commonest that fit below it.
    EXPECT_NEAR(grid->height(), c.shownRows * grid->rowHeight(0) + 20, 15) << c.how;
    EXPECT_EQ(grid->topRow(), 0) << c.how;
  }
}

TEST_F(KanjiNameTest, SearchesThatFindNothingHideTheGrid) {
  hostMode();
  for (const char16_t* typed : {u"ン", u"ヤカ", u"ヤマダイ", u"A"}) {
    call("SearchFirstName", {Variant(U(u"ヤ"))});
    take();
    call("SearchFirstName", {Variant(QString::fromUtf16(typed))});
    EXPECT_FALSE(grid->visible());
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(grid->rows(), 0);
    EXPECT_TRUE(take().isEmpty());
    clickRow(0);  // nothing is listed, so nothing is picked
    EXPECT_TRUE(take().isEmpty());
  }
  // The empty text hides the grid and keeps the mode and the list.
  call("SearchFirstName", {Variant(U(u"ヤ"))});
  call("SearchFirstName", {Variant(QString())});
  EXPECT_FALSE(grid->visible());
  EXPECT_EQ(mode(), 1);
  // A missing dictionary lists nothing.
  site->setProperty("KanjiNameDB", dir.filePath("none.sdb"));
  take();
  call("SearchFirstName", {Variant(U(u"ヤ"))});
  EXPECT_FALSE(grid->visible());
  EXPECT_TRUE(take().isEmpty());
}

TEST_F(KanjiNameTest, HostModePicksDrillDownAndReportTheName) {
  hostMode();
  call("SearchFirstName", {Variant(U(u"ヤ"))});
  take();
  struct Step {
    int row;
    QStringList events;
    QStringList rows;
    int mode;
  } steps[] = {
      {2,
       {U(u"OutKanaKanjiName(1,ヤマ,)"), "OutGridFocus()", "Push()"},
       {U(u"ヤマ"), U(u"ヤマダ"), U(u"ヤマモ")},
       2},
      {1,
       {U(u"OutKanaKanjiName(1,ヤマダ,)"), "Push()", "OutGridFocus()"},
       {U(u"ヤマダ"), U(u"山田"), U(u"山多")},
       4},
      {0, {}, {U(u"ヤマダ"), U(u"山田"), U(u"山多")}, 4},  // the reading row is no pick
      {2, {U(u"OutKanaKanjiName(1,ヤマダ,山多)")}, {}, 10},
  };
  for (const Step& s : steps) {
    clickRow(s.row);
    EXPECT_EQ(take(), s.events) << s.row;
    if (!s.rows.isEmpty()) {
      EXPECT_EQ(rows(), s.rows);
    }
    EXPECT_EQ(mode(), s.mode);
  }
  EXPECT_FALSE(grid->visible());
  clickRow(0);  // mode 10: nothing to pick
  EXPECT_TRUE(take().isEmpty());

  // A three-kana prefix that stands for a two-kana reading lists every reading
  // it begins; a reading picked among several lists the equal ones.
  call("SearchFirstName", {Variant(U(u"ヤマ"))});
  clickRow(0);
  EXPECT_EQ(rows(), QStringList({U(u"ヤマ"), U(u"ヤマダ"), U(u"ヤマモト")}));
  EXPECT_EQ(mode(), 3);
  take();
  clickRow(2);
  EXPECT_EQ(take(), QStringList({U(u"OutKanaKanjiName(1,ヤマモト,)"), "Push()", "OutGridFocus()"}));
  EXPECT_EQ(rows(), QStringList({U(u"ヤマモト"), U(u"山本")}));

  // The given name: the same steps, reported with 2.
  call("SearchSecondName", {Variant(U(u"ハ"))});
  clickRow(1);
  clickRow(0);
  clickRow(1);
  EXPECT_EQ(take(), QStringList({"Push()", U(u"OutKanaKanjiName(2,ハル,)"), "OutGridFocus()", "Push()",
                                 U(u"OutKanaKanjiName(2,ハルト,)"), "Push()", "OutGridFocus()",
                                 U(u"OutKanaKanjiName(2,ハルト,春人)")}));
  EXPECT_EQ(mode(), 10);
}

// A list scrolled and tapped far down leaves no trace on the next list the
// control shows: it opens at its first row, the reading's own row in view.
TEST_F(KanjiNameTest, EveryNewListOpensAtItsFirstRow) {
  hostMode();
  call("SearchSecondName", {Variant(U(u"ヨウ"))});
  ASSERT_GT(grid->rows(), 30);
  grid->verticalScrollBar()->setValue(20);  // the user scrolls the list
  ASSERT_EQ(grid->topRow(), 20);
  grid->setRow(24);
  call("SearchSecondName", {Variant(U(u"ヨウ"))});  // the next member's list
  EXPECT_EQ(grid->topRow(), 0);
  EXPECT_EQ(grid->row(), 0);
}

TEST_F(KanjiNameTest, OwnBoxesTakeThePicks) {
  site->setProperty("KanjiNameDB", file);
  window.show();
  reading->setText(U(u"ヤマダ"));
  key(reading, Qt::Key_Return);
  EXPECT_EQ(mode(), 4);
  clickRow(1);  // a click leaves the space before the given name
  EXPECT_EQ(reading->text(), U(u"ヤマダ") + kSpace);
  EXPECT_EQ(kanji->text(), U(u"山田") + kSpace);
  EXPECT_EQ(reading->selStart(), 3);
  EXPECT_EQ(mode(), 10);
  EXPECT_FALSE(grid->visible());

  // A given-name prefix joins the family part; the finished name fills both boxes.
  reading->setText(U(u"ヤマダ ハ"));
  key(reading, Qt::Key_Return);
  EXPECT_EQ(mode(), 11);
  clickRow(1);
  EXPECT_EQ(reading->text(), U(u"ヤマダ") + kSpace + U(u"ハル"));
  clickRow(0);
  clickRow(2);
  EXPECT_EQ(reading->text(), U(u"ヤマダ") + kSpace + U(u"ハルト"));
  EXPECT_EQ(kanji->text(), U(u"山田") + kSpace + U(u"大翔"));
  EXPECT_EQ(reading->selStart(), 7);
  EXPECT_TRUE(events.filter("OutKanaKanjiName").isEmpty());  // the boxes, not events

  // Enter on a spelling writes the texts as they stand.
  reading->setText(U(u"ヤマダ"));
  key(reading, Qt::Key_Return);
  grid->setRow(2);
  key(grid, Qt::Key_Return);
  EXPECT_EQ(reading->text(), U(u"ヤマダ"));
  EXPECT_EQ(kanji->text(), U(u"山多"));
  EXPECT_EQ(reading->selStart(), 3);

  // An ideographic space parts the names as a half-width one does.
  reading->setText(U(u"ヤマダ") + kSpace + U(u"ハル"));
  key(reading, Qt::Key_Return);
  EXPECT_EQ(mode(), 12);
  // Backspace that empties the given part closes the list and cuts the kanji box.
  kanji->setText(U(u"山田") + kSpace + U(u"春"));
  reading->setText(U(u"ヤマダ "));
  key(reading, Qt::Key_Backspace, Qt::NoModifier, QEvent::KeyRelease);
  EXPECT_FALSE(grid->visible());
  EXPECT_EQ(mode(), 0);
  EXPECT_EQ(kanji->text(), U(u"山田"));
  reading->setText(QString());
  key(reading, Qt::Key_Backspace, Qt::NoModifier, QEvent::KeyRelease);
  EXPECT_EQ(kanji->text(), QString());

  // The kanji box's Enter: a given head kanji after the family name.
  kanji->setText(U(u"山田 春"));
  key(kanji, Qt::Key_Return);
  EXPECT_EQ(mode(), 15);
  EXPECT_EQ(kanji->text(), U(u"山田") + kSpace + U(u"春"));
  EXPECT_EQ(kanji->selStart(), 4);
  // More parts than the splitter holds do nothing, and fail nothing.
  reading->setText(U(u"ア イ ウ エ オ カ キ ク ケ コ サ シ ス"));
  key(reading, Qt::Key_Return);
  EXPECT_EQ(mode(), 15);
}

TEST_F(KanjiNameTest, HeadKanjiListsEveryNameWithItsReading) {
  hostMode();
  call("SearchHeadKanji", {Variant(int16_t(1)), Variant(U(u"山田"))});
  EXPECT_EQ(rows(), QStringList({U(u"山田"), U(u"山本"), U(u"山多"), U(u"山")}));
  EXPECT_EQ(rows(1), QStringList({U(u"ヤマダ"), U(u"ヤマモト"), U(u"ヤマダ"), U(u"ヤマ")}));
  EXPECT_EQ(mode(), 5);
  EXPECT_EQ(grid->colWidth(0), 900);
  EXPECT_EQ(grid->colWidth(1), 1200);
  EXPECT_NEAR(grid->width(), 2450, 15);
  EXPECT_EQ(take(), QStringList({"Push()"}));
  clickRow(1);
  EXPECT_EQ(take(), QStringList({U(u"OutKanaKanjiName(1,ヤマモト,山本)")}));
  EXPECT_EQ(mode(), 10);

  // More than 300 names under one kanji: all of them.
  call("SearchHeadKanji", {Variant(int16_t(2)), Variant(U(u"陽"))});
  EXPECT_EQ(grid->rows(), 320);
  EXPECT_EQ(mode(), 15);
  EXPECT_EQ(grid->left(), 540);
  clickRow(0);
  EXPECT_EQ(take().last(), U(u"OutKanaKanjiName(2,ヨウアア,陽0)"));

  // Nothing to list: the grid hides and nothing can be picked.
  for (const Args& a :
       {Args{Variant(int16_t(1)), Variant(QString())}, Args{Variant(int16_t(1)), Variant(U(u"ア"))},
        Args{Variant(int16_t(1)), Variant(U(u"川"))}, Args{Variant(int16_t(3)), Variant(U(u"山"))}}) {
    call("SearchHeadKanji", {Variant(int16_t(1)), Variant(U(u"山"))});
    take();
    call("SearchHeadKanji", a);
    EXPECT_FALSE(grid->visible());
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(take().isEmpty());
  }
}

TEST_F(KanjiNameTest, ReadingChecks) {
  hostMode();
  Args a{Variant(U(u"ヤマダ")), Variant(QString())};
  EXPECT_EQ(call("CheckExistFirstKana", a), Variant(int16_t(1)));
  EXPECT_EQ(lastArgs[1].toString(), U(u"山田/山多/"));
  a = {Variant(U(u"ヤマダイ")), Variant(U(u"前"))};
  EXPECT_EQ(call("CheckExistFirstKana", a), Variant(int16_t(0)));
  EXPECT_EQ(lastArgs[1].toString(), U(u"前"));
  EXPECT_EQ(call("CheckExistFirstKana", {Variant(QString()), Variant(QString())}), Variant(int16_t(0)));
  EXPECT_EQ(call("CheckExistSecondKana", {Variant(U(u"ハルト")), Variant(U(u"春人"))}), Variant(int16_t(1)));
  EXPECT_EQ(call("CheckExistSecondKana", {Variant(U(u"ハルト")), Variant(U(u"春人 "))}), Variant(int16_t(0)));
  EXPECT_EQ(call("CheckExistSecondKana", {Variant(U(u"ヤマダ")), Variant(U(u"山田"))}), Variant(int16_t(0)));

  // A check between a list and its pick leaves the list's tables alone.
  call("SearchFirstName", {Variant(U(u"ヤ"))});
  call("CheckExistSecondKana", {Variant(U(u"ハルト")), Variant(U(u"春人"))});
  clickRow(2);
  EXPECT_EQ(rows(), QStringList({U(u"ヤマ"), U(u"ヤマダ"), U(u"ヤマモ")}));
  // A missing file, after a good one, reports no name.
  site->setProperty("KanjiNameDB", dir.filePath("none.sdb"));
  EXPECT_EQ(call("CheckExistFirstKana", {Variant(U(u"ヤマダ")), Variant(QString())}), Variant(int16_t(0)));
}

TEST_F(KanjiNameTest, GridKeys) {
  hostMode();
  window.show();
  call("SearchFirstName", {Variant(U(u"タカ"))});  // 12 rows
  take();
  call("InGridFocus");
  EXPECT_EQ(grid->row(), 0);
  EXPECT_EQ(grid->col(), 0);
  key(grid, Qt::Key_Space);
  key(grid, Qt::Key_Space);
  EXPECT_EQ(grid->row(), 2);
  key(grid, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(grid->row(), 1);
  key(grid, Qt::Key_Space, Qt::ControlModifier);  // matches no rule
  EXPECT_EQ(grid->row(), 1);
  key(grid, Qt::Key_Up);
  key(grid, Qt::Key_Up);  // pressed on row 0: leaves the grid
  EXPECT_EQ(take(), QStringList({"OutGridFocus()"}));
  EXPECT_TRUE(grid->visible());

  // Down on the last row wraps to the first.
  grid->setRow(11);
  key(grid, Qt::Key_Down);
  EXPECT_EQ(grid->row(), 0);
  key(grid, Qt::Key_Down);
  EXPECT_EQ(grid->row(), 1);

  // Enter picks as a click does.
  key(grid, Qt::Key_Return);
  EXPECT_EQ(take(), QStringList({U(u"OutKanaKanjiName(1,タカイ,)"), "Push()", "OutGridFocus()"}));
  EXPECT_EQ(mode(), 4);

  // Esc closes the grid; the list and the mode stay.
  for (int k : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right}) {
    site->setProperty("GridVisible", true);
    key(grid, k);
    EXPECT_FALSE(grid->visible());
    EXPECT_EQ(take(), QStringList({"Pull()"}));
    EXPECT_EQ(mode(), 4);
    EXPECT_EQ(rows(), QStringList({U(u"タカイ"), U(u"高1")}));
  }
}

}  // namespace
