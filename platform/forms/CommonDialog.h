// Open and save dialogs. Filter is "description|pattern|description|pattern",
// FilterIndex is 1-based. Every dialog goes through one replaceable responder:
// the default shows a modal Qt file dialog; tests install one that answers.
//
// showOpen()/showSave() return true when a file was chosen (FileName then holds
// its full path, FileTitle its name). On cancel they return false, cancelled()
// is true and FileName is kept; with CancelError set, error() is cdlCancel, so
// a caller ends its command there.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QFileDialog;
class QLineEdit;

namespace forms {

// Flags.
enum CommonDialogFlags {
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,
  cdlOFNHideReadOnly = 0x4,
  cdlOFNNoChangeDir = 0x8,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,
  cdlOFNCreatePrompt = 0x2000
};
// error() after a cancel with CancelError set.
constexpr int cdlCancel = 32755;

// A keyboard of the program's own, hosted by the file dialog below its list so
// that a file's name can be typed by touch (the dialog is modal: the windows'
// own keyboards take no taps while it shows). The control of class `className`
// reports each key by one of `keyEvents`, with one text argument as the
// keyboard output protocol has it: the key's text, "ｽﾍﾟｰｽ" for a space, or a
// command word "BS", "Del", "Clear", "Return" (undo) or "Fwd" (redo); each goes
// into the dialog's name box at its caret. `showProperties` are set True on the
// control as it is placed (its pads).
struct DialogKeyboard {
  QString className;
  QStringList keyEvents;
  QStringList showProperties;
};

struct FileDialogRequest {
  bool save = false;
  QString title;
  QStringList filterNames;     // descriptions, in order
  QStringList filterPatterns;  // patterns ("*.csv", "*.txt;*.csv"), in order
  int filterIndex = 1;         // 1-based
  QString initDir;
  QString fileName;
  int flags = 0;
  DialogKeyboard keyboard;  // no keyboard when its className is empty
};

struct FileDialogAnswer {
  bool accepted = false;
  QString fileName;     // full path
  int filterIndex = 0;  // 0: unchanged
};

// The dialog's name filters, "description (patterns)": each pattern once, also
// where the description names its patterns already ("テキスト ファイル (*.csv)").
QStringList nameFilters(const QStringList& names, const QStringList& patterns);

// A text of the keyboard output protocol typed into a name box at its caret
// (replacing its selection); each key is a step of the box's own undo.
void typeIntoNameBox(QLineEdit& box, const QString& keyChr);

// The file dialog as the program shows it: its list's sizes and dates in
// Japanese, whatever the system's locale (2026/12/15 03:04, not 15 Dec), and
// its columns as wide as what they show.
void prepareFileDialog(QFileDialog& dialog);

using FileDialogResponder = std::function<FileDialogAnswer(const FileDialogRequest&)>;

// Installs a responder and returns the previous one; an empty one restores the default.
FileDialogResponder setFileDialogResponder(FileDialogResponder responder);

class CommonDialog : public QObject {
  Q_OBJECT
 public:
  explicit CommonDialog(QObject* parent = nullptr);

  QString filter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }
  int filterIndex() const { return filterIndex_; }
  void setFilterIndex(int index) { filterIndex_ = index; }
  QString initDir() const { return initDir_; }
  void setInitDir(const QString& dir) { initDir_ = dir; }
  QString fileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  QString fileTitle() const { return fileTitle_; }
  QString dialogTitle() const { return dialogTitle_; }
  void setDialogTitle(const QString& title) { dialogTitle_ = title; }
  int flags() const { return flags_; }
  void setFlags(int flags) { flags_ = flags; }
  bool cancelError() const { return cancelError_; }
  void setCancelError(bool on) { cancelError_ = on; }
  const DialogKeyboard& keyboard() const { return keyboard_; }
  void setKeyboard(DialogKeyboard keyboard) { keyboard_ = std::move(keyboard); }

  bool showOpen();
  bool showSave();
  bool cancelled() const { return cancelled_; }
  // cdlCancel after a cancel with CancelError set, else 0.
  int error() const { return error_; }

  // The filter split into descriptions and patterns.
  static void splitFilter(const QString& filter, QStringList& names, QStringList& patterns);

 private:
  bool run(bool save);
  QString filter_;
  int filterIndex_ = 1;
  QString initDir_;
  QString fileName_;
  QString fileTitle_;
  QString dialogTitle_;
  int flags_ = 0;
  bool cancelError_ = false;
  DialogKeyboard keyboard_;
  bool cancelled_ = false;
  int error_ = 0;
};

// A responder for tests: answers from a list (then cancels) and keeps every request.
class ScriptedFileDialog {
 public:
  explicit ScriptedFileDialog(std::deque<FileDialogAnswer> answers = {});
  ~ScriptedFileDialog();
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  void choose(const QString& path, int filterIndex = 0) { answers_.push_back({true, path, filterIndex}); }
  void cancel() { answers_.push_back({}); }
  const std::vector<FileDialogRequest>& asked() const { return asked_; }

 private:
  std::deque<FileDialogAnswer> answers_;
  std::vector<FileDialogRequest> asked_;
  FileDialogResponder previous_;
};

}  // namespace forms
