/*
 * Tests the byte form of each kind of value and file access by 1-based byte position. Writes grow
 * the file with zeros and never shrink it, and reads that run short give an empty value.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/SerializedValue.h"
#include "support/TestFiles.h"

namespace {

TEST(SerializedValue, BytesOfEachKind) {
  struct Case {
    Variant value;
    QByteArray bytes;
  } cases[] = {
      {Variant(), QByteArray("\x00\x00", 2)},
      {Variant(int16_t(25)), QByteArray("\x02\x00\x19\x00", 4)},
      {Variant(int16_t(-2)), QByteArray("\x02\x00\xFE\xFF", 4)},
      {Variant::fromLong(65536), QByteArray("\x03\x00\x00\x00\x01\x00", 6)},
      {Variant(1.0), QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\xF0\x3F", 10)},
      {Variant(QString()), QByteArray("\x08\x00\x00\x00", 4)},
      {Variant(QString::fromUtf16(u"Aア")), QByteArray("\x08\x00\x03\x00"
                                                       "A\x83\x41",
                                                       7)},
  };
  // The expected bytes for each kind are spelled out in full, so any change to the byte layout
  // shows up here first.
  for (const auto& c : cases) EXPECT_EQ(SerializedFile::serialize(c.value), c.bytes);
}

TEST(SerializedValue, WritesAtPositionsGrowWithZerosAndNeverTruncate) {
  QTemporaryDir dir;
  QString path = dir.filePath("t.sdb");
  {
    SerializedFile f;
    ASSERT_TRUE(f.open(path, SerializedFile::Mode::ReadWrite));  // created empty
    EXPECT_EQ(f.size(), 0);
    // Positions count from 1: the 4-byte value at 5 ends at byte 8, so the file grows to 8 bytes
    // and bytes 3 and 4 stay zero.
    EXPECT_TRUE(f.writeValue(5, Variant(int16_t(7))));
    // 300 is 0x012C, stored low byte first as 2C 01 in the first two bytes.
    EXPECT_TRUE(f.writeRawInt16(1, 300));
  }
  EXPECT_EQ(readFile(path), QByteArray("\x2C\x01\x00\x00\x02\x00\x07\x00", 8));
  {
    // A shorter value leaves the old tail.
    SerializedFile f;
    ASSERT_TRUE(f.open(path, SerializedFile::Mode::ReadWrite));
    // This overwrites only bytes 5 and 6; bytes 7 and 8 still hold the old payload, which the read
    // at 7 returns.
    EXPECT_TRUE(f.writeRawInt16(5, 0));
    EXPECT_EQ(f.size(), 8);
    EXPECT_EQ(f.readRawInt16(7), 7);
  }
}

TEST(SerializedValue, ReadsRoundTripAndStepToTheNextValue) {
  QTemporaryDir dir;
  QString path = dir.filePath("t.sdb");
  QByteArray bytes = SerializedFile::serialize(Variant(QString::fromUtf16(u"東京都"))) +
                     SerializedFile::serialize(Variant(1.5)) +
                     SerializedFile::serialize(Variant(int16_t(-9)));
  writeFile(path, bytes);
  // Both open modes must read alike.
  for (auto mode : {SerializedFile::Mode::Read, SerializedFile::Mode::ReadWrite}) {
    SerializedFile f;
    ASSERT_TRUE(f.open(path, mode));
    qint64 next = 0;
    EXPECT_EQ(f.readValue(1, &next).toString(), QString::fromUtf16(u"東京都"));
    // next is the position just past the value read: the text starting at 1 takes 10 bytes, so
    // next is 11.
    EXPECT_EQ(next, 11);
    Variant d = f.readValue(next, &next);
    EXPECT_EQ(d.kind(), Variant::Kind::Double);
    EXPECT_EQ(d.toDouble(), 1.5);
    EXPECT_EQ(f.readValue(next, &next).toInt16(), -9);
    // Past the last value, next is one beyond the final byte in 1-based terms.
    EXPECT_EQ(next, bytes.size() + 1);
  }
}

TEST(SerializedValue, ShortOrBrokenFilesGiveEmpty) {
  QTemporaryDir dir;
  QString path = dir.filePath("t.sdb");
  // A text that claims 200 bytes but has 3; an unknown kind; a double cut short.
  writeFile(path, QByteArray("\x08\x00\xC8\x00"
                             "abc",
                             7));
  SerializedFile f;
  ASSERT_TRUE(f.open(path, SerializedFile::Mode::Read));
  EXPECT_TRUE(f.readValue(1).isEmpty());
  EXPECT_TRUE(f.readValue(7).isEmpty());     // one byte left
  EXPECT_TRUE(f.readValue(8).isEmpty());     // at the end
  EXPECT_TRUE(f.readValue(1000).isEmpty());  // beyond it
  // Positions below 1 are outside the file and read as empty, like positions past its end.
  EXPECT_TRUE(f.readValue(0).isEmpty());
  EXPECT_TRUE(f.readValue(-5).isEmpty());
  // A raw read with only one byte left gives 0 rather than a partial value.
  EXPECT_EQ(f.readRawInt16(7), 0);
  writeFile(path, QByteArray("\x63\x00\x01\x02\x05\x00\x01", 7));
  SerializedFile g;
  ASSERT_TRUE(g.open(path, SerializedFile::Mode::Read));
  EXPECT_TRUE(g.readValue(1).isEmpty());
  EXPECT_TRUE(g.readValue(5).isEmpty());
  // A missing file cannot be opened for reading.
  SerializedFile h;
  EXPECT_FALSE(h.open(dir.filePath("missing.sdb"), SerializedFile::Mode::Read));
  EXPECT_TRUE(h.readValue(1).isEmpty());
}

}  // namespace
