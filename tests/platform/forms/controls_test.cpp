// Standard and 3-D controls: value events from code, refused values, the
// button's pointer events before the focus leaves a text box.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include "platform/forms/Fonts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "QtPrint.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"

namespace {

TEST(CheckBoxTest, ClickFiresWhenTheValueChangesFromCodeOrByTheUser) {
  forms::Form form;
  auto* box = new forms::CheckBox(&form);
  std::vector<int> clicks;
  QObject::connect(box, &forms::CheckBox::Click, [&] { clicks.push_back(box->value()); });
  box->setValue(1);
  box->setValue(1);  // no change
  box->setValue(2);
  box->setValue(7);  // not a value
  form.show();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));  // grayed -> checked
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));  // checked -> unchecked
  // The refused 7 and the repeated 1 fire nothing, so the four entries are the two changes from
  // code (1, then 2) and the two clicks of the user (1, then 0), each read after its change.
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
}

// The entry window's age combo: 675 twips wide at 12 points, its chosen decade
// shows whole beside the drop-down button.
TEST(ComboBoxTest, ChosenItemKeepsTheRoomOfTheDesignedWidth) {
  forms::Form form;
  auto* combo = new forms::ComboBox(&form);
  combo->setFont(QString::fromUtf8(forms::kDefaultFace), 12);
  // At the fifteen twips per pixel that ControlGeometryTest bears out, 675 by 360 twips is a box
  // of 45 by 24 pixels.
  combo->setBounds(0, 0, 675, 360);
  // The option is filled as the style fills it for painting, with the rect set to the whole
  // control, so the rects asked for below are the ones drawn at this size.
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  const QRect field = combo->QWidget::style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
  const QRect arrow =
      combo->QWidget::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  // the label is drawn one pixel in from each side of the field
  EXPECT_GE(field.width() - 2, QFontMetrics(combo->font()).horizontalAdvance(QStringLiteral("40")));
  // The field must end before the drop-down button begins, and the button must reach the control's
  // right edge.
  EXPECT_LT(field.right(), arrow.left());
  EXPECT_EQ(arrow.right(), combo->rect().right());
}

// Fault mended: a list longer than the screen (the 64 years of 昭和) filled the
// screen with its last row cut and scrolled only by strips a few pixels high.
// It drops as whole rows a finger's height, within the screen, and scrolls by a
// bar a finger's width.
TEST(ComboBoxTest, ALongListDropsWholeRowsWithinTheScreenAndScrollsByABar) {
  forms::Form form;
  auto* combo = new forms::ComboBox(&form);
  // The top of 6000 twips puts the combo 400 pixels down, so the list cannot simply hang below it
  // at full length.
  combo->setBounds(300, 6000, 900, 300);
  for (int y = 1; y <= 64; ++y) combo->addItem(QString::number(y));
  // The last of the 64 rows is chosen before the list drops.
  combo->setListIndex(63);
  form.show();
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QWidget* popup = list->window();
  ASSERT_TRUE(popup->isVisible());
  const QRect screen = combo->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(popup->geometry()));
  // Row height is taken from the first row; every row is assumed to be as high.
  const int row = list->sizeHintForRow(0);
  EXPECT_GE(row, 24);
  // For example, rows of 24 pixels need a viewport of 240 or 264, never 250.
  EXPECT_EQ(list->viewport()->height() % row, 0);  // no row cut
  EXPECT_LE(list->viewport()->height() / row, forms::ComboBox::kListRows);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_GE(list->verticalScrollBar()->width(), 24);
  // The drop-down is closed before the form goes out of scope.
  combo->hidePopup();
}

TEST(ComboBoxTest, ListIndexRefusesOutOfRangeAndFiresClickWhenSet) {
  forms::Form form;
  auto* combo = new forms::ComboBox(&form);
  for (const char* item : {" ", "10", "20", "30"}) combo->addItem(item);
  EXPECT_EQ(combo->listIndex(), -1);  // adding chooses nothing
  EXPECT_EQ(combo->listCount(), 4);
  std::vector<int> clicks;
  QObject::connect(combo, &forms::ComboBox::Click, [&] { clicks.push_back(combo->listIndex()); });
  // Four items give valid indexes 0 to 3, so 4 and -2 are refused, the choice stays at 2 and no
  // Click fires for them; -1 is accepted and means nothing chosen, with empty text.
  EXPECT_TRUE(combo->setListIndex(2));
  EXPECT_FALSE(combo->setListIndex(4));
  EXPECT_FALSE(combo->setListIndex(-2));
  EXPECT_EQ(combo->listIndex(), 2);
  EXPECT_EQ(combo->text(), "20");
  EXPECT_TRUE(combo->setListIndex(-1));
  EXPECT_EQ(combo->text(), "");
  EXPECT_EQ(clicks, (std::vector<int>{2, -1}));
  combo->clear();
  EXPECT_EQ(combo->listCount(), 0);
  EXPECT_EQ(combo->listIndex(), -1);
  combo->addItem("a");
  // The second argument is the place to insert, so "b" goes before "a".
  combo->addItem("b", 0);
  EXPECT_EQ(combo->list(0), "b");
  // An index past the end reads as an empty string.
  EXPECT_EQ(combo->list(5), "");
}

// A text box with the focus, and a button of each kind beside it.
class ButtonOrderTest : public ::testing::Test {
 protected:
  forms::Form form;
  // This relies on form being declared before box, since members are built in declaration order;
  // the form, as parent, holds the box.
  forms::TextBox* box = new forms::TextBox(&form);
  QStringList log;
  void SetUp() override {
    box->setBounds(0, 0, 1500, 300);
    QObject::connect(box, &forms::TextBox::LostFocus, [this] { log << "box.LostFocus"; });
    form.show();
    // Lets the showing be processed before a test moves the focus.
    forms::doEvents();
  }
  void watch(forms::PushButtonBase* button) {
    // 600 twips down is 40 pixels, below the 20-pixel-high text box, and the button is 100 by 30
    // pixels, so a click at (10, 10) lands on the button alone.
    button->setBounds(0, 600, 1500, 450);
    QObject::connect(button, &forms::PushButtonBase::mouseEnter, [this] { log << "mouseEnter"; });
    QObject::connect(button, &forms::PushButtonBase::MouseMove, [this] { log << "MouseMove"; });
    QObject::connect(button, &forms::PushButtonBase::MouseDown, [this] { log << "MouseDown"; });
    QObject::connect(button, &forms::PushButtonBase::MouseUp, [this] { log << "MouseUp"; });
    QObject::connect(button, &forms::PushButtonBase::GotFocus, [this] { log << "GotFocus"; });
    QObject::connect(button, &forms::PushButtonBase::Click, [this] { log << "Click"; });
    button->show();
  }
};

TEST_F(ButtonOrderTest, PointerEventsOfA3DButtonRunBeforeTheTextBoxLosesTheFocus) {
  auto* button = new forms::Command3D(&form);
  watch(button);
  box->setFocus();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(log, (QStringList{"mouseEnter", "MouseMove", "box.LostFocus", "GotFocus", "MouseDown", "MouseUp",
                              "Click"}));
}

TEST_F(ButtonOrderTest, AStandardButtonKeepsTheSameOrder) {
  auto* button = new forms::CommandButton(&form);
  watch(button);
  box->setFocus();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  // Asserts the same order only where it matters: the move comes right before the text box loses
  // the focus, and Click comes last.
  EXPECT_EQ(log.indexOf("MouseMove"), log.indexOf("box.LostFocus") - 1);
  EXPECT_EQ(log.last(), "Click");
}

TEST_F(ButtonOrderTest, ADisabledButtonGetsNoPointerEvents) {
  auto* button = new forms::Command3D(&form);
  watch(button);
  button->setEnabled(false);
  box->setFocus();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  // The log is empty even of box.LostFocus: a click on a disabled button takes the focus from
  // nothing.
  EXPECT_TRUE(log.isEmpty());
  EXPECT_FALSE(button->enabled());
}

TEST(ControlGeometryTest, PlaceAndSizeAreTwipsToTheNearestPixel) {
  forms::Form form;
  auto* label = new forms::Label(&form);
  label->setBounds(300, 450, 1200, 315);
  // 300, 450, 1200 and 315 twips divided by 15 give 20, 30, 80 and 21 pixels.
  EXPECT_EQ(label->geometry(), QRect(20, 30, 80, 21));
  EXPECT_DOUBLE_EQ(label->left(), 300);
  EXPECT_DOUBLE_EQ(label->height(), 315);
  label->setWidth(1000);  // 66.7 pixels
  // 1000 twips is 66.7 pixels, rounded to 67, and read back as 67 times 15, so 1005.
  EXPECT_DOUBLE_EQ(label->width(), 1005);
}

TEST(ControlColourTest, BackAndForeColoursAreBlueGreenRed) {
  forms::Form form;
  auto* label = new forms::Label(&form);
  label->setBackColor(0x97FFFF);
  label->setForeColor(0xFF0000);
  // The low byte is red, then green, then blue: 0x97FFFF is red FF, green FF, blue 97, and
  // 0xFF0000 is pure blue.
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x97));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
  // The value reads back as set, not as the palette's order.
  EXPECT_EQ(label->backColor(), 0x97FFFF);
  auto* box = new forms::TextBox(&form);
  box->setBackColor(0xFFFFFF);
  // A text box's back colour goes to the Base role that edit fields paint with, not to Window.
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST(MousePointerTest, ACustomPointerUsesTheIconAndAMissingIconLeavesTheDefault) {
  forms::Form form;
  auto* label = new forms::Label(&form);
  label->setMousePointer(forms::vbCustom);
  EXPECT_FALSE(label->setMouseIcon("/nonexistent/Push.Ico"));
  // With no cursor of its own set, the label keeps showing the cursor it inherits.
  EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));

  QTemporaryDir dir;
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::red);
  const QString path = dir.filePath("Push.ico");
  // Writes a real icon file through Qt's image writers; the test stops here if ICO cannot be
  // written.
  ASSERT_TRUE(icon.save(path, "ICO"));
  EXPECT_TRUE(label->setMouseIcon(path));
  EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
  label->setMousePointer(forms::vbDefault);
  // Going back to the default pointer clears the label's own cursor again.
  EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));

  form.setMousePointer(forms::vbHourglass);
  EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
  form.setMousePointer(forms::vbDefault);
  EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

TEST(ScrollAndProgressTest, ValuesOutsideTheRangeAreRefused) {
  forms::Form form;
  auto* bar = new forms::VScrollBar(&form);
  bar->setMin(0);
  bar->setMax(100);
  int changes = 0;
  QObject::connect(bar, &forms::VScrollBar::Change, [&] { ++changes; });
  EXPECT_TRUE(bar->setValue(40));
  // 101 is above the maximum of 100: the value stays 40 and no Change fires.
  EXPECT_FALSE(bar->setValue(101));
  EXPECT_EQ(bar->value(), 40);
  EXPECT_EQ(changes, 1);
  // The arrow moves by the single step of 1, and Change fires for this change as well as for
  // changes from code.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the user's arrow
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bar->value(), 41);

  auto* progress = new forms::ProgressBar(&form);
  EXPECT_TRUE(progress->setValue(100));
  // The bar's default range takes 100 but not 102.
  EXPECT_FALSE(progress->setValue(102));
  EXPECT_EQ(progress->value(), 100);
}

TEST(ImageTest, AFailedLoadKeepsThePreviousPicture) {
  QTemporaryDir dir;
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QString path = dir.filePath("page.png");
  ASSERT_TRUE(picture.save(path));
  forms::Form form;
  auto* image = new forms::Image(&form);
  EXPECT_TRUE(image->loadPicture(path));
  EXPECT_EQ(image->picture().size(), QSize(40, 20));
  // The failed load returns false and leaves the 40 by 20 picture in place.
  EXPECT_FALSE(image->loadPicture(dir.filePath("missing.jpg")));
  EXPECT_EQ(image->picture().size(), QSize(40, 20));
}

// A window whose background clicks are counted.
class ClickCountingForm : public forms::Form {
 public:
  // Must point at a live counter before any background click reaches Form_Click, which increments
  // through it.
  int* clicks = nullptr;

 protected:
  void Form_Click() override { ++*clicks; }
};

template <class C>
QWidget* countedControl(forms::Form& form, int& clicks) {
  auto* control = new C(&form);
  // 1500 by 600 twips is 100 by 40 pixels at the form's top left, so (5, 5) is inside and width +
  // 5 is outside.
  control->setBounds(0, 0, 1500, 600);
  // The counter is captured by reference; the caller's int must outlive the connection.
  QObject::connect(control, &C::Click, [&clicks] { ++clicks; });
  return control;
}

// The controls and a window's background share one click rule: a release
// inside after a press on it is a Click; a release outside after the press, or
// a release without a press, is none.
TEST(ClickRuleTest, AReleaseInsideAfterAPressOnTheControl) {
  // Each entry builds its target in the given form and points it at the counter; the background
  // entry is a lambda without captures, so it converts to the same function pointer type.
  const std::pair<const char*, QWidget* (*)(forms::Form&, int&)> targets[] = {
      {"Label", countedControl<forms::Label>},
      {"Frame", countedControl<forms::Frame>},
      {"Image", countedControl<forms::Image>},
      {"PictureBox", countedControl<forms::PictureBox>},
      {"Panel3D", countedControl<forms::Panel3D>},
      {"background",
       [](forms::Form& form, int& clicks) -> QWidget* {
         // The cast holds because the loop always builds a ClickCountingForm.
         static_cast<ClickCountingForm&>(form).clicks = &clicks;
         return &form;
       }},
  };
  for (const auto& [name, make] : targets) {
    ClickCountingForm form;
    // A client area of 200 by 100 pixels leaves room both inside and beside the 100-pixel-wide
    // controls.
    form.setClientSize(3000, 1500);
    int clicks = 0;
    QWidget* target = make(form, clicks);
    form.show();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    // The target's name labels any failure.
    EXPECT_EQ(clicks, 1) << name;
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));  // no press first
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(target->width() + 5, 5));  // outside
    EXPECT_EQ(clicks, 1) << name;
    // A double click's second press is a press: its release clicks again.
    QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
    // The count goes from 1 to 2, so the double click together with the release that follows adds
    // exactly one Click.
    EXPECT_EQ(clicks, 2) << name;
  }
}

}  // namespace

namespace {

// A disabled button shows its caption greyed, not in its own text colour.
TEST(Command3DTest, ADisabledButtonShowsItsCaptionGreyed) {
  forms::Form form;
  auto* button = new forms::Command3D(&form);
  button->setBounds(0, 0, 1500, 600);
  // Filled squares give many caption pixels in the text colour to count.
  button->setCaption(QStringLiteral("■■■"));
  button->setForeColor(forms::rgb(255, 0, 0));
  form.show();
  // Counts pixels that are strongly red, which only the red caption should give.
  auto redPixels = [&] {
    QImage image = button->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
      }
    return n;
  };
  // More than 20 shows that the enabled caption is drawn in its own red.
  EXPECT_GT(redPixels(), 20);
  button->setEnabled(false);
  EXPECT_EQ(redPixels(), 0);
}

}  // namespace
