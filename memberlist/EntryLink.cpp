/*
 * Passes the list window's requests on to the entry window and opens two modal windows of
 * entryform. Each entry-window operation looks it up through loadedEntry first and does nothing
 * when it is not loaded; the prefecture chooser and print set-up are shown without that check.
 */
#include "memberlist/EntryLink.h"

#include "entryform/PrintFrm.h"
#include "entryform/SelectPrerecFrm.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Form.h"

namespace entrylink {

namespace {

// Null when the entry window is not loaded, so that each caller below can skip its work.
TavimoMainFrm* loadedEntry() {
  return forms::isWindowLoaded<TavimoMainFrm>() ? &forms::window<TavimoMainFrm>() : nullptr;
}

}  // namespace

void setProgress(int value) {
  if (TavimoMainFrm* entry = loadedEntry()) entry->ProgressBar1->setValue(value);
}

void showCurrentFile() {
  if (TavimoMainFrm* entry = loadedEntry()) entry->showCurrentFile();
}

void showInputNum() {
  if (TavimoMainFrm* entry = loadedEntry()) entry->showInputNum();
}

void enableRegisterMode() {
  if (TavimoMainFrm* entry = loadedEntry()) {
    entry->ResetDataItemCmd->setEnabled(false);
    entry->NewMemberCmd->setEnabled(true);
  }
}

void showMemberData() {
  if (TavimoMainFrm* entry = loadedEntry()) entry->SetDataToTextbox();
}

void enableModifyMode() {
  if (TavimoMainFrm* entry = loadedEntry()) {
    entry->showInputNum();
    entry->ResetDataItemCmd->setEnabled(true);
    entry->NewMemberCmd->setEnabled(false);
  }
}

void keyboardsUndoOff() {
  if (TavimoMainFrm* entry = loadedEntry()) entry->keyboardsUndoOff();
}

void applyAdrSearchMethod(int index) {
  // Narrowed to the 16-bit index the entry window's method takes.
  if (TavimoMainFrm* entry = loadedEntry()) entry->SettingAdrSearchMethod2(int16_t(index));
}

void choosePrefecture() { forms::window<SelectPrerecFrm>().show(forms::vbModal); }

void showPrintSetup(int lastMember) {
  PrintFrm& setup = forms::window<PrintFrm>();
  // Set before the modal show, which returns only once the window closes.
  setup.openOnLastMember(lastMember);
  setup.show(forms::vbModal);
}

}  // namespace entrylink
