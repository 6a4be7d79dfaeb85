/*
 * Translates Qt key, modifier and mouse-button values into the codes the control events report,
 * maps MousePointer values to Qt cursors, masks a control down to its shown parts, and implements
 * the Control base that every control shares. Position and size pass through the parent's
 * ScaledContainer mapping when the direct parent is one, and through twips conversion otherwise.
 * Focus is tracked per window in one static map kept by FocusRules. ControlWidget's focus, hide
 * and enable hooks and Control::setFocus() feed that map, and it fires onLostFocus on the old
 * holder before onGotFocus on the new one. A control's destructor erases it from the map.
 */
#include "platform/forms/Control.h"

#include <QCursor>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/Fonts.h"

namespace forms {

// ---- keys and buttons -------------------------------------------------------

int keyCodeOf(const QKeyEvent* event) {
  const int key = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  // Keypad keys are checked first because Qt gives keypad and main keys the same key value; only
  // the keypad modifier tells them apart. For example, keypad 5 arrives as Qt::Key_5 with
  // KeypadModifier and returns 96 + 5 = 101, while the main 5 returns 53.
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      case Qt::Key_Enter: return 13;
      // Other keypad keys, such as arrows with Num Lock off, fall through to the main-key mapping
      // below.
      default: break;
    }
  }
  // For digits and capital letters, Qt's key values equal these codes, so they are returned
  // unchanged.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48-57
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65-90
  // Qt numbers the F keys in one run, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    // Shifted digits of the US layout report their digit key.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    // Only a non-keypad asterisk gets here, because the keypad one has already returned 106.
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    // Punctuation keys.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Unmapped keys give 0, and the controls raise no KeyDown or KeyUp for 0.
    default: return 0;
  }
}

// Each held modifier adds its bit, so Shift+Ctrl gives 1 | 2 = 3.
int shiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= vbAltMask;
  return shift;
}

// Only the three standard buttons are mapped; any other button, such as a side button, gives 0.
int buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// Unlike buttonOf, this adds every button held, so left and right together give 3.
int buttonsOf(Qt::MouseButtons buttons) {
  int held = 0;
  if (buttons & Qt::LeftButton) held |= vbLeftButton;
  if (buttons & Qt::RightButton) held |= vbRightButton;
  if (buttons & Qt::MiddleButton) held |= vbMiddleButton;
  return held;
}

// ---- pointers -----------------------------------------------------------------

void takePressesOnShownParts(QWidget& control, const QRegion& covered) {
  // Only visible child widgets that are not windows of their own count; their geometries are
  // joined into one region.
  QRegion shownParts;
  for (QObject* child : control.children())
    if (auto* part = qobject_cast<QWidget*>(child); part && !part->isHidden() && !part->isWindow())
      shownParts += part->geometry();
  shownParts -= covered;
  // When the shown parts cover the whole control, the mask is cleared rather than set to the full
  // rect. It is cleared only if one exists, so repeated calls change nothing.
  if (shownParts == QRegion(control.rect())) {
    if (!control.mask().isEmpty()) control.clearMask();
    return;
  }
  // An empty mask would be none: a control with nothing to show takes nothing.
  const QRegion masked = shownParts.isEmpty() ? QRegion(-1, -1, 1, 1) : shownParts;
  // The mask is compared first, so a repeated call with unchanged parts leaves the widget's mask
  // untouched.
  if (control.mask() != masked) control.setMask(masked);
}

// vbSizePointer and vbSizeAll share one shape. vbCustom without an icon, vbDefault, and any
// unknown value all fall back to the arrow.
QCursor cursorFor(int pointer, const QCursor* icon) {
  switch (pointer) {
    case vbArrow: return QCursor(Qt::ArrowCursor);
    case vbCrosshair: return QCursor(Qt::CrossCursor);
    case vbIbeam: return QCursor(Qt::IBeamCursor);
    case vbSizePointer:
    case vbSizeAll: return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS: return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE: return QCursor(Qt::SizeHorCursor);
    case vbUpArrow: return QCursor(Qt::UpArrowCursor);
    case vbHourglass: return QCursor(Qt::WaitCursor);
    case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass: return QCursor(Qt::BusyCursor);
    case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case vbCustom: return icon ? *icon : QCursor(Qt::ArrowCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

// The hot spot is the image's centre: a 32×32 image gives (16, 16). On a read failure `out` is
// left as it was.
bool loadCursorFile(const QString& path, QCursor& out) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  const QPixmap pixmap = QPixmap::fromImage(image);
  out = QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
  return true;
}

// ---- focus rules ----------------------------------------------------------------

class FocusRules {
 public:
  // One map for the whole program, from a window to the widget holding its focus, built on first
  // use. QPointer values read as null once their widget is destroyed.
  static QHash<const QWidget*, QPointer<QWidget>>& holders() {
    static QHash<const QWidget*, QPointer<QWidget>> map;
    return map;
  }
  // Null for a window with no entry, and also for an entry whose widget has been destroyed.
  static QWidget* holder(const QWidget* window) {
    auto it = holders().find(window);
    return it == holders().end() ? nullptr : it->data();
  }
  // `w` takes its window's focus: the previous holder loses it first.
  static void gain(QWidget* w) {
    const QWidget* window = w->window();
    QPointer<QWidget> previous = holder(window);
    // Returning here keeps GotFocus from firing twice for the same holder.
    if (previous == w) return;
    QPointer<QWidget> guard(w);
    // The map is updated before LostFocus runs, so holder() inside the previous control's
    // LostFocus handler already returns `w`.
    holders()[window] = w;
    if (previous) {
      if (auto* c = dynamic_cast<Control*>(previous.data())) c->onLostFocus();
    }
    // The LostFocus handler may destroy `w` or move the focus elsewhere. In either case `w` gets
    // no GotFocus.
    if (!guard || holder(window) != w) return;
    if (auto* c = dynamic_cast<Control*>(w)) c->onGotFocus();
  }
  // Only the current holder is released, so a late focus-out from a control the rules no longer
  // count fires no second LostFocus. The entry is removed before the event runs.
  static void release(QWidget* w) {
    const QWidget* window = w->window();
    if (holder(window) != w) return;
    holders().remove(window);
    if (auto* c = dynamic_cast<Control*>(w)) c->onLostFocus();
  }
};

// Any widget is resolved to its top-level window first. The result is null when nothing holds the
// focus or the holder is not a Control.
Control* Control::focusedIn(QWidget* window) {
  return dynamic_cast<Control*>(FocusRules::holder(window ? window->window() : nullptr));
}

// ---- Control ----------------------------------------------------------------------

Control::Control(QWidget* self) : self_(self), fontName_(QString::fromUtf8(kDefaultFace)) {
  // QWidget::setFont is named explicitly because control classes bring Control::setFont into
  // scope. The first font is the default face at size 9, not bold.
  self_->QWidget::setFont(makeFont(fontName_, fontSize_, fontBold_));
}

// Every map entry held by this widget is erased, whichever window it is filed under. No LostFocus
// fires for a control that is destroyed.
Control::~Control() {
  delete icon_;
  auto& map = FocusRules::holders();
  for (auto it = map.begin(); it != map.end();) {
    if (it->data() == self_)
      it = map.erase(it);
    else
      ++it;
  }
}

namespace {

// Only the direct parent counts, so a control nested deeper inside a scaled picture box uses
// twips.
ScaledContainer* scaledParent(const QWidget* w) { return dynamic_cast<ScaledContainer*>(w->parentWidget()); }

// Positions go through the point mapping, which includes the container's origin. Sizes go through
// the size mapping below.
double unitsX(const QWidget* w, double px) {
  if (auto* c = scaledParent(w)) return c->pixelsToUnits(QPointF(px, 0)).x();
  return pixelsToTwips(px);
}
double unitsY(const QWidget* w, double px) {
  if (auto* c = scaledParent(w)) return c->pixelsToUnits(QPointF(0, px)).y();
  return pixelsToTwips(px);
}
// Pixels are rounded to the nearest whole pixel, with halves rounded away from zero.
int pixelsX(const QWidget* w, double units) {
  if (auto* c = scaledParent(w)) return int(std::lround(c->unitsToPixels(QPointF(units, 0)).x()));
  return twipsToPixels(units);
}
int pixelsY(const QWidget* w, double units) {
  if (auto* c = scaledParent(w)) return int(std::lround(c->unitsToPixels(QPointF(0, units)).y()));
  return twipsToPixels(units);
}
// std::abs drops any sign the container's size mapping gives, so widths and heights always read as
// positive.
double unitsW(const QWidget* w, double px) {
  if (auto* c = scaledParent(w)) return std::abs(c->pixelSizeToUnits(QSizeF(px, 0)).width());
  return pixelsToTwips(px);
}
double unitsH(const QWidget* w, double px) {
  if (auto* c = scaledParent(w)) return std::abs(c->pixelSizeToUnits(QSizeF(0, px)).height());
  return pixelsToTwips(px);
}
int pixelsW(const QWidget* w, double units) {
  if (auto* c = scaledParent(w))
    return int(std::lround(std::abs(c->unitsToPixelSize(QSizeF(units, 0)).width())));
  return twipsToPixels(units);
}
int pixelsH(const QWidget* w, double units) {
  if (auto* c = scaledParent(w))
    return int(std::lround(std::abs(c->unitsToPixelSize(QSizeF(0, units)).height())));
  return twipsToPixels(units);
}

}  // namespace

// Every read converts the widget's current pixel geometry. A value that was set can therefore read
// back differently after rounding to whole pixels.
double Control::left() const { return unitsX(self_, self_->x()); }
double Control::top() const { return unitsY(self_, self_->y()); }
double Control::width() const { return unitsW(self_, self_->QWidget::width()); }
double Control::height() const { return unitsH(self_, self_->QWidget::height()); }

void Control::setLeft(double value) { self_->move(pixelsX(self_, value), self_->y()); }
void Control::setTop(double value) { self_->move(self_->x(), pixelsY(self_, value)); }
void Control::setWidth(double value) {
  // A negative width is ignored; 0 is accepted.
  if (value < 0) return;
  self_->resize(pixelsW(self_, value), self_->QWidget::height());
}
void Control::setHeight(double value) {
  if (value < 0) return;
  self_->resize(self_->QWidget::width(), pixelsH(self_, value));
}
void Control::setBounds(double left, double top, double width, double height) {
  // A negative width or height keeps the current pixel size. setGeometry then moves and resizes in
  // one step.
  const int w = width < 0 ? self_->QWidget::width() : pixelsW(self_, width);
  const int h = height < 0 ? self_->QWidget::height() : pixelsH(self_, height);
  self_->setGeometry(pixelsX(self_, left), pixelsY(self_, top), w, h);
}

// isHidden reflects only this widget's own flag, so a control on a hidden form still reads as
// visible.
bool Control::visible() const { return !self_->isHidden(); }
// WA_ForceDisabled is set only by setEnabled(false) on this widget itself, so a control inside a
// disabled container still reads as enabled.
bool Control::enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }

void Control::setBackColor(int64_t bgr) {
  backColor_ = bgr;
  applyColors();
}
void Control::setForeColor(int64_t bgr) {
  foreColor_ = bgr;
  applyColors();
}
void Control::initColors(int64_t back, int64_t fore) {
  backColor_ = back;
  foreColor_ = fore;
  applyColors();
}
void Control::applyColors() {
  QPalette palette = self_->palette();
  palette.setColor(backRole(), toQColor(backColor_));
  palette.setColor(foreRole(), toQColor(foreColor_));
  // A disabled control shows its text greyed, whatever its own colour.
  palette.setColor(QPalette::Disabled, foreRole(), QColor(128, 128, 128));
  self_->setPalette(palette);
  // Background fill is switched on only when the background role is Window. Controls that override
  // backRole leave the fill to the widget.
  if (backRole() == QPalette::Window) self_->setAutoFillBackground(true);
}

void Control::setFontName(const QString& face) {
  fontName_ = face;
  applyFont();
}
void Control::setFontSize(double points) {
  // Sizes of 0 or below are ignored. setFont likewise keeps the old size in that case but still
  // applies the face and weight.
  if (points <= 0) return;
  fontSize_ = points;
  applyFont();
}
void Control::setFontBold(bool bold) {
  fontBold_ = bold;
  applyFont();
}
void Control::setFont(const QString& face, double points, bool bold) {
  fontName_ = face;
  if (points > 0) fontSize_ = points;
  fontBold_ = bold;
  applyFont();
}
void Control::applyFont() { self_->QWidget::setFont(makeFont(fontName_, fontSize_, fontBold_)); }

void Control::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  // The cursor is unset when there is no pointer of its own to show, so the parent's cursor shows
  // through.
  if (pointer == vbDefault || (pointer == vbCustom && !icon_)) {
    self_->unsetCursor();
  } else {
    self_->setCursor(cursorFor(pointer, icon_));
  }
}

bool Control::setMouseIcon(const QString& path) {
  QCursor cursor;
  const bool ok = loadCursorFile(path, cursor);
  // A failed load also drops any earlier icon. Re-applying the stored pointer then makes a
  // vbCustom control fall back to the default cursor. A later successful load shows it without
  // setting the pointer again.
  delete icon_;
  icon_ = ok ? new QCursor(cursor) : nullptr;
  setMousePointer(mousePointer_);
  return ok;
}

void Control::setTabIndex(int index) {
  tabIndex_ = index;
  std::vector<std::pair<int, QWidget*>> order;
  // This collects every Control in the window that has an index of 0 or more. Controls inside
  // child windows are left out.
  for (QWidget* w : self_->window()->findChildren<QWidget*>()) {
    auto* c = dynamic_cast<Control*>(w);
    if (c && c->tabIndex_ >= 0 && w->window() == self_->window()) order.emplace_back(c->tabIndex_, w);
  }
  // A stable sort keeps discovery order among equal indexes. Pairwise setTabOrder then chains
  // them: indexes 2, 0, 1 give the order 0 → 1 → 2. Controls at -1 stay out of the chain.
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void Control::setTabStop(bool stop) {
  if (stop == tabStop_) return;
  const Qt::FocusPolicy policy = self_->focusPolicy();
  if (!stop) {
    // This early return leaves tabStop_ true.
    if (policy == Qt::NoFocus) return;  // takes no focus anyway
    tabStop_ = false;
    // Buttons take the focus in their own press handler (Tab focus only), so
    // without a Tab stop they take none from Qt at all.
    self_->setFocusPolicy(policy == Qt::TabFocus ? Qt::NoFocus : Qt::ClickFocus);
  } else {
    tabStop_ = true;
    // This undoes the step above: NoFocus goes back to TabFocus for buttons, and everything else
    // gets StrongFocus.
    self_->setFocusPolicy(policy == Qt::NoFocus ? Qt::TabFocus : Qt::StrongFocus);
  }
}

bool Control::setFocus() {
  QWidget* window = self_->window();
  // NoFocus together with a Tab stop marks a control that never takes the focus. A button whose
  // Tab stop was removed is NoFocus with tabStop_ false, so code can still focus it.
  if (!window->isVisible() || window->isMinimized() || !self_->isVisibleTo(window) || !self_->isEnabled() ||
      (self_->focusPolicy() == Qt::NoFocus && tabStop_)) {
    return false;
  }
  if (FocusRules::holder(window) == self_) {
    // The control already holds the focus, so no GotFocus fires. Only Qt's own focus is brought
    // back in line, and only when the window is active.
    if (window->isActiveWindow() && !self_->QWidget::hasFocus())
      self_->QWidget::setFocus(Qt::OtherFocusReason);
    return true;
  }
  QPointer<QWidget> guard(self_);
  if (!window->isActiveWindow()) window->activateWindow();
  self_->QWidget::setFocus(Qt::OtherFocusReason);
  // On a window that is not active yet Qt delivers the focus later; the
  // events of the focus change still run now.
  if (guard && FocusRules::holder(window) != self_) FocusRules::gain(self_);
  return true;
}

// This answer comes from the focus map, not Qt, so it stays true while another application is
// active.
bool Control::hasFocus() const { return FocusRules::holder(self_->window()) == self_; }

void Control::focusInHook() { FocusRules::gain(self_); }

void Control::focusOutHook(Qt::FocusReason reason) {
  // Another application or a pop-up taking the focus keeps it here.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  FocusRules::release(self_);
}

void Control::hiddenOrDisabledHook() {
  QWidget* window = self_->window();
  if (FocusRules::holder(window) != self_) return;
  // Hiding the whole window leaves isVisibleTo(window) true. The control therefore keeps its
  // window's focus across a window hide and loses it only when it is itself hidden or disabled.
  if (self_->isVisibleTo(window) && self_->isEnabled()) return;
  FocusRules::release(self_);
}

QPointF Control::eventPoint(const QMouseEvent* event) const {
  // The result is always in twips from pixels, even inside a ScaledContainer.
  const QPointF p = event->position();
  return QPointF(pixelsToTwips(p.x()), pixelsToTwips(p.y()));
}

}  // namespace forms
