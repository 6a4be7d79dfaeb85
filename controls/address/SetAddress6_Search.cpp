// The four search methods: how the text typed so far is read and which pick
// list it leads to.
//
// A text whose last character is a full-width katakana or ー, or a digit, ・ or
// Latin letter typed after one, is a reading being typed and goes to the
// method's kana pipeline; any other text to its written-name path. A kana pipeline cuts the text into a head
// already written out (kanji or hiragana: a prefecture, city, ward or town) and the reading typed after it,
// finds how far the head reaches, and narrows the next list by the reading.
#include "controls/address/AddressModule.h"
#include "controls/address/AddressParser.h"
#include "controls/address/AddressText.h"
#include "controls/address/SetAddress6.h"
#include "controls/lookupdata/AddressTables.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"

using address::Module;

void SetAddress6::SearchAddress(const QString& KeyChr) {
  takeDataFiles();
  townTyped_.clear();
  cityTyped_.clear();
  switch (Module->SearchAdrType) {
    case 1: SearchFromPrefectures(KeyChr); break;
    case 2: SearchFromAllCities(KeyChr); break;
    case 3: SearchFromPrefCities(KeyChr); break;
    case 4: SearchFromPrefTowns(KeyChr); break;
    default: break;
  }
  settleGrid();
}

void SetAddress6::CheckAddress(const QString& KeyChr) {
  takeDataFiles();
  townTyped_.clear();
  cityTyped_.clear();
  switch (Module->SearchAdrType) {
    case 1: KanaSearchFromPrefectures(KeyChr); break;
    case 2: KanaSearchFromAllCities(KeyChr); break;
    case 3: KanaSearchFromPrefCities(KeyChr); break;
    case 4: KanaSearchFromPrefTowns(KeyChr); break;
    default: break;
  }
  settleGrid();
}

// ---- Entry routines ----------------------------------------------------------------

// A text ending in a kana of a reading (katakana or ー), or in a digit, ・ or
// letter typed after one, is a reading being typed; so are digits where a
// town's reading begins, at the start of the text or right after a written city
// or ward (三条北 reads ３ジョウキタ). Any other text is read as written names.
// The empty text does nothing.
void SetAddress6::route(const QString& KeyChr, void (SetAddress6::*kana)(const QString&),
                        void (SetAddress6::*kanji)(const QString&)) {
  if (KeyChr.isEmpty()) return;
  (this->*(address::isReadingText(KeyChr) || digitsBeginAReading(KeyChr) ? kana : kanji))(KeyChr);
}

bool SetAddress6::digitsBeginAReading(const QString& KeyChr) {
  QString Head, Tail;
  int HeadLen = 0, TailLen = 0;
  address::SplitAtLastKanjiKana(KeyChr, Head, HeadLen, Tail, TailLen);
  if (!address::isTownReadingText(Tail)) return false;
  if (HeadLen == 0) return true;
  // A city written without its prefecture, where one prefecture has it.
  const std::vector<int> prefs = prefecturesOfWrittenPlace(Head);
  const QString place = prefs.size() == 1 ? lookupdata::prefectureName(prefs.front()) + Head : Head;
  int PrefNo = 0, ListCount = 0, IsDesignated = 0;
  qint64 ListPos = 0;
  const int level =
      address::ParseAddressText(place, cities(), addresses(), PrefNo, ListCount, ListPos, IsDesignated);
  return address::namesCityOrWard(level, IsDesignated) || (prefs.size() > 1 && level == 1);
}

// ---- A place written without its prefecture ------------------------------------------

std::vector<int> SetAddress6::prefecturesOfWrittenPlace(const QString& Head) {
  std::vector<int> prefs;
  int PrefNo = 0, ListCount = 0, IsDesignated = 0;
  qint64 ListPos = 0;
  if (address::ParseAddressText(Head, cities(), addresses(), PrefNo, ListCount, ListPos, IsDesignated) != 1)
    return prefs;
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    const int level = address::ParseAddressText(lookupdata::prefectureName(p) + Head, cities(), addresses(),
                                                PrefNo, ListCount, ListPos, IsDesignated);
    if (level == 4 || level == 6) prefs.push_back(p);
  }
  return prefs;
}

// The municipality written in several prefectures (府中市 of 東京都 and of
// 広島県): with no reading after it, each of them is listed with its
// prefecture for the user to pick; with a reading, the towns of each that
// the reading lists, each with its prefecture and city (the only one left is
// taken without a pick where it would be among the towns of one city).
void SetAddress6::offerPlacesOfPrefectures(const std::vector<int>& prefs, const QString& Head,
                                           const QString& Tail) {
  struct Place {
    int pref;
    int ListCount;
    qint64 ListPos;
    int IsDesignated;
  };
  std::vector<Place> places;
  for (int p : prefs) {
    Place at{p, 0, 0, 0};
    int PrefNo = 0;
    address::ParseAddressText(lookupdata::prefectureName(p) + Head, cities(), addresses(), PrefNo,
                              at.ListCount, at.ListPos, at.IsDesignated);
    places.push_back(at);
  }
  if (Tail.isEmpty()) {
    ResetCity3Grid();
    std::vector<lookupdata::CityRow> rows;
    for (const Place& at : places)
      for (const lookupdata::CityRow& row : *cities().prefectureCityRows(at.pref))
        if (!row.Name.isEmpty() && (Head == row.Name || Head == row.County + row.Name)) rows.push_back(row);
    if (rows.empty()) return;
    FilteredCityRows = std::move(rows);
    showCityList(true);
    return;
  }
  Candidates = Module->Finder.SearchTownKanjiBySplits(Module->TownKanjiIndex.shared(), Tail);
  townTyped_ = Tail;
  std::vector<address::MatchedTown> towns;
  std::vector<std::shared_ptr<const std::vector<lookupdata::TownRow>>> runs;
  for (const Place& at : places) {
    if (at.IsDesignated == 1) continue;  // a designated city's wards are written with it
    runs.push_back(addresses().townRows(at.ListCount, at.ListPos));
    for (const lookupdata::TownRow& row : address::townsOfCityForReading(Tail, Candidates, *runs.back())) {
      address::MatchedTown t;
      t.MatchedTownName = row.name;
      t.PrefNo = at.pref;
      t.CityNo = addresses().readTownRecord(row.position).cityNo;
      t.MatchedTownPos = row.position;
      t.MatchedTownFloors = row.floorCount;
      t.MatchedTownReading = row.reading;
      towns.push_back(t);
    }
  }
  GridLevel = 10;
  if (towns.size() == 1 && address::takenWithoutPick(Tail, address::kCityTownTakenAfter,
                                                     towns.front().MatchedTownReading, [&] {
                                                       int n = 0;
                                                       for (const auto& run : runs)
                                                         n += address::townsReadAs(
                                                             Tail, towns.front().MatchedTownName, *run);
                                                       return n;
                                                     })) {
    takeMatchedTown(towns.front());
    return;
  }
  MatchedTowns = std::move(towns);
  ShownTownCount = int(MatchedTowns.size());
  if (MatchedTowns.empty()) {
    ResetCityTown3Grid();
    return;
  }
  layOutPrefTownGridForList();  // showPrefTownRows sets the width
  showPrefTownRows(MatchedTowns, true);
}

void SetAddress6::SearchFromPrefectures(const QString& KeyChr) {
  route(KeyChr, &SetAddress6::KanaSearchFromPrefectures, &SetAddress6::KanjiSearchFromPrefectures);
}
void SetAddress6::SearchFromAllCities(const QString& KeyChr) {
  route(KeyChr, &SetAddress6::KanaSearchFromAllCities, &SetAddress6::KanjiSearchFromAllCities);
}
void SetAddress6::SearchFromPrefCities(const QString& KeyChr) {
  route(KeyChr, &SetAddress6::KanaSearchFromPrefCities, &SetAddress6::KanjiSearchFromPrefCities);
}
void SetAddress6::SearchFromPrefTowns(const QString& KeyChr) {
  route(KeyChr, &SetAddress6::KanaSearchFromPrefTowns, &SetAddress6::KanjiSearchFromPrefTowns);
}

void SetAddress6::focusOwnBoxAtEnd() {
  if (HostMode()) return;
  Address1Txt->setSelStart(int(Address1Txt->text().size()));
  Address1Txt->setFocus();
}

// ---- Shared steps of the kana pipelines --------------------------------------------

// The towns of a city or ward whose names fit the reading, or all of them when
// no reading follows the written head.
void SetAddress6::listTownsForReading(const QString& Tail, int ListCount, qint64 ListPos) {
  if (Tail.isEmpty()) {
    ListTownsOfRun(ListCount, ListPos);
    GridLevel = 10;
    return;
  }
  Candidates = Module->Finder.SearchTownKanjiBySplits(Module->TownKanjiIndex.shared(), Tail);
  townTyped_ = Tail;
  LoadTownsOfRun(ListCount, ListPos);
  GridLevel = 10;
  // A single building taken at once leaves its floors on show (level 11).
  ListMatchingTowns(Tail);
}

// Levels 4 and 6 of the written head: a city (or a designated city's ward).
void SetAddress6::continueCityOrWard(const QString& Tail, int level, int ListCount, qint64 ListPos,
                                     int IsDesignated) {
  if (level == 4 && IsDesignated == 1) {
    // The wards whose reading begins with the reading; a single one goes on to
    // its towns.
    ListWardsByReading(ListCount, ListPos, Tail);
    return;
  }
  listTownsForReading(Tail, ListCount, ListPos);
}

// A text that begins with written-out names: a prefecture followed by the
// reading of a city (level 2), or a city or ward (levels 4 and 6). With one city
// left for the reading, method 1 goes on from the city's reading, the other
// methods from its written name. False when the head reaches none of these.
bool SetAddress6::continueWrittenHead(const QString& Head, const QString& Tail, bool byCityReading) {
  int PrefNo = 0, ListCount = 0, IsDesignated = 0;
  qint64 ListPos = 0;
  const int level =
      address::ParseAddressText(Head, cities(), addresses(), PrefNo, ListCount, ListPos, IsDesignated);
  if (level == 4 || level == 6) {
    continueCityOrWard(Tail, level, ListCount, ListPos, IsDesignated);
    return true;
  }
  if (level == 1) {
    // A municipality written without its prefecture (沼津市, a county's town,
    // a designated city's ward) is the place of the prefecture that has it,
    // as though the prefecture were written before it: what the look-up takes
    // for it writes its prefecture too.
    const std::vector<int> prefs = prefecturesOfWrittenPlace(Head);
    if (prefs.empty()) return false;
    if (prefs.size() == 1)
      return continueWrittenHead(lookupdata::prefectureName(prefs.front()) + Head, Tail, byCityReading);
    offerPlacesOfPrefectures(prefs, Head, Tail);
    return true;
  }
  if (level != 2) return false;
  // A reading that has passed a city of the prefecture with one of its towns after it.
  cities().LoadPrefCitiesByKana(PrefNo, Tail);
  if (offerCitiesReadAlike(Tail, false)) return true;
  QString CityName;
  if (ListCitiesOfPrefecture(PrefNo, Tail, Head, CityName) != 1) {
    GridLevel = 1;
  } else if (byCityReading) {
    QString KanaCity = Tail;
    qint64 Rec1 = 0, Num1 = 0;
    int16_t Row1 = 0;
    if (Tail.isEmpty() || CheckCityKana(KanaCity, Rec1, Row1, Num1) != 1) return true;
    if (Num1 == 0) {
      ListTownsOfChosenCity(Rec1, KanaCity);
      GridLevel = 10;
    } else {
      ListWards(Row1);
      GridLevel = 1;
    }
  } else {
    address::ParseAddressText(Head + CityName, cities(), addresses(), PrefNo, ListCount, ListPos,
                              IsDesignated);
    if (IsDesignated == 1) {
      ListWardsByReading(ListCount, ListPos, QString());
    } else if (ListCount >= 1) {
      // A city with a single town lists that town too, so the user can take it.
      ListTownsOfRun(ListCount, ListPos);
      GridLevel = 10;
    }
  }
  return true;
}

// ---- Kana pipelines -------------------------------------------------------------------

void SetAddress6::KanaSearchFromPrefectures(const QString& KeyChr) {
  QString Head, Tail;
  int HeadLen = 0, TailLen = 0;
  address::SplitAtLastKanjiKana(KeyChr, Head, HeadLen, Tail, TailLen);
  if (HeadLen == 0) {
    int PrefNo = 0;
    QString PrefName, CityName;
    if (ListPrefecturesByKana(KeyChr, PrefNo, PrefName) == 1) {
      ListCitiesOfPrefecture(PrefNo, QString(), PrefName, CityName);
      GridLevel = 1;
    } else {
      GridLevel = 0;
    }
  } else {
    continueWrittenHead(Head, Tail, true);
  }
  if (!HostMode()) {
    Address1Txt->setFocus();
    setHeightTwips(5000);
  }
}

// Methods 2-4: a text that begins with written-out names continues from them.
bool SetAddress6::continueFromWrittenHead(const QString& KeyChr) {
  QString Head, Tail;
  int HeadLen = 0, TailLen = 0;
  address::SplitAtLastKanjiKana(KeyChr, Head, HeadLen, Tail, TailLen);
  if (HeadLen == 0) return false;
  continueWrittenHead(Head, Tail, false);
  focusOwnBoxAtEnd();
  return true;
}

void SetAddress6::KanaSearchFromAllCities(const QString& KeyChr) {
  if (continueFromWrittenHead(KeyChr)) return;
  cities().LoadCitiesByKanaHead(KeyChr);
  cities().FilterKanaCityRows(KeyChr);
  if (!offerCitiesReadAlike(KeyChr, true)) ListAllCities();
  focusOwnBoxAtEnd();
}

void SetAddress6::KanaSearchFromPrefCities(const QString& KeyChr) {
  if (continueFromWrittenHead(KeyChr)) return;
  cities().LoadPrefCitiesByKana(Module->CurrentPrefecture, KeyChr);
  if (!offerCitiesReadAlike(KeyChr, false)) ListPrefCities();
  focusOwnBoxAtEnd();
}

void SetAddress6::KanaSearchFromPrefTowns(const QString& KeyChr) {
  if (continueFromWrittenHead(KeyChr)) return;
  const QString& Tail = KeyChr;
  if (Tail.isEmpty()) {
    GridLevel = 0;
    focusOwnBoxAtEnd();
    return;
  }
  // The towns of the prefecture's town groups, by reading.
  PrefTowns = addresses().prefectureTowns(Module->CurrentPrefecture);
  townTyped_ = Tail;
  Candidates = Module->Finder.SearchTownKanjiBySplits(Module->TownKanjiIndex.shared(), Tail);
  MatchedTowns = address::townsOfPrefectureForReading(Tail, Candidates, *PrefTowns);
  ShownTownCount = int(MatchedTowns.size());
  if (ShownTownCount == 1 &&
      address::takenWithoutPick(
          Tail, address::kPrefTownTakenAfter, MatchedTowns.front().MatchedTownReading,
          [&] { return address::townsReadAs(Tail, MatchedTowns.front().MatchedTownName, *PrefTowns); })) {
    takeMatchedTown(MatchedTowns.front());
  } else {
    ListTownsByReading();
    GridLevel = 10;
  }
  focusOwnBoxAtEnd();
}

// A single town that a long reading leaves, read as typed, is taken at once; a
// building shows its floors.
void SetAddress6::takeMatchedTown(const address::MatchedTown& town) {
  if (town.MatchedTownFloors == 0) {
    QString Prefecture, City, PostNum, TelNum;
    if (ReadTownRecord(town.MatchedTownPos, Prefecture, City, PostNum, TelNum))
      reportTown(town.MatchedTownPos, Prefecture, City, town.MatchedTownName, PostNum, TelNum);
    showGrid(false);
    ResetTownState();
    GridLevel = 10;
    return;
  }
  showBuilding(town.MatchedTownFloors, town.MatchedTownPos, lookupdata::buildingName(town.MatchedTownName));
}

// ---- Written-name paths ------------------------------------------------------------------

void SetAddress6::KanjiSearchFromPrefectures(const QString& KeyChr) {
  int PrefNo = 0;
  QString PrefName, CityName;
  if (ListPrefecturesByName(KeyChr, PrefNo, PrefName) == 1) {
    ListCitiesOfPrefecture(PrefNo, QString(), PrefName, CityName);
    GridLevel = 1;
  } else {
    GridLevel = 0;
  }
}

void SetAddress6::KanjiSearchFromAllCities(const QString& KeyChr) {
  cities().LoadCitiesByNameHead(KeyChr);
  cities().FilterNameCityRows(KeyChr);
  ListAllCities();
  focusOwnBoxAtEnd();
}

void SetAddress6::KanjiSearchFromPrefCities(const QString& KeyChr) {
  cities().LoadPrefCitiesByName(Module->CurrentPrefecture, KeyChr);
  ListPrefCities();
  focusOwnBoxAtEnd();
}

void SetAddress6::KanjiSearchFromPrefTowns(const QString& KeyChr) {
  if (!KeyChr.isEmpty()) {
    ListTownsByKanji(KeyChr);
    GridLevel = 10;
  }
  focusOwnBoxAtEnd();
}
