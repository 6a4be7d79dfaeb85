/*
 * Defines the one shared address-module state that the header declares extern.
 */
#include "controls/address/AddressModule.h"

namespace address {

automation::LibraryState<AddressModuleState> Module;

}  // namespace address
