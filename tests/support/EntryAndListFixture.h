// The program as a user starts it on a working folder: the entry window shown,
// and the list window it loaded from the sample member file, whose text the
// test gives. The program's ending is counted, not run; every window goes at
// the test's end.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Form.h"
#include "support/GridMouse.h"
#include "support/ProgramWindows.h"
#include "support/WorkFolder.h"

class EntryAndListFixture : public WorkFolder {
 protected:
  explicit EntryAndListFixture(QString sample) : sample_(std::move(sample)) {}
  void SetUp() override {
    WorkFolder::SetUp();
    writeText("BackUpDB/Sample1.csv", sample_);
    ended = 0;
    TavimoMainFrm::endProgramHook = [] { ++ended; };
    entry = &forms::window<TavimoMainFrm>();
    entry->show();
    forms::doEvents();
    list = &forms::window<ShowListFrm>();
  }
  void TearDown() override {
    unloadProgramWindows(msg());
    WorkFolder::TearDown();
  }
  QString cell(int r, int c) const { return list->MemberGrid->textMatrix(r, c); }
  // A key pressed and released in a cell editor, with the text it types.
  static void key(forms::TextBox& editor, int qtKey, const QString& text = QString(),
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent e(type, qtKey, mods, text);
      QApplication::sendEvent(&editor, &e);
    }
  }
  // The list window shown and a cell of it clicked, as a user opens it to
  // type into: its cell editor, all its text selected by Ctrl+A.
  forms::TextBox& openCellEditorSelected(int row, int col) {
    list->show();
    forms::doEvents();
    clickGridCell(list->MemberGrid, row, col);
    forms::doEvents();
    forms::clock::advance(10);
    forms::doEvents();
    forms::TextBox& editor = list->InpuTxt(col);
    if (editor.visible()) key(editor, Qt::Key_A, QString(), Qt::ControlModifier);
    return editor;
  }
  TavimoMainFrm* entry = nullptr;
  ShowListFrm* list = nullptr;
  static inline int ended = 0;

 private:
  QString sample_;
};
