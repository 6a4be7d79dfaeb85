// The calendar control: a month grid under era, year and month choosers. A click
// on a day stores the date in pDate1 and raises Click; the choosers only change
// the month shown. Years are listed western or in the eras 大正, 昭和, 平成 and
// 令和, each era's list ending with the era; the choosers name the era of the
// month shown, and every reported date is western.
//
// The month shown (one year and month) is the control's truth: every pick is
// computed from it, and the choosers are kept in step with it, the year list
// growing by the years needed when a pick or a Value write leaves it.
#pragma once

#include "platform/automation/Control.h"

namespace flexgrid {
class FlexGrid;
}
namespace forms {
class ComboBox;
class Frame;
class Label;
}  // namespace forms

class Calender41OCX : public automation::Control {
  Q_OBJECT
 public:
  explicit Calender41OCX(QWidget* parent);

  // Published members.
  QString pDate1;
  int16_t pCalenderMode = 0;
  bool Visible() const { return StoredVisible; }
  void LetVisible(bool value);
  int16_t CalenderMode() const { return pCalenderMode; }
  void LetCalenderMode(int16_t CMode);
  QString Value() const { return pDate1; }
  void LetValue(const QString& text);
  void SetUpCalender(const QString& Date1);

 private:
  void UserControl_Initialize();
  void GenerationCmb_Click();
  void YearCmb_Click();
  void MonthCmb_Click();
  void showChosenMonth(bool yearChosen);
  void CalenderGrid_Click();
  void CalenderGrid_MouseMove();
  void CalnderFlm_MouseMove();

  // How the era of a month shown is found: by its day (a date picked or
  // written), or keeping the era in force while it holds some day of the month
  // (a month the user chose).
  enum class EraBy { Day, Month };
  void DrawMonthGrid(const QString& T);
  void drawMonth(int year, int month, int day, EraBy era);
  void fillYearList(int currentYear);
  void keepChoosersInStep(int day, EraBy era);
  int yearEntryOf(int year, bool extend);
  void paintCell(int row, int col, int64_t fore, int64_t back);
  void resetChosenCell();

  forms::Frame* CalnderFlm;
  forms::ComboBox* GenerationCmb;
  forms::ComboBox* YearCmb;
  forms::Label* YearLbl;
  forms::ComboBox* MonthCmb;
  forms::Label* MonthLbl;
  flexgrid::FlexGrid* CalenderGrid;

  bool ComboBusy = false;
  bool StoredVisible = false;
  int ChosenRow = 0, ChosenCol = 0;
  QString ChosenDay;
  int MonthFirstRow = 0, MonthFirstCol = 0;
  int NextFirstRow = 0, NextFirstCol = 0;
  const int64_t MonthDayColor = 0xC00000;
  // The month the grid shows.
  int ShownYear = 0, ShownMonth = 0, ShownDay = 0;
};
