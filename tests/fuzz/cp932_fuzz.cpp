// Code page 932: any bytes decode, the text encodes back, every character's
// code names a character again, and the order key of two texts of the code page
// orders them as their bytes.
#include <algorithm>

#include "FuzzInput.h"
#include "platform/text/Cp932.h"

namespace {

int byteOrder(const QByteArray& a, const QByteArray& b) {
  auto less = [](char x, char y) { return uint8_t(x) < uint8_t(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return -1;
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less) ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray in = fuzzinput::bytes(data, size);
  const QString text = cp932::decode(in);
  const QByteArray out = cp932::encode(text);
  if (cp932::byteCount(text) != out.size()) __builtin_trap();
  // Text that came from the code page always encodes: nothing is lost but the
  // undefined pairs, which decode to a character the code page has.
  if (cp932::firstUnencodable(text) != -1) __builtin_trap();
  for (QChar c : text) {
    const int16_t code = cp932::asc(c);
    if (cp932::chr(code).isEmpty() && code != 63) __builtin_trap();
  }
  const QString a = text.left(text.size() / 2), b = text.mid(text.size() / 2);
  const std::u32string ka = cp932::orderKey(a, false), kb = cp932::orderKey(b, false);
  if (ka.size() != size_t(a.size()) || cp932::orderKey(a, true).size() != ka.size()) __builtin_trap();
  const int keys = ka.compare(kb);
  if ((keys > 0) - (keys < 0) != byteOrder(cp932::encode(a), cp932::encode(b))) __builtin_trap();
  return 0;
}
