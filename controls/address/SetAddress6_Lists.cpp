// The pick lists of every level (prefectures, cities, wards, towns, building
// floors, the method-4 town lists) and what a pick on each level does.
//
// Every list is filled into the one pick grid. Hidden 10-twip columns carry what
// a pick reads back: the prefecture number (prefecture lists), the town record's
// position and the building's record count (town lists), the postal number
// (floor lists). City and ward lists are read back from FilteredCityRows, whose
// row r the grid's row r shows.
#include <QHash>
#include <algorithm>

#include "common/KanaAsTyped.h"
#include "controls/address/AddressModule.h"
#include "controls/address/AddressParser.h"
#include "controls/address/AddressText.h"
#include "controls/address/SetAddress6.h"
#include "controls/lookupdata/AddressTables.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"

using address::Module;
using lookupdata::prefectureName;
using lookupdata::prefectureReading;

namespace {

constexpr int64_t kBlack = 0, kBlue = 0xFF0000;
constexpr int kFillRows = 1000;  // rows a list may fill
constexpr int kFloorRows = 200;  // floors of one building

double cellNumber(flexgrid::FlexGrid* g, int r, int c) { return value::numberAtStart(g->textMatrix(r, c)); }

}  // namespace

// ---- Grid filling -------------------------------------------------------------------

void SetAddress6::setCell(int row, int col, const QString& text, int64_t colour) {
  if (colour >= 0) {
    CityNameGrid->setRow(row);
    CityNameGrid->setCol(col);
    CityNameGrid->setCellForeColor(colour);
  }
  CityNameGrid->setTextMatrix(row, col, text);
}

// Shows a filled list of `rows` rows, sized for `shownRows`, and tells the host.
void SetAddress6::showList(int rows, int shownRows, int pushStep) {
  CityNameGrid->setRows(rows);
  sizeGridForRows(shownRows);
  setGridSelectionMode(GridSelection::Idle);
  showGrid(true);
  raisePush(int16_t(pushStep));
}

// ---- Prefectures ---------------------------------------------------------------------

int SetAddress6::ListPrefecturesByKana(const QString& KeyChr, int& PrefNo, QString& PrefName) {
  return listPrefectures(KeyChr, false, PrefNo, PrefName);
}

int SetAddress6::ListPrefecturesByName(const QString& KeyChr, int& PrefNo, QString& PrefName) {
  return listPrefectures(KeyChr, true, PrefNo, PrefName);
}

// The prefectures whose reading (name) begins with the text, in number order
// (kana compared as typed, see KanaAsTyped.h, as every reading here).
// One is taken at once; several are listed. "All" by reading lists all 47 and
// counts none (-1).
int SetAddress6::listPrefectures(const QString& KeyChr, bool byName, int& PrefNo, QString& PrefName) {
  ResetPrefecCityGrid();
  CityNameGrid->clear();
  CityNameGrid->setRows(47);
  if (KeyChr.isEmpty()) return 0;
  const bool all = !byName && KeyChr == QLatin1String("All");
  int n = 0;
  QString matched;
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    const QString key = byName ? prefectureName(p) : prefectureReading(p);
    if (!all && !beginsAsTyped(key, KeyChr)) continue;
    setCell(n, 0, prefectureReading(p), -1);
    setCell(n, 1, prefectureName(p), -1);
    setCell(n, 2, QString::number(p), -1);
    matched = key;
    ++n;
  }
  if (all) {
    showList(47, 10, 1);
    return -1;
  }
  if (n == 1) {
    PrefNo = int(cellNumber(CityNameGrid, 0, 2));
    PrefName = CityNameGrid->textMatrix(0, 1);
    if (HostMode()) {
      raiseEvent(QStringLiteral("OutPrefecture"), {Variant(PrefName), Variant(matched)});
    } else {
      Address1Txt->setText(PrefName);
      setHeightTwips(GridTopOffset);
      Address1Txt->setSelStart(int(PrefName.size()));
    }
    showGrid(false);
    return 1;
  }
  if (n > 1) {
    showList(n, 10, 1);
    return n;
  }
  showGrid(false);
  return 0;
}

void SetAddress6::PickPrefecture(int PickedRow) {
  const int PrefNo = int(cellNumber(CityNameGrid, PickedRow, 2));
  ListCitiesOfPickedPrefecture(PrefNo);
  if (!HostMode()) {
    Address1Txt->setText(prefectureName(PrefNo));
    focusOwnBoxAtEnd();
  } else {
    raiseEvent(QStringLiteral("OutPrefecture"),
               {Variant(prefectureName(PrefNo)), Variant(prefectureReading(PrefNo))});
  }
}

// ---- Cities ----------------------------------------------------------------------------

// Fills the city rows of FilteredCityRows: column 0 the prefecture label or the
// reading, column 1 the name, a designated city in blue.
void SetAddress6::showCityRows(bool labelColumn) {
  const int n = int(std::min<size_t>(FilteredCityRows.size(), kFillRows));
  QStringList labels, names;
  for (int i = 0; i < n; ++i) {
    const lookupdata::CityRow& row = FilteredCityRows[size_t(i)];
    const int64_t colour = row.Number != 0 ? kBlue : kBlack;
    labels << (labelColumn ? row.PrefLabel : row.Reading);
    names << row.Name;
    setCell(i, 0, labels.back(), colour);
    setCell(i, 1, row.Name, colour);
  }
  widenColumnFor(0, labels);
  widenColumnFor(1, names);
}

int SetAddress6::ListCitiesOfPrefecture(int PrefNo, const QString& Prefix, const QString& PrefName,
                                        QString& CityName) {
  ResetCity2Grid();
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  cities().LoadPrefCitiesByKana(PrefNo, Prefix);
  FilteredCityRows = cities().FilteredCityRows();
  showCityRows(false);
  const int n = int(FilteredCityRows.size());
  if (n == 1) {
    CityName = FilteredCityRows[0].Name;
    if (HostMode()) {
      raiseEvent(QStringLiteral("OutPrefectCity"),
                 {Variant(PrefName), Variant(CityName), Variant(FilteredCityRows[0].Reading)});
    } else {
      Address1Txt->setText(PrefName + CityName);
      Address1Txt->setSelStart(int(Address1Txt->text().size()));
    }
  } else if (n > 1) {
    showList(n, shownRowsFor(n), 2);
  }
  return n;
}

// The rows a method-2 or method-3 search loaded: one city goes straight on to its
// wards or towns, several are listed (the all-Japan list with each city's
// prefecture label in a column of its own).
void SetAddress6::listLoadedCities(bool allJapan) {
  if (allJapan)
    ResetCity3Grid();
  else
    ResetCity2Grid();
  FilteredCityRows = cities().FilteredCityRows();
  const int n = int(FilteredCityRows.size());
  if (n == 1) {
    const lookupdata::CityRow row = FilteredCityRows[0];
    if (row.Number != 0) {
      ListWards(0);
      GridLevel = 1;
    } else {
      ListTownsOfChosenCity(row.Position, row.Reading);
      GridLevel = 10;
    }
    return;
  }
  if (n == 0) return;
  showCityList(true);
}

// The rows of FilteredCityRows listed (the all-Japan list with each city's
// prefecture label in a column of its own), the grid laid out before.
void SetAddress6::showCityList(bool allJapan) {
  const int n = int(FilteredCityRows.size());
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  showCityRows(allJapan);
  GridLevel = 1;
  focusOwnBoxAtEnd();
  showList(n, shownRowsFor(n), 2);
}

void SetAddress6::ListPrefCities() { listLoadedCities(false); }
void SetAddress6::ListAllCities() { listLoadedCities(true); }

void SetAddress6::ListCitiesOfPickedPrefecture(int PrefNo) {
  ResetCity2Grid();
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  cities().LoadPrefCitiesByName(PrefNo, QString());
  FilteredCityRows = cities().CityRows();
  showCityRows(false);
  const int n = int(FilteredCityRows.size());
  if (n < 1) return;
  GridLevel = 1;
  showList(n, shownRowsFor(n), 2);
}

// ---- Cities whose readings begin alike ---------------------------------------------

// Whether a reading typed after a town's place (`after`) begins the reading of
// one of its towns: the towns it lists.
bool SetAddress6::beginsATownOf(qint64 DirPos, const QString& after) {
  const lookupdata::AddressDirRecord dir = addresses().readDirRecord(DirPos);
  if (!dir.read) return false;
  const auto towns = addresses().townRows(dir.townCount, dir.firstTownPosition);
  const address::KanjiCandidates candidates =
      Module->Finder.SearchTownKanjiBySplits(Module->TownKanjiIndex.shared(), after);
  return !address::townsOfCityForReading(after, candidates, *towns).empty();
}

// Whether the reading typed for a city has passed the city's whole reading
// with the beginning of the reading of one of its towns after it: for a
// designated city, of one of its wards, or a ward's whole reading and the
// beginning of one of its towns (サカイシ is 坂井市 and 堺市 alike: サカイシサカイ
// can still be either).
bool SetAddress6::passedWithPlaceOf(const lookupdata::CityRow& row, const QString& typed) {
  if (row.Reading.isEmpty() || typed.size() <= row.Reading.size() || !beginsAsTyped(typed, row.Reading))
    return false;
  const QString after = typed.mid(row.Reading.size());
  if (row.Number == 0) return beginsATownOf(row.Position, after);
  for (const lookupdata::WardRow& ward :
       cities().readWards(row.Number, cities().wardPosition(row.Position))) {
    if (beginsAsTyped(ward.Reading, after)) return true;
    if (after.size() > ward.Reading.size() && beginsAsTyped(after, ward.Reading) &&
        beginsATownOf(ward.Position, after.mid(ward.Reading.size())))
      return true;
  }
  return false;
}

// The cities a reading typed for a city (from the start, or after a written
// prefecture) can still be, among those just loaded: those whose reading
// begins with it, and those whose whole reading it has passed when what
// follows begins the reading of one of their towns. ツルガシマ is 鶴ヶ島市
// ツルガシマシ on its way, or 敦賀市 ツルガシ followed by its 松葉町
// マツバチョウ: while the text can still be a shorter city followed by its own
// town, no city is taken and they are listed together; one city it has passed,
// and no other, is taken, and what was typed past its reading lists its towns
// (or wards). False when the reading has passed no city so: the lists go on
// as ever.
bool SetAddress6::offerCitiesReadAlike(const QString& typed, bool allJapan) {
  if (typed.isEmpty()) return false;
  std::vector<lookupdata::CityRow> offered;
  bool passed = false;
  for (const lookupdata::CityRow& row : cities().CityRows()) {
    if (beginsAsTyped(row.Reading, typed)) {
      offered.push_back(row);
    } else if (passedWithPlaceOf(row, typed)) {
      offered.push_back(row);
      passed = true;
    }
  }
  if (!passed) return false;
  if (offered.size() == 1) {
    takeCityTypedPast(offered.front(), typed.mid(offered.front().Reading.size()));
    return true;
  }
  if (allJapan)
    ResetCity3Grid();
  else
    ResetCity2Grid();
  FilteredCityRows = std::move(offered);
  cityTyped_ = typed;
  showCityList(allJapan);
  return true;
}

// A city whose whole reading was typed, and more: it is reported, and what was
// typed past its reading lists its towns, or a designated city's wards, as the
// same keys typed after the written city do (a ward whose whole reading was
// typed too is taken the same way).
void SetAddress6::takeCityTypedPast(const lookupdata::CityRow& row, const QString& after) {
  if (row.Number == 0) {
    takeTownsOf(row.Position, row.Reading, after);
    return;
  }
  const qint64 first = cities().wardPosition(row.Position);
  const std::vector<lookupdata::WardRow> wards = cities().readWards(row.Number, first);
  const QString Prefecture =
      wards.empty() ? QString() : address::GetPrefNameOfRecord(addresses(), wards.front().Position);
  reportCity(Prefecture, row.Name, row.Reading, after);
  const bool wardGoesOn = std::any_of(
      wards.begin(), wards.end(), [&](const lookupdata::WardRow& w) { return beginsAsTyped(w.Reading, after); });
  for (const lookupdata::WardRow& ward : wards) {
    if (wardGoesOn || after.size() <= ward.Reading.size() || !beginsAsTyped(after, ward.Reading)) continue;
    takeTownsOf(ward.Position, ward.Reading, after.mid(ward.Reading.size()));
    return;
  }
  ListWardsByReading(row.Number, first, after);
}

// The city or ward whose directory record is at DirPos taken, read as
// Reading: reported, and its towns listed for the reading typed past it.
void SetAddress6::takeTownsOf(qint64 DirPos, const QString& Reading, const QString& after) {
  const lookupdata::AddressDirRecord dir = addresses().readDirRecord(DirPos);
  reportCity(addresses().readPrefectureSlot(dir.prefNo).name, dir.name, Reading, after);
  listTownsForReading(after, dir.townCount, dir.firstTownPosition);
}

// ---- Wards and the towns of a chosen city ------------------------------------------

// Prefecture and city replace what was typed before the caret in the own box.
void SetAddress6::writePrefectureAndCity(const QString& Prefecture, const QString& City,
                                         bool keepAfterCaret) {
  const QString after = keepAfterCaret ? Address1Txt->text().mid(Address1Txt->selStart()) : QString();
  Address1Txt->setText(Prefecture + City + after);
  Address1Txt->setSelStart(int((Prefecture + City).size()));
  Address1Txt->setFocus();
}

void SetAddress6::reportCity(const QString& Prefecture, const QString& City, const QString& KanaCity,
                             const QString& after) {
  if (HostMode())
    raiseEvent(QStringLiteral("OutPrefectCity"), {Variant(Prefecture), Variant(City), Variant(KanaCity)});
  else
    writePrefectureAndCity(Prefecture, City + after, true);
}

// The wards whose reading begins with the prefix become the city rows on offer:
// column 0 the reading, column 1 the name, column 2 the ward's directory position.
void SetAddress6::fillWardRows(const std::vector<lookupdata::WardRow>& wards, const QString& Prefix) {
  FilteredCityRows.clear();
  for (const lookupdata::WardRow& w : wards) {
    if (!beginsAsTyped(w.Reading, Prefix)) continue;
    const int k = int(FilteredCityRows.size());
    setCell(k, 0, w.Reading, -1);
    setCell(k, 1, w.Name, -1);
    setCell(k, 2, QString::number(w.Position), -1);
    lookupdata::CityRow row;
    row.Reading = w.Reading;
    row.Name = w.Name;
    row.Position = w.Position;
    FilteredCityRows.push_back(row);
  }
}

void SetAddress6::ListWards(int Row) {
  if (Row < 0 || Row >= int(FilteredCityRows.size())) return;
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  const lookupdata::CityRow city = FilteredCityRows[size_t(Row)];
  const std::vector<lookupdata::WardRow> wards =
      cities().readWards(city.Number, cities().wardPosition(city.Position));
  fillWardRows(wards, QString());
  const int n = int(FilteredCityRows.size());
  const QString Prefecture =
      n > 0 ? address::GetPrefNameOfRecord(addresses(), FilteredCityRows[0].Position) : QString();
  CityNameGrid->setRows(n);
  sizeGridForRows(shownRowsFor(n));
  setGridSelectionMode(GridSelection::Idle);
  reportCity(Prefecture, city.Name, city.Reading);
  showGrid(true);
  raisePush(3);
}

void SetAddress6::ListTownsOfChosenCity(qint64 DirPos, const QString& KanaCity) {
  ResetCityTown2Grid();
  const lookupdata::AddressDirRecord dir = addresses().readDirRecord(DirPos);
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  reportCity(addresses().readPrefectureSlot(dir.prefNo).name, dir.name, KanaCity);
  fillTownRows(*addresses().townRows(dir.townCount, dir.firstTownPosition));
  const int n = CityNameGrid->rows();
  sizeGridForRows(shownRowsFor(n));
  setGridSelectionMode(GridSelection::Idle);
  showGrid(true);
  handFocusBack();
  raisePush(4);
}

void SetAddress6::ListWardsByReading(int Count, qint64 Pos, const QString& Prefix) {
  ResetCity2Grid();
  CityNameGrid->clear();
  CityNameGrid->setRows(kFillRows);
  fillWardRows(cities().readWards(Count, Pos), Prefix);
  const int k = int(FilteredCityRows.size());
  GridLevel = 1;
  if (k == 1) {
    // The one ward is the chosen ward: it is reported and its towns listed.
    const lookupdata::CityRow ward = FilteredCityRows[0];
    ListTownsOfChosenCity(ward.Position, ward.Reading);
    GridLevel = 10;
    return;
  }
  showList(k, shownRowsFor(k), 4);
}

// ---- Towns -------------------------------------------------------------------------------

// Fills town rows (column 1 the town, or the building in blue; column 2 the town
// record's position; column 3 the building's record count) and fits the name
// column. The grid's row count becomes the rows filled.
void SetAddress6::fillTownRows(std::span<const lookupdata::TownRow> rows) {
  // The grid takes its rows once: a keystroke's list is laid out once.
  const int n = int(std::min<size_t>(rows.size(), kFillRows));
  CityNameGrid->setRows(n);
  QString longest;
  QStringList names;
  for (int k = 0; k < n; ++k) {
    const lookupdata::TownRow& row = rows[size_t(k)];
    setCell(k, 1, row.name, row.floorCount > 0 ? kBlue : kBlack);
    setCell(k, 2, QString::number(row.position), -1);
    setCell(k, 3, QString::number(row.floorCount), -1);
    if (row.name.size() > longest.size()) longest = row.name;
    names << row.name;
  }
  const int w = FitGridColumnWidth(longest, GridFontSize);
  CityNameGrid->setColWidth(1, w);
  CityNameGrid->setWidth(w + 330);
  // A name the face draws wider than the width rule allows still shows whole.
  widenColumnFor(1, names);
}

void SetAddress6::ListTownsOfRun(int Count, qint64 Pos) {
  ResetCityTown2Grid();
  CityNameGrid->clear();
  fillTownRows(*addresses().townRows(Count, Pos));
  GridLevel = 10;
  showList(CityNameGrid->rows(), shownRowsFor(Count), 5);
}

// Every town of the city or ward: a reading finds each of them, however many
// towns come before it.
void SetAddress6::LoadTownsOfRun(int Count, qint64 Pos) { TownList = addresses().townRows(Count, Pos); }

// The towns of the loaded city that the reading lists (those it begins the
// reading of; a town whose reading the file does not keep, when its name fits
// the kanji candidates), in name order. A single town of a reading of four or
// more kana is taken at once when it is the one town of the city that reads so.
void SetAddress6::ListMatchingTowns(const QString& TownReading) {
  const std::vector<lookupdata::TownRow> matched =
      TownList ? address::townsOfCityForReading(TownReading, Candidates, *TownList)
               : std::vector<lookupdata::TownRow>();
  if (matched.empty()) {
    ResetCityTown2Grid();
    return;
  }
  layOutTownGridForList();  // fillTownRows sets the width
  CityNameGrid->clear();
  fillTownRows(matched);
  const int N = CityNameGrid->rows();
  if (N == 1 && address::takenWithoutPick(
                    TownReading, address::kCityTownTakenAfter, matched.front().reading,
                    [&] { return address::townsReadAs(TownReading, matched.front().name, *TownList); })) {
    const lookupdata::TownRow town = matched.front();
    if (town.floorCount == 0) {
      QString Prefecture, City, PostNum, TelNum;
      if (ReadTownRecord(town.position, Prefecture, City, PostNum, TelNum))
        reportTown(town.position, Prefecture, City, town.name, PostNum, TelNum);
      ResetTownState();
      showGrid(false);
    } else {
      showBuilding(town.floorCount, town.position, town.name);
    }
    return;
  }
  if (!HostMode()) Address1Txt->setSelStart(int(Address1Txt->text().size()));
  showList(N, shownRowsFor(N), 5);
}

bool SetAddress6::ReadTownRecord(qint64 Pos, QString& Prefecture, QString& City, QString& PostNum,
                                 QString& TelNum) {
  const lookupdata::TownRecord town = addresses().readTownRecord(Pos);
  if (!town.read) return false;
  const lookupdata::TownPlace place = addresses().placeOfTown(town);
  Prefecture = place.prefecture;
  City = place.city;
  PostNum = place.postNum;
  TelNum = place.telNum;
  return true;
}

void SetAddress6::ResetTownState() {
  FilteredCityRows.clear();
  TownList.reset();
  Candidates = address::KanjiCandidates{};
  MatchedTowns.clear();
  PrefTowns.reset();
  ShownTownCount = 0;
}

void SetAddress6::noteTaken(qint64 Pos) {
  takenReading_ = address::readingsAsTyped(addresses().readTownRecord(Pos).reading, townTyped_).join(u'\n');
}

// A chosen town: an event in host mode, else the whole address in the own box.
// The town is written without the notes its list row shows.
void SetAddress6::reportTown(qint64 Pos, const QString& Prefecture, const QString& City,
                             const QString& ListedTown, const QString& PostNum, const QString& TelNum) {
  const QString Town = lookupdata::townAddress(ListedTown);
  noteTaken(Pos);
  if (HostMode()) {
    raiseEvent(QStringLiteral("OutAllAdrDataSets"),
               {Variant(Prefecture), Variant(City), Variant(Town), Variant(PostNum), Variant(TelNum)});
  } else {
    Address1Txt->setText(Prefecture + City + Town);
    focusOwnBoxAtEnd();
  }
}

// A chosen building: its floors are listed and the building reported as the
// address lines write it (lookupdata::buildingLines): the town it stands in
// as the town and the rest of its name as the building.
void SetAddress6::showBuilding(int Floors, qint64 Pos, QString Town) {
  QString Prefecture, City, TelNum;
  ListBuildingFloors(Floors, Pos, Prefecture, City, TelNum);
  noteTaken(Pos);
  if (HostMode()) {
    const auto img = addresses().image();
    const lookupdata::BuildingLines lines = lookupdata::buildingLines(
        Town, lookupdata::AddressDataFile::townOfBuilding(
                  img.get(), lookupdata::AddressDataFile::readTownRecord(img.get(), Pos)));
    raiseEvent(
        QStringLiteral("OutBuildingAdrDataSet"),
        {Variant(Prefecture), Variant(City), Variant(lines.town), Variant(lines.building), Variant(TelNum)});
  } else {
    Address1Txt->setText(Prefecture + City + Town);
    focusOwnBoxAtEnd();
  }
  GridLevel = 11;
}

// The floors of a building: the run's records, its own record first, each with
// its postal number (column 0) and its floor in parentheses.
void SetAddress6::ListBuildingFloors(int Floors, qint64 Pos, QString& Prefecture, QString& City,
                                     QString& TelNum) {
  ResetCityTown2Grid();
  auto img = addresses().image();
  const lookupdata::TownRecord first = lookupdata::AddressDataFile::readTownRecord(img.get(), Pos);
  if (first.read) {
    const lookupdata::TownPlace place = lookupdata::AddressDataFile::placeOfTown(img.get(), first);
    Prefecture = place.prefecture;
    City = place.city;
    TelNum = place.telNum;
  }
  CityNameGrid->clear();
  CityNameGrid->setRows(kFloorRows);
  int row = 0;
  QStringList floors;
  for (int i = 0; i < Floors && row < kFloorRows; ++i) {
    const lookupdata::TownRecord floor =
        lookupdata::AddressDataFile::readTownRecord(img.get(), Pos + lookupdata::addressfile::kTownSlot * i);
    if (!floor.read) continue;  // an unreadable record gives no floor
    floors << QStringLiteral("(") + lookupdata::floorText(floor.name) + QStringLiteral(")");
    setCell(row, 0, floor.postNum, -1);
    setCell(row, 1, floors.back(), -1);
    ++row;
  }
  CityNameGrid->setRows(row);
  widenColumnFor(1, floors);
  // The floors show in a list of their own height, five or fifteen rows as
  // every list here, not in the height of the list of buildings they replace:
  // a building of forty floors shows fifteen and scrolls a page at a time.
  sizeGridForRows(shownRowsFor(row));
  showGrid(true);
  raisePush(6);
}

// ---- Method-4 town lists -------------------------------------------------------------

void SetAddress6::ListTownsByReading() {
  if (MatchedTowns.empty()) {
    ResetCityTown3Grid();
    return;
  }
  layOutPrefTownGridForList();  // showPrefTownRows sets the width
  showPrefTownRows(MatchedTowns);
}

// The towns of the chosen prefecture whose name begins with the text, in the
// order of their town group. The file writes the digits of a town's name in
// full width (３条西); a digit typed in half width finds them as well.
void SetAddress6::ListTownsByKanji(const QString& Typed) {
  ResetCityTown3Grid();
  if (Typed.isEmpty()) return;
  QString Text = Typed;
  for (QChar& c : Text)
    if (c >= u'0' && c <= u'9') c = QChar(char16_t(u'０' + (c.unicode() - u'0')));
  std::vector<address::MatchedTown> towns;
  const auto groups = addresses().townGroups(Module->CurrentPrefecture);  // held while they are read
  for (const lookupdata::TownGroup& group : *groups) {
    if (group.key != Text.left(1)) continue;
    const auto groupTowns = addresses().groupTowns(group);
    for (const lookupdata::GroupTown& town : *groupTowns)
      if (town.record.name.startsWith(Text)) towns.push_back(address::matchedTown(town));
    break;
  }
  showPrefTownRows(towns);
}

// Method-4 rows: column 0 the town's city, column 1 the town (a building by the
// part of its name before "(", in blue), columns 2 and 3 as in every town list.
void SetAddress6::showPrefTownRows(const std::vector<address::MatchedTown>& towns) {
  if (towns.empty()) return;
  auto img = addresses().image();
  QHash<qint64, QString> cityNames;
  CityNameGrid->clear();
  CityNameGrid->setRows(int(std::min<size_t>(towns.size(), kFillRows)));
  QString longest;
  QStringList cities, names;
  int r = 0;
  for (const address::MatchedTown& t : towns) {
    if (r >= kFillRows) break;
    const qint64 key = qint64(t.PrefNo) * 1000 + t.CityNo;
    auto it = cityNames.find(key);
    if (it == cityNames.end())
      it = cityNames.insert(
          key, lookupdata::AddressDataFile::prefectureAndCity(img.get(), t.PrefNo, t.CityNo).city.name);
    const bool building = t.MatchedTownFloors > 0;
    const QString shown = building ? lookupdata::buildingName(t.MatchedTownName) : t.MatchedTownName;
    setCell(r, 0, *it, -1);
    setCell(r, 1, shown, building ? kBlue : kBlack);
    setCell(r, 2, QString::number(t.MatchedTownPos), -1);
    setCell(r, 3, QString::number(t.MatchedTownFloors), -1);
    if (shown.size() > longest.size()) longest = shown;
    cities << *it;
    names << shown;
    ++r;
  }
  const int w = FitGridColumnWidth(longest, GridFontSize);
  CityNameGrid->setColWidth(1, w);
  CityNameGrid->setWidth(w + 1930);
  // Names the face draws wider than the width rule allows still show whole.
  widenColumnFor(0, cities);
  widenColumnFor(1, names);
  ShownTownCount = r;
  showList(r, shownRowsFor(r), 5);
}

// ---- Picks ---------------------------------------------------------------------------------

int16_t SetAddress6::CheckCityKana(QString& KanaCity, qint64& Rec1, int16_t& Row1, qint64& Num1) {
  Rec1 = 0;
  Num1 = 0;
  Row1 = 0;
  if (FilteredCityRows.empty()) return 0;
  const lookupdata::CityRow& row = FilteredCityRows.front();
  if (!beginsAsTyped(row.Reading, KanaCity)) return 0;
  KanaCity = row.Reading;
  Rec1 = row.Position;
  Num1 = row.Number;
  return 1;
}

void SetAddress6::pickCurrentRow(PickBy by) {
  const int r = CityNameGrid->row();
  switch (GridLevel) {
    case 0: PickPrefecture(r); break;
    case 1: {
      if (r < 0 || r >= int(FilteredCityRows.size())) break;
      const lookupdata::CityRow row = FilteredCityRows[size_t(r)];
      // A city whose whole reading the list's reading passed: what was typed
      // past it lists its towns.
      if (passedWithPlaceOf(row, cityTyped_)) {
        takeCityTypedPast(row, cityTyped_.mid(row.Reading.size()));
      } else if (row.Number == 0) {
        ListTownsOfChosenCity(row.Position, row.Reading);
        GridLevel = 10;
      } else {
        ListWards(r);
        GridLevel = 1;
      }
      break;
    }
    case 10: {
      const QString Town = CityNameGrid->textMatrix(r, 1);
      const qint64 Pos = qint64(cellNumber(CityNameGrid, r, 2));
      const int F = int(cellNumber(CityNameGrid, r, 3));
      if (F == 0) {
        QString Prefecture, City, PostNum, TelNum;
        if (ReadTownRecord(Pos, Prefecture, City, PostNum, TelNum))
          reportTown(Pos, Prefecture, City, Town, PostNum, TelNum);
        showGrid(false);
        ResetTownState();
      } else if (F > 0) {
        showBuilding(F, Pos, Town);
        if (by == PickBy::Enter) {
          setGridSelectionMode(GridSelection::Idle);
          ResetTownState();
        }
      }
      break;
    }
    case 11: {
      // A floor row that is a note (the building as a whole) adds no floor.
      const QString Flower = CityNameGrid->textMatrix(r, 1);
      const bool note = lookupdata::isFloorNote(QStringView(Flower).mid(1, Flower.size() - 2));
      raiseEvent(QStringLiteral("OutBuildingFlowerData"),
                 {Variant(CityNameGrid->textMatrix(r, 0)), Variant(note ? QString() : Flower)});
      showGrid(false);
      ResetTownState();
      break;
    }
    default: break;
  }
  settleGrid();
}
