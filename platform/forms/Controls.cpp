/*
 * Implements the concrete controls: text box, label, push and check buttons, combo box, frame,
 * image, vertical scroll bar and progress bar. Each is built on ControlWidget over its Qt widget.
 * Alongside them are BriefNotice, a label shown beside a widget for a while or until withdrawn,
 * and Qt styles that give scroll bars, menu items and list rows a finger's size. Each control
 * turns Qt input into its own signals, such as KeyDown, KeyPress, MouseDown, Click and Change,
 * with key codes, shift masks and twips positions from the Control helpers. Any handler may delete
 * the control, so event handlers hold a QPointer guard and stop once it is null. Programmatic
 * changes raise counters (settingText_, settingIndex_) so the Qt signal lambdas can tell them
 * apart from user actions.
 */
#include "platform/forms/Controls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "platform/forms/HeldPress.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TouchText.h"

namespace forms {

namespace {

// The system colours the controls start with.
constexpr int64_t kWindowColor = 0x80000005;
constexpr int64_t kWindowTextColor = 0x80000008;
constexpr int64_t kButtonFaceColor = 0x8000000F;
constexpr int64_t kButtonTextColor = 0x80000012;

// Whether a widget types text of its own: a box, an editor, a spin box.
bool typesText(const QWidget* w) {
  // focusOutEvent uses this to keep a selection only when the focus moves to something that types
  // no text. A null widget gives false.
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// 1 is right, 2 is centre, and any other value is left.
Qt::Alignment horizontal(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

// Raises a mouse signal with the event's button, shift and position in twips.
#define FORMS_EMIT_MOUSE(signal, event, button)                                       \
  do {                                                                                \
    const QPointF p_ = eventPoint(event);                                             \
    emit signal(button, shiftOf((event)->modifiers()), float(p_.x()), float(p_.y())); \
  } while (0)

// ---- TextBox ------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : ControlWidget(parent) {
  initColors(kWindowColor, kWindowTextColor);
  // The box's menu of the right button (cut, copy, paste) by touch as well.
  giveHeldPress(this);
  // The box tells its selection's moves after the change of text that moved
  // it: at a change the selection followed is still the one it replaced.
  auto follow = [this] { selection_ = {selStart(), selLength()}; };
  // The selection is recorded on every move, so replaced_ can take the value from just before a
  // text change.
  connect(this, &QLineEdit::selectionChanged, this, follow);
  connect(this, &QLineEdit::cursorPositionChanged, this, follow);
  connect(this, &QLineEdit::textChanged, this, [this] {
    replaced_ = selection_;
    // While setText runs, settingText_ is non-zero and Change is held back here; setText raises a
    // single Change of its own after placing the caret.
    if (settingText_ == 0) emit Change();
  });
}

void TextBox::setText(const QString& text) {
  // Setting the same text again changes nothing and raises no Change.
  if (text == QLineEdit::text()) return;
  ++settingText_;
  QLineEdit::setText(text);
  // The caret goes to 0 so the start of a long text is what shows.
  setCursorPosition(0);
  --settingText_;
  emit Change();
}

// With nothing selected, the caret position is returned.
int TextBox::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int position) {
  if (position < 0) return;
  deselect();
  // A negative position is ignored, and a position past the end is clamped: in "abc", 10 becomes
  // 3.
  setCursorPosition(std::min(position, int(QLineEdit::text().size())));
}

int TextBox::selLength() const { return int(selectedText().size()); }

void TextBox::setSelLength(int length) {
  if (length < 0) return;
  const int start = selStart();
  const int available = int(QLineEdit::text().size()) - start;
  // The length runs from selStart and is clamped to the text: in "abcdef" from 4, a length of 5
  // selects 2.
  setSelection(start, std::min(length, available));
}

void TextBox::setIMEMode(int mode) {
  imeMode_ = mode;
  // The disable mode turns the input method off. The off and alpha modes ask for Latin input, and
  // every other mode for no preference.
  setAttribute(Qt::WA_InputMethodEnabled, mode != vbIMEDisable);
  const bool latin = mode == vbIMEOff || mode == vbIMEAlpha || mode == vbIMEAlphaDbl;
  setInputMethodHints(latin ? Qt::ImhPreferLatin : Qt::ImhNone);
}

void TextBox::setAlignment(int alignment) {
  QLineEdit::setAlignment(horizontal(alignment) | Qt::AlignVCenter);
}

// A brief notice hides itself when the timer fires.
void BriefNotice::tell(const QString& notice) { show(notice, true); }

// A standing notice stays until withdraw() or a later notice replaces it.
void BriefNotice::stand(const QString& notice) { show(notice, false); }

// The label and timer are kept for reuse, only stopped and hidden.
void BriefNotice::withdraw() {
  if (timer_) timer_->setEnabled(false);
  if (label_) label_->hide();
}

void BriefNotice::placeAgain() {
  if (label_ && label_->isVisible()) place();
}

void BriefNotice::show(const QString& notice, bool brief) {
  if (notice.isEmpty() || !beside_->isVisible()) return;
  // A label on the widget's own window, not the system's tool tip: that one
  // goes at the next press or release anywhere, and a refused key of an
  // on-screen keyboard is told on the press whose release follows at once.
  QWidget* on = beside_->window();
  if (label_ && label_->parentWidget() != on) delete label_;
  if (!label_) {
    label_ = new QLabel(on);
    label_->setObjectName(QStringLiteral("toldNotice"));
    // A notice never takes presses away from the controls under it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setForegroundRole(QPalette::ToolTipText);
    label_->setBackgroundRole(QPalette::ToolTipBase);
    label_->setPalette(QToolTip::palette());
    label_->setFont(QToolTip::font());
    label_->setAutoFillBackground(true);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(4);
    // The box the user goes on to (line 2 after line 1) is never hidden
    // under the notice while it shows.
    QObject::connect(qApp, &QApplication::focusChanged, label_, [this] {
      if (label_ && label_->isVisible()) place();
    });
  }
  // The timer is made once, on the widget beside the notice. Tick stops it and hides the label, so
  // each start fires only once.
  if (!timer_) {
    timer_ = new Timer(beside_);
    timer_->setEnabled(false);
    timer_->setInterval(kToldMs);
    QObject::connect(timer_, &Timer::Tick, label_, [this] {
      timer_->setEnabled(false);
      if (label_) label_->hide();
    });
  }
  label_->setText(notice);
  label_->adjustSize();
  place();
  label_->show();
  label_->raise();
  timer_->setEnabled(false);
  // Stopping first restarts the interval for every new notice, so a second tell runs its full
  // time. A stand leaves the timer off, so an earlier tell cannot hide it.
  timer_->setEnabled(brief);
}

void BriefNotice::place() {
  QWidget* on = label_->parentWidget();
  // A placement function given as at_ takes the label's size and decides its position alone.
  if (at_) {
    label_->move(at_(label_->size()));
    return;
  }
  // Under the widget, kept inside its window and moved left where the window
  // ends on its right; over the widget where there is no room below it or
  // where the box with the focus stands below it.
  const QPoint top = beside_->mapTo(on, QPoint(0, 0));
  const QSize size = label_->size();
  // The label is kept inside the window horizontally. In a 400-pixel-wide window with a 150-pixel
  // label, a widget at x 300 puts the label at 250.
  const int x = std::max(0, std::min(top.x(), on->width() - size.width()));
  const int under = top.y() + beside_->height(), over = top.y() - size.height();
  const QWidget* focus = QApplication::focusWidget();
  const bool otherFocus = focus && focus != beside_ && focus->window() == on;
  const QRect focusRect = otherFocus ? QRect(focus->mapTo(on, QPoint(0, 0)), focus->size()) : QRect();
  auto fits = [&](int y) { return y >= 0 && y + size.height() <= on->height(); };
  auto clear = [&](int y) { return fits(y) && !focusRect.intersects(QRect(QPoint(x, y), size)); };
  // Preference order: below and clear of the focused box, then above and clear, then below if it
  // merely fits, else above, moved down to 0 when it would start above the window.
  int y = clear(under) ? under : clear(over) ? over : fits(under) ? under : std::max(0, over);
  label_->move(x, y);
}

BriefNotice::~BriefNotice() {
  delete label_;
  delete timer_;
}

// Null when no notice is showing.
QLabel* BriefNotice::shown() const { return label_ && label_->isVisible() ? label_ : nullptr; }

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  // The line edit's own cut, copy and paste menu is used. It gets finger-sized items and touch
  // texts, and it deletes itself when closed.
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setStyle(fingerStyle());
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) action->setText(touchText(action->text()));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Tab into the box selects its whole text, whatever selection it kept.
  if (std::exchange(keptOnLeaving_, false) &&
      (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
    deselect();
  ControlWidget::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  // The control taking the focus has it already.
  const QWidget* next = QApplication::focusWidget();
  // The selection is kept only when the focus goes to a widget that types no text.
  const bool keep = hasSelectedText() && next != this && !typesText(next);
  const int start = selectionStart(), end = selectionEnd(), caret = cursorPosition();
  // The line edit drops its selection as the focus leaves; a kept one is
  // selected again, the caret at the end it stood at.
  QLineEdit::focusOutEvent(event);
  if (keep && !hasSelectedText()) {
    // The anchor is the end away from the caret. For a selection from 2 to 5 with the caret at 2,
    // the anchor is 5, and setSelection(5, -3) selects back to 2 with the caret there.
    const int anchor = caret == start ? end : start;
    setSelection(anchor, caret - anchor);
    keptOnLeaving_ = true;
  }
  focusOutHook(event->reason());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  // A paste that holds nothing changes nothing: a selection stays as it was.
  if (event->matches(QKeySequence::Paste) && QGuiApplication::clipboard()->text().isEmpty()) {
    event->accept();
    return;
  }
  QPointer<TextBox> guard(this);
  const QString typed = event->text();
  // keyText_ holds the key's text, except that a single control character is stored as empty.
  keyText_ = typed.size() == 1 && !typesCharacter(typed.at(0)) ? QString() : typed;
  int code = keyCodeOf(event);
  if (code != 0) {
    emit KeyDown(code, shiftOf(event->modifiers()));
    if (!guard) return;
  }
  if (typed.size() == 1 && typesCharacter(typed.at(0))) {
    int ascii = typed.at(0).unicode();
    emit KeyPress(ascii);
    if (!guard) return;
    // A KeyPress handler that sets the code to 0 swallows the key, so the line edit never sees it.
    if (ascii == 0) return;
  }
  const bool paste = event->matches(QKeySequence::Paste);
  // typingKey_ stays raised while the line edit handles a typed key. A paste is not counted.
  if (!paste) ++typingKey_;
  QLineEdit::keyPressEvent(event);
  if (guard && !paste) --typingKey_;
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  QPointer<TextBox> guard(this);
  QLineEdit::keyReleaseEvent(event);
  // Auto-repeat releases are skipped, so a held key raises one KeyUp.
  if (!guard || event->isAutoRepeat()) return;
  int code = keyCodeOf(event);
  if (code != 0) emit KeyUp(code, shiftOf(event->modifiers()));
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  QString text = event->commitString();
  // Composition updates without a commit go straight to the line edit.
  if (text.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QPointer<TextBox> guard(this);
  emit inputMethodCommit(text);
  if (!guard) return;
  // When the handler left the commit text unchanged, the original event is used.
  if (text == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The composition as it stands, with the commit the handler left.
  QInputMethodEvent changed(event->preeditString(), event->attributes());
  changed.setCommitString(text, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&changed);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  QPointer<TextBox> guard(this);
  // The line edit handles the press before MouseDown is raised, so a handler already sees the
  // moved caret.
  QLineEdit::mousePressEvent(event);
  if (guard) FORMS_EMIT_MOUSE(MouseDown, event, buttonOf(event->button()));
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  QPointer<TextBox> guard(this);
  QLineEdit::mouseMoveEvent(event);
  if (guard) FORMS_EMIT_MOUSE(MouseMove, event, buttonsOf(event->buttons()));
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<TextBox> guard(this);
  QLineEdit::mouseReleaseEvent(event);
  if (!guard) return;
  FORMS_EMIT_MOUSE(MouseUp, event, buttonOf(event->button()));
  // Click comes only from a left-button release inside the box. The guard is checked again because
  // the MouseUp handler may destroy the box.
  if (guard && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Click();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPointer<TextBox> guard(this);
  QLineEdit::mouseDoubleClickEvent(event);
  if (!guard) return;
  // The caret at the end, as a selection made by Ctrl+A.
  if (wholeOnDoubleClick_ && event->button() == Qt::LeftButton) selectAll();
  emit DblClick();
}

// ---- Label ---------------------------------------------------------------------------

Label::Label(QWidget* parent) : ControlWidget(parent) {
  setWordWrap(true);
  QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps a caption that contains markup characters from being read as rich text.
  setTextFormat(Qt::PlainText);
  // Mouse tracking lets MouseMove be raised with no button held.
  setMouseTracking(true);
  initColors(kButtonFaceColor, kButtonTextColor);
}

void Label::setCaption(const QString& caption) { QLabel::setText(caption); }

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  // The chosen horizontal alignment is stored, and the text always hangs from the top.
  QLabel::setAlignment(horizontal(alignment) | Qt::AlignTop);
}

void Label::setBorderStyle(int style) {
  borderStyle_ = style;
  // Style 1 gives a sunken panel; every other value gives no frame.
  if (style == 1) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  applyColors();
}

void Label::applyColors() {
  Control::applyColors();
  // BackStyle 0 makes the label transparent: this turns off the fill that the base step may have
  // turned on.
  setAutoFillBackground(backStyle_ != 0);
}

// Press, move and release go to the click rule with the point in twips.
void Label::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, *event, eventPoint(event)); }

void Label::mouseMoveEvent(QMouseEvent* event) { ClickRule::move(*this, *event, eventPoint(event)); }

void Label::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, *event, eventPoint(event)); }

void Label::mouseDoubleClickEvent(QMouseEvent*) { clicks_.doubleClick(*this); }

// ---- push buttons ------------------------------------------------------------------

PushButtonBase::PushButtonBase(QWidget* parent) : ControlWidget(parent) {
  // The press moves the focus itself, after the pointer events (see mousePressEvent).
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
  setAutoDefault(false);
  initColors(kButtonFaceColor, kButtonTextColor);
  connect(this, &QAbstractButton::clicked, this, [this] { emit Click(); });
}

void PushButtonBase::setCaption(const QString& caption) {
  caption_ = caption;
  // The raw caption is kept, while the button shows its touch text. The access letter becomes an
  // Alt shortcut, and a caption without one clears the shortcut.
  QPushButton::setText(touchText(caption));
  const QChar letter = accessLetter(caption);
  setShortcut(letter.isNull() ? QKeySequence() : QKeySequence(QStringLiteral("Alt+") + letter));
}

void PushButtonBase::applyColors() {
  Control::applyColors();
  // Fill stays off so the style draws the button face.
  setAutoFillBackground(false);
}

bool PushButtonBase::event(QEvent* event) {
  if (isEnabled()) {
    // inside_ pairs every mouseEnter with one mouseExit. Both are raised only while the button is
    // enabled, with button and shift 0 and the cursor's position in twips.
    if (event->type() == QEvent::Enter && !inside_) {
      inside_ = true;
      const QPointF p = mapFromGlobal(QCursor::pos());
      emit mouseEnter(0, 0, float(pixelsToTwips(p.x())), float(pixelsToTwips(p.y())));
    } else if (event->type() == QEvent::Leave && inside_) {
      inside_ = false;
      const QPointF p = mapFromGlobal(QCursor::pos());
      emit mouseExit(0, 0, float(pixelsToTwips(p.x())), float(pixelsToTwips(p.y())));
    }
  }
  return QPushButton::event(event);
}

void PushButtonBase::keyPressEvent(QKeyEvent* event) {
  QPointer<PushButtonBase> guard(this);
  int code = keyCodeOf(event);
  if (code != 0) emit KeyDown(code, shiftOf(event->modifiers()));
  if (guard) QPushButton::keyPressEvent(event);
}

void PushButtonBase::keyReleaseEvent(QKeyEvent* event) {
  QPointer<PushButtonBase> guard(this);
  QPushButton::keyReleaseEvent(event);
  if (!guard || event->isAutoRepeat()) return;
  int code = keyCodeOf(event);
  if (code != 0) emit KeyUp(code, shiftOf(event->modifiers()));
}

void PushButtonBase::hideEvent(QHideEvent* event) {
  ControlWidget::hideEvent(event);
  // Resetting inside_ on hide lets the next press or entry after a show raise mouseEnter again.
  inside_ = false;
}

void PushButtonBase::mousePressEvent(QMouseEvent* event) {
  QPointer<PushButtonBase> guard(this);
  const int button = buttonOf(event->button());
  const QPointF p = eventPoint(event);
  const int shift = shiftOf(event->modifiers());
  // A touch press may come with no Enter before it, so mouseEnter is raised here. The order is
  // then MouseMove, focus, MouseDown and the button's own press, with the guard checked after each
  // step.
  if (!inside_) {
    inside_ = true;
    emit mouseEnter(button, shift, float(p.x()), float(p.y()));
    if (!guard) return;
  }
  emit MouseMove(button, shift, float(p.x()), float(p.y()));
  if (!guard) return;
  Control::setFocus();
  if (!guard) return;
  emit MouseDown(button, shift, float(p.x()), float(p.y()));
  if (!guard) return;
  QPushButton::mousePressEvent(event);
}

void PushButtonBase::mouseMoveEvent(QMouseEvent* event) {
  QPointer<PushButtonBase> guard(this);
  // Both signals come before the button's own handling, so MouseUp is raised before the Click that
  // follows from clicked.
  FORMS_EMIT_MOUSE(MouseMove, event, buttonsOf(event->buttons()));
  if (guard) QPushButton::mouseMoveEvent(event);
}

void PushButtonBase::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<PushButtonBase> guard(this);
  FORMS_EMIT_MOUSE(MouseUp, event, buttonOf(event->button()));
  if (guard) QPushButton::mouseReleaseEvent(event);
}

CommandButton::CommandButton(QWidget* parent) : PushButtonBase(parent) {}

// ---- CheckBox ----------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent) : ControlWidget(parent) {
  // Tristate allows value 2, the grey state.
  setTristate(true);
  setMouseTracking(true);
  initColors(kButtonFaceColor, kButtonTextColor);
}

void CheckBox::setValue(int value) {
  // Values outside 0 to 2, or equal to the current value, are ignored. A change raises Click even
  // when code sets it.
  if (value < 0 || value > 2 || value == value_) return;
  value_ = value;
  setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
  emit Click();
}

// A user click takes 1 to 0 and both 0 and 2 to 1, so clicking never reaches grey. Because
// setValue raises Click, each click raises it once.
void CheckBox::nextCheckState() { setValue(value_ == 1 ? 0 : 1); }

void CheckBox::keyPressEvent(QKeyEvent* event) {
  QPointer<CheckBox> guard(this);
  int code = keyCodeOf(event);
  if (code != 0) emit KeyDown(code, shiftOf(event->modifiers()));
  if (guard) QCheckBox::keyPressEvent(event);
}

void CheckBox::mousePressEvent(QMouseEvent* event) {
  QPointer<CheckBox> guard(this);
  // Mouse signals come before the check box's own handling, so MouseDown runs before the state
  // changes.
  FORMS_EMIT_MOUSE(MouseDown, event, buttonOf(event->button()));
  if (guard) QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseMoveEvent(QMouseEvent* event) {
  QPointer<CheckBox> guard(this);
  FORMS_EMIT_MOUSE(MouseMove, event, buttonsOf(event->buttons()));
  if (guard) QCheckBox::mouseMoveEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<CheckBox> guard(this);
  FORMS_EMIT_MOUSE(MouseUp, event, buttonOf(event->button()));
  if (guard) QCheckBox::mouseReleaseEvent(event);
}

// ---- ComboBox ----------------------------------------------------------------------

namespace {

// Scroll bars a finger's width, and menu items a finger's height.
class FingerStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // Scroll bars are kFingerPixels wide.
    if (metric == PM_ScrollBarExtent) return kFingerPixels;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Menu items other than separators are at least kFingerPixels tall.
    if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
      size.setHeight(std::max(size.height(), kFingerPixels));
    return size;
  }
};

// The drop-down button as narrow as the designs reckon with (14 pixels) and a
// thin frame, so that the chosen item keeps the room the design's width gives
// it: "40" of the entry window's age combo shows whole in its 675 twips.
class ComboStyle : public FingerStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, sub, widget);
    constexpr int kArrow = 14, kFrame = 2;
    const QRect r = option->rect;
    switch (sub) {
      case SC_ComboBoxArrow: return QRect(r.right() - kArrow + 1, r.top(), kArrow, r.height());
      case SC_ComboBoxEditField:
        // In a box 100 pixels wide, the arrow covers x 86 to 99, and the edit field starts at 2
        // with a width of 100 - 14 - 2 - 1 = 83.
        return QRect(r.left() + kFrame, r.top() + kFrame, r.width() - kArrow - kFrame - 1,
                     r.height() - 2 * kFrame);
      default: return QProxyStyle::subControlRect(control, option, sub, widget);
    }
  }
  // The list drops below the box (or above it, where the screen ends) with as
  // many whole rows as fit, and scrolls by a bar a finger's width: a list
  // longer than the screen (the 64 years of 昭和) has no row cut at the screen's
  // edge and no scroll strips a few pixels high.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// Rows a finger's height.
class TallListRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Rows are never shorter than kFingerPixels.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), kFingerPixels));
    return size;
  }
};

// One style of a kind for the whole program, made when first asked for.
template <class Style>
QStyle* sharedStyle() {
  // Each style class gets its own instance, parented to the application so that it goes with it.
  // If it has been deleted, the QPointer makes the next call build a new one.
  static QPointer<QStyle> style;
  if (!style) {
    style = new Style;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

QStyle* comboStyle() { return sharedStyle<ComboStyle>(); }

}  // namespace

// Each call makes a new delegate owned by `parent`.
QAbstractItemDelegate* fingerRows(QObject* parent) { return new TallListRows(parent); }

QStyle* fingerStyle() { return sharedStyle<FingerStyle>(); }

int leastPagingRows(double rowTwips, double marginTwips) {
  // The least length of a vertical bar with such a page area, for a list far
  // longer than its view (the thumb at its least).
  static const int barLength = [] {
    const QStyle* style = fingerStyle();
    QStyleOptionSlider bar;
    bar.orientation = Qt::Vertical;
    bar.state = QStyle::State_Enabled;
    bar.minimum = 0;
    bar.maximum = 1000;
    bar.singleStep = bar.pageStep = 1;
    int length = kFingerPixels;
    // The length grows from one finger width until the groove leaves a finger width beyond the
    // thumb, up to twenty finger widths. With range 0 to 1000 and a page step of 1, the thumb is
    // at its least size.
    for (; length < 20 * kFingerPixels; ++length) {
      bar.rect = QRect(0, 0, kFingerPixels, length);
      const QRect groove =
          style->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarGroove, nullptr);
      const QRect thumb =
          style->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, nullptr);
      if (groove.height() - thumb.height() >= kFingerPixels) break;
    }
    return length;
  }();
  // Row heights of 0 or below return 1, since the loop below would never end.
  if (rowTwips <= 0) return 1;
  constexpr int kFrame = 2;  // a pixel on either side
  int rows = 1;
  while (twipsToPixels(rows * rowTwips + marginTwips) - kFrame < barLength) ++rows;
  return rows;
}

ComboBox::ComboBox(QWidget* parent, int style) : ControlWidget(parent), style_(style) {
  setStyle(comboStyle());
  setMaxVisibleItems(kListRows);
  // The dropped list's rows a finger's height.
  setItemDelegate(fingerRows(this));
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view()->verticalScrollBar()->setStyle(comboStyle());
  // Style 2 is a list that takes no typing; every other style is editable.
  setEditable(style != 2);
  // NoInsert keeps Enter from adding typed text to the list.
  setInsertPolicy(QComboBox::NoInsert);
  initColors(kWindowColor, kWindowTextColor);
  connect(this, &QComboBox::activated, this, [this] {
    // Only a choice made by the user raises Click here; changes made by code, which raise
    // settingIndex_, do not.
    if (settingIndex_ == 0) emit Click();
  });
  if (lineEdit()) {
    // Change here follows user typing only; setText raises its own.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit Change(); });
  }
}

void ComboBox::addItem(const QString& item, int index) {
  const int before = currentIndex();
  ++settingIndex_;
  // A negative index appends, an index up to count() inserts there, and a larger index adds
  // nothing.
  if (index < 0) {
    QComboBox::addItem(item);
  } else if (index <= count()) {
    QComboBox::insertItem(index, item);
  }
  // Adding items makes no choice: the box stays without one until one is made.
  if (before < 0 && currentIndex() >= 0) setCurrentIndex(-1);
  --settingIndex_;
}

void ComboBox::removeItem(int index) {
  // Out-of-range indexes are ignored.
  if (index < 0 || index >= count()) return;
  ++settingIndex_;
  QComboBox::removeItem(index);
  --settingIndex_;
}

void ComboBox::clear() {
  ++settingIndex_;
  QComboBox::clear();
  --settingIndex_;
}

QString ComboBox::list(int index) const {
  // Out of range gives an empty string.
  return index >= 0 && index < count() ? itemText(index) : QString();
}

bool ComboBox::setListIndex(int index) {
  // -1 clears the choice, and indexes outside the list return false. Click is raised even when the
  // index is unchanged.
  if (index < -1 || index >= count()) return false;
  ++settingIndex_;
  setCurrentIndex(index);
  --settingIndex_;
  emit Click();
  return true;
}

QString ComboBox::text() const {
  if (lineEdit()) return lineEdit()->text();
  // A list-only box with nothing chosen gives an empty text.
  return currentIndex() >= 0 ? currentText() : QString();
}

void ComboBox::setText(const QString& text) {
  if (lineEdit()) {
    // Editable boxes raise Change only when the text actually differs.
    if (lineEdit()->text() == text) return;
    lineEdit()->setText(text);
    emit Change();
    return;
  }
  // A list-only box looks for a whole item equal to the text, ignoring case, and selects it, which
  // raises Click. When no item matches, nothing changes.
  const int found = findText(text, Qt::MatchFixedString);
  if (found >= 0) setListIndex(found);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  QPointer<ComboBox> guard(this);
  int code = keyCodeOf(event);
  if (code != 0) emit KeyDown(code, shiftOf(event->modifiers()));
  if (guard) QComboBox::keyPressEvent(event);
}

// ---- Frame -------------------------------------------------------------------------

Frame::Frame(QWidget* parent) : ControlWidget(parent) {
  setMouseTracking(true);
  initColors(kButtonFaceColor, kButtonTextColor);
}

// Style 0 makes the frame flat; every other value gives the normal frame.
void Frame::setBorderStyle(int style) { setFlat(style == 0); }

void Frame::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, *event, eventPoint(event)); }

void Frame::mouseMoveEvent(QMouseEvent* event) { ClickRule::move(*this, *event, eventPoint(event)); }

void Frame::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, *event, eventPoint(event)); }

// ---- Image -------------------------------------------------------------------------

Image::Image(QWidget* parent) : ControlWidget(parent) { setMouseTracking(true); }

bool Image::loadPicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  // An unreadable file leaves the current picture and returns false.
  if (image.isNull()) return false;
  setPicture(QPixmap::fromImage(image));
  return true;
}

void Image::setPicture(const QPixmap& picture) {
  picture_ = picture;
  // Without stretch, the control takes the picture's size. With stretch, it keeps its size and
  // painting scales the picture.
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void Image::clearPicture() {
  // The control keeps its size when the picture is cleared.
  picture_ = QPixmap();
  update();
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  // Turning stretch off shrinks or grows the control back to the picture's size.
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  // Smooth transformation matters only when the picture is scaled to a stretched rect.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (stretch_) {
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.drawPixmap(0, 0, picture_);
  }
}

void Image::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, *event, eventPoint(event)); }

void Image::mouseMoveEvent(QMouseEvent* event) { ClickRule::move(*this, *event, eventPoint(event)); }

void Image::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, *event, eventPoint(event)); }

void Image::mouseDoubleClickEvent(QMouseEvent*) { clicks_.doubleClick(*this); }

// ---- VScrollBar ----------------------------------------------------------------------

VScrollBar::VScrollBar(QWidget* parent) : ControlWidget(Qt::Vertical, parent) {
  // Range 0 to 32767, and both small and large steps are 1.
  setRange(0, 32767);
  setSingleStep(1);
  setPageStep(1);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    // A value change while the thumb is dragged raises Scroll, and any other change raises Change.
    // Releasing the thumb then raises one Change.
    if (isSliderDown())
      emit Scroll();
    else
      emit Change();
  });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit Change(); });
}

bool VScrollBar::setValue(int value) {
  // Out-of-range values are refused rather than clamped, and the value stays as it was.
  if (value < minimum() || value > maximum()) return false;
  QScrollBar::setValue(value);
  return true;
}

// ---- ProgressBar ---------------------------------------------------------------------

ProgressBar::ProgressBar(QWidget* parent) : ControlWidget(parent) {
  setRange(0, 100);
  QProgressBar::setValue(0);
  // The bar runs from 0 to 100 and shows no percentage text.
  setTextVisible(false);
}

bool ProgressBar::setValue(int value) {
  // As with the scroll bar, an out-of-range value returns false and leaves the bar unchanged.
  if (value < minimum() || value > maximum()) return false;
  QProgressBar::setValue(value);
  return true;
}

}  // namespace forms
