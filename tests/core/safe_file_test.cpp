// Files written whole: replaced through a temporary file only when every byte
// reached the disk; refused when read-only by their mode bits; the temporary
// files of killed saves recognised exactly and removed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "core/SafeFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  static mode_t modeOf(const QString& file) {
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return st.st_mode & 07777;
  }
  QTemporaryDir dir;
  QString error;
};

TEST_F(SafeFileTest, ReplacesOnlyWhenWritten) {
  ASSERT_TRUE(safefile::write(path("list.csv"), "old\r\n", &error));
  ASSERT_TRUE(safefile::write(path("list.csv"), "new\r\n", &error));
  EXPECT_EQ(readFile(path("list.csv")), QByteArray("new\r\n"));

  // A target that cannot be replaced is reported and left alone.
  QDir(dir.path()).mkdir("taken.csv");
  EXPECT_FALSE(safefile::write(path("taken.csv"), "x", &error));
  EXPECT_EQ(error, U(u"同じ名前のフォルダがあります。"));
  EXPECT_TRUE(QFileInfo(path("taken.csv")).isDir());
  EXPECT_FALSE(safefile::write(path("nofolder/list.csv"), "x", &error));
  EXPECT_EQ(error, U(u"フォルダがありません。"));
  // No temporary file is left behind.
  EXPECT_EQ(names(), QStringList({"list.csv"}));
}

// The disk fills (here: the file-size limit is reached) during the write, for a
// list small enough to sit in a write buffer and for a large one: the old file
// stays whole, the reason is given, and no temporary file stays.
TEST_F(SafeFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
  const QByteArray old = QByteArray("1,ｱ,old\r\n").repeated(5);
  for (const qsizetype size : {qsizetype(700), qsizetype(12000), qsizetype(1200000)}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(writeFile(path("list.csv"), old));
    const QByteArray bytes(size, 'x');
    bool written = true;
    {
      FileSizeLimit limit(size / 3);
      ASSERT_TRUE(limit.active());
      written = safefile::write(path("list.csv"), bytes, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, U(u"ファイルの大きさが上限を超えます。"));
    EXPECT_EQ(readFile(path("list.csv")), old);
    EXPECT_EQ(names(), QStringList({"list.csv"}));
  }
}

TEST_F(SafeFileTest, ReasonsInTheUsersWords) {
  EXPECT_EQ(safefile::failureText(ENOSPC), U(u"ディスクの空き容量が足りません。"));
  EXPECT_EQ(safefile::failureText(EDQUOT), U(u"ディスクの空き容量が足りません。"));
  EXPECT_EQ(safefile::failureText(EACCES), U(u"フォルダへの書き込みが許可されていません。"));
  EXPECT_EQ(safefile::failureText(EROFS), U(u"読み取り専用のディスクです。"));
  EXPECT_EQ(safefile::failureText(EXDEV), U(u"書き込みに失敗しました（エラー番号 18）。"));
}

// A file without write permission bits is read-only for every user, root too
// (whom the system would let write it).
TEST_F(SafeFileTest, AReadOnlyFileIsKeptWithItsMode) {
  ASSERT_TRUE(writeFile(path("list.csv"), "old\r\n"));
  ASSERT_EQ(::chmod(QFile::encodeName(path("list.csv")).constData(), 0444), 0);
  EXPECT_FALSE(safefile::write(path("list.csv"), "new\r\n", &error));
  EXPECT_EQ(error, U(u"読み取り専用のファイルです。"));
  EXPECT_EQ(readFile(path("list.csv")), QByteArray("old\r\n"));
  EXPECT_EQ(modeOf(path("list.csv")), mode_t(0444));
}

TEST_F(SafeFileTest, TheReplacedFileKeepsItsModeAndItsLink) {
  ASSERT_TRUE(writeFile(path("list.csv"), "old\r\n"));
  ASSERT_EQ(::chmod(QFile::encodeName(path("list.csv")).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(path("list.csv"), path("link.csv")));
  ASSERT_TRUE(safefile::write(path("link.csv"), "new\r\n", &error));
  EXPECT_TRUE(QFileInfo(path("link.csv")).isSymLink());
  EXPECT_EQ(readFile(path("list.csv")), QByteArray("new\r\n"));
  EXPECT_EQ(modeOf(path("list.csv")), mode_t(0640));
}

TEST_F(SafeFileTest, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
  const QString target = U(u"会員.csv");
  EXPECT_TRUE(safefile::isLeftoverName(target + ".tavimo-save-aZ09xY", target));
  for (const QString& other :
       {target + ".tavimo-save-aZ09x", target + ".tavimo-save-aZ09xYz", target + ".tavimo-save-aZ09x-",
        target + ".backup", target + ".aZ09xY", U(u"他.csv.tavimo-save-aZ09xY"), target})
    EXPECT_FALSE(safefile::isLeftoverName(other, target)) << other.toStdString();

  const QStringList kept = {target, target + ".backup", target + ".Ab12Cd", U(u"他.csv.tavimo-save-aZ09xY"),
                            target + ".tavimo-save-aZ09x"};
  for (const QString& name : kept) ASSERT_TRUE(writeFile(path(name), "x"));
  ASSERT_TRUE(writeFile(path(target + ".tavimo-save-aZ09xY"), "half"));
  ASSERT_TRUE(writeFile(path(target + ".tavimo-save-000000"), ""));
  QDir(dir.path()).mkdir(target + ".tavimo-save-folder");

  EXPECT_EQ(safefile::removeLeftovers(path(target)), 2);
  QStringList expected = kept;
  expected.sort();
  EXPECT_EQ(names(), expected);
  EXPECT_TRUE(QFileInfo(path(target + ".tavimo-save-folder")).isDir());
}

}  // namespace
