#include "lookupkit/LookUpKit.h"

#include "core/TavimoBas.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/DateTime.h"
#include "lookupkit/PlaceBeside.h"
#include "platform/forms/Controls.h"
#include "platform/forms/PlaceWatch.h"
#include "platform/forms/Units.h"

namespace lookupkit {

namespace {

using automation::Args;

QString arg(const Args& a, int i) { return i < int(a.size()) ? a[i].toString() : QString(); }
int argInt(const Args& a, int i) { return i < int(a.size()) ? a[i].toInt32() : 0; }

// What the address lines and the home telephone take of a postal number's
// address, as OutAdrData and GetAdrDataByPostNum give it: the number, then
// prefecture, city, town, building and area code.
editing::PostalLines linesOf(const Args& a) {
  return {arg(a, 1) + arg(a, 2) + arg(a, 3), arg(a, 4), arg(a, 5)};
}

// The boxes the results write, by the boxes' numbers of both windows.
enum Box { kPostNum = 3, kAddress1 = 4, kAddress2 = 5, kHomeTel = 11 };

// The areas a look-up keeps its list clear of (its SetGridClearArea's slots).
constexpr int kClearAreas = 32;

// A list may be cut down to the rows that leave its scroll bar a page area,
// the rest reached by scrolling; its grid is as tall as its rows and a margin.
ListShape listShape(const QSizeF& size, double row) {
  if (row <= 0) return {size};
  const double margin = std::fmod(size.height(), row);
  return {size, std::min(size.height(), forms::leastPagingRows(row, margin) * row + margin), row};
}

}  // namespace

// Watches the presses on the host window: one outside the lists and calendars
// on show closes them.
class LookUpKit::Watch : public QObject {
 public:
  Watch(LookUpKit& kit, QWidget* host) : QObject(host), kit_(kit) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) kit_.pressed(qobject_cast<QWidget*>(watched));
    return false;
  }

 private:
  LookUpKit& kit_;
};

LookUpKit::LookUpKit(QWidget* host, const Params& params) : host_(host), params_(params) {
  auto site = [&](const char* cls, const char* name) {
    sites_.push_back(
        std::make_unique<automation::ControlSite>(host, QString::fromLatin1(cls), QString::fromLatin1(name)));
    return sites_.back().get();
  };
  SetKanjiName1 = site("Sunevo.SetKanjiName", "SetKanjiName1");
  SetPostNum41 = site("Baltice.SetPostNum4", "SetPostNum41");
  SetAddress61 = site("Pelorin.SetAddress6", "SetAddress61");
  InsertKanjiCtl1 = site("Fennowy.InsertKanjiCtl", "InsertKanjiCtl1");
  Calender41OCX1 = site("Dravel.Calender41OCX", "Calender41OCX1");
  Calender41OCX2 = site("Dravel.Calender41OCX", "Calender41OCX2");
}

LookUpKit::~LookUpKit() {
  for (QPointer<QObject>& watch : keysWatches_) delete watch.data();
  for (QPointer<QObject>& watch : listWatches_) delete watch.data();
  delete watch_.data();
}

automation::ControlSite& LookUpKit::joinCalendar() const {
  return params_.joinCalendar == u"Calender41OCX1" ? *Calender41OCX1 : *Calender41OCX2;
}

automation::ControlSite& LookUpKit::birthCalendar() const {
  return &joinCalendar() == Calender41OCX1 ? *Calender41OCX2 : *Calender41OCX1;
}

void LookUpKit::setUp() {
  const auto& B = TavimoBas;
  SetKanjiName1->setProperty(QStringLiteral("KanjiNameDB"),
                             B.progFile(QStringLiteral("\\ProgDB\\VNameDB.sdb")));
  SetPostNum41->setProperty(QStringLiteral("PostNumDB"),
                            B.progFile(QStringLiteral("\\ProgDB\\JpnAdrDB4.sdb")));
  SetAddress61->setProperty(QStringLiteral("AddressDB"),
                            B.progFile(QStringLiteral("\\ProgDB\\JpnAdrDB4.sdb")));
  SetAddress61->setProperty(QStringLiteral("CityFuriganaDB"),
                            B.progFile(QStringLiteral("\\ProgDB\\VAdrNameDB4.sdb")));
  SetAddress61->setProperty(QStringLiteral("TownKajiDB"),
                            B.progFile(QStringLiteral("\\ProgDB\\TownHeadKana2.sdb")));
  InsertKanjiCtl1->setProperty(QStringLiteral("OneKanjiKanaDB"),
                               B.progFile(QStringLiteral("\\ProgDB\\OneKanjiFrigana.sdb")));
  // The address look-up takes its font size as a number, the others as a text.
  const QString font = QString::number(params_.gridFont);
  for (auto* s : {SetKanjiName1, SetPostNum41, InsertKanjiCtl1})
    s->setProperty(QStringLiteral("GridFont"), font);
  SetAddress61->setProperty(QStringLiteral("GridFont"), Variant(float(params_.gridFont)));
  for (auto* s : {SetKanjiName1, SetPostNum41, SetAddress61, InsertKanjiCtl1})
    s->setProperty(QStringLiteral("VisibleText"), false);
  Calender41OCX1->setVisible(false);
  Calender41OCX2->setVisible(false);
}

// ---- LookUps ------------------------------------------------------------------

void LookUps::ask(editing::LookUp lookUp, const QString& key) {
  switch (lookUp) {
    case editing::LookUp::postal: setPostNum(key); break;
    case editing::LookUp::addressCheck: checkAddress(key); break;
    case editing::LookUp::addressSearch: searchAddress(key); break;
    case editing::LookUp::none: break;
  }
}

Variant LookUpKit::call(automation::ControlSite& site, const QString& method, automation::Args& args) const {
  ++calling_;
  const Variant result = site.call(method, args);
  --calling_;
  return result;
}

void LookUpKit::searchName(bool family, const QString& reading) {
  call(*SetKanjiName1, family ? QStringLiteral("SearchFirstName") : QStringLiteral("SearchSecondName"),
       {Variant(reading)});
}

void LookUpKit::searchHeadKanji(int half, const QString& kanji) {
  call(*SetKanjiName1, QStringLiteral("SearchHeadKanji"), {Variant(int16_t(half)), Variant(kanji)});
}

void LookUpKit::setPostNum(const QString& number) {
  call(*SetPostNum41, QStringLiteral("SetPostNum"), {Variant(number)});
}

std::optional<bool> LookUpKit::knowsPostNum(const QString& number) const {
  return call(*SetPostNum41, QStringLiteral("GetAddressByPostNum"),
              {Variant(number), Variant(), Variant(), Variant(), Variant()})
             .toInt16() == 1;
}

std::optional<editing::PostalLines> LookUpKit::postalLines(const QString& number) const {
  Args a{Variant(number), Variant(), Variant(), Variant(), Variant(), Variant()};
  if (call(*SetPostNum41, QStringLiteral("GetAdrDataByPostNum"), a).toInt16() != 1) return std::nullopt;
  return linesOf(a);
}

void LookUpKit::searchAddress(const QString& text) {
  call(*SetAddress61, QStringLiteral("SearchAddress"), {Variant(text)});
}

void LookUpKit::checkAddress(const QString& text) {
  call(*SetAddress61, QStringLiteral("CheckAddress"), {Variant(text)});
}

void LookUpKit::offerKanji(const QString& run) {
  call(*InsertKanjiCtl1, QStringLiteral("SetInsertKanji"), {Variant(run)});
}

automation::ControlSite& LookUpKit::site(Grid grid) const {
  switch (grid) {
    case Grid::name: return *SetKanjiName1;
    case Grid::postal: return *SetPostNum41;
    case Grid::address: return *SetAddress61;
    case Grid::picker: break;
  }
  return *InsertKanjiCtl1;
}

automation::ControlSite& LookUpKit::site(Calendar calendar) const {
  return calendar == Calendar::join ? joinCalendar() : birthCalendar();
}

void LookUpKit::showGrid(Grid grid, bool shown) {
  site(grid).setProperty(QStringLiteral("GridVisible"), shown);
}

bool LookUpKit::gridShown(Grid grid) const {
  return site(grid).getProperty(QStringLiteral("GridVisible")).toBool();
}

void LookUpKit::focusGrid(Grid grid) {
  site(grid).call(grid == Grid::address ? QStringLiteral("InCityGridFocus") : QStringLiteral("InGridFocus"));
}

void LookUpKit::placeGrid(Grid grid, const Anchor& at) {
  anchors_[index(grid)] = [at] { return at; };
  place(grid);
}

void LookUpKit::showCalendar(Calendar calendar, const Anchor& at) {
  automation::ControlSite& s = site(calendar);
  if (host_) {
    const QSizeF size(s.width(), s.height());
    const PlaceRoom room = roomFor(calendarKeys_[index(calendar)]);
    const QRectF r = placeBeside(at.box, at.left, {size}, room);
    s.move(float(r.left()), float(r.top()));
  }
  s.setVisible(true);
  if (s.control()) s.control()->raise();
  placeNoticesAgain();
}

void LookUpKit::hideCalendar(Calendar calendar) { site(calendar).setVisible(false); }

namespace {

// The value of a text of digits only; -1 for any other text.
int digitsValue(const QString& text) {
  if (text.isEmpty() || text.size() > 4) return -1;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return -1;
  return text.toInt();
}

}  // namespace

QString calendarOpening(const QString& year, const QString& month, const QString& day, const QString& shown) {
  const int y = digitsValue(year.trimmed());
  if (!isDateYear(y)) return {};
  int m = digitsValue(month.trimmed());
  if (m < 1 || m > 12) m = digitsValue(shown.mid(5, 2));
  if (m < 1 || m > 12) m = 1;
  int d = digitsValue(day.trimmed());
  if (!QDate::isValid(y, m, d)) d = 1;
  return QDate(y, m, d).toString(QStringLiteral("yyyy/MM/dd"));
}

void LookUpKit::turnCalendarTo(Calendar calendar, const QString& year, const QString& month,
                               const QString& day) {
  automation::ControlSite& s = site(calendar);
  const QString date = calendarOpening(year, month, day, s.getProperty(QStringLiteral("Value")).toString());
  if (!date.isEmpty()) s.setProperty(QStringLiteral("Value"), date);
}

void LookUpKit::hideAll() {
  for (auto* s : {SetKanjiName1, SetPostNum41, SetAddress61, InsertKanjiCtl1})
    s->setProperty(QStringLiteral("GridVisible"), false);
  Calender41OCX1->setVisible(false);
  Calender41OCX2->setVisible(false);
}

QString LookUpKit::takenReading() const {
  return SetAddress61->getProperty(QStringLiteral("TakenReading")).toString();
}

void LookUpKit::bind(Sink& sink) {
  Sink* k = &sink;
  SetKanjiName1->bindEvent("OutKanaKanjiName",
                           [k](Args& a) { k->nameResult(argInt(a, 0), arg(a, 1), arg(a, 2)); });
  SetKanjiName1->bindEvent("OutGridFocus", [k](Args&) { k->nameGridFocus(); });
  SetKanjiName1->bindEvent("Pull", [k](Args&) { k->namePull(); });

  SetPostNum41->bindEvent("OutAdrData", [this, k](Args& a) {
    // PostNum, Prefecture, City, Town, Building, TelNum. The address and the
    // area code take the place of what a result wrote, beside what the user
    // wrote there; the user's own line is written over only by a pick (a
    // building, a number picked in the list).
    const editing::PostalLines lines = linesOf(a);
    const bool pick = picked();
    k->postalAddress(arg(a, 0),
                     {{kAddress1, lines.line1, !pick, true},
                      {kAddress2, lines.line2, lines.line2.isEmpty() || !pick, true},
                      {kHomeTel, lines.telNum, true, true}},
                     pick);
  });
  SetPostNum41->bindEvent("OutPostNum", [k](Args& a) { k->postalNumberPicked(arg(a, 0)); });
  // A list on show (Push) stands beside its box, whatever the window did with
  // the news.
  SetKanjiName1->bindEvent("Push", [this](Args&) { place(Grid::name); });
  SetPostNum41->bindEvent("Push", [this, k](Args&) {
    k->postalPush();
    place(Grid::postal);
  });
  SetPostNum41->bindEvent("Pull", [k](Args&) { k->postalPull(); });
  SetPostNum41->bindEvent("OutGridFocus", [k](Args&) { k->postalGridFocus(); });

  SetAddress61->bindEvent("Push", [this, k](Args& a) {
    k->addressPush(argInt(a, 0));
    place(Grid::address);
  });
  SetAddress61->bindEvent("OutPrefecture", [k](Args& a) { k->addressPrefecture(arg(a, 0), arg(a, 1)); });
  SetAddress61->bindEvent("OutPrefectCity",
                          [k](Args& a) { k->addressPrefectureCity(arg(a, 0), arg(a, 1), arg(a, 2)); });
  SetAddress61->bindEvent("OutAllAdrDataSets", [this, k](Args& a) {
    // Prefecture, City, Town, PostNum, TelNum
    lastBuilding_.clear();
    k->addressTaken(3,
                    {{kAddress1, arg(a, 0) + arg(a, 1) + arg(a, 2)},
                     {kPostNum, arg(a, 3)},
                     {kHomeTel, arg(a, 4), true, true}},
                    takenReading(), picked());
  });
  SetAddress61->bindEvent("OutBuildingAdrDataSet", [this, k](Args& a) {
    // Prefecture, City, Town, Building, TelNum
    // A building the look-up took by itself, as the one match of the kana
    // typed, goes into line 2 only where the user typed nothing of their own;
    // one the user picked is written there. Line 2 is written last: the undo
    // key gives back first what the building took the place of.
    lastBuilding_ = arg(a, 3);
    const bool pick = picked();
    k->addressTaken(4,
                    {{kAddress1, arg(a, 0) + arg(a, 1) + arg(a, 2)},
                     {kHomeTel, arg(a, 4), true, true},
                     {kAddress2, lastBuilding_, !pick, true}},
                    takenReading(), pick);
  });
  SetAddress61->bindEvent("OutBuildingFlowerData", [this, k](Args& a) {
    // PostNum, Flower: the floor picked follows the building's name in line 2,
    // its postal number goes with it.
    const bool pick = picked();
    k->addressTaken(5, {{kPostNum, arg(a, 0)}, {kAddress2, lastBuilding_ + arg(a, 1), !pick, true}},
                    QString(), pick);
  });
  SetAddress61->bindEvent("OutGridFocus", [k](Args&) { k->addressGridFocus(); });
  SetAddress61->bindEvent("Pull", [k](Args&) { k->addressPull(); });
  SetAddress61->bindEvent("MouseMove", [k](Args&) { k->addressMouseMove(); });

  InsertKanjiCtl1->bindEvent("OutOneKanji", [k](Args& a) { k->kanjiPicked(arg(a, 0)); });
  InsertKanjiCtl1->bindEvent("Push", [this, k](Args&) {
    k->kanjiPush();
    place(Grid::picker);
  });
  InsertKanjiCtl1->bindEvent("OutGridFocus", [k](Args&) { k->kanjiGridFocus(); });

  automation::ControlSite* join = &joinCalendar();
  automation::ControlSite* birth = &birthCalendar();
  join->bindEvent("Click", [k, join](Args&) {
    k->joinDatePicked(join->getProperty(QStringLiteral("pDate1")).toString());
  });
  birth->bindEvent("Click", [k, birth](Args&) {
    k->birthDatePicked(birth->getProperty(QStringLiteral("pDate1")).toString());
  });
  for (auto* cal : {join, birth}) cal->bindEvent("MouseMove", [k](Args&) { k->calendarMouseMove(); });

  if (host_ && !watch_) {
    watch_ = new Watch(*this, host_);
    // Each list is placed beside its box as it shows, changes its size or
    // moves in its look-up; it stands in front of the window's other controls
    // while it shows and behind them once hidden, where it takes no press
    // meant for them.
    for (Grid grid : {Grid::name, Grid::postal, Grid::address, Grid::picker})
      if (QWidget* control = site(grid).control())
        listWatches_.emplace_back(forms::watchPlace(control, [this, grid, control] {
          if (placing_) return;
          if (gridShown(grid)) {
            place(grid);
            return;
          }
          control->lower();
          // The notice that stands with the list goes with it.
          if (grid == noticeGrid_ && noticeStands_ && notice_) {
            noticeStands_ = false;
            notice_->withdraw();
          }
        }));
  }
}

// ---- Where the lists and calendars stand --------------------------------------------

void LookUpKit::keepClearOf(std::vector<QWidget*> needed) { needed_.assign(needed.begin(), needed.end()); }

void LookUpKit::keysOf(Grid grid, std::vector<QWidget*> keyboards) {
  gridKeys_[index(grid)].assign(keyboards.begin(), keyboards.end());
  watchKeys(gridKeys_[index(grid)]);
}

void LookUpKit::keysOf(Calendar calendar, std::vector<QWidget*> keyboards) {
  calendarKeys_[index(calendar)].assign(keyboards.begin(), keyboards.end());
  watchKeys(calendarKeys_[index(calendar)]);
}

void LookUpKit::anchorGrid(Grid grid, std::function<Anchor()> at) { anchors_[index(grid)] = std::move(at); }

// A list on show follows the keys it keeps clear of wherever they go.
void LookUpKit::watchKeys(const Keys& keys) {
  for (const QPointer<QWidget>& k : keys) {
    if (!k || std::any_of(keysWatches_.begin(), keysWatches_.end(),
                          [&](const QPointer<QObject>& w) { return w && w->parent() == k; }))
      continue;
    keysWatches_.emplace_back(forms::watchPlace(k, [this] { placeShownLists(); }));
  }
}

QRectF LookUpKit::onHost(const QWidget* widget) const {
  const QRect r(widget->mapTo(host_, QPoint(0, 0)), widget->size());
  return {forms::pixelsToTwips(r.x()), forms::pixelsToTwips(r.y()), forms::pixelsToTwips(r.width()),
          forms::pixelsToTwips(r.height())};
}

std::vector<QRectF> LookUpKit::keptFor(const Keys& keys) const {
  std::vector<QRectF> kept;
  if (!host_) return kept;
  for (const QPointer<QWidget>& w : needed_)
    if (w && w->isVisibleTo(host_)) kept.push_back(onHost(w));
  const std::vector<QRectF> parts = keyParts(keys);
  kept.insert(kept.end(), parts.begin(), parts.end());
  return kept;
}

void LookUpKit::partsOf(const QWidget* control, std::vector<QRectF>& into) const {
  if (!control || !control->isVisibleTo(host_)) return;
  for (QObject* child : control->children()) {
    auto* part = qobject_cast<QWidget*>(child);
    if (part && !part->isHidden() && !part->isWindow()) into.push_back(onHost(part));
  }
}

std::vector<QRectF> LookUpKit::keyParts(const Keys& keys) const {
  std::vector<QRectF> kept;
  for (const QPointer<QWidget>& k : keys) partsOf(k, kept);
  return kept;
}

LookUpKit::Keys LookUpKit::everyKeyboard() const {
  Keys all;
  const auto add = [&](const Keys& keys) {
    for (const QPointer<QWidget>& k : keys)
      if (k && std::find(all.begin(), all.end(), k) == all.end()) all.push_back(k);
  };
  for (const Keys& keys : gridKeys_) add(keys);
  for (const Keys& keys : calendarKeys_) add(keys);
  return all;
}

PlaceRoom LookUpKit::roomFor(const Keys& keys) const {
  return {{0, 0, forms::pixelsToTwips(host_->width()), forms::pixelsToTwips(host_->height())},
          keptFor(keys),
          params_.gap};
}

void LookUpKit::place(Grid grid) {
  const int g = index(grid);
  automation::ControlSite& s = site(grid);
  QWidget* control = s.control();
  if (placing_ || !host_ || !control || !anchors_[g] || !gridShown(grid)) return;
  // Where the grid stands in the control, its list's height and its rows: the
  // grid itself is placed.
  automation::Args place{Variant(0.0f), Variant(0.0f), Variant(0.0f), Variant(0.0f), Variant(0.0f)};
  s.call(QStringLiteral("GetGridPlace"), place);
  const QRectF inControl(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
  Placed now{anchors_[g](), listShape(inControl.size(), place[4].toDouble()), roomFor(gridKeys_[g]), {}};
  // Each key of a search shows the list anew, most often for the same box,
  // in the sizes it took before: it stands where it stood.
  std::vector<Placed>& placed = placed_[g];
  const auto same = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
    return p.at == now.at && p.shape == now.shape && p.room == now.room;
  });
  if (same != placed.end()) {
    now.place = same->place;
    placed.erase(same);
  } else {
    now.place = placeBeside(now.at.box, now.at.left, now.shape, now.room);
  }
  placing_ = true;
  s.move(float(now.place.left() - inControl.left()), float(now.place.top() - inControl.top()));
  control->raise();
  // Its own box too: the list window's row is none of the areas the window names.
  std::vector<QRectF> kept = now.room.kept;
  kept.push_back(now.at.box);
  sendClearAreas(grid, {now.place.topLeft(), inControl.size()}, kept);
  placed.insert(placed.begin(), std::move(now));
  if (placed.size() > kPlacesKept) placed.pop_back();
  placing_ = false;
  placeNoticesAgain();
}

void LookUpKit::standBeside(Grid grid, const QString& notice) {
  if (!host_) return;
  if (!notice_) {
    notice_ = std::make_unique<forms::BriefNotice>(host_);
    notice_->placeBy([this](QSize size) { return noticePlace(size); });
  }
  noticeGrid_ = grid;
  noticeStands_ = !notice.isEmpty() && gridShown(grid);
  if (notice.isEmpty())
    notice_->withdraw();
  else if (noticeStands_)
    notice_->stand(notice);
  else
    notice_->tell(notice);
}

namespace {

// How near its box or list a notice stands where the places clear of every
// box and button are farther away.
constexpr double kNoticeReach = 2 * forms::kFingerTwips;

QSizeF twipsOf(QSize size) {
  return {forms::pixelsToTwips(size.width()), forms::pixelsToTwips(size.height())};
}
QPoint pixelsOf(const QPointF& at) { return {forms::twipsToPixels(at.x()), forms::twipsToPixels(at.y())}; }

}  // namespace

QPoint LookUpKit::noticePlace(QSize size) const {
  const int g = index(noticeGrid_);
  // Beside the list where it shows (where it was last placed), else beside
  // its box; over neither, nor over another list on show.
  std::vector<QRectF> held = listsOnShow();
  QRectF beside;
  if (anchors_[g]) held.push_back(beside = anchors_[g]().box);
  if (gridShown(noticeGrid_) && !placed_[g].empty()) held.push_back(beside = placed_[g].front().place);
  const Keys& keys = gridKeys_[g];
  return pixelsOf(
      placeClearOf(beside, std::nullopt, twipsOf(size), roomFor(keys), held, keyParts(keys), kNoticeReach)
          .topLeft());
}

QPoint LookUpKit::boxNoticePlace(const QRectF& box, QSize size) const {
  std::vector<QRectF> held = listsOnShow();
  held.push_back(box);
  const Keys keys = everyKeyboard();
  return pixelsOf(
      placeClearOf(box, std::nullopt, twipsOf(size), roomFor(keys), held, keyParts(keys), kNoticeReach)
          .topLeft());
}

std::vector<QRectF> LookUpKit::listsOnShow() const {
  std::vector<QRectF> lists;
  if (!host_) return lists;
  for (Grid grid : {Grid::name, Grid::postal, Grid::address, Grid::picker})
    if (gridShown(grid)) partsOf(site(grid).control(), lists);
  for (Calendar calendar : {Calendar::join, Calendar::birth}) {
    const QWidget* control = site(calendar).control();
    if (control && control->isVisibleTo(host_)) lists.push_back(onHost(control));
  }
  return lists;
}

void LookUpKit::placeNoticesOf(const std::vector<forms::TextBox*>& boxes) {
  for (forms::TextBox* box : boxes) {
    if (!box) continue;
    QPointer<forms::TextBox> b(box);
    box->notice().placeBy([this, b](QSize size) { return b ? boxNoticePlace(onHost(b), size) : QPoint(); });
    noticeFollows(box->notice());
  }
}

void LookUpKit::noticeFollows(forms::BriefNotice& notice) { notices_.emplace_back(notice.beside(), &notice); }

void LookUpKit::placeNoticesAgain() {
  if (notice_) notice_->placeAgain();
  for (const auto& [beside, notice] : notices_)
    if (beside) notice->placeAgain();
}

void LookUpKit::sendClearAreas(Grid grid, const QRectF& at, const std::vector<QRectF>& kept) {
  // Told where it stands now, so that it cuts its list for this place, not
  // the one it left; areas it lies over nowhere near need no word.
  std::vector<QRectF> areas;
  for (const QRectF& a : kept)
    if (a.intersects(at) && int(areas.size()) < kClearAreas) areas.push_back(a);
  std::vector<QRectF>& sent = clearAreasSent_[index(grid)];
  automation::ControlSite& s = site(grid);
  for (size_t i = 0; i < std::max(areas.size(), sent.size()); ++i) {
    const QRectF a = i < areas.size() ? areas[i] : QRectF();
    if (i < sent.size() && sent[i] == a) continue;
    s.call(QStringLiteral("SetGridClearArea"),
           {Variant(int16_t(i)), Variant(float(a.x())), Variant(float(a.y())), Variant(float(a.width())),
            Variant(float(a.height()))});
  }
  sent = std::move(areas);
}

void LookUpKit::placeShownLists() {
  for (Grid grid : {Grid::name, Grid::postal, Grid::address, Grid::picker}) place(grid);
}

void LookUpKit::pressed(QWidget* target) {
  if (!host_ || !target || target->window() != host_) return;
  auto inside = [target](const QWidget* w) { return w && (w == target || w->isAncestorOf(target)); };
  std::vector<Grid> shownLists;
  for (Grid grid : {Grid::name, Grid::postal, Grid::address, Grid::picker}) {
    QWidget* control = site(grid).control();
    if (!control || !gridShown(grid)) continue;
    if (inside(control)) return;
    shownLists.push_back(grid);
  }
  std::vector<Calendar> shownCalendars;
  for (Calendar calendar : {Calendar::join, Calendar::birth}) {
    QWidget* control = site(calendar).control();
    if (!control || control->isHidden()) continue;
    if (inside(control)) return;
    shownCalendars.push_back(calendar);
  }
  if (shownLists.empty() && shownCalendars.empty()) return;
  // The keys typed with leave the lists open: each key refines them.
  for (const Keys& keys : gridKeys_)
    for (const QPointer<QWidget>& k : keys)
      if (inside(k)) return;
  for (const Keys& keys : calendarKeys_)
    for (const QPointer<QWidget>& k : keys)
      if (inside(k)) return;
  // The press goes on to what it was meant for.
  for (Grid grid : shownLists) showGrid(grid, false);
  for (Calendar calendar : shownCalendars) hideCalendar(calendar);
}

}  // namespace lookupkit
