// Every way text reaches a box of the entry window (a key typed on the physical
// keyboard, a key of an on-screen keyboard, an input method's commit, a paste)
// goes through the same rule to the same text and asks the same look-up; what
// a box does not take is told as it was put in; romaji at the reading's last
// place and words of an address abroad.
#include "support/AddressWaysCases.h"
#include "support/BackSpaceCases.h"
#include "support/CaretSelectionTable.h"
#include "support/EntryUser.h"
#include "support/NationalPlaceTyping.h"
#include "support/NationalPostalNumbers.h"
#include "support/NationalTownTyping.h"
#include "support/PostalStoryCases.h"
#include "support/PostalTypedCases.h"
#include "support/ReadingRomajiCases.h"
#include "support/SelectedOverCases.h"
#include "support/SmallEntryHost.h"

namespace {

class EntryWaysIn : public SmallEntryHostTest {
 protected:
  void SetUp() override {
    SmallEntryHostTest::SetUp();
    TavimoBas.AdrSearchMethod = 1;
  }
  // The last look-up call that starts with `what` since the box was emptied.
  QString lastCall(const QString& what) {
    QString last;
    for (const QString& c : host->recorded.take())
      if (c.startsWith(what)) last = c;
    return last;
  }
};

// Fault: a postal number committed by an input method or pasted was never
// looked up (住所 stayed empty); kana committed into address line 1 stayed
// hiragana and searched nothing; telephone and date boxes refused full-width
// digits whole. Each way in gives the same text and the same look-up.
TEST_F(EntryWaysIn, EachWayInGivesTheSameTextAndLookUp) {
  enum Way { key, onScreen, commit, paste };
  struct Case {
    int field;
    Way way;
    const char16_t* put;  // typed, keyed (one key a character), committed or pasted
    const char16_t* text;
    const char* lookUp;          // the kind of look-up call; null: none
    const char16_t* lastLookUp;  // the last such call
  };
  const Case cases[] = {
      {FieldReading, key, u"sato", u"サト", "search", u"searchFirstName サト"},
      {FieldReading, onScreen, u"サト", u"サト", "search", u"searchFirstName サト"},
      {FieldReading, commit, u"さと", u"サト", "search", u"searchFirstName サト"},
      {FieldReading, paste, u"ｻﾄ", u"サト", "search", u"searchFirstName サト"},
      // An input method commits the n waiting as Enter was pressed: ン.
      {FieldReading, commit, u"けｎ", u"ケン", "search", u"searchFirstName ケン"},
      {FieldReading, commit, u"けn", u"ケン", "search", u"searchFirstName ケン"},
      {FieldPostNum, key, u"1540017", u"154-0017", "setPostNum", u"setPostNum 154-0017"},
      {FieldPostNum, onScreen, u"1540017", u"154-0017", "setPostNum", u"setPostNum 154-0017"},
      {FieldPostNum, commit, u"１５４００１７", u"154-0017", "setPostNum", u"setPostNum 154-0017"},
      {FieldPostNum, paste, u"1540017", u"154-0017", "setPostNum", u"setPostNum 154-0017"},
      {FieldPostNum, commit, u"１５４", u"154-", "setPostNum", u"setPostNum 154-"},
      {FieldAddress1, key, u"toukyou", u"トウキョウ", "searchAddress", u"searchAddress トウキョウ"},
      {FieldAddress1, onScreen, u"トウキョウ", u"トウキョウ", "searchAddress", u"searchAddress トウキョウ"},
      {FieldAddress1, commit, u"とうきょう", u"トウキョウ", "searchAddress", u"searchAddress トウキョウ"},
      {FieldAddress1, paste, u"ﾄｳｷｮｳ", u"トウキョウ", "searchAddress", u"searchAddress トウキョウ"},
      {FieldAddress1, commit, u"世田谷区", u"世田谷区", "searchAddress", nullptr},  // kanji: no search key
      {FieldHomeTel, key, u"0312345678", u"0312345678", nullptr, nullptr},
      {FieldHomeTel, onScreen, u"0312345678", u"0312345678", nullptr, nullptr},
      {FieldHomeTel, commit, u"０３１２３４５６７８", u"0312345678", nullptr, nullptr},
      {FieldHomeTel, paste, u"０３－１２３４－５６７８", u"03-1234-5678", nullptr, nullptr},
      {FieldFax, commit, u"０３ー１２３４", u"03-1234", nullptr, nullptr},
      {FieldRegYear, key, u"2024", u"2024", nullptr, nullptr},
      {FieldRegYear, onScreen, u"2024", u"2024", nullptr, nullptr},
      {FieldRegYear, commit, u"２０２４", u"2024", nullptr, nullptr},
      {FieldRegYear, paste, u"２０２４", u"2024", nullptr, nullptr},
      {FieldBirthDay, commit, u"３１", u"31", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "field " << c.field << " way " << c.way << " " << put.toStdString());
    forms::TextBox* b = box(c.field);
    emptied(b);
    switch (c.way) {
      case key: type(b, put); break;
      case onScreen:
        for (QChar k : put) {
          // Kana go by the large-key keyboard, digits by the number keypad.
          if (k.unicode() < 128)
            keypadSends({QString(k)});
          else
            keyboardSends(QString(k));
        }
        break;
      case commit: commitText(b, put); break;
      case paste: this->paste(b, put); break;
    }
    EXPECT_EQ(b->text(), QString::fromUtf16(c.text));
    if (c.lookUp) {
      EXPECT_EQ(lastCall(QString::fromLatin1(c.lookUp)),
                c.lastLookUp ? QString::fromUtf16(c.lastLookUp) : QString());
    }
    EXPECT_TRUE(fields->lastNotice().isEmpty()) << fields->lastNotice().toStdString();
  }
}

// Fault: 「２０２４」は入力できません was told as 「204」, each character once and
// narrowed, and keys of the on-screen keyboards that a box refused were refused
// without a word. A notice names what was put in, as it was put in.
TEST_F(EntryWaysIn, ARefusalNamesWhatWasPutInAsItWasPutIn) {
  // A join year that holds four digits: the committed year is told whole.
  forms::TextBox* year = box(FieldRegYear);
  emptied(year);
  type(year, "1999");
  commitText(year, U(u"２０２４"));
  EXPECT_EQ(year->text(), "1999");
  EXPECT_TRUE(fields->lastNotice().contains(U(u"「２０２４」は入りません")))
      << fields->lastNotice().toStdString();
  // A telephone: what it cannot hold, in its order.
  forms::TextBox* tel = box(FieldHomeTel);
  emptied(tel);
  commitText(tel, U(u"０３あい５い"));
  EXPECT_EQ(tel->text(), "035");
  EXPECT_TRUE(fields->lastNotice().contains(U(u"「あいい」は入力できません")))
      << fields->lastNotice().toStdString();
  // Kana committed into a full reading: named as committed.
  emptied(readingBox());
  readingBox()->setText(U(u"ダダダダダダダダ"));
  commitText(readingBox(), U(u"かかか"));
  EXPECT_EQ(reading(), U(u"ダダダダダダダダ"));
  EXPECT_TRUE(fields->lastNotice().contains(U(u"「かかか」は入りません")))
      << fields->lastNotice().toStdString();
  // On-screen keys a box refuses are told as typed ones are.
  struct Key {
    int field;
    const char16_t* before;
    bool keypad;
    const char16_t* key;
    const char16_t* told;
  };
  const Key keys[] = {
      {FieldPostNum, u"154-0017", true, u"8", u"郵便番号は7桁までです"},
      {FieldPostNum, u"", false, u"ア", u"「ア」は入力できません"},
      {FieldReading, u"", true, u"1", u"「1」は入力できません"},
      {FieldRegMonth, u"12", true, u"3", u"「3」は入りません"},
      {FieldReading, u"ダダダダダダダダ", false, u"カ", u"「カ」は入りません"},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(QString::fromUtf16(k.key).toStdString());
    forms::TextBox* b = box(k.field);
    emptied(b);
    b->setText(QString::fromUtf16(k.before));
    if (k.keypad)
      keypadSends({QString::fromUtf16(k.key)});
    else
      keyboardSends(QString::fromUtf16(k.key));
    EXPECT_EQ(b->text(), QString::fromUtf16(k.before));
    EXPECT_TRUE(fields->lastNotice().contains(QString::fromUtf16(k.told)))
        << fields->lastNotice().toStdString();
  }
}

// Fault: romaji at the reading's last place left its letter (15 × a, then ga
// gave アアア…アg, saved with the g) or changed the kana (…kya gave …アカ), and
// the 17th kana typed as ka was told as 「ア」. A kana that does not fit is
// refused whole, no letter stays, and the kana is named.
TEST_F(EntryWaysIn, RomajiAtTheReadingsLastPlaceIsRefusedWhole) {
  const QString a15 = U(u"ア").repeated(15);
  for (const ReadingRomajiCase& c : readingRomajiCases()) {
    SCOPED_TRACE(c.typed);
    emptied(readingBox());
    type(readingBox(), QString("a").repeated(15));
    ASSERT_EQ(reading(), a15);
    type(readingBox(), c.typed);
    EXPECT_EQ(reading(), c.reading);
    if (c.told)
      EXPECT_TRUE(fields->lastNotice().contains(QString::fromUtf16(c.told)))
          << fields->lastNotice().toStdString();
    else
      EXPECT_TRUE(fields->lastNotice().isEmpty()) << fields->lastNotice().toStdString();
  }
}

TEST_F(EntryWaysIn, RomajiIsTypedAsAnInputMethodTypesIt) {
  for (const ReadingTypedCase& c : readingTypedCases()) {
    SCOPED_TRACE(c.typed);
    emptied(readingBox());
    host->recorded.take();
    type(readingBox(), c.typed);
    EXPECT_EQ(reading(), U(c.reading));
    const QString search = U(c.lastSearch);
    EXPECT_EQ(lastCall(search.startsWith(u'F') ? "searchFirstName" : "searchSecondName"),
              (search.startsWith(u'F') ? "searchFirstName " : "searchSecondName ") + search.mid(2));
    box(EntryField::FieldName)->setFocus();
    fields->fieldGotFocus(EntryField::FieldName);
    EXPECT_EQ(reading(), U(c.left ? c.left : c.reading));
    readingBox()->setFocus();
    fields->fieldGotFocus(FieldReading);
  }
}

// Fault: "1234 main st" typed into address line 1 with its look-up on was
// stored as "1234 マイn st". Romaji becomes kana only a whole word at a time;
// a word begun with a capital letter stays as typed and searches nothing.
TEST_F(EntryWaysIn, AnAddressAbroadStaysAsTyped) {
  struct Case {
    const char* typed;
    const char16_t* line;
    const char16_t* lastSearch;  // null: none
  };
  const Case cases[] = {
      // The space ends "main" on its lone n: the look-up is asked about マイン
      // as if it had been typed; "st" then takes the run back to its letters.
      {"1234 main st", u"1234 main st", u"searchAddress 1234 マイン"},
      {"1234 Main St", u"1234 Main St", u"searchAddress 1234"},
      {"aoyama", u"アオヤマ", u"searchAddress アオヤマ"},
      {"tokyo", u"トキョ", u"searchAddress トキョ"},
      {"aoyama 1-2 Tower", u"アオヤマ 1-2 Tower", u"searchAddress アオヤマ 1-2"},
      {"STATION", u"STATION", nullptr},
      // Fault: asutexi and kaltuta stayed as typed: the input method's whole
      // table, its small kana of "x" and "l" too; a capital letter keeps a
      // word abroad as typed.
      {"asutexi", u"アスティ", u"searchAddress アスティ"},
      {"kaltuta", u"カッタ", u"searchAddress カッタ"},
      {"Honolulu", u"Honolulu", nullptr},
      {"1600 kapiolani blvd", u"1600 kapiolani blvd", u"searchAddress 1600 カピオァニ"},
      {"Waikiki", u"Waikiki", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    forms::TextBox* line = box(FieldAddress1);
    emptied(line);
    type(line, c.typed);
    EXPECT_EQ(line->text(), QString::fromUtf16(c.line));
    EXPECT_EQ(lastCall("searchAddress"), c.lastSearch ? QString::fromUtf16(c.lastSearch) : QString());
  }
  // The line left with its last word still waiting ("1234 オアk" on the screen)
  // keeps the word as it was typed; a lone n waiting ends the word as ン.
  forms::TextBox* line = box(FieldAddress1);
  for (const auto& [typed, left] :
       {std::pair{"1234 oak", u"1234 oak"}, std::pair{"1234 main", u"1234 マイン"}}) {
    emptied(line);
    type(line, typed);
    box(FieldAddress2)->setFocus();
    fields->fieldGotFocus(FieldAddress2);
    EXPECT_EQ(line->text(), U(left));
    box(FieldAddress1)->setFocus();
    fields->fieldGotFocus(FieldAddress1);
  }
  // A word that stays as typed tells how to keep Latin letters, and so does
  // the first kana of a word of romaji: where the line turns to kana.
  emptied(line);
  type(line, "honst");
  EXPECT_EQ(fields->lastNotice(), editing::latinLineHint());
  emptied(line);
  type(line, "a");
  EXPECT_EQ(fields->lastNotice(), editing::latinLineHint());
  // With the keyboard's 「カナ入力」 on, nothing typed becomes kana.
  emptied(line);
  host->kataKana = true;
  type(line, "aoyama");
  EXPECT_EQ(line->text(), "aoyama");
  EXPECT_EQ(lastCall("searchAddress"), QString());
}

// The entry window with its real look-ups on the address files built from the
// sample of tests/data/address (北海道 札幌市 中央区 and 北区).
// The entry window ending the word typed last into line 1 as users end it
// (AddressWaysCases.h), `on` typed on behind it: line 1 and the postal number
// as they then stand, for a member stored as the list holds them (in the row
// `storedRow` tells).
class EntryLine1Ends : public EntryUser {
 protected:
  std::pair<QString, QString> endLine1(WordEnd end, const QString& on, int* storedRow = nullptr) {
    forms::TextBox* line = w->Address1Txt;
    switch (end) {
      case WordEnd::tab: key(line, Qt::Key_Tab); break;
      case WordEnd::click: clickBox(w->Address3Txt); break;
      case WordEnd::enter:
        key(line, Qt::Key_Return);
        clickBox(w->Address3Txt);
        break;
      case WordEnd::typedOn: type(line, on); break;
      case WordEnd::stored: {
        w->FuriganaNameTxt->setText(U(u"ヤマダ　タロウ"));
        w->KanjiNameTxt->setText(U(u"山田太郎"));
        const int row = TavimoBas.InputNum.toInt16();
        if (storedRow) *storedRow = row;
        w->NewMemberCmd->click();
        forms::doEvents();
        const flexgrid::FlexGrid& members = *forms::window<ShowListFrm>().MemberGrid;
        return {members.textMatrix(row, 4), members.textMatrix(row, 3)};
      }
    }
    forms::doEvents();
    return {line->text(), w->PostNum1Txt->text()};
  }
};

class EntryWaysInAddress : public EntryLine1Ends {
 protected:
  void SetUp() override {
    EntryLine1Ends::SetUp();
    ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
    open();
  }
  flexgrid::FlexGrid* towns() const { return grid(w->kit->SetAddress61, "CityNameGrid"); }
  // The postal number and the boxes its look-up writes emptied, line 1 the
  // user's own (`line1`), and the postal number taken to type into.
  void startPostal(const QString& line1 = QString()) {
    for (forms::TextBox* b : {w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt}) b->setText(QString());
    w->Address1Txt->setText(line1);
    w->fields->forgetResults();
    clickBox(w->PostNum1Txt);
    w->HideSearchGrids();
  }
};

TEST_F(EntryWaysInAddress, EveryWayInTakesTheSameStepsOfTheLookUp) {
  for (const AddressWayCase& c : allAddressWayCases()) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "method " << c.method << " way " << int(c.way) << " "
                                    << put.toStdString());
    TavimoBas.DefaultPrefNo = Variant(int16_t(c.pref));
    w->SettingAdrSearchMethod2(int16_t(c.method - 1));
    forms::TextBox* line = w->Address1Txt;
    line->setText(QString());
    clickBox(line);
    w->fields->resetAddressTyping();
    w->HideSearchGrids();
    forms::TextBox* beside[] = {w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt};
    // A take kept writes the boxes beside line 1 where the user typed nothing.
    if (c.postNum || c.line2)
      for (forms::TextBox* b : beside) b->setText(QString());
    QStringList besideBefore;
    for (forms::TextBox* b : beside) besideBefore << b->text();
    switch (c.way) {
      case PutWay::typed: type(line, put); break;
      case PutWay::onScreen:
        for (QChar k : put) {
          if (k.isDigit())
            keypadDigits(QString(k));
          else
            tapKana(QString(k));
        }
        break;
      case PutWay::committed: commitText(line, put); break;
      case PutWay::pasted:
        QApplication::clipboard()->setText(put);
        key(line, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    if (c.then) tapKana(QString::fromUtf16(c.then));
    if (c.left) clickBox(w->Address3Txt);
    EXPECT_EQ(line->text(), QString::fromUtf16(c.line));
    QStringList besideAfter;
    for (forms::TextBox* b : beside) besideAfter << b->text();
    if (c.postNum || c.line2) {
      EXPECT_EQ(besideAfter[0], c.postNum ? QString::fromUtf16(c.postNum) : besideBefore[0]);
      EXPECT_EQ(besideAfter[1], c.line2 ? QString::fromUtf16(c.line2) : besideBefore[1]);
    } else {
      EXPECT_EQ(besideAfter, besideBefore);
    }
    if (c.towns == 0) {
      EXPECT_FALSE(towns()->visible());
      continue;
    }
    ASSERT_TRUE(towns()->visible());
    EXPECT_EQ(towns()->rows(), c.towns);
    EXPECT_EQ(towns()->textMatrix(0, 1), QString::fromUtf16(c.firstTown));
  }
}

// A word ended as users end it (AddressWaysCases.h): its lone n is ン, the
// look-up asked as if it had been typed, the town taken with its postal
// number, what was typed on behind it (cell_ways_in_test: the list window).
TEST_F(EntryWaysInAddress, AWordEndedAnyWayIsLookedUpAsTyped) {
  forms::TextBox* line = w->Address1Txt;
  for (const WordEndCase& c : wordEndCases()) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "method " << c.method << " " << put.toStdString() << " ended "
                                    << int(c.end));
    TavimoBas.DefaultPrefNo = Variant(int16_t(c.pref));
    w->SettingAdrSearchMethod2(int16_t(c.method - 1));
    for (forms::TextBox* b : {line, w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt}) b->setText(QString());
    w->fields->forgetResults();
    clickBox(line);
    w->fields->resetAddressTyping();
    w->HideSearchGrids();
    if (c.way == PutWay::typed) {
      type(line, put);
    } else {
      for (const QString& part : put.split(u'|')) commitText(line, part);
    }
    const auto [line1, postNum] = endLine1(c.end, c.on ? U(c.on) : QString());
    EXPECT_EQ(line1, U(c.line));
    EXPECT_EQ(postNum, c.postNum ? U(c.postNum) : QString());
  }
}

// Text typed over a selection takes its place, by every way in, in both
// windows (cell_ways_in_test runs the same cases), whatever it begins with.
TEST_F(EntryWaysInAddress, TextTypedOverASelectionTakesItsPlace) {
  writeNames();
  // Method 1, whatever a test before left: "shiga" takes 滋賀県.
  w->SettingAdrSearchMethod2(0);
  enum Way { typed, onScreen, committed, pasted };
  for (const Way way : {typed, onScreen, committed, pasted}) {
    for (const SelectedOverCase& c : selectedOverCases()) {
      SCOPED_TRACE(testing::Message() << "box " << c.box << " way " << int(way));
      for (forms::TextBox* b : {w->Address2Txt, w->HomeTelNumTxt}) b->setText(QString());
      forms::TextBox* b = w->fields->box(c.box);
      if (c.box == FieldPostNum) {
        // Line 1 as the look-up wrote it for the number typed over.
        startPostal();
        type(b, QString::fromUtf16(c.before).remove(u'-'));
        ASSERT_EQ(w->Address1Txt->text(), QString::fromUtf16(kSelectedOverLine1));
      } else {
        w->Address1Txt->setText(QString::fromUtf16(kSelectedOverLine1));
        b->setText(QString::fromUtf16(c.before));
        clickBox(b);
      }
      w->HideSearchGrids();
      b->selectAll();
      const QString put = QString::fromUtf16(c.put);
      switch (way) {
        case typed: type(b, QString::fromLatin1(c.keys)); break;
        case onScreen:
          if (put.front().isDigit())
            keypadDigits(put);
          else
            tapKana(put);
          break;
        case committed: commitText(b, put); break;
        case pasted:
          QApplication::clipboard()->setText(put);
          key(b, Qt::Key_V, Qt::ControlModifier);
          break;
      }
      EXPECT_EQ(b->text(), QString::fromUtf16(c.after));
      if (c.line1) {
        EXPECT_EQ(w->Address1Txt->text(), QString::fromUtf16(c.line1));
      }
    }
  }
}

// Enter in the reading, the same in both windows (cell_ways_in_test runs the
// same cases): the names of what was typed are listed.
TEST_F(EntryWaysInAddress, EnterInTheReadingListsTheNamesOfWhatWasTyped) {
  writeNames();
  flexgrid::FlexGrid* names = grid(w->kit->SetKanjiName1, "NameGrid");
  for (const ReadingEnteredCase& c : readingEnteredCases()) {
    SCOPED_TRACE(c.typed);
    w->FuriganaNameTxt->setText(QString());
    clickBox(w->FuriganaNameTxt);
    w->HideSearchGrids();
    type(w->FuriganaNameTxt, QString::fromLatin1(c.typed));
    key(w->FuriganaNameTxt, Qt::Key_Return);
    EXPECT_EQ(w->FuriganaNameTxt->text(), U(c.reading));
    if (!c.listed) {
      // Nothing of the reading is listed: no list stands over the box.
      EXPECT_FALSE(names->visible());
      continue;
    }
    ASSERT_TRUE(names->visible());
    EXPECT_TRUE(column(names, 0).contains(U(c.listed)) || column(names, 1).contains(U(c.listed)))
        << column(names, 0).join(u' ').toStdString() << " | " << column(names, 1).join(u' ').toStdString();
  }
}

// The digits of a postal number stay the user's, typed or on the number pad,
// in both windows (cell_ways_in_test runs the same cases): the look-up that
// narrows them to one number fills address line 1, never the rest of the
// number ahead of the keys; and what it wrote goes back when the digits leave
// that number.
TEST_F(EntryWaysInAddress, PostalDigitsStayTheUsersWhereTheLookUpTakesTheNumberEarly) {
  for (const bool onPad : {false, true}) {
    for (const PostalTypedCase& c : postalTypedCases()) {
      SCOPED_TRACE(testing::Message()
                   << c.digits << " " << c.backSpaces << (onPad ? " on the pad" : " typed"));
      startPostal(QString::fromUtf16(c.line1Before));
      if (onPad)
        keypadDigits(QString::fromLatin1(c.digits));
      else
        type(w->PostNum1Txt, QString::fromLatin1(c.digits));
      const QString told = w->fields->lastNotice();
      for (int i = 0; i < c.backSpaces; ++i) {
        if (onPad)
          keypadButton("mnDeleteLeftCmd");
        else
          key(w->PostNum1Txt, Qt::Key_Backspace);
      }
      EXPECT_EQ(w->PostNum1Txt->text(), QString::fromUtf16(c.number));
      EXPECT_EQ(w->Address1Txt->text(), QString::fromUtf16(c.line1));
      EXPECT_EQ(w->Address2Txt->text(), QString::fromUtf16(c.line2));
      EXPECT_FALSE(told.contains(U(u"桁"))) << told.toStdString();
      EXPECT_EQ(told.contains(U(u"見つかりません")), c.unknown) << told.toStdString();
      EXPECT_EQ(told.contains(U(u"住所1はそのままです")), c.offered) << told.toStdString();
    }
  }
}

// What the user wrote beside a postal number's address stays in both windows
// (cell_ways_in_test runs the same cases): the number's own town, building and
// area code take the place of what the look-up wrote, beside the user's text.
TEST_F(EntryWaysInAddress, WhatTheUserWroteBesideTheAddressStays) {
  forms::TextBox* post = w->PostNum1Txt;
  for (const Between between : kBetweens) {
    for (const PostalStoryCase& c : postalStoryCases()) {
      SCOPED_TRACE(testing::Message() << c.what << ", between " << int(between));
      auto checkTold = [&] {
        const QString told = w->fields->lastNotice();
        if (c.offered) {
          EXPECT_EQ(told, editing::townOfferedNotice(QString::fromUtf16(c.offered)));
        } else {
          EXPECT_FALSE(told.contains(U(u"住所1"))) << told.toStdString();
        }
      };
      if (c.loaded) {
        // A stored member brought into the boxes (1行修正).
        for (int i = 0; i < 13; ++i) TavimoBas.MemberData[i].clear();
        TavimoBas.MemberData[2] = QString::fromUtf16(c.loaded);
        TavimoBas.MemberData[3] = QString::fromUtf16(c.line1);
        TavimoBas.MemberData[4] = QString::fromUtf16(c.line2);
        TavimoBas.MemberData[10] = QString::fromUtf16(c.tel);
        w->SetDataToTextbox();
        clickBox(post);
        w->HideSearchGrids();
      } else {
        startPostal(QString::fromUtf16(c.line1));
        w->Address2Txt->setText(QString::fromUtf16(c.line2));
        w->HomeTelNumTxt->setText(QString::fromUtf16(c.tel));
        type(post, QString::fromLatin1(c.digits));
        checkTold();
      }
      if (c.addTo) {
        clickBox(w->fields->box(c.addTo));
        type(w->fields->box(c.addTo), QString::fromUtf16(c.added));
      }
      switch (between) {
        case Between::nothing: break;
        case Between::rowLeft: clickBox(w->MailAddressTxt); break;
        case Between::escape:
          clickBox(post);
          key(post, Qt::Key_Escape);
          break;
        case Between::otherCell: clickBox(w->Address3Txt); break;
      }
      clickBox(post);
      const QString put = QString::fromLatin1(c.put);
      switch (c.then) {
        case Then::nothing: break;
        case Then::lastDigit:
          key(post, Qt::Key_Backspace);
          type(post, put);
          break;
        case Then::backSpace: key(post, Qt::Key_Backspace); break;
        case Then::pasted:
          post->selectAll();
          QApplication::clipboard()->setText(put);
          key(post, Qt::Key_V, Qt::ControlModifier);
          break;
        case Then::typedOver:
          post->selectAll();
          type(post, put);
          break;
        case Then::erased:
          post->selectAll();
          key(post, Qt::Key_Backspace);
          break;
        case Then::lastDigitLater:
          key(post, Qt::Key_Backspace);
          clickBox(w->MailAddressTxt);
          clickBox(post);
          type(post, put);
          break;
      }
      if (c.loaded) checkTold();
      EXPECT_EQ(post->text(), QString::fromUtf16(c.number));
      EXPECT_EQ(w->Address1Txt->text(), QString::fromUtf16(c.line1After));
      EXPECT_EQ(w->Address2Txt->text(), QString::fromUtf16(c.line2After));
      EXPECT_EQ(w->HomeTelNumTxt->text(), QString::fromUtf16(c.telAfter));
    }
  }
}

// Fault: a postal number picked over the line 2 typed took three undos (the
// number, with the building still beside it, then the area code, then line
// 2). One pick is one step: one undo gives every box back as it was before
// the pick, as the notice says, and one redo the pick again (cell_ways_in_test
// runs the same case).
TEST_F(EntryWaysInAddress, APickedNumberGoesBackWithEverythingItWroteInOneUndo) {
  startPostal(U(u"大通西5-3"));
  w->Address2Txt->setText(U(u"梅田3-4-5"));
  type(w->PostNum1Txt, "106610");
  const QStringList before = {"106-610", U(u"大通西5-3"), U(u"梅田3-4-5"), ""};
  auto boxes = [&] {
    return QStringList{w->PostNum1Txt->text(), w->Address1Txt->text(), w->Address2Txt->text(),
                       w->HomeTelNumTxt->text()};
  };
  ASSERT_EQ(boxes(), before);
  ASSERT_TRUE(pick(grid(w->kit->SetPostNum41, "PostNumGrid"), "106-6101"));
  const QStringList picked = {"106-6101", U(u"東京都港区六本木"), U(u"六本木ヒルズ森タワー(1階)"), "03-"};
  EXPECT_EQ(boxes(), picked);
  // Each box tells what of the user's it replaced.
  for (const auto& [box, told] :
       {std::pair{w->Address1Txt,
                  U(u"住所1の「大通西5-3」を選んだ住所に置き換えました（「戻す」で元に戻ります）")},
        std::pair{w->Address2Txt,
                  U(u"住所2の「梅田3-4-5」を選んだ建物に置き換えました（「戻す」で元に戻ります）")}}) {
    ASSERT_TRUE(box->told());
    EXPECT_EQ(box->told()->text(), told);
  }
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(boxes(), before);
  keyboardButton("mkFowordCmd");
  EXPECT_EQ(boxes(), picked);
}

// A look-up's result that would not fit where the user's own text stands is
// neither written nor told of as too long, in both windows (cell_ways_in_test
// runs the same case): the user's text stays, and nothing of theirs was refused.
TEST_F(EntryWaysInAddress, AResultBesideTheUsersTextIsNotToldOfAsTooLong) {
  w->Address2Txt->setText(U(u"梅田3-4-5"));
  editing::EditSite& site = *w->fields;
  EXPECT_FALSE(site.writeResult({5, QString(80, QChar(u'ビ')), true}));
  EXPECT_EQ(w->Address2Txt->text(), U(u"梅田3-4-5"));
  EXPECT_FALSE(w->fields->lastNotice().contains(U(u"入りきらない"))) << w->fields->lastNotice().toStdString();
}

// Fault: a Delete typed in the postal number (and Enter) asked the look-up
// about what was left without taking back the address it wrote for the number
// the digits no longer lead to: 060-002 stayed beside 大通西 (060-0042's).
TEST_F(EntryWaysInAddress, ADeleteInThePostalNumberTakesBackTheAddressOfTheNumberLeft) {
  startPostal();
  type(w->PostNum1Txt, QStringLiteral("0600042"));
  ASSERT_EQ(w->Address1Txt->text(), U(u"北海道札幌市中央区大通西"));
  w->PostNum1Txt->setSelStart(6);
  key(w->PostNum1Txt, Qt::Key_Delete);
  EXPECT_EQ(w->PostNum1Txt->text(), QStringLiteral("060-002"));
  EXPECT_EQ(w->Address1Txt->text(), QString());
  key(w->PostNum1Txt, Qt::Key_Return);
  EXPECT_EQ(w->Address1Txt->text(), QString());
}

// Fault: the two windows followed a Backspace in different orders and with
// different look-ups. A Backspace, typed or on screen, leaves the same text
// and the same list in both windows (cell_ways_in_test runs the same cases).
TEST_F(EntryWaysInAddress, ABackspaceLeavesTheSameTextAndListEitherWay) {
  writeNames();
  forms::TextBox* boxes[] = {nullptr, w->FuriganaNameTxt, nullptr, w->PostNum1Txt, w->Address1Txt};
  flexgrid::FlexGrid* lists[] = {nullptr, grid(w->kit->SetKanjiName1, "NameGrid"), nullptr,
                                 grid(w->kit->SetPostNum41, "PostNumGrid"), towns()};
  for (const BackSpaceWay way : {BackSpaceWay::typed, BackSpaceWay::onScreen}) {
    for (const BackSpaceCase& c : backSpaceCases()) {
      SCOPED_TRACE(testing::Message()
                   << "box " << c.box << " " << c.typed << " × " << c.backSpaces << " way " << int(way));
      TavimoBas.DefaultPrefNo = Variant(int16_t(1));
      w->SettingAdrSearchMethod2(int16_t(c.method - 1));
      forms::TextBox* b = boxes[c.box];
      b->setText(QString());
      clickBox(b);
      w->HideSearchGrids();
      type(b, QString::fromLatin1(c.typed));
      for (int i = 0; i < c.backSpaces; ++i) {
        if (way == BackSpaceWay::typed)
          key(b, Qt::Key_Backspace);
        else
          keyboardButton("mkDeleteLeftCmd");
      }
      EXPECT_EQ(b->text(), QString::fromUtf16(c.left));
      const flexgrid::FlexGrid* list = lists[c.box];
      EXPECT_EQ(list->visible(), c.firstRow != nullptr);
      if (!c.firstRow || !list->visible()) continue;
      EXPECT_EQ(list->rows(), c.rows);
      EXPECT_TRUE(list->textMatrix(0, 0) == QString::fromUtf16(c.firstRow) ||
                  list->textMatrix(0, 1) == QString::fromUtf16(c.firstRow))
          << list->textMatrix(0, 0).toStdString() << " " << list->textMatrix(0, 1).toStdString();
    }
  }
}

// On the national address files, when the build wrote them: towns, buildings
// and municipalities of Japan Post's data typed by every method and way in
// end as the look-up wrote them, once line 1 is left (fault: 静岡県沼津市大門町
// チョウ, …西新宿ンタービル, 東京都新宿区ウクク, …小木金田新田ン, 上狼塚ズカ,
// matsudosi left in Latin letters). cell_ways_in_test types the same sample.
class EntryWaysInNational : public EntryLine1Ends {
 protected:
  void SetUp() override {
    EntryLine1Ends::SetUp();
    if (!nationaltowns::progDb()) GTEST_SKIP() << "the national address files were not built";
    ASSERT_TRUE(nationaltowns::copyInto(path("ProgDB")));
    open();
  }
  // Address line 1 emptied with the boxes a take writes, the search method and
  // prefecture set, no list showing.
  void startLine1(int method, int pref) {
    TavimoBas.DefaultPrefNo = Variant(int16_t(pref));
    w->SettingAdrSearchMethod2(int16_t(method - 1));
    for (forms::TextBox* b : {w->Address1Txt, w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt})
      b->setText(QString());
    clickBox(w->Address1Txt);
    w->fields->resetAddressTyping();
    w->HideSearchGrids();
  }
  // Line 1 typed into by the national checks.
  nationaltowns::Window townWindow() {
    forms::TextBox* line = w->Address1Txt;
    flexgrid::FlexGrid* list = grid(w->kit->SetAddress61, "CityNameGrid");
    return {
        [=, this](int method, int pref, const QString& written) {
          startLine1(method, pref);
          if (!written.isEmpty()) commitText(line, written);
        },
        [this](QChar kana) { keyboardSends(QString(kana)); },
        [=, this](QChar key) { type(line, QString(key)); },
        [=, this](const QString& text) { commitText(line, text); },
        [=](const QString& first, const QString& name) { return nationaltowns::pickRow(list, first, name); },
        [this] { clickBox(w->Address3Txt); },
        [=] { return line->text(); },
        [this] { return w->Address2Txt->text(); },
    };
  }
};

TEST_F(EntryWaysInNational, EveryPlaceEndsAsTheLookUpWroteIt) {
  nationaltowns::Window entry = townWindow();
  nationaltowns::expectEveryPlaceAsWritten("entry window", entry);
}

// On the national files: every town whose reading ends in ン, typed with a
// single final n by every method and its word ended every way users end it,
// is written with its postal number (fault: 683 of Japan Post's 2,664 left as
// kana, 新田 シンデン among them). The suite types a few; all of them with
// TAVIMO_NATIONAL_TYPING=full (cell_ways_in_test: the list window).
TEST_F(EntryWaysInNational, EveryTownEndingInNIsTakenHoweverItsWordEnds) {
  ShowListFrm& members = forms::window<ShowListFrm>();
  const int rows = members.MemberGrid->rows();
  nationaltowns::Window entry = townWindow();
  entry.endWord = [&](WordEnd end) {
    int row = 0;
    const auto ended = endLine1(end, nationaltowns::houseNumber(), &row);
    if (end == WordEnd::stored) {
      // The list as it was: the next run registers into the same row.
      for (int c = 0; c < members.MemberGrid->cols(); ++c)
        members.MemberGrid->setTextMatrix(row, c, QString());
      members.MemberGrid->setRows(rows);
      TavimoBas.InputNum = Variant(int16_t(row));
    }
    return ended;
  };
  nationaltowns::expectEveryTownEndingInNTaken("entry window", entry);
}

// Fault: asutexi (method 4, 福岡県) stayed asutexi, and method 1
// fukuokakenmunakatashiasutexi stored 福岡県宗像市アステx: line 1 takes the
// small kana of the table's x and l rows as any other, as the kana keys.
TEST_F(EntryWaysInNational, TheSmallKanaOfXAndLAreTaken) {
  struct Case {
    int method;
    const char* typed;
    const char16_t* kana;
  };
  for (const Case& c : {Case{4, "asutexi", u"アスティ"}, Case{4, "asuteli", u"アスティ"},
                        Case{1, "fukuokakenmunakatashiasutexi", u"フクオカケンムナカタシアスティ"}}) {
    SCOPED_TRACE(c.typed);
    startLine1(c.method, 40);
    for (QChar k : U(c.kana)) keyboardSends(QString(k));
    clickBox(w->Address3Txt);
    const QString byKana = w->Address1Txt->text();
    startLine1(c.method, 40);
    type(w->Address1Txt, c.typed);
    clickBox(w->Address3Txt);
    EXPECT_EQ(w->Address1Txt->text(), byKana);
    if (c.method == 1) {
      EXPECT_EQ(byKana, U(u"福岡県宗像市アスティ"));
    }
  }
}

// On the national files: every town whose reading holds a small kana, typed
// with each small kana by its x and by its l spelling (ティ texi, teli; ッ xtu,
// ltu) by every method and line 1 left by Tab, is written with its postal
// number. The suite types a few; all of them with TAVIMO_NATIONAL_TYPING=full
// (cell_ways_in_test: the list window).
TEST_F(EntryWaysInNational, EveryTownWithASmallKanaIsTakenByItsXAndLSpellings) {
  nationaltowns::Window entry = townWindow();
  entry.endWord = [&](WordEnd end) { return endLine1(end, nationaltowns::houseNumber()); };
  nationaltowns::expectEveryTownWithSmallKanaTaken("entry window", entry);
}

// Places as users put them on the national files: every municipality with
// hiragana committed and pasted, then a town of it typed (fault: 埼玉県さいたま市桜区
// became 埼玉県さいたま市市桜区 and its towns were never found); every two cities
// whose readings begin alike, the shorter's town typed after it (fault:
// ツルガシマツバチョウ wrote 埼玉県鶴ヶ島市ツバチョウ). The suite types every
// third of them; the DISABLED_ test every one (--gtest_also_run_disabled_tests).
class EntryWaysInNationalPlaces : public EntryWaysInNational {
 protected:
  nationalplaces::Window window() {
    forms::TextBox* line = w->Address1Txt;
    flexgrid::FlexGrid* list = grid(w->kit->SetAddress61, "CityNameGrid");
    return {
        [=, this](int method, int pref) { startLine1(method, pref); },
        [=, this](const QString& text) { commitText(line, text); },
        [=, this](const QString& text) {
          QApplication::clipboard()->setText(text);
          key(line, Qt::Key_V, Qt::ControlModifier);
        },
        [=, this](QChar kana) { keyboardSends(QString(kana)); },
        [=, this](QChar key) { type(line, QString(key)); },
        [=, this] { return line->text(); },
        [=, this] {
          QStringList names;
          if (list->visible())
            for (int r = 0; r < list->rows(); ++r) names << list->textMatrix(r, 1);
          return names;
        },
        [=](const QString& first, const QString& name) { return nationaltowns::pickRow(list, first, name); },
        [this] { clickBox(w->Address3Txt); },
        [this] { return w->PostNum1Txt->text(); },
        [this] { return w->Address2Txt->text(); },
    };
  }
  void typeAll(size_t step) {
    nationalplaces::Window entry = window();
    nationalplaces::expectAllFound("entry window", entry, step);
  }
};

TEST_F(EntryWaysInNationalPlaces, PlacesWrittenAndCitiesReadAlikeAreFound) { typeAll(3); }
TEST_F(EntryWaysInNationalPlaces, DISABLED_EveryPlaceWrittenAndEveryCityReadAlikeIsFound) { typeAll(1); }

// Fault: 沼津市 committed or pasted without its prefecture never looked up the
// town typed after it (daimonchou), and sakurashiyu-karigaoka (method 2) kept
// its "-" behind the city the wait for 佐倉市 and さくら市 took. Every
// municipality written without its prefecture, then a town of it typed; every
// town whose reading holds ー typed after every kind of take (a sample; all of
// them with TAVIMO_NATIONAL_TYPING=full).
TEST_F(EntryWaysInNationalPlaces, CitiesWithoutTheirPrefectureAndTownsWithALongVowelAreFound) {
  nationalplaces::Window entry = window();
  nationalplaces::expectWrittenAndLongVowels("entry window", entry);
}

// The postal numbers of the national file leave no address beside a number
// it does not belong to, and every number writes its address
// (cell_ways_in_test: the same in the list window).
TEST_F(EntryWaysInNational, EveryPostalNumberWritesItsOwnAddressAndNoOther) {
  flexgrid::FlexGrid* list = grid(w->kit->SetPostNum41, "PostNumGrid");
  nationalpostal::Window entry{
      [&](const QString& line1) {
        for (forms::TextBox* b : {w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt}) b->setText(QString());
        w->Address1Txt->setText(line1);
        w->fields->forgetResults();
        w->fields->tell(FieldPostNum, QString());
        clickBox(w->PostNum1Txt);
        w->HideSearchGrids();
      },
      [&](QChar digit) { type(w->PostNum1Txt, QString(digit)); },
      [&](const QString& number) {
        w->PostNum1Txt->setText(number);
        w->kit->setPostNum(number);
        return list->visible() ? list->rows() : 0;
      },
      [&](int row) {
        list->setTopRow(row);
        clickGridCell(list, row, 0);
      },
      [&] { return w->Address1Txt->text(); },
      [&] { return w->PostNum1Txt->text(); },
      [&] { return w->fields->lastNotice(); },
  };
  nationalpostal::expectAddressesOfTheirNumbers("entry window", entry, *nationaltowns::progDb());
}

}  // namespace

namespace {

// The caret-and-selection table (cell_ways_in_test runs it too) in the entry
// window: the on-screen keys are the large-key keyboard's kana keys (with
// 「カナ入力」 on for the name, as the name takes kana only so), its alphabet
// keys for the mail, and the number keypad's digits.
class EntryCaretTable : public EntryWaysInAddress, public caretsel::TableUser {
 protected:
  forms::TextBox* boxWith(int field, const QString& text) override {
    forms::TextBox* b = w->fields->box(field);
    if (!b) return nullptr;
    w->KanaKeyLbl_Click();
    for (forms::TextBox* beside : {w->PostNum1Txt, w->Address1Txt, w->Address2Txt, w->HomeTelNumTxt})
      beside->setText(QString());
    b->setText(text);
    w->fields->resetAddressTyping();
    w->HideSearchGrids();
    return b;
  }
  void pressKeys(int field, const QString& put) override {
    if (field == caretsel::kName) caretsel::userClick(keyboardWidget("KatakanaYesNoLbl"), QPoint(4, 4));
    for (QChar c : put) {
      if (c.isDigit()) {
        const std::optional<QPointF> at = keypadKeyAt(QString(c));
        ASSERT_TRUE(at);
        caretsel::userTap(numberKeys(), numberKeys()->unitsToPixels(*at).toPoint());
      } else if (c.unicode() < 128) {
        caretsel::userTap(kanaKeys(), kanaKeys()->unitsToPixels(caretsel::letterKeyAt(c, 80)).toPoint());
      } else {
        const std::optional<QPointF> at = kanaKeyAt(c);
        ASSERT_TRUE(at) << QString(c).toStdString();
        caretsel::userTap(kanaKeys(), kanaKeys()->unitsToPixels(*at).toPoint());
      }
    }
    if (field == caretsel::kName) caretsel::userClick(keyboardWidget("KatakanaYesNoLbl"), QPoint(4, 4));
  }
  // The large-key keyboard's ← and →.
  void pressErase(int, bool backSpace) override {
    QWidget* button = keyboardWidget(backSpace ? "mkDeleteLeftCmd" : "mkDeleteRightCmd");
    caretsel::userTap(button, button->rect().center());
  }
};

// Fault: a key of the on-screen keyboard over a selection was put in beside
// it (ヤマダ　タロウ selected, ウ → ヤマダ　タロウウ; 060-0001 selected, 1 →
// 「郵便番号は7桁までです」): the press on the key took the focus, and the box
// dropped its selection with it. A double-click in a postal number or a
// telephone selected one group of its digits.
TEST_F(EntryCaretTable, TextGoesWhereTheCaretOrSelectionStands) {
  writeNames();
  caretsel::run(*this, caretsel::rowsRun([](int box) { return box != caretsel::kFindBox; }));
}

}  // namespace
