// A working folder for the program's windows: a temporary directory made the
// current one (the windows take it as their base path), with ProgDB (holding
// look-up data files of the right shape that hold nothing), Pic and BackUpDB,
// fresh shared state, and message boxes and file dialogs answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "core/TavimoBas.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/LookupDataFiles.h"
#include "support/TestFiles.h"

// A left click at a point of a widget, as the pointer gives it.
inline void clickAt(QWidget* widget, QPoint at) {
  const QPointF local(at), global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir d(dir_.path());
    d.mkpath("ProgDB");
    d.mkpath("Pic");
    d.mkpath("BackUpDB");
    ASSERT_TRUE(writeEmptyLookupData(d.filePath("ProgDB")));
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    TavimoBas.reset();
    TavimoBas.ProgPath = dir_.path();
    msg_ = std::make_unique<forms::ScriptedMsgBox>();
    files_ = std::make_unique<forms::ScriptedFileDialog>();
  }

  void TearDown() override {
    forms::doEvents();
    files_.reset();
    msg_.reset();
    QDir::setCurrent(previous_);
  }

  QString path(const QString& relative) const { return dir_.filePath(relative); }

  void writeFile(const QString& relative, const QByteArray& bytes) const {
    ASSERT_TRUE(::writeFile(path(relative), bytes));
  }
  void writeText(const QString& relative, const QString& text) const {
    writeFile(relative, cp932::encode(text));
  }
  QByteArray readFile(const QString& relative) const { return ::readFile(path(relative)); }

  forms::ScriptedMsgBox& msg() { return *msg_; }
  forms::ScriptedFileDialog& files() { return *files_; }

 private:
  QTemporaryDir dir_;
  QString previous_;
  std::unique_ptr<forms::ScriptedMsgBox> msg_;
  std::unique_ptr<forms::ScriptedFileDialog> files_;
};
