#include "core/Settings.h"

#include "common/SerializedValue.h"
#include "core/TavimoBas.h"

namespace {
QString settingsPath() { return TavimoBas.progFile(QStringLiteral("\\ProgDB\\Setting3.sdb")); }
}  // namespace

void LoadSettings() {
  SerializedFile f;
  if (!f.open(settingsPath(), SerializedFile::Mode::ReadWrite)) return;
  auto& b = TavimoBas;
  b.AdrSearchMethod = f.readRawInt16(1);
  b.DefaultPrefNo = f.readValue(11);
  b.KeyMoveSetting = f.readRawInt16(21);
  b.InputNum = f.readValue(31);
  b.NameAutoInput = f.readValue(41);
  b.AddressAutoInput = f.readRawInt16(51);
  b.SpareSetting101 = f.readValue(101);
  b.SpareSetting201 = f.readText(201);
  b.SpareSetting301 = f.readValue(301);
  b.CurrentFileName = f.readText(401);
}

bool SaveSettings() {
  SerializedFile f;
  if (!f.open(settingsPath(), SerializedFile::Mode::ReadWrite)) return false;
  const auto& b = TavimoBas;
  bool ok = true;
  ok &= f.writeRawInt16(1, b.AdrSearchMethod);
  ok &= f.writeValue(11, b.DefaultPrefNo);
  ok &= f.writeRawInt16(21, b.KeyMoveSetting);
  ok &= f.writeValue(31, b.InputNum);
  ok &= f.writeValue(41, b.NameAutoInput);
  ok &= f.writeRawInt16(51, b.AddressAutoInput);
  ok &= f.writeValue(101, b.SpareSetting101);
  ok &= f.writeValue(201, Variant(b.SpareSetting201));
  ok &= f.writeValue(301, b.SpareSetting301);
  ok &= f.writeValue(401, Variant(b.CurrentFileName));
  return ok;
}
