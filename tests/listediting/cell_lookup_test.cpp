// Look-ups, kanji and calendars in the list's cells: names, postal numbers and
// addresses picked into a row, dates picked from the calendars, kanji inserted
// for a typed reading, and the pick grids placed under the cell. The look-ups
// read small data files made for the tests: the name dictionary by the
// project's builder from tests/data/names, the address files by the address
// control's fixture, the single-kanji file by hand.

#include "support/AddressFileWriter.h"
#include "support/AddressFixture.h"
#include "support/CellEditingFixture.h"
#include "support/GridMouse.h"

namespace {

class CellLookup : public NamedCellEditingTest<true> {
 protected:
  void SetUp() override {
    NamedCellEditingTest<true>::SetUp();
    addressfixture::writeAll(path("ProgDB"));
    writeSingleKanji();
  }

  flexgrid::FlexGrid* pickGrid(automation::ControlSite* site, const char* name) const {
    return site->control()->findChild<flexgrid::FlexGrid*>(QString::fromLatin1(name));
  }
  bool gridShown(automation::ControlSite* site) const {
    return site->getProperty(QStringLiteral("GridVisible")).toBool();
  }
  // Where a pick grid stands on the window (twips).
  QPointF placeOf(flexgrid::FlexGrid* grid) const {
    const QPoint at = grid->mapTo(list, QPoint(0, 0));
    return {forms::pixelsToTwips(at.x()), forms::pixelsToTwips(at.y())};
  }
  // Clicks the first row of a pick grid whose column `col` reads `text`.
  void pick(flexgrid::FlexGrid* grid, const QString& text, int col = 0) {
    ASSERT_NE(grid, nullptr);
    for (int r = 0; r < grid->rows(); ++r) {
      if (grid->textMatrix(r, col) != text) continue;
      grid->setTopRow(r);
      clickGridCell(grid, r, col);
      return;
    }
    QStringList rows;
    for (int r = 0; r < grid->rows(); ++r) rows << grid->textMatrix(r, col);
    FAIL() << "no row " << text.toStdString() << " in " << rows.join('|').toStdString();
  }
  // The row of a calendar's month grid holding day `day`.
  void pickDay(automation::ControlSite& calendar, int day) {
    auto* grid = calendar.control()->findChild<flexgrid::FlexGrid*>("CalenderGrid");
    ASSERT_NE(grid, nullptr);
    for (int r = 1; r < grid->rows(); ++r)
      for (int c = 0; c < grid->cols(); ++c)
        if (grid->textMatrix(r, c) == QString::number(day)) return clickGridCell(grid, r, c);
    FAIL() << "no day " << day;
  }

  // An address file with the postal-number index the postal look-up reads.
  void usePostalIndex() { ASSERT_TRUE(fixture::sampleAddresses().write(path("ProgDB/JpnAdrDB4.sdb"))); }

  static void search(automation::ControlSite& site, const char* method, const QString& text) {
    automation::Args a{Variant(text)};
    site.call(QString::fromLatin1(method), a);
  }
};

TEST_F(CellLookup, ANameIsPickedIntoTheRow) {
  open();
  showKeyboard();
  // "最下位データ", then "最上位データ": the pads go to the grid's bottom, the first row in sight.
  list->DispTopOrBottomCmd->click();
  list->DispTopOrBottomCmd->click();
  const int r = 1;
  forms::TextBox& reading = openCell(r, 1);
  functionKey("Clear");
  type(1, "yamada");
  EXPECT_EQ(reading.text(), U(u"ヤマダ"));
  EXPECT_EQ(reading.selStart(), 3);
  ASSERT_TRUE(gridShown(list->kit->SetKanjiName1));
  // The grid opens under the cell.
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  flexgrid::FlexGrid* names = pickGrid(list->kit->SetKanjiName1, "NameGrid");
  EXPECT_NEAR(placeOf(names).y(), g.top() + g.rowPos(r) + g.rowHeight(r), 15);
  EXPECT_NEAR(placeOf(names).x(), g.left() + g.colPos(1), 15);
  pick(pickGrid(list->kit->SetKanjiName1, "NameGrid"), U(u"山田"));
  settle();
  EXPECT_EQ(reading.text(), U(u"ヤマダ　"));
  EXPECT_EQ(cell(r, 2), U(u"山田　"));
  // The press on the pick grid took the focus from the editor without moving it on.
  EXPECT_EQ(cells().CurrentCol, 1);
  EXPECT_EQ(shownEditor(), 1);
  EXPECT_TRUE(reading.hasFocus());
  type(1, "hanako");
  EXPECT_EQ(reading.text(), U(u"ヤマダ　ハナコ"));
  // The given-name grid stands 100 twips right per character of the family part.
  EXPECT_NEAR(placeOf(names).x(), g.left() + g.colPos(1) + 300, 15);
  pick(pickGrid(list->kit->SetKanjiName1, "NameGrid"), U(u"花子"));
  EXPECT_EQ(cell(r, 2), U(u"山田　花子"));
  openCell(r + 1, 5);
  EXPECT_EQ(cell(r, 1), U(u"ヤマダ　ハナコ"));
  // Undo takes the name back, then the reading.
  list->ReturnDataCmd->click();
  EXPECT_EQ(cell(r, 1), U(u"ウエダ　ジロウ"));
}

// Fault: once the name list showed under the reading cell, the space typed
// sent the keys into the list and the given half was lost. Keys typed while
// the list shows go on into the reading, the list following them.
TEST_F(CellLookup, AReadingTypedInOneGoKeepsEveryKanaWhileTheListShows) {
  open();
  forms::TextBox& reading = openCell(1, 1);
  reading.selectAll();
  key(1, Qt::Key_Delete);
  for (QChar c : QString("yamada hanako")) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const int k = c == u' ' ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'a');
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
    QApplication::sendEvent(focus, &up);
    if (c == u' ') {
      ASSERT_TRUE(gridShown(list->kit->SetKanjiName1));
    }
  }
  EXPECT_EQ(reading.text(), U(u"ヤマダ　ハナコ"));
  EXPECT_TRUE(reading.hasFocus());
  EXPECT_TRUE(gridShown(list->kit->SetKanjiName1));
  EXPECT_EQ(cell(1, 2), U(u"上田　次郎"));  // nothing picked
}

TEST_F(CellLookup, APostalNumberFillsTheAddressAndKeepsWhatTheUserTyped) {
  usePostalIndex();
  open();
  showKeyboard();
  list->MemberGrid->setTextMatrix(1, 4, QString());
  forms::TextBox& post = openCell(1, 3);
  functionKey("Clear");
  numberKeys("104");
  EXPECT_EQ(post.text(), "104-");
  ASSERT_TRUE(gridShown(list->kit->SetPostNum41));
  EXPECT_TRUE(post.hasFocus());  // the grid opening leaves the focus in the editor
  numberKeys("0053");
  EXPECT_EQ(post.text(), "104-0053");
  EXPECT_EQ(cell(1, 4), U(u"東京都中央区晴海"));
  EXPECT_EQ(cell(1, 5), "1-2-3");          // the member's own line 2 stays
  EXPECT_EQ(cell(1, 11), "03-1111-2222");  // and the telephone
  openCell(2, 2);
  EXPECT_EQ(cell(1, 3), "104-0053");
  // The number and the address it wrote are one edit: one undo takes both back.
  list->ReturnDataCmd->click();
  EXPECT_EQ(cell(1, 3), "107-0052");
  EXPECT_EQ(cell(1, 4), "");
  // The member's own line 1 stays beside another number, whose town is offered.
  list->MemberGrid->setTextMatrix(1, 4, U(u"東京都港区赤坂"));
  openCell(1, 3);
  post.selectAll();
  numberKeys("1040053");
  EXPECT_EQ(cell(1, 4), U(u"東京都港区赤坂"));
  EXPECT_EQ(cells().lastNotice(), editing::townOfferedNotice(U(u"東京都中央区晴海")));
}

TEST_F(CellLookup, AnAddressIsPickedTownByTownWithMethod4) {
  open();
  showKeyboard();
  list->SettingAdrSearchMethod2(Variant(int16_t(3)));  // the towns of 東京都
  forms::TextBox& address = openCell(3, 4);
  EXPECT_EQ(cells().addressTyping.step, 2);
  functionKey("Clear");
  type(4, "akasaka");
  EXPECT_EQ(address.text(), U(u"アカサカ"));
  ASSERT_TRUE(gridShown(list->kit->SetAddress61));
  pick(pickGrid(list->kit->SetAddress61, "CityNameGrid"), U(u"赤坂"), 1);
  EXPECT_EQ(address.text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(cell(3, 3), "107-0052");
  EXPECT_EQ(cell(3, 11), "045-555-6666");  // a telephone is never overwritten by an area code
  settle();
  EXPECT_EQ(shownEditor(), 4);
  openCell(3, 2);
  EXPECT_EQ(cell(3, 4), U(u"東京都港区赤坂"));
}

TEST_F(CellLookup, ABirthdayFromTheCalendarWritesTheDateAndTheAgeDecade) {
  open();
  forms::TextBox& year = openCell(2, 17);
  clickAt(&year, QPoint(5, 5));  // a click into the year editor opens the calendar
  automation::ControlSite& cal = *list->kit->Calender41OCX2;
  ASSERT_TRUE(cal.visible());
  cal.setProperty("Value", QStringLiteral("1990/07/20"));
  pickDay(cal, 20);
  EXPECT_FALSE(cal.visible());
  EXPECT_EQ(year.text(), "1990");
  EXPECT_EQ(cell(2, 15), "3");  // 35 on 2026-06-15: decade 3, second half
  EXPECT_EQ(cell(2, 16), "2");
  EXPECT_EQ(cell(2, 18), "7");  // as typing writes them
  EXPECT_EQ(cell(2, 19), "20");
  settle();
  EXPECT_EQ(shownEditor(), 17);
  // A birth date after today is no birthday: nothing is written, the
  // calendar stays open for another day, and the editor says why.
  clickAt(&year, QPoint(5, 5));
  cal.setProperty("Value", QStringLiteral("2026/12/24"));
  pickDay(cal, 24);
  EXPECT_TRUE(cal.visible());
  EXPECT_EQ(cells().lastNotice(), U(u"生年月日の月：今日より後の日付です。"));
  EXPECT_EQ(year.text(), "1990");
  EXPECT_EQ(cell(2, 15), "3");
  EXPECT_EQ(cell(2, 16), "2");
  EXPECT_EQ(cell(2, 18), "7");
  openCell(1, 1);
  EXPECT_EQ(cell(2, 17), "1990");
}

// The calendar of a cell opens on the date the row holds, the year as its
// editor holds it.
TEST_F(CellLookup, ACalendarOpensOnTheDateTheRowHolds) {
  open();
  for (auto [col, text] : {std::pair{17, "1970"}, {18, "5"}, {19, "10"}})
    list->MemberGrid->setTextMatrix(2, col, text);
  forms::TextBox& year = openCell(2, 17);
  clickAt(&year, QPoint(5, 5));
  automation::ControlSite& birth = *list->kit->Calender41OCX2;
  ASSERT_TRUE(birth.visible());
  EXPECT_EQ(birth.getProperty("Value").toString(), "1970/05/10");
  year.selectAll();
  type(17, "1975");
  clickAt(&year, QPoint(5, 5));
  EXPECT_EQ(year.text(), "1975");
  EXPECT_EQ(birth.getProperty("Value").toString(), "1975/05/10");
  forms::TextBox& joinYear = openCell(1, 8);  // 2001, with no month or day
  clickAt(&joinYear, QPoint(5, 5));
  automation::ControlSite& join = *list->kit->Calender41OCX1;
  ASSERT_TRUE(join.visible());
  EXPECT_EQ(join.getProperty("Value").toString().left(4), "2001");
}

TEST_F(CellLookup, AJoinDateFromItsCalendar) {
  open();
  forms::TextBox& year = openCell(1, 8);
  clickAt(&year, QPoint(5, 5));
  automation::ControlSite& cal = *list->kit->Calender41OCX1;
  ASSERT_TRUE(cal.visible());
  cal.setProperty("Value", QStringLiteral("2024/03/09"));
  pickDay(cal, 9);
  EXPECT_EQ(year.text(), "2024");
  EXPECT_EQ(cell(1, 8), "2001");  // the year reaches the cell at the commit
  EXPECT_EQ(cell(1, 9), "3");
  EXPECT_EQ(cell(1, 10), "9");
  openCell(2, 2);
  EXPECT_EQ(cell(1, 8), "2024");
}

TEST_F(CellLookup, AKanjiIsInsertedForItsReading) {
  open();
  showKeyboard();
  modeLabel("InsertChrLbl");
  ASSERT_TRUE(keyboard().getProperty("mkInsertMode").toBool());
  forms::TextBox& name = openCell(1, 2);  // 上田　次郎
  name.setSelStart(1);
  kanaKey(u'タ');
  EXPECT_EQ(name.text(), U(u"上タ田　次郎"));
  EXPECT_EQ(name.selStart(), 2);
  ASSERT_TRUE(gridShown(list->kit->InsertKanjiCtl1));
  pick(pickGrid(list->kit->InsertKanjiCtl1, "InsertNameGrid"), U(u"太"));
  EXPECT_EQ(name.text(), U(u"上太田　次郎"));
  EXPECT_EQ(name.selStart(), 2);
  // The reading's kanji goes to the name cell.
  forms::TextBox& reading = openCell(3, 1);
  functionKey("Clear");
  kanaKey(u'タ');
  EXPECT_EQ(reading.text(), U(u"タ"));
  pick(pickGrid(list->kit->InsertKanjiCtl1, "InsertNameGrid"), U(u"田"));
  EXPECT_EQ(cell(3, 2), U(u"遠藤　健田"));
  EXPECT_EQ(reading.text(), U(u"タ"));
}

// A pick applies only while the editor reads what the picker was filled from.
TEST_F(CellLookup, AKanjiPickAfterTheTextChangedTakesNothing) {
  open();
  showKeyboard();
  modeLabel("InsertChrLbl");
  forms::TextBox& line3 = openCell(2, 6);
  kanaKey(u'タ');
  ASSERT_EQ(line3.text(), U(u"タ"));
  numberKey("1");  // the text changes while the picker shows
  ASSERT_EQ(line3.text(), U(u"タ1"));
  pick(pickGrid(list->kit->InsertKanjiCtl1, "InsertNameGrid"), U(u"太"));
  EXPECT_EQ(line3.text(), U(u"タ1"));
}

// Every move and every placing of the editor closes the pick grids and the
// calendars: a result never lands in an editor it was not meant for.
TEST_F(CellLookup, MovingTheEditorClosesThePickGridsAndCalendars) {
  usePostalIndex();
  open();
  showKeyboard();
  forms::TextBox& year = openCell(2, 17);
  clickAt(&year, QPoint(5, 5));
  ASSERT_TRUE(list->kit->Calender41OCX2->visible());
  key(17, Qt::Key_Return);
  EXPECT_FALSE(list->kit->Calender41OCX2->visible());
  openCell(2, 3);
  functionKey("Clear");
  numberKey("1");
  ASSERT_TRUE(gridShown(list->kit->SetPostNum41));
  press(1, 5);
  EXPECT_FALSE(gridShown(list->kit->SetPostNum41));
  EXPECT_EQ(cell(2, 3), "1");
  // A running kanji insertion ends too.
  modeLabel("InsertChrLbl");
  settle();
  kanaKey(u'タ');
  ASSERT_TRUE(gridShown(list->kit->InsertKanjiCtl1));
  key(5, Qt::Key_Return);
  settle();
  EXPECT_FALSE(gridShown(list->kit->InsertKanjiCtl1));
  EXPECT_EQ(cells().KanjiInsertRow, 0);
}

TEST_F(CellLookup, RomajiTakesTheCharacterTheBoxReceived) {
  open();
  forms::TextBox& reading = openCell(3, 1);
  key(1, Qt::Key_End);
  const QString before = reading.text();
  // Keypad 1 types "1", never ア; F6 types nothing.
  QKeyEvent keypad(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, "1");
  QApplication::sendEvent(&reading, &keypad);
  QKeyEvent keypadUp(QEvent::KeyRelease, Qt::Key_1, Qt::KeypadModifier, "1");
  QApplication::sendEvent(&reading, &keypadUp);
  EXPECT_EQ(reading.text(), before + "1");
  key(1, Qt::Key_F6);
  EXPECT_EQ(reading.text(), before + "1");
}

TEST_F(CellLookup, PickGridsOpenAboveTheRowNearTheWindowsBottom) {
  usePostalIndex();
  open();
  showKeyboard();
  flexgrid::FlexGrid& g = *list->MemberGrid;
  int row = g.topRow();  // the last row shown whole
  while (g.rowPos(row + 1) + g.rowHeight(row + 1) < g.height() - 250) ++row;
  openCell(row, 3);
  numberKey("1");
  automation::ControlSite& lookUp = *list->kit->SetPostNum41;
  ASSERT_TRUE(gridShown(&lookUp));
  const double rowTop = g.top() + g.rowPos(row);
  EXPECT_NEAR(lookUp.top() + lookUp.height(), rowTop, 15);
  // Higher up (below the keyboard's pads, which stand over the first rows) it opens under the row.
  const int high = row - 10;
  openCell(high, 3);
  functionKey("Clear");
  numberKey("1");
  EXPECT_NEAR(lookUp.top(), g.top() + g.rowPos(high) + g.rowHeight(high), 15);
}

TEST_F(CellLookup, TheSwitchesColourTheirColumnsAndCommitTheEditor) {
  open();
  showKeyboard();
  forms::TextBox& reading = openCell(1, 1);
  functionKey("Clear");
  list->SetAutoInpChk->setValue(0);  // a click on the name switch
  EXPECT_EQ(cell(1, 1), "");         // the open editor was committed first
  EXPECT_FALSE(reading.visible());
  EXPECT_EQ(TavimoBas.NameAutoInput.toInt16(), 0);
  auto colour = [&](int r, int c) {
    list->MemberGrid->setRow(r);
    list->MemberGrid->setCol(c);
    return list->MemberGrid->cellBackColor();
  };
  EXPECT_EQ(colour(2, 1), ShowListFrm::WhiteColor);
  EXPECT_EQ(colour(2, 4), ShowListFrm::InputColumnColor);
  EXPECT_EQ(openCell(2, 1).backColor(), ShowListFrm::WhiteColor);
  list->SetAutoInp2Chk->setValue(0);
  EXPECT_EQ(colour(2, 4), ShowListFrm::WhiteColor);
  EXPECT_EQ(openCell(2, 4).imeMode(), 5);
}

// A floor picked again replaces the floor picked before it: the building's
// line 2 never collects floors.
TEST_F(CellLookup, AFloorPickedAgainReplacesTheEarlierFloor) {
  open();
  list->MemberGrid->setTextMatrix(1, 5, QString());  // a member without a line 2
  forms::TextBox& address = openCell(1, 4);
  search(*list->kit->SetAddress61, "SearchAddress", U(u"東京都ミナ"));
  flexgrid::FlexGrid* grid = pickGrid(list->kit->SetAddress61, "CityNameGrid");
  clickGridCell(grid, 1, 1);  // the building
  EXPECT_EQ(address.text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(cell(1, 5), U(u"アークヒルズ"));
  EXPECT_EQ(cell(1, 11), "03-1111-2222");
  clickGridCell(grid, 2, 1);  // its second floor
  EXPECT_EQ(cell(1, 5), U(u"アークヒルズ(2階)"));
  EXPECT_EQ(cell(1, 3), "107-6002");
  list->kit->SetAddress61->setProperty("GridVisible", true);  // the floors shown again
  clickGridCell(grid, 1, 1);
  EXPECT_EQ(cell(1, 5), U(u"アークヒルズ(1階)"));
  EXPECT_EQ(cell(1, 3), "107-6001");
}

// Fault: after a floor picked, 消去 and kana typed in the same cell got no
// look-up: ミナト stayed plain and was committed beside the floor's postal
// number. The cell's look-up follows what is in it, whatever was picked before
// (entry_address_test: the same steps in the entry window).
TEST_F(CellLookup, AfterAFloorPickedClearAndKanaAreLookedUp) {
  open();
  showKeyboard();
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  list->SettingAdrSearchMethod2(Variant(int16_t(2)));  // the cities of 東京都
  forms::TextBox& address = openCell(1, 4);
  functionKey("Clear");
  kanaKeys(U(u"ミナト"));
  const QString minato = address.text();
  ASSERT_TRUE(minato.startsWith(U(u"東京都港区"))) << minato.toStdString();
  kanaKeys(U(u"アカサカア"));  // the building, then its floors
  ASSERT_TRUE(gridShown(list->kit->SetAddress61));
  clickGridCell(pickGrid(list->kit->SetAddress61, "CityNameGrid"), 1, 1);
  ASSERT_EQ(cells().addressTyping.step, 5);
  settle();
  functionKey("Clear");
  EXPECT_EQ(address.text(), "");
  kanaKeys(U(u"ミナト"));
  EXPECT_EQ(address.text(), minato);
}

// Fault: a building picked over the line 2 the member had was dropped. The
// pick writes it, says what it took the place of, and the undo key gives that
// back (entry_address_test: the same in the entry window).
TEST_F(CellLookup, ABuildingPickedOverLineTwoIsWrittenAndUndone) {
  open();
  showKeyboard();
  list->MemberGrid->setTextMatrix(1, 5, U(u"梅田3-4-5"));
  openCell(1, 4);
  search(*list->kit->SetAddress61, "SearchAddress", U(u"東京都ミナ"));
  clickGridCell(pickGrid(list->kit->SetAddress61, "CityNameGrid"), 1, 1);  // the building
  EXPECT_EQ(cell(1, 5), U(u"アークヒルズ"));
  EXPECT_TRUE(cells().lastNotice().contains(U(u"梅田3-4-5"))) << cells().lastNotice().toStdString();
  functionKey("Return");
  EXPECT_EQ(cell(1, 5), U(u"梅田3-4-5"));
}

// Fault: a building and its floor picked over line 2 took several undos, the
// first leaving the floor's postal number beside the building. The edit of
// the row with everything its picks wrote is one step: one undo gives every
// cell back as it was before it.
TEST_F(CellLookup, ABuildingAndItsFloorPickedGoBackInOneUndo) {
  open();
  showKeyboard();
  list->SettingAdrSearchMethod2(Variant(int16_t(3)));  // the towns of 東京都
  list->MemberGrid->setTextMatrix(1, 5, U(u"梅田3-4-5"));
  const int cols[] = {3, 4, 5, 11};
  auto cellsOfRow = [&] {
    QStringList texts;
    for (int c : cols) texts << cell(1, c);
    return texts;
  };
  const QStringList before = cellsOfRow();
  forms::TextBox& address = openCell(1, 4);
  address.selectAll();
  key(4, Qt::Key_Delete);
  type(4, "akasaka");  // four kana: a list
  flexgrid::FlexGrid* towns = pickGrid(list->kit->SetAddress61, "CityNameGrid");
  pick(towns, U(u"赤坂アークヒルズ"), 1);
  ASSERT_TRUE(gridShown(list->kit->SetAddress61));  // its floors
  const QString floor = towns->textMatrix(1, 1), postNum = towns->textMatrix(1, 0);
  clickGridCell(towns, 1, 1);
  settle();
  openCell(2, 2);
  // The member's own telephone stays.
  const QStringList picked = {postNum, U(u"東京都港区赤坂"), U(u"アークヒルズ") + floor, before[3]};
  EXPECT_EQ(cellsOfRow(), picked);
  list->ReturnDataCmd->click();
  EXPECT_EQ(cellsOfRow(), before);
  list->AgainDataCmd->click();
  EXPECT_EQ(cellsOfRow(), picked);
}

// Fault: a building the look-up took by itself, as the one match of the kana
// typed, wrote its name over the line 2 the member had. A building taken by
// itself goes only into an empty line 2.
// Fault: a floor picked then was dropped while the postal number became the
// floor's, without a word. What the user picks is written; what it took the
// place of is told, and the undo key gives it back.
TEST_F(CellLookup, ABuildingTakenKeepsTheLineTwoTheMemberHasAndAFloorPickedIsWritten) {
  open();
  list->SettingAdrSearchMethod2(Variant(int16_t(3)));  // the towns of 東京都
  forms::TextBox& address = openCell(1, 4);
  address.selectAll();
  key(4, Qt::Key_Delete);
  type(4, "akasakaa");  // the fifth kana: 赤坂アークヒルズ is the one match
  EXPECT_EQ(address.text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(cell(1, 5), "1-2-3");
  EXPECT_EQ(cell(1, 11), "03-1111-2222");
  ASSERT_TRUE(gridShown(list->kit->SetAddress61));  // its floors
  clickGridCell(pickGrid(list->kit->SetAddress61, "CityNameGrid"), 2, 1);
  EXPECT_EQ(cell(1, 5), U(u"アークヒルズ(2階)"));
  EXPECT_EQ(cell(1, 3), "107-6002");
  EXPECT_TRUE(cells().lastNotice().contains("1-2-3")) << cells().lastNotice().toStdString();
  functionKey("Return");
  EXPECT_EQ(cell(1, 5), "1-2-3");
}

// Fault: a Backspace typed in the postal cell took the number's last digit,
// whatever was selected and wherever the caret stood, and the number typed
// again then came out wrong (a selected 104-0053 left 104-005, and 1040053
// typed gave 104-0051). The box takes what is selected, else the character
// before the caret, and the look-up follows what it left; digits typed over a
// selection take its place. Esc then puts the row back as it was.
TEST_F(CellLookup, ABackspaceInThePostalCellTakesWhatIsSelected) {
  usePostalIndex();
  open();
  list->MemberGrid->setTextMatrix(1, 3, "104-0053");
  list->MemberGrid->setTextMatrix(1, 4, QString());
  forms::TextBox& post = openCell(1, 3);
  post.selectAll();
  key(3, Qt::Key_Backspace);
  EXPECT_EQ(post.text(), "");
  type(3, "1040053");
  EXPECT_EQ(post.text(), "104-0053");
  EXPECT_EQ(cell(1, 4), U(u"東京都中央区晴海"));
  // The caret after 104: the 4 goes.
  post.setSelStart(3);
  key(3, Qt::Key_Backspace);
  EXPECT_EQ(post.text(), "100-053");
  EXPECT_EQ(cell(1, 4), "");  // 104-0053's town goes with it
  // Digits typed over the whole number replace it.
  post.selectAll();
  type(3, "1000001");
  EXPECT_EQ(post.text(), "100-0001");
  EXPECT_EQ(cell(1, 4), U(u"東京都千代田区千代田"));
  openCell(1, 5);
  EXPECT_EQ(cell(1, 3), "100-0001");
  // The reading and address line 1 take their selection the same way.
  for (int c : {1, 4}) {
    forms::TextBox& e = openCell(2, c);
    e.selectAll();
    key(c, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "") << c;
  }
}

// Esc in an editor with no list shown cancels its edit: the editor takes back
// the cell's text, and the cells a look-up changed during the edit theirs.
// With a list shown, Esc closes the list and the edit stays.
TEST_F(CellLookup, EscPutsTheRowBackAsItWasBeforeTheEdit) {
  usePostalIndex();
  open();
  list->MemberGrid->setTextMatrix(1, 4, QString());
  forms::TextBox& post = openCell(1, 3);
  post.selectAll();
  type(3, "104");
  ASSERT_TRUE(gridShown(list->kit->SetPostNum41));
  key(3, Qt::Key_Escape);
  EXPECT_FALSE(gridShown(list->kit->SetPostNum41));
  EXPECT_EQ(post.text(), "104-");
  type(3, "0053");
  EXPECT_EQ(cell(1, 4), U(u"東京都中央区晴海"));
  EXPECT_FALSE(gridShown(list->kit->SetPostNum41));
  key(3, Qt::Key_Escape);
  EXPECT_EQ(post.text(), "107-0052");
  EXPECT_EQ(cell(1, 4), "");
  EXPECT_EQ(cell(1, 5), "1-2-3");
  EXPECT_EQ(cell(1, 11), "03-1111-2222");
  EXPECT_TRUE(post.hasFocus());
  openCell(2, 2);
  EXPECT_EQ(cell(1, 3), "107-0052");
  EXPECT_EQ(cell(1, 4), "");
  // Nothing of the edit is left to undo: the first undo never puts back the
  // address of a number the row does not hold.
  EXPECT_FALSE(list->ReturnDataCmd->enabled());
}

// Method 1: a prefecture taken is confirmed, and kana that only repeat its
// reading are swallowed; the next kana search on.
TEST_F(CellLookup, TypingAfterAPickedPrefectureSwallowsItsReading) {
  open();
  showKeyboard();
  forms::TextBox& address = openCell(2, 4);
  ASSERT_EQ(cells().addressTyping.step, 0);
  functionKey("Clear");
  type(4, "to");
  EXPECT_EQ(address.text(), U(u"ト"));
  ASSERT_TRUE(gridShown(list->kit->SetAddress61));
  type(4, "u");  // トウ: 東京都 is the one prefecture left, and is taken
  EXPECT_EQ(address.text(), U(u"東京都"));
  EXPECT_EQ(cells().addressTyping.step, 1);
  EXPECT_EQ(cells().addressTyping.fixedKana, U(u"トウキョウト"));
  settle();
  type(4, "ki");  // キ: the third kana of トウキョウト
  EXPECT_EQ(address.text(), U(u"東京都"));
  EXPECT_EQ(address.selStart(), 3);
  type(4, "mi");
  EXPECT_EQ(address.text(), U(u"東京都ミ"));
}

TEST_F(CellLookup, BackSpaceSearchesAgainWithTheShorterText) {
  open();
  showKeyboard();
  forms::TextBox& reading = openCell(1, 1);
  functionKey("Clear");
  type(1, "yamada");
  key(1, Qt::Key_Backspace);
  EXPECT_EQ(reading.text(), U(u"ヤマ"));
  EXPECT_TRUE(gridShown(list->kit->SetKanjiName1));
  key(1, Qt::Key_Backspace);
  key(1, Qt::Key_Backspace);
  EXPECT_EQ(reading.text(), "");
  key(1, Qt::Key_Backspace);  // on the empty editor: the grid closes
  EXPECT_FALSE(gridShown(list->kit->SetKanjiName1));
  // Esc closes the pick grids; Down moves the focus into a pick grid shown.
  type(1, "yama");
  ASSERT_TRUE(gridShown(list->kit->SetKanjiName1));
  key(1, Qt::Key_Down);
  EXPECT_FALSE(reading.hasFocus());
  EXPECT_EQ(TavimoBas.CellEditActive, 0);
  reading.setFocus();
  key(1, Qt::Key_Escape);
  EXPECT_FALSE(gridShown(list->kit->SetKanjiName1));
}

TEST_F(CellLookup, KeyboardKanaInTheReadingSearchTheNames) {
  open();
  showKeyboard();
  forms::TextBox& reading = openCell(1, 1);
  functionKey("Clear");
  kanaKeys(U(u"タカ"));
  EXPECT_EQ(reading.text(), U(u"タカ"));
  EXPECT_TRUE(gridShown(list->kit->SetKanjiName1));
  kanaKey(QChar(0x3000));
  kanaKeys(U(u"ハナ"));
  EXPECT_EQ(reading.text(), U(u"タカ　ハナ"));
  // The given-name grid stands 100 twips right per character of the given part.
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  EXPECT_NEAR(placeOf(pickGrid(list->kit->SetKanjiName1, "NameGrid")).x(), g.left() + g.colPos(1) + 200, 15);
}

TEST_F(CellLookup, EnterInTheNameListsSpellingsByTheirFirstKanji) {
  open();
  forms::TextBox& name = openCell(1, 2);
  key(2, Qt::Key_End);
  type(2, "x");
  key(2, Qt::Key_Backspace);
  name.setText(U(u"高"));
  key(2, Qt::Key_Return);
  EXPECT_EQ(shownEditor(), 2);  // the name editor stays
  ASSERT_TRUE(gridShown(list->kit->SetKanjiName1));
  pick(pickGrid(list->kit->SetKanjiName1, "NameGrid"), U(u"高橋"));
  EXPECT_EQ(name.text(), U(u"高橋　"));
  EXPECT_EQ(cell(1, 1), U(u"タカハシ　"));
  // The name picked is the user's: Enter moves on at once.
  key(2, Qt::Key_Return);
  settle();
  EXPECT_EQ(shownEditor(), 3);
  // With a list shown, a second Enter moves on.
  openCell(1, 2);
  name.setText(U(u"高"));
  key(2, Qt::Key_Return);
  ASSERT_TRUE(gridShown(list->kit->SetKanjiName1));
  EXPECT_EQ(shownEditor(), 2);
  key(2, Qt::Key_Return);
  settle();
  EXPECT_EQ(shownEditor(), 3);
}

TEST_F(CellLookup, AMethodLabelCommitsTheEditorAndTypingStartsFromTheNewMethod) {
  open();
  forms::TextBox& address = openCell(2, 4);
  address.setText(U(u"東京都"));
  list->AdrSearchMethodLbl_Click(1);  // method 2: cities first
  EXPECT_EQ(cell(2, 4), U(u"東京都"));
  EXPECT_FALSE(address.visible());
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 2);
  openCell(2, 4);
  EXPECT_EQ(cells().addressTyping.step, 1);
}

// A press reaches the widget the window finds under the pointer, as the
// window system delivers it: the hosted controls of the list window stand over
// the grid's top-left cells while their parts are hidden, and must let the
// press through to the grid.
class CellLookupThroughTheWindow : public CellLookup {
 protected:
  QWidget* under(int r, int c) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    const QPoint at = gridCellMiddle(g, r, c).toPoint();
    return list->childAt(g.viewport()->mapTo(list, g.viewport()->mapFrom(&g, at)));
  }
  void clickThroughWindow(int r, int c) {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    const QPoint at = gridCellMiddle(g, r, c).toPoint();
    const QPoint inWindow = g.viewport()->mapTo(list, g.viewport()->mapFrom(&g, at));
    QWidget* target = list->childAt(inWindow);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(list, inWindow);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(target, &e);
    }
    settle();
  }
};

TEST_F(CellLookupThroughTheWindow, HiddenLookUpsAndAHiddenKeyboardLetPressesThrough) {
  usePostalIndex();
  open();
  QWidget* viewport = list->MemberGrid->viewport();
  // At load every hosted control stands at the window's top-left, parts hidden.
  for (int c : {1, 2, 3, 4}) EXPECT_EQ(under(2, c), viewport) << c;
  clickThroughWindow(2, 1);
  EXPECT_EQ(shownEditor(), 1);
  // The keyboard shown takes the presses over it; hidden again, it lets them through.
  showKeyboard();
  EXPECT_NE(under(2, 1), viewport);
  showKeyboard();
  clickThroughWindow(2, 2);
  EXPECT_EQ(shownEditor(), 2);
  // A postal pick grid under its cell: closed with Esc, the cells under it take presses again.
  clickThroughWindow(4, 3);
  ASSERT_EQ(shownEditor(), 3);
  type(3, "104");
  ASSERT_TRUE(gridShown(list->kit->SetPostNum41));
  EXPECT_NE(under(5, 3), viewport);
  key(3, Qt::Key_Escape);
  clickThroughWindow(5, 3);
  EXPECT_EQ(shownEditor(), 3);
  EXPECT_EQ(cells().CurrentRow, 5);
}

}  // namespace
