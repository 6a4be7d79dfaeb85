// The manual's index: any bytes load into the bounded index, and every picture
// name it keeps is checked before a page would show it.
#include "FuzzInput.h"
#include "core/ManualIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("Pic/Manual13.sdb"), data, size);
  ManualIndex index;
  index.load(path);
  for (int k = 0; k <= index.ItemCount && k < ManualIndex::kMaxItems; ++k) {
    isSafePictureName(index.ItemPicture[k]);
    const int from = index.ItemFirstLine[k];
    const int to = index.ItemFirstLine[k + 1];
    for (int line = from; line < to && line < ManualIndex::kMaxLines; ++line)
      (void)index.LineText[line].size();
  }
  return 0;
}
