// The record of member numbers given: any bytes in "ProgDB/MemberNumbers.txt"
// are read without harm, and a number kept over them reads back.
#include <cstdlib>

#include "FuzzInput.h"
#include "listmodel/NumbersGiven.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString record = fuzzinput::writeInput(QStringLiteral("ProgDB/MemberNumbers.txt"), data, size);
  const QString list = fuzzinput::folder().filePath(QStringLiteral("list.csv"));
  const int highest = numbersgiven::highest(record, list);
  if (highest < 0) std::abort();
  if (highest < 1000000 &&
      (!numbersgiven::keep(record, list, highest + 1) || numbersgiven::highest(record, list) != highest + 1))
    std::abort();
  return 0;
}
