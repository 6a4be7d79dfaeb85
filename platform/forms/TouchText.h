// The text a touch screen shows for a caption. A finger has no keyboard at
// hand: an access letter ("保存(&S)", shown as "保存(S)") and a shortcut named
// after a tab ("元に戻す\tCtrl+Z") tell it nothing, and a caption in half-width
// katakana ("ｷｬﾝｾﾙ") reads as a leftover beside the full-width words around it.
// A control keeps its caption as set; what it draws is touchText(caption).
#pragma once

#include <QChar>
#include <QString>

namespace forms {

// `caption` without its access letter (a group "(&X)", or the "&" before a
// letter; "&&" is one "&"), without a shortcut after a tab, and with its
// half-width katakana written full-width ("ｷｬﾝｾﾙ(&C)" → "キャンセル").
QString touchText(const QString& caption);

// The access letter of `caption` ("&C" → 'C'), a null character when it has none:
// the keyboard keeps reaching the control by Alt and the letter.
QChar accessLetter(const QString& caption);

}  // namespace forms
