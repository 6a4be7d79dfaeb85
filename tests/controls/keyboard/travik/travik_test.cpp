// The kana/alphabet keyboard driven as a user drives it: created by class name
// through the registry the build wrote, pointer events sent to its pads at
// points given in the pads' own units, its events recorded with their texts.
// Dwell ticks are given only while the keyboard's own timer is armed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"
#include "platform/forms/Timer.h"
#include "support/PadPointer.h"
#include "support/Twips.h"

using namespace automation;
using padtest::clickButton, padtest::enter, padtest::leave, padtest::pressButton, padtest::releaseButton;

namespace {

constexpr int64_t kPad = 0xF7CEAA, kDwellPad = 0xFFBFBF, kKeyFace = 0xFFFFE6, kGreen = 0x008000;
constexpr int64_t kBar = 0xE00000, kNumFace = 0xFFFFE6;
constexpr int64_t kButtonPressed = 14167615, kButtonNormal = 0xFF8080;

// Key centres on the letter pad (units: left 0, top -30, 1400 x 570).
const QPointF kKi(1050, 150), kKa(1050, 50), kChi(850, 150), kFu(550, 250), kTsuSmall(800, 210), kA(1150, 50);
const QPointF kKe(1050, 350), kYa(350, 50), kSpace(650, 450), kLetterA(50, 50), kLetterB(160, 50);
const QPointF kBang(800, 300), kGap(700, 150), kN(50, 450);
// Key centres on the number pad (units: left -500, top 550, 1500 x -1100).
const QPointF kN3(90, 400), kN5(-130, 150), kN6(90, 150), kN9(90, -100), kNumSpace(450, -350),
    kNumGap(-240, 150);

class TravikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qunsetenv("TAVIMO_CONTROL_REGISTRY");  // the registry the build wrote
    site = std::make_unique<ControlSite>(&host, "Travik.KanaABCQuorinOCX", "KanaABCQuorinOCX1");
    ASSERT_FALSE(site->isEmpty());
    for (const MemberInfo& m : site->classInfo()->members) {
      if (m.kind != MemberKind::Event) continue;
      const QString name = m.name;
      site->bindEvent(name, [this, name](Args& a) {
        if (name.endsWith("MouseMove")) {
          ++moves[name];
          return;
        }
        events << (a.isEmpty() ? name : name + ":" + a[0].toString());
      });
    }
    letters = child<forms::PictureBox>("mkKeyboardPic");
    numbers = child<forms::PictureBox>("mnQuorinPic");
    host.resize(900, 300);
    host.show();
    QApplication::processEvents();
  }

  template <class T>
  T* child(const char* name) const {
    T* c = site->control()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  flexgrid::FlexGrid* grid(const char* name) const { return child<flexgrid::FlexGrid>(name); }
  forms::Timer* timer(const char* name) const { return child<forms::Timer>(name); }

  static QPointF px(forms::PictureBox* pad, QPointF units) { return pad->unitsToPixels(units); }
  void press(forms::PictureBox* pad, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    padtest::mouse(pad, QEvent::MouseButtonPress, px(pad, at), b, b);
  }
  void drag(forms::PictureBox* pad, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
    padtest::mouse(pad, QEvent::MouseMove, px(pad, at), Qt::NoButton, held);
  }
  void hover(forms::PictureBox* pad, QPointF at) { drag(pad, at, Qt::NoButton); }
  void release(forms::PictureBox* pad, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    padtest::mouse(pad, QEvent::MouseButtonRelease, px(pad, at), b, Qt::NoButton);
  }
  void click(forms::PictureBox* pad, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    press(pad, at, b);
    release(pad, at, b);
  }
  // A press on `key` shows it pressed; its release shows the pad as before.
  void expectLooksAsBeforeItsPress(forms::PictureBox* pad, QPointF key) {
    const QImage before = pad->image().copy();
    press(pad, key);
    EXPECT_NE(pad->image(), before);
    release(pad, key);
    EXPECT_EQ(pad->image(), before) << key.x() << "," << key.y();
  }
  // The dwell tick, given only while the timer is armed.
  void tick(const char* name) { ASSERT_TRUE(padtest::elapse(timer(name))) << name << " is not armed"; }

  // The colour painted at a point of a pad, as 0xBBGGRR.
  static int64_t colourAt(forms::PictureBox* pad, QPointF at) {
    return forms::fromQColor(pad->image().pixelColor(pad->toDevice(at).toPoint()));
  }
  // The colour of a letter-pad key's dot, beside its label.
  int64_t dotAt(QPointF key) const {
    return colourAt(letters, key + QPointF(key == kTsuSmall ? -20 : 28, 0));
  }
  // A point in the middle of a drag-out cell, in the letter pad's units.
  QPointF cellCentre(flexgrid::FlexGrid* g, int r, int c) const {
    const QPointF inGrid(pixelsOf(g->colPos(c) + g->colWidth(c) / 2.0),
                         pixelsOf(g->rowPos(r) + g->rowHeight(r) / 2.0));
    return letters->pixelsToUnits(QPointF(g->geometry().topLeft()) + inGrid);
  }
  QStringList takeEvents() {
    QStringList e = events;
    events.clear();
    return e;
  }
  bool flag(const char* name) { return site->getProperty(name).toBool(); }

  QWidget host;
  std::unique_ptr<ControlSite> site;
  forms::PictureBox* letters = nullptr;
  forms::PictureBox* numbers = nullptr;
  QStringList events;
  std::map<QString, int> moves;
};

TEST_F(TravikTest, StartsWithKanaKeysAndEverythingIdle) {
  EXPECT_EQ(site->getProperty("mkDisplayKeyType").toInt16(), 1);
  EXPECT_EQ(site->getProperty("mkKeyInterval").toInt16(), 200);
  EXPECT_EQ(site->getProperty("mnKeyInterval").toInt16(), 300);
  for (const char* f : {"mkMoveKeyInput", "mnMoveKeyInput", "mkInsertMode", "mkKataKanaInput",
                        "EnableReturnCmd", "EnableFowordCmd"})
    EXPECT_FALSE(flag(f)) << f;
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(colourAt(letters, kGap), kPad);
  EXPECT_EQ(colourAt(numbers, {-500 + 30, -520}), kPad);
  EXPECT_EQ(dotAt(kKi), kKeyFace);
  EXPECT_EQ(colourAt(numbers, kN5 + QPointF(60, -50)), kNumFace);
  for (const char* g : {"mkExtendKanaGrid", "mkExtendKana2Grid", "mkExtendKana3Grid"})
    EXPECT_TRUE(grid(g)->isHidden());
  EXPECT_EQ(grid("mkExtendKanaGrid")->textMatrix(0, 1), "-ャア");
  EXPECT_EQ(grid("mkExtendKana3Grid")->textMatrix(0, 0), "");
  for (const char* b : {"CoJpCmd", "NeJpCmd", "OrJpCmd", "ShiftCmd"})
    EXPECT_TRUE(child<QWidget>(b)->isHidden()) << b;
  for (const char* t : {"mkTimer1", "mnTimer1", "mnKeyTmr", "mkKeyTmr"})
    EXPECT_FALSE(timer(t)->isRunning()) << t;
}

TEST_F(TravikTest, AKanaKeyShowsPressedAndSendsItsLabelOnTheRelease) {
  press(letters, kKi + QPointF(10, 10));
  EXPECT_EQ(dotAt(kKi), kGreen);
  EXPECT_TRUE(events.isEmpty());
  release(letters, {200, 500});  // far away, no grid open: still the pressed key
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:キ"});
  EXPECT_EQ(dotAt(kKi), kKeyFace);
  // A press in a gap paints nothing; its release sends the empty text.
  press(letters, kGap);
  EXPECT_EQ(colourAt(letters, kGap), kPad);
  release(letters, kGap);
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:"});
}

// A released key is drawn exactly as before its press: no pixel of its pressed
// look stays (the smoothed edge of the pressed dot once left a faint ring).
TEST_F(TravikTest, AReleasedKeyLooksExactlyAsBeforeItsPress) {
  const QPointF keys[] = {kKi, kYa + QPointF(40, -40) /* ャ */, kKa + QPointF(40, -40) /* ガ */, kSpace, kN};
  for (const QPointF k : keys) expectLooksAsBeforeItsPress(letters, k);
  // Shown pressed by dwell, then the pointer goes off every key.
  site->setProperty("mkMoveKeyInput", true);
  const QImage before = letters->image().copy();
  hover(letters, kKi);
  tick("mkTimer1");
  EXPECT_EQ(dotAt(kKi), kGreen);
  hover(letters, kGap);
  EXPECT_EQ(letters->image(), before);
  // The ABC keys.
  clickButton(child<QWidget>("KanaOrABCLbl"));
  takeEvents();
  const QImage letterKeys = letters->image().copy();
  click(letters, kLetterB);
  EXPECT_EQ(letters->image(), letterKeys);
}

// A number key looks the same before and after its press: fault, the digits
// came back thin and pale after a press (the keyboard of the list window and of
// the file dialogs).
TEST_F(TravikTest, ANumberKeyLooksAfterItsPressAsBeforeIt) {
  const QPointF keys[] = {{-350, -350}, {-350, 400},  {-130, 400},  {90, 400},   {-350, 150}, {-130, 150},
                          {90, 150},    {-350, -100}, {-130, -100}, {90, -100},  {90, -350},  {450, 400},
                          {450, 150},   {450, -100},  {450, -350},  {-130, -350}};
  for (const QPointF k : keys) expectLooksAsBeforeItsPress(numbers, k);
  takeEvents();
  // Held while the pad is pushed in and drawn anew: released, it shows as the
  // new drawing does.
  press(numbers, kN5);
  click(letters, kGap, Qt::RightButton);
  const QImage pushedIn = numbers->image().copy();
  release(numbers, kN5);
  EXPECT_EQ(numbers->image(), pushedIn);
  // Shown pressed by dwell, then the pointer goes off every key.
  site->setProperty("mnMoveKeyInput", true);
  const QImage dwellPad = numbers->image().copy();
  hover(numbers, kN9);
  tick("mnTimer1");
  EXPECT_EQ(colourAt(numbers, kN9 + QPointF(60, -50)), kGreen);
  hover(numbers, kNumGap);
  EXPECT_EQ(numbers->image(), dwellPad);
}

TEST_F(TravikTest, TheHitTestTakesTheFirstKeyWithin33Units) {
  struct Case {
    QPointF at;
    const char* sent;
    int rowClass;                                  // published in mkpKeyShiftCase
  } cases[] = {{kYa + QPointF(20, -20), "ヤ", 2},  // as near ヤ as ャ: the lower key number
               {{1070, 30}, "カ", 2},              // between カ and ガ
               {kA + QPointF(0, 32.5), "ア", 2},
               {kA + QPointF(-33.5, 0), "", 0},  // 33 units or more from every centre
               {kSpace, "ｽﾍﾟｰｽ", 2},
               {{1090, 105}, "ギ", 1},  // ギ stands across two row bands
               {{1090, 95}, "ギ", 2}};
  for (const Case& c : cases) {
    click(letters, c.at);
    EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:" + QString::fromUtf8(c.sent)}) << c.sent;
    EXPECT_EQ(site->getProperty("mkpKeyShiftCase").toInt16(), c.rowClass) << c.sent;
  }
}

TEST_F(TravikTest, DragOutGridsOpenSidewaysAndReleaseOnTheirCells) {
  flexgrid::FlexGrid* side = grid("mkExtendKanaGrid");
  flexgrid::FlexGrid* column = grid("mkExtendKana2Grid");
  // キ, second-row band, dragged 21 units right: the side grid with キ's candidates.
  press(letters, kKi);
  drag(letters, kKi + QPointF(21, 0));
  ASSERT_FALSE(side->isHidden());
  EXPECT_EQ(side->textMatrix(0, 0), "キャ");
  EXPECT_EQ(side->textMatrix(3, 1), "キタ");
  release(letters, cellCentre(side, 2, 1));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:キョウ"});
  EXPECT_TRUE(side->isHidden());
  EXPECT_EQ(dotAt(kKi), kKeyFace);

  struct Case {
    QPointF key;
    double dx;
    const char* gridName;  // the grid that opens, or null
    int row, col;          // the cell released on; -1 below the grid, -2 beside it
    const char* sent;      // null: nothing sent
  } cases[] = {
      {kKi, 20, nullptr, 0, 0, "キ"},                 // exactly 20 units: no grid, the key itself
      {kKi, 40, "mkExtendKanaGrid", -1, 0, nullptr},  // released beside the grid: nothing
      {kChi, 40, "mkExtendKanaGrid", 3, 1, ""},       // a word cell without a word
      {kKa, 40, "mkExtendKana2Grid", 4, 0, "カミ"},   // カ's fifth row
      {kKa, 40, "mkExtendKana2Grid", 1, 0, "カウ"},
      {kKe, 40, "mkExtendKana2Grid", 3, 0, "ケッ"},
      {kKe, 40, "mkExtendKana2Grid", -1, 0, "ケッ"},           // below its four rows: the last
      {kKa, 40, "mkExtendKana2Grid", -1, 0, "カミ"},           // below カ's five rows: the last
      {kKe, 40, "mkExtendKana2Grid", -2, 0, nullptr},          // beside it, on no drawn cell
      {kTsuSmall + QPointF(0, -25), 40, nullptr, 0, 0, "ッ"},  // row band 0 (Y 185): no grid
      {kFu, -40, nullptr, 0, 0, "フ"},                         // left: only with katakana input
  };
  for (const Case& c : cases) {
    const QString what = QString("%1 by %2").arg(c.sent ? QString::fromUtf8(c.sent) : "-").arg(c.dx);
    const QPointF at = c.key;
    press(letters, at);
    drag(letters, at + QPointF(c.dx, 0));
    flexgrid::FlexGrid* open = c.gridName ? grid(c.gridName) : nullptr;
    if (open) {
      ASSERT_FALSE(open->isHidden()) << qPrintable(what);
    } else {
      EXPECT_TRUE(side->isHidden() && column->isHidden()) << qPrintable(what);
    }
    const QPointF end = !open ? at + QPointF(c.dx, 0)
                        : c.row == -2 || (c.row == -1 && open == side)
                            ? at + QPointF(open == side ? 300 : 120, 0)
                        : c.row == -1 ? cellCentre(open, open->rows() - 1, 0) + QPointF(0, 60)
                                      : cellCentre(open, c.row, c.col);
    release(letters, end);
    EXPECT_EQ(takeEvents(), c.sent ? QStringList{"mkOutputChr:" + QString::fromUtf8(c.sent)} : QStringList())
        << qPrintable(what);
    EXPECT_TRUE(side->isHidden() && column->isHidden()) << qPrintable(what);
  }
}

// Every grid's rows are 46 pad units high to the pixel and all show whole; a
// release on each drawn row types that row, and a straight sideways drag ends
// on the row level with the press (row 2, 92 units below the grid's top).
TEST_F(TravikTest, DragOutGridRowsAreWholeAndEachDrawnRowIsTyped) {
  site->setProperty("mkKataKanaInput", true);
  takeEvents();
  const double unitsPerPixel = 570.0 / letters->innerHeightPixels();
  const struct {
    QPointF key;
    double dx;
    const char* gridName;
    QStringList column;  // the candidates of the column released on, top to bottom
    int col;
  } grids[] = {
      {kKi, 40, "mkExtendKanaGrid", {"キャー", "キュー", "キョー", "キタ"}, 1},
      {kKe, 40, "mkExtendKana2Grid", {"", "ケー", "ケッ", ""}, 0},
      {kKa, 40, "mkExtendKana2Grid", {"", "カー", "カッ", "", "カミ"}, 0},
      {kFu, -40, "mkExtendKana3Grid", {"ファ", "フィ", "フェ", "フォ"}, 0},
  };
  for (const auto& g : grids) {
    flexgrid::FlexGrid* open = grid(g.gridName);
    for (int r = 0; r < int(g.column.size()); ++r) {
      SCOPED_TRACE(qPrintable(g.column.join(' ') + " row " + QString::number(r)));
      press(letters, g.key);
      drag(letters, g.key + QPointF(g.dx, 0));
      ASSERT_FALSE(open->isHidden());
      ASSERT_EQ(open->rows(), g.column.size());
      const double rowUnits = pixelsOf(open->rowHeight(r)) * unitsPerPixel;
      EXPECT_LE(rowUnits, 46);
      EXPECT_GT(rowUnits, 46 - unitsPerPixel);
      EXPECT_LE(open->rowPos(r) + open->rowHeight(r), forms::pixelsToTwips(open->viewport()->height()));
      release(letters, cellCentre(open, r, g.col));
      EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:" + g.column[r]});
    }
  }
  // On the side grid below its rows, in the room its height leaves: the last row.
  flexgrid::FlexGrid* side = grid("mkExtendKanaGrid");
  press(letters, kKi);
  drag(letters, kKi + QPointF(40, 0));
  const double rowsEnd = pixelsOf(side->rowPos(3) + side->rowHeight(3));
  ASSERT_LT(rowsEnd + 1, side->viewport()->height());
  const double col1 = pixelsOf(side->colPos(1) + side->colWidth(1) / 2.0);
  release(letters, letters->pixelsToUnits(QPointF(side->geometry().topLeft()) + QPointF(col1, rowsEnd + 1)));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:キタ"});
  // Level with the press point: row 2 of the side and the column grid.
  press(letters, kKi);
  drag(letters, kKi + QPointF(100, 0));
  release(letters, kKi + QPointF(100, 0));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:キョー"});
  press(letters, kKe);
  drag(letters, kKe + QPointF(30, 0));
  release(letters, kKe + QPointF(30, 0));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:ケッ"});
}

TEST_F(TravikTest, OnePressDecidesOnceAndOnlyTheOpenGridIsRead) {
  flexgrid::FlexGrid* side = grid("mkExtendKanaGrid");
  // Right past 20, then back left past -20: the one decision stands, no second grid.
  press(letters, kKi);
  drag(letters, kKi + QPointF(30, 0));
  drag(letters, kKi + QPointF(-30, 0));
  EXPECT_FALSE(side->isHidden());
  EXPECT_TRUE(grid("mkExtendKana3Grid")->isHidden());
  release(letters, kKi + QPointF(-30, 0));
  EXPECT_EQ(takeEvents(), QStringList());  // left of the side grid: outside its cells

  // Katakana input: フ dragged left opens the left grid 200 units left of the press.
  site->setProperty("mkKataKanaInput", true);
  takeEvents();
  flexgrid::FlexGrid* left = grid("mkExtendKana3Grid");
  press(letters, kFu);
  drag(letters, kFu + QPointF(-30, 0));
  ASSERT_FALSE(left->isHidden());
  EXPECT_NEAR(left->left(), kFu.x() - 200, 3);
  EXPECT_EQ(left->textMatrix(0, 1), "ファー");
  release(letters, cellCentre(left, 0, 1));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:ファー"});
  // A release right of the press, where the hidden column grid would be: nothing.
  press(letters, kFu);
  drag(letters, kFu + QPointF(-30, 0));
  release(letters, kFu + QPointF(40, 0));
  EXPECT_EQ(takeEvents(), QStringList());
  // Under katakana spelling the column grid's first row holds no candidate.
  press(letters, kKe);
  drag(letters, kKe + QPointF(40, 0));
  EXPECT_EQ(grid("mkExtendKana2Grid")->textMatrix(1, 0), "ケー");
  release(letters, cellCentre(grid("mkExtendKana2Grid"), 0, 0));
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:"});
}

TEST_F(TravikTest, AlphabetKeysFollowShift) {
  clickButton(child<QWidget>("KanaOrABCLbl"));
  EXPECT_EQ(child<forms::Label>("KanaOrABCLbl")->caption(), "カナキー");
  EXPECT_TRUE(events.isEmpty());  // no mkSwitch for the kana/ABC label
  EXPECT_FALSE(child<QWidget>("ShiftCmd")->isHidden());
  click(letters, kLetterA);
  pressButton(child<QWidget>("ShiftCmd"));
  releaseButton(child<QWidget>("ShiftCmd"));
  click(letters, kLetterB);
  click(letters, kBang);
  EXPECT_EQ(takeEvents(), (QStringList{"mkOutputChr:a", "mkOutputChr:B", "mkOutputChr:!"}));
  // Kana keys and back: the capitals stay, and so does the highlight.
  clickButton(child<QWidget>("KanaOrABCLbl"));
  clickButton(child<QWidget>("KanaOrABCLbl"));
  EXPECT_EQ(child<forms::Command3D>("ShiftCmd")->backColor(), kButtonPressed);
  click(letters, kLetterA);
  // A drag never opens a grid on the ABC keys; the release sends the pressed key.
  press(letters, kLetterB);
  drag(letters, kLetterB + QPointF(60, 0));
  release(letters, kLetterB + QPointF(60, 0));
  // The domain buttons send once on the press, however long it is held.
  pressButton(child<QWidget>("CoJpCmd"));
  releaseButton(child<QWidget>("CoJpCmd"));
  EXPECT_EQ(takeEvents(), (QStringList{"mkOutputChr:A", "mkOutputChr:B", "mkOutputChr:.co.jp"}));
}

TEST_F(TravikTest, ANumberKeySendsOnThePressOnly) {
  press(numbers, kN3);
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:3"});
  EXPECT_EQ(colourAt(numbers, kN3 + QPointF(60, -50)), kGreen);
  release(numbers, kN9);  // moved off before the release: still repainted
  EXPECT_EQ(colourAt(numbers, kN3 + QPointF(60, -50)), kNumFace);
  click(numbers, kN5 + QPointF(89, 0));         // inside the open box
  click(numbers, kN5 + QPointF(90, 0));         // on its edge: no key
  click(numbers, kNumSpace + QPointF(100, 0));  // the space key's outer strip
  click(numbers, kNumSpace);
  click(numbers, kN6, Qt::MiddleButton);  // the middle button does nothing
  press(numbers, kN6, Qt::RightButton);
  EXPECT_EQ(takeEvents(), (QStringList{"mnOutputChr:5", "mnOutputChr:ｽﾍﾟｰｽ"}));
}

TEST_F(TravikTest, DwellTypesTheKeyThePointerRestsOn) {
  site->setProperty("mkMoveKeyInput", true);
  EXPECT_EQ(colourAt(letters, kGap), kDwellPad);
  forms::Timer* t = timer("mkTimer1");
  hover(letters, kKi);
  EXPECT_TRUE(t->isRunning());
  EXPECT_EQ(t->interval(), 200);
  tick("mkTimer1");
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:キ"});
  EXPECT_EQ(dotAt(kKi), kGreen);
  EXPECT_FALSE(t->isRunning());
  hover(letters, kKi + QPointF(5, 5));  // resting on the key sent: nothing more
  EXPECT_FALSE(t->isRunning());
  hover(letters, kA);  // another key: キ repainted, the count starts for ア
  EXPECT_EQ(dotAt(kKi), kKeyFace);
  tick("mkTimer1");
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:ア"});

  // Armed, then off every key: nothing fires for the key left behind.
  hover(letters, kChi);
  EXPECT_TRUE(t->isRunning());
  hover(letters, kGap);
  EXPECT_FALSE(t->isRunning());
  // Armed, then out of the pad.
  hover(letters, kChi);
  leave(letters);
  EXPECT_FALSE(t->isRunning());
  // Armed, then back onto the key sent last (label ア): the count for チ stops.
  hover(letters, kChi);
  hover(letters, kA);
  EXPECT_FALSE(t->isRunning());
  // Armed, then a press: the press is the action, nothing fires while it is held.
  hover(letters, kChi);
  press(letters, kGap);
  EXPECT_FALSE(t->isRunning());
  release(letters, kGap);
  takeEvents();
  // Armed, then dwell switched off.
  hover(letters, kChi);
  site->setProperty("mkMoveKeyInput", false);
  EXPECT_FALSE(t->isRunning());
  EXPECT_EQ(colourAt(letters, kGap), kPad);
  EXPECT_TRUE(events.isEmpty());
}

// The dwell on the real clock: its interval is real time.
TEST_F(TravikTest, DwellRealTimerFiresOnce) {
  forms::clock::Scoped realClock(false);
  site->setProperty("mkMoveKeyInput", true);
  site->setProperty("mkKeyInterval", int16_t(20));
  hover(letters, kKa);
  QTest::qWait(120);
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:カ"});
}

TEST_F(TravikTest, AClickedKeyIsNotRepeatedByDwell) {
  site->setProperty("mkMoveKeyInput", true);
  click(letters, kKi);
  takeEvents();
  hover(letters, kKi);
  EXPECT_FALSE(timer("mkTimer1")->isRunning());
  hover(letters, kA);
  tick("mkTimer1");
  hover(letters, kKi);
  tick("mkTimer1");
  EXPECT_EQ(takeEvents(), (QStringList{"mkOutputChr:ア", "mkOutputChr:キ"}));
  // A click on チ while dwell shows キ pressed: キ goes back to normal, チ is the
  // key shown and the one dwell does not repeat.
  press(letters, kChi);
  EXPECT_EQ(dotAt(kKi), kKeyFace);
  EXPECT_EQ(dotAt(kChi), kGreen);
  release(letters, kChi);
  hover(letters, kChi);
  EXPECT_FALSE(timer("mkTimer1")->isRunning());
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:チ"});
}

TEST_F(TravikTest, AFullRedrawForgetsTheKeyShownPressed) {
  site->setProperty("mkMoveKeyInput", true);
  hover(letters, kN);
  tick("mkTimer1");
  EXPECT_EQ(dotAt(kN), kGreen);
  takeEvents();
  // To the ABC keys, where nothing stands at ン's place; a press in a gap and its
  // release must not paint the old key there.
  clickButton(child<QWidget>("KanaOrABCLbl"));
  EXPECT_EQ(dotAt(kN), kDwellPad);
  click(letters, {700, 240});
  EXPECT_EQ(takeEvents(), QStringList{"mkOutputChr:"});
  EXPECT_EQ(dotAt(kN), kDwellPad);
}

TEST_F(TravikTest, NumberPadDwell) {
  site->setProperty("mnMoveKeyInput", true);
  forms::Timer* t = timer("mnTimer1");
  hover(numbers, kN9);
  EXPECT_EQ(t->interval(), 300);
  hover(numbers, kN9 + QPointF(30, 30));  // small moves restart the wait
  tick("mnTimer1");
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:9"});
  hover(numbers, kN9 + QPointF(10, 0));
  EXPECT_FALSE(t->isRunning());
  hover(numbers, kN6);
  EXPECT_EQ(colourAt(numbers, kN9 + QPointF(60, -50)), kNumFace);
  tick("mnTimer1");
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:6"});
  // With "6" shown pressed, a press in a gap and its release repaint "6".
  click(numbers, kNumGap);
  EXPECT_EQ(colourAt(numbers, kN6 + QPointF(60, -50)), kNumFace);
  // A press on a key that dwell did not fire sends nothing and paints nothing.
  press(numbers, kN3);
  EXPECT_EQ(colourAt(numbers, kN3 + QPointF(60, -50)), kNumFace);
  release(numbers, kN3);
  EXPECT_TRUE(takeEvents().isEmpty());
  // Off every key, out of the pad, dwell off: the count stops.
  hover(numbers, kN5);
  hover(numbers, kNumGap);
  EXPECT_FALSE(t->isRunning());
  hover(numbers, kN5);
  leave(numbers);
  EXPECT_FALSE(t->isRunning());
  hover(numbers, {450, 400});  // 丁目, then straight onto the 消去 button beside it
  enter(child<QWidget>("mnOneLineClearCmd"));
  EXPECT_FALSE(t->isRunning());
  hover(numbers, kN5);
  site->setProperty("mnMoveKeyInput", false);
  EXPECT_FALSE(t->isRunning());
  // A move with a button held does no dwell work but is reported.
  site->setProperty("mnMoveKeyInput", true);
  const int before = moves["mnMouseMove"];
  drag(numbers, kN5, Qt::LeftButton);
  EXPECT_FALSE(t->isRunning());
  EXPECT_EQ(moves["mnMouseMove"], before + 1);
}

TEST_F(TravikTest, FunctionButtonsSendTheirWordsOnTheRelease) {
  site->setProperty("EnableReturnCmd", true);
  site->setProperty("EnableFowordCmd", true);
  const std::pair<const char*, const char*> buttons[] = {{"mnDeleteLeftCmd", "BS"},
                                                         {"mnDeleteRightCmd", "Del"},
                                                         {"mkFowordCmd", "Fwd"},
                                                         {"mnOneLineClearCmd", "Clear"},
                                                         {"ReturnDataCmd", "Return"}};
  for (const auto& [name, word] : buttons) {
    auto* b = child<forms::Command3D>(name);
    pressButton(b);
    EXPECT_EQ(b->backColor(), kButtonPressed) << name;
    EXPECT_TRUE(events.isEmpty()) << name;
    releaseButton(b);
    EXPECT_EQ(b->backColor(), kButtonNormal) << name;
    EXPECT_EQ(takeEvents(), QStringList{QString("mnOutputChr:") + word}) << name;
  }
  // By dwell, each once, with both pads' dwell on.
  site->setProperty("mkMoveKeyInput", true);
  site->setProperty("mnMoveKeyInput", true);
  for (const auto& [name, word] : buttons) {
    auto* b = child<forms::Command3D>(name);
    leave(b);  // the clicks above left the pointer on it
    enter(b);
    tick("mnKeyTmr");
    EXPECT_EQ(b->backColor(), kButtonPressed) << name;
    leave(b);
    EXPECT_EQ(takeEvents(), QStringList{QString("mnOutputChr:") + word}) << name;
  }
  site->setProperty("EnableReturnCmd", false);
  clickButton(child<QWidget>("ReturnDataCmd"));
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(TravikTest, FunctionButtonsByDwellSendOncePerAction) {
  site->setProperty("mnMoveKeyInput", true);
  auto* bs = child<forms::Command3D>("mnDeleteLeftCmd");
  auto* clear = child<forms::Command3D>("mnOneLineClearCmd");
  forms::Timer* t = timer("mnKeyTmr");
  enter(bs);
  EXPECT_EQ(t->interval(), 300);
  tick("mnKeyTmr");
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:BS"});
  EXPECT_EQ(bs->backColor(), kButtonPressed);
  leave(bs);
  EXPECT_EQ(bs->backColor(), kButtonNormal);
  // Fired, then the pointer over the control's own strip below the pads: the
  // button goes back to normal.
  enter(bs);
  tick("mnKeyTmr");
  QWidget* surface = site->control();
  padtest::mouse(surface, QEvent::MouseMove, QPointF(10, surface->height() - 3), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(bs->backColor(), kButtonNormal);
  leave(bs);
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:BS"});
  // Held past the interval: one command, at the release.
  enter(clear);
  pressButton(clear);
  EXPECT_FALSE(t->isRunning());
  releaseButton(clear);
  EXPECT_EQ(takeEvents(), QStringList{"mnOutputChr:Clear"});
  leave(clear);
  // 戻す follows the letter pad's dwell, which is off.
  site->setProperty("EnableReturnCmd", true);
  enter(child<QWidget>("ReturnDataCmd"));
  EXPECT_FALSE(t->isRunning());
  leave(child<QWidget>("ReturnDataCmd"));
  // With it on, a 戻す that the host disables while armed sends nothing.
  site->setProperty("mkMoveKeyInput", true);
  enter(child<QWidget>("ReturnDataCmd"));
  site->setProperty("EnableReturnCmd", false);
  if (t->isRunning()) emit t->Tick();
  EXPECT_TRUE(events.isEmpty());
  site->setProperty("mkMoveKeyInput", false);
  // Dwell switched off while a button is armed: nothing fires.
  enter(bs);
  site->setProperty("mnMoveKeyInput", false);
  EXPECT_FALSE(t->isRunning());
  EXPECT_EQ(bs->backColor(), kButtonNormal);
  // A move over the number pad stops a pending button dwell.
  site->setProperty("mnMoveKeyInput", true);
  leave(bs);
  enter(bs);
  hover(numbers, kNumGap);
  EXPECT_FALSE(t->isRunning());
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(TravikTest, TheRightButtonPushesTheKeyboardInAndOut) {
  press(letters, kKi, Qt::RightButton);
  EXPECT_TRUE(events.isEmpty());
  release(letters, kKi, Qt::RightButton);
  EXPECT_EQ(takeEvents(), QStringList{"mkMousePushIn"});
  EXPECT_EQ(colourAt(letters, {700, -10}), kBar);
  EXPECT_EQ(colourAt(numbers, {250, 500}), kBar);
  // The number pad keeps its own state: its first right release pushes in again.
  click(numbers, kN5, Qt::RightButton);
  EXPECT_EQ(takeEvents(), QStringList{"mnMousePushIn"});
  click(letters, kGap, Qt::RightButton);
  EXPECT_EQ(takeEvents(), QStringList{"mkMousePushOut"});
  EXPECT_EQ(colourAt(letters, {700, -10}), kPad);
  EXPECT_EQ(colourAt(numbers, {250, 500}), kPad);
  // A mode change redraws without the bar; the pad stays pushed in by its flag.
  click(numbers, kN5, Qt::RightButton);
  EXPECT_EQ(takeEvents(), QStringList{"mnMousePushOut"});
}

TEST_F(TravikTest, TheRedrawMethodsDrawTheBarForANumericOneOnly) {
  const std::pair<Variant, bool> cases[] = {{Variant(int16_t(1)), true},  {Variant(1.0), true},
                                            {Variant(int16_t(0)), false}, {Variant(int16_t(2)), false},
                                            {Variant(true), false},       {Variant(), false},
                                            {Variant("1"), true},         {Variant("x"), false}};
  for (const auto& [bar, drawn] : cases) {
    site->call("DispKanaKeyBoard", Args{bar});
    EXPECT_EQ(colourAt(letters, {700, -10}) == kBar, drawn) << bar.toString().toStdString();
    site->call("DispABCKeyBoard", Args{bar});
    EXPECT_EQ(colourAt(letters, {700, -10}) == kBar, drawn) << bar.toString().toStdString();
  }
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(site->getProperty("mkDisplayKeyType").toInt16(), 1);  // they draw and change nothing
}

TEST_F(TravikTest, ModesAreExclusiveAndValuesOutOfRangeAreRefused) {
  site->setProperty("mkKataKanaInput", true);
  EXPECT_EQ(site->setProperty("mkInsertMode", true), Status::Ok);
  EXPECT_TRUE(flag("mkInsertMode"));
  EXPECT_FALSE(flag("mkKataKanaInput"));
  EXPECT_EQ(takeEvents(), (QStringList{"mkSwitch", "mkSwitch"}));
  site->setProperty("mkKataKanaInput", true);
  site->setProperty("mkDisplayKeyType", int16_t(2));
  EXPECT_FALSE(flag("mkKataKanaInput"));
  EXPECT_FALSE(flag("mkInsertMode"));
  EXPECT_FALSE(child<QWidget>("CoJpCmd")->isHidden());
  EXPECT_EQ(child<forms::Label>("KanaOrABCLbl")->caption(), "ABCキー");
  takeEvents();

  struct Bad {
    const char* name;
    Variant value;
  } bad[] = {{"mkDisplayKeyType", Variant(int16_t(3))}, {"mkDisplayKeyType", Variant(int16_t(0))},
             {"mkInsertMode", Variant(int16_t(1))},     {"mkKataKanaInput", Variant(int16_t(2))},
             {"mkMoveKeyInput", Variant(int16_t(7))},   {"mnMoveKeyInput", Variant("maybe")},
             {"mkKeyInterval", Variant(int16_t(0))},    {"mnKeyInterval", Variant(int16_t(-300))}};
  for (const Bad& b : bad) {
    const Variant before = site->getProperty(b.name);
    EXPECT_NE(site->setProperty(b.name, b.value), Status::Ok) << b.name;
    EXPECT_EQ(site->getProperty(b.name), before) << b.name;
  }
  EXPECT_TRUE(events.isEmpty());
  // The kana/ABC label still works after a refused key type.
  clickButton(child<QWidget>("KanaOrABCLbl"));
  EXPECT_EQ(site->getProperty("mkDisplayKeyType").toInt16(), 1);
  // The mode labels toggle as an exclusive pair and show the kana keys.
  clickButton(child<QWidget>("KatakanaYesNoLbl"));
  clickButton(child<QWidget>("InsertChrLbl"));
  EXPECT_TRUE(flag("mkInsertMode"));
  EXPECT_FALSE(flag("mkKataKanaInput"));
  EXPECT_EQ(child<forms::Label>("InsertChrLbl")->backColor(), kButtonPressed);
  EXPECT_EQ(child<forms::Label>("KatakanaYesNoLbl")->backColor(), kButtonNormal);
  EXPECT_EQ(takeEvents(), (QStringList{"mkSwitch", "mkSwitch"}));
}

TEST_F(TravikTest, EveryMoveIsReported) {
  hover(letters, kKi);
  press(letters, kKi);
  drag(letters, kKi + QPointF(30, 0));
  release(letters, kKi + QPointF(30, 0));
  hover(numbers, kN5);
  EXPECT_EQ(moves["mkMouseMove"], 2);
  EXPECT_EQ(moves["mnMouseMove"], 1);
}

}  // namespace
