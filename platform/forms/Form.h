// Windows (forms). A window class derives from forms::Form, builds its controls
// in its constructor and overrides the handlers it needs.
//
// One instance per window class, reached by name: forms::window<T>() makes the
// instance and runs its Form_Load on first use; after unload() the next use
// makes and loads a fresh one. A Form made directly (for example on the stack
// in a test) is loaded by load() or show() and reset, not destroyed, by unload().
//
// Left/Top/Width/Height are the outer frame in twips (border and caption
// included); scaleWidth()/scaleHeight() are the inner area. Events:
//   Form_Load      once per load, before the window is first shown
//   Form_Activate  each time the window becomes the active window of the program
//   Form_Resize    when the window is first shown and whenever its size or state changes
//   Form_Click, Form_DblClick, Form_MouseDown/Move/Up  on the background (twips)
//   Form_QueryUnload(cancel, unloadMode), Form_Unload(cancel)  before unloading;
//                  a non-zero cancel keeps the window loaded
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

#include "platform/forms/ClickRule.h"

class QMouseEvent;

namespace forms {

class Menu;
class Form;

namespace detail {
Form* findWindow(std::type_index type);
void registerWindow(std::type_index type, Form* form);
void markRegistered(Form* form);
}  // namespace detail

// show() modes.
enum ShowMode { vbModeless = 0, vbModal = 1 };
// unloadMode of Form_QueryUnload.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
// Border styles.
enum BorderStyle {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
  vbFixedToolWindow = 4,
  vbSizableToolWindow = 5
};
// Window states.
enum WindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Frames `window` with a title and a close button only, no minimise and
// maximise buttons (the fixed dialog and tool-window borders, message boxes).
// Window flags alone do not do it on every X11 window manager (openbox draws
// both buttons for any titled window), so the window also names itself a tool
// bar of its owner, with the utility and normal types after it for managers
// that know no tool bars; other platforms frame it by its flags alone.
void withoutMinMaxButtons(QWidget& window);
// Whether withoutMinMaxButtons named the window so.
bool hasNoMinMaxButtons(const QWidget& window);

class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // ---- life cycle -------------------------------------------------------
  // Runs Form_Load unless the window is already loaded.
  void load();
  bool isLoaded() const { return loaded_; }
  // Shows the window (loading it first). Modeless returns at once; an owner
  // keeps the window in front of the owner. Modal waits in a nested event loop
  // until the window is hidden or unloaded. A window already shown is brought
  // to the front.
  void show(int mode = vbModeless, Form* owner = nullptr);
  void hide();
  // Runs Form_QueryUnload and Form_Unload; unless cancelled, hides the window
  // and destroys it (instances of window<T>()) or resets it for the next load.
  // Unloading a window that is not loaded does nothing. Returns false when cancelled.
  bool unload();

  // ---- properties -------------------------------------------------------
  QString caption() const { return windowTitle(); }
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void setBounds(double left, double top, double width = -1, double height = -1);
  // Inner area in twips.
  double scaleWidth() const;
  double scaleHeight() const;
  // The inner size set at design, in twips (the designer's ClientWidth/Height).
  void setClientSize(double widthTwips, double heightTwips);

  int64_t backColor() const { return backColor_; }
  void setBackColor(int64_t bgr);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // Whether the window has an entry in the task bar (false for fixed dialogs
  // and tool windows by default).
  void setShowInTaskbar(bool show);
  int windowState() const;
  void setWindowState(int state);
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  bool setMouseIcon(const QString& path);
  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }
  void setFont(const QString& face, double points, bool bold = false);

  // Shows `menu` as a pop-up at the pointer; its item's Click runs before this returns.
  void popupMenu(Menu& menu);

  // The window's modal loop is running.
  bool isModal() const { return modalLoop_ != nullptr; }

  // The program's active window (the last one that became active), or null.
  static Form* activeForm();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int button, int shift, float x, float y) {}
  virtual void Form_MouseMove(int button, int shift, float x, float y) {}
  virtual void Form_MouseUp(int button, int shift, float x, float y) {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
  virtual void Form_Unload(int& cancel) {}

  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  friend void detail::markRegistered(Form* form);
  friend void endProgram();
  bool runUnload(int mode);
  void becameActive();
  void applyWindowFlags();
  // The fixed single, dialog and tool-window borders, which have no minimise and maximise buttons.
  bool isFixedFrame() const;
  QMargins frameMargins() const;
  void setFixedIfNeeded();
  // The window, frame and all, within the screen it opens on: moved in, and
  // made smaller only where it is larger than the screen.
  void fitOnScreen();

  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  bool ownedByRegistry_ = false;
  ClickRule backgroundClicks_;
  int64_t backColor_ = 0x8000000F;
  int borderStyle_ = vbSizable;
  int showInTaskbar_ = -1;
  int mousePointer_ = 0;
  QString fontName_;
  double fontSize_ = 9;
  bool fontBold_ = false;
  QPointer<QEventLoop> modalLoop_;
  // Shown, and not yet fitted with the frame the window manager gave it.
  bool fitWithRealFrame_ = false;
};

// The one instance of window class T, made and loaded on first use.
template <class T>
T& window() {
  if (Form* form = detail::findWindow(std::type_index(typeid(T)))) {
    T& existing = static_cast<T&>(*form);
    existing.load();
    return existing;
  }
  T* form = new T();
  detail::registerWindow(std::type_index(typeid(T)), form);
  detail::markRegistered(form);
  form->load();
  return *form;
}

// Whether window class T has a loaded instance (without loading it).
template <class T>
bool isWindowLoaded() {
  Form* form = detail::findWindow(std::type_index(typeid(T)));
  return form && form->isLoaded();
}

// Unloads the instance of T if it is loaded; nothing otherwise.
template <class T>
bool unloadWindow() {
  Form* form = detail::findWindow(std::type_index(typeid(T)));
  return form ? form->unload() : true;
}

// Every loaded window of the program: the instances of window<T>() and the
// windows made directly, in no particular order.
std::vector<Form*> loadedWindows();

// Ends the program at once: every window is closed without its unload
// handlers, modal loops end, and the program's exit runs (by default the
// application's event loop quits with code 0).
void endProgram();
// Replaces what endProgram() does after closing the windows; returns the
// previous action. An empty one restores the default.
std::function<void()> setProgramExit(std::function<void()> exit);

}  // namespace forms
