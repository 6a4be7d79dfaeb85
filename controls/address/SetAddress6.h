// The address look-up control: turns the address text typed so far (a kana
// reading, or a name already partly written in kanji) into a full address, step
// by step through pick lists in one pop-up grid: prefecture, city, ward, town,
// building floor. One of four search methods decides where the lists start:
//   1 the prefectures of the country, 2 the cities, wards and counties of the
//   country, 3 those of the chosen prefecture, 4 the towns of the chosen
//   prefecture (by kanji candidates of the typed reading).
// Every result leaves through the events (in host mode) or, while the own box
// shows, is written into the box.
//
// The search method, the chosen prefecture, the data-file paths and the loaded
// reading-to-kanji tables are shared by every instance on the thread; what a
// list shows (GridLevel, the rows of each level, the matched towns) belongs to
// each instance, so a pick in one host window never reads another's list.
#pragma once

#include <QString>
#include <memory>
#include <span>
#include <vector>

#include "common/LookUpGridControl.h"
#include "controls/address/KanjiCandidates.h"
#include "controls/address/TownMatching.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/CityReadingFile.h"

namespace forms {
class TextBox;
}

class SetAddress6 : public LookUpGridControl {
  Q_OBJECT
 public:
  explicit SetAddress6(QWidget* parent);

  // ---- Published members ------------------------------------------------------
  QString AddressDB() const;
  void LetAddressDB(const QString& path);
  QString CityFuriganaDB() const;
  void LetCityFuriganaDB(const QString& path);
  QString TownKajiDB() const;
  // Stores the path and loads the reading-to-kanji tables from it (ahead, on a
  // worker thread: the next search takes them).
  void LetTownKajiDB(const QString& path);
  int16_t SearchAdrType() const;
  // 1-4; any other value is refused and the method stays.
  void LetSearchAdrType(int16_t method);
  int16_t CurrentPrefecture() const;
  // 1-47; any other value is refused and the prefecture stays.
  void LetCurrentPrefecture(int16_t prefNo);

  void InCityGridFocus() { InGridFocus(); }
  void ResetPrefecCityGrid();
  void ResetCityGrid();
  void ResetCity2Grid();
  void ResetCity3Grid();
  void ResetCityTown2Grid();
  void ResetCityTown3Grid();
  // The town-list layouts less their width, for a list that sets the width its
  // names need: the grid is resized once per keystroke, not twice.
  void layOutTownGridForList();
  void layOutPrefTownGridForList();
  // The incremental search on the text typed so far: by its last character, the
  // reading pipeline (a katakana) or the written-name path of the search method.
  void SearchAddress(const QString& KeyChr);
  // The whole text analysed afresh as a reading (after a deletion).
  void CheckAddress(const QString& KeyChr);
  // Whether the reading of the first listed city begins with KanaCity; then
  // KanaCity becomes that whole reading, Rec1 its position, Num1 its ward count.
  int16_t CheckCityKana(QString& KanaCity, qint64& Rec1, int16_t& Row1, qint64& Num1);

  // The readings of the town or building last taken (OutAllAdrDataSets,
  // OutBuildingAdrDataSet), as the user may go on typing it, one a line: the
  // kana typed for it followed by the rest of its reading in each form it may
  // be said in (address::readingsAsTyped). The hosts read it as the event
  // comes, so that the keys that spell on it are taken by what was taken.
  QString TakenReading() const { return takenReading_; }

  // What the grid holds, for the pick rules: 0 prefectures, 1 cities or wards,
  // 10 towns, 11 floors of a building.
  int GridLevel = 0;

 protected:
  void pickCurrentRow(PickBy by) override;

 private:
  // ---- Search methods ---------------------------------------------------------
  void route(const QString& KeyChr, void (SetAddress6::*kana)(const QString&),
             void (SetAddress6::*kanji)(const QString&));
  // Whether the text is digits where a town's reading begins: alone, or after a
  // written city or ward with nothing between.
  bool digitsBeginAReading(const QString& KeyChr);
  void SearchFromPrefectures(const QString& KeyChr);
  void SearchFromAllCities(const QString& KeyChr);
  void SearchFromPrefCities(const QString& KeyChr);
  void SearchFromPrefTowns(const QString& KeyChr);
  void KanaSearchFromPrefectures(const QString& KeyChr);
  void KanaSearchFromAllCities(const QString& KeyChr);
  void KanaSearchFromPrefCities(const QString& KeyChr);
  void KanaSearchFromPrefTowns(const QString& KeyChr);
  void KanjiSearchFromPrefectures(const QString& KeyChr);
  void KanjiSearchFromAllCities(const QString& KeyChr);
  void KanjiSearchFromPrefCities(const QString& KeyChr);
  void KanjiSearchFromPrefTowns(const QString& KeyChr);
  // The part of the kana pipelines that methods 2-4 share once the text begins
  // with written-out names; false when the text has none.
  bool continueFromWrittenHead(const QString& KeyChr);
  bool continueWrittenHead(const QString& Head, const QString& Tail, bool byCityReading);
  // The prefectures in which a head that begins with no prefecture names a
  // municipality (a designated city's ward with its city, a county's town with
  // its county or without), nothing after it or one of its towns: none when
  // it names none, or begins with a prefecture.
  std::vector<int> prefecturesOfWrittenPlace(const QString& Head);
  void offerPlacesOfPrefectures(const std::vector<int>& prefs, const QString& Head, const QString& Tail);
  void continueCityOrWard(const QString& Tail, int level, int ListCount, qint64 ListPos, int IsDesignated);
  void listTownsForReading(const QString& Tail, int ListCount, qint64 ListPos);
  void takeMatchedTown(const address::MatchedTown& town);
  void focusOwnBoxAtEnd();

  // ---- Lists --------------------------------------------------------------------
  int ListPrefecturesByKana(const QString& KeyChr, int& PrefNo, QString& PrefName);
  int ListPrefecturesByName(const QString& KeyChr, int& PrefNo, QString& PrefName);
  int listPrefectures(const QString& KeyChr, bool byName, int& PrefNo, QString& PrefName);
  void PickPrefecture(int PickedRow);
  int ListCitiesOfPrefecture(int PrefNo, const QString& Prefix, const QString& PrefName, QString& CityName);
  void ListPrefCities();
  void ListAllCities();
  void ListCitiesOfPickedPrefecture(int PrefNo);
  void listLoadedCities(bool allJapan);
  void showCityRows(bool labelColumn);
  void fillWardRows(const std::vector<lookupdata::WardRow>& wards, const QString& Prefix);
  // Cities whose readings begin alike: the cities the reading typed for a city
  // can still be among those loaded, listed or taken (false: none it has
  // passed, the lists go on as ever); whether the reading has passed a city's
  // own with the beginning of one of its towns (or wards) after it; such a
  // city, or a ward of it, taken.
  bool offerCitiesReadAlike(const QString& typed, bool allJapan);
  bool passedWithPlaceOf(const lookupdata::CityRow& row, const QString& typed);
  bool beginsATownOf(qint64 DirPos, const QString& after);
  void takeCityTypedPast(const lookupdata::CityRow& row, const QString& after);
  void takeTownsOf(qint64 DirPos, const QString& Reading, const QString& after);
  void showCityList(bool allJapan);
  // A city or ward taken: an event in host mode, else its place written into
  // the own box, followed by the reading typed past its own.
  void reportCity(const QString& Prefecture, const QString& City, const QString& KanaCity,
                  const QString& after = QString());
  void ListWards(int Row);
  void ListTownsOfChosenCity(qint64 DirPos, const QString& KanaCity);
  void ListWardsByReading(int Count, qint64 Pos, const QString& Prefix);
  void ListTownsOfRun(int Count, qint64 Pos);
  void fillTownRows(std::span<const lookupdata::TownRow> rows);
  void LoadTownsOfRun(int Count, qint64 Pos);
  void ListMatchingTowns(const QString& TownReading);
  void ListBuildingFloors(int Floors, qint64 Pos, QString& Prefecture, QString& City, QString& TelNum);
  void ListTownsByReading();
  void ListTownsByKanji(const QString& Typed);
  // Column 0 names each town's city, after its prefecture with `withPrefecture`.
  void showPrefTownRows(const std::vector<address::MatchedTown>& towns, bool withPrefecture = false);
  bool ReadTownRecord(qint64 Pos, QString& Prefecture, QString& City, QString& PostNum, QString& TelNum);
  void ResetTownState();
  void reportTown(qint64 Pos, const QString& Prefecture, const QString& City, const QString& Town,
                  const QString& PostNum, const QString& TelNum);
  // The town record at Pos is taken: its reading as typed for it.
  void noteTaken(qint64 Pos);
  void showBuilding(int Floors, qint64 Pos, QString Town);
  void writePrefectureAndCity(const QString& Prefecture, const QString& City, bool keepAfterCaret);
  void setCell(int row, int col, const QString& text, int64_t colour);
  void showList(int rows, int shownRows, int pushStep);

  // ---- Own box ----------------------------------------------------------------
  void Address1Txt_KeyDown(int& KeyCode, int Shift);
  void Address1Txt_KeyUp(int& KeyCode, int Shift);

  // The data files at the paths the host set: as a search took them (a pick
  // reads the files its list was made from).
  const lookupdata::AddressDataFile& addresses();
  lookupdata::CityReadingFile& cities();
  // A search begins: each data file is taken as it is now when the search first
  // reads it, and that version is read until the next search.
  void takeDataFiles();

  forms::TextBox* Address1Txt = nullptr;
  flexgrid::FlexGrid* CityNameGrid = nullptr;

  // The lists on show and the state of the search behind them.
  lookupdata::AddressDataFile Addresses;
  lookupdata::CityReadingFile Cities;
  bool AddressesTaken = false, CitiesTaken = false;
  std::vector<lookupdata::CityRow> FilteredCityRows;  // level 1: grid row r is row r
  // The towns of the city or ward a reading is matched in, every one of them.
  std::shared_ptr<const std::vector<lookupdata::TownRow>> TownList;
  address::KanjiCandidates Candidates;
  std::vector<address::MatchedTown> MatchedTowns;
  // The towns of the prefecture a method-4 reading is matched in.
  std::shared_ptr<const lookupdata::PrefectureTowns> PrefTowns;
  int ShownTownCount = 0;
  // The town reading the last search matched towns by (empty when it listed
  // towns without one), and the reading of what was last taken.
  QString townTyped_;
  QString takenReading_;
  // The reading the city list on show was made for, when it holds cities that
  // reading has passed (empty otherwise).
  QString cityTyped_;
};
