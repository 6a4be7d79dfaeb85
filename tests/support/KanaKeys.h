// Where the key of a kana stands on a letter pad, in the pad's user units:
// every keyboard places its kana keys from one table.
#pragma once

#include <QPointF>
#include <optional>

#include "controls/keyboard/engine/KeyTable.h"

namespace padtest {

// The centre of the key that shows `kana` ("ア", "ッ", "ポ"); none when no key shows it.
inline std::optional<QPointF> kanaKeyCentre(QChar kana) {
  static const keyboard::KeyTable keys = [] {
    keyboard::KeyTable t(keyboard::kLetterPadTableSize);
    keyboard::setKanaLabels(t);
    keyboard::setKanaKeyPositions(t);
    return t;
  }();
  for (int key = 0; key <= 76; ++key)
    if (keys.label(key) == QString(kana)) return QPointF(keys.centre(key).x(), keys.centre(key).y());
  return std::nullopt;
}

}  // namespace padtest
