// The entry window's active field and its pop-ups.
#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Events.h"

namespace {
constexpr int64_t kBoxWhite = 0xFFFFFF;
constexpr int64_t kBoxActive = 0x97FFFF;
}  // namespace

void TavimoMainFrm::SetActiveText() {
  forms::WaitSeconds(0.1);
  for (auto* box : entryBoxes_) box->setBackColor(kBoxWhite);
  const int n = TavimoBas.ActiveTextNo;
  // Only ActiveTextNo 1 to 16 highlights and focuses a box; any other number leaves every box
  // white.
  if (n >= 1 && n <= 16) {
    entryBoxes_[n - 1]->setBackColor(kBoxActive);
    entryBoxes_[n - 1]->setFocus();
  }
  HideSearchGrids();
}

void TavimoMainFrm::HideSearchGrids() { lookUps->hideAll(); }

void TavimoMainFrm::FuriganaNameTxt_GotFocus() {
  // Returns early when the reading is already active, so focusing it again keeps FixedLen and the
  // open look-up lists.
  if (TavimoBas.ActiveTextNo == FieldReading) return;
  TavimoBas.FixedLen = 0;
  TavimoBas.ActiveTextNo = FieldReading;
  SetActiveText();
  HideSearchGrids();
}
