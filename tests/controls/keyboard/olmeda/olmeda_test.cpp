// The large-key keyboard driven as its host drives it: created by class name
// through the registry the build wrote, reached late-bound, and used with the
// mouse on its keys, drag-out grids and buttons.
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/ThreeD.h"
#include "support/PadPointer.h"
#include "support/Twips.h"

using namespace automation;
using padtest::PadPointer;

namespace {

constexpr int64_t kModeOn = 14167615, kModeOff = 0xFF8080;
constexpr int64_t kPadColor = 0xF7CEAA, kDwellPadColor = 0xFFBFBF;
constexpr int64_t kKeyFace = 0xFFFFE6, kPressed = 0x8000;

// Key centres in pad units.
struct Key {
  float x, y;
};
constexpr Key A{1150, 50}, KI{1050, 150}, KA{1050, 50}, KE{1050, 350}, FU{550, 250}, CHI{850, 150};
constexpr Key YA{350, 50}, SMALL_YA{390, 10}, GAP{700, 150};
// Alphabet keys after DisplayKeyType 2.
constexpr Key KEY_a{50, 80}, KEY_k{1150, 80}, KEY_z{590, 320}, KEY_SPACE{860, 440}, KEY_BANG{700, 320};

QString u(const char* text) { return QString::fromUtf8(text); }

class KeyBottonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qunsetenv("TAVIMO_CONTROL_REGISTRY");
    site = std::make_unique<ControlSite>(&host, "Olmeda.KeyBottonOCX", "KeyBottonOCX1");
    ASSERT_FALSE(site->isEmpty());
    QWidget* c = site->control();
    pad = std::make_unique<PadPointer>(c->findChild<forms::PictureBox*>("mkKeyboardPic"));
    grid1 = c->findChild<flexgrid::FlexGrid*>("mkExtendKanaGrid");
    grid2 = c->findChild<flexgrid::FlexGrid*>("mkExtendKana2Grid");
    grid3 = c->findChild<flexgrid::FlexGrid*>("mkExtendKana3Grid");
    keyTimer = c->findChild<forms::Timer*>("mkTimer1");
    buttonTimer = c->findChild<forms::Timer*>("mkKeyTmr");
    ASSERT_TRUE(grid1 && grid2 && grid3 && keyTimer && buttonTimer);
    site->bindEvent("OutputChr", [this](Args& a) { out << a[0].toString(); });
    site->bindEvent("Switch", [this](Args&) { ++switches; });
    site->bindEvent("Click", [this](Args&) { ++clicks; });
    site->onPropertyChanged([this](const QString& name) { changed << name; });
    host.show();
  }

  template <class T = forms::Command3D>
  T* child(const char* name) const {
    T* w = site->control()->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  forms::Label* label(const char* name) const { return child<forms::Label>(name); }
  void clickLabel(const char* name) {
    QWidget* l = label(name);
    padtest::mouse(l, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    padtest::mouse(l, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  }
  QStringList cells(flexgrid::FlexGrid* g) const {
    QStringList all;
    for (int r = 0; r < g->rows(); ++r)
      for (int c = 0; c < g->cols(); ++c) all << g->textMatrix(r, c);
    return all;
  }
  QStringList takeOut() { return std::exchange(out, {}); }
  void set(const char* name, const Variant& v) { ASSERT_EQ(site->setProperty(name, v), Status::Ok); }
  Variant get(const char* name) { return site->getProperty(name); }
  // The centre of a grid's cell as drawn, in pad units.
  QPointF cellPoint(flexgrid::FlexGrid* g, int row, int col) const {
    const QPointF inGrid(pixelsOf(g->colPos(col) + g->colWidth(col) / 2.0),
                         pixelsOf(g->rowPos(row) + g->rowHeight(row) / 2.0));
    return pad->units(QPointF(g->geometry().topLeft()) + inGrid);
  }
  // The dot of a key as the pad shows it, left of its label.
  int64_t dot(Key k) const { return pad->colourAt(k.x, k.y, QPointF(-13, 0)); }

  QWidget host;
  std::unique_ptr<ControlSite> site;
  std::unique_ptr<PadPointer> pad;
  flexgrid::FlexGrid *grid1 = nullptr, *grid2 = nullptr, *grid3 = nullptr;
  forms::Timer *keyTimer = nullptr, *buttonTimer = nullptr;
  QStringList out, changed;
  int switches = 0, clicks = 0;
};

const QStringList kReadingKanaGrid = {u("-ャ"), u("-ャア"), u("-ュ"), u("-ュウ"),
                                      u("-ョ"), u("-ョウ"), u("-ッ"), ""};

TEST_F(KeyBottonTest, StartsWithTheKanaKeys) {
  EXPECT_EQ(get("DisplayKeyType"), Variant(int16_t(1)));
  EXPECT_EQ(get("KeyInterval"), Variant(int16_t(200)));
  EXPECT_EQ(get("MoveKeyInput"), Variant(false));
  EXPECT_EQ(get("InsertMode"), Variant(false));
  EXPECT_EQ(get("KataKanaInput"), Variant(false));
  EXPECT_EQ(get("EnableReturnCmd"), Variant(false));
  EXPECT_EQ(get("EnableFowordCmd"), Variant(false));
  EXPECT_EQ(site->getProperty(0x68030004), Variant(int16_t(1)));  // DisplayKeyType by dispatch id
  for (const char* name : {"CoJpCmd", "NeJpCmd", "OrJpCmd", "ShiftCmd"})
    EXPECT_FALSE(child(name)->isVisible()) << name;
  EXPECT_EQ(label("InsertChrLbl")->backColor(), kModeOff);
  EXPECT_EQ(label("KatakanaYesNoLbl")->backColor(), kModeOff);
  EXPECT_EQ(label("mkDeleteOneCheHdLbl")->backColor(), kPadColor);
  // The big kana show a dot; the small and voiced kana only their label.
  EXPECT_EQ(dot(A), kKeyFace);
  EXPECT_EQ(dot(SMALL_YA), kPadColor);
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y), kPadColor);
  // The templates in reading form; every grid hidden.
  EXPECT_EQ(cells(grid1), kReadingKanaGrid);
  EXPECT_EQ(cells(grid2), QStringList({u("-ア"), u("-ウ"), u("-オ"), u("-ッ"), ""}));
  EXPECT_EQ(cells(grid3), QStringList(8, QString()));
  EXPECT_FALSE(grid1->isVisible() || grid2->isVisible() || grid3->isVisible());
  EXPECT_EQ(switches, 0);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(KeyBottonTest, ModeLabelsSwitchAndExcludeEachOther) {
  clickLabel("InsertChrLbl");
  EXPECT_EQ(get("InsertMode"), Variant(true));
  EXPECT_EQ(label("InsertChrLbl")->backColor(), kModeOn);
  clickLabel("KatakanaYesNoLbl");  // katakana mode while kanji-insert mode is on
  EXPECT_EQ(get("InsertMode"), Variant(false));
  EXPECT_EQ(get("KataKanaInput"), Variant(true));
  EXPECT_EQ(label("InsertChrLbl")->backColor(), kModeOff);
  EXPECT_EQ(label("KatakanaYesNoLbl")->backColor(), kModeOn);
  EXPECT_EQ(grid1->textMatrix(0, 1), u("-ャー"));
  EXPECT_EQ(cells(grid2), QStringList({"", u("-ー"), u("-ッ"), "", ""}));
  EXPECT_EQ(grid3->textMatrix(3, 1), u("-ォー"));
  clickLabel("KatakanaYesNoLbl");  // off again: reading form back, the left grid kept
  EXPECT_EQ(get("KataKanaInput"), Variant(false));
  EXPECT_EQ(cells(grid1), kReadingKanaGrid);
  EXPECT_EQ(grid3->textMatrix(3, 1), u("-ォー"));
  EXPECT_EQ(switches, 3);

  // From the alphabet keys either label brings back the kana keys.
  set("DisplayKeyType", 2);
  clickLabel("InsertChrLbl");
  EXPECT_EQ(get("DisplayKeyType"), Variant(int16_t(1)));
  EXPECT_FALSE(child("ShiftCmd")->isVisible());
  pad->tap(A.x, A.y);
  EXPECT_EQ(takeOut(), QStringList({u("ア")}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(KeyBottonTest, PropertyPutsAnnounceRedrawAndSwitch) {
  set("KataKanaInput", true);
  EXPECT_EQ(get("KataKanaInput"), Variant(true));
  // The key type put to 1 keeps the mode but loads the reading templates.
  set("DisplayKeyType", 1);
  EXPECT_EQ(get("KataKanaInput"), Variant(true));
  EXPECT_EQ(label("KatakanaYesNoLbl")->backColor(), kModeOn);
  EXPECT_EQ(grid1->textMatrix(0, 1), u("-ャア"));
  // The alphabet keys end both modes.
  set("InsertMode", true);
  set("DisplayKeyType", 2);
  EXPECT_EQ(get("InsertMode"), Variant(false));
  EXPECT_EQ(get("KataKanaInput"), Variant(false));
  EXPECT_EQ(label("InsertChrLbl")->backColor(), kModeOff);
  for (const char* name : {"CoJpCmd", "NeJpCmd", "OrJpCmd", "ShiftCmd"})
    EXPECT_TRUE(child(name)->isVisible()) << name;
  EXPECT_EQ(dot(KEY_z), kKeyFace);
  // Another key type is kept and raises Switch, but no key takes a press.
  set("DisplayKeyType", 7);
  EXPECT_EQ(get("DisplayKeyType"), Variant(int16_t(7)));
  pad->tap(KEY_a.x, KEY_a.y);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(switches, 5);

  set("MoveKeyInput", true);
  set("DisplayKeyType", 1);
  EXPECT_EQ(label("mkDeleteOneCheHdLbl")->backColor(), kDwellPadColor);
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y), kDwellPadColor);
  set("MoveKeyInput", false);
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y), kPadColor);
  // A value that is neither True nor False is kept, changes nothing and
  // leaves dwell input off.
  set("MoveKeyInput", Variant(int16_t(5)));
  EXPECT_EQ(get("MoveKeyInput"), Variant(int16_t(5)));
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y), kPadColor);
  pad->move(A.x, A.y);
  EXPECT_FALSE(keyTimer->isRunning());

  set("KeyInterval", 1000);
  EXPECT_EQ(get("KeyInterval"), Variant(int16_t(1000)));
  set("EnableReturnCmd", true);
  EXPECT_EQ(get("EnableReturnCmd"), Variant(true));
  EXPECT_TRUE(child("ReturnDataCmd")->isEnabled());
  EXPECT_EQ(changed, QStringList({"KataKanaInput", "DisplayKeyType", "InsertMode", "DisplayKeyType",
                                  "DisplayKeyType", "MoveKeyInput", "DisplayKeyType", "MoveKeyInput",
                                  "MoveKeyInput", "KeyInterval", "EnableReturnCmd"}));
}

TEST_F(KeyBottonTest, ATapTypesTheKeyOnItsRelease) {
  pad->press(A.x, A.y);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(dot(A), kPressed);
  pad->release(A.x, A.y);
  EXPECT_EQ(takeOut(), QStringList({u("ア")}));
  EXPECT_EQ(dot(A), kKeyFace);
  EXPECT_EQ(get("mkpKeyShiftCase"), Variant(int16_t(2)));
  // A press on no key paints nothing and its release types the empty text.
  pad->tap(GAP.x, GAP.y);
  EXPECT_EQ(takeOut(), QStringList({""}));
  EXPECT_EQ(get("mkpKeyShiftCase"), Variant(int16_t(0)));
  // A release far from the key without a drag-out still types the key.
  pad->press(KI.x, KI.y);
  pad->release(KI.x, KI.y + 200);
  EXPECT_EQ(takeOut(), QStringList({u("キ")}));
}

// One key of each drawing class: typed on release, shown pressed (a green dot,
// also under the small and voiced kana that show only their label at rest).
TEST_F(KeyBottonTest, EveryKanaKeyClassTypesItsLabel) {
  const struct {
    Key key;
    const char* label;
    int pen;
    int64_t atRest;
  } keys[] = {
      {A, "ア", 30, kKeyFace},
      {SMALL_YA, "ャ", 20, kPadColor},
      {{50, 450}, "ン", 30, kKeyFace},
      {{1090, 10}, "ガ", 20, kPadColor},
      {{510, 10}, "パ", 20, kPadColor},
      {{150, 250}, "ー", 30, kKeyFace},
      {{650, 450}, "ｽﾍﾟｰｽ", 45, kKeyFace},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.label);
    // Below the label, inside the dot.
    auto below = [&] { return pad->colourAt(k.key.x, k.key.y, QPointF(0, 0.4 * k.pen)); };
    EXPECT_EQ(below(), k.atRest);
    pad->press(k.key.x, k.key.y);
    EXPECT_EQ(below(), kPressed);
    pad->release(k.key.x, k.key.y);
    EXPECT_EQ(below(), k.atRest);
    EXPECT_EQ(takeOut(), QStringList({u(k.label)}));
  }
}

TEST_F(KeyBottonTest, HitTestTakesTheFirstKeyWithinTheRadius) {
  const struct {
    float x, y;
    const char* typed;
  } cases[] = {
      {A.x - 32.9f, A.y, "ア"},                                  // inside the radius
      {A.x - 33, A.y, ""},                                       // on the radius: no key
      {(YA.x + SMALL_YA.x) / 2, (YA.y + SMALL_YA.y) / 2, "ヤ"},  // both circles: the lower number
      {KA.x + 22, KA.y - 22, "カ"},                              // within カ and ガ, nearer ガ
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    pad->tap(c.x, c.y);
    EXPECT_EQ(takeOut(), QStringList({u(c.typed)}));
  }
}

TEST_F(KeyBottonTest, DragRightOpensTheKanaGridAndTheReleasePicksTheCellUnderIt) {
  const struct {
    int row, col;
    QStringList typed;
  } cellsPicked[] = {
      {2, 1, {u("キョウ")}},
      {0, 0, {u("キャ")}},
      {3, 1, {u("キタ")}},
      {1, 0, {u("キュ")}},
  };
  for (const auto& c : cellsPicked) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    pad->press(KI.x, KI.y);
    pad->move(KI.x + 30, KI.y, Qt::LeftButton);
    ASSERT_TRUE(grid1->isVisible());
    EXPECT_NEAR(grid1->left(), KI.x, 2.5);  // to the pixel
    EXPECT_NEAR(grid1->top(), KI.y - 92, 2.5);
    EXPECT_EQ(cells(grid1), QStringList({u("キャ"), u("キャア"), u("キュ"), u("キュウ"), u("キョ"),
                                         u("キョウ"), u("キッ"), u("キタ")}));
    const QPointF at = cellPoint(grid1, c.row, c.col);
    pad->move(float(at.x()), float(at.y()), Qt::LeftButton);
    pad->release(float(at.x()), float(at.y()));
    EXPECT_EQ(takeOut(), c.typed);
    EXPECT_FALSE(grid1->isVisible());
    EXPECT_EQ(dot(KI), kKeyFace);
  }
  // Outside the grid's cells nothing is typed: right of it, below it, and
  // back left of the press point.
  for (QPointF off : {QPointF(KI.x + 230, KI.y), QPointF(KI.x + 30, KI.y + 150), QPointF(KI.x - 10, KI.y)}) {
    pad->drag({KI.x, KI.y}, {{KI.x + 30, KI.y}, off});
    EXPECT_EQ(takeOut(), QStringList());
  }
  // The next key rewrites the cells for itself; a key without a word empties
  // the word cell.
  pad->press(CHI.x, CHI.y);
  pad->move(CHI.x + 30, CHI.y, Qt::LeftButton);
  const QPointF word = cellPoint(grid1, 3, 1);
  pad->release(float(word.x()), float(word.y()));
  EXPECT_EQ(takeOut(), QStringList({""}));
  EXPECT_EQ(grid1->textMatrix(0, 0), u("チャ"));
  // Exactly 20 units opens nothing, and the key is typed.
  pad->drag({KI.x, KI.y}, {{KI.x + 20, KI.y}});
  EXPECT_EQ(takeOut(), QStringList({u("キ")}));
}

TEST_F(KeyBottonTest, DragRightOnTheOtherRowsOpensTheOneColumnGrid) {
  // カ at the top row: five rows ending in カミ, raised to the pad's top.
  pad->press(KA.x, KA.y);
  pad->move(KA.x + 30, KA.y, Qt::LeftButton);
  ASSERT_TRUE(grid2->isVisible());
  EXPECT_EQ(cells(grid2), QStringList({u("カア"), u("カウ"), u("カオ"), u("カッ"), u("カミ")}));
  EXPECT_NEAR(grid2->top(), -20, 2.5);  // to the pixel
  EXPECT_NEAR(grid2->height(), 230, 2.5);
  QPointF at = cellPoint(grid2, 4, 0);
  pad->release(float(at.x()), float(at.y()));
  EXPECT_EQ(takeOut(), QStringList({u("カミ")}));

  // Below カ's grid: its last row.
  pad->drag({KA.x, KA.y}, {{KA.x + 30, KA.y}, {KA.x + 30, KA.y + 250}});
  EXPECT_EQ(takeOut(), QStringList({u("カミ")}));

  // ケ: four rows, each whole; a release below the grid takes its last row, one
  // right of it types nothing.
  pad->press(KE.x, KE.y);
  pad->move(KE.x + 30, KE.y, Qt::LeftButton);
  EXPECT_EQ(grid2->rows(), 4);
  EXPECT_NEAR(grid2->height(), 182, 2.5);
  EXPECT_LE(grid2->rowPos(3) + grid2->rowHeight(3), forms::pixelsToTwips(grid2->viewport()->height()));
  at = cellPoint(grid2, 3, 0);
  pad->release(float(at.x()), float(at.y()));
  EXPECT_EQ(takeOut(), QStringList({u("ケッ")}));
  pad->drag({KE.x, KE.y}, {{KE.x + 30, KE.y}, {KE.x + 30, KE.y + 200}});
  EXPECT_EQ(takeOut(), QStringList({u("ケッ")}));
  pad->drag({KE.x, KE.y}, {{KE.x + 30, KE.y}, {KE.x + 120, KE.y}});
  EXPECT_EQ(takeOut(), QStringList());
  // A vertical drag opens nothing; after a right decision a left excursion
  // opens no second grid.
  pad->drag({KE.x, KE.y}, {{KE.x, KE.y - 150}});
  EXPECT_EQ(takeOut(), QStringList({u("ケ")}));
  pad->press(KE.x, KE.y);
  pad->move(KE.x + 30, KE.y, Qt::LeftButton);
  pad->move(KE.x - 60, KE.y, Qt::LeftButton);
  EXPECT_FALSE(grid3->isVisible());
  pad->release(KE.x - 60, KE.y);
  EXPECT_EQ(takeOut(), QStringList());
}

TEST_F(KeyBottonTest, FuDraggedLeftInKatakanaModeOpensTheLeftGrid) {
  // Without the katakana mode the drag opens nothing and フ is typed.
  pad->drag({FU.x, FU.y}, {{FU.x - 30, FU.y}, {FU.x - 50, FU.y}});
  EXPECT_EQ(takeOut(), QStringList({u("フ")}));

  set("KataKanaInput", true);
  const struct {
    int row, col;
    QStringList typed;
  } cellsPicked[] = {{2, 1, {u("フェー")}}, {0, 0, {u("ファ")}}, {3, 0, {u("フォ")}}, {-1, -1, {}}};
  for (const auto& c : cellsPicked) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    pad->press(FU.x, FU.y);
    pad->move(FU.x - 30, FU.y, Qt::LeftButton);
    ASSERT_TRUE(grid3->isVisible());
    EXPECT_NEAR(grid3->left(), FU.x - 200, 2.5);  // to the pixel
    EXPECT_EQ(grid3->textMatrix(1, 1), u("フィー"));
    // Row -1: right of the press point, outside the grid.
    const QPointF at = c.row < 0 ? QPointF(FU.x + 10, FU.y) : cellPoint(grid3, c.row, c.col);
    pad->release(float(at.x()), float(at.y()));
    EXPECT_EQ(takeOut(), c.typed);
    EXPECT_FALSE(grid3->isVisible());
  }
}

// A release on the side opposite the open grid picks nothing: the hidden grid
// on that side still holds candidates of an earlier press.
TEST_F(KeyBottonTest, AReleaseReadsOnlyTheGridThatIsOpen) {
  set("KataKanaInput", true);
  // The right grid for フ: its row 2 reads フッ.
  pad->press(FU.x, FU.y);
  pad->move(FU.x + 30, FU.y, Qt::LeftButton);
  const QPointF right = cellPoint(grid2, 2, 0);
  pad->release(float(right.x()), float(right.y()));
  EXPECT_EQ(takeOut(), QStringList({u("フッ")}));
  // The left grid open, a release on that same point of the hidden right grid.
  pad->drag({FU.x, FU.y}, {{FU.x - 30, FU.y}, right});
  EXPECT_EQ(takeOut(), QStringList());
  // The right grid open, a release on a cell of the hidden left grid (フェー).
  pad->press(FU.x, FU.y);
  pad->move(FU.x - 30, FU.y, Qt::LeftButton);
  const QPointF left = cellPoint(grid3, 2, 1);
  pad->release(FU.x, FU.y);
  takeOut();
  pad->drag({FU.x, FU.y}, {{FU.x + 30, FU.y}, left});
  EXPECT_EQ(takeOut(), QStringList());
  EXPECT_FALSE(grid2->isVisible() || grid3->isVisible());
}

TEST_F(KeyBottonTest, AlphabetKeysWithShiftAndTheDomainButtons) {
  set("DisplayKeyType", 2);
  pad->tap(KEY_a.x, KEY_a.y);
  pad->tap(KEY_k.x, KEY_k.y);
  pad->tap(KEY_SPACE.x, KEY_SPACE.y);
  pad->tap(KEY_BANG.x, KEY_BANG.y);
  // A drag on the alphabet keys opens nothing: the pressed key is typed.
  pad->drag({KEY_z.x, KEY_z.y}, {{KEY_z.x + 60, KEY_z.y}});
  EXPECT_EQ(takeOut(), QStringList({"a", "k", " ", "!", "z"}));

  forms::Command3D* shift = child("ShiftCmd");
  padtest::clickButton(shift);
  EXPECT_EQ(shift->backColor(), kModeOn);
  pad->tap(KEY_a.x, KEY_a.y);
  pad->tap(KEY_BANG.x, KEY_BANG.y);
  EXPECT_EQ(takeOut(), QStringList({"A", "!"}));
  // Capitals survive a visit to the kana keys.
  clickLabel("KatakanaYesNoLbl");
  set("DisplayKeyType", 2);
  pad->tap(KEY_z.x, KEY_z.y);
  EXPECT_EQ(takeOut(), QStringList({"Z"}));
  EXPECT_EQ(shift->backColor(), kModeOn);
  padtest::clickButton(shift);
  pad->tap(KEY_z.x, KEY_z.y);
  EXPECT_EQ(takeOut(), QStringList({"z"}));
  EXPECT_EQ(shift->backColor(), kModeOff);

  // The domain words go out on the press; the release restores the colours.
  forms::Command3D* ne = child("NeJpCmd");
  padtest::pressButton(ne);
  EXPECT_EQ(takeOut(), QStringList({".ne.jp"}));
  EXPECT_EQ(ne->backColor(), 0x408000);
  padtest::releaseButton(ne);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(ne->backColor(), 14680029);
  padtest::clickButton(child("CoJpCmd"));
  padtest::clickButton(child("OrJpCmd"));
  EXPECT_EQ(takeOut(), QStringList({".co.jp", ".or.jp"}));
}

TEST_F(KeyBottonTest, FunctionButtonsSendTheirWordsOnRelease) {
  set("EnableReturnCmd", true);
  set("EnableFowordCmd", true);
  const struct {
    const char* button;
    const char* word;
  } buttons[] = {{"mkDeleteLeftCmd", "BS"},
                 {"mkDeleteRightCmd", "Del"},
                 {"mkFowordCmd", "Fwd"},
                 {"mkOneLineClearCmd", "Clear"},
                 {"ReturnDataCmd", "Return"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    forms::Command3D* w = child(b.button);
    padtest::pressButton(w);
    EXPECT_EQ(w->backColor(), kModeOn);
    EXPECT_TRUE(out.isEmpty());
    padtest::releaseButton(w);
    EXPECT_EQ(w->backColor(), kModeOff);
    EXPECT_EQ(takeOut(), QStringList({b.word}));
    // Resting on it with dwell input off sends nothing.
    padtest::enter(w);
    EXPECT_FALSE(padtest::elapse(buttonTimer));
    padtest::leave(w);
  }
  // A disabled undo button sends nothing.
  set("EnableReturnCmd", false);
  padtest::clickButton(child("ReturnDataCmd"));
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(KeyBottonTest, FunctionButtonsFireOncePerRestWithDwellInput) {
  set("MoveKeyInput", true);
  set("KeyInterval", 1000);
  set("EnableFowordCmd", true);
  forms::Command3D* clear = child("mkOneLineClearCmd");
  padtest::enter(clear);
  EXPECT_EQ(buttonTimer->interval(), 1000);
  EXPECT_TRUE(padtest::elapse(buttonTimer));
  EXPECT_EQ(takeOut(), QStringList({"Clear"}));
  EXPECT_EQ(clear->backColor(), kModeOn);
  EXPECT_FALSE(padtest::elapse(buttonTimer));  // resting longer sends nothing more
  padtest::leave(clear);
  EXPECT_EQ(clear->backColor(), kModeOff);

  // Leaving before the interval sends nothing; so does moving onto the pad.
  forms::Command3D* bs = child("mkDeleteLeftCmd");
  padtest::enter(bs);
  padtest::leave(bs);
  EXPECT_FALSE(padtest::elapse(buttonTimer));
  padtest::enter(bs);
  pad->move(GAP.x, GAP.y);
  EXPECT_FALSE(padtest::elapse(buttonTimer));
  EXPECT_EQ(bs->backColor(), kModeOff);
  padtest::leave(bs);

  // After a dwell has fired, a click sends the word once more; a press held
  // past the interval sends it once, on the release.
  forms::Command3D* fwd = child("mkFowordCmd");
  padtest::enter(fwd);
  EXPECT_TRUE(padtest::elapse(buttonTimer));
  padtest::clickButton(fwd);
  EXPECT_EQ(takeOut(), QStringList({"Fwd", "Fwd"}));
  padtest::leave(fwd);
  padtest::pressButton(fwd);  // the pointer comes on and presses at once
  EXPECT_FALSE(padtest::elapse(buttonTimer));
  padtest::releaseButton(fwd);
  EXPECT_EQ(takeOut(), QStringList({"Fwd"}));
  padtest::leave(fwd);

  // A button disabled while the pointer rests on it sends nothing.
  padtest::enter(fwd);
  set("EnableFowordCmd", false);
  padtest::elapse(buttonTimer);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(KeyBottonTest, DwellTypesTheKeyThePointerRestsOn) {
  set("MoveKeyInput", true);
  set("KeyInterval", 1000);
  pad->move(A.x, A.y);
  EXPECT_EQ(keyTimer->interval(), 1000);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({u("ア")}));
  EXPECT_EQ(dot(A), kPressed);
  // Resting on or moving within the key types nothing more.
  pad->move(A.x + 5, A.y + 5);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  // Off to empty pad and back: the key shows normal, then fires again.
  pad->move(GAP.x, GAP.y);
  EXPECT_EQ(dot(A), kKeyFace);
  pad->move(A.x, A.y);
  EXPECT_TRUE(padtest::elapse(keyTimer));
  // Onto another key: the first goes back to normal, the second fires.
  pad->move(KI.x, KI.y);
  EXPECT_EQ(dot(A), kKeyFace);
  EXPECT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({u("ア"), u("キ")}));
}

// A key the pointer only crossed is never typed.
TEST_F(KeyBottonTest, DwellDoesNotTypeACrossedKey) {
  set("MoveKeyInput", true);
  pad->move(A.x, A.y);
  pad->move(GAP.x, GAP.y);  // onto empty pad before the interval
  EXPECT_FALSE(padtest::elapse(keyTimer));
  pad->move(A.x, A.y);
  pad->leave();  // out of the pad
  EXPECT_FALSE(padtest::elapse(keyTimer));
  pad->move(A.x, A.y);
  set("MoveKeyInput", false);  // dwell switched off meanwhile
  EXPECT_FALSE(padtest::elapse(keyTimer));
  set("MoveKeyInput", true);
  // Typed by dwell, then across another key and back: the countdown begun on
  // the crossed key ends there, and the key typed last does not repeat.
  pad->move(A.x, A.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  pad->move(KI.x, KI.y);
  pad->move(A.x, A.y);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({u("ア")}));
  // A click while the key typed by dwell is still shown pressed: that key goes
  // back to normal, and the clicked key is not typed again by resting on it.
  pad->move(KE.x, KE.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(dot(KE), kPressed);
  pad->tap(KI.x, KI.y);
  EXPECT_EQ(dot(KE), kKeyFace);
  pad->move(KI.x, KI.y);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({u("ケ"), u("キ")}));
}

TEST_F(KeyBottonTest, DwellOnTheAlphabetKeysKeepsOneKeyPressed) {
  set("DisplayKeyType", 2);
  set("MoveKeyInput", true);
  pad->move(KEY_a.x, KEY_a.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(dot(KEY_a), kPressed);
  // A press on another key while the first is still shown pressed.
  pad->press(KEY_k.x, KEY_k.y);
  EXPECT_EQ(dot(KEY_a), kKeyFace);
  EXPECT_EQ(dot(KEY_k), kPressed);
  pad->release(KEY_k.x, KEY_k.y);
  EXPECT_EQ(dot(KEY_k), kKeyFace);
  EXPECT_EQ(takeOut(), QStringList({"a", "k"}));
}

// A real rest, timed by the clock: the key fires once after the interval.
TEST_F(KeyBottonTest, DwellFiresAfterTheIntervalOnTheClock) {
  set("MoveKeyInput", true);
  set("KeyInterval", 30);
  pad->move(A.x, A.y);
  for (int i = 0; i < 200 && out.isEmpty(); ++i) forms::WaitSeconds(0.01);
  forms::WaitSeconds(0.1);
  EXPECT_EQ(takeOut(), QStringList({u("ア")}));
}

}  // namespace
