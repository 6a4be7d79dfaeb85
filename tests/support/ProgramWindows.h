// The end of a test of the program's windows: every window of the program that
// is loaded goes, as when the user leaves. The questions on the way are
// answered No (nothing is saved) unless `answerNo` is false (a test that goes
// on after it, with nothing to ask), and the program's ending, which the entry
// window calls as it goes, does not run.
#pragma once

#include <QPointer>
#include <utility>
#include <vector>

#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"

inline void unloadProgramWindows(forms::ScriptedMsgBox& msg, bool answerNo = true) {
  if (answerNo)
    for (int i = 0; i < 4; ++i) msg.answer(forms::vbNo);
  const auto ending = std::exchange(
      TavimoMainFrm::endProgramHook, +[] {});
  // Windows are hidden and their events run before they go.
  if (forms::isWindowLoaded<ShowListFrm>()) forms::window<ShowListFrm>().hide();
  forms::doEvents();
  TavimoBas.QuittingFlag = kTrue;
  // One window's going may take others with it.
  std::vector<QPointer<forms::Form>> loaded;
  for (forms::Form* form : forms::loadedWindows()) loaded.emplace_back(form);
  for (const QPointer<forms::Form>& form : loaded)
    if (form && form->isLoaded()) form->unload();
  TavimoMainFrm::endProgramHook = ending;
}
