// Windows: one instance by class, load on first use, unload, the order of the
// window events, outer size in twips, modal showing.
#include <gtest/gtest.h>

#include "QtPrint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"

namespace {

// Records the events of a window as text.
class LogFrm : public forms::Form {
 public:
  // Each window event appends one line, so tests compare whole sequences.
  QStringList log;
  // Copied into cancel by Form_QueryUnload and Form_Unload; nonzero cancels the unload.
  int queryCancel = 0;
  int unloadCancel = 0;
  // Counts constructions over the whole test run, so tests compare its value before and after, not
  // absolute values.
  static int made;
  LogFrm() { ++made; }

 protected:
  void Form_Load() override { log << "Load"; }
  void Form_Activate() override { log << "Activate"; }
  void Form_Resize() override {
    // Consecutive resizes log one line, so a show that resizes several times still logs one
    // Resize.
    if (log.isEmpty() || log.last() != "Resize") log << "Resize";
  }
  void Form_QueryUnload(int& cancel, int mode) override {
    log << QString("QueryUnload %1").arg(mode);
    cancel = queryCancel;
  }
  void Form_Unload(int& cancel) override {
    log << "Unload";
    cancel = unloadCancel;
  }
  void Form_Click() override { log << "Click"; }
};
int LogFrm::made = 0;

// A second window class, used as another window to switch to and as an owner.
class OtherFrm : public forms::Form {};

class FormTest : public ::testing::Test {
 protected:
  // Unloads both classes so each test starts with neither loaded, then runs pending deferred
  // deletions so no object of one test lives into the next.
  void TearDown() override {
    forms::unloadWindow<LogFrm>();
    forms::unloadWindow<OtherFrm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(FormTest, UsingAWindowLoadsItOnceAndUnloadMakesTheNextUseLoadAgain) {
  EXPECT_FALSE(forms::isWindowLoaded<LogFrm>());
  LogFrm& first = forms::window<LogFrm>();
  EXPECT_TRUE(forms::isWindowLoaded<LogFrm>());
  // A second use returns the same instance, not a new one.
  EXPECT_EQ(&first, &forms::window<LogFrm>());
  EXPECT_EQ(first.log, QStringList{"Load"});

  const int made = LogFrm::made;
  EXPECT_TRUE(forms::unloadWindow<LogFrm>());
  EXPECT_FALSE(forms::isWindowLoaded<LogFrm>());
  // Runs the deletion of the first instance before the class is used again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  LogFrm& second = forms::window<LogFrm>();
  // The next use builds a new object, whose log starts again with Load alone.
  EXPECT_EQ(LogFrm::made, made + 1);
  EXPECT_EQ(second.log, QStringList{"Load"});
}

TEST_F(FormTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
  // Unloading a class with no loaded instance succeeds.
  EXPECT_TRUE(forms::unloadWindow<OtherFrm>());
  EXPECT_FALSE(forms::isWindowLoaded<OtherFrm>());
}

TEST_F(FormTest, ShowRunsLoadThenResizeThenActivateOnce) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  forms::doEvents();
  EXPECT_EQ(w.log, (QStringList{"Load", "Resize", "Activate"}));
  w.show();
  forms::doEvents();
  // The second show of a window already active does not Activate again.
  EXPECT_EQ(w.log.count("Activate"), 1);
}

TEST_F(FormTest, ActivateFiresAgainWhenTheWindowComesBackFromAnother) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  forms::window<OtherFrm>().show();
  // Coming back from the other window counts as a second activation without waiting for events.
  w.show();
  EXPECT_EQ(w.log.count("Activate"), 2);
}

TEST_F(FormTest, QueryUnloadAndUnloadCanCancel) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  w.queryCancel = 1;
  EXPECT_FALSE(w.unload());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.isVisible());
  w.queryCancel = 0;
  w.unloadCancel = 1;
  EXPECT_FALSE(w.unload());
  EXPECT_TRUE(w.isVisible());
  // mid(3) skips Load, Resize and Activate from the show. The first unload stops at QueryUnload,
  // so no Unload is logged; the second passes QueryUnload and is cancelled by Unload. Mode 1 marks
  // an unload from code.
  EXPECT_EQ(w.log.mid(3), (QStringList{"QueryUnload 1", "QueryUnload 1", "Unload"}));
  w.unloadCancel = 0;
  EXPECT_TRUE(w.unload());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FormTest, ClosingByTheUserAsksWithTheControlMenuMode) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  w.queryCancel = 1;
  w.close();
  EXPECT_TRUE(w.isVisible());
  // A close by the user asks with mode 0, unlike 1 from code, and a cancel keeps the window shown.
  EXPECT_EQ(w.log.last(), "QueryUnload 0");
  w.queryCancel = 0;
  w.close();
  EXPECT_FALSE(forms::isWindowLoaded<LogFrm>());
}

TEST_F(FormTest, ClickOnTheBackgroundButNotOnAControl) {
  LogFrm& w = forms::window<LogFrm>();
  auto* label = new forms::Label(&w);
  label->setBounds(0, 0, 1500, 300);
  w.setClientSize(4500, 3000);
  w.show();
  w.log.clear();
  // The client area is 300 by 200 pixels and the label covers only 100 by 20 at the top left, so
  // (200, 150) is background; the label's click must not reach Form_Click.
  QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(200, 150));
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.log, QStringList{"Click"});
}

TEST_F(FormTest, OuterSizeIncludesTheFrameAndRoundTripsInTwips) {
  LogFrm& w = forms::window<LogFrm>();
  w.setBounds(510, 1000, 6000, 4500);
  EXPECT_DOUBLE_EQ(w.left(), 510);
  // 1000 twips is 66.7 pixels, rounded to 67, and read back as 1005; 510 twips is exactly 34
  // pixels.
  EXPECT_DOUBLE_EQ(w.top(), 1005);  // to the nearest pixel
  EXPECT_DOUBLE_EQ(w.width(), 6000);
  EXPECT_DOUBLE_EQ(w.height(), 4500);
  // The scale sizes are the client area, so the frame makes them smaller than the outer size.
  EXPECT_LT(w.scaleWidth(), w.width());
  EXPECT_LT(w.scaleHeight(), w.height());
}

TEST_F(FormTest, ASizableWindowCountsItsDesignedFrame) {
  LogFrm& w = forms::window<LogFrm>();
  w.setClientSize(15240, 11115);
  // 15240 by 11115 twips is 1016 by 741 pixels inside; 1024 by 768 outside means a frame of 8
  // pixels across and 27 down.
  EXPECT_DOUBLE_EQ(w.width(), 15360);
  EXPECT_DOUBLE_EQ(w.height(), 11520);
}

// Fault: the entry window ended below a screen of 1280 x 800 (the tests'
// screen). A window shown reaches no further than the screen it opens on, its
// frame included: it is moved in, and made smaller only where it is larger
// than the screen.
TEST_F(FormTest, AWindowFitsTheScreenItOpensOn) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  LogFrm& w = forms::window<LogFrm>();
  auto frame = [&w] {
    // The outer rect in pixels, from the position and the outer size in twips.
    return QRect(w.pos(), QSize(forms::twipsToPixels(w.width()), forms::twipsToPixels(w.height())));
  };
  // The entry window's size, placed so low that it would end below the screen.
  w.setClientSize(15240, 11115);
  // 80 pixels down plus an outer height of 768 would end at 848, past a screen 800 high.
  w.setTop(1200);
  w.setLeft(500);
  w.show();
  EXPECT_TRUE(room.contains(frame())) << "it ends at " << frame().bottom() << " of " << room.bottom();
  // Moving is enough here, so the client size is kept.
  EXPECT_DOUBLE_EQ(w.scaleWidth(), 15240);
  EXPECT_DOUBLE_EQ(w.scaleHeight(), 11115);
  // One larger than the screen shows within it, smaller.
  w.hide();
  // 25000 by 16000 twips is about 1667 by 1067 pixels, larger than the screen, so showing must
  // shrink it.
  w.setClientSize(25000, 16000);
  // A left of -600 twips is 40 pixels past the screen's left edge.
  w.setBounds(-600, 300, -1, -1);
  w.show();
  EXPECT_TRUE(room.contains(frame()));
  EXPECT_LT(w.scaleWidth(), 25000);
  EXPECT_LT(w.scaleHeight(), 16000);
}

TEST_F(FormTest, SettingTheSizeOfAShownWindowRaisesResize) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  w.log.clear();
  w.setWidth(w.width() + 1500);
  // A change from code to a shown window logs Resize once.
  EXPECT_EQ(w.log, QStringList{"Resize"});
}

TEST_F(FormTest, BorderStylesChooseTheKindOfWindow) {
  const std::vector<std::pair<int, Qt::WindowType>> cases = {
      {forms::vbSizable, Qt::Window},
      {forms::vbFixedSingle, Qt::Window},
      {forms::vbFixedDialog, Qt::Dialog},  // no task bar entry
      {forms::vbFixedToolWindow, Qt::Tool},
  };
  LogFrm& w = forms::window<LogFrm>();
  for (auto [style, type] : cases) {
    w.setBorderStyle(style);
    EXPECT_EQ(w.windowType(), type) << style;
    const bool minMax = w.windowFlags() & Qt::WindowMaximizeButtonHint;
    // Only the sizable style offers the maximize button.
    EXPECT_EQ(minMax, style == forms::vbSizable) << style;
  }
}

TEST_F(FormTest, ResizeRunsWhenTheWindowIsMaximized) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  w.log.clear();
  const QSize before = w.size();
  w.setWindowState(forms::vbMaximized);
  // Gives the window manager time to act on the request.
  forms::WaitSeconds(0.05);
  EXPECT_EQ(w.windowState(), forms::vbMaximized);
  // The state is set even where nothing resizes the window; then there is no Resize to check.
  if (w.size() == before) GTEST_SKIP() << "no window manager to maximize the window";
  EXPECT_EQ(w.log, QStringList{"Resize"});
}

TEST_F(FormTest, FixedBorderKeepsTheSizeButCodeCanStillSetIt) {
  LogFrm& w = forms::window<LogFrm>();
  w.setBorderStyle(forms::vbFixedSingle);
  w.setClientSize(3000, 2000);
  EXPECT_DOUBLE_EQ(w.scaleWidth(), 3000);
  // Equal minimum and maximum widths keep the user from resizing the window.
  EXPECT_EQ(w.minimumWidth(), w.maximumWidth());
  w.setHeight(3000);
  // A size set from code still takes effect.
  EXPECT_DOUBLE_EQ(w.height(), 3000);
}

TEST_F(FormTest, ModalShowWaitsUntilTheWindowHides) {
  OtherFrm& owner = forms::window<OtherFrm>();
  owner.show();
  LogFrm& dialog = forms::window<LogFrm>();
  bool returned = false;
  // The timer fires inside the modal show's own event loop; returned still being false proves the
  // show has not yet returned.
  QTimer::singleShot(30, [&] {
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(returned);
    dialog.hide();
  });
  dialog.show(forms::vbModal);
  returned = true;
  EXPECT_FALSE(dialog.isVisible());
  // Once the show returns, the window is no longer modal.
  EXPECT_FALSE(dialog.isModal());
}

TEST_F(FormTest, ModalShowEndsWhenTheWindowUnloadsItself) {
  LogFrm& dialog = forms::window<LogFrm>();
  // Unloading from inside the modal loop must also end the show.
  QTimer::singleShot(10, [&] { dialog.unload(); });
  dialog.show(forms::vbModal);
  EXPECT_FALSE(forms::isWindowLoaded<LogFrm>());
}

TEST_F(FormTest, OwnedWindowIsAChildWindowOfItsOwner) {
  OtherFrm& owner = forms::window<OtherFrm>();
  owner.show();
  LogFrm& tool = forms::window<LogFrm>();
  tool.show(forms::vbModeless, &owner);
  // The owner becomes the parent, yet the owned window stays a window of its own.
  EXPECT_EQ(tool.parentWidget(), &owner);
  EXPECT_TRUE(tool.isWindow());
  EXPECT_TRUE(tool.isVisible());
}

// Ends the program from its close handler, as the main window does.
class EndingFrm : public forms::Form {
 public:
  bool unloadRan = false;

 protected:
  // Ending the program here means the unload never reaches Form_Unload.
  void Form_QueryUnload(int&, int) override { forms::endProgram(); }
  void Form_Unload(int&) override { unloadRan = true; }
};

TEST_F(FormTest, NothingOfTheUnloadRunsAfterTheProgramEnds) {
  // A hook that does nothing stands in for ending the process; the previous hook is returned and
  // restored afterwards.
  auto previous = forms::setProgramExit([] {});
  EndingFrm& w = forms::window<EndingFrm>();
  w.show();
  // The unload reports success even though Form_Unload never ran.
  EXPECT_TRUE(w.unload());
  forms::setProgramExit(previous);
  EXPECT_FALSE(w.unloadRan);
  EXPECT_FALSE(forms::isWindowLoaded<EndingFrm>());
}

TEST_F(FormTest, EndProgramClosesEveryWindowWithoutItsHandlers) {
  LogFrm& w = forms::window<LogFrm>();
  w.show();
  // Would cancel a normal unload, but endProgram does not call the handlers.
  w.queryCancel = 1;
  int exits = 0;
  auto previous = forms::setProgramExit([&] { ++exits; });
  forms::endProgram();
  forms::setProgramExit(previous);
  // The exit hook runs once, and the window is unloaded and hidden with no QueryUnload logged.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(forms::isWindowLoaded<LogFrm>());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.log.filter("QueryUnload").size(), 0);
}

}  // namespace
