// A list window on its own over a scratch base folder: ProgPath is a temporary
// folder holding "BackUpDB/Sample1.csv", message boxes and file dialogs are
// answered by script.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "support/TestFiles.h"

class ListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    SetHalfKanaTable();
    ASSERT_TRUE(base.isValid());
    TavimoBas.ProgPath = base.path();
    QDir(base.path()).mkdir("BackUpDB");
    writeFile(base.path() + "/BackUpDB/Sample1.csv", {U(u"1,ｻﾝﾌﾟﾙ,見本,,,,,,,,,,,,,,,,,,")});
  }
  void TearDown() override {
    if (list) {
      TavimoBas.QuittingFlag = kTrue;
      list->unload();
    }
  }

  QString path(const QString& name) const { return base.path() + "/" + name; }

  // Writes lines in code page 932, each ended by CR LF.
  static void writeFile(const QString& file, const QStringList& lines) {
    ASSERT_TRUE(writeLines(file, lines));
  }
  static QStringList readFile(const QString& file) { return readLines(file); }

  // Loads the list window on `file` as the current member file.
  ShowListFrm& open(const QString& file) {
    TavimoBas.CurrentFileName = file;
    list = std::make_unique<ShowListFrm>();
    list->load();
    return *list;
  }
  QString cell(int r, int c) const { return list->MemberGrid->textMatrix(r, c); }
  int64_t colour(int r, int c) const {
    list->MemberGrid->setRow(r);
    list->MemberGrid->setCol(c);
    return list->MemberGrid->cellBackColor();
  }

  QTemporaryDir base;
  forms::ScriptedMsgBox msgBox;
  std::unique_ptr<ShowListFrm> list;
};
