// The entry window in a working folder: the program's ending is recorded
// instead of run, and every window goes at the end of a test.
#pragma once

#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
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
    // Leave without questions: every question left is answered No.
    for (int i = 0; i < 4; ++i) msg().answer(forms::vbNo);
    // Windows are hidden and their events run before they go.
    if (forms::isWindowLoaded<ShowListFrm>()) forms::window<ShowListFrm>().hide();
    forms::DoEvents();
    forms::unloadWindow<TavimoMainFrm>();
    forms::unloadWindow<ShowListFrm>();
    WorkFolder::TearDown();
  }

  // The entry window loaded, shown and through its first activation.
  TavimoMainFrm& openEntry() {
    TavimoMainFrm& w = forms::window<TavimoMainFrm>();
    w.show();
    forms::DoEvents();
    w.Form_Activate();
    return w;
  }
};
