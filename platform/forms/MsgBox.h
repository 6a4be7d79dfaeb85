// Message boxes. Every box goes through one replaceable responder: the default
// shows a modal Qt message box; tests install one that answers and records
// what was asked (ScriptedMsgBox).
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace forms {

// Buttons and icons (added together).
enum MsgBoxStyle {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512
};
// The button chosen.
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
  QString prompt;
  int buttons = vbOKOnly;
  QString title;
};

using MsgBoxResponder = std::function<int(const MsgBoxRequest&)>;

// Shows a message box and returns the button chosen. An empty title gives the
// application's name.
int msgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());

// Installs a responder and returns the previous one; an empty one restores the default.
MsgBoxResponder setMsgBoxResponder(MsgBoxResponder responder);
// The buttons of a style, in order (vbOK, vbCancel ...), and the default one.
std::vector<int> msgBoxButtons(int style);
int msgBoxDefaultButton(int style);

// A responder for tests: answers from a list (then with the default button)
// and keeps every request. Installed for its lifetime.
class ScriptedMsgBox {
 public:
  explicit ScriptedMsgBox(std::deque<int> answers = {});
  ~ScriptedMsgBox();
  ScriptedMsgBox(const ScriptedMsgBox&) = delete;
  ScriptedMsgBox& operator=(const ScriptedMsgBox&) = delete;

  void answer(int button) { answers_.push_back(button); }
  const std::vector<MsgBoxRequest>& asked() const { return asked_; }
  void clear() { asked_.clear(); }

 private:
  std::deque<int> answers_;
  std::vector<MsgBoxRequest> asked_;
  MsgBoxResponder previous_;
};

}  // namespace forms
