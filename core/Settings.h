// The settings file "\ProgDB\Setting3.sdb": read once at start-up, written once at exit.
//   1 raw AdrSearchMethod      11 DefaultPrefNo      21 raw KeyMoveSetting
//  31 InputNum                 41 NameAutoInput      51 raw AddressAutoInput
// 101 SpareSetting101         201 SpareSetting201   301 SpareSetting301
// 401 CurrentFileName
#pragma once

#include <QString>

// Reads the settings file into the shared variables; a missing file is created empty.
// When the file cannot be opened every variable keeps its value.
void LoadSettings();
// Writes the shared variables back at their positions and replaces the file whole
// (through a temporary file), so that a failed or cut-off save leaves the file of
// the last run. Returns false when the file could not be opened or written, with
// the reason in the words the user reads in `error`; the file then stays as it was.
bool SaveSettings(QString* error = nullptr);
// The settings file's path.
QString settingsFilePath();
