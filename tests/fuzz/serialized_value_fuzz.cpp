// Serialized values: a file of any bytes read value after value from the start,
// and at positions the input names, never reads outside the file.
#include "FuzzInput.h"
#include "common/SerializedValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("value.sdb"), data, size);
  SerializedFile file;
  if (!file.open(path, SerializedFile::Mode::Read)) return 0;
  qint64 pos = 1;
  for (int n = 0; n < 4096 && pos <= file.size() + 1; ++n) {
    qint64 next = pos;
    file.readValue(pos, &next);
    if (next <= pos) break;
    pos = next;
  }
  // Positions taken from the input itself, the far ones included.
  for (size_t i = 0; i + 4 <= size && i < 64; i += 4) {
    qint64 p = qint64(data[i]) | qint64(data[i + 1]) << 8 | qint64(data[i + 2]) << 16 |
               qint64(int8_t(data[i + 3])) << 24;
    file.readText(p);
    file.readRawInt16(p);
  }
  file.readValue(-5);
  file.readValue(0);
  file.readValue(file.size());
  return 0;
}
