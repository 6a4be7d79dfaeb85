// The field editing of the entry window: its sixteen boxes with their rules,
// the active field, both keyboards' keys, Backspace and Delete, clearing, the
// one undo and redo history of the fields, kanji insertion, and the results of
// the name, postal-number and address look-ups, the single-kanji picker and the
// two calendars (a lookupkit::Sink). The window owns one and forwards its
// handlers here; the routines keep the names the system gives them.
//
// Every key text goes through the field's character rule (editing/Tables.h);
// every text the program writes whole (a look-up result, a calendar date) must
// fit the field's rule or is not written: a field's text is never cut. What a
// user typed in a place a look-up fills too is kept there.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "editing/EditHistory.h"
#include "editing/KanjiRun.h"
#include "editing/KeyRoutes.h"
#include "editing/TypingState.h"
#include "editing/WaysIn.h"
#include "lookupkit/LookUpKit.h"

class EntryHost;

namespace forms {
class TextBox;
}

class EntryFields : public lookupkit::Sink, public editing::KeyTarget, public editing::EditSite {
 public:
  explicit EntryFields(EntryHost& window);

  // The box of field 1-16, or null.
  forms::TextBox* box(int field) const;
  // ---- the boxes and the active field ------------------------------------
  // FuriganaNameTxt_Change ... BarthDayTxt_Change: a change that the user
  // made (a key typed, a paste, an input method's commit) goes through the
  // sequence of its way (editing::userChange); a text set otherwise keeps the
  // box's rule. Of what was put in, only the characters the field's rule holds
  // go in (no control character in any field, none the member file cannot
  // keep); a "," or a month or day out of range refuses the change; text
  // beyond the field's length is cut from what was put in, never from what
  // stood there; the postal number keeps its shape. A change the user made is
  // recorded in the field history.
  void fieldChange(int field);
  // The box of the field was edited by the user (typing, a paste, an input
  // method's commit, not a text the program set): its change that follows is
  // the user's.
  void fieldEdited(int field);
  // FuriganaNameTxt_GotFocus ... BarthDayTxt_GotFocus: the field becomes active.
  void fieldGotFocus(int field);
  void SetActiveText();
  void SetFocusActiveText();
  void HideSearchGrids();
  void DummyCmd_GotFocus();
  void MailAddressTxt_Click();
  // A stored member's text shown as it is (SetDataToTextbox), without the rules.
  void showStoredText(int field, const QString& text);
  // Another member in the boxes (shown, or the boxes emptied for the next):
  // no look-up's result stands in them.
  void forgetResults() { typingState.forgetResults(); }
  // What the user was last told of a change a box did not take whole (empty
  // when the last change was taken whole).
  const QString& lastNotice() const { return lastNotice_; }
  // Whether `text` may stand in field 1-16 by its rule (length, no ",", digits
  // and the month's or day's range in the dates).
  bool fieldAccepts(int field, const QString& text) const;

  // ---- the field history ---------------------------------------------------
  void RecordBeforeData(int FieldNo, const QString& OldText, const QString& NewText, int Caret);
  void UndoInput();
  void RedoInput();
  QString GetFieldText(int FieldNo) const;
  void SetFieldText(int FieldNo, const QString& Text, int Caret);

  // ---- the keyboards -------------------------------------------------------
  void KeyBottonOCX1_OutputChr(const QString& KeyChr);
  void KeyBottonOCX1_Switch();
  void QuorinOCX1_OutputChr(const QString& KeyChr);

  // The character routines of fields 1, 2 and 4-16: a key of an on-screen
  // keyboard into the field, through the field's own steps (the rule, the look-up).
  void AddFuriganaChr(const QString& KeyChr) { addRuleChr(1, KeyChr); }
  void AddKanjiNameChr(const QString& KeyChr) { addRuleChr(2, KeyChr); }
  void AddAddress1Chr(const QString& KeyChr) { addRuleChr(4, KeyChr); }
  void AddAddress2Chr(const QString& KeyChr) { addRuleChr(5, KeyChr); }
  void AddAddress3Chr(const QString& KeyChr) { addRuleChr(6, KeyChr); }
  void AddMailAddressChr(const QString& KeyChr) { addRuleChr(7, KeyChr); }
  void AddRegYearChr(const QString& KeyChr) { addRuleChr(8, KeyChr); }
  void AddRegMonthChr(const QString& KeyChr) { addRuleChr(9, KeyChr); }
  void AddRegDayChr(const QString& KeyChr) { addRuleChr(10, KeyChr); }
  void AddHomeTelNumChr(const QString& KeyChr) { addRuleChr(11, KeyChr); }
  void AddJobTelNumChr(const QString& KeyChr) { addRuleChr(12, KeyChr); }
  void AddFAXNumChr(const QString& KeyChr) { addRuleChr(13, KeyChr); }
  void AddBarthYearChr(const QString& KeyChr) { addRuleChr(14, KeyChr); }
  void AddBarthMonthChr(const QString& KeyChr) { addRuleChr(15, KeyChr); }
  void AddBarthDayChr(const QString& KeyChr) { addRuleChr(16, KeyChr); }
  void BackSpaceText();
  void DeleteText();
  void ClearActiveText();

  // ---- the name fields -----------------------------------------------------
  void FuriganaNameTxt_KeyDown(int KeyCode);
  void FuriganaNameTxt_KeyUp(int KeyCode);
  void KanjiNameTxt_KeyDown(int KeyCode);
  void KanjiNameTxt_KeyUp(int KeyCode);
  void SetKanjiName1_OutKanaKanjiName(int FirstOrSecond, const QString& Kana, const QString& Kanji);
  void SetKanjiName1_OutGridFocus();

  // ---- the postal number ---------------------------------------------------
  void PostNum1Txt_KeyDown(int KeyCode);
  void PostNum1Txt_KeyUp(int KeyCode);
  void SetPostNum41_OutPostNum(const QString& PostNum);
  void SetPostNum41_OutAdrData(const QString& PostNum, const std::vector<lookupkit::Write>& writes);

  // ---- the address lines ---------------------------------------------------
  void Address1Txt_KeyDown(int KeyCode);
  void Address1Txt_KeyUp(int KeyCode);
  void Address2Txt_KeyDown(int KeyCode);
  void Address2Txt_KeyUp(int KeyCode);
  void Address3Txt_KeyUp(int KeyCode);
  // Address typing back to the start of the current search method.
  void resetAddressTyping();
  // Line 1 is left: a word whose letters never all became kana goes back to
  // the letters typed, so that "Oak" is never kept as "オアk"; a lone "n" at
  // its end is ン.
  void leaveAddressWord();
  // The reading's last romaji word ends: a lone "n" is ン.
  void leaveReadingWord();

  // ---- kanji insertion -----------------------------------------------------
  void InsertChrAtCaret(const QString& KeyChr);
  // The picker's place for `text` before the caret of the active field (twips);
  // returns Left. Other fields leave both as they came.
  float SetInsertKanjiGridPos(const QString& Text, float& Left, float& Top) const;
  void InsertKanjiCtl1_OutOneKanji(const QString& Kanji);
  void InsertKanjiCtl1_OutGridFocus();

  // ---- dates ---------------------------------------------------------------
  void RegYearTxt_DblClick();
  void BarthYearTxt_DblClick();
  // BarthYearTxt_KeyDown, BarthMonthTxt_KeyDown, BarthDayTxt_KeyDown.
  void BarthDateTxt_KeyDown(int KeyCode);
  void Calender41OCX2_Click(const QString& pDate1);
  void Calender41OCX1_Click(const QString& pDate1);
  // Whether the join date and the birthday can be stored (registering and
  // modifying a member): a date that cannot be, or a birthday after today, is
  // told with the box at fault, which takes the focus.
  bool checkDates();
  // Writes the birthday and sets the age decade and its half, as of today.
  // False, with the check's message and nothing written, for a birthday the
  // check refuses (after today, or one that cannot be).
  bool SetBirthdayAndGeneration(const QString& BirthText);

  // ---- lookupkit::Sink -----------------------------------------------------
  void nameResult(int firstOrSecond, const QString& kana, const QString& kanji) override {
    SetKanjiName1_OutKanaKanjiName(firstOrSecond, kana, kanji);
  }
  void nameGridFocus() override { SetKanjiName1_OutGridFocus(); }
  void namePull() override;
  void postalAddress(const QString& postNum, const std::vector<lookupkit::Write>& writes,
                     bool picked) override;
  void postalNumberPicked(const QString& postNum) override { SetPostNum41_OutPostNum(postNum); }
  void postalGridFocus() override;
  void addressPush(int outStep) override;
  void addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) override;
  void addressPrefectureCity(const QString& prefecture, const QString& city,
                             const QString& kanaCity) override;
  void addressTaken(int step, const std::vector<lookupkit::Write>& writes, const QString& reading,
                    bool picked = false) override;
  void addressGridFocus() override;
  void kanjiPicked(const QString& kanji) override { InsertKanjiCtl1_OutOneKanji(kanji); }
  void kanjiGridFocus() override { InsertKanjiCtl1_OutGridFocus(); }
  void joinDatePicked(const QString& date) override { Calender41OCX2_Click(date); }
  void birthDatePicked(const QString& date) override { Calender41OCX1_Click(date); }

  // ---- the typing state -------------------------------------------------------
  // The typing kept between keys; of address line 1, AdrSearchStep,
  // AdrFixedKana, AdrFixedText and AdrFixedLen with the reading spelt on.
  editing::Typing typingState;
  editing::AddressTyping& addressTyping = typingState.address;

  // ---- the kanji-insertion state ---------------------------------------------
  // KanaRunStart, LastKanaCaret, KanjiInsertHead, KanjiInsertRest, and the
  // field and text the picker was last filled from; LastKanaField the field of
  // the last key.
  editing::KanjiRun kanjiRun;
  int16_t LastKanaField = 0;

  // ---- editing::KeyTarget: what a key read from either keyboard does ----------
  void hideGrids() override { HideSearchGrids(); }
  void backSpace() override { BackSpaceText(); }
  void deleteChr() override { DeleteText(); }
  void clear() override { ClearActiveText(); }
  void redo() override { RedoInput(); }
  void undo() override { UndoInput(); }
  void route(editing::Route route, const QString& text) override;

  // ---- editing::EditSite: the boxes and look-ups the sequences of every way in use
  editing::TextCaret boxText(int field) const override;
  editing::TextSpan selected(int field) const override;
  const editing::CharRule& rule(int field) const override;
  void put(int field, const editing::TextCaret& next) override { putText(field, next.text, next.caret); }
  void putBack(int field, const QString& text) override { applyWrite({field, text, false, false, false}); }
  bool writeResult(const editing::ResultWrite& write) override { return applyWrite(write); }
  void recordEdit(int field, const QString& before, const QString& after) override;
  void tell(int field, const QString& notice) override { tellRefused(field, notice); }
  bool followsTyping(int field) const override;
  void searchName(bool family, const QString& half) override;
  void searchPostNum(const QString& number) override;
  std::optional<bool> knowsPostNum(const QString& number) const override;
  std::optional<editing::PostalLines> postalLines(const QString& number) const override;
  void searchAddress(const QString& text) override;
  editing::Typing& typing() override { return typingState; }
  void ask(editing::LookUp lookUp, const QString& key) override;
  void closeList(int field) override;
  bool kanaKeysSearch() const override { return !insertMode() && !kataKanaInput(); }

 private:
  class InsertField;
  // The keyboard's switches, read afresh.
  bool insertMode() const;
  bool kataKanaInput() const;
  editing::InputMode keyboardMode() const;
  void addRuleChr(int field, const QString& KeyChr);
  // Writes a text into a box as the program does (the box's rule does not run
  // again) and puts the caret; refused (false) when the rule does not take it.
  bool writeField(int field, const QString& text, int caret);
  void putText(int field, const QString& text, int caret);
  // Writes and records one look-up result; `keepsTyping` writes go only where
  // the user typed nothing of their own. A result the box cannot hold, and
  // one picked over the user's line 2, is told under the box. Whether the box
  // holds it.
  bool applyWrite(const lookupkit::Write& write);
  void undoKeysFollowHistory();
  // One user action is one step of the field history: its key, the look-ups'
  // results it raised, everything a pick wrote. `goesOn`: the step goes on
  // the one the history stamp `stamp` closed, if nothing was recorded since.
  edithistory::History::Step oneStep(int goesOnFrom = -1) const;
  // The history's stamp after the change of a key typed into `keyField_`,
  // which the key's release goes on (a Backspace's look-up); after a postal
  // number picked wrote its address, which its number goes on; after a
  // building picked, which its floor goes on (-1: none).
  int keyStamp_ = -1;
  int keyField_ = 0;
  int pickStamp_ = -1;
  int buildingStamp_ = -1;
  int keyUpGoesOn(int field);
  void showCalendar(lookupkit::Calendar calendar);
  void offerKanjiBeforeCaret(int field);
  void hidePicker();
  void hideNameGrids();
  void focusBox(int field);
  // "入力値を確認して下さい！！" and the box at fault, why.
  void dateMessage(DateKind kind, const DateFault& fault);
  std::optional<DateFault> dateFault(DateKind kind, const QDate& today) const;
  // The age decade and its half as of today, from a whole birthday in the three
  // boxes. A birthday that stops being whole, a date, or not after today, as
  // the next digit is typed or one is taken, gives back the decade and half
  // that stood before typing set them (unless the user chose others since):
  // only the birthday the boxes end with sets them, not one typed on the way.
  void followBirthday();
  void showDecade(int decade, int half);
  void writeDate(int yearField, const QString (&parts)[3]);
  // Tells the user briefly, beside the box, what it did not take (nothing for
  // an empty notice); no box to answer.
  void tellRefused(int field, const QString& notice);

  EntryHost& w_;
  // What each box held after its last accepted change.
  std::array<QString, 17> accepted_{};
  int writing_ = 0;
  // The field whose box the user just edited, until its change handling takes it.
  int edited_ = 0;
  int activating_ = 0;
  // A year box whose calendar a double click asked for while the box was being made active.
  int pendingCalendar_ = 0;
  QString lastNotice_;
  // The age decade and half a typed birthday set, and those that stood before.
  struct TypedDecade {
    int beforeDecade = 0, beforeHalf = 0;
    int decade = 0, half = 0;
  };
  std::optional<TypedDecade> typedDecade_;
};
