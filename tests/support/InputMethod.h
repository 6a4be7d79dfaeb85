// What an input method does to a box: it commits a text, the way a user's
// conversion (kana, kanji, full-width digits) arrives.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

inline void commitText(QWidget* box, const QString& text) {
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(box, &e);
}
