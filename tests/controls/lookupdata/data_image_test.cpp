// The in-memory images of the look-up data files: read ahead on a worker thread,
// shared by every reader, read again (with fresh derived tables) when the file
// changes, and held by a search so that it reads one version of its file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include "common/SerializedValue.h"
#include "controls/lookupdata/DataImage.h"

using namespace lookupdata;

namespace {

// Writes the file, with a modification time of its own (rewrites within one
// tick of the file system's clock would keep the time).
void write(const QString& path, const QByteArray& bytes) {
  static long long seconds = 1000000000;
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  const struct timespec times[2] = {{++seconds, 0}, {seconds, 0}};
  utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// A table derived from an image: counts how often one is made, and keeps the
// image's first byte.
std::atomic<int> made{0};
struct FirstByte {
  explicit FirstByte(const DataImage& image) : value(image.text(1, 20).value_or(QString())) { ++made; }
  QString value;
};

// A text value of the format: kind 8, byte count, bytes.
QByteArray textValue(const QByteArray& ascii) {
  QByteArray b("\x08\x00", 2);
  b.append(char(ascii.size())).append('\0').append(ascii);
  return b;
}

class DataImages : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath("data.sdb");
    write(path, textValue("first"));
    made = 0;
  }
  QTemporaryDir dir;
  QString path;
};

TEST_F(DataImages, AReadAheadIsTheImageEveryLoadGetsAndItsTablesAreMadeThere) {
  const DataImage* warmed = nullptr;
  DataImage::preload(path, [&](const DataImage& image) {
    image.derived<FirstByte>();
    warmed = &image;
  });
  DataImage::waitForPreloads();
  const auto image = DataImage::load(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image.get(), warmed);
  EXPECT_EQ(DataImage::load(path), image);
  EXPECT_EQ(image->derived<FirstByte>().value, u"first"_qs);
  EXPECT_EQ(made, 1);  // made once, ahead, and kept with the image
  // A missing file is read ahead to nothing, and loads as nothing.
  DataImage::preload(dir.filePath("none.sdb"), [&](const DataImage&) { ADD_FAILURE(); });
  DataImage::waitForPreloads();
  EXPECT_FALSE(DataImage::load(dir.filePath("none.sdb")));
}

TEST_F(DataImages, AChangedFileIsReadAgainWithTablesOfItsOwn) {
  const auto before = DataImage::load(path);
  EXPECT_EQ(before->derived<FirstByte>().value, u"first"_qs);
  write(path, textValue("second!"));
  const auto after = DataImage::load(path);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->derived<FirstByte>().value, u"second!"_qs);
  EXPECT_EQ(before->derived<FirstByte>().value, u"first"_qs);  // a search still reading it is unharmed
  EXPECT_EQ(made, 2);
}

TEST_F(DataImages, ASearchHoldsTheVersionItTookUntilItsNextRefresh) {
  DataFile file(path);
  EXPECT_EQ(file.image()->derived<FirstByte>().value, u"first"_qs);  // nothing held: the file as it is
  file.refresh();
  const auto held = file.image();
  write(path, textValue("second!"));
  EXPECT_EQ(file.image(), held);
  file.refresh();
  EXPECT_EQ(file.image()->derived<FirstByte>().value, u"second!"_qs);
  // Another path drops what was held.
  file.setPath(dir.filePath("none.sdb"));
  EXPECT_FALSE(file.image());
}

TEST(AheadValues, AreTakenOnceAndALaterStartReplacesTheOneOnItsWay) {
  Ahead<int> value;
  EXPECT_FALSE(value.started());
  value.start([] { return 1; });
  value.start([] { return 2; });
  ASSERT_TRUE(value.started());
  EXPECT_EQ(value.take(), 2);
  EXPECT_FALSE(value.started());
  DataImage::waitForPreloads();
}

// A slot's second value: the text right after the slot's first text, only while
// both stay inside the slot.
TEST(DataImageSlots, ASecondTextIsReadOnlyInsideItsSlot) {
  auto value = [](const QString& text) { return SerializedFile::serialize(Variant(text)); };
  const QByteArray first = value(u"001 赤坂"_qs);  // 4 + 8 bytes
  QByteArray bytes = first + value(u"アカサカ"_qs) + QByteArray(20, '\0');
  const DataImage image(bytes);
  EXPECT_EQ(image.textAfter(1, 40), u"アカサカ"_qs);
  EXPECT_EQ(image.textAfter(1, 20), std::nullopt);  // the second text runs past the slot
  EXPECT_EQ(image.textAfter(1, 12), std::nullopt);  // no room after the first
  const DataImage alone(first + QByteArray(20, '\0'));
  EXPECT_EQ(alone.textAfter(1, 32), std::nullopt);                     // nothing after it
  EXPECT_EQ(DataImage(first.left(6)).textAfter(1, 32), std::nullopt);  // a file cut short
}

}  // namespace
