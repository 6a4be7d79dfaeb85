#include "SetPostNum4.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <unordered_map>

#include "common/FieldSplitter.h"
#include "common/FixedArray.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/PostNumIndex.h"
#include "platform/automation/ControlLibrary.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"

namespace {

// What every instance of the control on the user-interface thread shares: the
// address file with the lists of the search in progress, and the splitter's fields.
struct PostNumModule {
  lookupdata::PostNumIndex index;
  qint64 numbersHead = 0;  // position of the head whose numbers are loaded
  FixedArray<QString, 11> FieldItems;
};
automation::LibraryState<PostNumModule> PostNumBas;

// The towns the rows of a number that several town records share lead to, as
// those rows name them beside the number: the town (and building), with its city
// where the number's towns lie in more than one; by town record position. Made
// once per head and version of the address file (ahead, for every head, as the
// host names the file), so a keystroke only looks them up.
using TownLabels = std::unordered_map<qint64, QString>;
struct SharedNumberTowns {
  explicit SharedNumberTowns(const lookupdata::DataImage&) {}
  lookupdata::KeptTables<qint64, TownLabels> heads;
};

// The labels of the numbers `index` has loaded, those of the head at `head`.
std::shared_ptr<const TownLabels> townLabels(const lookupdata::PostNumIndex& index, qint64 head) {
  const std::shared_ptr<const lookupdata::DataImage> image = index.image();
  if (!image) return std::make_shared<const TownLabels>();
  return image->derived<SharedNumberTowns>().heads.get(head, [&] {
    TownLabels labels;
    const std::span<const lookupdata::PostNumber> numbers = index.PostNumberList();
    QHash<QString, std::vector<size_t>> rowsOf;
    for (size_t i = 0; i < numbers.size(); ++i) rowsOf[numbers[i].number].push_back(i);
    for (const std::vector<size_t>& rows : std::as_const(rowsOf)) {
      if (rows.size() < 2) continue;
      std::vector<lookupdata::PostAddress> places;
      QSet<QString> cities;
      for (size_t i : rows) {
        places.push_back(index.ReadAddressRecord(numbers[i].townPosition));
        cities.insert(places.back().city);
      }
      for (size_t k = 0; k < rows.size(); ++k)
        labels[numbers[rows[k]].townPosition] =
            cities.size() > 1 ? places[k].city + places[k].town : places[k].town;
    }
    return labels;
  });
}

// Makes the labels of every head of the file at `path`, on a worker thread.
void preloadTownLabels(const QString& path) {
  lookupdata::DataImage::runAhead([path] {
    lookupdata::PostNumIndex index(path);
    for (char16_t d = u'0'; d <= u'9'; ++d) {
      index.LoadPostHeads(QStringView(&d, 1));
      for (const lookupdata::PostHead& h : index.PostHeadList()) {
        index.LoadPostNumbers(h.size, h.position);
        townLabels(index, h.position);
      }
    }
  });
}

constexpr int kEnter = 13, kDown = 40;
constexpr int kHeadWidth = 600, kNumberWidth = 1200;
constexpr int kGridWidth = 1575;
// Beside each row of a number that several towns share, the town it leads to.
constexpr int kTownCol = 1;
// The hidden column that keeps each number row's town-record position.
constexpr int kPositionCol = 2;
constexpr int kGridMargin = 50;

// A postal number cut at "-": the count of fields a "-" ended, the head and the
// digits after it.
struct PostNumParts {
  int k;
  QString h, t;
};

PostNumParts cutAtHyphen(const QString& x) {
  FixedArray<QString, 11>& items = PostNumBas->FieldItems;
  const int k = fieldsplit::splitInto(items, x, u"-", fieldsplit::SpaceRule::IdeographicAlwaysToo);
  return {k, items[0], items[1]};
}

}  // namespace

SetPostNum4::SetPostNum4(QWidget* parent) : LookUpGridControl(parent) {
  setSizeTwips(1575, 300 + 5 * 300 + kGridMargin);

  PostNum1Txt = new forms::TextBox(this);
  PostNum1Txt->setObjectName("PostNum1Txt");
  PostNum1Txt->setFont(forms::kDefaultFace, 12);
  PostNum1Txt->setBounds(0, 0, 1455, 315);
  addOwnBox(PostNum1Txt);

  PostNumGrid = makePickGrid("PostNumGrid");
  PostNumGrid->setCols(3);
  PostNumGrid->setFontName(forms::kDefaultFace);
  PostNumGrid->setFontSize(12);
  PostNumGrid->setBounds(0, 300, kGridWidth, 5 * 300 + kGridMargin);
  PostNumGrid->setColWidth(0, kHeadWidth);
  PostNumGrid->setColWidth(kTownCol, 0);
  PostNumGrid->setColWidth(kPositionCol, 0);
  setNameColumn(0);

  connect(PostNum1Txt, &forms::TextBox::KeyDown, this, [this](int& key, int) { PostNum1Txt_KeyDown(key); });
  connect(PostNum1Txt, &forms::TextBox::KeyUp, this, [this](int& key, int) { PostNum1Txt_KeyUp(key); });

  UserControl_Initialize();
}

void SetPostNum4::UserControl_Initialize() {
  PostNumBas->index.setPath(QStringLiteral("d:\\MorvaDBProg\\ProgDB\\JpnAdrDB4.sdb"));
  PostNumGrid->setFontSize(12);
  GridFontSize = 12;
  readGridRowHeight();
  GridTopOffset = 300;
  PostNumGrid->setTop(300);
  PostNumGrid->setVisible(false);
  VisibleTextValue = true;
}

// ---- Properties ------------------------------------------------------------------

void SetPostNum4::LetControlOffset(float twips) {
  GridTopOffset = twips;
  propertyChanged(QStringLiteral("ControlOffset"));
}

QString SetPostNum4::PostNumDB() const { return PostNumBas->index.path(); }

void SetPostNum4::LetPostNumDB(const QString& path) {
  PostNumBas->index.setPath(path);
  propertyChanged(QStringLiteral("PostNumDB"));
  // Read while the host's window comes up, so that the first digit finds it read.
  lookupdata::PostNumIndex::preload(path);
  preloadTownLabels(path);
}

QString SetPostNum4::gridFontText() { return value::formatNumber(GridFont()); }

void SetPostNum4::letGridFontText(const QString& text) {
  bool ok = false;
  const float size = text.trimmed().toFloat(&ok);
  // A text that is no size keeps the font as it is; the host's call still succeeds.
  if (!ok || !(size > 0)) return;
  LetGridFont(size);
}

void SetPostNum4::inGridFocusIfShown() {
  if (GridVisible()) InGridFocus();
}

// ---- The host's calls ------------------------------------------------------------

void SetPostNum4::SetPostNum(const QString& KeyChr) {
  if (KeyChr.size() >= 9) return;
  for (QChar c : KeyChr)
    if ((c < u'0' || c > u'9') && c != u'-') return;
  SearchPostNum(KeyChr);
}

Variant SetPostNum4::GetAddressByPostNum(const QString& PostNum, Variant& Precture, Variant& City,
                                         Variant& Town, Variant& TelNum) {
  using lookupdata::PostNumIndex;
  lookupdata::PostAddress a;
  switch (PostNumBas->index.LookUpAddressByPostNum(PostNum, a)) {
    case PostNumIndex::LookUp::NoHead: return Variant();
    case PostNumIndex::LookUp::NotFound: return Variant(int16_t(0));
    case PostNumIndex::LookUp::Found: break;
  }
  Precture = a.prefecture;
  City = a.city;
  lookupdata::TownRecord record;
  record.name = a.town;
  Town = addressTown(record);
  TelNum = a.telNum;
  return Variant(int16_t(1));
}

Variant SetPostNum4::GetAdrDataByPostNum(const QString& PostNum, Variant& Prefecture, Variant& City,
                                         Variant& Town, Variant& Building, Variant& TelNum) {
  using lookupdata::PostNumIndex;
  lookupdata::PostAddress a;
  PostNumIndex::FoundTown found;
  switch (PostNumBas->index.LookUpAddressByPostNum(PostNum, a, &found)) {
    case PostNumIndex::LookUp::NoHead: return Variant();
    case PostNumIndex::LookUp::NotFound: return Variant(int16_t(0));
    case PostNumIndex::LookUp::Found: break;
  }
  const AdrLines lines = adrLines(found.image.get(), found.record);
  Prefecture = a.prefecture;
  City = a.city;
  Town = lines.town;
  Building = lines.building;
  TelNum = a.telNum;
  return Variant(int16_t(1));
}

// ---- The own box ---------------------------------------------------------------

void SetPostNum4::PostNum1Txt_KeyDown(int keyCode) {
  // Enter searches the box's text as it stands, without the host's acceptance rule.
  if (keyCode == kEnter) SearchPostNum(PostNum1Txt->text());
}

void SetPostNum4::PostNum1Txt_KeyUp(int keyCode) {
  if (keyCode == kDown) inGridFocusIfShown();
}

// ---- The search ------------------------------------------------------------------

void SetPostNum4::SearchPostNum(const QString& x) {
  if (x.isEmpty()) {
    hideGrid();
    return;
  }
  const PostNumParts p = cutAtHyphen(x);
  if (p.k == 0) {
    switch (p.h.size()) {
      case 1:
        PostNumBas->index.LoadPostHeads(p.h);
        ListPostHeads();
        break;
      case 2:
        PostNumBas->index.LoadPostHeads(p.h.left(1));
        FilterPostHeads(p.h);
        break;
      case 3:
        PostNumBas->index.LoadPostHeads(p.h.left(1));
        ListPostNumbersOfHead(p.h);
        break;
      default: break;  // four or more digits without "-": nothing to offer
    }
  } else if (p.k == 1) {
    loadNumbersOfHead(p.h);
    if (NarrowPostNumbers(p.t) == Variant(int16_t(1)))
      showList();
    else
      hideGrid();
  }
}

void SetPostNum4::loadNumbersOfHead(const QString& h) {
  PostNumBas->index.LoadPostHeads(h.left(1));
  int size = 0;
  qint64 position = 0;
  // An unknown head leaves no numbers to narrow.
  if (!PostNumBas->index.FindPostHead(h, size, position)) size = 0, position = 0;
  PostNumBas->index.LoadPostNumbers(size, position);
  PostNumBas->numbersHead = position;
}

void SetPostNum4::ListPostHeads() {
  if (PostNumBas->index.PostHeadCount() == 0) return;
  QStringList heads;
  for (const lookupdata::PostHead& h : PostNumBas->index.PostHeadList()) heads << h.head + u'-';
  fillList(heads, kHeadWidth);
  showList();
}

void SetPostNum4::FilterPostHeads(const QString& d) {
  QStringList heads;
  for (const lookupdata::PostHead& h : PostNumBas->index.PostHeadList())
    if (h.head.left(2) == d) heads << h.head + u'-';
  // No head fits: the grid stays exactly as it was.
  if (heads.isEmpty()) return;
  fillList(heads, kHeadWidth);
  showList();
}

void SetPostNum4::ListPostNumbersOfHead(const QString& d) {
  int size = 0;
  qint64 position = 0;
  if (!PostNumBas->index.FindPostHead(d, size, position)) return;
  PostNumBas->index.LoadPostNumbers(size, position);
  PostNumBas->numbersHead = position;
  fillNumbers(PostNumBas->index.PostNumberList());
  showList();
}

Variant SetPostNum4::NarrowPostNumbers(const QString& t) {
  PostNumBas->index.FilterPostNumbers(t);
  const auto& kept = PostNumBas->index.NarrowedList();
  if (kept.size() == 1) {
    reportAddress(kept.front().townPosition);
    return Variant(int16_t(0));
  }
  if (kept.empty()) return Variant();
  fillNumbers(kept);  // shown by the caller
  return Variant(int16_t(1));
}

bool SetPostNum4::reportAddress(qint64 position) {
  lookupdata::TownRecord record;
  const lookupdata::PostAddress a = PostNumBas->index.ReadAddressRecord(position, &record);
  if (!record.read) return false;
  const AdrLines lines = adrLines(PostNumBas->index.image().get(), record);
  raiseEvent(QStringLiteral("OutAdrData"), {Variant(a.postNum), Variant(a.prefecture), Variant(a.city),
                                            Variant(lines.town), Variant(lines.building), Variant(a.telNum)});
  return true;
}

SetPostNum4::AdrLines SetPostNum4::adrLines(const lookupdata::DataImage* image,
                                            const lookupdata::TownRecord& record) {
  if (!isBuildingRecord(record)) return {addressTown(record), {}};
  // Line 1 ends with the town the building stands in, line 2 holds the rest
  // of it and its floor, as the address look-up writes a building.
  const lookupdata::BuildingLines lines =
      lookupdata::buildingLines(lookupdata::buildingName(record.name),
                                lookupdata::AddressDataFile::townOfBuilding(image, record), record.name);
  return {lines.town, lines.building};
}

bool SetPostNum4::isBuildingRecord(const lookupdata::TownRecord& record) {
  // A floor record: the building's name and its floor in the last parentheses,
  // 「…(12階)」 or the note 「…(地階・階層不明)」.
  return record.floorCount > 0 || lookupdata::isFloorText(lookupdata::floorPart(record.name));
}

QString SetPostNum4::addressTown(const lookupdata::TownRecord& record) {
  if (!isBuildingRecord(record)) return lookupdata::townAddress(record.name);
  // The note names the building as a whole; a floor stays with the building.
  if (lookupdata::isFloorNote(lookupdata::floorPart(record.name)))
    return lookupdata::buildingName(record.name);
  return record.name;
}

// ---- The grid ----------------------------------------------------------------------

void SetPostNum4::fillList(const QStringList& texts, int width, const QStringList& towns) {
  PostNumGrid->clear();
  PostNumGrid->setColWidth(0, width);
  PostNumGrid->setRows(int(texts.size()));
  for (int i = 0; i < texts.size(); ++i) PostNumGrid->setTextMatrix(i, 0, texts[i]);
  // The town column shows only in a list that has towns to tell apart; the grid
  // grows by its width.
  int townWidth = 0;
  if (!towns.isEmpty()) {
    QString longest;
    for (int i = 0; i < towns.size() && i < texts.size(); ++i) {
      PostNumGrid->setTextMatrix(i, kTownCol, towns[i]);
      if (towns[i].size() > longest.size()) longest = towns[i];
    }
    townWidth = wholeTextsWidth(towns, FitGridColumnWidth(longest, GridFontSize));
  }
  PostNumGrid->setColWidth(kTownCol, townWidth);
  PostNumGrid->setWidth(kGridWidth + townWidth);
  sizeGridForRows(shownRowsFor(int(texts.size()), RowSteps::FiveTenFifteen), kGridMargin);
}

void SetPostNum4::fillNumbers(std::span<const lookupdata::PostNumber> numbers) {
  const std::shared_ptr<const TownLabels> labels = townLabels(PostNumBas->index, PostNumBas->numbersHead);
  QStringList texts;
  texts.reserve(qsizetype(numbers.size()));
  bool shared = false;
  for (const lookupdata::PostNumber& n : numbers) {
    texts << n.number;
    shared = shared || labels->count(n.townPosition);
  }
  // A list that holds a number several towns share names the town beside each
  // of that number's rows.
  QStringList towns;
  if (shared) {
    towns.reserve(qsizetype(numbers.size()));
    for (const lookupdata::PostNumber& n : numbers) {
      const auto it = labels->find(n.townPosition);
      towns << (it == labels->end() ? QString() : it->second);
    }
  }
  fillList(texts, kNumberWidth, towns);
  for (int i = 0; i < int(numbers.size()); ++i)
    PostNumGrid->setTextMatrix(i, kPositionCol, QString::number(numbers[size_t(i)].townPosition));
}

void SetPostNum4::showList() {
  setGridSelectionMode(GridSelection::Idle);
  openAtFirstRow();
  PostNumGrid->setVisible(true);
  raisePush();
}

void SetPostNum4::hideGrid() { PostNumGrid->setVisible(false); }

void SetPostNum4::pickCurrentRow(PickBy) {
  const int r = PostNumGrid->row();
  const QString x = PostNumGrid->textMatrix(r, 0);
  // A grid shown before any list has no row to take; reporting its empty text
  // would wipe the host's field.
  if (x.isEmpty()) return;
  const qint64 position = qint64(value::numberAtStart(PostNumGrid->textMatrix(r, kPositionCol)));
  const PostNumParts p = cutAtHyphen(x);
  if (p.k == 1 && p.t.isEmpty()) {
    SearchPostNum(p.h);  // a head row: the head's numbers
  } else if (p.k == 1) {
    // A number row reports the town of its own record, also when other towns
    // share the number; a row without a readable record searches its text.
    if (position > 0 && reportAddress(position))
      hideGrid();
    else
      SearchPostNum(x);
  }
  if (HostMode()) {
    raiseEvent(QStringLiteral("OutPostNum"), {Variant(x)});
  } else {
    PostNum1Txt->setText(x);
    PostNum1Txt->setSelStart(int(x.size()));
    PostNum1Txt->setFocus();
  }
}
