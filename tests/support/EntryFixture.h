// The entry window in a working folder: the program's ending is recorded
// instead of run, and every window goes at the end of a test.
#pragma once

#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "support/ProgramWindows.h"
#include "support/WorkFolder.h"

class EntryFixture : public WorkFolder {
 protected:
  static inline int ended = 0;

  void SetUp() override {
    WorkFolder::SetUp();
    writeFile("BackUpDB/Sample1.csv", QByteArray());
    ended = 0;
    TavimoMainFrm::endProgramHook = [] { ++ended; };
  }

  void TearDown() override {
    unloadProgramWindows(msg());
    WorkFolder::TearDown();
  }

  // The entry window loaded, shown and through its first activation.
  TavimoMainFrm& openEntry() {
    TavimoMainFrm& w = forms::window<TavimoMainFrm>();
    w.show();
    forms::doEvents();
    w.Form_Activate();
    return w;
  }
};
