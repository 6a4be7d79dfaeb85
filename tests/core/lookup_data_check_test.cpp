// The look-up data files checked at start: which look-up cannot work, and which
// file it lacks (missing, or of the wrong size or shape).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/LookupDataCheck.h"
#include "support/LookupDataFiles.h"
#include "support/TestFiles.h"

namespace {

class LookupDataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(dir.path()).mkdir("ProgDB");
    ASSERT_TRUE(writeEmptyLookupData(progDb()));
  }
  QString progDb() const { return dir.filePath("ProgDB"); }
  QString file(const char* name) const { return progDb() + "/" + name; }
  QTemporaryDir dir;
};

TEST_F(LookupDataCheck, FilesOfTheirShapeGiveNoMessage) {
  EXPECT_TRUE(checkLookupData(dir.path()).empty());
  EXPECT_TRUE(lookupDataMessage(dir.path()).isEmpty());
}

TEST_F(LookupDataCheck, EveryLookupWithoutItsDataIsNamedWithItsFile) {
  ASSERT_TRUE(QFile::remove(file("VNameDB.sdb")));
  // Cut short: the postal-number table lies beyond the end.
  ASSERT_TRUE(writeFile(file("JpnAdrDB4.sdb"), readFile(file("JpnAdrDB4.sdb")).left(5000)));
  // Nothing but zero bytes: the header holds no numbers.
  ASSERT_TRUE(writeFile(file("TownHeadKana2.sdb"), QByteArray(4096, '\0')));
  // A table counted past the end of the file.
  ASSERT_TRUE(writeFile(file("OneKanjiFrigana.sdb"),
                        numbersAt(80, {{11, 0}, {21, 71}, {31, 0}, {41, 71}, {51, 2}, {61, 71}})));

  const std::vector<LookupDataProblem> problems = checkLookupData(dir.path());
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].lookup, U(u"名前の漢字検索"));
  EXPECT_EQ(problems[0].file, "VNameDB.sdb");
  EXPECT_EQ(problems[0].fault, LookupDataFault::Missing);
  EXPECT_EQ(problems[1].lookup, U(u"郵便番号検索"));
  EXPECT_EQ(problems[1].fault, LookupDataFault::WrongShape);

  EXPECT_EQ(lookupDataMessage(dir.path()),
            U(u"次の検索は、必要なデータファイルがないか壊れているため使えません。\n"
              u"\n・名前の漢字検索：VNameDB.sdb（ファイルがありません）"
              u"\n・郵便番号検索：JpnAdrDB4.sdb（大きさか形が正しくありません）"
              u"\n・住所検索：JpnAdrDB4.sdb（大きさか形が正しくありません）、"
              u"TownHeadKana2.sdb（大きさか形が正しくありません）"
              u"\n・漢字一字検索：OneKanjiFrigana.sdb（大きさか形が正しくありません）"
              u"\n\nデータファイルの場所：") +
                progDb() + U(u"\nほかの入力はこのまま使えます。"));
}

TEST_F(LookupDataCheck, FilesOfAnotherFormatAreNotTakenForTheirs) {
  // Each file in the place of another, and a web page in place of the last.
  const QByteArray name = readFile(file("VNameDB.sdb"));
  const QByteArray kanji = readFile(file("TownHeadKana2.sdb"));
  ASSERT_TRUE(writeFile(file("VNameDB.sdb"), kanji));
  ASSERT_TRUE(writeFile(file("JpnAdrDB4.sdb"), name));
  ASSERT_TRUE(writeFile(file("VAdrNameDB4.sdb"), kanji));
  ASSERT_TRUE(writeFile(file("TownHeadKana2.sdb"), name));
  ASSERT_TRUE(writeFile(file("OneKanjiFrigana.sdb"), "<html>404 Not Found</html>"));
  EXPECT_EQ(checkLookupData(dir.path()).size(), 6u);
}

}  // namespace
