// What the list window does on the entry window: its progress bar, file label,
// member counter, fields and register/modify buttons, the keyboards' undo and
// redo buttons and its address-method choice; and the small windows of entryform/
// it opens, the prefecture chooser and the print set-up. The list window reaches
// entryform/ through these only. The entry window is always loaded while the
// list window exists; when it is not (a list window on its own), the operations
// on it do nothing.
#pragma once

namespace entrylink {

// ProgressBar1.Value := value (0-100).
void setProgress(int value);
// BlanchShopCordLbl := "現在のﾌｧｲﾙ：" & CurrentFileName.
void showCurrentFile();
// InputNumLbl names the member on the entry window by its member number (the
// entry window's showInputNum).
void showInputNum();
// ResetDataItemCmd ("修正") disabled, NewMemberCmd ("登録") enabled.
void enableRegisterMode();
// The fields show MemberData (the entry window's SetDataToTextbox).
void showMemberData();
// The member of row ModifyRowNum is being modified: InputNumLbl shows its
// member number, ResetDataItemCmd ("修正") enabled, NewMemberCmd ("登録") disabled.
void enableModifyMode();
// The undo and redo buttons of both keyboards off.
void keyboardsUndoOff();
// The entry window's SettingAdrSearchMethod2(index).
void applyAdrSearchMethod(int index);
// The prefecture chooser (SelectPrerecFrm), modal: DefaultPrefNo is the choice.
void choosePrefecture();
// The print set-up (PrintFrm), modal, its range ending at the list's highest
// member number: the shared print variables are the choices.
void showPrintSetup(int lastMember);

}  // namespace entrylink
