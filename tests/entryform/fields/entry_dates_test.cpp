// The join date and the birthday: the calendars a tap or a double click on a
// year box shows, days picked on them, the birthday check on Enter, and the age decade
// with its half. Today is 27 January 2007 on the tests' clock.
#include "support/EntryUser.h"

namespace {

class EntryDates : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    open();
  }
  automation::ControlSite& birthCalendar() const { return *w->kit->Calender41OCX1; }
  automation::ControlSite& joinCalendar() const { return *w->kit->Calender41OCX2; }
  QStringList birthday() const {
    return {w->BarthYearTxt->text(), w->BarthMonthTxt->text(), w->BarthDayTxt->text(),
            w->GenerationCmb->currentText(), QString::number(TavimoBas.FastLateSts)};
  }
  void typeBirthday(const QString& y, const QString& m, const QString& d) {
    w->BarthYearTxt->setText(y);
    w->BarthMonthTxt->setText(m);
    w->BarthDayTxt->setText(d);
  }
};

// Fault: a double click on a year box that was not yet the active field showed
// no calendar, and the calendar showed behind the fields and the button bar.
TEST_F(EntryDates, ADoubleClickOnAYearBoxShowsItsCalendarWholeInFront) {
  doubleClickBox(w->BarthYearTxt);
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldBirthYear);
  ASSERT_TRUE(birthCalendar().visible());
  EXPECT_FALSE(joinCalendar().visible());
  QWidget* cal = birthCalendar().control();
  EXPECT_TRUE(w->rect().contains(cal->geometry()));
  // In front of every field and of the button bar.
  const QObjectList& children = w->children();
  EXPECT_GT(children.indexOf(cal), children.indexOf(w->CommandBottonPnl));
  for (forms::TextBox* box : w->entryBoxes()) EXPECT_GT(children.indexOf(cal), children.indexOf(box));
  // Another field hides it; the month box shows none.
  clickBox(w->BarthMonthTxt);
  EXPECT_FALSE(birthCalendar().visible());
  doubleClickBox(w->BarthMonthTxt);
  EXPECT_FALSE(birthCalendar().visible());
  doubleClickBox(w->RegYearTxt);
  EXPECT_TRUE(joinCalendar().visible());
  EXPECT_TRUE(w->rect().contains(joinCalendar().control()->geometry()));
}

TEST_F(EntryDates, ADoubleClickWhileTheBoxIsBeingMadeActiveShowsTheCalendarAfterwards) {
  // The double click waits in the queue and is handled inside the wait that
  // makes the box active, as on the real clock; it is kept until that has
  // hidden the pop-ups.
  const QPointF at(4, 4);
  QCoreApplication::postEvent(
      w->BarthYearTxt, new QMouseEvent(QEvent::MouseButtonDblClick, at, w->BarthYearTxt->mapToGlobal(at),
                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  clickBox(w->BarthYearTxt);
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldBirthYear);
  EXPECT_TRUE(birthCalendar().visible());
}

// Fault: only a double tap showed a calendar (a single tap or a held press did
// nothing), and a new member's calendar opened on the month the member before
// was given.
TEST_F(EntryDates, ATapOnAYearBoxShowsItsCalendarOnTodayForANewMember) {
  // A tap: the box takes the focus on the press (the wait that makes it
  // active hides the pop-ups), the release is the click.
  auto tap = [this](forms::TextBox* box) {
    box->setFocus();
    clickAt(box, QPoint(4, box->QWidget::height() / 2));
    forms::doEvents();
  };
  auto shows = [this](automation::ControlSite& calendar) {
    auto* control = calendar.control();
    return QStringList{calendar.getProperty("Value").toString(),
                       control->findChild<forms::ComboBox*>("YearCmb")->currentText(),
                       control->findChild<forms::ComboBox*>("MonthCmb")->currentText()};
  };
  tap(w->RegYearTxt);
  ASSERT_TRUE(joinCalendar().visible());
  pickDay(joinCalendar(), "2004/08/11");
  tap(w->BarthYearTxt);
  ASSERT_TRUE(birthCalendar().visible());
  EXPECT_FALSE(joinCalendar().visible());
  pickDay(birthCalendar(), "1970/05/10");
  // A tap on the year box already active shows it again.
  tap(w->BarthYearTxt);
  EXPECT_TRUE(birthCalendar().visible());
  EXPECT_EQ(shows(birthCalendar()), (QStringList{"1970/05/10", "45", "5"}));  // 昭和45

  // The next member: both calendars open on today, 平成19年1月.
  w->FuriganaNameTxt->setText(U(u"ヤマダ"));
  w->KanjiNameTxt->setText(U(u"山田"));
  w->NewMemberCmd_Click();
  ASSERT_TRUE(w->BarthYearTxt->text().isEmpty());
  for (automation::ControlSite* calendar : {&joinCalendar(), &birthCalendar()})
    EXPECT_EQ(shows(*calendar), (QStringList{"2007/01/27", "19", "1"}));
  tap(w->RegYearTxt);
  EXPECT_TRUE(joinCalendar().visible());
}

// Fault: the birthday calendar opened on the month it last showed, not on the
// date typed into its boxes. Each calendar opens on the date its boxes hold;
// with none, on the month it showed last.
TEST_F(EntryDates, ACalendarOpensOnTheDateItsBoxesHold) {
  auto shows = [](automation::ControlSite& calendar) {
    auto* control = calendar.control();
    return QStringList{control->findChild<forms::ComboBox*>("GenerationCmb")->currentText(),
                       control->findChild<forms::ComboBox*>("YearCmb")->currentText(),
                       control->findChild<forms::ComboBox*>("MonthCmb")->currentText()};
  };
  typeBirthday("1970", "5", "10");
  doubleClickBox(w->BarthYearTxt);
  ASSERT_TRUE(birthCalendar().visible());
  EXPECT_EQ(shows(birthCalendar()), (QStringList{U(u"昭和"), "45", "5"}));
  EXPECT_EQ(birthCalendar().getProperty("Value").toString(), "1970/05/10");
  // A year alone keeps the month.
  typeBirthday("1985", "", "");
  doubleClickBox(w->BarthYearTxt);
  EXPECT_EQ(shows(birthCalendar()), (QStringList{U(u"昭和"), "60", "5"}));
  // Emptied, it shows what it showed.
  typeBirthday("", "", "");
  doubleClickBox(w->BarthYearTxt);
  EXPECT_EQ(shows(birthCalendar()), (QStringList{U(u"昭和"), "60", "5"}));
  // The join calendar on its own boxes.
  w->RegYearTxt->setText("2004");
  w->RegMonthTxt->setText("8");
  doubleClickBox(w->RegYearTxt);
  ASSERT_TRUE(joinCalendar().visible());
  EXPECT_EQ(shows(joinCalendar()), (QStringList{U(u"平成"), "16", "8"}));
}

TEST_F(EntryDates, ADayPickedOnTheBirthdayCalendarSetsTheDecadeAndItsHalf) {
  doubleClickBox(w->BarthYearTxt);
  pickDay(birthCalendar(), "1970/05/10");
  EXPECT_EQ(birthday(), (QStringList{"1970", "5", "10", "30", "2"}));
  EXPECT_EQ(w->LateRbn->backColor(), 0xFF0080);
  EXPECT_FALSE(birthCalendar().visible());
  // One entry per box.
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->BarthDayTxt->text(), "");
  doubleClickBox(w->BarthYearTxt);
  pickDay(birthCalendar(), "1972/01/28");
  EXPECT_EQ(birthday(), (QStringList{"1972", "1", "28", "30", "1"}));
  EXPECT_EQ(w->FastRbn->backColor(), 0xFF0080);
}

// Fault: a birthday after today gave decade -1 with the combo left empty; an age
// of 110 or more left the decade the combo had before.
TEST_F(EntryDates, NoBirthdayAfterTodayAndNoDecadeBeyondTheLast) {
  doubleClickBox(w->BarthYearTxt);
  pickDay(birthCalendar(), "1970/05/10");
  doubleClickBox(w->BarthYearTxt);
  pickDay(birthCalendar(), "2007/01/28");
  // The one check of every path: it names why.
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, U(u"入力値を確認して下さい！！\n生年月日の日：今日より後の日付です。"));
  EXPECT_EQ(birthday(), (QStringList{"1970", "5", "10", "30", "2"}));
  EXPECT_TRUE(birthCalendar().visible());  // open for another day
  pickDay(birthCalendar(), "1896/01/27");  // 111 years
  EXPECT_EQ(birthday(), (QStringList{"1896", "1", "27", " ", "1"}));
  pickDay(birthCalendar(), "1906/01/28");  // 100
  EXPECT_EQ(w->GenerationCmb->currentText(), "100");
}

TEST_F(EntryDates, ADayPickedOnTheJoinCalendarFillsTheJoinDate) {
  doubleClickBox(w->RegYearTxt);
  pickDay(joinCalendar(), "2004/08/11");
  EXPECT_EQ(w->RegYearTxt->text(), "2004");
  EXPECT_EQ(w->RegMonthTxt->text(), "8");  // as typing writes it
  EXPECT_EQ(w->RegDayTxt->text(), "11");
  EXPECT_FALSE(joinCalendar().visible());
  EXPECT_EQ(w->GenerationCmb->listIndex(), 0);
}

// Fault: Enter took birth years 1911-1999 only and days that do not exist;
// then it refused a birth year before 1911 that 登録 stores (1905/5/5), and a
// birthday without its year. Enter checks the birthday as 登録 does, naming
// the box at fault, which takes the focus; a whole birthday sets its decade.
TEST_F(EntryDates, EnterChecksTheBirthdayAsRegisterDoes) {
  struct Row {
    const char* y;
    const char* m;
    const char* d;
    const char16_t* notice;  // nullptr: taken
    int focus;               // the box at fault
    const char* decade;      // the combo after it: "50" (left as it was) unless the birthday is whole
  };
  const Row rows[] = {
      {"1905", "5", "5", nullptr, 0, "100"},
      {"1910", "5", "10", nullptr, 0, "90"},
      {"1970", "5", "10", nullptr, 0, "30"},
      {"2007", "1", "27", nullptr, 0, " "},  // born today: under 10
      {"2007", "1", "28", u"生年月日の日：今日より後の日付です。", FieldBirthDay, "50"},
      {"2008", "1", "1", u"生年月日の年：今日より後の日付です。", FieldBirthYear, "50"},
      {"1970", "2", "31", u"生年月日の日：1970年2月は28日までです。", FieldBirthDay, "50"},
      {"1972", "2", "29", nullptr, 0, "30"},
      {"1970", "0", "10", u"生年月日の月：月は1から12までです。", FieldBirthMonth, "50"},
      {"", "7", "7", nullptr, 0, "50"},  // a birthday without its year: stored as it is
      {"1970", "5", "", nullptr, 0, "50"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.y << "/" << r.m << "/" << r.d);
    msg().clear();
    typeBirthday(r.y, r.m, r.d);
    w->GenerationCmb->setListIndex(5);
    clickBox(w->BarthDayTxt);
    key(w->BarthDayTxt, Qt::Key_Return);
    if (r.notice) {
      ASSERT_EQ(msg().asked().size(), 1u);
      EXPECT_EQ(msg().asked()[0].prompt, U(u"入力値を確認して下さい！！\n") + U(r.notice));
      EXPECT_EQ(TavimoBas.ActiveTextNo, r.focus);
    } else {
      EXPECT_TRUE(msg().asked().empty());
    }
    EXPECT_EQ(w->GenerationCmb->currentText(), r.decade);
    if (QString(r.decade) == " ") {  // no decade, and no half of one lit
      EXPECT_NE(w->FastRbn->backColor(), 0xFF0080);
      EXPECT_NE(w->LateRbn->backColor(), 0xFF0080);
    }
  }
  // The check writes month and day as typing does, without a leading zero.
  typeBirthday("1970", "05", "10");
  clickBox(w->BarthYearTxt);
  key(w->BarthYearTxt, Qt::Key_Enter);
  EXPECT_EQ(birthday(), (QStringList{"1970", "5", "10", "30", "2"}));
}

// Fault: 1950/2/30 typed with Tab between the boxes was registered as it stood,
// with 年代 " " and 前半 lit for it; so was a birthday after today. 登録 refuses
// a date that cannot be, naming the box, which takes the focus; a date left
// partial stays.
TEST_F(EntryDates, RegisterRefusesADateThatCannotBeAndNamesTheBox) {
  struct Row {
    QStringList join, birth;  // year, month, day as typed
    const char16_t* notice;   // nullptr: registered
    int focus;
  };
  const Row rows[] = {
      {{"", "", ""}, {"1950", "2", "30"}, u"生年月日の日：1950年2月は28日までです。", FieldBirthDay},
      {{"", "", ""}, {"2007", "1", "28"}, u"生年月日の日：今日より後の日付です。", FieldBirthDay},
      {{"", "", ""}, {"2008", "", ""}, u"生年月日の年：今日より後の日付です。", FieldBirthYear},
      {{"2004", "2", "30"}, {"", "", ""}, u"入会日の日：2004年2月は29日までです。", FieldRegDay},
      {{"195", "", ""}, {"", "", ""}, u"入会日の年：年は西暦の4桁で入力して下さい。", FieldRegYear},
      {{"2009", "4", "1"}, {"1950", "", ""}, nullptr, 0},  // a join date ahead, a birth year alone
      {{"", "", ""}, {"", "2", "29"}, nullptr, 0},         // a birthday without its year
  };
  int members = TavimoBas.InputNum.toInt16();
  const char* readings[] = {"a", "i", "u", "e", "o", "ka", "ki"};
  for (const Row& r : rows) {
    const char* reading = readings[&r - rows];
    SCOPED_TRACE(testing::Message() << r.join.join(u'/').toStdString() << " "
                                    << r.birth.join(u'/').toStdString());
    msg().clear();
    clickBox(w->FuriganaNameTxt);
    type(w->FuriganaNameTxt, reading);
    w->KanjiNameTxt->setText(reading);
    // Each part typed into its box, Tab between them.
    for (int i = 0; i < 6; ++i) {
      forms::TextBox* box = w->entryBoxes()[(i < 3 ? FieldRegYear : FieldBirthYear) - 1 + i % 3];
      clickBox(box);
      type(box, (i < 3 ? r.join : r.birth)[i % 3]);
      key(box, Qt::Key_Tab);
    }
    w->NewMemberCmd->click();
    if (!r.notice) {
      EXPECT_TRUE(msg().asked().empty());
      EXPECT_EQ(TavimoBas.InputNum.toInt16(), ++members);
      continue;
    }
    ASSERT_EQ(msg().asked().size(), 1u);
    EXPECT_EQ(msg().asked()[0].prompt, U(u"入力値を確認して下さい！！\n") + QString::fromUtf16(r.notice));
    EXPECT_EQ(TavimoBas.InputNum.toInt16(), members);  // nothing registered
    EXPECT_EQ(TavimoBas.ActiveTextNo, r.focus);
    EXPECT_EQ(w->BarthYearTxt->text(), r.birth[0]);  // the screen as it was
    // No decade and no half lit for a birthday that is none.
    EXPECT_EQ(w->GenerationCmb->listIndex(), 0);
    EXPECT_NE(w->FastRbn->backColor(), 0xFF0080);
    EXPECT_NE(w->LateRbn->backColor(), 0xFF0080);
    w->CancelCmd->click();
  }
}

}  // namespace
