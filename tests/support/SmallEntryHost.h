// The field editing on its narrow interface alone: a small host of the sixteen
// boxes, with the keyboard's switches as plain values, both keyboards' undo and
// redo keys recorded, and the look-ups and calendars recorded (RecordedLookUps),
// without the entry window, its controls or their libraries. The boxes' events
// reach the field editing as the window wires them; the keyboards' keys are
// the texts their events carry, handed to the keyboards' handlers.
#pragma once

#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <array>

#include "core/Prefectures.h"
#include "core/Romaji.h"
#include "core/TextRoutines.h"
#include "editing/EditHistory.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "support/InputMethod.h"
#include "support/RecordedLookUps.h"
#include "support/WorkFolder.h"

class SmallEntryHost : public EntryHost {
 public:
  SmallEntryHost() {
    window.resize(1016, 741);
    for (int f = 1; f <= 16; ++f) {
      auto* box = new forms::TextBox(&window);
      // One row of boxes a line, as wide as the entry window's address lines.
      box->setBounds(1500, 300 + 420 * (f - 1), 6000, 360);
      box->setTabIndex(f - 1);
      boxes[size_t(f - 1)] = box;
    }
    window.show();
    window.activateWindow();
  }
  QWidget window;
  std::array<forms::TextBox*, 16> boxes{};
  RecordedLookUps recorded;
  bool insert = false, kataKana = false;
  int keyType = 1;
  // 戻す and 前へ of the large-key keyboard, then of the keypad.
  std::array<bool, 4> undoKeys{};
  int ageDecade = -1;
  int half = 0;

  const std::array<forms::TextBox*, 16>& entryBoxes() const override { return boxes; }
  lookupkit::LookUps& lookUps() override { return recorded; }
  bool insertMode() const override { return insert; }
  bool kataKanaInput() const override { return kataKana; }
  int displayKeyType() const override { return keyType; }
  void setUndoKeys(bool undo, bool redo) override { undoKeys = {undo, redo, undo, redo}; }
  void showAgeDecade(int listIndex) override { ageDecade = listIndex; }
  int shownAgeDecade() const override { return ageDecade; }
  int shownAgeHalf() const override { return half; }
  void showAgeHalf(int h) override { half = h; }
  void FastRbn_Click() override { half = 1; }
  void LateRbn_Click() override { half = 2; }
  void ABCKeyLbl_Click() override { keyType = 2; }
};

// A test of the field editing on the small host, in a working folder with the
// tables the program's start-up reads. The fields are driven as the user
// drives them: a click into a box, keys typed into it, and the keyboards'
// keys as the texts they send ("1", "丁目", "BS", "Return", "Fwd").
class SmallEntryHostTest : public WorkFolder {
 protected:
  void SetUp() override {
    WorkFolder::SetUp();
    SetPrefectureNames();
    LoadWideToNarrowTable();
    SetHalfKanaTable();
    SetRomajiTable();
    ClearInputHistory();
    forms::clock::setToday(QDate(2007, 1, 27));
    host = std::make_unique<SmallEntryHost>();
    fields = std::make_unique<EntryFields>(*host);
    wire();
    TavimoBas.ActiveTextNo = 1;
    fields->SetActiveText();
  }
  void TearDown() override {
    fields.reset();
    host.reset();
    forms::clock::setToday(QDate());
    WorkFolder::TearDown();
  }

  forms::TextBox* box(int field) const { return fields->box(field); }
  forms::TextBox* readingBox() const { return box(::FieldReading); }
  QString reading() const { return readingBox()->text(); }
  // A click into a box: it takes the focus, and the caret goes to `caret` (its end when negative).
  void clickBox(forms::TextBox* b, int caret = -1) {
    clickAt(b, QPoint(4, b->QWidget::height() / 2));
    if (!b->hasFocus()) b->setFocus();
    forms::doEvents();
    b->setSelStart(caret < 0 ? int(b->text().size()) : caret);
  }
  void type(forms::TextBox* b, const QString& text) { QTest::keyClicks(b, text); }
  // Ctrl+V in a box with `text` on the clipboard.
  void paste(forms::TextBox* b, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
  }
  // An empty box, clicked into, with nothing recorded of the look-ups.
  void emptied(forms::TextBox* b) {
    b->setText(QString());
    clickBox(b);
    host->recorded.take();
  }
  // Keys of the large-key keyboard and of the number keypad, as their events send them.
  void keyboardSends(const QString& keyChr) { fields->KeyBottonOCX1_OutputChr(keyChr); }
  void keypadSends(const QStringList& keys) {
    for (const QString& k : keys) fields->QuorinOCX1_OutputChr(k);
  }
  std::array<bool, 4> undoKeys() const { return host->undoKeys; }

  std::unique_ptr<SmallEntryHost> host;
  std::unique_ptr<EntryFields> fields;

 private:
  // The boxes' events to the field editing, as the entry window connects them.
  void wire() {
    using forms::TextBox;
    EntryFields* f = fields.get();
    for (int field = 1; field <= 16; ++field) {
      TextBox* b = box(field);
      QObject::connect(b, &QLineEdit::textEdited, b, [f, field] { f->fieldEdited(field); });
      QObject::connect(b, &TextBox::Change, b, [f, field] { f->fieldChange(field); });
      QObject::connect(b, &TextBox::GotFocus, b, [f, field] { f->fieldGotFocus(field); });
    }
    using Key = void (EntryFields::*)(int);
    const std::pair<int, Key> keyDowns[] = {{FieldReading, &EntryFields::FuriganaNameTxt_KeyDown},
                                            {FieldName, &EntryFields::KanjiNameTxt_KeyDown},
                                            {FieldPostNum, &EntryFields::PostNum1Txt_KeyDown},
                                            {FieldAddress1, &EntryFields::Address1Txt_KeyDown},
                                            {FieldAddress2, &EntryFields::Address2Txt_KeyDown},
                                            {FieldBirthYear, &EntryFields::BarthDateTxt_KeyDown},
                                            {FieldBirthMonth, &EntryFields::BarthDateTxt_KeyDown},
                                            {FieldBirthDay, &EntryFields::BarthDateTxt_KeyDown}};
    for (auto [field, handler] : keyDowns)
      QObject::connect(box(field), &TextBox::KeyDown, box(field),
                       [f, handler](int& k, int) { (f->*handler)(k); });
    const std::pair<int, Key> keyUps[] = {{FieldReading, &EntryFields::FuriganaNameTxt_KeyUp},
                                          {FieldName, &EntryFields::KanjiNameTxt_KeyUp},
                                          {FieldPostNum, &EntryFields::PostNum1Txt_KeyUp},
                                          {FieldAddress1, &EntryFields::Address1Txt_KeyUp},
                                          {FieldAddress2, &EntryFields::Address2Txt_KeyUp},
                                          {FieldAddress3, &EntryFields::Address3Txt_KeyUp}};
    for (auto [field, handler] : keyUps)
      QObject::connect(box(field), &TextBox::KeyUp, box(field),
                       [f, handler](int& k, int) { (f->*handler)(k); });
    QObject::connect(box(FieldMail), &TextBox::Click, box(FieldMail), [f] { f->MailAddressTxt_Click(); });
  }
};
