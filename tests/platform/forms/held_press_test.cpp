// The held press: a left press held still is a right click, for touch users.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include "QtPrint.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/HeldPress.h"

namespace {

// A control that logs the mouse and context-menu events it gets.
class Logged : public QWidget {
 public:
  QStringList log;

 protected:
  void mousePressEvent(QMouseEvent* e) override { log << QStringLiteral("press %1").arg(name(e)); }
  void mouseReleaseEvent(QMouseEvent* e) override { log << QStringLiteral("release %1").arg(name(e)); }
  void mouseMoveEvent(QMouseEvent*) override { log << QStringLiteral("move"); }
  void contextMenuEvent(QContextMenuEvent* e) override {
    log << QStringLiteral("menu %1,%2").arg(e->pos().x()).arg(e->pos().y());
  }

 private:
  static QString name(QMouseEvent* e) {
    return QStringLiteral("%1 %2,%3")
        .arg(e->button() == Qt::RightButton ? "right" : "left")
        .arg(e->position().x())
        .arg(e->position().y());
  }
};

class HeldPressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    control.resize(200, 100);
    control.setMouseTracking(true);
    control.show();
    forms::giveHeldPress(&control);
    forms::giveHeldPress(&control);  // once is enough
  }
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                  : type == QEvent::MouseMove      ? Qt::MouseButtons(Qt::LeftButton)
                                                                   : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent e(type, at, control.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(&control, &e);
  }
  Logged control;
};

TEST_F(HeldPressTest, APressHeldStillIsARightClickAndEndsWithoutALeftClick) {
  send(QEvent::MouseButtonPress, {40, 30});
  forms::clock::advance(forms::kHeldPressMs - 1);
  EXPECT_EQ(control.log, QStringList({"press left 40,30"}));
  send(QEvent::MouseMove, {44, 33});  // a finger is never quite still
  forms::clock::advance(1);
  EXPECT_EQ(control.log, QStringList({"press left 40,30", "move", "press right 40,30", "release right 40,30",
                                      "menu 40,30"}));
  control.log.clear();
  send(QEvent::MouseMove, {60, 33});
  send(QEvent::MouseButtonRelease, {60, 33});
  EXPECT_TRUE(control.log.isEmpty());  // the rest of the held press is not the control's
  // The next tap is the control's again.
  send(QEvent::MouseButtonPress, {10, 10});
  send(QEvent::MouseButtonRelease, {10, 10});
  forms::clock::advance(2 * forms::kHeldPressMs);
  EXPECT_EQ(control.log, QStringList({"press left 10,10", "release left 10,10"}));
}

TEST_F(HeldPressTest, ATapADragAndARightClickStayWhatTheyAre) {
  send(QEvent::MouseButtonPress, {40, 30});
  forms::clock::advance(forms::kHeldPressMs / 2);
  send(QEvent::MouseButtonRelease, {40, 30});
  forms::clock::advance(forms::kHeldPressMs);
  send(QEvent::MouseButtonPress, {40, 30});
  send(QEvent::MouseMove, {40 + forms::kHeldPressSlopPixels + 1, 30});
  forms::clock::advance(forms::kHeldPressMs);
  send(QEvent::MouseButtonRelease, {49, 30});
  send(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
  forms::clock::advance(forms::kHeldPressMs);
  send(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
  EXPECT_EQ(control.log, QStringList({"press left 40,30", "release left 40,30", "press left 40,30", "move",
                                      "release left 49,30", "press right 5,5", "release right 5,5"}));
}

// A key of an on-screen keyboard is held for longer, and a press the control
// takes as a gesture of its own (a drag-out of a key's kana) holds nothing.
TEST(HeldKey, IsHeldLongerAndAGestureOfTheControlsOwnIsNoHold) {
  Logged control;
  control.resize(200, 100);
  control.show();
  forms::giveHeldPress(&control, forms::kHeldKeyMs);
  auto send = [&](QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, control.mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&control, &e);
  };
  send(QEvent::MouseButtonPress, {40, 30});
  forms::clock::advance(forms::kHeldPressMs);
  EXPECT_EQ(control.log, QStringList({"press left 40,30"}));  // a slow tap still
  forms::clock::advance(forms::kHeldKeyMs - forms::kHeldPressMs);
  EXPECT_EQ(control.log,
            QStringList({"press left 40,30", "press right 40,30", "release right 40,30", "menu 40,30"}));
  send(QEvent::MouseButtonRelease, {40, 30});
  control.log.clear();
  send(QEvent::MouseButtonPress, {40, 30});
  forms::cancelHeldPress(&control);
  forms::clock::advance(2 * forms::kHeldKeyMs);
  send(QEvent::MouseButtonRelease, {40, 30});
  EXPECT_EQ(control.log, QStringList({"press left 40,30", "release left 40,30"}));
}

TEST_F(HeldPressTest, AHiddenControlGetsNoRightClick) {
  send(QEvent::MouseButtonPress, {40, 30});
  control.hide();
  forms::clock::advance(forms::kHeldPressMs);
  EXPECT_EQ(control.log, QStringList({"press left 40,30"}));
}

}  // namespace

namespace {

// Fault mended: a step button held down repeated ten times a second after a
// third of a second (10 to 1 within a second). A tap is one step; held, it
// steps after half a second and then five times a second, and the finger's
// lifting adds no step.
TEST(HeldStep, AHeldStepRepeatsAtAPaceAFingerCanStopOn) {
  forms::CommandButton button;
  button.resize(40, 30);
  button.show();
  forms::giveHeldStep(&button);
  int steps = 0;
  QObject::connect(&button, &forms::CommandButton::Click, [&] { ++steps; });
  const QPointF at(20, 15);
  auto send = [&](QEvent::Type type) {
    QMouseEvent e(type, at, button.mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&button, &e);
  };
  send(QEvent::MouseButtonPress);
  forms::clock::advance(100);
  send(QEvent::MouseButtonRelease);
  EXPECT_EQ(steps, 1);  // a tap

  steps = 0;
  send(QEvent::MouseButtonPress);
  forms::clock::advance(forms::kHeldStepDelayMs - 1);
  EXPECT_EQ(steps, 0);
  forms::clock::advance(1);
  EXPECT_EQ(steps, 1);
  forms::clock::advance(1000 - forms::kHeldStepDelayMs);  // a second held in all
  EXPECT_EQ(steps, 1 + (1000 - forms::kHeldStepDelayMs) / forms::kHeldStepMs);
  EXPECT_LE(steps, 5);
  send(QEvent::MouseButtonRelease);
  EXPECT_EQ(steps, 1 + (1000 - forms::kHeldStepDelayMs) / forms::kHeldStepMs);
  EXPECT_FALSE(button.isDown());
  forms::clock::advance(1000);  // nothing after the finger lifted
  EXPECT_EQ(steps, 1 + (1000 - forms::kHeldStepDelayMs) / forms::kHeldStepMs);
}

}  // namespace
