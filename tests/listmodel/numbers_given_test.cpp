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
  ASSERT_TRUE(writeFile(record, "x\t" + QFile::encodeName(list) + "\n-4\t" + QFile::encodeName(list) +
                                    "\n\t\n7\n" + line + QByteArray("\0\xff\x01", 3) + "\n30\t"));
  EXPECT_EQ(numbersgiven::highest(record, list), 12);
  ASSERT_TRUE(numbersgiven::keep(record, list, 13));
  EXPECT_EQ(numbersgiven::highest(record, list), 13);

  QString error;
  EXPECT_FALSE(numbersgiven::keep(dir.filePath("none/MemberNumbers.txt"), list, 5, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
