/*
 * Shows a message box, or answers it through a replaceable responder. The style number is split
 * into parts: its low three bits pick the button set, the bits under 0x70 pick the icon, and the
 * default-button flags pick which button is the default. msgBox fills a request, using the
 * application name when the title is empty, and passes it to the responder if one is set;
 * otherwise it runs a modal QMessageBox and maps the button clicked back to its result code.
 * ScriptedMsgBox answers from a queue and records each request.
 */
#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/Form.h"
#include "platform/forms/TouchText.h"

namespace forms {

namespace {

MsgBoxResponder& msgBoxSlot() {
  static MsgBoxResponder responder;
  return responder;
}

QString buttonText(int button) {
  switch (button) {
    case vbOK: return QStringLiteral("OK");
    // Captions carry an access key marked by "&", which showQtBox turns into an Alt shortcut.
    case vbCancel: return QString::fromUtf8("キャンセル");
    case vbAbort: return QString::fromUtf8("中止(&A)");
    case vbRetry: return QString::fromUtf8("再試行(&R)");
    case vbIgnore: return QString::fromUtf8("無視(&I)");
    case vbYes: return QString::fromUtf8("はい(&Y)");
    case vbNo: return QString::fromUtf8("いいえ(&N)");
    default: return QString();
  }
}

int showQtBox(const MsgBoxRequest& request) {
  // The box is parented to the active window so it opens over it.
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(request.title);
  // Message texts break lines with CR, LF or both.
  QString text = request.prompt;
  // The CR LF and LF CR pairs are replaced before lone CRs are; in the other order, "\r\n" would
  // become two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(text);
  switch (request.buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  const std::vector<int> buttons = msgBoxButtons(request.buttons);
  const int defaultButton = msgBoxDefaultButton(request.buttons);
  std::vector<std::pair<QAbstractButton*, int>> made;
  for (int b : buttons) {
    // Cancel, No and Abort take the reject role, and every other button takes the accept role.
    const auto role =
        (b == vbCancel || b == vbNo || b == vbAbort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    const QString caption = buttonText(b);
    QPushButton* button = box.addButton(touchText(caption), role);
    if (const QChar letter = accessLetter(caption); !letter.isNull())
      button->setShortcut(QKeySequence(QStringLiteral("Alt+") + letter));
    made.emplace_back(button, b);
    if (b == defaultButton) box.setDefaultButton(button);
    // Escape maps to Cancel, or to OK when OK is the only button; Yes/No and Abort/Retry/Ignore
    // get no escape button.
    if (b == vbCancel || (buttons.size() == 1 && b == vbOK)) box.setEscapeButton(button);
  }
  withoutMinMaxButtons(box);
  box.exec();
  for (auto& [button, result] : made) {
    if (box.clickedButton() == button) return result;
  }
  // Closed without a button: Cancel where there is one, else the default.
  for (int b : buttons) {
    if (b == vbCancel) return vbCancel;
  }
  return defaultButton;
}

}  // namespace

std::vector<int> msgBoxButtons(int style) {
  // Any value of the low three bits that is not listed gives OK alone.
  switch (style & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int msgBoxDefaultButton(int style) {
  const std::vector<int> buttons = msgBoxButtons(style);
  // Button3 is tested before Button2. An index beyond the set falls back to the first button; for
  // example, Yes/No with Button3 gives index 2, which exceeds the two buttons, so the result is
  // Yes.
  const size_t which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  return buttons[which < buttons.size() ? which : 0];
}

int msgBox(const QString& prompt, int buttons, const QString& title) {
  MsgBoxRequest request{prompt, buttons, title.isEmpty() ? QCoreApplication::applicationName() : title};
  // A set responder replaces the box entirely.
  if (msgBoxSlot()) return msgBoxSlot()(request);
  return showQtBox(request);
}

MsgBoxResponder setMsgBoxResponder(MsgBoxResponder responder) {
  MsgBoxResponder previous = std::move(msgBoxSlot());
  msgBoxSlot() = std::move(responder);
  return previous;
}

ScriptedMsgBox::ScriptedMsgBox(std::deque<int> answers) : answers_(std::move(answers)) {
  previous_ = setMsgBoxResponder([this](const MsgBoxRequest& request) {
    asked_.push_back(request);
    // When the queue is empty, the style's default button is returned, as pressing Enter would.
    if (answers_.empty()) return msgBoxDefaultButton(request.buttons);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

// Puts back the responder that was in place when this object was made.
ScriptedMsgBox::~ScriptedMsgBox() { setMsgBoxResponder(std::move(previous_)); }

}  // namespace forms
