#include "controls/address/AddressModule.h"

#include "common/Paths.h"

namespace address {

automation::LibraryState<AddressModuleState> Module;

void AddressModuleState::LoadTownKanjiIndex() { TownKanjiIndex = KanaKanjiTables::read(nativePath(TownKajiDB), kTownKanjiLimits); }

}  // namespace address
