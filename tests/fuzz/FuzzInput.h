// Fuzz targets: each reader of outside bytes is fed arbitrary bytes through the
// same entry point, LLVMFuzzerTestOneInput, whether libFuzzer drives it or the
// replay main() runs the seed corpus of the target.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace fuzzinput {

// One temporary folder for the whole run.
inline const QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

// Writes the input to `relative` below the run's folder and returns its path.
// Every write gives the file a new modification time, so that readers which keep
// a file in memory until it changes read each input afresh.
inline QString writeInput(const QString& relative, const uint8_t* data, size_t size) {
  static long long stamp = 1000000000;
  const QString path = folder().filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
  }
  const struct timespec times[2] = {{++stamp, 0}, {stamp, 0}};
  utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
  return path;
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzzinput
