// Reading the manual's index file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/ManualIndex.h"
#include "platform/text/Cp932.h"
#include "support/TestFiles.h"

namespace {

// The index is read as CP932, so the text is encoded before it is written. Every call writes the
// same file name, so a later call replaces the earlier file.
QString writeIndex(const QTemporaryDir& dir, const QString& text) {
  const QString path = dir.filePath("Manual13.sdb");
  writeFile(path, cp932::encode(text));
  return path;
}

// Takes a UTF-16 literal so that Japanese index text can be written inline.
QString writeIndex(const QTemporaryDir& dir, const char16_t* text) {
  return writeIndex(dir, QString::fromUtf16(text));
}

TEST(ManualIndex, ReadsEntriesPicturesAndLines) {
  QTemporaryDir dir;
  ManualIndex m;
  // An "A" line starts an entry (kind, title), a "B" line sets that entry's picture (name, height,
  // width, scroll) and a "C" line adds a text line (gap, text). The cases include a lowercase "c",
  // a gap of "2x", a quoted title, a line ending in a bare LF and a last line with no newline.
  m.load(writeIndex(dir,
                    u"C,0,迷子の行\r\n"
                    u"B,lost.png,1,1,1\r\n"
                    u"A,0,はじめに\r\n"
                    u"A,1,\"入力\"画面\r\n"
                    u"B,Entry.png,1000,600,0\r\n"
                    u"C,0,一行目\r\n"
                    u"c,0,小文字は種類が違う\r\n"
                    u"C,2x,二行目\r\n"
                    u"A,1,キーボード\r\n"
                    u"B,first.png,10,20,3\r\n"
                    u"B,Key.png,1700,450,2.5\n"
                    u"A,x,種類が数でない"));
  ASSERT_EQ(m.ItemCount, 4);
  EXPECT_EQ(m.LineCount, 3);
  // An entry whose kind is "x" is still counted, and its kind reads as 0.
  EXPECT_EQ(m.ItemKind[0], 0);
  EXPECT_EQ(m.ItemKind[1], 1);
  EXPECT_EQ(m.ItemKind[3], 0);
  EXPECT_EQ(m.ItemTitle[1], u"入力画面");
  // lines before the first entry belong to none
  EXPECT_EQ(m.ItemFirstLine[0], 1);
  EXPECT_EQ(m.ItemFirstLine[1], 1);
  EXPECT_EQ(m.ItemFirstLine[2], 3);
  // The slot after the last entry holds where its lines end.
  EXPECT_EQ(m.ItemFirstLine[4], 3);
  EXPECT_EQ(m.ItemPicture[0], u"");
  EXPECT_EQ(m.ItemHeight[0], 0);
  EXPECT_EQ(m.ItemPicture[1], u"Entry.png");
  EXPECT_EQ(m.ItemHeight[1], 1000);
  EXPECT_EQ(m.ItemWidth[1], 600);
  // a second picture line replaces the first
  EXPECT_EQ(m.ItemPicture[2], u"Key.png");
  EXPECT_EQ(m.ItemScroll[2], 2.5f);
  EXPECT_EQ(m.LineText[1], u"一行目");
  // The gap "2x" reads as 2.
  EXPECT_EQ(m.LineGap[2], 2);
  EXPECT_EQ(m.LineText[2], u"二行目");
}

TEST(ManualIndex, MissingFileGivesEmptyIndex) {
  ManualIndex m;
  m.load("/nonexistent/Manual13.sdb");
  EXPECT_EQ(m.ItemCount, 0);
  EXPECT_EQ(m.LineCount, 0);
  EXPECT_EQ(m.ItemFirstLine[0], 0);
}

TEST(ManualIndex, KeepsAtMostTheFixedNumberOfEntries) {
  QTemporaryDir dir;
  QString text;
  // 53 entries, each with one line, which is more than the index keeps.
  for (int i = 0; i < 53; ++i) text += QString("A,1,p%1\r\nC,0,line%1\r\n").arg(i);
  ManualIndex m;
  m.load(writeIndex(dir, text));
  EXPECT_EQ(m.ItemCount, ManualIndex::kMaxItems);
  EXPECT_EQ(m.LineCount, ManualIndex::kMaxItems);
  // the last kept entry keeps its own line and no line of a dropped entry
  EXPECT_EQ(m.ItemFirstLine[50], 50);
  // The first line of the slot after the last kept entry marks where that entry's lines end.
  EXPECT_EQ(m.ItemFirstLine[51], 51);
  EXPECT_EQ(m.LineText[50], u"line50");
}

// Names may use a backslash subfolder. Empty names, ".." anywhere in the path, a leading slash or
// backslash and a drive letter are all refused.
TEST(ManualIndex, PictureNamesStayInsideThePictureFolder) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {{"Entry.png", true},       {"sub\\Entry.png", true}, {"", false},
               {"..\\secret.png", false}, {"a/../../b.png", false}, {"\\etc\\x.png", false},
               {"/etc/x.png", false},     {"C:\\x.png", false}};
  for (const auto& c : cases) EXPECT_EQ(isSafePictureName(QString::fromUtf8(c.name)), c.safe) << c.name;
}

}  // namespace

namespace {

// The manual supplied with the program: every page has a picture that is there.
TEST(ManualIndex, SuppliedManualNamesPicturesThatExist) {
  // Reads the manual that ships in the source tree, so this test fails whenever a page names a
  // picture that is not there.
  const QString pic = QStringLiteral(TAVIMO_SOURCE_DIR "/data/Pic/");
  ManualIndex m;
  m.load(pic + "Manual13.sdb");
  ASSERT_GT(m.ItemCount, 0);
  for (int k = 0; k < m.ItemCount; ++k) {
    // Only entries of kind 1 are checked for a picture.
    if (m.ItemKind[k] != 1) continue;
    SCOPED_TRACE(m.ItemTitle[k].toStdString());
    EXPECT_TRUE(isSafePictureName(m.ItemPicture[k]));
    EXPECT_TRUE(QFile::exists(pic + m.ItemPicture[k]));
    // Each picture page must own at least one line. The first line of the next entry serves as its
    // end.
    EXPECT_GT(m.ItemFirstLine[k + 1], m.ItemFirstLine[k]);
  }
}

}  // namespace
