// The tests' watch over windows left open: a message box that nothing answers
// (the responder gone, as after a failed test) fails the test that is running
// and is closed, its default answer taken; the test goes on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/forms/MsgBox.h"
#include "support/ModalWatch.h"

namespace {

TEST(ModalWatch, AWindowLeftOpenFailsItsTestAndIsClosed) {
  const int limit = setModalWatchLimit(300);
  static int answer = 0;
  EXPECT_NONFATAL_FAILURE(
      answer = forms::msgBox(QStringLiteral("left open"), forms::vbYesNo | forms::vbDefaultButton2),
      "stayed open");
  EXPECT_EQ(answer, forms::vbNo);
  setModalWatchLimit(limit);
}

}  // namespace
