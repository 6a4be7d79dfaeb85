// Text put into a box where the user's caret or selection stands, run by both
// windows (entry_ways_in_test, cell_ways_in_test): the caret at the start, in
// the middle and at the end, put there by a click; selections at the start,
// in the middle, at the end and whole, made by a double-click, a drag,
// Shift and the arrow keys, and Ctrl+A; then text put in by every way (keys
// of the physical keyboard, keys of the on-screen keyboard pressed as a user
// presses them, an input method's commit, a paste). The box ends with what the
// user meant: the text before the place, what was put in, the text behind it.
//
// Every mouse press and key here is raised as the system raises the user's
// (a spontaneous event): a press gives the focus to what it lands on, as a
// tap on an on-screen key takes it from the box.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "support/InputMethod.h"

namespace caretsel {

// The boxes by the numbers both windows give them, and the list window's find box.
inline constexpr int kReading = 1, kName = 2, kPostal = 3, kLine1 = 4, kLine2 = 5, kMail = 7, kJoinYear = 8,
                     kHomeTel = 11, kWorkTel = 12, kFax = 13, kFindBox = 100;

// Where the user's caret or selection stands.
enum class Place { caretStart, caretMiddle, caretEnd, selStart, selMiddle, selEnd, selWhole };
// How the user put it there.
enum class Made { click, doubleClick, drag, shiftArrows, ctrlA };
// How the text comes: keys of the physical keyboard (kana typed as kana),
// keys of the on-screen keyboard, an input method's commit, a paste, romaji
// typed with the input method off. Or how a selection goes: the on-screen
// keyboard's ← (Backspace) or → (Delete).
enum class Way { keys, onScreen, committed, pasted, romaji, backSpaceKey, deleteKey };

struct Span {
  int start = 0;
  int length = 0;
};

// A box, a text in it, and what is put in at each place.
struct Box {
  int box;
  const char16_t* before;
  const char16_t* put;   // what the keys type, the on-screen keys key, a commit commits, a paste pastes
  const char* romaji;    // the same typed as romaji (null: the box takes no romaji)
  bool caret;            // the caret rows run (a full number has no room at a caret)
  int middle;            // the caret in the middle
  Span start, mid, end;  // the selections at the start, in the middle, at the end
  // The character a double-click hits to select the start, the middle, the
  // end or the whole (-1: a double-click selects no such part here).
  int doubleClickAt[4];
  // The box holds a postal number: the digits put in join the digits beside
  // them, the "-" after the third.
  bool postal = false;
};

inline std::vector<Box> boxes() {
  return {
      // Romaji wait at the caret and turn to kana there, over a selection in
      // its place ("ueda" over ヤマダ double-clicked gives ウエダ　タロウ).
      {kReading, u"ヤマダ　タロウ", u"ウエダ", "ueda", true, 2, {0, 3}, {1, 1}, {4, 3}, {1, -1, 5, -1}},
      {kReading, u"マツモト　ハナ", u"スズキ", "suzuki", true, 3, {0, 4}, {1, 2}, {5, 2}, {1, -1, 6, -1}},
      {kName, u"山田　太郎", u"ノリ", nullptr, true, 1, {0, 2}, {1, 3}, {3, 2}, {-1, -1, -1, -1}},
      // A whole number typed over where the user selected it, by a double-click
      // too on any of its groups of digits.
      {kPostal, u"060-0001", u"1", nullptr, false, 0, {0, 3}, {2, 3}, {4, 4}, {-1, -1, -1, 5}, true},
      {kPostal, u"060-00", u"12", nullptr, true, 2, {0, 2}, {2, 3}, {4, 2}, {-1, -1, -1, 3}, true},
      {kLine1, u"東京都港区赤坂", u"ヌヌ", "nunu", true, 3, {0, 3}, {3, 2}, {5, 2}, {-1, -1, -1, -1}},
      {kLine2, u"ビル205", u"5103", nullptr, true, 2, {0, 2}, {1, 2}, {2, 3}, {-1, -1, -1, 3}},
      {kLine2, u"ビル205", u"ノア", nullptr, true, 1, {0, 2}, {1, 2}, {2, 3}, {-1, -1, -1, 4}},
      {kMail, u"ueda@example.jp", u"ab", nullptr, true, 4, {0, 4}, {5, 7}, {13, 2}, {1, 6, 14, -1}},
      // A year holds four digits: a digit goes in over a selection only.
      {kJoinYear, u"2007", u"19", nullptr, false, 0, {0, 2}, {1, 2}, {2, 2}, {-1, -1, -1, -1}},
      // A double-click on a hyphen selects the number too.
      {kHomeTel, u"03-123-456", u"78", nullptr, true, 4, {0, 2}, {3, 3}, {7, 3}, {-1, -1, -1, 2}},
      {kWorkTel, u"03-123-456", u"78", nullptr, true, 4, {0, 2}, {3, 3}, {7, 3}, {-1, -1, -1, 6}},
      {kFax, u"03-123-456", u"78", nullptr, true, 4, {0, 2}, {3, 3}, {7, 3}, {-1, -1, -1, 0}},
      {kFindBox, u"ヤマダ　タロウ", u"ウエダ", "ueda", true, 2, {0, 3}, {1, 1}, {4, 3}, {1, -1, 5, -1}},
  };
}

// The part of a box's text a place stands over (a caret: length 0).
inline Span spanOf(const Box& b, Place place) {
  const int n = int(QString::fromUtf16(b.before).size());
  switch (place) {
    case Place::caretStart: return {0, 0};
    case Place::caretMiddle: return {b.middle, 0};
    case Place::caretEnd: return {n, 0};
    case Place::selStart: return b.start;
    case Place::selMiddle: return b.mid;
    case Place::selEnd: return b.end;
    case Place::selWhole: return {0, n};
  }
  return {};
}

// What the user meant: the text before the place, what was put in (nothing,
// for a selection taken away), the text behind it.
inline QString meant(const Box& b, Place place, Way way) {
  const QString before = QString::fromUtf16(b.before);
  const Span s = spanOf(b, place);
  const bool erased = way == Way::backSpaceKey || way == Way::deleteKey;
  const QString text = before.left(s.start) + (erased ? QString() : QString::fromUtf16(b.put)) +
                       before.mid(s.start + s.length);
  if (!b.postal) return text;
  QString digits;
  for (QChar c : text)
    if (c.isDigit()) digits += c;
  return digits.size() > 3 ? digits.left(3) + u'-' + digits.mid(3) : digits;
}

struct Row {
  Box box;
  Place place;
  Made made;
  Way way;
};

inline const char* nameOf(Place p) {
  static const char* names[] = {"caret at the start",     "caret in the middle",     "caret at the end",
                                "selection at the start", "selection in the middle", "selection at the end",
                                "whole selected"};
  return names[int(p)];
}
inline const char* nameOf(Made m) {
  static const char* names[] = {"click", "double-click", "drag", "Shift+arrows", "Ctrl+A"};
  return names[int(m)];
}
inline const char* nameOf(Way w) {
  static const char* names[] = {"keys",   "on-screen keys", "commit",     "paste",
                                "romaji", "on-screen ←",    "on-screen →"};
  return names[int(w)];
}

// Every place each way of making it can make, in the boxes of `which`, by the
// ways of `ways`. The double-clicks come last: a box takes a press soon after
// a double-click near it as a triple click (its whole text selected).
inline std::vector<Row> rows(const std::function<bool(int box)>& which, const std::vector<Way>& ways) {
  std::vector<Row> out, doubleClicks;
  for (const Box& b : boxes()) {
    if (!which(b.box)) continue;
    for (Way way : ways) {
      if (way == Way::romaji && !b.romaji) continue;
      auto add = [&](Place p, Made m) { out.push_back({b, p, m, way}); };
      const bool erases = way == Way::backSpaceKey || way == Way::deleteKey;
      if (b.caret && !erases)
        for (Place p : {Place::caretStart, Place::caretMiddle, Place::caretEnd}) add(p, Made::click);
      const Place sels[] = {Place::selStart, Place::selMiddle, Place::selEnd, Place::selWhole};
      for (int i = 0; i < 4; ++i) {
        add(sels[i], Made::drag);
        add(sels[i], Made::shiftArrows);
        if (b.doubleClickAt[i] >= 0) doubleClicks.push_back({b, sels[i], Made::doubleClick, way});
      }
      add(Place::selWhole, Made::ctrlA);
    }
  }
  out.insert(out.end(), doubleClicks.begin(), doubleClicks.end());
  return out;
}

// The rows both windows run, in the boxes of `which`: every place, every way.
inline std::vector<Row> rowsRun(const std::function<bool(int box)>& which) {
  return rows(which, {Way::keys, Way::onScreen, Way::committed, Way::pasted, Way::romaji, Way::backSpaceKey,
                      Way::deleteKey});
}

// ---- the user's hands --------------------------------------------------------------

// The point of a box at a caret position (`half`: halfway to the next one, on
// the character behind it).
inline QPoint pointAt(forms::TextBox* box, int position, bool half = false) {
  const int keep = box->cursorPosition();
  auto x = [box](int p) {
    box->setCursorPosition(p);
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  int at = x(position);
  if (half) at = (at + x(position + 1)) / 2;
  box->setCursorPosition(keep);
  return {at, box->QWidget::height() / 2};
}

// The pointer's action on a point of a widget, reported to its window as the
// system reports the user's: the window finds the widget under the point,
// and a press gives the focus as it does.
inline void userMouse(QTest::MouseAction action, QWidget* w, QPoint at) {
  QWidget* top = w->window();
  QTest::mouseEvent(action, top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, at));
  forms::doEvents();
}
inline void userClick(QWidget* w, QPoint at) { userMouse(QTest::MouseClick, w, at); }
inline void userDoubleClick(QWidget* w, QPoint at) { userMouse(QTest::MouseDClick, w, at); }
// A press and release on a point of a widget (an on-screen key), the pointer
// coming onto it first, the events of the press handled before the release.
inline void userTap(QWidget* w, QPoint at) {
  userMouse(QTest::MouseMove, w, at);
  userMouse(QTest::MousePress, w, at);
  userMouse(QTest::MouseRelease, w, at);
}

// Keys of the physical keyboard go to the widget that has the focus.
inline QWidget* keysGoTo(QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : w;
}

inline void userKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(keysGoTo(w), key, mods);
  forms::doEvents();
}

// Keys of the physical keyboard typing `text` (kana as a kana keyboard types them).
inline void userTypes(QWidget* w, const QString& text) {
  for (QChar c : text) {
    w = keysGoTo(w);
    const ushort u = c.unicode();
    const Qt::Key key = u >= 'a' && u <= 'z'   ? Qt::Key(Qt::Key_A + (u - 'a'))
                        : u >= '0' && u <= '9' ? Qt::Key(Qt::Key_0 + (u - '0'))
                                               : Qt::Key(u);
    QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
  }
  forms::doEvents();
}

// Puts the caret or the selection of `place` into the box as `made` does.
inline void makePlace(forms::TextBox* box, const Box& b, Place place, Made made) {
  const Span s = spanOf(b, place);
  switch (made) {
    case Made::click: userClick(box, pointAt(box, s.start)); break;
    case Made::doubleClick: {
      const int i = b.doubleClickAt[int(place) - int(Place::selStart)];
      userDoubleClick(box, pointAt(box, i, true));
      break;
    }
    case Made::drag: {
      const QPoint from = pointAt(box, s.start), to = pointAt(box, s.start + s.length);
      userMouse(QTest::MousePress, box, from);
      userMouse(QTest::MouseMove, box, (from + to) / 2);
      userMouse(QTest::MouseMove, box, to);
      userMouse(QTest::MouseRelease, box, to);
      break;
    }
    case Made::shiftArrows:
      userClick(box, pointAt(box, s.start));
      for (int i = 0; i < s.length; ++i) userKey(box, Qt::Key_Right, Qt::ShiftModifier);
      break;
    case Made::ctrlA:
      userClick(box, pointAt(box, s.start));
      userKey(box, Qt::Key_A, Qt::ControlModifier);
      break;
  }
}

// Where the key of a letter a-z stands on an alphabet pad whose first row
// stands at `top` (the pad's units): rows of 11, 10 and 5 letters, 120 apart,
// each indented 50 more than the one above, 110 between neighbours.
inline QPointF letterKeyAt(QChar c, double top) {
  const int i = c.unicode() - 'a';
  const int row = i < 11 ? 0 : i < 21 ? 1 : 2;
  const int first[] = {0, 11, 21};
  return {50.0 * (row + 1) + 110 * (i - first[row]), top + 120 * row};
}

// What a window does for the table: its box holding a text, and its on-screen keys.
class TableUser {
 public:
  virtual ~TableUser() = default;
  // The box of `box` holding `text`, shown, its look-ups' lists closed.
  virtual forms::TextBox* boxWith(int box, const QString& text) = 0;
  // Presses the on-screen keys that key `put` into the box, as a user presses them.
  virtual void pressKeys(int box, const QString& put) = 0;
  // Presses the on-screen keyboard's ← (`backSpace`) or →.
  virtual void pressErase(int box, bool backSpace) = 0;
};

// Runs the rows: the text after each is what the user meant.
inline void run(TableUser& user, const std::vector<Row>& table) {
  for (const Row& r : table) {
    const QString put = QString::fromUtf16(r.box.put);
    SCOPED_TRACE(testing::Message() << "box " << r.box.box << " "
                                    << QString::fromUtf16(r.box.before).toStdString() << ", "
                                    << nameOf(r.place) << " by " << nameOf(r.made) << ", "
                                    << put.toStdString() << " by " << nameOf(r.way));
    forms::TextBox* box = user.boxWith(r.box.box, QString::fromUtf16(r.box.before));
    ASSERT_TRUE(box);
    if (getenv("CARETDBG")) {
      for (int p = 0; p <= box->text().size(); ++p) std::cerr << pointAt(box, p).x() << " ";
      std::cerr << "\n";
    }
    makePlace(box, r.box, r.place, r.made);
    const Span s = spanOf(r.box, r.place);
    // The place the user made: where it is not, the row cannot be driven.
    if (box->selectedText() != QString::fromUtf16(r.box.before).mid(s.start, s.length) ||
        (s.length == 0 && box->cursorPosition() != s.start)) {
      ADD_FAILURE() << "made " << box->selectionStart() << "+" << box->selectedText().size() << " caret "
                    << box->cursorPosition();
      continue;
    }
    switch (r.way) {
      case Way::keys: userTypes(box, put); break;
      case Way::onScreen: user.pressKeys(r.box.box, put); break;
      case Way::committed:
        commitText(box, put);
        forms::doEvents();
        break;
      case Way::pasted:
        QApplication::clipboard()->setText(put);
        userKey(box, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::romaji: userTypes(box, QString::fromLatin1(r.box.romaji)); break;
      case Way::backSpaceKey: user.pressErase(r.box.box, true); break;
      case Way::deleteKey: user.pressErase(r.box.box, false); break;
    }
    // Three digits of a postal number stand with or without the "-" that
    // follows them, as they were typed or shortened.
    const QString text = r.box.postal && box->text().size() == 4 && box->text().endsWith(u'-')
                             ? box->text().chopped(1)
                             : box->text();
    EXPECT_EQ(text, meant(r.box, r.place, r.way));
  }
}

}  // namespace caretsel
