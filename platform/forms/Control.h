// The common face of every control: place and size in the container's units,
// colours, font, mouse pointer, index within a control array, and focus with
// GotFocus and LostFocus (rules below).
//
// A control is a Qt widget that also derives from forms::Control. Lengths are
// twips, unless the container is a PictureBox with a scale of its own: then a
// child's Left/Top/Width/Height are in the picture's user units.
//
// Focus: GotFocus fires inside setFocus() and never for a control that already
// holds the focus of its window; LostFocus fires when the focus moves to another
// control, or inside the call that hides or disables a focused control.
// Switching between applications fires neither. On a window that is shown but
// not yet active both still run inside setFocus().
//
// A control class derives from ControlWidget<TheQtWidget> (below), which feeds
// the widget's focus, hide and enable events into these rules.
#pragma once

#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QHideEvent>
#include <QPalette>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>

#include "platform/forms/Units.h"

class QMouseEvent;
class QKeyEvent;

namespace forms {

// Mouse buttons as the events report them (held set for MouseMove).
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
// Shift argument bits.
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse pointers (MousePointer property).
enum MousePointerKind {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbSizePointer = 5,
  vbSizeNESW = 6,
  vbSizeNS = 7,
  vbSizeNWSE = 8,
  vbSizeWE = 9,
  vbUpArrow = 10,
  vbHourglass = 11,
  vbNoDrop = 12,
  vbArrowHourglass = 13,
  vbArrowQuestion = 14,
  vbSizeAll = 15,
  vbCustom = 99
};

// Virtual-key codes of a Qt key event (8 BackSpace, 13 Enter, 16 Shift, 27 Esc,
// 32 Space, 37-40 arrows, 48-57 digits, 65-90 letters, 96-111 keypad, 112- F keys).
int keyCodeOf(const QKeyEvent* event);
// Whether a key's character types something: none of the control characters
// (below a space, and DEL).
inline bool typesCharacter(QChar c) { return c.unicode() >= 32 && c.unicode() != 127; }
// Shift argument (1 Shift, 2 Ctrl, 4 Alt) of the modifiers.
int shiftOf(Qt::KeyboardModifiers modifiers);
// Button argument: the one button of a press or release.
int buttonOf(Qt::MouseButton button);
// Button argument of a move: the sum of the buttons held.
int buttonsOf(Qt::MouseButtons buttons);

// Only a control's shown parts take presses, and are drawn: its shown child
// widgets, less `covered` (in the control's coordinates). A press on the rest
// (a hidden part, the room between its parts) goes through to what lies under
// the control; a control with no part shown takes none. Called again whenever
// a part shows, hides or moves.
void takePressesOnShownParts(QWidget& control, const QRegion& covered = {});

// A cursor for a MousePointer value; a custom pointer uses `icon`.
QCursor cursorFor(int pointer, const QCursor* icon = nullptr);
// Loads an .ico (or any image Qt reads) as a cursor; false when it cannot be read.
bool loadCursorFile(const QString& path, QCursor& out);

// A widget whose children are placed in units of its own (a picture box with a
// user scale). Points are relative to the container's top-left corner.
class ScaledContainer {
 public:
  virtual ~ScaledContainer() = default;
  virtual QPointF unitsToPixels(QPointF units) const = 0;
  virtual QPointF pixelsToUnits(QPointF pixels) const = 0;
  virtual QSizeF unitsToPixelSize(QSizeF units) const = 0;
  virtual QSizeF pixelSizeToUnits(QSizeF pixels) const = 0;
};

class Control {
 public:
  explicit Control(QWidget* self);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget* widget() const { return self_; }

  // Place and size in the container's units (twips by default).
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double value);
  void setTop(double value);
  void setWidth(double value);
  void setHeight(double value);
  // Move: a width or height below 0 is left as it is.
  void setBounds(double left, double top, double width = -1, double height = -1);

  // The Visible and Enabled properties of this control itself (not of its parents).
  bool visible() const;
  bool enabled() const;

  int64_t backColor() const { return backColor_; }
  void setBackColor(int64_t bgr);
  int64_t foreColor() const { return foreColor_; }
  void setForeColor(int64_t bgr);

  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }
  void setFontName(const QString& face);
  void setFontSize(double points);
  void setFontBold(bool bold);
  // Face, size and weight at once.
  void setFont(const QString& face, double points, bool bold = false);

  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  // The custom pointer (MousePointer 99). A file that cannot be read leaves
  // the default pointer and returns false.
  bool setMouseIcon(const QString& path);

  // Position within a control array (-1 for a single control).
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // Place in the window's Tab order (TabIndex): controls with an index follow
  // one another by it. A control without a Tab stop is reached by a click only.
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int index);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool stop);

  // Moves the focus here. Skipped (false) when the control cannot take the
  // focus: hidden, disabled, or its window hidden. GotFocus runs before this returns.
  bool setFocus();
  // Whether this control holds its window's focus.
  bool hasFocus() const;

  // The control of a window that holds its focus, or null.
  static Control* focusedIn(QWidget* window);

 protected:
  // Called by the focus rules; each control raises its own events.
  virtual void onGotFocus() {}
  virtual void onLostFocus() {}
  // Which palette roles carry BackColor and ForeColor.
  virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }
  // The colours a control starts with (its kind's defaults).
  void initColors(int64_t back, int64_t fore);
  virtual void applyFont();
  virtual void applyColors();

  // Hooks for the widget's own event handlers.
  void focusInHook();
  void focusOutHook(Qt::FocusReason reason);
  void hiddenOrDisabledHook();

  // Pointer position in the units of the control's events (twips).
  QPointF eventPoint(const QMouseEvent* event) const;

 private:
  friend class FocusRules;
  QWidget* self_;
  int64_t backColor_ = 0xFFFFFF;
  int64_t foreColor_ = 0x000000;
  QString fontName_;
  double fontSize_ = 9;
  bool fontBold_ = false;
  int mousePointer_ = 0;
  QCursor* icon_ = nullptr;
  int index_ = -1;
  int tabIndex_ = -1;
  bool tabStop_ = true;
};

// The name clash between forms::Control and QWidget (width, height, setFocus)
// resolves to the control's meaning in every control class.
#define FORMS_CONTROL_NAMES       \
  using forms::Control::width;    \
  using forms::Control::height;   \
  using forms::Control::setFocus; \
  using forms::Control::hasFocus; \
  using forms::Control::setFont

// A control made of Qt widget W: W's focus, hide and enable events feed the
// focus rules. Control classes derive from ControlWidget<TheQtWidget>.
template <class W>
class ControlWidget : public W, public Control {
 public:
  explicit ControlWidget(QWidget* parent) : W(parent), Control(this) {}
  ControlWidget(Qt::Orientation orientation, QWidget* parent) : W(orientation, parent), Control(this) {}
  FORMS_CONTROL_NAMES;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    W::focusInEvent(event);
    focusInHook();
  }
  void focusOutEvent(QFocusEvent* event) override {
    W::focusOutEvent(event);
    focusOutHook(event->reason());
  }
  void hideEvent(QHideEvent* event) override {
    W::hideEvent(event);
    hiddenOrDisabledHook();
  }
  void changeEvent(QEvent* event) override {
    W::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) hiddenOrDisabledHook();
  }
};

// A control array: controls of one type reached by index, with a bounded
// index range. `connect` ties one signal of every member to one handler that
// receives the index first.
template <class C>
class ControlArray {
 public:
  // Adds a control under `index` (its index() is set).
  C* add(int index, C* control) {
    control->setIndex(index);
    items_[index] = control;
    return control;
  }
  bool exists(int index) const { return items_.count(index) != 0; }
  // The control at `index`, or null outside the array.
  C* at(int index) const {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
  }
  C& operator()(int index) const { return *at(index); }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int count() const { return int(items_.size()); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // connect(&TextBox::Change, context, [](int index) {...});
  // connect(&TextBox::KeyDown, context, [](int index, int& keyCode, int shift) {...});
  template <class Base, class... Args, class F>
  void connect(void (Base::*signal)(Args...), QObject* context, F handler) const {
    for (auto& [index, control] : items_) {
      int i = index;
      QObject::connect(control, signal, context, [i, handler](Args... args) { handler(i, args...); });
    }
  }

 private:
  std::map<int, C*> items_;
};

}  // namespace forms
