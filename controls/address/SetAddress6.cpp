// The address control's surface: child controls, properties, layouts and the
// own box's keys.
#include "controls/address/SetAddress6.h"

#include "controls/address/AddressModule.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"

namespace {
constexpr int kEnter = 13, kBackspace = 8, kRight = 39, kDown = 40;
constexpr int kHiddenColumn = 10;  // twips: a column that shows nothing and keeps its texts
}  // namespace

SetAddress6::SetAddress6(QWidget* parent) : LookUpGridControl(parent) {
  setSizeTwips(4515, 4875);
  Address1Txt = new forms::TextBox(this);
  Address1Txt->setObjectName(QStringLiteral("Address1Txt"));
  Address1Txt->setFont(forms::kDefaultFace, 12);
  Address1Txt->setBounds(0, 0, 4515, 375);
  addOwnBox(Address1Txt);

  CityNameGrid = makePickGrid("CityNameGrid");
  CityNameGrid->setRows(10);
  CityNameGrid->setCols(5);
  CityNameGrid->setFontName(forms::kDefaultFace);
  CityNameGrid->setBounds(0, 360, 2235, 4515);
  // The columns the prefecture lists leave as they find them hold nothing of
  // theirs: hidden, until a list's layout gives them a width.
  for (int c = 3; c < 5; ++c) CityNameGrid->setColWidth(c, kHiddenColumn);

  connect(Address1Txt, &forms::TextBox::KeyDown, this, [this](int& k, int s) { Address1Txt_KeyDown(k, s); });
  connect(Address1Txt, &forms::TextBox::KeyUp, this, [this](int& k, int s) { Address1Txt_KeyUp(k, s); });

  // Start-up: the font size 11 and the row height it gives, the offsets, the
  // own box shown and the grid hidden. The grid keeps its design place until
  // the first list is laid out.
  CityNameGrid->setFontSize(11);
  GridFontSize = 11;
  readGridRowHeight();
  GridTopOffset = 400;
  GridLeftOffset = 540;
  Address1Txt->setVisible(true);
  showGrid(false);
}

// ---- Properties ------------------------------------------------------------------

QString SetAddress6::AddressDB() const { return address::Module->AddressDB; }
void SetAddress6::LetAddressDB(const QString& path) {
  address::Module->AddressDB = path;
  propertyChanged(QStringLiteral("AddressDB"));
  // Read while the host's window comes up, so that the first kana finds it read.
  Addresses.setPath(path);
  Addresses.preload();
}

QString SetAddress6::CityFuriganaDB() const { return address::Module->CityFuriganaDB; }
void SetAddress6::LetCityFuriganaDB(const QString& path) {
  address::Module->CityFuriganaDB = path;
  propertyChanged(QStringLiteral("CityFuriganaDB"));
  Cities.setPath(path);
  Cities.preload();
}

QString SetAddress6::TownKajiDB() const { return address::Module->TownKajiDB; }
void SetAddress6::LetTownKajiDB(const QString& path) {
  address::Module->TownKajiDB = path;
  propertyChanged(QStringLiteral("TownKajiDB"));
  // Read on a worker thread while the host's window comes up; the first reading
  // typed takes the tables.
  address::Module->TownKanjiIndex.startLoading(path);
}

int16_t SetAddress6::SearchAdrType() const { return address::Module->SearchAdrType; }
void SetAddress6::LetSearchAdrType(int16_t method) {
  if (method < 1 || method > 4) return;
  address::Module->SearchAdrType = method;
  propertyChanged(QStringLiteral("SearchAdrType"));
}

int16_t SetAddress6::CurrentPrefecture() const { return address::Module->CurrentPrefecture; }
void SetAddress6::LetCurrentPrefecture(int16_t prefNo) {
  if (prefNo < 1 || prefNo > 47) return;
  address::Module->CurrentPrefecture = prefNo;
  propertyChanged(QStringLiteral("CurrentPrefecture"));
  // The prefecture's town groups and their towns, which a reading typed under
  // method 4 matches, read ahead on a worker thread.
  lookupdata::DataImage::runAhead([file = lookupdata::AddressDataFile(address::Module->AddressDB), prefNo] {
    const auto groups = file.townGroups(prefNo);  // held while they are read
    for (const lookupdata::TownGroup& group : *groups) file.groupTowns(group);
  });
}

void SetAddress6::takeDataFiles() {
  AddressesTaken = false;
  CitiesTaken = false;
}

const lookupdata::AddressDataFile& SetAddress6::addresses() {
  Addresses.setPath(address::Module->AddressDB);
  if (!AddressesTaken) Addresses.refresh();
  AddressesTaken = true;
  return Addresses;
}

lookupdata::CityReadingFile& SetAddress6::cities() {
  Cities.setPath(address::Module->CityFuriganaDB);
  if (!CitiesTaken) Cities.refresh();
  CitiesTaken = true;
  return Cities;
}

// ---- Layouts ----------------------------------------------------------------------

void SetAddress6::ResetPrefecCityGrid() { layoutGrid(0, 1630, {10, 1300, 10}); }
void SetAddress6::ResetCityGrid() { layoutGrid(300, 1830, {10, 1500, 10}); }
void SetAddress6::ResetCity2Grid() { layoutGrid(780, 1830, {10, 1500, 10, 10, 10}); }
void SetAddress6::ResetCity3Grid() { layoutGrid(0, 3730, {1800, 1600, 10, 10, 10}); }
void SetAddress6::ResetCityTown2Grid() { layoutGrid(1500, 1640, {10, 1300, 10, 10, 10}); }
void SetAddress6::ResetCityTown3Grid() { layoutGrid(780, 3530, {1600, 1600, 10, 10, 10}); }
void SetAddress6::layOutTownGridForList() { layoutGrid(1500, -1, {10, 1300, 10, 10, 10}); }
void SetAddress6::layOutPrefTownGridForList() { layoutGrid(780, -1, {1600, 1600, 10, 10, 10}); }

// ---- Own box -------------------------------------------------------------------------

void SetAddress6::Address1Txt_KeyDown(int& KeyCode, int) {
  if (KeyCode == kEnter) SearchAddress(Address1Txt->text());
}

void SetAddress6::Address1Txt_KeyUp(int& KeyCode, int) {
  switch (KeyCode) {
    case kBackspace:
      GridLevel = 0;
      showGrid(false);
      CheckAddress(Address1Txt->text());
      break;
    case kRight: SearchAddress(QStringLiteral("All")); break;
    case kDown: InGridFocus(); break;
    default: break;
  }
}
