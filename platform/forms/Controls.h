// The standard controls: text box, label, command button, check box, combo box,
// frame, image, vertical scroll bar and progress bar. Each is the natural Qt
// widget with the control's properties (camelCase) and events (signals named
// as the events). Mouse events carry (button, shift, x, y) with x, y in twips
// from the control's top-left corner; key events carry (keyCode, shift) with
// virtual-key codes (see Control.h).
#pragma once

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "platform/forms/ClickRule.h"
#include "platform/forms/Control.h"

namespace forms {

class Timer;

// The short side, in pixels, of a target a finger is to hit: a row to pick, a
// scroll bar, a day, a button.
constexpr int kFingerPixels = 24;
// The same in twips (360), for controls laid out in twips.
constexpr double kFingerTwips = kFingerPixels * kTwipsPerPixel;
// A style whose scroll bars are kFingerPixels wide (the application's style
// otherwise); a scrolling control and its bars take it.
QStyle* fingerStyle();
// The fewest rows of `rowTwips` a list must show (its view `marginTwips`
// taller than its rows, in a frame a pixel wide) for its fingerStyle scroll
// bar to keep, beside its two arrows and its thumb at its least, a page area
// a finger long to tap: with fewer, a long list moves by its arrows alone.
int leastPagingRows(double rowTwips, double marginTwips);
// An item delegate whose rows are at least kFingerPixels high (a list's, a
// file dialog's), owned by `parent`.
QAbstractItemDelegate* fingerRows(QObject* parent);

// Input-method modes (IMEMode). Qt has no katakana mode: the mode is kept; the
// box turns input methods off for Disable and asks for Latin input for Off and
// the alphabet modes, and leaves the input method alone otherwise.
enum ImeMode {
  vbIMENoControl = 0,
  vbIMEOn = 1,
  vbIMEOff = 2,
  vbIMEDisable = 3,
  vbIMEHiragana = 4,
  vbIMEKatakanaDbl = 5,
  vbIMEKatakana = 6,
  vbIMEAlphaDbl = 7,
  vbIMEAlpha = 8
};

// A short notice beside a widget, for the user to read while going on: a
// label on the widget's window under the widget (over it where there is no room
// below, or where the box with the focus stands below it), kept inside the
// window. It lets every press through to what it stands over (a tap meant for
// the box below reaches it), and stays its while (kToldMs on the windows'
// clock) whatever the user does meanwhile.
class BriefNotice {
 public:
  static constexpr int kToldMs = 2500;
  explicit BriefNotice(QWidget* beside) : beside_(beside) {}
  ~BriefNotice();
  BriefNotice(const BriefNotice&) = delete;
  BriefNotice& operator=(const BriefNotice&) = delete;
  // Nothing for an empty notice or a widget not on show.
  void tell(const QString& notice);
  // A notice that stands until it is withdrawn (or told anew), for a state
  // the user is in rather than a thing that happened.
  void stand(const QString& notice);
  void withdraw();
  // Where the notice of a size stands on the window (its top-left), in place
  // of under or over the widget: a window that knows where its controls stand
  // keeps the notice off them.
  void placeBy(std::function<QPoint(QSize)> at) { at_ = std::move(at); }
  // The notice on show placed again, where what it keeps clear of has moved.
  void placeAgain();
  // The notice shown now, or null.
  QLabel* shown() const;
  QWidget* beside() const { return beside_; }

 private:
  void show(const QString& notice, bool brief);
  void place();
  QWidget* beside_;
  std::function<QPoint(QSize)> at_;
  QPointer<QLabel> label_;
  QPointer<Timer> timer_;
};

// Single-line text box.
//  Change    fires inside every setText() that changes the text, and after
//            each edit by the user; a handler may call setText() again.
//            Setting the text it already holds does nothing.
//  KeyDown   runs before the box applies the key, KeyUp after it. Changing
//            keyCode does not cancel the key.
//  KeyPress  runs for a typed character before it is inserted; keyAscii 0
//            drops the character.
//  Setting the text puts the caret at the start.
class TextBox : public ControlWidget<QLineEdit> {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString text() const { return QLineEdit::text(); }
  void setText(const QString& text);
  // Caret position in characters; a value past the end lands at the end,
  // a negative one is ignored. Setting it clears the selection.
  //
  // The selection stays while the focus is in a control that types no text
  // of its own (an on-screen keyboard's keys, a pick list, a button): the key
  // such a control sends goes over what the user selected, however the
  // selection was made (a drag, a double-click, Shift and an arrow, Ctrl+A).
  // Another box taking the focus ends it, and Tab into the box selects its
  // whole text again.
  int selStart() const;
  void setSelStart(int position);
  int selLength() const;
  void setSelLength(int length);
  QString selText() const { return selectedText(); }

  int imeMode() const { return imeMode_; }
  void setIMEMode(int mode);
  bool locked() const { return isReadOnly(); }
  void setLocked(bool locked) { setReadOnly(locked); }
  // 0 left, 1 right, 2 centre.
  void setAlignment(int alignment);
  // A double-click (a double tap) selects the whole text rather than a word:
  // a box that holds one number (a postal number, a telephone) is typed over
  // whole, whichever of its groups of digits the user hit.
  void setWholeOnDoubleClick(bool whole) { wholeOnDoubleClick_ = whole; }
  // The text the last key pressed in the box typed (the key event's text, empty
  // for a key that types nothing: F6, an arrow, Shift). It stays until the next
  // key press, so KeyUp reads the character its key typed, never a key code.
  QString keyText() const { return keyText_; }
  // Whether the change under way comes from a key typed into the box, one
  // character or a deletion (not a paste, whatever its key, not an input
  // method's commit, not a text the program set).
  bool typingKey() const { return typingKey_ > 0; }
  // Where the user's change under way took its place, read inside Change: the
  // selection it replaced (`length` characters from `start`), or the caret
  // where nothing was selected, as they stood just before the change. A key
  // typed over a selected "060-0001" whose first character equals the last
  // one left ("1") is told from a deletion only by it.
  struct Span {
    int start = 0;
    int length = 0;
  };
  Span replaced() const { return replaced_; }
  // Tells the user briefly, in a tip under the box, what it did not take of
  // what was typed, pasted or keyed; nothing for an empty notice or a box not
  // on show. The tip stays its while (kToldMs on the windows' clock) whatever
  // the user does meanwhile: the release of the on-screen key that was
  // refused, the focus given back to the box, a further tap.
  void tellBriefly(const QString& notice) { told_.tell(notice); }
  static constexpr int kToldMs = BriefNotice::kToldMs;
  // The tip shown now, or null.
  QLabel* told() const { return told_.shown(); }
  // The tip itself, for a window that places it clear of its own controls.
  BriefNotice& notice() { return told_; }

 signals:
  void Change();
  // Text an input method commits into the box, raised before the box takes it: a
  // handler that empties `text` takes the text itself, and the box inserts
  // nothing (the input method's composition is still shown).
  void inputMethodCommit(QString& text);
  void GotFocus();
  void LostFocus();
  void KeyDown(int& keyCode, int shift);
  void KeyUp(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void onLostFocus() override { emit LostFocus(); }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The box's menu (undo, cut, copy, paste, ...) with its items named for a
  // finger: no shortcut keys, no access letters.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int settingText_ = 0;
  int typingKey_ = 0;
  // The selection (or the caret) as it stands, followed as it moves; and as
  // it stood when the change under way began.
  Span selection_, replaced_;
  // The selection was kept as the focus left.
  bool keptOnLeaving_ = false;
  bool wholeOnDoubleClick_ = false;
  BriefNotice told_{this};
  int imeMode_ = vbIMENoControl;
  QString keyText_;
};

// Label. Caption wraps within the width; 0 left, 1 right, 2 centre alignment;
// border 0 none, 1 fixed single; back style 0 transparent, 1 opaque.
class Label : public ControlWidget<QLabel> {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  QString caption() const { return QLabel::text(); }
  void setCaption(const QString& caption);
  int alignment() const { return alignment_; }
  void setAlignment(int alignment);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  int backStyle() const { return backStyle_; }
  void setBackStyle(int style);

 signals:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void applyColors() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int alignment_ = 0;
  int borderStyle_ = 0;
  int backStyle_ = 1;
  ClickRule clicks_;
};

// Shared behaviour of push buttons. A press raises mouseEnter (when the pointer
// had not entered yet) and MouseMove, then takes the focus (LostFocus of the
// control that had it, GotFocus of the button), then raises MouseDown; the
// release raises MouseUp and then Click. So a text box losing the focus to a
// pressed button sees the button's pointer events first.
class PushButtonBase : public ControlWidget<QPushButton> {
  Q_OBJECT
 public:
  explicit PushButtonBase(QWidget* parent = nullptr);

  // The caption as set; the button draws it for a finger (touchText), its
  // access letter still reached by Alt and the letter.
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Runs the Click handlers as a press of the button would.
  void click() { emit Click(); }

 signals:
  void Click();
  void GotFocus();
  void LostFocus();
  void KeyDown(int& keyCode, int shift);
  void KeyUp(int& keyCode, int shift);
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  // The pointer came onto or left the button.
  void mouseEnter(int button, int shift, float x, float y);
  void mouseExit(int button, int shift, float x, float y);

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
  QPalette::ColorRole backRole() const override { return QPalette::Button; }
  QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
  void applyColors() override;
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool inside_ = false;
  QString caption_;
};

// Standard command button.
class CommandButton : public PushButtonBase {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr);
};

// Check box with Value 0 unchecked, 1 checked, 2 grayed. Click fires when the
// value changes, by the user or from code.
class CheckBox : public ControlWidget<QCheckBox> {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int value() const { return value_; }
  void setValue(int value);
  QString caption() const { return QCheckBox::text(); }
  void setCaption(const QString& caption) { QCheckBox::setText(caption); }

 signals:
  void Click();
  void GotFocus();
  void LostFocus();
  void KeyDown(int& keyCode, int shift);
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int value_ = 0;
};

// Combo box. Style 0 drop-down with an edit field, 2 drop-down list.
// ListIndex -1 is no choice; a value outside -1..ListCount-1 is refused and
// the choice kept. Click fires on every accepted ListIndex set and when the
// user picks an item.
class ComboBox : public ControlWidget<QComboBox> {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr, int style = 2);
  // Rows the dropped list shows at most; a longer list scrolls.
  static constexpr int kListRows = 10;

  // Adds an item at the end, or before `index` when 0 <= index <= ListCount.
  void addItem(const QString& item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount() const { return count(); }
  QString list(int index) const;
  int listIndex() const { return currentIndex(); }
  bool setListIndex(int index);
  // The chosen item (list style) or the edit field (drop-down style).
  QString text() const;
  void setText(const QString& text);
  int style() const { return style_; }

 signals:
  void Click();
  void Change();
  void GotFocus();
  void LostFocus();
  void KeyDown(int& keyCode, int shift);

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int style_;
  int settingIndex_ = 0;
};

// Frame: a captioned container; children are placed from its top-left corner.
class Frame : public ControlWidget<QGroupBox> {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr);

  QString caption() const { return title(); }
  void setCaption(const QString& caption) { setTitle(caption); }
  // 0 none, 1 fixed single.
  void setBorderStyle(int style);

 signals:
  void Click();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ClickRule clicks_;
};

// Image: a picture loaded from a file. With stretch on (the default here) it
// fills the control. A failed load keeps the previous picture.
class Image : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit Image(QWidget* parent = nullptr);

  bool loadPicture(const QString& path);
  void setPicture(const QPixmap& picture);
  void clearPicture();
  const QPixmap& picture() const { return picture_; }
  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

 signals:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  bool stretch_ = true;
  ClickRule clicks_;
};

// Vertical scroll bar. A Value outside Min..Max is refused. Change fires when
// the value changes, from code or by the user (after a drag ends); Scroll
// fires while the thumb is dragged.
class VScrollBar : public ControlWidget<QScrollBar> {
  Q_OBJECT
 public:
  explicit VScrollBar(QWidget* parent = nullptr);

  int value() const { return QScrollBar::value(); }
  bool setValue(int value);
  int min() const { return minimum(); }
  int max() const { return maximum(); }
  void setMin(int value) { setMinimum(value); }
  void setMax(int value) { setMaximum(value); }
  int smallChange() const { return singleStep(); }
  int largeChange() const { return pageStep(); }
  void setSmallChange(int value) { setSingleStep(value); }
  void setLargeChange(int value) { setPageStep(value); }

 signals:
  void Change();
  void Scroll();
  void GotFocus();
  void LostFocus();

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
};

// Progress bar, Value Min..Max (0..100 by default); a value outside is refused.
class ProgressBar : public ControlWidget<QProgressBar> {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  int value() const { return QProgressBar::value(); }
  bool setValue(int value);
  int min() const { return minimum(); }
  int max() const { return maximum(); }
  void setMin(int value) { setMinimum(value); }
  void setMax(int value) { setMaximum(value); }
};

}  // namespace forms
