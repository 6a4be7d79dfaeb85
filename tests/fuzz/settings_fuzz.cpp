// The settings file: any bytes in "\ProgDB\Setting3.sdb" load without harm.
#include "FuzzInput.h"
#include "core/Settings.h"
#include "core/TavimoBas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzinput::writeInput(QStringLiteral("ProgDB/Setting3.sdb"), data, size);
  TavimoBas.reset();
  TavimoBas.ProgPath = fuzzinput::folder().path();
  LoadSettings();
  return 0;
}
