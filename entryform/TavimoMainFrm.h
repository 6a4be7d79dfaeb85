// The entry window "Tavimo": the program's first window. Its load and first
// activation set up the whole program (settings, tables, hosted controls, the
// list window with the current member file); its buttons register, modify and
// clear the member on the screen, change and save the member file, show the list
// and the manual; closing it ends the program.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/EntryLayout.h"
#include "core/TavimoBas.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/automation/ControlSite.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ThreeD.h"

class TavimoMainFrm : public forms::Form, public EntryHost {
  Q_OBJECT
 public:
  TavimoMainFrm();
  ~TavimoMainFrm() override;

  // Background (0xBBGGRR) of the address search method labels while not chosen.
  static constexpr int64_t MethodLabelColor = 0xFEDAEA;

  // ---- controls ---------------------------------------------------------
  forms::Panel3D* MainHeaderPnl;
  forms::Label* InputNumHdLbl;
  forms::Label* KanaHdLbl;
  forms::Label* NameHdLbl;
  forms::Label* PostNumHdLbl;
  forms::Label* AddressHdLbl;
  forms::Label* MailAddressHdLbl;
  forms::Label* RegstHdLbl;
  forms::Label* HomeTelNumHdLbl;
  forms::Label* JobTelNumTHdLbl;
  forms::Label* FAXNumHdLbl;
  forms::Label* DMYesyNoHdLbl;
  forms::Label* BarthdayHdLbl;
  forms::Label* GenerationHdLbl;
  forms::Command3D* DummyCmd;
  forms::Label* InputNumLbl;

  // the sixteen entry fields, in field order
  forms::TextBox* FuriganaNameTxt;
  forms::TextBox* KanjiNameTxt;
  forms::TextBox* PostNum1Txt;
  forms::TextBox* Address1Txt;
  forms::TextBox* Address2Txt;
  forms::TextBox* Address3Txt;
  forms::TextBox* MailAddressTxt;
  forms::TextBox* RegYearTxt;
  forms::TextBox* RegMonthTxt;
  forms::TextBox* RegDayTxt;
  forms::TextBox* HomeTelNumTxt;
  forms::TextBox* JobTelNumTxt;
  forms::TextBox* FAXNumTxt;
  forms::TextBox* BarthYearTxt;
  forms::TextBox* BarthMonthTxt;
  forms::TextBox* BarthDayTxt;

  forms::Label* SamaLstLbl;
  forms::Label* Nen1Lbl;
  forms::Label* Gatu1Lbl;
  forms::Label* Hi1Lbl;
  forms::Label* Nen2Lbl;
  forms::Label* Gatu2Lbl;
  forms::Label* Hi2Lbl;
  forms::Label* DataLoadStatutsLbl;
  forms::ProgressBar* ProgressBar1;
  forms::ComboBox* GenerationCmb;

  forms::Frame3D* DMYesNoFlm;
  forms::Label* NoDMRbn;
  forms::Frame3D* FastLateFlm;
  forms::Label* FastRbn;
  forms::Label* LateRbn;
  forms::Frame3D* SelectAdrFlm;
  forms::ControlArray<forms::Label> AdrSearchMethodLbl;
  forms::Frame3D* AlphaKanaFlm;
  forms::Label* KanaKeyLbl;
  forms::Label* ABCKeyLbl;

  forms::Label* BlanchShopCordLbl;
  forms::Panel3D* CommandBottonPnl;
  forms::Command3D* NewMemberCmd;
  forms::Command3D* ResetDataItemCmd;
  forms::Command3D* ShowListCmd;
  forms::Command3D* SettingCmd;
  forms::Command3D* CancelCmd;
  forms::Command3D* HelpCmd;
  forms::Command3D* SaveDataCmd;
  forms::Command3D* EndProgramCmd;
  forms::CommonDialog CommonDialog1;

  // hosted controls: the keyboards, and the look-ups and calendars of the kit
  // (kit->SetKanjiName1 ...; Calender41OCX2 takes the join date,
  // Calender41OCX1 the birthday)
  std::unique_ptr<automation::ControlSite> KeyBottonOCX1;
  std::unique_ptr<automation::ControlSite> QuorinOCX1;
  std::unique_ptr<lookupkit::LookUpKit> kit;
  // The field editing of the sixteen boxes, and the look-ups' results.
  std::unique_ptr<EntryFields> fields;

  // ---- operations other windows call ------------------------------------
  // Copies MemberData elements 0-18 onto the screen.
  void SetDataToTextbox();
  // Paints the entry boxes, focuses the active one and hides the pop-ups.
  void SetActiveText();
  // Makes address search method Index + 1 current on this window, without asking.
  void SettingAdrSearchMethod2(int16_t Index);
  // The user's choice of method label Index, passed on to the list window.
  void SettingAdrSearchMethod1(int16_t Index);
  // Hides the look-ups' pick grids and both calendars.
  void HideSearchGrids();
  // The undo and redo buttons of both keyboards off.
  void keyboardsUndoOff();
  // BlanchShopCordLbl names the member file: "現在のﾌｧｲﾙ：" & CurrentFileName.
  void showCurrentFile();
  // InputNumLbl ("番号") names the member on the screen by its member number:
  // during a modification the member's own, otherwise the number the list
  // gives the next member registered.
  void showInputNum();

  // ---- command buttons --------------------------------------------------
  void NewMemberCmd_Click();
  void ResetDataItemCmd_Click();
  void CancelCmd_Click();
  void SettingCmd_Click();
  void SaveDataCmd_Click();
  void ShowListCmd_Click();
  void HelpCmd_Click();
  void EndProgramCmd_Click();

  void AdrSearchMethodLbl_Click(int Index);

  // ---- the fields' events, handled by the field editing ---------------------
  void FuriganaNameTxt_GotFocus() { fields->fieldGotFocus(FieldReading); }
  void FuriganaNameTxt_KeyDown(int& KeyCode, int) { fields->FuriganaNameTxt_KeyDown(KeyCode); }
  void FuriganaNameTxt_KeyUp(int& KeyCode, int) { fields->FuriganaNameTxt_KeyUp(KeyCode); }
  void KanjiNameTxt_KeyDown(int& KeyCode, int) { fields->KanjiNameTxt_KeyDown(KeyCode); }
  void KanjiNameTxt_KeyUp(int& KeyCode, int) { fields->KanjiNameTxt_KeyUp(KeyCode); }
  void PostNum1Txt_KeyDown(int& KeyCode, int) { fields->PostNum1Txt_KeyDown(KeyCode); }
  void PostNum1Txt_KeyUp(int& KeyCode, int) { fields->PostNum1Txt_KeyUp(KeyCode); }
  void Address1Txt_KeyDown(int& KeyCode, int) { fields->Address1Txt_KeyDown(KeyCode); }
  void Address1Txt_KeyUp(int& KeyCode, int) { fields->Address1Txt_KeyUp(KeyCode); }
  void Address2Txt_KeyDown(int& KeyCode, int) { fields->Address2Txt_KeyDown(KeyCode); }
  void Address2Txt_KeyUp(int& KeyCode, int) { fields->Address2Txt_KeyUp(KeyCode); }
  void Address3Txt_KeyUp(int& KeyCode, int) { fields->Address3Txt_KeyUp(KeyCode); }
  void MailAddressTxt_Click() { fields->MailAddressTxt_Click(); }
  void RegYearTxt_DblClick() { fields->RegYearTxt_DblClick(); }
  void BarthYearTxt_DblClick() { fields->BarthYearTxt_DblClick(); }
  // A tap on a year box shows its calendar as a double click does.
  void RegYearTxt_Click() { fields->RegYearTxt_DblClick(); }
  void BarthYearTxt_Click() { fields->BarthYearTxt_DblClick(); }
  void BarthYearTxt_KeyDown(int& KeyCode, int) { fields->BarthDateTxt_KeyDown(KeyCode); }
  void BarthMonthTxt_KeyDown(int& KeyCode, int) { fields->BarthDateTxt_KeyDown(KeyCode); }
  void BarthDayTxt_KeyDown(int& KeyCode, int) { fields->BarthDateTxt_KeyDown(KeyCode); }
  void DummyCmd_GotFocus() { fields->DummyCmd_GotFocus(); }
  void KeyBottonOCX1_OutputChr(const QString& KeyChr) { fields->KeyBottonOCX1_OutputChr(KeyChr); }
  // A change of the keyboard's keys or mode, also by its own mode labels: the
  // field editing takes it, and the layout labels show the keys on show.
  void KeyBottonOCX1_Switch();
  void QuorinOCX1_OutputChr(const QString& KeyChr) { fields->QuorinOCX1_OutputChr(KeyChr); }

  // ---- the toggle labels ------------------------------------------------
  // The keyboard's kana keys (DisplayKeyType 1) or alphabet keys (2).
  void KanaKeyLbl_Click();
  void ABCKeyLbl_Click() override;
  // Direct mail not wanted, on and off.
  void NoDMRbn_Click();
  // The first or second half of the age decade.
  void FastRbn_Click() override;
  void LateRbn_Click() override;

  // ---- window events ----------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Click() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // ---- layout -----------------------------------------------------------
  void ResizeTopPos();
  void ResizeLeftPos();
  // Places the button bar along the bottom edge of the inner area.
  void placeCommandBar();
  void HideInputControls();
  void ShowInputControls();
  void SetDefaultTopPos();
  void SetDefaultLeftPos();

  // The sixteen entry boxes in field order (index 0 is field 1).
  const std::array<forms::TextBox*, 16>& entryBoxes() const override { return entryBoxes_; }
  // ---- EntryHost: what the field editing uses of the window ------------------
  lookupkit::LookUps& lookUps() override { return *kit; }
  bool insertMode() const override;
  bool kataKanaInput() const override;
  int displayKeyType() const override;
  void setUndoKeys(bool undo, bool redo) override;
  void showAgeDecade(int listIndex) override { GenerationCmb->setListIndex(listIndex); }
  int shownAgeDecade() const override { return GenerationCmb->listIndex(); }
  int shownAgeHalf() const override;
  void showAgeHalf(int half) override;

  // Whether the member list may differ from what was last loaded or saved.
  bool memberListChanged() const;

  // How the program ends once the settings are written (tests replace it).
  static void (*endProgramHook)();

 private:
  // One placed control of the layout table: a control of the window or a site.
  struct Placed {
    forms::Control* control = nullptr;
    automation::ControlSite* site = nullptr;
    void setTop(float v) const;
    void setLeft(float v) const;
    void setVisible(bool v) const;
  };

  void buildControls();
  // Widens the window into the room the screen gives beside it, up to the
  // designed layout with the pick lists' column at its right.
  void useScreenRoom();
  void paintBeforeLoading();
  // Connects the boxes', keyboards' and labels' events to their handlers.
  void connectFieldEvents();
  void paintKeyLabels(bool kana);
  // The keyboard as a new member starts on it: the kana keys, with the look-ups
  // (neither literal katakana nor kanji insertion).
  void resetKeyboardModes();
  // Both calendars on today's date.
  void resetCalendars();
  // Copies the screen into MemberData elements 0-18.
  void SetTextboxToData();
  void createSites();
  void bindLookUps();
  void paintToggle(forms::Label* label, bool highlighted, int64_t plainFore);
  // Saves the list to CurrentFileName; false (reported by the list window) when it failed.
  bool saveMemberList();
  // The member list was replaced: ends modify mode and forgets the list's cell
  // history and removed rows, which belong to the list that is gone.
  void forgetListEdits();
  // Stores an open cell edit of the list window, if it is loaded.
  void commitListEdit();

  int16_t FirstActivateFlag = 0;
  std::array<forms::TextBox*, 16> entryBoxes_{};
  std::vector<Placed> placed_;         // in the order of the layout table
  std::vector<Placed> inputControls_;  // shown and hidden together
};
