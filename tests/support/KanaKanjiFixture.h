// Hand-made reading-to-kanji table files for tests: entry texts in their slots,
// with a header that states the real counts and positions unless a test sets
// another value (a count beyond the data, a position outside the file).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <optional>

#include "common/SerializedValue.h"
#include "controls/lookupdata/KanaKanjiTable.h"

struct KanaKanjiFixture {
  QStringList heads, seconds, readings;  // entry texts, e.g. "カ 002 000000"
  // Header values in place of the real ones (N1, P1, N2, P2, N3, P3).
  std::optional<Variant> header[6];

  QByteArray bytes() const {
    using namespace lookupdata::kanakanji;
    const int p1 = 81;
    const int p2 = p1 + kHeadSlot * int(heads.size());
    const int p3 = p2 + kSecondSlot * int(seconds.size());
    QByteArray file(p3 - 1 + kReadingSlot * int(readings.size()), '\0');
    auto put = [&](int pos, const Variant& v) {
      const QByteArray b = SerializedFile::serialize(v);
      if (file.size() < pos - 1 + b.size()) file.resize(pos - 1 + b.size(), '\0');
      std::memcpy(file.data() + pos - 1, b.constData(), size_t(b.size()));
    };
    const double real[6] = {double(heads.size()),    double(p1), double(seconds.size()), double(p2),
                            double(readings.size()), double(p3)};
    for (int i = 0; i < 6; ++i) put(kHeaderPositions[i], header[i] ? *header[i] : Variant(real[i]));
    for (int i = 0; i < heads.size(); ++i) put(p1 + kHeadSlot * i, Variant(heads[i]));
    for (int i = 0; i < seconds.size(); ++i) put(p2 + kSecondSlot * i, Variant(seconds[i]));
    for (int i = 0; i < readings.size(); ++i) put(p3 + kReadingSlot * i, Variant(readings[i]));
    return file;
  }

  void write(const QString& path) const {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes());
  }
};
