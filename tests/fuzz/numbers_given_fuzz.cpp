// The record of member numbers given: any bytes in "ProgDB/MemberNumbers.txt"
// are read without harm ("{list}" in them names the member file asked about,
// so that the seeds can hold its lines). A record edited elsewhere reads as its
// plain form: lines ended by CR LF or CR and a byte-order mark before it
// change nothing; a sound line for the file after any bytes counts, one beyond
// the highest number is damaged (it counts for nothing and is named); a number
// kept over the record reads back, the damaged lines for the file gone.
#include <cstdlib>

#include "FuzzInput.h"
#include "listmodel/MemberNumber.h"
#include "listmodel/NumbersGiven.h"

namespace {

const QByteArray kMark = "\xEF\xBB\xBF";  // UTF-8's byte-order mark

QString writeRecord(const QByteArray& bytes) {
  return fuzzinput::writeInput(QStringLiteral("ProgDB/MemberNumbers.txt"),
                               reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

int highestIn(const QByteArray& bytes, const QString& list) {
  return numbersgiven::highest(writeRecord(bytes), list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString list = fuzzinput::folder().filePath(QStringLiteral("list.csv"));
  QByteArray bytes = fuzzinput::bytes(data, size).replace("{list}", QFile::encodeName(list));
  const int highest = highestIn(bytes, list);
  if (highest < 0) std::abort();

  // Its plain form: lines ended by LF, no mark before it.
  QByteArray plain = bytes;
  plain.replace("\r\n", "\n");
  while (plain.startsWith(kMark)) plain.remove(0, kMark.size());
  // Each form that differs from the bytes read.
  auto readsAsRead = [&](const QByteArray& form) {
    return form == bytes || highestIn(form, list) == highest;
  };
  if (!readsAsRead(plain) || !readsAsRead(kMark + plain)) std::abort();
  if (plain.contains('\n'))
    for (const char* end : {"\r\n", "\r"})
      if (!readsAsRead(QByteArray(plain).replace("\n", end))) std::abort();

  // A sound line for the list after the bytes counts; one beyond the highest
  // a member can be given is damaged.
  auto withLine = [&](const QByteArray& number) {
    return bytes + "\n" + number + '\t' + QFile::encodeName(list) + '\n';
  };
  const int next = highest < membernumber::kHighest ? highest + 1 : highest;
  if (highestIn(withLine(QByteArray::number(next)), list) != next) std::abort();
  const numbersgiven::Kept beyond = numbersgiven::keptFor(writeRecord(withLine("99999999999")), list);
  if (beyond.highest != highest || beyond.damaged.isEmpty() || beyond.damaged.last().number != "99999999999")
    std::abort();

  const QString record = writeRecord(bytes);
  if (next > highest &&
      (!numbersgiven::keep(record, list, next) || numbersgiven::highest(record, list) != next ||
       !numbersgiven::keptFor(record, list).damaged.isEmpty()))
    std::abort();
  return 0;
}
