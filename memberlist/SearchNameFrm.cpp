#include "memberlist/SearchNameFrm.h"

#include <algorithm>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/Composition.h"
#include "editing/TypingState.h"
#include "listmodel/ListScan.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/MsgBox.h"
#include "platform/text/KeyWords.h"

namespace {

constexpr int64_t kBackColor = 0xFFD9D9;
constexpr int64_t kTextColor = 0xC00000;
constexpr int kEnterKey = 13;

// The key without the half-width spaces at its ends.
QString trimmedKey(const QString& text) {
  int first = 0;
  int last = text.size() - 1;
  while (first <= last && text[first] == u' ') ++first;
  while (last >= first && text[last] == u' ') --last;
  return text.mid(first, last - first + 1);
}

}  // namespace

SearchNameFrm::SearchNameFrm() {
  setCaption(QStringLiteral("検索名前の設定"));
  setBorderStyle(forms::vbFixedToolWindow);
  setBackColor(kBackColor);
  setClientSize(3990, 1305);

  Label1 = new forms::Label(this);
  Label1->setCaption(QStringLiteral("検索名"));
  Label1->setBounds(180, 120, 915, 315);
  Label1->setFont(forms::kDefaultFaceName, 12, true);
  Label1->setBackColor(kBackColor);
  Label1->setForeColor(kTextColor);

  NameTxt = new forms::TextBox(this);
  NameTxt->setBounds(1200, 60, 2535, 435);
  NameTxt->setFont(forms::kDefaultFaceName, 12, true);
  NameTxt->setForeColor(kTextColor);
  NameTxt->setIMEMode(forms::vbIMEKatakanaDbl);

  struct Design {
    forms::Command3D*& button;
    const char* caption;
    double left;
  } designs[] = {{ResetCmd, "ﾘｾｯﾄ(&R)", 120}, {SearchCmd, "検索(&F)", 1380}, {CancelCmd, "ｷｬﾝｾﾙ(&C)", 2640}};
  for (const Design& d : designs) {
    d.button = new forms::Command3D(this);
    d.button->setCaption(QString::fromUtf8(d.caption));
    d.button->setBounds(d.left, 720, 1215, 375);
    d.button->setFont(forms::kDefaultFaceName, 9.75, true);
  }
  setTabOrder(NameTxt, ResetCmd);
  setTabOrder(ResetCmd, SearchCmd);
  setTabOrder(SearchCmd, CancelCmd);

  connect(NameTxt, &forms::TextBox::KeyDown, this, &SearchNameFrm::NameTxt_KeyDown);
  connect(NameTxt, &forms::TextBox::KeyUp, this, &SearchNameFrm::NameTxt_KeyUp);
  connect(NameTxt, &forms::TextBox::GotFocus, this, &SearchNameFrm::NameTxt_GotFocus);
  connect(SearchCmd, &forms::Command3D::Click, this, &SearchNameFrm::SearchCmd_Click);
  connect(ResetCmd, &forms::Command3D::Click, this, &SearchNameFrm::ResetCmd_Click);
  connect(CancelCmd, &forms::Command3D::Click, this, &SearchNameFrm::CancelCmd_Click);
}

void SearchNameFrm::Form_Load() { TavimoBas.SearchHitRow = 0; }

void SearchNameFrm::Form_MouseMove(int, int, float, float) { TavimoBas.ShiftKeySts = Variant(int16_t(0)); }

void SearchNameFrm::NameTxt_KeyDown(int& keyCode, int) {
  if (keyCode != kEnterKey) return;
  // Enter ends the romaji typed as an input method ends its word: a lone n
  // waiting is ン, and the other letters still waiting are no part of the
  // name searched ("kent" searches ケン).
  const QString typed = trimmedKey(NameTxt->text());
  const QString shown = readingKana(editing::Composition::wordsEnded(typed, false));
  const QString key = readingKana(editing::Composition::wordsEnded(typed, true));
  if (key.isEmpty()) return;
  // A key of neither kana nor kanji would search nothing: the user is told.
  if (listscan::searchKind(key) == 0) {
    forms::msgBox(QStringLiteral("検索名はカナか漢字で入力して下さい。"), forms::vbOKOnly,
                  QStringLiteral("一覧検索"));
    return;
  }
  if (shown != typed) {
    NameTxt->setText(shown);
    NameTxt->setSelStart(int(shown.size()));
  }
  forms::window<ShowListFrm>().SearchMenbar(key);
}

void SearchNameFrm::NameTxt_KeyUp(int&, int) {
  const QString key = NameTxt->keyText();
  if (key.isEmpty()) return;
  const QString text = NameTxt->text();
  const int caret = std::clamp(NameTxt->selStart(), 0, int(text.size()));
  // A "-" is ー, as the input method's table has it, behind the word it ends.
  if (isHyphenKey(key) && caret > 0 && text.mid(caret - 1, 1) == key) {
    const QString before = romajiLongVowel(text.left(caret - 1));
    NameTxt->setText(before + text.mid(caret));
    NameTxt->setSelStart(int(before.size()));
    return;
  }
  // Romaji letters wait at the caret and turn to kana there.
  const bool letter = key.size() == 1 && editing::Composition::isWaitingLetter(key[0]);
  if (!letter || caret <= 0 || text.mid(caret - 1, 1) != key) return;
  const editing::TextCaret next =
      editing::Composition::typedAt({text.left(caret - 1) + text.mid(caret), caret - 1}, key);
  if (next.text == text) return;
  NameTxt->setText(next.text);
  NameTxt->setSelStart(next.caret);
}

void SearchNameFrm::NameTxt_GotFocus() {
  if (forms::isWindowLoaded<ShowListFrm>()) forms::window<ShowListFrm>().KeysToFindBox = true;
}

void SearchNameFrm::typeKey(const QString& KeyChr) {
  QString text = NameTxt->text();
  int caret = std::clamp(NameTxt->selStart(), 0, int(text.size()));
  using keywords::Command;
  const Command command = keywords::commandOf(KeyChr);
  const int selected = NameTxt->selLength();
  if ((command == Command::backSpace || command == Command::deleteChr) && selected > 0) {
    // Over a selection the key takes it away.
    text.remove(caret, selected);
  } else if (command == Command::backSpace) {
    if (caret > 0) text.remove(--caret, 1);
  } else if (command == Command::deleteChr) {
    text.remove(caret, 1);
  } else if (command == Command::clear) {
    text.clear();
    caret = 0;
  } else if (command == Command::none) {
    // A name's halves are parted by the ideographic space, as in the reading.
    const QString typed = keywords::typedText(KeyChr, true);
    // Over a selection the key takes its place. Letters of the alphabet keys
    // are romaji, as from the physical keyboard: composed at the caret.
    text.remove(caret, selected);
    const editing::TextCaret next = editing::allOf(typed, isAsciiLetter) ? editing::Composition::typedAt({text, caret}, typed)
                                                        : editing::insertedAt({text, caret}, typed);
    text = next.text;
    caret = next.caret;
  }
  NameTxt->setText(text);
  NameTxt->setSelStart(caret);
  activateWindow();
  NameTxt->setFocus();
}

void SearchNameFrm::SearchCmd_Click() {
  TavimoBas.ShiftKeySts = Variant(int16_t(0));
  int enter = kEnterKey;
  NameTxt_KeyDown(enter, 0);
}

void SearchNameFrm::ResetCmd_Click() {
  TavimoBas.ShiftKeySts = Variant(int16_t(0));
  forms::window<ShowListFrm>().ResetSearchSTS();
}

void SearchNameFrm::CancelCmd_Click() {
  TavimoBas.ShiftKeySts = Variant(int16_t(0));
  unload();
}

void SearchNameFrm::Form_QueryUnload(int&, int) {
  if (!forms::isWindowLoaded<ShowListFrm>()) return;
  ShowListFrm& list = forms::window<ShowListFrm>();
  list.SortCmd->setEnabled(true);
  list.KeysToFindBox = false;
}
