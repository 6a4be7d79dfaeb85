// The number keypad driven as its host drives it: created by class name through
// the registry the build wrote, reached late-bound, used with the mouse.
#include <gtest/gtest.h>

#include "platform/automation/ControlSite.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/ThreeD.h"
#include "support/PadPointer.h"

using namespace automation;
using padtest::PadPointer;

namespace {

constexpr int64_t kPadColor = 0xF7CEAA, kDwellPadColor = 0xFFBFBF;
constexpr int64_t kFace = 0xFFFFE6, kPressedFace = 0x8000;
constexpr int64_t kButtonPressed = 14167615, kButtonRest = 0xFF8080;

struct Key {
  float x, y;
};
constexpr Key K0{-350, -350}, K2{-130, 400}, K3{90, 400}, K5{-130, 150}, K6{90, 150}, K7{-350, -100},
    K8{-130, -100};
constexpr Key SPACE{800, 400}, CHOME{450, 400}, GAP{-240, 150};

class QuorinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qunsetenv("TAVIMO_CONTROL_REGISTRY");
    site = std::make_unique<ControlSite>(&host, "Quorin.QuorinOCX", "QuorinOCX1");
    ASSERT_FALSE(site->isEmpty());
    QWidget* c = site->control();
    pad = std::make_unique<PadPointer>(c->findChild<forms::PictureBox*>("mnQuorinPic"));
    keyTimer = c->findChild<forms::Timer*>("mnTimer1");
    buttonTimer = c->findChild<forms::Timer*>("mnKeyTmr");
    ASSERT_TRUE(keyTimer && buttonTimer);
    site->bindEvent("OutputChr", [this](Args& a) { out << a[0].toString(); });
    site->bindEvent("Click", [this](Args&) { ++clicks; });
    site->onPropertyChanged([this](const QString& name) { changed << name; });
    host.show();
  }

  forms::Command3D* button(const char* name) const {
    auto* b = site->control()->findChild<forms::Command3D*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  QStringList takeOut() { return std::exchange(out, {}); }
  void set(const char* name, const Variant& v) { ASSERT_EQ(site->setProperty(name, v), Status::Ok); }
  // The face of a key as the pad shows it, in a corner below its label.
  int64_t face(Key k) const { return pad->colourAt(k.x - 85, k.y - 65); }

  QWidget host;
  std::unique_ptr<ControlSite> site;
  std::unique_ptr<PadPointer> pad;
  forms::Timer *keyTimer = nullptr, *buttonTimer = nullptr;
  QStringList out, changed;
  int clicks = 0;
};

TEST_F(QuorinTest, StartsWithSixteenKeysOnThePad) {
  EXPECT_EQ(site->getProperty("KeyInterval"), Variant(int16_t(300)));
  EXPECT_EQ(site->getProperty("MoveKeyInput"), Variant(false));
  EXPECT_EQ(site->getProperty(0x68030003), Variant(false));  // EnableReturnCmd
  EXPECT_EQ(site->getProperty(0x68030002), Variant(false));  // EnableFowordCmd
  EXPECT_FALSE(button("ReturnDataCmd")->isEnabled());
  EXPECT_FALSE(button("mkFowordCmd")->isEnabled());
  for (Key k : {K0, K5, SPACE, CHOME}) EXPECT_EQ(face(k), kFace);
  EXPECT_EQ(pad->colourAt(SPACE.x + 100, SPACE.y), kFace);  // the space key is wider
  EXPECT_EQ(pad->colourAt(K5.x + 100, K5.y), 0xDCB8B8);     // the shadow around a face
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y + 120), kPadColor);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(QuorinTest, APressTypesTheKeyAtOnce) {
  const struct {
    float x, y;
    QStringList typed;
  } presses[] = {
      {-41, 150, {"5"}},              // inside the face of 5, whose centre is (-130, 150)
      {-40, 150, {}},                 // on its edge: no key
      {SPACE.x, SPACE.y, {"ｽﾍﾟｰｽ"}},  // the label, not a space
      {895, 400, {}},                 // the space key's wide face does not answer a press
      {CHOME.x, CHOME.y, {"丁目"}},
      {K0.x, K0.y, {"0"}},
      {-130, -350, {"."}},
      {90, -350, {"-"}},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    pad->press(p.x, p.y);
    EXPECT_EQ(takeOut(), p.typed);
    pad->move(p.x + 200, p.y, Qt::LeftButton);  // holding it types nothing more
    pad->release(p.x + 200, p.y);
    EXPECT_TRUE(out.isEmpty());
  }
  // The face shows pressed from the press to the release.
  pad->press(K2.x, K2.y);
  EXPECT_EQ(face(K2), kPressedFace);
  pad->release(K2.x, K2.y);
  EXPECT_EQ(face(K2), kFace);
  // Other buttons do nothing.
  pad->press(K3.x, K3.y, Qt::RightButton);
  pad->release(K3.x, K3.y, Qt::RightButton);
  pad->press(K3.x, K3.y, Qt::MiddleButton);
  EXPECT_EQ(face(K3), kFace);
  EXPECT_EQ(takeOut(), QStringList({"2"}));
  EXPECT_EQ(clicks, 0);
}

// A key looks after its press exactly as before it, the entry window's pad as
// the list window's does.
TEST_F(QuorinTest, AKeyLooksAfterItsPressAsBeforeIt) {
  const Key keys[] = {K0, {-350, 400}, K2,         K3,    {-350, 150}, K5,          K6,    K7,
                      K8, {90, -100},  {90, -350}, CHOME, {450, 150},  {450, -100}, SPACE, {-130, -350}};
  forms::PictureBox* picture = site->control()->findChild<forms::PictureBox*>("mnQuorinPic");
  for (const Key k : keys) {
    const QImage before = picture->image().copy();
    pad->press(k.x, k.y);
    EXPECT_NE(picture->image(), before);
    pad->release(k.x, k.y);
    EXPECT_EQ(picture->image(), before) << k.x << "," << k.y;
  }
  EXPECT_EQ(takeOut().size(), 16);
}

TEST_F(QuorinTest, DwellTypesAKeyOncePerRest) {
  set("MoveKeyInput", true);
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y + 120), kDwellPadColor);
  // The very first rest may be on "0".
  pad->move(K0.x, K0.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({"0"}));
  pad->move(K7.x, K7.y);
  EXPECT_EQ(keyTimer->interval(), 300);
  pad->move(K7.x + 10, K7.y);  // small moves before the tick restart the wait
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({"7"}));
  EXPECT_EQ(face(K7), kPressedFace);
  pad->move(K7.x + 20, K7.y + 20);  // within its disc: nothing more
  EXPECT_FALSE(padtest::elapse(keyTimer));
  pad->move(K8.x, K8.y);  // onto 8: 7 shows normal, 8 counts down
  EXPECT_EQ(face(K7), kFace);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({"8"}));
  pad->move(GAP.x, GAP.y);  // 80 units or more from every centre
  EXPECT_EQ(face(K8), kFace);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  // Moves with a button held do no dwell work.
  pad->move(K5.x, K5.y, Qt::LeftButton);
  EXPECT_FALSE(keyTimer->isRunning());
}

TEST_F(QuorinTest, DwellDoesNotTypeACrossedKey) {
  set("MoveKeyInput", true);
  pad->move(K5.x, K5.y);
  pad->move(GAP.x, GAP.y);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  pad->move(K5.x, K5.y);
  pad->leave();
  EXPECT_FALSE(padtest::elapse(keyTimer));
  pad->move(K5.x, K5.y);
  set("MoveKeyInput", false);
  EXPECT_FALSE(padtest::elapse(keyTimer));
  EXPECT_TRUE(out.isEmpty());
}

// With dwell input on, a press types only the key that dwell typed last; a
// press that types nothing shows nothing, and the key shown pressed is the one
// that goes back to normal.
TEST_F(QuorinTest, PressesWithDwellInputShowOnlyWhatTheyType) {
  set("MoveKeyInput", true);
  pad->press(K3.x, K3.y);
  EXPECT_EQ(face(K3), kFace);
  pad->release(K3.x, K3.y);
  EXPECT_TRUE(out.isEmpty());

  pad->move(K6.x, K6.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  EXPECT_EQ(takeOut(), QStringList({"6"}));
  // A press between the keys, then its release: 6 goes back to normal and no
  // other key is painted.
  pad->press(GAP.x, GAP.y);
  pad->release(GAP.x, GAP.y);
  EXPECT_EQ(face(K6), kFace);
  EXPECT_EQ(pad->colourAt(0, 0), kDwellPadColor);  // nothing drawn around the scale's origin
  // The key that dwell typed last types by a press as well.
  pad->press(K6.x, K6.y);
  EXPECT_EQ(takeOut(), QStringList({"6"}));
  EXPECT_EQ(face(K6), kPressedFace);
  pad->release(K6.x, K6.y);
  EXPECT_EQ(face(K6), kFace);
  // A value that is neither True nor False is kept and leaves dwell input
  // off: a press types as without dwell input, and a rest types nothing.
  set("MoveKeyInput", Variant(int16_t(3)));
  EXPECT_EQ(site->getProperty("MoveKeyInput"), Variant(int16_t(3)));
  pad->tap(K5.x, K5.y);
  EXPECT_EQ(takeOut(), QStringList({"5"}));
  pad->move(K3.x, K3.y);
  EXPECT_FALSE(padtest::elapse(keyTimer));
}

// Switching dwell input redraws the whole pad: a key still shown pressed looks
// normal and no longer counts as pressed, so the next press types.
TEST_F(QuorinTest, ARedrawEndsThePressedKey) {
  set("MoveKeyInput", true);
  pad->move(K7.x, K7.y);
  ASSERT_TRUE(padtest::elapse(keyTimer));
  set("MoveKeyInput", false);
  EXPECT_EQ(face(K7), kFace);
  EXPECT_EQ(pad->colourAt(GAP.x, GAP.y + 120), kPadColor);
  pad->tap(K5.x, K5.y);
  EXPECT_EQ(takeOut(), QStringList({"7", "5"}));
  EXPECT_EQ(changed, QStringList({"MoveKeyInput", "MoveKeyInput"}));
}

TEST_F(QuorinTest, FunctionButtonsByPressAndByDwell) {
  set("EnableReturnCmd", true);
  set("EnableFowordCmd", true);
  const struct {
    const char* button;
    const char* word;
  } buttons[] = {{"mnDeleteLeftCmd", "BS"},
                 {"mnDeleteRightCmd", "Del"},
                 {"mkFowordCmd", "Fwd"},
                 {"mnOneLineClearCmd", "Clear"},
                 {"ReturnDataCmd", "Return"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    forms::Command3D* w = button(b.button);
    padtest::clickButton(w);
    EXPECT_EQ(takeOut(), QStringList({b.word}));
    EXPECT_EQ(w->backColor(), kButtonRest);
    padtest::leave(w);
  }
  set("MoveKeyInput", true);
  set("KeyInterval", 1000);
  EXPECT_EQ(site->getProperty("KeyInterval"), Variant(int16_t(1000)));
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    forms::Command3D* w = button(b.button);
    padtest::enter(w);
    EXPECT_EQ(buttonTimer->interval(), 1000);
    ASSERT_TRUE(padtest::elapse(buttonTimer));
    EXPECT_EQ(takeOut(), QStringList({b.word}));
    EXPECT_EQ(w->backColor(), kButtonPressed);
    padtest::leave(w);
    EXPECT_EQ(w->backColor(), kButtonRest);
  }
  // A button fired by dwell goes back to normal when the pointer moves over the
  // keypad's own surface beside the pad.
  forms::Command3D* clear = button("mnOneLineClearCmd");
  padtest::enter(clear);
  ASSERT_TRUE(padtest::elapse(buttonTimer));
  EXPECT_EQ(clear->backColor(), kButtonPressed);
  QWidget* surface = site->control();
  padtest::mouse(surface, QEvent::MouseMove, QPointF(surface->width() - 2, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(clear->backColor(), kButtonRest);
  EXPECT_EQ(takeOut(), QStringList({"Clear"}));
  padtest::leave(clear);
  // Moving from a button onto the pad before the interval sends nothing.
  forms::Command3D* del = button("mnDeleteRightCmd");
  padtest::enter(del);
  pad->move(GAP.x, GAP.y);
  EXPECT_FALSE(padtest::elapse(buttonTimer));
  padtest::leave(del);
  // A disabled undo button sends nothing, by click or by dwell.
  set("EnableReturnCmd", false);
  forms::Command3D* ret = button("ReturnDataCmd");
  padtest::clickButton(ret);
  padtest::enter(ret);
  EXPECT_FALSE(padtest::elapse(buttonTimer));
  EXPECT_TRUE(out.isEmpty());
}

// A real rest, timed by the clock.
TEST_F(QuorinTest, DwellFiresAfterTheIntervalOnTheClock) {
  set("MoveKeyInput", true);
  set("KeyInterval", 30);
  pad->move(K3.x, K3.y);
  for (int i = 0; i < 200 && out.isEmpty(); ++i) forms::WaitSeconds(0.01);
  forms::WaitSeconds(0.1);
  EXPECT_EQ(takeOut(), QStringList({"3"}));
}

}  // namespace
