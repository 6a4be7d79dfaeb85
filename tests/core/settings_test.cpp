/*
 * Tests how the settings file ProgDB/Setting3.sdb under ProgPath is read into the global TavimoBas
 * fields and written back from them. Each value has a fixed byte offset. Variant values carry a
 * two-byte kind before their data, and texts carry a length as well, so an overlong text can spill
 * into the slot of the next value. Saving goes through a temporary file, so a failed save leaves
 * the previous file whole, and loading removes temporary files left by killed saves. The fixture
 * resets TavimoBas and points ProgPath at an empty temporary folder. The tests load before they
 * save, and the first load creates the file. The last test checks reset and the bounds of the
 * global arrays.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/SerializedValue.h"
#include "core/Settings.h"
#include "core/TavimoBas.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // ProgDB has to exist beforehand: when the folder is missing, neither load nor save creates
  // anything there.
  void SetUp() override {
    TavimoBas.reset();
    QDir(dir.path()).mkpath("ProgDB");
    TavimoBas.ProgPath = QDir::toNativeSeparators(dir.path());
    path = dir.filePath("ProgDB/Setting3.sdb");
  }
  QByteArray bytes() const { return readFile(path); }
  QTemporaryDir dir;
  QString path;
};

TEST_F(SettingsTest, FirstRunCreatesTheFileAndWritesEmptyKinds) {
  LoadSettings();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 0);
  EXPECT_EQ(TavimoBas.KeyMoveSetting, 0);
  EXPECT_EQ(TavimoBas.AddressAutoInput, 0);
  EXPECT_TRUE(TavimoBas.DefaultPrefNo.isEmpty());
  EXPECT_TRUE(TavimoBas.InputNum.isEmpty());
  EXPECT_TRUE(TavimoBas.NameAutoInput.isEmpty());
  EXPECT_TRUE(TavimoBas.SpareSetting101.isEmpty());
  EXPECT_TRUE(TavimoBas.CurrentFileName.isEmpty());

  ASSERT_TRUE(SaveSettings());
  QByteArray b = bytes();
  // 404 bytes: the last slot, at offset 400, holds only the four-byte kind-and-length header of an
  // empty file name.
  ASSERT_EQ(b.size(), 404);
  EXPECT_EQ(b.mid(10, 2), QByteArray("\x00\x00", 2));           // DefaultPrefNo: kind 0
  EXPECT_EQ(b.mid(30, 2), QByteArray("\x00\x00", 2));           // InputNum: kind 0
  EXPECT_EQ(b.mid(200, 4), QByteArray("\x08\x00\x00\x00", 4));  // SpareSetting201: kind 8
  EXPECT_EQ(b.mid(400, 4), QByteArray("\x08\x00\x00\x00", 4));  // empty CurrentFileName
  EXPECT_EQ(b.mid(11, 19), QByteArray(19, '\0'));               // gaps are zero-filled
}

TEST_F(SettingsTest, ValuesRoundTripAtTheirPositions) {
  LoadSettings();
  auto& b = TavimoBas;
  b.AdrSearchMethod = 3;
  b.DefaultPrefNo = Variant(int16_t(13));
  b.KeyMoveSetting = 2;
  b.InputNum = Variant(int16_t(25));
  b.NameAutoInput = Variant(int16_t(1));
  b.AddressAutoInput = 1;
  b.SpareSetting101 = Variant(2.5);
  b.CurrentFileName = QString::fromUtf16(u"/home/user/会員名簿.csv");
  ASSERT_TRUE(SaveSettings());
  QByteArray raw = bytes();
  // InputNum at offset 30: kind 2 (bytes 02 00), then 25 stored little-endian as 19 00.
  EXPECT_EQ(raw.mid(30, 4), QByteArray("\x02\x00\x19\x00", 4));
  // AdrSearchMethod is a plain integer at offset 0, with no kind in front of it.
  EXPECT_EQ(raw.mid(0, 2), QByteArray("\x03\x00", 2));
  EXPECT_EQ(raw.mid(100, 2), QByteArray("\x05\x00", 2));  // a double stays a double

  // reset clears ProgPath as well, so it is set again before the reload.
  b.reset();
  b.ProgPath = QDir::toNativeSeparators(dir.path());
  LoadSettings();
  EXPECT_EQ(b.AdrSearchMethod, 3);
  EXPECT_EQ(b.DefaultPrefNo.toInt16(), 13);
  EXPECT_EQ(b.KeyMoveSetting, 2);
  EXPECT_EQ(b.InputNum.kind(), Variant::Kind::Int16);
  EXPECT_EQ(b.InputNum.toInt16(), 25);
  EXPECT_EQ(b.NameAutoInput.toInt16(), 1);
  EXPECT_EQ(b.AddressAutoInput, 1);
  EXPECT_EQ(b.SpareSetting101.kind(), Variant::Kind::Double);
  EXPECT_EQ(b.CurrentFileName, QString::fromUtf16(u"/home/user/会員名簿.csv"));
}

TEST_F(SettingsTest, AShorterFileNameLeavesTheOldTailAndReadsBackRight) {
  LoadSettings();
  TavimoBas.CurrentFileName = "/a/very/long/path/members.csv";
  ASSERT_TRUE(SaveSettings());
  qint64 longSize = bytes().size();
  TavimoBas.CurrentFileName = "/b.csv";
  ASSERT_TRUE(SaveSettings());
  // The file is not shortened. The shorter name is read back through its length, so the old bytes
  // after it are ignored.
  EXPECT_EQ(bytes().size(), longSize);
  TavimoBas.CurrentFileName.clear();
  LoadSettings();
  EXPECT_EQ(TavimoBas.CurrentFileName, QString("/b.csv"));
}

TEST_F(SettingsTest, ALongSpareTextLosesItsTailToTheNextValue) {
  LoadSettings();
  TavimoBas.SpareSetting201 = QString(120, QChar('x'));  // runs past 301
  TavimoBas.SpareSetting301 = Variant(int16_t(5));
  ASSERT_TRUE(SaveSettings());
  TavimoBas.SpareSetting201.clear();
  LoadSettings();
  // The byte count still says 120, but bytes 301-304 now hold the value written there.
  QString back = TavimoBas.SpareSetting201;
  ASSERT_EQ(back.size(), 120);
  // In the file, offset 200 is byte 201. The text's data starts after its four-byte header, at
  // offset 204, so byte 301 (offset 300) is character 300 − 204 = 96. Characters 96 to 99
  // therefore hold the kind and value of SpareSetting301.
  EXPECT_EQ(back.mid(96, 4), QString::fromLatin1("\x02\x00\x05\x00", 4));
  EXPECT_EQ(TavimoBas.SpareSetting301.toInt16(), 5);
}

TEST_F(SettingsTest, MissingFolderReadsNothingAndWritesNothing) {
  TavimoBas.ProgPath = dir.filePath("nowhere");
  TavimoBas.InputNum = Variant(int16_t(4));
  LoadSettings();
  // A missing folder leaves the values already in memory as they are.
  EXPECT_EQ(TavimoBas.InputNum.toInt16(), 4);
  EXPECT_FALSE(SaveSettings());
  EXPECT_FALSE(QFile::exists(dir.filePath("nowhere/ProgDB/Setting3.sdb")));
}

// The disk fills while the settings are saved (a file-size limit stands in for
// it): the file of the last run stays whole, never half old and half new.
TEST_F(SettingsTest, ASaveThatFailsKeepsTheLastRunsFile) {
  LoadSettings();
  TavimoBas.AdrSearchMethod = 2;
  TavimoBas.CurrentFileName = "/home/user/a.csv";
  ASSERT_TRUE(SaveSettings());
  const QByteArray before = bytes();

  TavimoBas.AdrSearchMethod = 4;
  TavimoBas.CurrentFileName = "/home/user/" + QString(600, QChar('n')) + ".csv";
  {
    // The limit sits just above the old size, so the much longer name makes the write fail
    // partway.
    FileSizeLimit limit(before.size() + 100);
    EXPECT_FALSE(SaveSettings());
  }
  EXPECT_EQ(bytes(), before);
  // The failed save leaves no temporary file behind.
  EXPECT_EQ(QDir(dir.filePath("ProgDB")).entryList(QDir::Files), QStringList({"Setting3.sdb"}));
  LoadSettings();
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 2);
  EXPECT_EQ(TavimoBas.CurrentFileName, "/home/user/a.csv");
}

// A save killed before its rename leaves its temporary file; the next start
// removes it, and only it.
TEST_F(SettingsTest, TheNextStartRemovesALeftoverSave) {
  // A name of the form "<target>.tavimo-save-" plus six characters is a leftover. The ".old" file
  // does not match that form and must survive.
  ASSERT_TRUE(writeFile(path + ".tavimo-save-Q1w2E3", QByteArray(404, 'x')));
  ASSERT_TRUE(writeFile(path + ".old", "kept"));
  LoadSettings();
  EXPECT_EQ(QDir(dir.filePath("ProgDB")).entryList(QDir::Files),
            QStringList({"Setting3.sdb", "Setting3.sdb.old"}));
}

TEST(TavimoBasState, StartValuesAndBounds) {
  TavimoBas.reset();
  // All 14 list-undo slots start as kEmptySlot, while the input undo text starts empty.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(TavimoBas.ListUndoText[i].toString(), kEmptySlot);
  EXPECT_TRUE(TavimoBas.UndoText[0].isEmpty());
  EXPECT_EQ(TavimoBas.MemberData.size(), 51);
  // Out of bounds: the write is dropped, the read is empty.
  TavimoBas.MemberData[51] = "lost";
  EXPECT_EQ(TavimoBas.MemberData[51], QString());
  TavimoBas.MemberData[-1] = "lost";
  EXPECT_EQ(TavimoBas.MemberData[-1], QString());
  TavimoBas.DeletedRowText[3][30] = "kept";
  // A first index of 11 is out of range, so this write is dropped too.
  TavimoBas.DeletedRowText[11][0] = "lost";
  EXPECT_EQ(TavimoBas.DeletedRowText[3][30], QString("kept"));
  EXPECT_EQ(TavimoBas.DeletedRowText[11][0], QString());
  TavimoBas.InputNum = Variant(int16_t(9));
  // reset brings Variant fields back to empty.
  TavimoBas.reset();
  EXPECT_TRUE(TavimoBas.InputNum.isEmpty());
}

}  // namespace
