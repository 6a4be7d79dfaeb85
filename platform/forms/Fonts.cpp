#include "platform/forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {

namespace {

// Japanese gothics that cover code page 932, proportional first. Monapo draws
// IPA P Gothic's kana and kanji with the design face's narrower letters and
// digits; IPAPGothic after it draws the vendor kanji Monapo lacks.
const char* const kProportional[] = {"Monapo",    "IPAPGothic",       "IPAexGothic",
                                     "IPAGothic", "Noto Sans CJK JP", "VL PGothic"};
// IPAexGothic keeps fixed-width kana with proportional Latin letters: it comes
// closer to a fixed-pitch face than a proportional one does.
const char* const kFixedPitch[] = {"IPAGothic", "IPAexGothic", "IPAPGothic", "Noto Sans Mono CJK JP",
                                   "VL Gothic"};
// Rounded faces first; without one the keyboards keep the gothic their label
// sizes were chosen for.
const char* const kRounded[] = {"Motoya L Maruberi", "M+ 1c",      "Rounded M+ 1c",
                                "IPAexGothic",       "IPAPGothic", "IPAGothic"};

// The fixed-pitch design faces: the gothic without "Ｐ", in full- or half-width letters.
bool isFixedPitch(const QString& face) {
  const QString f = face.simplified();
  return f == QStringLiteral("ＭＳ ゴシック") ||
         f.compare(QStringLiteral("MS Gothic"), Qt::CaseInsensitive) == 0;
}

bool isRounded(const QString& face) { return face.contains(QStringLiteral("丸")); }

}  // namespace

QStringList faceCandidates(const QString& face) {
  QStringList out;
  auto add = [&out](const auto& names) {
    for (const char* name : names) out << QString::fromUtf8(name);
  };
  if (isRounded(face))
    add(kRounded);
  else if (isFixedPitch(face))
    add(kFixedPitch);
  else
    add(kProportional);
  return out;
}

QStringList resolveFaces(const QString& face) {
  static QHash<QString, QStringList> cache;
  auto it = cache.find(face);
  if (it != cache.end()) return *it;
  const QStringList families = QFontDatabase::families();
  QStringList found;
  if (!face.isEmpty() && families.contains(face)) {
    found << face;
  } else {
    for (const QString& candidate : faceCandidates(face)) {
      if (families.contains(candidate)) found << candidate;
    }
  }
  cache.insert(face, found);
  return found;
}

QString resolveFace(const QString& face) {
  const QStringList found = resolveFaces(face);
  return found.isEmpty() ? QString() : found.first();
}

namespace {

QFont composedFont(const QString& face, bool bold) {
  QFont font;
  const QStringList families = resolveFaces(face);
  if (!families.isEmpty()) font.setFamilies(families);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont makeFont(const QString& face, double points, bool bold) {
  QFont font = composedFont(face, bold);
  font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
  return font;
}

QFont makeDeviceFont(const QString& face, double points, bool bold) {
  QFont font = composedFont(face, bold);
  font.setPointSizeF(points > 0 ? points : 1);
  return font;
}

void installDefaultFont() { QApplication::setFont(makeFont(QString::fromUtf8(kDefaultFace), 9)); }

}  // namespace forms
