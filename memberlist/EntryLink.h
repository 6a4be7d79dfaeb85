// What the list window does on the entry window: its progress bar, file label,
// member counter, fields and register/modify buttons, the keyboards' undo and
// redo buttons and its address-method choice. The list window reaches the entry
// window through these only. The entry window is always loaded while the list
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
// The fields show MemberData (the entry window's SetDataToTextbox).
void ShowMemberData();
// The member of list row `row` is being modified: InputNumLbl shows the row,
// ResetDataItemCmd ("修正") enabled, NewMemberCmd ("登録") disabled.
void EnableModifyMode(int row);
// The undo and redo buttons of both keyboards off.
void KeyboardsUndoOff();
// The entry window's SettingAdrSearchMethod2(index).
void ApplyAdrSearchMethod(int index);

}  // namespace entrylink
