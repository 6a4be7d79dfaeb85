// The words the on-screen keyboards send beside the texts they type, read in
// one place: each command word names its command and nothing else does, and
// the space key's label types the space of the box it types into.
#include <gtest/gtest.h>

#include "platform/text/KeyWords.h"

namespace {

using keywords::Command;

TEST(KeyWords, EachCommandWordNamesItsCommand) {
  for (Command c : {Command::backSpace, Command::deleteChr, Command::clear, Command::redo, Command::undo})
    EXPECT_EQ(keywords::commandOf(keywords::word(c)), c);
  EXPECT_EQ(keywords::word(Command::backSpace), "BS");
  EXPECT_EQ(keywords::word(Command::undo), "Return");
  // Compared exactly: a text to type is no command.
  for (const char* text : {"bs", "BS ", "", "B", "Returns"})
    EXPECT_EQ(keywords::commandOf(text), Command::none);
}

TEST(KeyWords, TheSpaceLabelTypesTheSpaceOfItsBox) {
  EXPECT_EQ(keywords::typedText(keywords::spaceWord(), true), QString(QChar(0x3000)));
  EXPECT_EQ(keywords::typedText(keywords::spaceWord(), false), " ");
  EXPECT_EQ(keywords::typedText(QStringLiteral("ア"), true), QStringLiteral("ア"));
}

}  // namespace
