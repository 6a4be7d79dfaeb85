// The reading and the name: kana from the large-key keyboard searched in the
// name look-up, the picks written into both halves, romaji and input-method
// kana typed into the reading, the name's head-kanji search.
#include "support/EntryUser.h"
#include "support/InputMethod.h"
#include "support/SmallEntryHost.h"

namespace {

// The reading's keys on the small host: the keyboard's kana as it sends them.
class FieldName : public SmallEntryHostTest {
 protected:
  void sendKana(const QString& kana) {
    for (QChar c : kana) keyboardSends(QString(c));
  }
  void key(forms::TextBox* b, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(b, k, m);
  }
};

// With the window's keyboard and name look-up.
class EntryName : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeNames();
    open();
  }
  flexgrid::FlexGrid* names() const { return grid(w->kit->SetKanjiName1, "NameGrid"); }
  QString reading() const { return w->FuriganaNameTxt->text(); }
};

TEST_F(EntryName, KanaKeysSearchTheFamilyNameAndAPickFillsBothHalves) {
  ASSERT_EQ(TavimoBas.ActiveTextNo, FieldReading);
  tapKana(U(u"ヤマダ"));
  EXPECT_EQ(reading(), U(u"ヤマダ"));
  EXPECT_EQ(w->FuriganaNameTxt->selStart(), 3);
  ASSERT_TRUE(names()->visible());
  // The reading's spellings under the reading itself, the commonest first.
  EXPECT_EQ(column(names(), 0).join(u'|'), U(u"ヤマダ|山田|山多"));
  ASSERT_TRUE(pick(names(), U(u"山田")));
  EXPECT_EQ(reading(), U(u"ヤマダ　"));
  EXPECT_EQ(w->FuriganaNameTxt->selStart(), 4);
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　"));
  EXPECT_FALSE(names()->visible());
  EXPECT_TRUE(w->FuriganaNameTxt->hasFocus());
  // The given half next.
  tapKana(U(u"ハナコ"));
  EXPECT_EQ(reading(), U(u"ヤマダ　ハナコ"));
  ASSERT_TRUE(names()->visible());
  ASSERT_TRUE(pick(names(), U(u"花子")));
  EXPECT_EQ(reading(), U(u"ヤマダ　ハナコ"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　花子"));
  // Each kana is an entry, and each text a pick changes: the pick of the given
  // half changed only the name.
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　"));
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(reading(), U(u"ヤマダ　ハナ"));
}

TEST_F(FieldName, TheSpaceKeyStartsTheGivenHalfAndTheCaretChoosesTheHalf) {
  sendKana(U(u"ヤマダ"));
  keyboardSends(U(u"ｽﾍﾟｰｽ"));
  EXPECT_EQ(reading(), U(u"ヤマダ　"));
  sendKana(U(u"ハ"));
  EXPECT_EQ(reading(), U(u"ヤマダ　ハ"));
  EXPECT_EQ(readingBox()->selStart(), 5);
  // The caret just before the separator: the key joins the family half.
  readingBox()->setSelStart(3);
  sendKana(U(u"ア"));
  EXPECT_EQ(reading(), U(u"ヤマダア　ハ"));
  EXPECT_EQ(readingBox()->selStart(), 4);
  // An ASCII space between the halves becomes the ideographic one.
  readingBox()->setText(U(u"ヤマダ ハ"));
  readingBox()->setSelStart(5);
  sendKana(U(u"ナ"));
  EXPECT_EQ(reading(), U(u"ヤマダ　ハナ"));
  // Two separators: nothing is typed or searched.
  readingBox()->setText(U(u"ア　イ　ウ"));
  sendKana(U(u"エ"));
  EXPECT_EQ(reading(), U(u"ア　イ　ウ"));
}

// Fault: the name look-up's grid lay behind the boxes and the other look-ups
// made after it, so a click on a candidate reached the window, which hid it.
// While it shows it is in front; hidden, it takes no click meant for a box.
TEST_F(EntryName, TheNamesGridIsInFrontWhileItShows) {
  auto widgetAt = [this](QWidget* over, QPoint at) { return w->childAt(over->mapTo(w, at)); };
  auto isIn = [](QWidget* hit, QWidget* target) {
    return hit && (hit == target || target->isAncestorOf(hit));
  };
  tapKana(U(u"ヤマダ"));
  ASSERT_TRUE(pick(names(), U(u"ヤマダ")));  // its spellings: ヤマダ, 山田, 山多
  ASSERT_TRUE(names()->visible());
  for (int r = 0; r < names()->rows(); ++r) {
    const QPoint row(names()->QWidget::width() / 2,
                     int((names()->rowPos(r) + names()->rowHeight(r) / 2) / 15));
    QWidget* hit = widgetAt(names(), row);
    EXPECT_TRUE(isIn(hit, names())) << "row " << r << " " << (hit ? hit->metaObject()->className() : "none")
                                    << " " << (hit ? hit->objectName().toStdString() : "");
  }
  ASSERT_TRUE(pick(names(), U(u"山田")));
  for (forms::TextBox* box : {w->KanjiNameTxt, w->PostNum1Txt, w->Address1Txt})
    EXPECT_TRUE(isIn(widgetAt(box, box->rect().center()), box));
}

// Fault: the reading's name list lay over the postal number, the address lines
// and the telephones; a click meant for one of those boxes picked a name, and
// the digits typed next went into the reading. The list stands beside the
// boxes: every point of every box is the box's, and a click on a box (a real
// press and release on the window) takes it, the list closing.
TEST_F(EntryName, TheNameListLiesOverNoBoxAndAClickOnABoxTakesIt) {
  tapKana(U(u"ヤマダ"));
  ASSERT_TRUE(names()->visible());
  expectEveryBoxTakesItsPresses();
  // Nor over the kana keys the reading is typed with.
  const QRect list(names()->mapTo(w, QPoint(0, 0)), names()->size());
  QWidget* keys = keyboard().control();
  EXPECT_FALSE(list.intersects(QRect(keys->mapTo(w, QPoint(0, 0)), keys->size())));
  // A click on the postal box where the list lay before.
  QWindow* window = w->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint at = w->PostNum1Txt->mapTo(w->window(), QPoint(w->PostNum1Txt->width() - 8, 6));
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
  forms::doEvents();
  if (!w->PostNum1Txt->hasFocus()) w->PostNum1Txt->setFocus();  // offscreen no window is active
  forms::doEvents();
  EXPECT_FALSE(names()->visible());
  type(w->PostNum1Txt, "100");
  EXPECT_EQ(w->PostNum1Txt->text(), "100-");
  EXPECT_EQ(reading(), U(u"ヤマダ"));
}

// Fault: after a drag-out candidate of several kana the caret stood inside it,
// so "←" removed the wrong kana.
TEST_F(FieldName, ACandidateOfSeveralKanaLeavesTheCaretBehindItAndBackspaceTakesItsLastKana) {
  keyboardSends(U(u"キャ"));
  EXPECT_EQ(reading(), U(u"キャ"));
  EXPECT_EQ(readingBox()->selStart(), 2);
  keyboardSends("BS");
  EXPECT_EQ(reading(), U(u"キ"));
}

// Fault: a kana or a candidate typed with the caret inside the family half
// went to the half's end but the caret to the old caret plus its length, so
// "←" then removed another kana; and then it went to a half's end at all.
// It goes in where the caret stands, the caret behind it, and "←" takes the
// candidate's last kana.
TEST_F(FieldName, TheCaretGoesBehindTheKanaTypedWhereverItStood) {
  struct Place {
    const char* name;
    const char16_t* text;
    int caret;
    const char16_t* head;  // the reading up to where the candidate goes
    const char16_t* tail;  // and after it
  };
  const Place places[] = {
      {"family half, start", u"ヤマ", 0, u"", u"ヤマ"},
      {"family half, middle", u"ヤマ", 1, u"ヤ", u"マ"},
      {"family half, end", u"ヤマ", 2, u"ヤマ", u""},
      {"family half before the given one, end", u"ヤマ　ハナ", 2, u"ヤマ", u"　ハナ"},
      {"given half, start", u"ヤマ　ハナ", 3, u"ヤマ　", u"ハナ"},
      {"given half, middle", u"ヤマ　ハナ", 4, u"ヤマ　ハ", u"ナ"},
      {"given half, end", u"ヤマ　ハナ", 5, u"ヤマ　ハナ", u""},
  };
  for (const Place& p : places) {
    for (const char16_t* candidate : {u"ダ", u"キョ", u"タロウ"}) {
      const QString cand = QString::fromUtf16(candidate);
      SCOPED_TRACE(std::string(p.name) + " + " + cand.toStdString());
      readingBox()->setText(QString::fromUtf16(p.text));
      clickBox(readingBox(), p.caret);
      keyboardSends(cand);
      const QString head = QString::fromUtf16(p.head), tail = QString::fromUtf16(p.tail);
      EXPECT_EQ(reading(), head + cand + tail);
      EXPECT_EQ(readingBox()->selStart(), head.size() + cand.size());
      keyboardSends("BS");
      EXPECT_EQ(reading(), head + cand.chopped(1) + tail);
      EXPECT_EQ(readingBox()->selStart(), head.size() + cand.size() - 1);
    }
  }
}

TEST_F(EntryName, TheKeyboardsModeDecidesWhereAKeyGoes) {
  // Kana mode: the name, postal, mail and date fields take no kana.
  for (forms::TextBox* box : {w->KanjiNameTxt, w->PostNum1Txt, w->MailAddressTxt, w->RegYearTxt}) {
    clickBox(box);
    w->KanaKeyLbl_Click();  // the mail's click showed the alphabet keys
    tapKana(U(u"ア"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(box->hasFocus());
  }
  // Katakana mode: kana are typed as they are, with no search.
  keyboardLabel("KatakanaYesNoLbl");
  ASSERT_TRUE(keyboard().getProperty("KataKanaInput").toBool());
  clickBox(w->FuriganaNameTxt);
  tapKana(U(u"ヤマダ"));
  EXPECT_EQ(reading(), U(u"ヤマダ"));
  EXPECT_FALSE(names()->visible());
  clickBox(w->KanjiNameTxt);
  tapKana(U(u"ヤ"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"ヤ"));
  // Alphabet keys: the name and the mail take them, the reading not.
  keyboardLabel("KatakanaYesNoLbl");
  w->ABCKeyLbl_Click();
  keyboardSends("b");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"ヤb"));
  clickBox(w->FuriganaNameTxt);
  keyboardSends("b");
  EXPECT_EQ(reading(), U(u"ヤマダ"));
  // An empty key only gives the focus back.
  clickBox(w->MailAddressTxt);
  w->SaveDataCmd->setFocus();  // a button: the mail stays the active field
  keyboardSends(QString());
  EXPECT_TRUE(w->MailAddressTxt->hasFocus());
}

TEST_F(EntryName, RomajiTypedIntoTheReadingBecomesKatakanaAndSearches) {
  clickBox(w->FuriganaNameTxt);
  type(w->FuriganaNameTxt, "y");
  EXPECT_EQ(reading(), "y");  // no syllable yet
  type(w->FuriganaNameTxt, "ama");
  EXPECT_EQ(reading(), U(u"ヤマ"));
  type(w->FuriganaNameTxt, "DA");
  EXPECT_EQ(reading(), U(u"ヤマダ"));
  EXPECT_TRUE(names()->visible());
  w->FuriganaNameTxt->setText(QString());
  type(w->FuriganaNameTxt, "kkann");
  EXPECT_EQ(reading(), U(u"ッカン"));
}

// Fault: the letter of a key code was converted, so the number pad's 1 (code
// 97, "a") gave ア; keys that type nothing convert nothing.
TEST_F(FieldName, OnlyTheCharacterTheBoxTookIsConverted) {
  clickBox(readingBox());
  key(readingBox(), Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(reading(), "1");
  readingBox()->setText("k");
  readingBox()->setSelStart(1);
  key(readingBox(), Qt::Key_F6);
  key(readingBox(), Qt::Key_Shift);
  EXPECT_EQ(reading(), "k");
}

// Fault: kana an input method committed went in as hiragana and searched nothing.
TEST_F(EntryName, KanaAnInputMethodCommitsAreTypedKana) {
  clickBox(w->FuriganaNameTxt);
  commitText(w->FuriganaNameTxt, U(u"やまだ"));
  EXPECT_EQ(reading(), U(u"ヤマダ"));
  EXPECT_TRUE(names()->visible());
  keyboardButton("ReturnDataCmd");
  EXPECT_TRUE(reading().isEmpty());
  // What is no kana goes in as the input method gave it.
  commitText(w->FuriganaNameTxt, U(u"山"));
  EXPECT_EQ(reading(), U(u"山"));
}

// Fault: the reading counted 16 wide characters and the save cut what the
// member file could not keep (16 narrow ones; "ダ" is "ﾀﾞ"). Keys, an input
// method's kana and a paste take no more than the file keeps.
TEST_F(FieldName, TheReadingTakesWhatTheMemberFileKeeps) {
  const QString fifteen = U(u"ヤマダタロウアイウエオカキク");  // 15 narrow characters
  clickBox(readingBox());
  readingBox()->setText(fifteen);
  readingBox()->setSelStart(int(fifteen.size()));
  keyboardSends(U(u"ガ"));
  EXPECT_EQ(reading(), fifteen);
  keyboardSends(U(u"カ"));
  EXPECT_EQ(reading(), fifteen + U(u"カ"));
  // An input method's commit: as many of its kana as there is room for.
  readingBox()->setText(QString());
  commitText(readingBox(), U(u"だだだだだだだだだ"));
  EXPECT_EQ(reading(), U(u"ダダダダダダダダ"));
  readingBox()->setText(QString());
  readingBox()->insert(U(u"ガギグゲゴザジズゼゾ"));
  EXPECT_EQ(reading(), U(u"ガギグゲゴザジズ"));
}

// Fault: once the name list showed, the space typed into the reading sent the
// keys into the list (the space picked its first row) and the given half was
// lost. Keys typed while the list shows go on into the reading, the list
// following them; Down goes into the list.
TEST_F(EntryName, AReadingTypedInOneGoKeepsEveryKanaWhileTheListShows) {
  clickBox(w->FuriganaNameTxt);
  for (QChar c : QString("yamada hanako")) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, c.toLatin1());
    if (c == u' ') {
      ASSERT_TRUE(names()->visible());
    }  // the family names of ヤマダ
  }
  EXPECT_EQ(reading(), U(u"ヤマダ　ハナコ"));
  EXPECT_EQ(w->KanjiNameTxt->text(), QString());
  EXPECT_TRUE(w->FuriganaNameTxt->hasFocus());
  ASSERT_TRUE(names()->visible());
  EXPECT_TRUE(column(names(), 0).contains(U(u"花子")));
  // The boxes beside the list take a click: the look-up's hidden parts do not
  // stand over them (a click on the name box only closed the list).
  for (forms::TextBox* box : {w->KanjiNameTxt, w->PostNum1Txt, w->Address1Txt}) {
    const QPoint at = box->mapTo(w, QPoint(4, box->QWidget::height() / 2));
    QWidget* hit = w->childAt(at);
    EXPECT_EQ(hit, box) << box->objectName().toStdString() << " "
                        << (hit ? hit->objectName().toStdString() : "");
  }
  QTest::keyClick(w->FuriganaNameTxt, Qt::Key_Down);
  EXPECT_FALSE(w->FuriganaNameTxt->hasFocus());
}

TEST_F(EntryName, EnterAndBackspaceSearchAgainAndEscapeHides) {
  w->FuriganaNameTxt->setText(U(u"ヤマダ"));
  clickBox(w->FuriganaNameTxt);
  key(w->FuriganaNameTxt, Qt::Key_Return);
  EXPECT_TRUE(names()->visible());
  key(w->FuriganaNameTxt, Qt::Key_Escape);
  EXPECT_FALSE(names()->visible());
  key(w->FuriganaNameTxt, Qt::Key_Backspace);
  EXPECT_EQ(reading(), U(u"ヤマ"));
  EXPECT_TRUE(names()->visible());
}

TEST_F(EntryName, EnterInTheNameListsNamesOfItsFirstKanjiAndRewritesTheSeparator) {
  clickBox(w->KanjiNameTxt);
  w->KanjiNameTxt->setText(U(u"山田 花子"));
  key(w->KanjiNameTxt, Qt::Key_Return);
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　花子"));
  EXPECT_TRUE(names()->visible());
  // Backspace that empties the name hides every grid.
  w->KanjiNameTxt->setText("x");
  w->KanjiNameTxt->setSelStart(1);
  key(w->KanjiNameTxt, Qt::Key_Backspace);
  EXPECT_FALSE(names()->visible());
}

TEST_F(EntryName, APrefixStepWritesThePrefixAndASeparator) {
  tapKana(U(u"ヤ"));
  ASSERT_TRUE(names()->visible());
  ASSERT_TRUE(pick(names(), U(u"ヤマ")));
  EXPECT_EQ(reading(), U(u"ヤマ　"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"　"));
}

}  // namespace
