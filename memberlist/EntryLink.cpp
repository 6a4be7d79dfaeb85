#include "memberlist/EntryLink.h"

#include "entryform/PrintFrm.h"
#include "entryform/SelectPrerecFrm.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Form.h"

namespace entrylink {

namespace {

TavimoMainFrm* Entry() {
  return forms::isWindowLoaded<TavimoMainFrm>() ? &forms::window<TavimoMainFrm>() : nullptr;
}

}  // namespace

void SetProgress(int value) {
  if (TavimoMainFrm* entry = Entry()) entry->ProgressBar1->setValue(value);
}

void ShowCurrentFile() {
  if (TavimoMainFrm* entry = Entry()) entry->ShowCurrentFile();
}

void ShowInputNum() {
  if (TavimoMainFrm* entry = Entry()) entry->ShowInputNum();
}

void EnableRegisterMode() {
  if (TavimoMainFrm* entry = Entry()) {
    entry->ResetDataItemCmd->setEnabled(false);
    entry->NewMemberCmd->setEnabled(true);
  }
}

void ShowMemberData() {
  if (TavimoMainFrm* entry = Entry()) entry->SetDataToTextbox();
}

void EnableModifyMode() {
  if (TavimoMainFrm* entry = Entry()) {
    entry->ShowInputNum();
    entry->ResetDataItemCmd->setEnabled(true);
    entry->NewMemberCmd->setEnabled(false);
  }
}

void KeyboardsUndoOff() {
  if (TavimoMainFrm* entry = Entry()) entry->keyboardsUndoOff();
}

void ApplyAdrSearchMethod(int index) {
  if (TavimoMainFrm* entry = Entry()) entry->SettingAdrSearchMethod2(int16_t(index));
}

void ChoosePrefecture() { forms::window<SelectPrerecFrm>().show(forms::vbModal); }

void ShowPrintSetup(int lastMember) {
  PrintFrm& setup = forms::window<PrintFrm>();
  setup.openOnLastMember(lastMember);
  setup.show(forms::vbModal);
}

}  // namespace entrylink
