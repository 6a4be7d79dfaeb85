/*
 * Prepares the application before the first window: it sets the default font and the Japanese
 * default locale, and installs Qt's Japanese translation. It returns false when that translation
 * cannot be loaded.
 */
#include "platform/forms/Application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/forms/Fonts.h"

namespace forms {

bool prepareApplication() {
  installDefaultFont();
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  // Once a translation is installed, later calls skip loading it. A failed load leaves the pointer
  // null, so the next call tries again.
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (!qt->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  QCoreApplication::installTranslator(qt);
  translator = qt;
  return true;
}

}  // namespace forms
