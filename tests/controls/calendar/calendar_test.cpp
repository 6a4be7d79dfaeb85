// The calendar driven as its hosts drive it: created by class name through the
// registry the build wrote, reached late-bound, clicked with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QMouseEvent>
#include <QWidget>

#include "controls/calendar/CalendarDates.h"
#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"
#include "support/GridMouse.h"

using namespace automation;

namespace {

constexpr int64_t kGrey = 0xA0A0A0, kBlue = 0xC00000, kWhite = 0xFFFFFF, kChosenBack = 0x800000;

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qunsetenv("TAVIMO_CONTROL_REGISTRY");  // the registry the build wrote
    site = std::make_unique<ControlSite>(&host, "Dravel.Calender41OCX", "Calender41OCX1");
    ASSERT_FALSE(site->isEmpty());
    grid = site->control()->findChild<flexgrid::FlexGrid*>("CalenderGrid");
    era = site->control()->findChild<QComboBox*>("GenerationCmb");
    year = site->control()->findChild<QComboBox*>("YearCmb");
    month = site->control()->findChild<QComboBox*>("MonthCmb");
    ASSERT_TRUE(grid && era && year && month);
    site->bindEvent("Click", [this](Args&) { clicks << site->getProperty("pDate1").toString(); });
    site->onPropertyChanged([this](const QString& name) { changed << name; });
  }

  // A left click on a cell of the day grid, as the user makes it.
  void clickCell(int row, int col) { clickGridCell(grid, row, col); }

  std::pair<int64_t, int64_t> colourAt(int r, int c) const {
    const int row = grid->row(), col = grid->col();
    grid->setRow(r);
    grid->setCol(c);
    std::pair<int64_t, int64_t> out{grid->cellForeColor(), grid->cellBackColor()};
    grid->setRow(row);
    grid->setCol(col);
    return out;
  }

  QList<QPoint> highlighted() const {
    QList<QPoint> out;
    for (int r = 1; r <= 6; ++r)
      for (int c = 0; c < 7; ++c)
        if (colourAt(r, c) == std::pair<int64_t, int64_t>{kWhite, kChosenBack}) out << QPoint(c, r);
    return out;
  }

  QStringList row(int r) const {
    QStringList out;
    for (int c = 0; c < 7; ++c) out << grid->textMatrix(r, c);
    return out;
  }

  // The user picks an entry from a chooser's list.
  void choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }

  QWidget host;
  std::unique_ptr<ControlSite> site;
  flexgrid::FlexGrid* grid = nullptr;
  QComboBox* era = nullptr;
  QComboBox* year = nullptr;
  QComboBox* month = nullptr;
  QStringList clicks;
  QStringList changed;
};

TEST_F(CalendarTest, StartsOnTodayInTodaysEra) {
  const QDate today = QDate::currentDate();
  const QString todayText =
      QStringLiteral("%1/%2/%3").arg(today.year()).arg(twoDigits(today.month()), twoDigits(today.day()));
  EXPECT_EQ(site->getProperty("pDate1").toString(), todayText);
  EXPECT_EQ(site->getProperty(0x68030002).toString(), todayText);  // Value by dispatch id
  EXPECT_EQ(site->getProperty("pCalenderMode"), Variant(int16_t(5)));
  EXPECT_EQ(site->getProperty("CalenderMode"), Variant(int16_t(5)));
  EXPECT_EQ(era->currentText(), "令和");
  EXPECT_EQ(era->count(), 5);
  EXPECT_EQ(year->count(), today.year() - 2018);
  EXPECT_EQ(year->itemText(0), "1");
  EXPECT_EQ(year->currentIndex(), year->count() - 1);
  EXPECT_EQ(month->count(), 12);
  EXPECT_EQ(month->currentText(), QString::number(today.month()));
  EXPECT_EQ(row(0), QStringList({"日", "月", "火", "水", "木", "金", "土"}));
  EXPECT_EQ(grid->colWidth(3), 430);
  const QList<QPoint> chosen = highlighted();
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(grid->textMatrix(chosen[0].y(), chosen[0].x()), QString::number(today.day()));
  EXPECT_TRUE(clicks.isEmpty());
}

// Fault mended: days were 17 pixels high, too low to hit with a finger. Every
// day is 24 pixels at the least each way, and the six weeks show whole.
TEST_F(CalendarTest, DaysAreAFingersSizeAndShowWhole) {
  for (int r = 1; r <= 6; ++r) EXPECT_GE(forms::twipsToPixels(grid->rowHeight(r)), forms::kFingerPixels) << r;
  for (int c = 0; c < 7; ++c) EXPECT_GE(forms::twipsToPixels(grid->colWidth(c)), forms::kFingerPixels) << c;
  // The last week ends inside the grid's border.
  EXPECT_LE(forms::twipsToPixels(grid->rowPos(6) + grid->rowHeight(6)), grid->QWidget::height() - 1);
  QWidget* control = site->control();
  EXPECT_TRUE(control->rect().contains(QRect(grid->mapTo(control, QPoint(0, 0)), grid->size())));
}

TEST_F(CalendarTest, MonthGridShowsSixWeeks) {
  struct Case {
    const char* date;
    QStringList firstRow;
    int lastRow, lastCol;  // where the month's last day stands
    QString lastDay;
    QStringList lastGridRow;
  } cases[] = {
      // Begins on a Sunday: no January day, March 1 to 13 follow.
      {"2004/02/10",
       {"1", "2", "3", "4", "5", "6", "7"},
       5,
       0,
       "29",
       {"7", "8", "9", "10", "11", "12", "13"}},
      // Begins on a Tuesday: 29 and 30 of November first, January 1 to 9 after.
      {"2026/12/01", {"29", "30", "1", "2", "3", "4", "5"}, 5, 4, "31", {"3", "4", "5", "6", "7", "8", "9"}},
      // Begins on a Saturday: April 25 to 30 first, May 31 in row 6.
      {"2004/05/01",
       {"25", "26", "27", "28", "29", "30", "1"},
       6,
       1,
       "31",
       {"30", "31", "1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    ASSERT_EQ(site->setProperty("Value", Variant(c.date)), Status::Ok);
    EXPECT_EQ(row(1), c.firstRow);
    EXPECT_EQ(row(6), c.lastGridRow);
    EXPECT_EQ(grid->textMatrix(c.lastRow, c.lastCol), c.lastDay);
    // Grey before the 1st and after the last day, dark blue between.
    const int firstCol = c.firstRow.indexOf("1");
    for (int col = 0; col < firstCol; ++col) EXPECT_EQ(colourAt(1, col).first, kGrey);
    EXPECT_EQ(colourAt(c.lastRow, c.lastCol).first, kBlue);
    EXPECT_EQ(colourAt(6, 6).first, kGrey);
    const QList<QPoint> chosen = highlighted();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(grid->textMatrix(chosen[0].y(), chosen[0].x()),
              QString::number(QString(c.date).right(2).toInt()));
  }
}

TEST_F(CalendarTest, ClickOnADayReachesTheHostWithTheDate) {
  site->setProperty("Value", "2004/08/10");
  int seenBeforeReturn = 0;
  site->bindEvent("Click", [&](Args&) {
    clicks << site->getProperty("Value").toString();
    ++seenBeforeReturn;
    site->setVisible(false);  // hosts hide the calendar in the handler
  });
  clickCell(2, 3);  // August 2004 begins on a Sunday: the Wednesday of week two is the 11th
  EXPECT_EQ(seenBeforeReturn, 1);
  EXPECT_EQ(clicks, QStringList({"2004/08/11"}));
  EXPECT_FALSE(site->visible());
  EXPECT_EQ(highlighted(), QList<QPoint>({QPoint(3, 2)}));
  // The same day again: the same date, Click again.
  clickCell(2, 3);
  EXPECT_EQ(clicks, QStringList({"2004/08/11", "2004/08/11"}));
  // The weekday heads pick nothing.
  clickCell(0, 2);
  EXPECT_EQ(clicks.size(), 2);
}

TEST_F(CalendarTest, GreyDaysMoveToTheirMonthAndKeepTheChoosersInStep) {
  const int thisYear = QDate::currentDate().year();
  site->setProperty("Value", "2026/12/14");
  clickCell(1, 1);  // grey 30 of November
  EXPECT_EQ(clicks.takeLast(), "2026/11/30");
  EXPECT_EQ(month->currentText(), "11");
  EXPECT_EQ(era->currentText(), "令和");
  EXPECT_EQ(year->currentText(), QString::number(2026 - 2018));
  EXPECT_EQ(grid->textMatrix(1, 0), "1");  // November 2026 begins on a Sunday
  ASSERT_EQ(highlighted().size(), 1);
  EXPECT_EQ(grid->textMatrix(highlighted()[0].y(), highlighted()[0].x()), "30");

  // After December the next year's January, with a one-digit month; the year
  // list grows to hold it.
  site->setProperty("Value", QStringLiteral("%1/12/20").arg(thisYear));
  const QString day = grid->textMatrix(6, 6).rightJustified(2, '0');
  clickCell(6, 6);
  EXPECT_EQ(clicks.takeLast(), QStringLiteral("%1/1/%2").arg(thisYear + 1).arg(day));
  EXPECT_EQ(year->currentText(), QString::number(thisYear + 1 - 2018));
  EXPECT_EQ(year->currentIndex(), year->count() - 1);
  EXPECT_EQ(month->currentText(), "1");
}

TEST_F(CalendarTest, APickAcrossAnErasEdgeTakesTheChoosersIntoTheOtherEra) {
  // 昭和 1 is the last week of 1926: choosing it shows its December, and a
  // grey November day lies in 大正 15.
  choose(era, "昭和");
  choose(month, "1");
  choose(year, "1");
  EXPECT_EQ(month->currentText(), "12");
  EXPECT_EQ(era->currentText(), "昭和");
  EXPECT_EQ(year->currentText(), "1");
  ASSERT_EQ(row(1), QStringList({"28", "29", "30", "1", "2", "3", "4"}));
  clickCell(1, 0);
  EXPECT_EQ(clicks.takeLast(), "1926/11/28");
  EXPECT_EQ(era->currentText(), "大正");
  EXPECT_EQ(year->currentText(), "15");
  EXPECT_EQ(year->count(), 15);
  EXPECT_EQ(month->currentText(), "11");

  // 大正 15, December: January 1927 lies in 昭和 2.
  choose(month, "12");
  EXPECT_EQ(era->currentText(), "大正");
  clickCell(6, 0);
  EXPECT_EQ(clicks.takeLast(), "1927/1/02");
  EXPECT_EQ(era->currentText(), "昭和");
  EXPECT_EQ(year->currentText(), "2");
  EXPECT_EQ(year->count(), 64);
  clickCell(1, 6);  // January 1927 begins on a Saturday
  EXPECT_EQ(clicks.takeLast(), "1927/01/01");

  // 平成 31, April: the grey 1st of May is 令和 1.
  choose(era, "平成");
  EXPECT_EQ(year->currentText(), "31");
  choose(month, "4");
  EXPECT_EQ(era->currentText(), "平成");
  clickCell(5, 3);  // April 2019 begins on a Monday: row 5 holds 28 to 30, then May
  EXPECT_EQ(clicks.takeLast(), "2019/5/01");
  EXPECT_EQ(era->currentText(), "令和");
  EXPECT_EQ(year->currentText(), "1");
  EXPECT_EQ(site->getProperty("CalenderMode").toInt16(), 5);
}

// Around the two era changes a reader meets most: the date written or picked
// is shown in its own era, and a month the user chose in an era stays in it as
// long as the era holds a day of it.
TEST_F(CalendarTest, EachDateShowsInItsEra) {
  struct Case {
    const char* date;
    const char* era;
    const char* year;
    int mode;
  } cases[] = {
      {"1926/12/24", "大正", "15", 2}, {"1926/12/25", "昭和", "1", 3},  {"1989/01/07", "昭和", "64", 3},
      {"1989/01/08", "平成", "1", 4},  {"2019/04/30", "平成", "31", 4}, {"2019/05/01", "令和", "1", 5},
      {"2026/12/15", "令和", "8", 5},  {"1912/07/29", "大正", "1", 2},  {"1905/03/01", "西暦", "1905", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    choose(era, "令和");  // any era: the date decides
    site->setProperty("Value", Variant(c.date));
    EXPECT_EQ(era->currentText(), QString::fromUtf8(c.era));
    EXPECT_EQ(year->currentText(), c.year);
    EXPECT_EQ(site->getProperty("CalenderMode").toInt16(), c.mode);
    // A pick of the day reports the western date.
    const calendar::DateParts d = calendar::readDateText(c.date);
    const calendar::MonthLayout layout = calendar::layoutMonth(d.year, d.month);
    for (int r = 1; r <= 6; ++r)
      for (int col = 0; col < 7; ++col)
        if (layout.at(r, col).phase == calendar::MonthLayout::Current && layout.at(r, col).day == d.day)
          clickCell(r, col);
    ASSERT_FALSE(clicks.isEmpty());
    EXPECT_EQ(clicks.takeLast(), c.date);
    EXPECT_EQ(era->currentText(), QString::fromUtf8(c.era));
  }
  // Western years stay western.
  choose(era, "西暦");
  site->setProperty("Value", "1989/01/07");
  EXPECT_EQ(era->currentText(), "西暦");
  EXPECT_EQ(year->currentText(), "1989");

  // The era of a date on its own.
  struct Day {
    QDate date;
    int era;
  } days[] = {{QDate(1912, 7, 29), 0},  {QDate(1912, 7, 30), 2}, {QDate(1926, 12, 24), 2},
              {QDate(1926, 12, 25), 3}, {QDate(1989, 1, 7), 3},  {QDate(1989, 1, 8), 4},
              {QDate(2019, 4, 30), 4},  {QDate(2019, 5, 1), 5},  {QDate(2100, 1, 1), 5}};
  for (const Day& d : days) EXPECT_EQ(calendar::eraOf(d.date), d.era) << d.date.toString().toStdString();
}

TEST_F(CalendarTest, AMonthChosenInAnEraStaysInItWhileTheEraHoldsADayOfIt) {
  choose(era, "昭和");
  EXPECT_EQ(year->currentText(), "64");
  EXPECT_EQ(month->currentText(), "1");  // 昭和 64 is the first week of 1989
  site->setProperty("Value", "1989/01/20");
  EXPECT_EQ(era->currentText(), "平成");  // the 20th is 平成 1
  choose(era, "昭和");
  EXPECT_EQ(year->currentText(), "64");
  EXPECT_EQ(month->currentText(), "1");
  // A month of the year the era does not reach goes to the era that holds it.
  choose(month, "2");
  EXPECT_EQ(era->currentText(), "平成");
  EXPECT_EQ(year->currentText(), "1");
  EXPECT_EQ(month->currentText(), "2");
  choose(year, "31");
  choose(month, "8");
  EXPECT_EQ(era->currentText(), "令和");
  EXPECT_EQ(year->currentText(), "1");
  EXPECT_EQ(site->getProperty("pDate1").toString().size(), 10);  // choosing shows, it picks nothing
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(CalendarTest, OpensOnTheEraOfTheClocksDay) {
  struct Case {
    QDate today;
    const char* era;
    int years;
  } cases[] = {{QDate(2026, 12, 15), "令和", 8},
               {QDate(2019, 4, 30), "平成", 31},
               {QDate(2019, 5, 1), "令和", 1},
               {QDate(2010, 6, 1), "平成", 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today.toString().toStdString());
    forms::clock::setToday(c.today);
    ControlSite other(&host, "Dravel.Calender41OCX", "Calender41OCX2");
    forms::clock::setToday(QDate());
    auto* otherEra = other.control()->findChild<QComboBox*>("GenerationCmb");
    auto* otherYear = other.control()->findChild<QComboBox*>("YearCmb");
    ASSERT_TRUE(otherEra && otherYear);
    EXPECT_EQ(otherEra->currentText(), QString::fromUtf8(c.era));
    EXPECT_EQ(otherYear->count(), c.years);
    EXPECT_EQ(otherYear->currentIndex(), c.years - 1);
    EXPECT_EQ(other.getProperty("pDate1").toString(), c.today.toString("yyyy/MM/dd"));
  }
}

TEST_F(CalendarTest, ErasListTheirYearsAndConvertThem) {
  const int thisYear = QDate::currentDate().year();
  const QString before = site->getProperty("pDate1").toString();
  struct Case {
    const char* era;
    int mode;
    QString first, last;
  } lists[] = {
      {"昭和", 3, "1", "64"},
      {"大正", 2, "1", "15"},
      {"西暦", 1, "1901", QString::number(thisYear)},
      {"平成", 4, "1", "31"},
      {"令和", 5, "1", QString::number(thisYear - 2018)},
  };
  for (const Case& c : lists) {
    SCOPED_TRACE(c.era);
    choose(era, QString::fromUtf8(c.era));
    EXPECT_EQ(site->getProperty("CalenderMode").toInt16(), c.mode);
    EXPECT_EQ(year->itemText(0), c.first);
    EXPECT_EQ(year->itemText(year->count() - 1), c.last);
    EXPECT_EQ(year->currentText(), c.last);
  }
  EXPECT_EQ(site->getProperty("pDate1").toString(), before);
  EXPECT_TRUE(clicks.isEmpty());
  EXPECT_EQ(era->count(), 5);

  // An era year picked in the choosers gives the western year of the day clicked.
  struct Pick {
    const char* era;
    const char* year;
    const char* date;
  } picks[] = {
      {"大正", "1", "1912/05/"}, {"大正", "15", "1926/05/"}, {"昭和", "1", "1926/05/"},
      {"平成", "1", "1989/05/"}, {"平成", "16", "2004/05/"}, {"西暦", "1950", "1950/05/"},
      {"令和", "1", "2019/05/"}, {"令和", "7", "2025/05/"},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.date);
    choose(era, QString::fromUtf8(p.era));
    choose(year, p.year);
    choose(month, "5");
    clickCell(3, 3);
    ASSERT_FALSE(clicks.isEmpty());
    EXPECT_TRUE(clicks.takeLast().startsWith(p.date));
  }
}

TEST_F(CalendarTest, AnotherMonthKeepsTheChosenDay) {
  site->setProperty("Value", "2004/08/20");
  clickCell(1, 4);  // August 5th, 2004
  EXPECT_EQ(clicks.takeLast(), "2004/08/05");
  choose(month, "10");  // October 2004 begins on a Friday: the 5th is a Tuesday in row 2
  EXPECT_EQ(highlighted(), QList<QPoint>({QPoint(2, 2)}));
  EXPECT_EQ(site->getProperty("pDate1").toString(), "2004/08/05");  // showing is not picking

  site->setProperty("Value", "2004/08/31");  // Tuesday, row 5
  const QList<QPoint> on31 = highlighted();
  choose(month, "9");  // September has no 31st: the highlight stays where it was
  EXPECT_EQ(highlighted(), on31);
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(CalendarTest, ValueWritesShowTheMonthOrChangeNothing) {
  changed.clear();
  EXPECT_EQ(site->setProperty(0x68030002, Variant("2004/02/10")), Status::Ok);
  EXPECT_EQ(site->getProperty("pDate1").toString(), "2004/02/10");
  EXPECT_EQ(changed, QStringList({"Value"}));
  EXPECT_EQ(month->currentText(), "2");
  EXPECT_EQ(year->currentText(), "16");

  changed.clear();
  const QStringList firstRow = row(1);
  for (const char* bad : {"", "abc", "2004/13/01", "2004/02/30", "2004/00/10", "2004/5/1", "0000/01/01"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(site->setProperty("Value", Variant(bad)), Status::Ok);
    EXPECT_EQ(site->getProperty("Value").toString(), "2004/02/10");
    EXPECT_EQ(row(1), firstRow);
  }
  EXPECT_TRUE(changed.isEmpty());
  site->setProperty("Value", Variant(20040210));  // a number is no date either
  EXPECT_EQ(site->getProperty("Value").toString(), "2004/02/10");
}

TEST_F(CalendarTest, VisibleIsTheControlsOwnFlag) {
  site->setProperty("Value", "2004/02/10");
  changed.clear();
  // By name the site's Visible; the control's own is reached as its own member.
  EXPECT_EQ(site->setObjectProperty("Visible", Variant(true)), Status::Ok);
  EXPECT_TRUE(highlighted().isEmpty());
  EXPECT_TRUE(site->objectProperty("Visible").toBool());
  EXPECT_TRUE(site->visible());
  EXPECT_FALSE(site->control()->isHidden());

  site->setProperty("Value", "2004/02/10");
  choose(month, "6");  // shows June; pDate1 stays in February
  EXPECT_EQ(site->setProperty(0x68030000, Variant(false)), Status::Ok);
  EXPECT_FALSE(site->getProperty(0x68030000).toBool());
  EXPECT_EQ(month->currentText(), "2");
  EXPECT_EQ(grid->textMatrix(1, 0), "1");  // February 2004 again
  ASSERT_EQ(highlighted().size(), 1);
  EXPECT_EQ(grid->textMatrix(highlighted()[0].y(), highlighted()[0].x()), "10");
  EXPECT_EQ(changed, QStringList({"Visible", "Value", "Visible"}));
  EXPECT_TRUE(site->visible());
}

TEST_F(CalendarTest, CalenderModeWriteListsTheYearsInThatMode) {
  site->setProperty("Value", "2004/08/10");
  changed.clear();
  const QStringList firstRow = row(1);
  EXPECT_EQ(site->setProperty("CalenderMode", Variant(int16_t(1))), Status::Ok);
  EXPECT_EQ(changed, QStringList({"CalenderMode"}));
  EXPECT_EQ(site->getProperty("pCalenderMode").toInt16(), 1);
  EXPECT_EQ(year->currentText(), "2004");
  EXPECT_EQ(era->currentText(), "西暦");
  EXPECT_EQ(row(1), firstRow);
  choose(month, "9");
  clickCell(3, 3);
  EXPECT_TRUE(clicks.takeLast().startsWith("2004/09/"));

  // An era: 令和 holds no day of 2004, so the era of the month shown is in force.
  EXPECT_EQ(site->setProperty("CalenderMode", Variant(int16_t(5))), Status::Ok);
  EXPECT_EQ(era->currentText(), "平成");
  EXPECT_EQ(year->currentText(), "16");
  EXPECT_EQ(site->getProperty("CalenderMode").toInt16(), 4);
  site->setProperty("Value", "2020/02/10");
  EXPECT_EQ(site->setProperty("CalenderMode", Variant(int16_t(5))), Status::Ok);
  EXPECT_EQ(era->currentText(), "令和");
  EXPECT_EQ(year->currentText(), "2");
  choose(month, "3");
  clickCell(3, 3);
  EXPECT_TRUE(clicks.takeLast().startsWith("2020/03/"));
}

TEST_F(CalendarTest, PointerMovesRaiseMouseMove) {
  int moves = 0;
  ASSERT_TRUE(site->bindEvent("MouseMove", [&](Args& a) {
    EXPECT_TRUE(a.isEmpty());
    ++moves;
  }));
  QWidget* vp = grid->viewport();
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), vp->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  QWidget* frame = site->control()->findChild<QWidget*>("CalnderFlm");
  ASSERT_NE(frame, nullptr);
  QMouseEvent overFrame(QEvent::MouseMove, QPointF(3, 3), frame->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &overFrame);
  EXPECT_EQ(moves, 2);
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(CalendarTest, MembersAreReachedByDispatchIdentifier) {
  const ClassInfo* info = site->classInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->classId, "{80C9E78B-6F3D-4ABD-A1EF-A84A03109AED}");
  EXPECT_EQ(info->interfaceId, "{2E38DDA8-4FB9-4A21-A84D-30D5EB4C5D76}");
  EXPECT_EQ(info->eventInterfaceId, "{824A17B2-B1F0-4E58-8C27-6A532BA1EE5C}");
  struct Member {
    const char* name;
    int32_t dispId;
    MemberKind kind;
  } members[] = {
      {"pDate1", 0x4003000B, MemberKind::Variable},
      {"pCalenderMode", 0x4003000A, MemberKind::Variable},
      {"Visible", 0x68030000, MemberKind::PropertyLet},
      {"CalenderMode", 0x68030001, MemberKind::PropertyLet},
      {"Value", 0x68030002, MemberKind::PropertyGet},
      {"SetUpCalender", 0x60030004, MemberKind::Method},
      {"Click", 1, MemberKind::Event},
      {"MouseMove", 2, MemberKind::Event},
  };
  for (const Member& m : members) {
    const MemberInfo* found = info->find(QString::fromUtf8(m.name), m.kind);
    ASSERT_NE(found, nullptr) << m.name;
    EXPECT_EQ(found->dispId, m.dispId) << m.name;
  }
  EXPECT_EQ(info->find(0x68030001, MemberKind::PropertyLet)->params.value(0).name, "CMode");

  site->setProperty(0x4003000B, Variant("2001/02/03"));  // public variable by id
  EXPECT_EQ(site->getProperty("Value").toString(), "2001/02/03");
  // SetUpCalender appends its lists again, as it always did.
  site->call(0x60030004, Args{Variant("2004/02/10")});
  EXPECT_EQ(month->count(), 24);
  EXPECT_EQ(era->count(), 10);
}

}  // namespace
