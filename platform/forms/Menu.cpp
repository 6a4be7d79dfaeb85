/*
 * Menu items form a tree of QObjects, with each item also holding a plain pointer to its menu. To
 * pop a menu up, the code asks the installed responder for a choice, or otherwise builds a fresh
 * Qt menu from the tree as it stands and runs it at the pointer. A choice whose item or any menu
 * above it is disabled, hidden or a separator is dropped. ScriptedPopup installs its own responder
 * for as long as it lives and puts the earlier one back when destroyed.
 */
#include "platform/forms/Menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QStringList>

#include "platform/forms/Controls.h"
#include "platform/forms/TouchText.h"

namespace forms {

namespace {

// A function-local static, so the empty responder exists on first use from any caller.
PopupResponder& popupSlot() {
  static PopupResponder responder;
  return responder;
}

}  // namespace

Menu::Menu(const QString& caption, QObject* parent) : QObject(parent), caption_(caption) {}

Menu::~Menu() { delete qmenu_; }

Menu* Menu::addItem(const QString& caption) {
  auto* item = new Menu(caption, this);
  // parent_ is kept beside the QObject parent; popupMenu walks it upward to vet a choice.
  item->parent_ = this;
  items_.push_back(item);
  return item;
}

void Menu::setCaption(const QString& caption) { caption_ = caption; }
void Menu::setEnabled(bool enabled) { enabled_ = enabled; }
void Menu::setChecked(bool checked) { checked_ = checked; }
void Menu::setVisible(bool visible) { visible_ = visible; }

void Menu::fill(QMenu* menu) {
  for (Menu* item : items_) {
    // Hidden items are left out; disabled ones are shown greyed.
    if (!item->visible_) continue;
    if (item->isSeparator()) {
      menu->addSeparator();
      continue;
    }
    // An item with items of its own becomes a submenu, filled by the same method one level down.
    if (!item->items_.empty()) {
      QMenu* sub = menu->addMenu(touchText(item->caption_));
      sub->setStyle(fingerStyle());
      sub->setEnabled(item->enabled_);
      item->fill(sub);
      continue;
    }
    QAction* action = menu->addAction(touchText(item->caption_));
    action->setEnabled(item->enabled_);
    // Only checked items are made checkable, so unchecked items show no check box at all.
    if (item->checked_) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    actions_.emplace_back(action, item);
  }
}

QMenu* Menu::qmenu() {
  // Deleting the earlier Qt menu deletes its actions, so the action pairs are cleared before the
  // rebuild.
  delete qmenu_;
  actions_.clear();
  qmenu_ = new QMenu(caption_);
  // Items a finger's height, and a submenu's too.
  qmenu_->setStyle(fingerStyle());
  fill(qmenu_);
  return qmenu_;
}

Menu* Menu::itemOf(QAction* action) const {
  for (auto& [a, item] : actions_) {
    if (a == action) return item;
  }
  return nullptr;
}

PopupResponder setPopupResponder(PopupResponder responder) {
  PopupResponder previous = std::move(popupSlot());
  popupSlot() = std::move(responder);
  return previous;
}

void popupMenu(Menu& menu) {
  Menu* chosen = nullptr;
  // A set responder replaces the Qt menu entirely; the Qt path is taken only when none is set.
  if (popupSlot()) {
    chosen = popupSlot()(menu);
  } else {
    QMenu* shown = menu.qmenu();
    // exec() returns null on dismissal, and itemOf(null) gives null, so nothing runs.
    chosen = menu.itemOf(shown->exec(QCursor::pos()));
  }
  // Only an item that could be chosen runs its handlers.
  for (Menu* m = chosen; m && m != &menu; m = m->parentMenu()) {
    // Each step up to, but not including, the shown menu is checked; for example, an item inside a
    // disabled submenu is dropped.
    if (!m->enabled() || !m->visible() || m->isSeparator()) return;
  }
  if (chosen) chosen->click();
}

ScriptedPopup::ScriptedPopup(std::deque<QString> picks) : picks_(std::move(picks)) {
  // The lambda captures this, so the object must outlive its time as the responder.
  previous_ = setPopupResponder([this](Menu& menu) -> Menu* {
    Shown shown;
    for (Menu* item : menu.items()) {
      shown.captions << item->caption();
      shown.enabled.push_back(item->enabled());
    }
    shown_.push_back(shown);
    // Once the picks run out, every later menu is dismissed.
    if (picks_.empty()) return nullptr;
    const QString pick = picks_.front();
    picks_.pop_front();
    for (Menu* item : menu.items()) {
      // A pick matches a top-level item by caption or object name, the first match winning.
      if (item->caption() == pick || item->objectName() == pick) return item;
    }
    return nullptr;
  });
}

ScriptedPopup::~ScriptedPopup() { setPopupResponder(std::move(previous_)); }

}  // namespace forms
