// Code page 932: any bytes decode, the text encodes back, and every character's
// code names a character again.
#include "FuzzInput.h"
#include "platform/text/Cp932.h"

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
  return 0;
}
