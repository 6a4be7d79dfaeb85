// The look-ups both main windows host: the name look-up (SetKanjiName1), the
// postal-number look-up (SetPostNum41), the address look-up (SetAddress61), the
// single-kanji picker (InsertKanjiCtl1) and two calendars (Calender41OCX1 and
// Calender41OCX2, whose roles the two windows swap). The kit creates them by
// class name as children of the window, gives them their data files and puts
// them in host mode (own entry boxes hidden, results only as events), hides them
// together, and binds their events once: each event reaches the window's field
// or cell model through Sink, a result of the address and postal look-ups as
// the writes it asks for.
//
// One rule holds for every pick list and both calendars on both windows:
// - a list or calendar stands beside the box it belongs to (PlaceBeside), never
//   over a box, button or key the task in hand needs (the window names them:
//   keepClearOf, keysOf), over labels, empty space or keys the task does not
//   use; what of a list still lies over them is cut away, so they show and take
//   the presses;
// - a tap on a list's empty part writes nothing (the look-up grid design, the
//   calendar);
// - a tap outside it closes it and goes to what was tapped: a button clicks, a
//   box takes the focus. Taps on the keys the user types with leave it open.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editing/CharRule.h"
#include "editing/TypingState.h"
#include "editing/WaysIn.h"
#include "lookupkit/PlaceBeside.h"
#include "platform/automation/ControlSite.h"

class QObject;
class QWidget;
namespace forms {
class BriefNotice;
class TextBox;
}  // namespace forms

namespace lookupkit {

// A text that a look-up result puts into a box of the member record, by the
// boxes' numbers of both windows (entry field, grid column: 1 reading, 2 name,
// 3 postal number, 4-6 address lines, 11 home telephone); `keepsTyping`: the
// text goes only where the user has typed nothing of their own, into an empty
// place or over the text the previous look-up result put there; `besideUsers`:
// it takes the place of that result's text only, the user's text behind it
// staying (editing::ResultWrite).
using Write = editing::ResultWrite;

// What the look-ups report. Each window's model implements what it handles.
class Sink {
 public:
  virtual ~Sink() = default;
  // Name look-up: a pick of the family (1) or given (2) half, or a reading
  // prefix with an empty Kanji (a step down its lists).
  virtual void nameResult(int firstOrSecond, const QString& kana, const QString& kanji) {}
  virtual void nameGridFocus() {}
  virtual void namePull() {}
  // Postal-number look-up: a number that resolved to one address (`picked`:
  // a row the user picked, whose number follows as postalNumberPicked); a
  // picked row.
  virtual void postalAddress(const QString& postNum, const std::vector<Write>& writes, bool picked) {}
  virtual void postalNumberPicked(const QString& postNum) {}
  virtual void postalPush() {}
  virtual void postalPull() {}
  virtual void postalGridFocus() {}
  // Address look-up, level by level.
  virtual void addressPush(int outStep) {}
  virtual void addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {}
  virtual void addressPrefectureCity(const QString& prefecture, const QString& city,
                                     const QString& kanaCity) {}
  // A town taken (step 3), a town with a building (step 4), a floor of it
  // (step 5); `reading`: what the look-up reports of the town's or the
  // building's reading (its TakenReading), nothing for a floor; `picked`: the
  // user picked it in the list, the look-up did not take it by itself.
  virtual void addressTaken(int step, const std::vector<Write>& writes, const QString& reading,
                            bool picked = false) {}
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

// The four pick grids and the two calendars.
enum class Grid { name, postal, address, picker };
enum class Calendar { join, birth };

// Where a pick list or calendar belongs (window twips): beside `box`, never
// over it. `left`, when given, is where it would begin under or over the box
// (the given name's list under the given name typed in the reading's cell).
struct Anchor {
  QRectF box;
  std::optional<double> left;

  bool operator==(const Anchor&) const = default;
};
// The grid of the look-up a box drives, by the boxes' numbers of both windows:
// the reading's and the name's (1, 2), the postal number's (3), the address
// lines' (4, 5).
inline Grid gridOfBox(int box) { return box <= 2 ? Grid::name : box == 3 ? Grid::postal : Grid::address; }

// What the field and cell editing ask of the look-ups and calendars, named for
// what they do; the kit carries each out on its controls (the late-bound calls
// and properties), and the tests' small hosts record them.
class LookUps {
 public:
  virtual ~LookUps() = default;
  // The name look-up lists the family (SearchFirstName) or given
  // (SearchSecondName) names of a reading, or the names whose family (1) or
  // given (2) half begins with a kanji (SearchHeadKanji).
  virtual void searchName(bool family, const QString& reading) = 0;
  virtual void searchHeadKanji(int half, const QString& kanji) = 0;
  // The postal-number look-up lists the numbers beginning so (SetPostNum).
  virtual void setPostNum(const QString& number) = 0;
  // Whether the postal-number look-up has a whole number (GetAddressByPostNum);
  // nothing where it cannot say.
  virtual std::optional<bool> knowsPostNum(const QString&) const { return std::nullopt; }
  // What the postal-number look-up writes for a whole number, as its result
  // gives it (GetAdrDataByPostNum); nothing where it has none or cannot say.
  virtual std::optional<editing::PostalLines> postalLines(const QString&) const { return std::nullopt; }
  // The address look-up searches a text, or checks it again after a Backspace
  // ("All": every prefecture).
  virtual void searchAddress(const QString& text) = 0;
  virtual void checkAddress(const QString& text) = 0;
  // The single-kanji picker lists the kanji of a katakana run (SetInsertKanji).
  virtual void offerKanji(const QString& run) = 0;
  // The look-up a Backspace's step asks again.
  void ask(editing::LookUp lookUp, const QString& key);

  // A pick grid shown or hidden (GridVisible), whether it shows, and the focus
  // into it (InGridFocus, the address look-up's InCityGridFocus).
  virtual void showGrid(Grid grid, bool shown) = 0;
  virtual bool gridShown(Grid grid) const = 0;
  virtual void focusGrid(Grid grid) = 0;
  // The list of `grid` belongs to `at` from now on: it stands beside it now
  // and each time it shows anew or changes its size.
  virtual void placeGrid(Grid grid, const Anchor& at) = 0;
  // Every pick grid and both calendars hidden (HideSearchGrids).
  virtual void hideAll() = 0;
  // A notice beside the list of `grid`, over nothing its list keeps free, of
  // what the keys typed there do: it stands while the list shows (told
  // briefly beside the list's box while it does not show); an empty notice
  // withdraws it.
  virtual void standBeside(Grid grid, const QString& notice) {
    (void)grid;
    (void)notice;
  }

  // A calendar shown beside `at`, in front of the window's other controls; hidden.
  virtual void showCalendar(Calendar calendar, const Anchor& at) = 0;
  virtual void hideCalendar(Calendar calendar) = 0;
  // The calendar turned to the date its boxes (or cells) hold, given as the
  // texts of its year, month and day, before it shows: a year alone keeps the
  // month it showed, a day it cannot be is left unchosen (the 1st is); with no
  // year it shows the month it showed last.
  virtual void turnCalendarTo(Calendar calendar, const QString& year, const QString& month,
                              const QString& day) = 0;
};

// The date a calendar opens on for the texts of its boxes' year, month and
// day, "yyyy/MM/dd"; `shown` is the date it holds now ("yyyy/MM/dd"), whose
// month a year alone keeps. Empty without a year of digits from 1001 to 2499.
QString calendarOpening(const QString& year, const QString& month, const QString& day, const QString& shown);

struct Params {
  // The pick grids' font size: 12 on the entry window, 11 on the list window.
  int gridFont = 12;
  // Which calendar takes the join date: "Calender41OCX2" on the entry window,
  // "Calender41OCX1" on the list window; the other takes the birthday.
  QString joinCalendar = QStringLiteral("Calender41OCX2");
  // The room left between a list or calendar and its box (twips).
  double gap = 60;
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

class LookUpKit : public Sites, public LookUps {
 public:
  LookUpKit(QWidget* host, const Params& params);
  ~LookUpKit() override;

  // ---- LookUps ------------------------------------------------------------------
  void searchName(bool family, const QString& reading) override;
  void searchHeadKanji(int half, const QString& kanji) override;
  void setPostNum(const QString& number) override;
  std::optional<bool> knowsPostNum(const QString& number) const override;
  std::optional<editing::PostalLines> postalLines(const QString& number) const override;
  void searchAddress(const QString& text) override;
  void checkAddress(const QString& text) override;
  void offerKanji(const QString& run) override;
  void showGrid(Grid grid, bool shown) override;
  bool gridShown(Grid grid) const override;
  void focusGrid(Grid grid) override;
  void placeGrid(Grid grid, const Anchor& at) override;
  void hideAll() override;
  void standBeside(Grid grid, const QString& notice) override;
  void showCalendar(Calendar calendar, const Anchor& at) override;
  void hideCalendar(Calendar calendar) override;
  void turnCalendarTo(Calendar calendar, const QString& year, const QString& month,
                      const QString& day) override;

  // The look-up of a pick grid, the control of a calendar.
  automation::ControlSite& site(Grid grid) const;
  automation::ControlSite& site(Calendar calendar) const;

  automation::ControlSite& joinCalendar() const;
  automation::ControlSite& birthCalendar() const;

  // Gives each look-up its data file below ProgPath, the grid font, and host
  // mode; hides both calendars.
  void setUp();
  // Binds every event to the sink, and puts the rule of the lists and
  // calendars in force on the window.
  void bind(Sink& sink);

  // ---- Where the lists and calendars stand ------------------------------------------
  // The boxes and buttons of the window a task needs: no list or calendar lies
  // over one that shows.
  void keepClearOf(std::vector<QWidget*> needed);
  // The keyboards (children of the host window) the task of a list or
  // calendar types with: it keeps clear of their keys, told again whenever a
  // keyboard moves, shows or hides, and a tap on them leaves it open. A list
  // may lie over the keys of another task's keyboard.
  void keysOf(Grid grid, std::vector<QWidget*> keyboards);
  void keysOf(Calendar calendar, std::vector<QWidget*> keyboards);
  // The box a list belongs to while the window does not say otherwise
  // (placeGrid), read each time the list is placed.
  void anchorGrid(Grid grid, std::function<Anchor()> at);

  // ---- Notices beside the boxes ----------------------------------------------------
  // The lists and calendars on show, each with its scroll bar (the host's twips).
  std::vector<QRectF> listsOnShow() const;
  // A notice told beside a box of the window (each of `boxes`) stands beside
  // it over none of the lists and calendars on show, and moves off one that
  // shows or moves while it stands.
  void placeNoticesOf(const std::vector<forms::TextBox*>& boxes);
  // Another notice of the window that keeps clear of the lists (its own
  // placement reads listsOnShow) is placed again whenever one shows or moves.
  void noticeFollows(forms::BriefNotice& notice);

  // The floor of a building is written after the building's name: a second
  // floor picked replaces the first instead of following it.
  const QString& lastBuilding() const { return lastBuilding_; }

 private:
  class Watch;
  friend class Watch;
  using Keys = std::vector<QPointer<QWidget>>;

  static constexpr int kGrids = 4;
  static int index(Grid grid) { return int(grid); }
  static int index(Calendar calendar) { return int(calendar); }

  // A widget's place on the host window (twips).
  QRectF onHost(const QWidget* widget) const;
  // What a list or calendar typed with `keys` leaves free: the boxes and
  // buttons that show, and the keys that show.
  std::vector<QRectF> keptFor(const Keys& keys) const;
  // The parts of `keys` that show (the host's twips).
  std::vector<QRectF> keyParts(const Keys& keys) const;
  // The parts of a control that show (the host's twips).
  void partsOf(const QWidget* control, std::vector<QRectF>& into) const;
  // Every keyboard the window's lists and calendars keep clear of.
  Keys everyKeyboard() const;
  // The host window's room for a list or calendar that keeps clear of `keys`.
  PlaceRoom roomFor(const Keys& keys) const;
  // Places a list beside its anchor, when it shows.
  void place(Grid grid);
  // Tells the look-up of `grid` the areas its list at `at` (whole) would lie
  // over, so that it cuts away what of the list still does.
  void sendClearAreas(Grid grid, const QRectF& at, const std::vector<QRectF>& kept);
  void placeShownLists();
  // The reading of the town or building the address look-up has just taken.
  QString takenReading() const;
  // A late-bound call on a look-up. What a look-up reports while the kit
  // calls it, it took by itself (the one match of what was typed); what it
  // reports otherwise, the user picked in its list. Arguments passed by
  // reference come back in `args`.
  Variant call(automation::ControlSite& site, const QString& method, automation::Args& args) const;
  Variant call(automation::ControlSite& site, const QString& method, automation::Args&& args) const {
    return call(site, method, args);
  }
  bool picked() const { return calling_ == 0; }
  // A press on the host window outside every list and calendar on show, and
  // outside the keys typed with, closes them.
  void pressed(QWidget* target);
  void watchKeys(const Keys& keys);

  QPointer<QWidget> host_;
  Params params_;
  std::vector<std::unique_ptr<automation::ControlSite>> sites_;
  QString lastBuilding_;
  mutable int calling_ = 0;
  std::vector<QPointer<QWidget>> needed_;
  Keys gridKeys_[kGrids];
  Keys calendarKeys_[2];
  std::function<Anchor()> anchors_[kGrids];
  // What a list was last placed for, and the place it took (the grid's, on
  // the host), the latest first: placed again for the same, it takes the same
  // place without a placement, wherever its look-up laid the grid out in the
  // control. A list shows in more than one size as it is filled, a grid
  // widened for its scroll bar, another key's list: a few are kept.
  struct Placed {
    Anchor at;
    ListShape shape;
    PlaceRoom room;
    QRectF place;
  };
  static constexpr size_t kPlacesKept = 4;
  std::vector<Placed> placed_[kGrids];
  std::vector<QRectF> clearAreasSent_[kGrids];
  // The notice beside a list (standBeside), the list, and whether it stands
  // with the list.
  std::unique_ptr<forms::BriefNotice> notice_;
  Grid noticeGrid_ = Grid::picker;
  bool noticeStands_ = false;
  QPoint noticePlace(QSize size) const;
  // Where a notice told beside `box` stands.
  QPoint boxNoticePlace(const QRectF& box, QSize size) const;
  // The notices that keep clear of the lists, by the widget each stands beside.
  std::vector<std::pair<QPointer<QWidget>, forms::BriefNotice*>> notices_;
  void placeNoticesAgain();
  bool placing_ = false;
  QPointer<Watch> watch_;
  std::vector<QPointer<QObject>> keysWatches_;  // belong to the keyboards
  std::vector<QPointer<QObject>> listWatches_;  // belong to the look-ups
};

}  // namespace lookupkit
