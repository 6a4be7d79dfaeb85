// The keyboard the program's file dialogs host, so that a file's name is typed
// by touch: the kana/alphabet keyboard with its number pad, both pads shown.
#pragma once

#include "platform/forms/CommonDialog.h"

namespace lookupkit {

inline forms::DialogKeyboard fileNameKeyboard() {
  return {QStringLiteral("Travik.KanaABCQuorinOCX"),
          {QStringLiteral("mkOutputChr"), QStringLiteral("mnOutputChr")},
          {QStringLiteral("mkVisibleKey"), QStringLiteral("mnVisibleKey")}};
}

}  // namespace lookupkit
