#include "platform/forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {

namespace {

QString japaneseFallback() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"IPAexGothic", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic"}) {
      if (families.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
    }
    return QString();
  }();
  return family;
}

QString roundedFallback() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"Motoya L Maruberi", "M+ 1c", "Rounded M+ 1c"}) {
      if (families.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
    }
    return japaneseFallback();
  }();
  return family;
}

}  // namespace

QString resolveFace(const QString& face) {
  static QHash<QString, QString> cache;
  auto it = cache.find(face);
  if (it != cache.end()) return *it;
  QString family;
  if (!face.isEmpty() && QFontDatabase::families().contains(face)) {
    family = face;
  } else if (face.contains(QString::fromUtf8("丸"))) {
    family = roundedFallback();
  } else {
    family = japaneseFallback();
  }
  cache.insert(face, family);
  return family;
}

QFont makeFont(const QString& face, double points, bool bold) {
  QFont font(resolveFace(face));
  font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  return font;
}

QFont makeDeviceFont(const QString& face, double points, bool bold) {
  QFont font(resolveFace(face));
  font.setPointSizeF(points > 0 ? points : 1);
  font.setBold(bold);
  return font;
}

void installDefaultFont() { QApplication::setFont(makeFont(QString::fromUtf8(kDefaultFace), 9)); }

}  // namespace forms
