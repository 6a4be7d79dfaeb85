/*
 * Implements top-level windows that follow a classic form model: a load, show and unload life
 * cycle that calls the Form_ hooks; sizes and places in twips that include a frame; border styles
 * turned into Qt window flags; and mouse events passed on in twips. A registry keyed by type holds
 * one Form per type, and a form marked as registered is deleted when it unloads. The active form
 * sits in a QPointer slot and is kept up to date by activation events. Any hook may unload, delete
 * or end the program, so each caller checks a QPointer guard and the ending count after every hook
 * returns.
 */
#include "platform/forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <unordered_map>

#include "platform/forms/Control.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Units.h"

namespace forms {

namespace {

// Function-local static, so it exists before its first use. Entries go when their form is
// destroyed or unloads, and all of them go when the program ends.
std::unordered_map<std::type_index, Form*>& registry() {
  static std::unordered_map<std::type_index, Form*> map;
  return map;
}

// endProgram raises this count. runUnload compares it before and after each hook to find out
// whether a hook ended the program.
int& programEndingCount() {
  static int count = 0;
  return count;
}
int programEndings() { return programEndingCount(); }

// When this is empty, endProgram calls QCoreApplication::exit(0) instead.
std::function<void()>& programExit() {
  static std::function<void()> exit;
  return exit;
}

// A QPointer, so the slot reads null once the active form is destroyed.
QPointer<Form>& activeSlot() {
  static QPointer<Form> active;
  return active;
}

// The frame around a window's inner area that its designed outer size includes,
// used where no real frame is known (no window manager, offscreen).
QMargins nominalFrame(int style) {
  // Border and caption heights of the classic desktop: a sizable frame of 4
  // pixels, a fixed one of 3, a caption of 19 (15 for tool windows). A sizable
  // window designed with a 15240 x 11115 twips inner area is 15360 x 11520 outside.
  switch (style) {
    case vbBSNone: return QMargins(0, 0, 0, 0);
    case vbFixedSingle:
    // A fixed frame has margins of 3, 22, 3 and 3, so a 300 x 200 inner area takes 306 x 225
    // pixels outside.
    case vbFixedDialog: return QMargins(3, 3 + 19, 3, 3);
    case vbFixedToolWindow: return QMargins(3, 3 + 15, 3, 3);
    case vbSizableToolWindow: return QMargins(4, 4 + 15, 4, 4);
    default: return QMargins(4, 4 + 19, 4, 4);
  }
}

// Decides whether resizeInner pins the new size with setFixedSize.
bool isFixed(int style) {
  return style == vbFixedSingle || style == vbFixedDialog || style == vbFixedToolWindow;
}

}  // namespace

namespace detail {

// Returns null when no form is registered for the type.
Form* findWindow(std::type_index type) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : it->second;
}

// Replaces any form already registered for the type.
void registerWindow(std::type_index type, Form* form) { registry()[type] = form; }

// Only a marked form is deleted on unload. Any other form is just hidden and can be loaded again.
void markRegistered(Form* form) { form->ownedByRegistry_ = true; }

}  // namespace detail

// Qt::Window makes the form top-level even when it has a parent. Mouse tracking makes
// mouseMoveEvent fire even when no button is held.
Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), fontName_(QString::fromUtf8(kDefaultFace)) {
  setMouseTracking(true);
  QWidget::setFont(makeFont(fontName_, fontSize_, fontBold_));
  setBackColor(backColor_);
  applyWindowFlags();
}

// Removes every registry entry that points here, not just the first one. A modal show() waiting on
// this form gets its loop quit and sees its guard as null.
Form::~Form() {
  for (auto it = registry().begin(); it != registry().end();) {
    if (it->second == this)
      it = registry().erase(it);
    else
      ++it;
  }
  if (modalLoop_) modalLoop_->quit();
}

Form* Form::activeForm() { return activeSlot().data(); }

// ---- life cycle -------------------------------------------------------------------

void Form::load() {
  // loaded_ is set before Form_Load runs, so a hook that calls load or show again does not run
  // Form_Load a second time.
  if (loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;
  QPointer<Form> guard(this);
  Form_Load();
  if (guard) loading_ = false;
}

void Form::show(int mode, Form* owner) {
  QPointer<Form> guard(this);
  load();
  // loaded_ is false here when Form_Load unloaded the form, and then it is not shown.
  if (!guard || !loaded_) return;
  if (owner && owner != this && parentWidget() != owner) {
    // The place is read before setParent and restored after it, so the window keeps its position
    // when it is taken by an owner.
    const QPoint place = pos();
    setParent(owner, windowFlags());
    move(place);
  }
  const bool modal = mode == vbModal;
  // Modality is set only on a hidden window, because it takes effect when the window is shown.
  if (modal && !isVisible()) setWindowModality(Qt::ApplicationModal);
  // Taken by an owner, the window may have a new native window.
  if (isFixedFrame() && !isVisible()) withoutMinMaxButtons(*this);
  if (!isVisible()) {
    // This fit uses the nominal frame. moveEvent fits the window again once the window manager has
    // put a real frame on it.
    fitOnScreen();
    fitWithRealFrame_ = true;
  }
  QWidget::show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
  becameActive();
  // A modal show blocks in a nested loop until a hide, an unload, endProgram or destruction quits
  // it. The guard is checked afterwards because the form may be gone by then.
  if (!guard || !modal) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  if (isVisible()) loop.exec();
  if (!guard) return;
  modalLoop_ = nullptr;
  if (!isVisible()) setWindowModality(Qt::NonModal);
}

void Form::hide() { QWidget::hide(); }

bool Form::unload() {
  // Unloading a form that is not loaded calls no hooks and succeeds.
  if (!loaded_) return true;
  return runUnload(vbFormCode);
}

// Returns false only when a hook set cancel. For example, if QueryUnload sets cancel to 1,
// Form_Unload is never called and the form stays loaded and visible. unloading_ stops a second
// unload from starting, such as one from the closeEvent that the hide causes.
bool Form::runUnload(int mode) {
  if (unloading_) return true;
  QPointer<Form> guard(this);
  // A handler that ends the program ends the unloading there too.
  const int endings = programEndings();
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (!guard || programEndings() != endings) return true;
  if (cancel != 0) return false;
  Form_Unload(cancel);
  if (!guard || programEndings() != endings) return true;
  if (cancel != 0) return false;
  unloading_ = true;
  QWidget::hide();
  loaded_ = false;
  if (activeSlot() == this) activeSlot() = nullptr;
  // A registered form leaves the registry and is deleted later. Any other form clears unloading_
  // so that it can be loaded and unloaded again.
  if (ownedByRegistry_) {
    for (auto it = registry().begin(); it != registry().end();) {
      if (it->second == this)
        it = registry().erase(it);
      else
        ++it;
    }
    deleteLater();
  } else {
    unloading_ = false;
  }
  return true;
}

// Returns only the forms that are loaded, in the order QApplication::allWidgets lists them.
std::vector<Form*> loadedWindows() {
  std::vector<Form*> loaded;
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* form = qobject_cast<Form*>(w); form && form->isLoaded()) loaded.push_back(form);
  }
  return loaded;
}

// Calls none of the unload hooks. The count is raised first, so any runUnload still in progress
// sees the ending and returns. Every form is hidden and its modal loop is quit, so nested shows
// return.
void endProgram() {
  ++programEndingCount();
  std::vector<QPointer<Form>> forms;
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* form = qobject_cast<Form*>(w)) forms.emplace_back(form);
  }
  for (auto& form : forms) {
    if (!form) continue;
    form->unloading_ = true;
    form->loaded_ = false;
    form->QWidget::hide();
    if (form->modalLoop_) form->modalLoop_->quit();
    if (form->ownedByRegistry_) form->deleteLater();
  }
  registry().clear();
  activeSlot() = nullptr;
  if (programExit())
    programExit()();
  else
    QCoreApplication::exit(0);
}

// Returns the hook it replaces, so the caller can put it back.
std::function<void()> setProgramExit(std::function<void()> exit) {
  std::function<void()> previous = std::move(programExit());
  programExit() = std::move(exit);
  return previous;
}

// The slot is set before the previous form's Form_Deactivate runs. Form_Activate then runs only if
// this form is still alive and still active after that hook.
void Form::becameActive() {
  if (activeSlot() == this) return;
  QPointer<Form> previous = activeSlot();
  activeSlot() = this;
  QPointer<Form> guard(this);
  if (previous) previous->Form_Deactivate();
  if (guard && activeSlot() == this) Form_Activate();
}

// ---- geometry ------------------------------------------------------------------------

QMargins Form::frameMargins() const {
  // Uses the real frame from the window manager while the form is visible and framed. Otherwise it
  // uses the nominal frame of the border style.
  if (isVisible()) {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (outer != inner) {
      return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                      outer.bottom() - inner.bottom());
    }
  }
  return nominalFrame(borderStyle_);
}

double Form::left() const { return pixelsToTwips(x()); }
double Form::top() const { return pixelsToTwips(y()); }
// The outer width is the inner width plus the left and right frame. For example, a sizable form
// with a 1016-pixel inner area counts as 1024 pixels.
double Form::width() const {
  const QMargins m = frameMargins();
  return pixelsToTwips(QWidget::width() + m.left() + m.right());
}
double Form::height() const {
  const QMargins m = frameMargins();
  return pixelsToTwips(QWidget::height() + m.top() + m.bottom());
}
double Form::scaleWidth() const { return pixelsToTwips(QWidget::width()); }
double Form::scaleHeight() const { return pixelsToTwips(QWidget::height()); }

void Form::setLeft(double twips) { move(twipsToPixels(twips), y()); }
void Form::setTop(double twips) { move(x(), twipsToPixels(twips)); }

namespace {
// Sizes are kept at least 1. A fixed form has its old minimum and maximum lifted first, since they
// would block the resize, and the new size is pinned afterwards.
void resizeInner(Form* form, int width, int height, bool fixed) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (fixed) {
    form->setMinimumSize(0, 0);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  form->resize(width, height);
  if (fixed) form->setFixedSize(width, height);
}
}  // namespace

void Form::setWidth(double twips) {
  const QMargins m = frameMargins();
  resizeInner(this, twipsToPixels(twips) - m.left() - m.right(), QWidget::height(), isFixed(borderStyle_));
}
void Form::setHeight(double twips) {
  const QMargins m = frameMargins();
  resizeInner(this, QWidget::width(), twipsToPixels(twips) - m.top() - m.bottom(), isFixed(borderStyle_));
}
void Form::setBounds(double left, double top, double width, double height) {
  move(twipsToPixels(left), twipsToPixels(top));
  if (width >= 0) setWidth(width);
  if (height >= 0) setHeight(height);
}
void Form::setClientSize(double widthTwips, double heightTwips) {
  resizeInner(this, twipsToPixels(widthTwips), twipsToPixels(heightTwips), isFixed(borderStyle_));
}

// Maximised, full-screen and minimised windows are left alone. Otherwise the inner area shrinks so
// that the frame fits the available room, and then the frame's corner is clamped into that room.
void Form::fitOnScreen() {
  if (QWidget::windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QScreen* s = screen();
  if (!s) return;
  const QRect room = s->availableGeometry();
  if (room.isEmpty()) return;
  const QMargins m = frameMargins();
  const int frameWidth = m.left() + m.right(), frameHeight = m.top() + m.bottom();
  const int width = std::min(QWidget::width(), room.width() - frameWidth);
  const int height = std::min(QWidget::height(), room.height() - frameHeight);
  if (width != QWidget::width() || height != QWidget::height())
    resizeInner(this, width, height, isFixed(borderStyle_));
  // A window's place is its frame's corner.
  const QPoint at(
      std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - width - frameWidth)),
      std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - height - frameHeight)));
  if (at != pos()) move(at);
}

void Form::setFixedIfNeeded() {
  if (isFixed(borderStyle_)) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

// ---- appearance --------------------------------------------------------------------

void Form::setBackColor(int64_t bgr) {
  backColor_ = bgr;
  QPalette p = palette();
  p.setColor(QPalette::Window, toQColor(bgr));
  setPalette(p);
  // Without auto-fill, the palette's Window colour would not be painted behind the form.
  setAutoFillBackground(true);
}

void Form::setBorderStyle(int style) {
  borderStyle_ = style;
  applyWindowFlags();
  setFixedIfNeeded();
}

void Form::setShowInTaskbar(bool show) {
  showInTaskbar_ = show ? 1 : 0;
  applyWindowFlags();
}

void Form::applyWindowFlags() {
  Qt::WindowFlags flags;
  // A negative showInTaskbar_ means it was never set: then every style but the fixed dialog shows
  // in the taskbar. A plain window kept off the taskbar becomes a Qt::Dialog.
  const bool taskbar = showInTaskbar_ < 0 ? (borderStyle_ != vbFixedDialog) : showInTaskbar_ == 1;
  switch (borderStyle_) {
    case vbBSNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case vbFixedSingle:
      flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint;
      break;
    case vbFixedDialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint;
      break;
    case vbFixedToolWindow:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case vbSizableToolWindow: flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    default:
      flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
              Qt::WindowCloseButtonHint;
      break;
  }
  if (!taskbar && (flags & Qt::WindowType_Mask) == Qt::Window) {
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  }
  // Returns early when the flags are unchanged, because setWindowFlags hides the window. When it
  // does change them, a window that was visible is shown again.
  if (windowFlags() == flags) return;
  const bool wasVisible = isVisible();
  setWindowFlags(flags);
  if (isFixedFrame()) withoutMinMaxButtons(*this);
  if (wasVisible) QWidget::show();
}

// The fixed borders carry no minimise and maximise buttons: a window of fixed
// size has nothing to maximise, and a box minimised would leave its owner
// waiting behind it with no way back by touch.
bool Form::isFixedFrame() const {
  return borderStyle_ == vbFixedSingle || borderStyle_ == vbFixedDialog || borderStyle_ == vbFixedToolWindow;
}

namespace {
// The dynamic property of a window that the X11 platform plugin reads as the
// window's types (its 0x08 is the tool bar).
constexpr char kX11WindowTypes[] = "_q_xcb_wm_window_type";
constexpr int kX11ToolBar = 0x08;
}  // namespace

void withoutMinMaxButtons(QWidget& window) {
  // The native window, which carries the types. Marking a window native (as
  // winId() does, and as taking the mark off does again) makes every control
  // of its owner native as well, and a native control takes the presses meant
  // for what lies under its undrawn parts: the owner's controls are kept as
  // they are, and the window is not left marked.
  const bool siblingsKept = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
  // winId creates the native window while sibling creation is switched off, and the native mark is
  // then taken off again.
  window.winId();
  window.setAttribute(Qt::WA_NativeWindow, false);
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsKept);
  QWindow* handle = window.windowHandle();
  // Without a native handle the window is left unmarked.
  if (!handle) return;
  handle->setProperty(kX11WindowTypes, kX11ToolBar);
  // The platform reads the types when it applies the flags: a flag that means
  // nothing on X11 is turned over and back (one that does, such as
  // transparency for input, may not come back whole).
  const Qt::WindowFlags flags = handle->flags();
  handle->setFlags(flags ^ Qt::WindowContextHelpButtonHint);
  handle->setFlags(flags);
}

// True only when the tool-bar type is set and neither the minimise nor the maximise flag is
// present.
bool hasNoMinMaxButtons(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && handle->property(kX11WindowTypes).toInt() == kX11ToolBar &&
         !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

int Form::windowState() const {
  const Qt::WindowStates state = QWidget::windowState();
  // Minimised wins when both the minimised and the maximised state are set.
  if (state & Qt::WindowMinimized) return vbMinimized;
  if (state & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::setWindowState(int state) {
  switch (state) {
    case vbMinimized: QWidget::setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: QWidget::setWindowState(Qt::WindowMaximized); break;
    default: QWidget::setWindowState(Qt::WindowNoState); break;
  }
}

void Form::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  // Pointer 0 drops the form's own cursor, so the inherited one shows.
  if (pointer == 0)
    unsetCursor();
  else
    setCursor(cursorFor(pointer));
}

bool Form::setMouseIcon(const QString& path) {
  QCursor cursor;
  // When the file fails to load, the cursor is left unchanged. A cursor that loads is applied only
  // while the pointer is vbCustom.
  if (!loadCursorFile(path, cursor)) return false;
  if (mousePointer_ == vbCustom) setCursor(cursor);
  return true;
}

void Form::setFont(const QString& face, double points, bool bold) {
  fontName_ = face;
  // A size of 0 or less keeps the previous size, while the face and the weight always change.
  if (points > 0) fontSize_ = points;
  fontBold_ = bold;
  QWidget::setFont(makeFont(fontName_, fontSize_, fontBold_));
}

void Form::popupMenu(Menu& menu) { forms::popupMenu(menu); }

// ---- events --------------------------------------------------------------------------

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Once the window manager has framed the window, its real frame fits too.
  if (fitWithRealFrame_ && isVisible() && frameGeometry() != geometry()) {
    fitWithRealFrame_ = false;
    fitOnScreen();
  }
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) becameActive();
  } else if (event->type() == QEvent::WindowStateChange) {
    // A minimise also runs Form_Resize, because a minimise brings no resize event.
    if (QWidget::windowState() & Qt::WindowMinimized) Form_Resize();
  }
}

void Form::closeEvent(QCloseEvent* event) {
  if (unloading_ || !loaded_) {
    event->accept();
    return;
  }
  // The close is ignored, so the window manager does not hide the form by itself. runUnload hides
  // the form only when no hook cancels.
  event->ignore();
  runUnload(vbFormControlMenu);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Spontaneous hides, such as those the window system makes, keep the active slot and the modal
  // loop as they are.
  if (event->spontaneous()) return;
  if (activeSlot() == this) activeSlot() = nullptr;
  if (modalLoop_) modalLoop_->quit();
}

void Form::mousePressEvent(QMouseEvent* event) {
  // Presses and releases go through backgroundClicks_. Form_MouseUp and Form_Click are handed to
  // its release as callbacks.
  backgroundClicks_.press();
  const QPointF p = event->position();
  Form_MouseDown(buttonOf(event->button()), shiftOf(event->modifiers()), float(pixelsToTwips(p.x())),
                 float(pixelsToTwips(p.y())));
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  backgroundClicks_.release(
      *this, *event,
      [&] {
        Form_MouseUp(buttonOf(event->button()), shiftOf(event->modifiers()), float(pixelsToTwips(p.x())),
                     float(pixelsToTwips(p.y())));
      },
      [this] { Form_Click(); });
}

void Form::mouseDoubleClickEvent(QMouseEvent*) {
  backgroundClicks_.press();
  Form_DblClick();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // The move passes the mask of every button held, unlike a press, which passes just the button
  // that changed.
  Form_MouseMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()), float(pixelsToTwips(p.x())),
                 float(pixelsToTwips(p.y())));
}

}  // namespace forms
