// The look-ups both main windows host: the name look-up (SetKanjiName1), the
// postal-number look-up (SetPostNum41), the address look-up (SetAddress61), the
// single-kanji picker (InsertKanjiCtl1) and two calendars (Calender41OCX1 and
// Calender41OCX2, whose roles the two windows swap). The kit creates them by
// class name as children of the window, gives them their data files and puts
// them in host mode (own entry boxes hidden, results only as events), hides them
// together, and binds their events once: each event reaches the window's field
// or cell model through Sink, a result of the address and postal look-ups as
// the writes it asks for.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/automation/ControlSite.h"

class QWidget;

namespace lookupkit {

// A text that a look-up result puts into one element of the member record (0
// reading, 1 name, 2 postal number, 3-5 address lines, 10 home telephone: entry
// field element + 1, grid column element + 1).
struct Write {
  int element = 0;
  QString text;
  // The text goes only where the user has typed nothing of their own: into an
  // empty place, or over the text the previous look-up result put there.
  bool keepsTyping = false;
};

// What the look-ups report. Each window's model implements what it handles.
class Sink {
 public:
  virtual ~Sink() = default;
  // Name look-up: a pick of the family (1) or given (2) half, or a reading
  // prefix with an empty Kanji (a step down its lists).
  virtual void nameResult(int firstOrSecond, const QString& kana, const QString& kanji) {}
  virtual void nameGridFocus() {}
  virtual void namePull() {}
  // Postal-number look-up: a number that resolved to one address; a picked row.
  virtual void postalAddress(const QString& postNum, const std::vector<Write>& writes) {}
  virtual void postalNumberPicked(const QString& postNum) {}
  virtual void postalPush() {}
  virtual void postalPull() {}
  virtual void postalGridFocus() {}
  // Address look-up, level by level.
  virtual void addressPush(int outStep) {}
  virtual void addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {}
  virtual void addressPrefectureCity(const QString& prefecture, const QString& city,
                                     const QString& kanaCity) {}
  // A town taken (step 3), a town with a building (step 4), a floor of it (step 5).
  virtual void addressTaken(int step, const std::vector<Write>& writes) {}
  virtual void addressGridFocus() {}
  virtual void addressPull() {}
  virtual void addressMouseMove() {}
  // Single-kanji picker.
  virtual void kanjiPicked(const QString& kanji) {}
  virtual void kanjiPush() {}
  virtual void kanjiGridFocus() {}
  // Calendars: the date picked ("year/month/day").
  virtual void joinDatePicked(const QString& date) {}
  virtual void birthDatePicked(const QString& date) {}
  virtual void calendarMouseMove() {}
};

struct Params {
  // The pick grids' font size: 12 on the entry window, 11 on the list window.
  int gridFont = 12;
  // Which calendar takes the join date: "Calender41OCX2" on the entry window,
  // "Calender41OCX1" on the list window; the other takes the birthday.
  QString joinCalendar = QStringLiteral("Calender41OCX2");
};

// The kit's controls by the names both windows give them; a window that hosts
// the kit takes these as members of its own.
struct Sites {
  automation::ControlSite* SetKanjiName1 = nullptr;
  automation::ControlSite* SetPostNum41 = nullptr;
  automation::ControlSite* SetAddress61 = nullptr;
  automation::ControlSite* InsertKanjiCtl1 = nullptr;
  automation::ControlSite* Calender41OCX1 = nullptr;
  automation::ControlSite* Calender41OCX2 = nullptr;
};

class LookUpKit : public Sites {
 public:
  LookUpKit(QWidget* host, const Params& params);
  ~LookUpKit();

  automation::ControlSite& joinCalendar() const;
  automation::ControlSite& birthCalendar() const;

  // Gives each look-up its data file below ProgPath, the grid font, and host
  // mode; hides both calendars.
  void setUp();
  // Hides the four pick grids and both calendars (HideSearchGrids).
  void hideAll();
  // Binds every event to the sink.
  void bind(Sink& sink);

  // The floor of a building is written after the building's name: a second
  // floor picked replaces the first instead of following it.
  const QString& lastBuilding() const { return lastBuilding_; }

 private:
  Params params_;
  std::vector<std::unique_ptr<automation::ControlSite>> sites_;
  QString lastBuilding_;
};

}  // namespace lookupkit
