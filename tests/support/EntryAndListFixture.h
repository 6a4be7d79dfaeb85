// The program as a user starts it on a working folder: the entry window shown,
// and the list window it loaded from the sample member file, whose text the
// test gives. The program's ending is counted, not run; every window goes at
// the test's end.
#pragma once

#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Form.h"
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
  TavimoMainFrm* entry = nullptr;
  ShowListFrm* list = nullptr;
  static inline int ended = 0;

 private:
  QString sample_;
};
