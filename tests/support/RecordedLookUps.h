// The look-ups and calendars of a small host: what the field or cell editing
// asks of them is recorded as a line ("setPostNum 107", "hide picker",
// "show birth"); the boxes the grids and calendars were placed beside and
// their shown states are kept, so that the editing reads back what it set.
#pragma once

#include <QRectF>
#include <QStringList>
#include <map>

#include "lookupkit/LookUpKit.h"

class RecordedLookUps : public lookupkit::LookUps {
 public:
  using Grid = lookupkit::Grid;
  using Calendar = lookupkit::Calendar;

  QStringList calls;
  std::map<Grid, bool> shown;
  std::map<Grid, lookupkit::Anchor> grids;
  std::map<Calendar, lookupkit::Anchor> calendars;
  std::map<Calendar, bool> calendarShown;

  static QString name(Grid g) {
    switch (g) {
      case Grid::name: return QStringLiteral("name");
      case Grid::postal: return QStringLiteral("postal");
      case Grid::address: return QStringLiteral("address");
      case Grid::picker: break;
    }
    return QStringLiteral("picker");
  }
  static QString name(Calendar c) {
    return c == Calendar::join ? QStringLiteral("join") : QStringLiteral("birth");
  }
  // The calls since the last take, and none after.
  QStringList take() { return std::exchange(calls, {}); }

  void searchName(bool family, const QString& reading) override {
    calls << (family ? QStringLiteral("searchFirstName ") : QStringLiteral("searchSecondName ")) + reading;
  }
  void searchHeadKanji(int half, const QString& kanji) override {
    calls << QStringLiteral("searchHeadKanji %1 ").arg(half) + kanji;
  }
  void setPostNum(const QString& number) override { calls << QStringLiteral("setPostNum ") + number; }
  void searchAddress(const QString& text) override { calls << QStringLiteral("searchAddress ") + text; }
  void checkAddress(const QString& text) override { calls << QStringLiteral("checkAddress ") + text; }
  void offerKanji(const QString& run) override { calls << QStringLiteral("offerKanji ") + run; }
  void showGrid(Grid grid, bool on) override {
    shown[grid] = on;
    calls << (on ? QStringLiteral("show ") : QStringLiteral("hide ")) + name(grid);
  }
  bool gridShown(Grid grid) const override {
    const auto it = shown.find(grid);
    return it != shown.end() && it->second;
  }
  void focusGrid(Grid grid) override { calls << QStringLiteral("focus ") + name(grid); }
  void placeGrid(Grid grid, const lookupkit::Anchor& at) override { grids[grid] = at; }
  void hideAll() override {
    for (auto& [g, on] : shown) on = false;
    for (auto& [c, on] : calendarShown) on = false;
    calls << QStringLiteral("hideAll");
  }
  void showCalendar(Calendar calendar, const lookupkit::Anchor& at) override {
    calendars[calendar] = at;
    calendarShown[calendar] = true;
    calls << QStringLiteral("show ") + name(calendar);
  }
  void hideCalendar(Calendar calendar) override {
    calendarShown[calendar] = false;
    calls << QStringLiteral("hide ") + name(calendar);
  }
  // The date a calendar is turned to is left unrecorded: the tests read the
  // calls and the places, not the date it opens on.
  void turnCalendarTo(Calendar, const QString&, const QString&, const QString&) override {}
};
