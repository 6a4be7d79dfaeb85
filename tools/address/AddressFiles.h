// Writes the address file ("JpnAdrDB4.sdb") and the city-reading file
// ("VAdrNameDB4.sdb") from the address model. Their layouts are described at the
// top of controls/lookupdata/AddressDataFile.h, PostNumIndex.h and
// CityReadingFile.h, whose readers read what this writes.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/automation/Variant.h"
#include "tools/address/AddressModel.h"

namespace addressdata {

// A data file built in memory: serialized values at 1-based positions, each
// checked against its slot.
class SlotImage {
 public:
  // False (and nothing written) when the value does not fit `slot` bytes.
  bool put(qint64 pos, const Variant& value, int slot);
  const QByteArray& bytes() const { return bytes_; }
  int refused() const { return refused_; }

 private:
  QByteArray bytes_;
  int refused_ = 0;
};

struct FilesReport {
  int prefectures = 0, cities = 0, countyTowns = 0, wards = 0, designatedCities = 0;
  int townRecords = 0, postalNumbers = 0, postEntries = 0, postHeads = 0, townGroups = 0;
  int cityRecords = 0, kanaKeys = 0, kanjiKeys = 0;
  int valuesRefused = 0;  // values that did not fit their slots (none expected)
  // Town readings kept after their records: in full-width kana, in half-width
  // kana (the room was short), and none (the record left too little room).
  int readingsKept = 0, readingsHalfWidth = 0, readingsNotKept = 0;
};

QByteArray addressFileBytes(const AddressModel& model, FilesReport& report);
QByteArray cityReadingFileBytes(const AddressModel& model, FilesReport& report);

// Writes a whole file in one step, so that a reader never sees half a file.
bool writeFile(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace addressdata
