// Picture box: persistent drawing in a user scale (also with the Y axis up),
// pen-width dots, boxes, text placed by its top-left corner, pointer events in
// the scale with the pointer held from press to release, children in the scale.
#include <gtest/gtest.h>

#include <QTest>

#include "QtPrint.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

namespace {

constexpr int64_t kPad = 0xF7CEAA;
constexpr int64_t kBar = 0xE00000;

class PictureTest : public ::testing::Test {
 protected:
  forms::Form form;
  forms::PictureBox* pad = new forms::PictureBox(&form);
  void SetUp() override {
    form.setClientSize(9000, 6000);
    pad->setBorderStyle(0);
    pad->setBounds(0, 0, 3000, 1500);  // 200 x 100 pixels
    pad->setBackColor(kPad);
    pad->cls();
  }
  QColor at(int x, int y) const { return pad->image().pixelColor(x, y); }
};

TEST_F(PictureTest, YUpScaleMapsTheCornersAndAFilledBarLiesAlongTheTop) {
  // Set in the order the number pad sets it.
  pad->setScaleHeight(-1100);
  pad->setScaleWidth(1500);
  pad->setScaleTop(550);
  pad->setScaleLeft(-500);
  EXPECT_EQ(pad->scaleMode(), forms::vbUser);
  EXPECT_EQ(pad->toDevice(QPointF(-500, 550)), QPointF(0, 0));
  EXPECT_EQ(pad->toDevice(QPointF(1000, -550)), QPointF(200, 100));
  pad->line(-500, 550, 1000, 470, kBar, forms::kFilledBox);  // 80 units = 7.3 pixels high
  EXPECT_EQ(at(100, 3), forms::toQColor(kBar));
  EXPECT_EQ(at(100, 12), forms::toQColor(kPad));
  EXPECT_DOUBLE_EQ(pad->currentX(), 1000);
  EXPECT_DOUBLE_EQ(pad->currentY(), 470);
}

TEST_F(PictureTest, DrawingPersistsUntilClsClearsToTheBackColour) {
  pad->setScale(0, 0, 200, 100);
  pad->line(10, 10, 50, 50, 0x0000FF, forms::kFilledBox);
  pad->hide();
  pad->show();
  pad->setForeColor(0x00FF00);  // colours for what follows only
  pad->setFontBold(true);
  pad->setBounds(0, 0, 4500, 2250);  // growing keeps what is there
  EXPECT_EQ(at(30, 30), QColor(255, 0, 0));
  pad->cls();
  EXPECT_EQ(at(30, 30), forms::toQColor(kPad));
  EXPECT_EQ(pad->currentX(), 0);
  EXPECT_EQ(pad->currentY(), 0);
  pad->line(10, 10, 50, 50, 0x0000FF, forms::kFilledBox);
  pad->setBackColor(0xFFBFBF);  // a new background clears as well
  EXPECT_EQ(at(30, 30), forms::toQColor(0xFFBFBF));
}

TEST_F(PictureTest, ADotIsACircleWhoseDiameterIsThePenWidthInPixels) {
  pad->setScale(0, -30, 1400, 570);
  pad->setDrawWidth(24);
  const QPointF centre = pad->toDevice(QPointF(700, 250));
  pad->pset(700, 250, 0x00FF00);
  const int cx = int(centre.x()), cy = int(centre.y());
  EXPECT_EQ(at(cx, cy), QColor(0, 255, 0));
  EXPECT_EQ(at(cx + 10, cy), QColor(0, 255, 0));
  EXPECT_EQ(at(cx, cy - 10), QColor(0, 255, 0));
  EXPECT_EQ(at(cx + 14, cy), forms::toQColor(kPad));
  EXPECT_EQ(at(cx + 9, cy + 9), forms::toQColor(kPad));  // a circle, not a square
}

TEST_F(PictureTest, AnOutlinedBoxLeavesItsInsideAndALineUsesTheForeColourByDefault) {
  pad->setScaleMode(forms::vbPixels);
  pad->setForeColor(0x0000FF);
  pad->line(10, 10, 60, 60, -1, forms::kBox);
  pad->line(100, 10, 150, 10);
  EXPECT_EQ(at(10, 30), QColor(255, 0, 0));
  EXPECT_EQ(at(30, 30), forms::toQColor(kPad));
  EXPECT_EQ(at(120, 10), QColor(255, 0, 0));
  pad->setFillStyle(forms::vbFSSolid);
  pad->setFillColor(0x00FF00);
  pad->line(10, 70, 40, 95, 0x0000FF, forms::kBox);
  EXPECT_EQ(at(25, 82), QColor(0, 255, 0));
}

TEST_F(PictureTest, PrintPutsTheTextsTopLeftCornerAtTheCurrentPosition) {
  pad->setScale(0, 0, 200, 100);
  pad->setFontSize(12);
  pad->setForeColor(0x000000);
  pad->setCurrentX(50);
  pad->setCurrentY(40);
  const QString text = QString::fromUtf8("ア");
  const double w = pad->textWidth(text), h = pad->textHeight(text);
  EXPECT_GT(w, 5);
  EXPECT_GT(h, 10);
  pad->print(text);
  int inkTop = 1000, inkLeft = 1000, inkBottom = -1, inkRight = -1;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (at(x, y) != forms::toQColor(kPad)) {
        inkTop = std::min(inkTop, y);
        inkLeft = std::min(inkLeft, x);
        inkBottom = std::max(inkBottom, y);
        inkRight = std::max(inkRight, x);
      }
    }
  }
  EXPECT_GE(inkTop, 40);
  EXPECT_GE(inkLeft, 50);
  EXPECT_LE(inkBottom, 40 + h);
  EXPECT_LE(inkRight, 50 + w);
  EXPECT_LT(inkTop, 40 + h / 2);
  // The next line starts at the left edge below this one.
  EXPECT_DOUBLE_EQ(pad->currentX(), 0);
  EXPECT_NEAR(pad->currentY(), 40 + h, 0.01);
}

// A text fitted to a width never inks past it: a little too wide, it is
// printed smaller; far too wide, smaller and cut at the edge. A text that fits
// is printed as print() prints it.
TEST_F(PictureTest, AFittedTextStaysWithinItsWidth) {
  pad->setScale(0, 0, 200, 100);
  pad->setFontSize(12);
  pad->setForeColor(0x000000);
  auto inkRight = [&](int top, int bottom) {
    int right = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 200; ++x)
        if (at(x, y) != forms::toQColor(kPad)) right = std::max(right, x);
    return right;
  };
  const QString name = QString::fromUtf8("勅使河原　美智子");
  const double wide = pad->textWidth(name);
  struct Case {
    double width;
    int top;
  } cases[] = {{wide * 0.85, 0}, {wide * 0.4, 35}, {wide + 10, 70}};
  for (const Case& c : cases) {
    pad->setCurrentX(10);
    pad->setCurrentY(c.top);
    pad->printFitted(name, c.width);
    EXPECT_LE(inkRight(c.top, c.top + 30), 10 + c.width) << c.width;
    EXPECT_GT(inkRight(c.top, c.top + 30), 10 + c.width * 0.6) << c.width;  // not shrunk to nothing
    EXPECT_EQ(pad->fontSize(), 12);
  }
}

TEST_F(PictureTest, ScaleModePixelsAndBackToTwips) {
  pad->setScale(0, -30, 1400, 570);
  pad->setScaleMode(forms::vbPixels);
  EXPECT_DOUBLE_EQ(pad->scaleWidth(), 200);
  EXPECT_DOUBLE_EQ(pad->scaleHeight(), 100);
  EXPECT_DOUBLE_EQ(pad->scaleTop(), 0);
  pad->setScaleMode(forms::vbTwips);
  EXPECT_DOUBLE_EQ(pad->scaleWidth(), 3000);
  pad->setScaleTop(-30);
  pad->setScaleHeight(600);
  pad->setScaleWidth(1400);
  pad->setScaleLeft(0);
  EXPECT_EQ(pad->toDevice(QPointF(1400, 570)), QPointF(200, 100));
}

TEST_F(PictureTest, ChildrenArePlacedInTheUserScale) {
  pad->setBorderStyle(1);  // the inner area starts 2 pixels in
  pad->setBounds(0, 0, 3060, 1560);
  pad->setScale(0, 0, 1000, 1000);
  auto* child = new forms::Label(pad);
  child->setBounds(500, 250, 100, 200);
  EXPECT_EQ(child->geometry(), QRect(2 + 100, 2 + 25, 20, 20));
  EXPECT_NEAR(child->left(), 500, 0.01);
  EXPECT_NEAR(child->height(), 200, 0.01);
}

TEST_F(PictureTest, PointerEventsComeInTheScaleAndStayWithThePadFromPressToRelease) {
  pad->setScale(0, 0, 200, 100);
  auto* grid = new forms::Label(pad);  // a child lying over part of the pad
  grid->setBounds(100, 0, 100, 100);
  int childClicks = 0;
  QObject::connect(grid, &forms::Label::Click, [&] { ++childClicks; });
  QStringList log;
  auto record = [&](const char* what) {
    return [&log, what](int button, int, float x, float y) {
      log << QString("%1 %2 %3,%4").arg(what).arg(button).arg(x).arg(y);
    };
  };
  QObject::connect(pad, &forms::PictureBox::MouseDown, record("down"));
  QObject::connect(pad, &forms::PictureBox::MouseMove, record("move"));
  QObject::connect(pad, &forms::PictureBox::MouseUp, record("up"));
  form.show();
  forms::doEvents();
  QWindow* window = form.windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 40));
  QTest::mouseMove(window, QPoint(150, 50));  // over the child
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(160, 50));
  EXPECT_EQ(log.filter("down"), QStringList{"down 1 20,40"});
  EXPECT_TRUE(log.contains("move 1 150,50"));
  EXPECT_EQ(log.last(), "up 1 160,50");
  EXPECT_EQ(childClicks, 0);
}

}  // namespace
