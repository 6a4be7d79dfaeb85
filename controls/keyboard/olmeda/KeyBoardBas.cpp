#include "KeyBoardBas.h"

#include "platform/automation/ControlLibrary.h"

namespace olmeda {

namespace {
automation::LibraryState<KeyBoardBas> tables;
}

KeyBoardBas& keyBoardBas() { return tables.get(); }

void KeyBoardBas::SetKeyLabels() {
  keyboard::setKanaLabels(Keys);
  keyboard::setLetterCase(Keys, false);
  keyboard::setLabels(Keys, keyboard::kLetterKeys.last + 1,
                      {"!", "#", "%", "'", "(", ")", "=", "@", QStringLiteral("、"), ".", "/", " ", "_"});
}

void KeyBoardBas::SetABCKeyPositions() {
  // One pitch of 110 units between neighbours; the key number runs on from
  // run to run, and z and "!" share the third row.
  static constexpr keyboard::KeyRun runs[] = {{100, 11, 50, 80, 110},
                                              {111, 10, 100, 200, 110},
                                              {121, 5, 150, 320, 110},
                                              {126, 4, 700, 320, 110},
                                              {130, 9, 90, 440, 110}};
  keyboard::placeRuns(Keys, runs);
}

}  // namespace olmeda
