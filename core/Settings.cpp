#include "core/Settings.h"

#include <QFile>
#include <cerrno>
#include <algorithm>

#include "common/SerializedValue.h"
#include "core/SafeFile.h"
#include "core/TavimoBas.h"

namespace {

// Writes `bytes` at the 1-based position `pos` of a file image: only the value's
// own bytes change, and an image that grows is filled with zero bytes up to it.
void putAt(QByteArray& image, qint64 pos, const QByteArray& bytes) {
  const qint64 at = pos - 1;
  if (image.size() < at + bytes.size()) image.resize(at + bytes.size(), '\0');
  std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

QByteArray rawInt16(int16_t v) {
  const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
  return QByteArray(b, 2);
}

}  // namespace

QString settingsFilePath() { return TavimoBas.progFile(QStringLiteral("\\ProgDB\\Setting3.sdb")); }

void LoadSettings() {
  const QString path = settingsFilePath();
  safefile::removeLeftovers(path);
  SerializedFile f;
  if (!f.open(path, SerializedFile::Mode::ReadWrite)) return;
  auto& b = TavimoBas;
  b.AdrSearchMethod = f.readRawInt16(1);
  b.DefaultPrefNo = f.readValue(11);
  b.KeyMoveSetting = f.readRawInt16(21);
  b.InputNum = f.readValue(31);
  b.NameAutoInput = f.readValue(41);
  b.AddressAutoInput = f.readRawInt16(51);
  b.SpareSetting101 = f.readValue(101);
  b.SpareSetting201 = f.readText(201);
  b.SpareSetting301 = f.readValue(301);
  b.CurrentFileName = f.readText(401);
}

// The values go into an image of the file as it is, each over its own bytes, and
// the image replaces the file whole (SafeFile): a save that fails or is cut off
// leaves the settings of the last run.
bool SaveSettings(QString* error) {
  const QString path = settingsFilePath();
  QByteArray image;
  {
    // The file as it is, opened as the reader opens it: a file that cannot be
    // opened so (or whose folder is missing) is not written.
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadWrite)) {
      if (error) *error = safefile::failureText(errno != 0 ? errno : EIO);
      return false;
    }
    image = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      if (error) *error = safefile::failureText(EIO);
      return false;
    }
  }
  const auto& b = TavimoBas;
  putAt(image, 1, rawInt16(b.AdrSearchMethod));
  putAt(image, 11, SerializedFile::serialize(b.DefaultPrefNo));
  putAt(image, 21, rawInt16(b.KeyMoveSetting));
  putAt(image, 31, SerializedFile::serialize(b.InputNum));
  putAt(image, 41, SerializedFile::serialize(b.NameAutoInput));
  putAt(image, 51, rawInt16(b.AddressAutoInput));
  putAt(image, 101, SerializedFile::serialize(b.SpareSetting101));
  putAt(image, 201, SerializedFile::serialize(Variant(b.SpareSetting201)));
  putAt(image, 301, SerializedFile::serialize(b.SpareSetting301));
  putAt(image, 401, SerializedFile::serialize(Variant(b.CurrentFileName)));
  return safefile::write(path, image, error);
}
