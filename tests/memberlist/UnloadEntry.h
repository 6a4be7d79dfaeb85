// The entry window that a test of the list loaded goes at the test's end, with
// the list window, as at the program's end: every question answered No, and the
// program's ending not run. So no later test finds either window loaded.
#pragma once

#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

inline void unloadEntryAndList(forms::ScriptedMsgBox& msg) {
  for (int i = 0; i < 4; ++i) msg.answer(forms::vbNo);
  // Windows are hidden and their events run before they go.
  if (forms::isWindowLoaded<ShowListFrm>()) forms::window<ShowListFrm>().hide();
  forms::DoEvents();
  auto* const endProgram = TavimoMainFrm::endProgramHook;
  TavimoMainFrm::endProgramHook = nullptr;
  forms::unloadWindow<TavimoMainFrm>();
  TavimoMainFrm::endProgramHook = endProgram;
  TavimoBas.QuittingFlag = kTrue;
  forms::unloadWindow<ShowListFrm>();
}
