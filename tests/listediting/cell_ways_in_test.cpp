// Every way text reaches a cell editor of the list window (a key typed on the
// physical keyboard, a key of the window's keyboard, an input method's commit,
// a paste) goes through the column's rule to the same text and asks the same
// look-up, on the real window with its look-ups; romaji at the reading's last
// place and words of an address abroad.
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include "support/AddressFileWriter.h"
#include "support/AddressFixture.h"
#include "support/AddressWaysCases.h"
#include "support/BackSpaceCases.h"
#include "support/CaretSelectionTable.h"
#include "support/CellEditingFixture.h"
#include "support/InputMethod.h"
#include "support/NationalPlaceTyping.h"
#include "support/NationalPostalNumbers.h"
#include "support/NationalTownTyping.h"
#include "support/PostalStoryCases.h"
#include "support/PostalTypedCases.h"
#include "support/ReadingRomajiCases.h"
#include "support/SelectedOverCases.h"

namespace {

// The four ways text reaches a cell, and a case of one.
enum Way { typedKeys, padKeys, committed, pasted };
struct WayIn {
  int col;
  Way way;
  const char16_t* put;
  const char16_t* text;
};

class CellWaysIn : public NamedCellEditingTest<true> {
 protected:
  void SetUp() override {
    NamedCellEditingTest<true>::SetUp();
    addressfixture::writeAll(path("ProgDB"));
  }
  // The address file with its postal-number index (104-0053 東京都中央区晴海 ...)
  // in place of the town search's.
  void usePostalIndex() { ASSERT_TRUE(fixture::sampleAddresses().write(path("ProgDB/JpnAdrDB4.sdb"))); }
  bool gridShown(automation::ControlSite* site) const {
    return site->getProperty(QStringLiteral("GridVisible")).toBool();
  }
  // 060-0001 typed over the whole postal number of row `row`: its own town,
  // no line 2 and its area code, nothing of what the row held before.
  void retypedSapporo(int row) {
    key(3, Qt::Key_A, QString(), Qt::ControlModifier);
    type(3, "0600001");
    key(3, Qt::Key_Return);
    EXPECT_EQ(cell(row, 4), U(u"北海道札幌市中央区北一条西"));
    EXPECT_EQ(cell(row, 5), "");
    EXPECT_EQ(cell(row, 11), "011-");
  }
  // Ctrl+V in the editor of column c.
  void paste(int c, const QString& text) {
    QApplication::clipboard()->setText(text);
    key(c, Qt::Key_V, QString(), Qt::ControlModifier);
  }
  // The editor of (r, c) open and emptied, no pick grid showing.
  // Puts `put` into the open editor of column `col` the way `way` brings it:
  // keys of a physical keyboard, keys of the window's pads (kana for the
  // reading and address line 1, digits elsewhere), a commit or a paste.
  void putIn(int col, Way way, const QString& put, forms::TextBox& e) {
    switch (way) {
      case typedKeys: type(col, put); break;
      case padKeys:
        if (col == 1 || col == 4)
          kanaKeys(put);
        else
          numberKeys(put);
        break;
      case committed: commitText(&e, put); break;
      case pasted: paste(col, put); break;
    }
  }

  forms::TextBox& emptyCell(int r, int c) {
    forms::TextBox& e = openCell(r, c);
    functionKey("Clear");
    cells().HideSearchGrids();
    return e;
  }
  // The window on the national address files (false: the build wrote none).
  bool openNational() {
    if (!nationaltowns::progDb()) return false;
    EXPECT_TRUE(nationaltowns::copyInto(path("ProgDB")));
    open();
    showKeyboard();
    return true;
  }
  // Ends the word typed last into the address cell of row 1 as users end it
  // (AddressWaysCases.h), `on` typed on behind it: line 1 (the editor's text
  // while it is open, else the cell) and the postal number's cell.
  std::pair<QString, QString> endLine1(WordEnd end, const QString& on) {
    // The editor shows again after a take, as it does between the user's keys.
    settle();
    switch (end) {
      case WordEnd::tab: key(4, Qt::Key_Tab); break;
      case WordEnd::click: openCell(1, 6); break;
      case WordEnd::enter: key(4, Qt::Key_Return); break;
      case WordEnd::stored:
        files().choose(path("members.csv"));
        list->SaveDataCmd->click();
        break;
      case WordEnd::typedOn: type(4, on); return {ed(4).text(), cell(1, 3)};
    }
    settle();
    return {cell(1, 4), cell(1, 3)};
  }
  // Line 1 typed into by the national checks: the address cell of row 1, read
  // from its editor, and from the cell once left.
  forms::TextBox* nationalLine_ = nullptr;
  bool nationalLeft_ = false;
  nationaltowns::Window townWindow() {
    auto* towns = list->kit->SetAddress61->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
    return {
        [this](int method, int pref, const QString& written) {
          nationalLeft_ = false;
          nationalLine_ = &startAddressCell(method, pref);
          if (!written.isEmpty()) commitText(nationalLine_, written);
        },
        [this](QChar kana) { list->KanaABCQuorinOCX1_mkOutputChr(QString(kana)); },
        [this](QChar key) { type(4, QString(key)); },
        [this](const QString& text) { commitText(nationalLine_, text); },
        [=](const QString& first, const QString& name) { return nationaltowns::pickRow(towns, first, name); },
        [this] {
          openCell(1, 6);
          nationalLeft_ = true;
        },
        [this] { return nationalLeft_ ? cell(1, 4) : nationalLine_->text(); },
        [this] { return cell(1, 5); },
    };
  }
  // Line 1 typed into by the national checks that end its word as users do
  // (nationaltowns::Window::endWord).
  nationaltowns::Window townWindowEndingWords() {
    nationaltowns::Window w = townWindow();
    w.start = [this, start = w.start](int method, int pref, const QString& written) {
      start(method, pref, QString());
      // A tap into the emptied editor: the user works in it again.
      QTest::mouseClick(nationalLine_, Qt::LeftButton);
      if (!written.isEmpty()) commitText(nationalLine_, written);
    };
    w.endWord = [this](WordEnd end) {
      nationalLeft_ = end != WordEnd::typedOn;
      return endLine1(end, nationaltowns::houseNumber());
    };
    return w;
  }
  // The address cell of row 1 open and emptied with the cells a take writes,
  // the search method and prefecture set.
  forms::TextBox& startAddressCell(int method, int pref) {
    TavimoBas.DefaultPrefNo = Variant(int16_t(pref));
    list->SettingAdrSearchMethod2(Variant(int16_t(method - 1)));
    for (int col : {3, 5, 11}) list->MemberGrid->setTextMatrix(1, col, QString());
    forms::TextBox& e = emptyCell(1, 4);
    cells().ResetAddressTypingState();
    return e;
  }
};

// Fault: a postal number committed or pasted into the postal cell was never
// looked up, kana committed into address line 1 stayed hiragana and searched
// nothing, and the telephone and date cells refused full-width digits whole.

// The address look-up's towns of 東京都: アカサカ lists 赤坂, however it came.
TEST_F(CellWaysIn, KanaIntoAddressLine1AreSearchedHoweverTheyCome) {
  open();
  showKeyboard();
  list->SettingAdrSearchMethod2(Variant(int16_t(3)));
  const WayIn cases[] = {
      {4, typedKeys, u"akasaka", u"アカサカ"},
      {4, padKeys, u"アカサカ", u"アカサカ"},
      {4, committed, u"あかさか", u"アカサカ"},
      {4, pasted, u"ｱｶｻｶ", u"アカサカ"},
  };
  for (const WayIn& c : cases) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "way " << c.way << " " << put.toStdString());
    forms::TextBox& e = emptyCell(1, 4);
    putIn(4, c.way, put, e);
    EXPECT_EQ(e.text(), QString::fromUtf16(c.text));
    EXPECT_TRUE(gridShown(list->kit->SetAddress61));
  }
}

TEST_F(CellWaysIn, EachWayInGivesTheSameTextAndLookUp) {
  usePostalIndex();
  open();
  showKeyboard();
  const WayIn cases[] = {
      {1, typedKeys, u"yamada", u"ヤマダ"},
      {1, padKeys, u"ヤマ", u"ヤマ"},
      {1, committed, u"やまだ", u"ヤマダ"},
      {1, pasted, u"ﾔﾏﾀﾞ", u"ヤマダ"},
      {3, typedKeys, u"1040053", u"104-0053"},
      {3, padKeys, u"1040053", u"104-0053"},
      {3, committed, u"１０４００５３", u"104-0053"},
      {3, pasted, u"1040053", u"104-0053"},
      {11, typedKeys, u"0312345678", u"0312345678"},
      {11, padKeys, u"0312345678", u"0312345678"},
      {11, committed, u"０３１２３４５６７８", u"0312345678"},
      {11, pasted, u"０３－１２３４－５６７８", u"03-1234-5678"},
      {8, typedKeys, u"2024", u"2024"},
      {8, padKeys, u"2024", u"2024"},
      {8, committed, u"２０２４", u"2024"},
      {8, pasted, u"２０２４", u"2024"},
  };
  for (const WayIn& c : cases) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "column " << c.col << " way " << c.way << " " << put.toStdString());
    // Each postal case starts from a row with no address: the one looked up goes in.
    list->MemberGrid->setTextMatrix(1, 4, QString());
    forms::TextBox& e = emptyCell(1, c.col);
    putIn(c.col, c.way, put, e);
    EXPECT_EQ(e.text(), QString::fromUtf16(c.text));
    EXPECT_TRUE(cells().lastNotice().isEmpty()) << cells().lastNotice().toStdString();
    // The look-up of the column answered as it does to the keys.
    if (c.col == 1) {
      EXPECT_TRUE(gridShown(list->kit->SetKanjiName1));
    }
    if (c.col == 3) {
      EXPECT_EQ(cell(1, 4), U(u"東京都中央区晴海"));
    }
  }
  // An input method commits the n waiting as Enter was pressed: ン.
  forms::TextBox& reading = emptyCell(1, 1);
  commitText(&reading, U(u"けｎ"));
  EXPECT_EQ(reading.text(), U(u"ケン"));
}

// Fault: romaji in the reading cell past its 16th kana left its letter or
// changed the kana; a key of the window's keyboard that a cell refused was
// refused without a word.
TEST_F(CellWaysIn, RefusalsAreWholeAndTold) {
  open();
  showKeyboard();
  const QString a15 = U(u"ア").repeated(15);
  for (const ReadingRomajiCase& c : readingRomajiCases()) {
    SCOPED_TRACE(c.typed);
    forms::TextBox& reading = emptyCell(2, 1);
    type(1, QString("a").repeated(15));
    ASSERT_EQ(reading.text(), a15);
    type(1, c.typed);
    EXPECT_EQ(reading.text(), c.reading);
    if (c.told)
      EXPECT_TRUE(cells().lastNotice().contains(QString::fromUtf16(c.told)))
          << cells().lastNotice().toStdString();
    else
      EXPECT_TRUE(cells().lastNotice().isEmpty()) << cells().lastNotice().toStdString();
  }
  // The number pad's digit into a whole postal number, a kana key into it.
  forms::TextBox& post = emptyCell(2, 3);
  numberKeys("1600023");
  numberKey("8");
  EXPECT_EQ(post.text(), "160-0023");
  EXPECT_TRUE(cells().lastNotice().contains(U(u"7桁"))) << cells().lastNotice().toStdString();
  kanaKey(u'ア');
  EXPECT_EQ(post.text(), "160-0023");
  EXPECT_EQ(cells().lastNotice(), U(u"「ア」は入力できません"));
  // A year committed into a whole join year is told as it was committed.
  forms::TextBox& year = emptyCell(2, 8);
  numberKeys("1999");
  commitText(&year, U(u"２０２４"));
  EXPECT_EQ(year.text(), "1999");
  EXPECT_TRUE(cells().lastNotice().contains(U(u"「２０２４」は入りません")))
      << cells().lastNotice().toStdString();
}

TEST_F(CellWaysIn, RomajiIsTypedAsAnInputMethodTypesIt) {
  open();
  showKeyboard();
  for (const ReadingTypedCase& c : readingTypedCases()) {
    SCOPED_TRACE(c.typed);
    forms::TextBox& reading = emptyCell(2, 1);
    type(1, c.typed);
    EXPECT_EQ(reading.text(), U(c.reading));
    openCell(2, 2);
    EXPECT_EQ(cell(2, 1), U(c.left ? c.left : c.reading));
  }
}

// Enter in the reading cell, the same readings as the entry window's
// (entry_ways_in_test runs the same cases): the cell keeps the word typed as
// it ends, and the editor moves on to the name.
TEST_F(CellWaysIn, EnterInTheReadingKeepsTheWordTypedAndMovesOn) {
  open();
  showKeyboard();
  for (const ReadingEnteredCase& c : readingEnteredCases()) {
    SCOPED_TRACE(c.typed);
    emptyCell(2, 1);
    type(1, c.typed);
    key(1, Qt::Key_Return);
    EXPECT_EQ(cell(2, 1), U(c.reading));
    EXPECT_EQ(cells().CurrentCol, 2);
  }
}

// On the address files built from the sample of tests/data/address.
TEST_F(CellWaysIn, EveryWayInTakesTheSameStepsOfTheAddressLookUp) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  const Way ways[] = {typedKeys, padKeys, committed, pasted};
  for (const AddressWayCase& c : allAddressWayCases()) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "method " << c.method << " way " << int(c.way) << " "
                                    << put.toStdString());
    TavimoBas.DefaultPrefNo = Variant(int16_t(c.pref));
    list->SettingAdrSearchMethod2(Variant(int16_t(c.method - 1)));
    const int beside[] = {3, 5, 11};
    // A take kept writes the cells beside line 1 where the user typed nothing.
    if (c.postNum || c.line2)
      for (int col : beside) list->MemberGrid->setTextMatrix(1, col, QString());
    forms::TextBox& e = emptyCell(1, 4);
    cells().ResetAddressTypingState();
    QStringList besideBefore;
    for (int col : beside) besideBefore << cell(1, col);
    if (c.way == PutWay::onScreen) {
      for (QChar k : put) {
        if (k.isDigit())
          numberKey(QString(k));
        else
          kanaKey(k);
      }
    } else {
      putIn(4, ways[int(c.way)], put, e);
    }
    if (c.then) kanaKeys(QString::fromUtf16(c.then));
    if (c.left) openCell(1, 6);
    EXPECT_EQ(c.left ? cell(1, 4) : e.text(), QString::fromUtf16(c.line));
    QStringList besideAfter;
    for (int col : beside) besideAfter << cell(1, col);
    if (c.postNum || c.line2) {
      EXPECT_EQ(besideAfter[0], c.postNum ? QString::fromUtf16(c.postNum) : besideBefore[0]);
      EXPECT_EQ(besideAfter[1], c.line2 ? QString::fromUtf16(c.line2) : besideBefore[1]);
    } else {
      EXPECT_EQ(besideAfter, besideBefore);
    }
    flexgrid::FlexGrid* towns =
        list->kit->SetAddress61->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
    if (c.towns == 0) {
      EXPECT_FALSE(gridShown(list->kit->SetAddress61));
      continue;
    }
    ASSERT_TRUE(gridShown(list->kit->SetAddress61));
    EXPECT_EQ(towns->rows(), c.towns);
    EXPECT_EQ(towns->textMatrix(0, 1), QString::fromUtf16(c.firstTown));
  }
}

// A word ended as users end it (AddressWaysCases.h): its lone n is ン, the
// look-up asked as if it had been typed, the town taken with its postal
// number, what was typed on behind it (entry_ways_in_test: the entry window).
TEST_F(CellWaysIn, AWordEndedAnyWayIsLookedUpAsTyped) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  for (const WordEndCase& c : wordEndCases()) {
    const QString put = QString::fromUtf16(c.put);
    SCOPED_TRACE(testing::Message() << "method " << c.method << " " << put.toStdString() << " ended "
                                    << int(c.end));
    TavimoBas.DefaultPrefNo = Variant(int16_t(c.pref));
    list->SettingAdrSearchMethod2(Variant(int16_t(c.method - 1)));
    for (int col : {3, 5, 11}) list->MemberGrid->setTextMatrix(1, col, QString());
    forms::TextBox& e = emptyCell(1, 4);
    cells().ResetAddressTypingState();
    // A tap into the emptied editor: the user works in it again.
    QTest::mouseClick(&e, Qt::LeftButton);
    if (c.way == PutWay::typed) {
      type(4, put);
    } else {
      for (const QString& part : put.split(u'|')) commitText(&e, part);
    }
    const auto [line1, postNum] = endLine1(c.end, c.on ? U(c.on) : QString());
    EXPECT_EQ(line1, U(c.line));
    EXPECT_EQ(postNum, c.postNum ? U(c.postNum) : QString());
  }
}

// Fault: "1234 main st" typed into the address cell with 住所自動入力 on was
// stored as "1234 マイn st". Romaji becomes kana only a whole word at a time;
// a word begun with a capital letter stays as typed (Honolulu), and a word
// the table spells wholly becomes kana, its small kana of "x" and "l" too.
TEST_F(CellWaysIn, AnAddressAbroadStaysAsTyped) {
  open();
  showKeyboard();
  struct Case {
    const char* typed;
    const char16_t* line;
  };
  const Case cases[] = {
      {"1234 main st", u"1234 main st"},
      {"oak st", u"oak st"},
      {"tokyo", u"トキョ"},
      {"Honolulu", u"Honolulu"},
      {"1600 kapiolani blvd", u"1600 kapiolani blvd"},
      {"kaltuta", u"カッタ"},
      {"Waikiki", u"Waikiki"},
      {"tokyo 1-2 Tower", u"トキョ 1-2 Tower"},
  };
  // The towns of 東京都 first: no prefecture taken at the first kana typed
  // (ホ would take 北海道, the one prefecture whose reading begins so).
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  list->SettingAdrSearchMethod2(Variant(int16_t(3)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    forms::TextBox& line = emptyCell(3, 4);
    type(4, c.typed);
    EXPECT_EQ(line.text(), QString::fromUtf16(c.line));
  }
  openCell(2, 2);
  EXPECT_EQ(cell(3, 4), U(u"トキョ 1-2 Tower"));
  // A cell left with its last word still waiting ("1234 オアk" in the editor)
  // stores the word as it was typed; a lone n waiting ends the word as ン.
  for (const auto& [typed, left] :
       {std::pair{"1234 oak", u"1234 oak"}, std::pair{"1234 main", u"1234 マイン"}}) {
    emptyCell(3, 4);
    type(4, typed);
    openCell(2, 2);
    EXPECT_EQ(cell(3, 4), U(left));
  }
  // With the keyboard's 「カナ入力」 on, nothing typed becomes kana.
  modeLabel("KatakanaYesNoLbl");
  forms::TextBox& latin = emptyCell(3, 4);
  type(4, "aoyama");
  EXPECT_EQ(latin.text(), "aoyama");
}

// Text typed over a selection takes its place, by every way in, in both
// windows (entry_ways_in_test runs the same cases), whatever it begins with.
TEST_F(CellWaysIn, TextTypedOverASelectionTakesItsPlace) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  for (const Way way : {typedKeys, padKeys, committed, pasted}) {
    for (const SelectedOverCase& c : selectedOverCases()) {
      SCOPED_TRACE(testing::Message() << "column " << c.box << " way " << way);
      for (int col : {5, 11}) list->MemberGrid->setTextMatrix(1, col, QString());
      if (c.box == 3) {
        // Line 1 as the look-up wrote it for the number typed over.
        list->MemberGrid->setTextMatrix(1, 4, QString());
        emptyCell(1, 3);
        type(3, QString::fromUtf16(c.before).remove(u'-'));
        ASSERT_EQ(cell(1, 4), QString::fromUtf16(kSelectedOverLine1));
      } else {
        list->MemberGrid->setTextMatrix(1, 4, QString::fromUtf16(kSelectedOverLine1));
        list->MemberGrid->setTextMatrix(1, c.box, QString::fromUtf16(c.before));
      }
      forms::TextBox& e = openCell(1, c.box);
      cells().HideSearchGrids();
      e.selectAll();
      putIn(c.box, way, way == typedKeys ? QString::fromLatin1(c.keys) : QString::fromUtf16(c.put), e);
      EXPECT_EQ(e.text(), QString::fromUtf16(c.after));
      // Line 1 open in the editor is read there; the grid holds it once left.
      if (c.line1) {
        EXPECT_EQ(c.box == 4 ? e.text() : cell(1, 4), QString::fromUtf16(c.line1));
      }
    }
  }
}

// The digits of a postal number stay the user's, typed or on the number pad,
// in both windows (entry_ways_in_test runs the same cases): the look-up that
// narrows them to one number fills address line 1, never the rest of the
// number ahead of the keys; and what it wrote goes back when the digits leave
// that number.
TEST_F(CellWaysIn, PostalDigitsStayTheUsersWhereTheLookUpTakesTheNumberEarly) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  for (const bool onPad : {false, true}) {
    for (const PostalTypedCase& c : postalTypedCases()) {
      SCOPED_TRACE(testing::Message()
                   << c.digits << " " << c.backSpaces << (onPad ? " on the pad" : " typed"));
      for (int col : {5, 11}) list->MemberGrid->setTextMatrix(1, col, QString());
      list->MemberGrid->setTextMatrix(1, 4, QString::fromUtf16(c.line1Before));
      forms::TextBox& post = emptyCell(1, 3);
      if (onPad)
        numberKeys(QString::fromLatin1(c.digits));
      else
        type(3, QString::fromLatin1(c.digits));
      const QString told = cells().lastNotice();
      for (int i = 0; i < c.backSpaces; ++i) {
        if (onPad)
          functionKey("BS");
        else
          key(3, Qt::Key_Backspace);
      }
      EXPECT_EQ(post.text(), QString::fromUtf16(c.number));
      EXPECT_EQ(list->MemberGrid->textMatrix(1, 4), QString::fromUtf16(c.line1));
      EXPECT_EQ(list->MemberGrid->textMatrix(1, 5), QString::fromUtf16(c.line2));
      EXPECT_FALSE(told.contains(U(u"桁"))) << told.toStdString();
      EXPECT_EQ(told.contains(U(u"見つかりません")), c.unknown) << told.toStdString();
      EXPECT_EQ(told.contains(U(u"住所1はそのままです")), c.offered) << told.toStdString();
    }
  }
}

// What the user wrote beside a postal number's address stays in both windows
// (entry_ways_in_test runs the same cases), whatever the user does between:
// the list keeps what its look-ups wrote into a row while the row's cells hold
// it, across another row, Esc and another cell.
TEST_F(CellWaysIn, WhatTheUserWroteBesideTheAddressStays) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  for (const Between between : kBetweens) {
    for (const PostalStoryCase& c : postalStoryCases()) {
      SCOPED_TRACE(testing::Message() << c.what << ", between " << int(between));
      auto checkTold = [&] {
        const QString told = cells().lastNotice();
        if (c.offered) {
          EXPECT_EQ(told, editing::townOfferedNotice(QString::fromUtf16(c.offered)));
        } else {
          EXPECT_FALSE(told.contains(U(u"住所1"))) << told.toStdString();
        }
      };
      list->MemberGrid->setTextMatrix(1, 4, QString::fromUtf16(c.line1));
      list->MemberGrid->setTextMatrix(1, 5, QString::fromUtf16(c.line2));
      list->MemberGrid->setTextMatrix(1, 11, QString::fromUtf16(c.tel));
      if (c.loaded) {
        // A member file's row: nothing of it was written by a look-up.
        list->MemberGrid->setTextMatrix(1, 3, QString::fromUtf16(c.loaded));
        cells().forgetRowResults();
      } else {
        emptyCell(1, 3);
        type(3, QString::fromLatin1(c.digits));
        checkTold();
        key(3, Qt::Key_Return);
      }
      if (c.addTo) {
        openCell(1, c.addTo);
        key(c.addTo, Qt::Key_End);
        type(c.addTo, QString::fromUtf16(c.added));
        key(c.addTo, Qt::Key_Return);
      }
      switch (between) {
        case Between::nothing: break;
        case Between::rowLeft: openCell(2, 3); break;
        case Between::escape:
          openCell(1, 6);
          key(6, Qt::Key_Escape);
          break;
        case Between::otherCell: openCell(1, 7); break;
      }
      forms::TextBox& post = openCell(1, 3);
      const QString put = QString::fromLatin1(c.put);
      switch (c.then) {
        case Then::nothing: break;
        case Then::lastDigit:
          key(3, Qt::Key_End);
          key(3, Qt::Key_Backspace);
          type(3, put);
          break;
        case Then::backSpace:
          key(3, Qt::Key_End);
          key(3, Qt::Key_Backspace);
          break;
        case Then::pasted:
          key(3, Qt::Key_A, QString(), Qt::ControlModifier);
          paste(3, put);
          break;
        case Then::typedOver:
          key(3, Qt::Key_A, QString(), Qt::ControlModifier);
          type(3, put);
          break;
        case Then::erased:
          key(3, Qt::Key_A, QString(), Qt::ControlModifier);
          key(3, Qt::Key_Backspace);
          break;
        case Then::lastDigitLater:
          key(3, Qt::Key_End);
          key(3, Qt::Key_Backspace);
          openCell(2, 3);
          openCell(1, 3);
          key(3, Qt::Key_End);
          type(3, put);
          break;
      }
      if (c.loaded) checkTold();
      EXPECT_EQ(post.text(), QString::fromUtf16(c.number));
      key(3, Qt::Key_Return);
      EXPECT_EQ(cell(1, 3), QString::fromUtf16(c.number));
      EXPECT_EQ(cell(1, 4), QString::fromUtf16(c.line1After));
      EXPECT_EQ(cell(1, 5), QString::fromUtf16(c.line2After));
      EXPECT_EQ(cell(1, 11), QString::fromUtf16(c.telAfter));
    }
  }
}

// What a row's look-ups wrote follows its member wherever the rows move:
// another number then takes the place of the building and area code they wrote.
TEST_F(CellWaysIn, WhatTheLookUpsWroteFollowsTheMemberWhereverTheRowsMove) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  auto marked = [](ShowListFrm& l, int row) {
    l.ClickedRow = int16_t(row);
    l.ClickedCol = 0;
  };
  const struct {
    const char* command;
    int row;  // the member's row before the rows move
    std::function<void(ShowListFrm&)> run;
  } cases[] = {
      {"insert above", 1,
       [&](ShowListFrm& l) {
         marked(l, 1);
         l.InsertOneLineMenu_Click();
       }},
      {"delete above", 3,
       [&](ShowListFrm& l) {
         marked(l, 1);
         l.DeleteOneLineMenu_Click();
       }},
      {"sort", 1,
       [](ShowListFrm& l) {
         l.SortCmd_Click();
         forms::window<SortFrm>().Sort2Cmd->click();
         forms::unloadWindow<SortFrm>();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    open();
    const QString member = cell(c.row, 2);
    for (int col : {4, 5, 11}) list->MemberGrid->setTextMatrix(c.row, col, QString());
    emptyCell(c.row, 3);
    type(3, "1416028");
    key(3, Qt::Key_Return);
    ASSERT_EQ(cell(c.row, 5), U(u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)"));
    msg().answer(forms::vbOK);  // the delete's question
    c.run(*list);
    int row = 1;
    while (row < list->MemberGrid->rows() && cell(row, 2) != member) ++row;
    ASSERT_NE(row, c.row);
    openCell(row, 3);
    retypedSapporo(row);
    TavimoBas.QuittingFlag = kTrue;
    forms::unloadWindow<ShowListFrm>();
    forms::doEvents();
  }
}

// A spare row below the members (one without a member number) keeps what its
// look-ups wrote by its place while another row is edited, and keeps it once
// a reading typed into it makes it a member with a number.
TEST_F(CellWaysIn, ASpareRowKeepsWhatItsLookUpsWroteAsItBecomesAMember) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  const int row = 5;
  ASSERT_EQ(cell(row, 22), "");
  emptyCell(row, 3);
  type(3, "1416028");
  key(3, Qt::Key_Return);
  ASSERT_EQ(cell(row, 5), U(u"ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)"));
  openCell(2, 3);
  openCell(row, 1);
  type(1, "yamada");
  openCell(row, 3);
  ASSERT_NE(cell(row, 22), "");
  retypedSapporo(row);
}

// Fault: a postal number picked over the line 2 typed took four undos, the
// first leaving 060-0001 beside 東京都港区六本木 and the building. One edit of
// the row, with everything its pick wrote, is one step: one undo gives every
// cell back as it was before the edit, and one redo the edit again
// (entry_ways_in_test runs the same case).
TEST_F(CellWaysIn, APickedNumberGoesBackWithEverythingItWroteInOneUndo) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  const QStringList before = {"060-0001", U(u"大通西5-3"), U(u"梅田3-4-5"), ""};
  const int cols[] = {3, 4, 5, 11};
  auto cellsOfRow = [&] {
    QStringList texts;
    for (int c : cols) texts << cell(1, c);
    return texts;
  };
  for (int i = 0; i < 4; ++i) list->MemberGrid->setTextMatrix(1, cols[i], before[i]);
  openCell(1, 3);
  key(3, Qt::Key_A, QString(), Qt::ControlModifier);
  type(3, "106610");
  flexgrid::FlexGrid* numbers =
      list->kit->SetPostNum41->control()->findChild<flexgrid::FlexGrid*>(QStringLiteral("PostNumGrid"));
  int row = 0;
  while (row < numbers->rows() && numbers->textMatrix(row, 0) != "106-6101") ++row;
  ASSERT_LT(row, numbers->rows());
  clickGridCell(numbers, row, 0);
  settle();
  // Fault: only line 2's was told, both being told under the one editor.
  EXPECT_EQ(cells().lastNotice(), U(u"住所1の「大通西5-3」を選んだ住所に、住所2の「梅田3-4-5」を選んだ建物に"
                                    u"置き換えました（「戻す」で元に戻ります）"));
  functionKey("Return");
  EXPECT_EQ(cellsOfRow(), before);
  functionKey("Fwd");
  EXPECT_EQ(cellsOfRow(),
            (QStringList{"106-6101", U(u"東京都港区六本木"), U(u"六本木ヒルズ森タワー(1階)"), "03-"}));
}

// A look-up's result that would not fit where the user's own text stands is
// neither written nor told of as too long, in both windows (entry_ways_in_test
// runs the same case): the user's text stays, and nothing of theirs was refused.
TEST_F(CellWaysIn, AResultBesideTheUsersTextIsNotToldOfAsTooLong) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  list->MemberGrid->setTextMatrix(1, 5, U(u"梅田3-4-5"));
  openCell(1, 3);
  editing::EditSite& site = cells();
  EXPECT_FALSE(site.writeResult({5, QString(80, QChar(u'ビ')), true}));
  EXPECT_EQ(cell(1, 5), U(u"梅田3-4-5"));
  EXPECT_FALSE(cells().lastNotice().contains(U(u"入りきらない"))) << cells().lastNotice().toStdString();
}

// Fault: in a postal cell 100- with the caret at 3, Delete left 100, where the
// entry window puts the "-" back (entry_address_test runs the same keys): a
// number left with three digits takes its "-" back, the caret after it, and
// the look-up lists what begins so.
TEST_F(CellWaysIn, DeleteInThePostalNumberPutsTheHyphenBack) {
  usePostalIndex();
  open();
  const struct {
    const char* text;
    int caret;
  } cases[] = {{"100-", 3}, {"100-4", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    list->MemberGrid->setTextMatrix(2, 3, QString::fromLatin1(c.text));
    forms::TextBox& post = openCell(2, 3);
    cells().HideSearchGrids();
    post.setSelStart(c.caret);
    key(3, Qt::Key_Delete);
    EXPECT_EQ(post.text(), "100-");
    EXPECT_EQ(post.selStart(), 4);
    EXPECT_TRUE(gridShown(list->kit->SetPostNum41));
  }
}

// A Delete in the postal number asks its look-up again, as in the entry window:
// the address guessed for the number left goes back.
TEST_F(CellWaysIn, ADeleteInThePostalNumberTakesBackTheAddressOfTheNumberLeft) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  list->MemberGrid->setTextMatrix(1, 4, QString());
  forms::TextBox& post = emptyCell(1, 3);
  type(3, QStringLiteral("0600042"));
  ASSERT_EQ(list->MemberGrid->textMatrix(1, 4), U(u"北海道札幌市中央区大通西"));
  post.setSelStart(6);
  key(3, Qt::Key_Delete);
  EXPECT_EQ(post.text(), QStringLiteral("060-002"));
  EXPECT_EQ(list->MemberGrid->textMatrix(1, 4), QString());
}

// Fault: the two windows followed a Backspace in different orders and with
// different look-ups. A Backspace, typed or on screen, leaves the same text
// and the same list in both windows (entry_ways_in_test runs the same cases).
TEST_F(CellWaysIn, ABackspaceLeavesTheSameTextAndListEitherWay) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  showKeyboard();
  automation::ControlSite* sites[] = {nullptr, list->kit->SetKanjiName1, nullptr, list->kit->SetPostNum41,
                                      list->kit->SetAddress61};
  const char* grids[] = {nullptr, "NameGrid", nullptr, "PostNumGrid", "CityNameGrid"};
  for (const BackSpaceWay way : {BackSpaceWay::typed, BackSpaceWay::onScreen}) {
    for (const BackSpaceCase& c : backSpaceCases()) {
      SCOPED_TRACE(testing::Message()
                   << "column " << c.box << " " << c.typed << " × " << c.backSpaces << " way " << int(way));
      TavimoBas.DefaultPrefNo = Variant(int16_t(1));
      list->SettingAdrSearchMethod2(Variant(int16_t(c.method - 1)));
      forms::TextBox& e = emptyCell(1, c.box);
      type(c.box, QString::fromLatin1(c.typed));
      for (int i = 0; i < c.backSpaces; ++i) {
        if (way == BackSpaceWay::typed)
          key(c.box, Qt::Key_Backspace);
        else
          functionKey("BS");
      }
      EXPECT_EQ(e.text(), QString::fromUtf16(c.left));
      EXPECT_EQ(gridShown(sites[c.box]), c.firstRow != nullptr);
      if (!c.firstRow || !gridShown(sites[c.box])) continue;
      const auto* g =
          sites[c.box]->control()->findChild<flexgrid::FlexGrid*>(QString::fromLatin1(grids[c.box]));
      EXPECT_EQ(g->rows(), c.rows);
      EXPECT_TRUE(g->textMatrix(0, 0) == QString::fromUtf16(c.firstRow) ||
                  g->textMatrix(0, 1) == QString::fromUtf16(c.firstRow))
          << g->textMatrix(0, 0).toStdString() << " " << g->textMatrix(0, 1).toStdString();
    }
  }
}

// On the national address files, when the build wrote them: the sample of
// entry_ways_in_test typed into the address cell ends as the look-up wrote it.
TEST_F(CellWaysIn, NationalPlacesEndAsTheLookUpWroteThem) {
  if (!openNational()) GTEST_SKIP() << "the national address files were not built";
  nationaltowns::Window cellWindow = townWindow();
  nationaltowns::expectEveryPlaceAsWritten("list window", cellWindow);
}

// On the national files: every town whose reading ends in ン, typed into the
// address cell with a single final n and its word ended every way users end
// it, is written with its postal number, as in the entry window
// (entry_ways_in_test). The suite types a few; all of them with
// TAVIMO_NATIONAL_TYPING=full.
TEST_F(CellWaysIn, NationalTownsEndingInNAreTakenHoweverTheirWordEnds) {
  if (!openNational()) GTEST_SKIP() << "the national address files were not built";
  nationaltowns::Window cellWindow = townWindowEndingWords();
  nationaltowns::expectEveryTownEndingInNTaken("list window", cellWindow);
}

// Fault: fukuokakenmunakatashiasutexi stored 福岡県宗像市アステx: line 1 takes
// the small kana of the table's x and l rows, as in the entry window.
TEST_F(CellWaysIn, TheSmallKanaOfXAndLAreTaken) {
  if (!openNational()) GTEST_SKIP() << "the national address files were not built";
  for (const char* typed : {"fukuokakenmunakatashiasutexi", "fukuokakenmunakatashiasuteli"}) {
    SCOPED_TRACE(typed);
    startAddressCell(1, 40);
    type(4, typed);
    openCell(1, 6);
    EXPECT_EQ(cell(1, 4), U(u"福岡県宗像市アスティ"));
  }
}

// On the national files: every town whose reading holds a small kana, typed
// into the address cell with each small kana by its x and by its l spelling
// and the cell left by Tab, is written with its postal number, as in the
// entry window (entry_ways_in_test). The suite types a few; all of them with
// TAVIMO_NATIONAL_TYPING=full.
TEST_F(CellWaysIn, NationalTownsWithASmallKanaAreTakenByTheirXAndLSpellings) {
  if (!openNational()) GTEST_SKIP() << "the national address files were not built";
  nationaltowns::Window cellWindow = townWindowEndingWords();
  nationaltowns::expectEveryTownWithSmallKanaTaken("list window", cellWindow);
}

// Places as users put them on the national files, as in the entry window
// (entry_ways_in_test): every municipality with hiragana committed and pasted,
// then a town of it typed; every two cities whose readings begin alike, the
// shorter's town typed after it. The suite types every third of them; the
// DISABLED_ test every one.
class CellWaysInNationalPlaces : public CellWaysIn {
 protected:
  void SetUp() override {
    CellWaysIn::SetUp();
    if (!openNational()) GTEST_SKIP() << "the national address files were not built";
  }
  // The address cell of row 1; line 1 read from the grid once left.
  forms::TextBox* line = nullptr;
  bool left = false;
  nationalplaces::Window window() {
    flexgrid::FlexGrid* towns =
        list->kit->SetAddress61->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
    return {
        [this](int method, int pref) {
          left = false;
          line = &startAddressCell(method, pref);
        },
        [this](const QString& text) { commitText(line, text); },
        [this](const QString& text) { paste(4, text); },
        [this](QChar kana) { list->KanaABCQuorinOCX1_mkOutputChr(QString(kana)); },
        [this](QChar key) { type(4, QString(key)); },
        [this] { return left ? cell(1, 4) : line->text(); },
        [=, this] {
          QStringList names;
          if (gridShown(list->kit->SetAddress61))
            for (int r = 0; r < towns->rows(); ++r) names << towns->textMatrix(r, 1);
          return names;
        },
        [=](const QString& first, const QString& name) { return nationaltowns::pickRow(towns, first, name); },
        [this] {
          openCell(1, 6);
          left = true;
        },
        [this] { return cell(1, 3); },
        [this] { return cell(1, 5); },
    };
  }
  void typeAll(size_t step) {
    nationalplaces::Window cellWindow = window();
    nationalplaces::expectAllFound("list window", cellWindow, step);
  }
};

TEST_F(CellWaysInNationalPlaces, PlacesWrittenAndCitiesReadAlikeAreFound) { typeAll(3); }
TEST_F(CellWaysInNationalPlaces, DISABLED_EveryPlaceWrittenAndEveryCityReadAlikeIsFound) { typeAll(1); }

// Every municipality written without its prefecture, then a town of it typed;
// every town whose reading holds ー typed after every kind of take, as in the
// entry window (entry_ways_in_test).
TEST_F(CellWaysInNationalPlaces, CitiesWithoutTheirPrefectureAndTownsWithALongVowelAreFound) {
  nationalplaces::Window cellWindow = window();
  nationalplaces::expectWrittenAndLongVowels("list window", cellWindow);
}

// The postal numbers of the national file leave no address beside a number
// it does not belong to, and every number writes its address
// (entry_ways_in_test: the same in the entry window).
TEST_F(CellWaysIn, NationalPostalNumbersWriteTheirOwnAddressAndNoOther) {
  if (!nationaltowns::progDb()) GTEST_SKIP() << "the national address files were not built";
  ASSERT_TRUE(nationaltowns::copyInto(path("ProgDB")));
  open();
  showKeyboard();
  auto* list = this->list->kit->SetPostNum41->control()->findChild<flexgrid::FlexGrid*>("PostNumGrid");
  forms::TextBox* post = nullptr;
  nationalpostal::Window cellWindow{
      [&](const QString& line1) {
        for (int col : {5, 11}) this->list->MemberGrid->setTextMatrix(1, col, QString());
        this->list->MemberGrid->setTextMatrix(1, 4, line1);
        post = &openCell(1, 3);
        functionKey("Clear");
        cells().HideSearchGrids();
        cells().tell(3, QString());
      },
      [&](QChar digit) { type(3, QString(digit)); },
      [&](const QString& number) {
        this->list->kit->setPostNum(number);
        return list->visible() ? list->rows() : 0;
      },
      [&](int row) {
        list->setTopRow(row);
        clickGridCell(list, row, 0);
      },
      [&] { return cell(1, 4); },
      [&] { return post->text(); },
      [&] { return cells().lastNotice(); },
  };
  nationalpostal::expectAddressesOfTheirNumbers("list window", cellWindow, *nationaltowns::progDb());
}

// Fault: in the real window a tap on the keyboard takes the focus into the
// pad, and the address editor taking it back started its address typing
// again: ミ ナ ト (港区 taken by its first kana) gave 東京都港区ト and the towns of
// ト. The typing of a cell starts when its editor opens, not each time the
// focus comes back to it from the keyboard or a list.
TEST_F(CellWaysIn, TapsOnTheKeyboardKeepTheAddressTypingOfTheOpenCell) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  list->activateWindow();
  showKeyboard();
  settle();
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  list->SettingAdrSearchMethod2(Variant(int16_t(2)));
  forms::TextBox& e = emptyCell(1, 4);
  settle();
  forms::PictureBox* pad = letterPad();
  QWidget* window = pad->window();
  for (QChar k : U(u"ミナト")) {
    const QPoint at = pad->unitsToPixels(kanaKeyAt(k)).toPoint();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pad->mapTo(window, at));
    settle(20);
  }
  EXPECT_EQ(e.text(), U(u"東京都港区"));
}

// The caret-and-selection table (entry_ways_in_test runs it too) in the list
// window's cells and its find box: the on-screen keys are the window's
// keyboard, its kana keys (with 「カナ入力」 on for the name, as the name takes
// kana only so), its alphabet keys for the mail and its number pad.
class CellCaretTable : public CellWaysIn, public caretsel::TableUser {
 protected:
  forms::TextBox* boxWith(int box, const QString& text) override {
    if (box == caretsel::kFindBox) {
      if (!forms::isWindowLoaded<SearchNameFrm>()) list->SearchCmd->click();
      forms::TextBox* find = forms::window<SearchNameFrm>().NameTxt;
      find->setText(text);
      return find;
    }
    if (keyboard().getProperty("mkDisplayKeyType").toInt16() != 1) modeLabel("KanaOrABCLbl");
    if (forms::isWindowLoaded<SearchNameFrm>()) forms::window<SearchNameFrm>().CancelCmd->click();
    list->CommitCellEdit();
    list->HideCellEditors();
    for (int col : {3, 4, 5, 11}) list->MemberGrid->setTextMatrix(1, col, QString());
    list->MemberGrid->setTextMatrix(1, box, text);
    forms::TextBox& e = openCell(1, box);
    cells().HideSearchGrids();
    return &e;
  }
  void pressKeys(int box, const QString& put) override {
    // The pointer on the list window's keys brings its window forward.
    list->activateWindow();
    forms::doEvents();
    if (box == caretsel::kName) modeLabel("KatakanaYesNoLbl");
    for (QChar c : put) {
      if (c.isDigit()) {
        caretsel::userTap(numberPad(), numberPad()->unitsToPixels(numberKeyCentre(QString(c))).toPoint());
      } else if (c.unicode() < 128) {
        if (keyboard().getProperty("mkDisplayKeyType").toInt16() != 2) modeLabel("KanaOrABCLbl");
        caretsel::userTap(letterPad(), letterPad()->unitsToPixels(caretsel::letterKeyAt(c, 50)).toPoint());
      } else {
        const QPointF at = kanaKeyAt(c);
        ASSERT_FALSE(at.isNull()) << QString(c).toStdString();
        caretsel::userTap(letterPad(), letterPad()->unitsToPixels(at).toPoint());
      }
    }
    if (box == caretsel::kName) modeLabel("KatakanaYesNoLbl");
  }
  // The keyboard's ← and →.
  void pressErase(int, bool backSpace) override {
    list->activateWindow();
    forms::doEvents();
    auto* button = keyboardPart<QWidget>(backSpace ? "mnDeleteLeftCmd" : "mnDeleteRightCmd");
    caretsel::userTap(button, button->rect().center());
  }
};

// Fault: a key of the window's keyboard over a selection in a cell was put in
// beside it (ヤマダ　タロウ selected, ウ → ヤマダ　タロウウ; 060-0001 selected, 1 →
// 「郵便番号は7桁までです」), and in the find box too: the press on the key took
// the focus, and the editor dropped its selection with it. A double-click in
// a postal number or a telephone selected one group of its digits.
TEST_F(CellCaretTable, TextGoesWhereTheCaretOrSelectionStands) {
  ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB")));
  open();
  list->activateWindow();
  // The keys shown with a cell of row 1 open stand clear of that row.
  openCell(1, 1);
  showKeyboard();
  settle();
  caretsel::run(*this, caretsel::rowsRun([](int) { return true; }));
}

}  // namespace
