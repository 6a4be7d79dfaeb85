// The record of the highest member number each member file has given.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "listmodel/NumbersGiven.h"
#include "support/TestFiles.h"

namespace {

class NumbersGiven : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("ProgDB");
    QDir(dir.path()).mkpath("lists");
    record = numbersgiven::recordPath(dir.path());
    list = dir.filePath("lists/club.csv");
    other = dir.filePath("lists/other.csv");
    ASSERT_TRUE(writeFile(list, "1,ｱ\r\n"));
    ASSERT_TRUE(writeFile(other, "1,ｲ\r\n"));
  }
  QTemporaryDir dir;
  QString record, list, other;
};

// Kept per file, never lowered; a path through a link or ".." names the same file.
TEST_F(NumbersGiven, EachFileKeepsItsHighest) {
  EXPECT_EQ(record, dir.filePath("ProgDB/MemberNumbers.txt"));
  EXPECT_EQ(numbersgiven::highest(record, list), 0);  // no record yet
  ASSERT_TRUE(numbersgiven::keep(record, list, 15));
  ASSERT_TRUE(numbersgiven::keep(record, other, 3));
  EXPECT_EQ(numbersgiven::highest(record, list), 15);
  EXPECT_EQ(numbersgiven::highest(record, other), 3);
  ASSERT_TRUE(numbersgiven::keep(record, list, 9));  // lower: the 15 stays
  EXPECT_EQ(numbersgiven::highest(record, list), 15);
  ASSERT_TRUE(numbersgiven::keep(record, dir.filePath("lists/../lists/club.csv"), 20));
  ASSERT_TRUE(QFile::link(list, dir.filePath("link.csv")));
  EXPECT_EQ(numbersgiven::highest(record, dir.filePath("link.csv")), 20);
  EXPECT_EQ(readFile(record).count('\n'), 2);  // one line a file
}

// A short or damaged record gives what its sound lines keep, never a failure;
// a record that cannot be written says why.
TEST_F(NumbersGiven, ADamagedRecordGivesItsSoundLines) {
  const QByteArray line = QByteArray("12\t") + QFile::encodeName(list) + "\n";
  const QByteArray others = "\t\n7\n" + QByteArray("\0\xff\x01", 3) + "\n30\t\n";
  ASSERT_TRUE(writeFile(
      record, "x\t" + QFile::encodeName(list) + "\n-4\t" + QFile::encodeName(list) + "\n" + line + others));
  EXPECT_EQ(numbersgiven::highest(record, list), 12);
  ASSERT_TRUE(numbersgiven::keep(record, list, 13));
  EXPECT_EQ(numbersgiven::highest(record, list), 13);
  // The file's lines are one now; the lines of no file stand as they were.
  EXPECT_EQ(readFile(record), others + "13\t" + QFile::encodeName(list) + "\n");

  QString error;
  EXPECT_FALSE(numbersgiven::keep(dir.filePath("none/MemberNumbers.txt"), list, 5, &error));
  EXPECT_FALSE(error.isEmpty());
}

// Fault: a record edited elsewhere (its lines ended by CR LF, a byte-order
// mark before it) named no file, and the numbers it kept were given again. It
// is read as well as it can be: every line end, the mark, spaces around a
// number, the highest of several lines for one file.
TEST_F(NumbersGiven, ARecordEditedElsewhereIsReadAsWellAsItCanBe) {
  const QByteArray name = QFile::encodeName(list), otherName = QFile::encodeName(other);
  const struct {
    const char* what;
    QByteArray bytes;
    int highest;
  } cases[] = {
      {"CR LF", "3\t" + otherName + "\r\n15\t" + name + "\r\n", 15},
      {"CR", "15\t" + name + "\r3\t" + otherName + "\r", 15},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "15\t" +
           name + "\n",
       15},
      {"spaces around the number", " 15 \t" + name + "\n", 15},
      {"several lines for the file", "9\t" + name + "\r\n15\t" + name + "\n12\t" + name + "\n", 15},
      {"garbage around them", QByteArray("\0\xff\x01 junk\n", 9) + "15\t" + name + "\r\nzz\t" + name + "\n",
       15},
      {"the highest", "2147483647\t" + name + "\r\n", 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(writeFile(record, c.bytes));
    EXPECT_EQ(numbersgiven::highest(record, list), c.highest);
    EXPECT_EQ(numbersgiven::highest(record, other), c.bytes.contains(otherName) ? 3 : 0);
    if (c.highest >= 2147483647) continue;
    ASSERT_TRUE(numbersgiven::keep(record, list, c.highest + 1));
    EXPECT_EQ(numbersgiven::highest(record, list), c.highest + 1);
  }
}

// Fault: a line for the file holding 99999999999 was read as the highest
// number a member can have, and ended registration in that file for good. A
// line no save wrote (a number beyond the highest, 0, a negative, a text, no
// number) is damaged: it counts for nothing, it is named with what it holds,
// and the next number kept replaces it, whatever that number; the other
// files' lines stay (ended by LF, as the record writes every line).
TEST_F(NumbersGiven, ALineNoSaveWroteIsDamagedAndReplaced) {
  const QByteArray name = QFile::encodeName(list), otherLine = "3\t" + QFile::encodeName(other);
  const struct {
    const char* what;
    QByteArray number;
    int highest;  // of the file's sound lines
  } cases[] = {
      {"beyond the highest", "99999999999", 0},
      {"a 400-digit number", QByteArray(400, '9'), 0},
      {"a negative", "-4", 0},
      {"0", "0", 0},
      {"a text", "x", 0},
      {"no number", "", 0},
      {"beside a sound line", "99999999999", 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray sound = c.highest ? QByteArray::number(c.highest) + '\t' + name + '\n' : QByteArray();
    ASSERT_TRUE(writeFile(record, otherLine + "\r\n" + c.number + '\t' + name + "\r\n" + sound));
    const numbersgiven::Kept kept = numbersgiven::keptFor(record, list);
    EXPECT_EQ(kept.highest, c.highest);
    ASSERT_EQ(kept.damaged.size(), 1);
    EXPECT_EQ(kept.damaged[0].line, 2);
    EXPECT_EQ(kept.damaged[0].number, QString::fromLatin1(c.number));
    EXPECT_EQ(numbersgiven::keptFor(record, other).damaged.size(), 0);

    // Kept again with no higher number: the damaged line goes all the same.
    ASSERT_TRUE(numbersgiven::keep(record, list, c.highest));
    EXPECT_EQ(readFile(record), otherLine + '\n' + sound);
    ASSERT_TRUE(numbersgiven::keep(record, list, 15));
    EXPECT_EQ(readFile(record), otherLine + "\n15\t" + name + '\n');
    EXPECT_TRUE(numbersgiven::keptFor(record, list).damaged.isEmpty());
  }
}

}  // namespace
