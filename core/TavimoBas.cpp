/*
 * Holds the one shared module object and builds program-folder paths.
 */
#include "core/TavimoBas.h"

#include "common/Paths.h"

TavimoBasModule TavimoBas;

QString TavimoBasModule::progFile(const QString& relative) const { return nativePath(ProgPath + relative); }
