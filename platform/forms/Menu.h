// Menus. A Menu is a named menu or item: a caption with an access key ("&X"),
// "-" for a separator, Enabled/Checked/Visible kept between openings, and a
// Click event. Items are added to a menu with addItem(). A menu is shown as a
// pop-up with Form::popupMenu() (at the pointer) through a replaceable responder,
// so tests can pick an item.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QMenu;
class QAction;

namespace forms {

class Menu : public QObject {
  Q_OBJECT
 public:
  explicit Menu(const QString& caption = QString(), QObject* parent = nullptr);
  ~Menu() override;

  // A new item at the end of this menu, owned by it.
  Menu* addItem(const QString& caption);
  const std::vector<Menu*>& items() const { return items_; }
  Menu* parentMenu() const { return parent_; }

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool isSeparator() const { return caption_ == QLatin1String("-"); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool checked() const { return checked_; }
  void setChecked(bool checked);
  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // Runs the item's Click handlers, as a choice by the user would.
  void click() { emit Click(); }

  // A Qt menu of this menu's items as they stand now, owned by this menu
  // (built again on every call); itemOf() maps its actions to the items.
  QMenu* qmenu();
  Menu* itemOf(QAction* action) const;

 signals:
  void Click();

 private:
  void fill(QMenu* menu);
  QString caption_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  Menu* parent_ = nullptr;
  std::vector<Menu*> items_;
  QMenu* qmenu_ = nullptr;
  std::vector<std::pair<QAction*, Menu*>> actions_;
};

// Chooses an item of a pop-up menu, or null when the menu is dismissed.
using PopupResponder = std::function<Menu*(Menu& menu)>;
PopupResponder setPopupResponder(PopupResponder responder);
// Shows `menu` as a pop-up at the pointer; the chosen enabled item's Click
// runs before this returns.
void popupMenu(Menu& menu);

// A responder for tests: picks items by caption from a list (then dismisses)
// and records the menus shown.
class ScriptedPopup {
 public:
  explicit ScriptedPopup(std::deque<QString> picks = {});
  ~ScriptedPopup();
  ScriptedPopup(const ScriptedPopup&) = delete;
  ScriptedPopup& operator=(const ScriptedPopup&) = delete;

  void pick(const QString& caption) { picks_.push_back(caption); }
  // Captions and enabled states of each menu as it was shown.
  struct Shown {
    QStringList captions;
    std::vector<bool> enabled;
  };
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::deque<QString> picks_;
  std::vector<Shown> shown_;
  PopupResponder previous_;
};

}  // namespace forms
