// The one main() of every test binary: the application object is made here, not
// in a static initialiser, and always on the offscreen platform unless told
// otherwise. Window-free tests get a QCoreApplication and need Qt Core only.
#include <gtest/gtest.h>

#ifdef TAVIMO_WINDOW_FREE_TESTS
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>

#include "platform/forms/Clock.h"
#include "support/LoadedWindowCheck.h"
#include "support/ModalWatch.h"
using TestApplication = QApplication;

namespace {

// Windows a test unloaded go when it ends: left for later, they would be
// deleted inside the next test's event handlers, under the events that still
// name them.
class DeleteUnloadedWindows : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TAVIMO_TEST_SCREEN
  // The windows open on a screen of 1280 x 800, the smallest the program is
  // made for, as they do on an office's touch panel.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TAVIMO_TEST_SCREEN);
#endif
  TestApplication app(argc, argv);
#ifndef TAVIMO_WINDOW_FREE_TESTS
  // Waits and timers run on the tests' clock, which a wait moves on at once;
  // the tests of the real waits switch to the real clock themselves.
  forms::clock::useTestClock(true);
#endif
  ::testing::InitGoogleTest(&argc, argv);
#ifndef TAVIMO_WINDOW_FREE_TESTS
  // A test's end reaches the listeners last appended first: the check of loaded
  // windows runs before the unloaded windows are deleted.
  ::testing::UnitTest::GetInstance()->listeners().Append(new DeleteUnloadedWindows);
  installLoadedWindowCheck();
  // A failing test ends its binary's run, never holds it: a window left open
  // with nothing to answer it fails its test and is closed.
  installModalWatch();
#endif
  return RUN_ALL_TESTS();
}
