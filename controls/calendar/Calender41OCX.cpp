#include "Calender41OCX.h"

#include <QDate>
#include <algorithm>

#include "CalendarDates.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"

using calendar::MonthLayout;

namespace {

constexpr int64_t kGreyDay = 0xA0A0A0;
constexpr int64_t kWhite = 0xFFFFFF;
constexpr int64_t kChosenBack = 0x800000;
constexpr int64_t kCaptionColor = 0xC00000;

// A chooser of the design: a drop-down list, 12 pt bold, dark blue. The user
// picks from its list only.
forms::ComboBox* chooser(QWidget* parent, const char* name, double left, double width) {
  auto* c = new forms::ComboBox(parent, 2);
  c->setObjectName(name);
  c->setMaxVisibleItems(12);
  c->setFont(forms::kDefaultFace, 12, true);
  c->setForeColor(kCaptionColor);
  // The narrow choosers of the design need a slim button to show two digits.
  c->setStyleSheet(
      QStringLiteral("QComboBox { padding: 0px 0px 0px 3px; } QComboBox::drop-down { width: 13px; }"));
  // Taller than a finger (26 pixels), ending above the day grid.
  c->setBounds(left, 300, width, 390);
  return c;
}

forms::Label* unitLabel(QWidget* parent, const char* name, const QString& caption, double left) {
  auto* l = new forms::Label(parent);
  l->setObjectName(name);
  l->setCaption(caption);
  l->setFont(forms::kDefaultFace, 11.25, true);
  l->setForeColor(kCaptionColor);
  l->setBackStyle(0);
  l->setBounds(left, 360, 255, 255);
  return l;
}

// Chooses an entry from code, as the user's choice would (its Click follows).
void select(forms::ComboBox* box, int index) {
  if (index != box->listIndex()) box->setListIndex(index);
}

int thisYear() { return forms::clock::today().year(); }

// The day rows a finger's height (24 pixels, 255 twips as designed); the grid,
// the frame and the control grow by what the six rows gain.
constexpr int kDayRowHeight = 360;
constexpr int kTallerDays = 6 * (kDayRowHeight - 255);

}  // namespace

Calender41OCX::Calender41OCX(QWidget* parent) : Control(parent) {
  setSizeTwips(3480, 2685 + kTallerDays);

  CalnderFlm = new forms::Frame(this);
  CalnderFlm->setObjectName("CalnderFlm");
  CalnderFlm->setBounds(0, -60, 3375, 2655 + kTallerDays);

  GenerationCmb = chooser(CalnderFlm, "GenerationCmb", 120, 975);
  YearCmb = chooser(CalnderFlm, "YearCmb", 1140, 975);
  YearLbl = unitLabel(CalnderFlm, "YearLbl", QStringLiteral("年"), 2100);
  MonthCmb = chooser(CalnderFlm, "MonthCmb", 2340, 675);
  MonthLbl = unitLabel(CalnderFlm, "MonthLbl", QStringLiteral("月"), 3000);

  CalenderGrid = new flexgrid::FlexGrid(CalnderFlm);
  CalenderGrid->setObjectName("CalenderGrid");
  CalenderGrid->setRows(7);
  CalenderGrid->setCols(7);
  CalenderGrid->setFixedRows(1);
  CalenderGrid->setFixedCols(0);
  CalenderGrid->setFontName(forms::kDefaultFace);
  CalenderGrid->setFontSize(9.75);
  CalenderGrid->setRowHeight(-1, 255);
  for (int r = 1; r <= 6; ++r) CalenderGrid->setRowHeight(r, kDayRowHeight);
  CalenderGrid->setColAlignment(-1, flexgrid::AlignCenterCenter);
  // Only the cell colours show the chosen day.
  CalenderGrid->setHighLight(flexgrid::HighLightNever);
  CalenderGrid->setFocusRect(flexgrid::FocusRectNone);
  CalenderGrid->setScrollBars(flexgrid::ScrollBarsNone);
  CalenderGrid->setLeft(120);
  CalenderGrid->setTop(780);
  CalenderGrid->setWidth(3135);
  CalenderGrid->setHeight(1815 + kTallerDays);

  connect(GenerationCmb, &forms::ComboBox::Click, this, [this] { GenerationCmb_Click(); });
  connect(YearCmb, &forms::ComboBox::Click, this, [this] { YearCmb_Click(); });
  connect(MonthCmb, &forms::ComboBox::Click, this, [this] { MonthCmb_Click(); });
  connect(CalnderFlm, &forms::Frame::MouseMove, this, [this] { CalnderFlm_MouseMove(); });
  connect(CalenderGrid, &flexgrid::FlexGrid::Click, this, [this] { CalenderGrid_Click(); });
  connect(CalenderGrid, &flexgrid::FlexGrid::MouseMove, this, [this] { CalenderGrid_MouseMove(); });

  UserControl_Initialize();
}

void Calender41OCX::UserControl_Initialize() {
  // Today comes from the clock, never from a date text of the locale. The
  // calendar opens on today's era.
  const QDate now = forms::clock::today();
  const QString date = calendar::dateText(now.year(), now.month(), now.day());
  ComboBusy = true;
  pDate1 = date;
  pCalenderMode = int16_t(calendar::modeForDate(calendar::Reiwa, now.year(), now.month(), now.day(), false));
  SetUpCalender(date);
  DrawMonthGrid(date);
}

void Calender41OCX::SetUpCalender(const QString& Date1) {
  const bool busy = ComboBusy;
  ComboBusy = true;  // the choosers' own handlers stay out while we fill them
  for (const QString& mode : calendar::modeNames()) GenerationCmb->addItem(mode);
  if (pCalenderMode >= calendar::Western && pCalenderMode <= calendar::kLastMode)
    select(GenerationCmb, pCalenderMode - 1);
  const int year = int(value::numberAtStart(Date1.left(4)));
  CalenderGrid->setColWidth(-1, 430);
  for (const QString& y : calendar::yearList(pCalenderMode, year)) YearCmb->addItem(y);
  if (YearCmb->listCount() > 0) select(YearCmb, YearCmb->listCount() - 1);
  for (int m = 1; m <= 12; ++m) MonthCmb->addItem(QString::number(m));
  const char* heads[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int c = 0; c < 7; ++c) CalenderGrid->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
  const int month = int(value::numberAtStart(Date1.mid(5, 2)));
  if (month >= 1 && month <= MonthCmb->listCount()) select(MonthCmb, month - 1);
  ComboBusy = busy;
}

void Calender41OCX::fillYearList(int currentYear) {
  YearCmb->clear();
  for (const QString& y : calendar::yearList(pCalenderMode, currentYear)) YearCmb->addItem(y);
}

void Calender41OCX::GenerationCmb_Click() {
  if (ComboBusy || GenerationCmb->listIndex() < 0) return;
  ComboBusy = true;
  pCalenderMode = int16_t(GenerationCmb->listIndex() + 1);
  fillYearList(thisYear());
  // The grid follows to the era's last year, so that the choosers and the grid
  // keep naming the same month: in an era that has ended, at most its last month.
  if (YearCmb->listCount() > 0) select(YearCmb, YearCmb->listCount() - 1);
  const int year = calendar::westernYear(YearCmb->text(), pCalenderMode);
  const int month = calendar::monthInEra(pCalenderMode, year, ShownMonth);
  if (YearCmb->listCount() > 0 && (year != ShownYear || month != ShownMonth)) {
    resetChosenCell();
    drawMonth(year, month, int(value::numberAtStart(ChosenDay)), EraBy::Month);
  } else {
    keepChoosersInStep(ShownDay, EraBy::Month);
  }
  ComboBusy = false;
}

void Calender41OCX::YearCmb_Click() { showChosenMonth(true); }

void Calender41OCX::MonthCmb_Click() { showChosenMonth(false); }

void Calender41OCX::showChosenMonth(bool yearChosen) {
  if (ComboBusy) return;
  const int year = calendar::westernYear(YearCmb->text(), pCalenderMode);
  int month = int(value::numberAtStart(MonthCmb->text()));
  // A year chosen in an era shows a month of that era (昭和 1 is December
  // 1926); a month chosen beyond the era shows in the era that holds it.
  if (yearChosen) month = calendar::monthInEra(pCalenderMode, year, month);
  // The new month keeps the day chosen last.
  resetChosenCell();
  drawMonth(year, month, int(value::numberAtStart(ChosenDay)), EraBy::Month);
}
void Calender41OCX::paintCell(int row, int col, int64_t fore, int64_t back) {
  if (row < 1 || row > 6 || col < 0 || col > 6) return;
  CalenderGrid->setRow(row);
  CalenderGrid->setCol(col);
  CalenderGrid->setCellForeColor(fore);
  CalenderGrid->setCellBackColor(back);
}

void Calender41OCX::resetChosenCell() { paintCell(ChosenRow, ChosenCol, MonthDayColor, kWhite); }

void Calender41OCX::DrawMonthGrid(const QString& T) {
  const calendar::DateParts d = calendar::readDateText(T);
  drawMonth(d.year, d.month, d.day, EraBy::Day);
}

void Calender41OCX::drawMonth(int year, int month, int day, EraBy era) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    ComboBusy = false;
    return;
  }
  CalenderGrid->setVisible(false);
  ChosenDay = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
  const MonthLayout layout = calendar::layoutMonth(year, month);
  MonthFirstRow = layout.monthFirstRow;
  MonthFirstCol = layout.monthFirstCol;
  NextFirstRow = layout.nextFirstRow;
  NextFirstCol = layout.nextFirstCol;
  for (int row = 1; row <= 6; ++row) {
    for (int col = 0; col <= 6; ++col) {
      const MonthLayout::Cell& cell = layout.at(row, col);
      CalenderGrid->setRow(row);
      CalenderGrid->setCol(col);
      CalenderGrid->setCellForeColor(cell.phase == MonthLayout::Current ? MonthDayColor : kGreyDay);
      CalenderGrid->setTextMatrix(row, col, QString::number(cell.day));
      if (cell.phase == MonthLayout::Current && cell.day == day) {
        ChosenRow = row;
        ChosenCol = col;
      }
    }
  }
  // A day the month lacks leaves the highlight where it was.
  paintCell(ChosenRow, ChosenCol, kWhite, kChosenBack);
  ShownYear = year;
  ShownMonth = month;
  ShownDay = day;
  keepChoosersInStep(day, era);
  ComboBusy = false;
  CalenderGrid->setVisible(true);
}

int Calender41OCX::yearEntryOf(int year, bool extend) {
  for (int i = 0; i < YearCmb->listCount(); ++i)
    if (calendar::westernYear(YearCmb->list(i), pCalenderMode) == year) return i;
  if (!extend) return -1;
  // Grow the list by the years between it and the shown year.
  const int eraYear = year - calendar::eraOffset(pCalenderMode);
  if (YearCmb->listCount() == 0) {
    YearCmb->addItem(QString::number(eraYear));
    return 0;
  }
  const int first = int(value::numberAtStart(YearCmb->list(0)));
  const int last = int(value::numberAtStart(YearCmb->list(YearCmb->listCount() - 1)));
  if (eraYear < first) {
    QStringList before;
    for (int y = eraYear; y < first; ++y) before << QString::number(y);
    for (int i = before.size() - 1; i >= 0; --i) YearCmb->addItem(before[i], 0);
    return 0;
  }
  if (eraYear > last) {
    for (int y = last + 1; y <= eraYear; ++y) YearCmb->addItem(QString::number(y));
    return YearCmb->listCount() - 1;
  }
  return -1;
}

void Calender41OCX::keepChoosersInStep(int day, EraBy era) {
  if (ShownYear == 0) return;
  const bool busy = ComboBusy;
  ComboBusy = true;
  // The era chooser names the era of the month shown, and the year list is
  // that era's.
  const int mode = calendar::modeForDate(pCalenderMode, ShownYear, ShownMonth, day, era == EraBy::Month);
  if (mode != pCalenderMode) {
    pCalenderMode = int16_t(mode);
    fillYearList(thisYear());
  }
  if (pCalenderMode >= calendar::Western && pCalenderMode <= calendar::kLastMode &&
      GenerationCmb->listCount() >= pCalenderMode)
    select(GenerationCmb, pCalenderMode - 1);
  const int entry = yearEntryOf(ShownYear, true);
  if (entry >= 0) select(YearCmb, entry);
  for (int i = 0; i < MonthCmb->listCount(); ++i) {
    if (int(value::numberAtStart(MonthCmb->list(i))) == ShownMonth) {
      select(MonthCmb, i);
      break;
    }
  }
  ComboBusy = busy;
}

void Calender41OCX::CalenderGrid_Click() {
  // A click on the weekday heads or beyond the days picks nothing.
  if (CalenderGrid->mouseRow() < 1 || CalenderGrid->mouseCol() < 0) return;
  const int R = CalenderGrid->row(), C = CalenderGrid->col();
  if (R < 1 || R > 6 || C < 0 || C > 6 || ShownYear == 0) return;
  const int day = int(value::numberAtStart(CalenderGrid->textMatrix(R, C)));
  ChosenDay = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));

  // The date is the clicked day of the month the grid shows (or of the month
  // before or after it, for a grey day).
  int year = ShownYear, month = ShownMonth;
  QString text;
  if (R == MonthFirstRow && C < MonthFirstCol) {
    if (month == 1) {
      --year;
      month = 12;
    } else {
      --month;
    }
    text = QStringLiteral("%1/%2/%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(ChosenDay);
  } else if ((R == NextFirstRow && C >= NextFirstCol) || R > NextFirstRow) {
    if (month == 12) {
      ++year;
      month = 1;
    } else {
      ++month;
    }
    text = QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(ChosenDay);
  } else {
    text = calendar::dateText(year, month, day);
  }
  resetChosenCell();
  ChosenRow = R;
  ChosenCol = C;
  drawMonth(year, month, day, EraBy::Day);
  pDate1 = text;
  raiseEvent("Click");
}

void Calender41OCX::CalenderGrid_MouseMove() { raiseEvent("MouseMove"); }

void Calender41OCX::CalnderFlm_MouseMove() { raiseEvent("MouseMove"); }

void Calender41OCX::LetVisible(bool value) {
  StoredVisible = value;
  resetChosenCell();
  if (!value) DrawMonthGrid(pDate1);
  propertyChanged("Visible");
}

void Calender41OCX::LetCalenderMode(int16_t CMode) {
  pCalenderMode = CMode;
  propertyChanged("CalenderMode");
  // The year list follows the mode, so that a year read from it is converted
  // the way it was listed; the grid stays as it is. An era that holds no day of
  // the month shown gives way to the era that does.
  ComboBusy = true;
  fillYearList(thisYear());
  keepChoosersInStep(ShownDay, EraBy::Month);
  ComboBusy = false;
}

void Calender41OCX::LetValue(const QString& text) {
  // A text without a valid year, month and day changes nothing.
  if (!calendar::readDateText(text).isValid()) return;
  pDate1 = text;
  resetChosenCell();
  DrawMonthGrid(text);
  propertyChanged("Value");
}
