// A look-up control driven as its hosts drive it: created by class name through
// the registry the build wrote, in a host window of the test's own, every event
// it raises logged as "Name(arg,...)" (MouseMove only when asked for), keys sent
// and grid rows clicked as the user makes them. The test's data files go into
// `dir`.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <utility>

#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"

class HostedControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qunsetenv("TAVIMO_CONTROL_REGISTRY");  // the registry the build wrote
    ASSERT_TRUE(dir.isValid());
  }

  // The host window on show, as the program's windows are when they host.
  void showWindow() {
    window.resize(900, 700);
    window.show();
  }

  // A control of class `progId` named `name` in the host window; its events go
  // to `log`.
  std::unique_ptr<automation::ControlSite> host(const QString& progId, const QString& name, QStringList& log,
                                                bool withMouseMove = false) {
    auto site = std::make_unique<automation::ControlSite>(&window, progId, name);
    EXPECT_FALSE(site->isEmpty()) << progId.toStdString();
    if (const automation::ClassInfo* info = site->classInfo()) {
      for (const automation::MemberInfo& m : info->members) {
        if (m.kind != automation::MemberKind::Event || (m.name == "MouseMove" && !withMouseMove)) continue;
        site->bindEvent(m.name, [&log, event = m.name](automation::Args& args) {
          QStringList texts;
          for (const Variant& v : args) texts << v.toString();
          log << event + u'(' + texts.join(u',') + u')';
        });
      }
    }
    return site;
  }

  // Calls `method`, expecting the control to take the call; `changed` gets the
  // arguments as the call left them (by-reference arguments).
  static Variant call(automation::ControlSite& site, const char* method, automation::Args args = {},
                      automation::Args* changed = nullptr) {
    automation::Status status = automation::Status::Failed;
    const Variant result = site.call(method, args, &status);
    EXPECT_EQ(status, automation::Status::Ok) << method;
    if (changed) *changed = args;
    return result;
  }

  // The events logged since the last take.
  QStringList take() { return std::exchange(events, {}); }

  static void key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent event(type, qtKey, modifiers);
    QApplication::sendEvent(target, &event);
  }

  // The texts of column `col` of every row of `grid`.
  static QStringList column(const flexgrid::FlexGrid* grid, int col = 0) {
    QStringList out;
    for (int r = 0; r < grid->rows(); ++r) out << grid->textMatrix(r, col);
    return out;
  }

  QTemporaryDir dir;
  QWidget window;
  QStringList events;
};
