// What the list window does on the entry window: its progress bar, file label,
// member counter and register/modify buttons, its address-method choice, and
// the prefecture chooser. The entry window is always loaded while the list
// window exists; when it is not (a list window on its own), these do nothing.
#pragma once

namespace entrylink {

// ProgressBar1.Value := value (0-100).
void SetProgress(int value);
// BlanchShopCordLbl := "現在のﾌｧｲﾙ：" & CurrentFileName.
void ShowCurrentFile();
// InputNumLbl := InputNum as text.
void ShowInputNum();
// ResetDataItemCmd ("修正") disabled, NewMemberCmd ("登録") enabled.
void EnableRegisterMode();
// The entry window's SettingAdrSearchMethod2(index).
void ApplyAdrSearchMethod(int index);
// Shows the prefecture chooser modal, without an owner.
void ChoosePrefecture();

}  // namespace entrylink
