// What every address control on the user-interface thread shares: the search
// method, the chosen prefecture, the data-file paths and the reading-to-kanji
// tables loaded from the town-kanji file.
#pragma once

#include <QString>
#include <cstdint>

#include "controls/address/KanjiCandidates.h"
#include "controls/lookupdata/TownKanjiIndex.h"
#include "platform/automation/ControlLibrary.h"

namespace address {

struct AddressModuleState {
  int16_t SearchAdrType = 1;
  int16_t CurrentPrefecture = 8;
  QString AddressDB = QStringLiteral("d:\\MorvaDBProg\\ProgDB\\JpnAdrDB4.sdb");
  QString CityFuriganaDB = QStringLiteral("d:\\MorvaDBProg\\ProgDB\\VAdrNameDB4.sdb");
  QString TownKajiDB = QStringLiteral("d:\\MorvaDBProg\\ProgDB\\TownHeadKana2.sdb");
  // Empty until the host sets TownKajiDB; a file that gives no tables keeps
  // those loaded before.
  lookupdata::TownKanjiIndex TownKanjiIndex;
  // The candidate look-ups of the tables loaded.
  KanjiFinder Finder;
};

extern automation::LibraryState<AddressModuleState> Module;

}  // namespace address
