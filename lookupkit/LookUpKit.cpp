#include "lookupkit/LookUpKit.h"

#include "core/TavimoBas.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/forms/PlaceWatch.h"
#include "platform/forms/Units.h"

namespace lookupkit {

namespace {

using automation::Args;

QString arg(const Args& a, int i) { return i < int(a.size()) ? a[i].toString() : QString(); }
int argInt(const Args& a, int i) { return i < int(a.size()) ? a[i].toInt32() : 0; }

enum Element { kPostNum = 2, kAddress1 = 3, kAddress2 = 4, kHomeTel = 10 };

}  // namespace

LookUpKit::LookUpKit(QWidget* host, const Params& params) : params_(params) {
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

namespace {

void callWith(automation::ControlSite& site, const QString& method, automation::Args args) {
  site.call(method, args);
}

}  // namespace

void LookUpKit::searchName(bool family, const QString& reading) {
  callWith(*SetKanjiName1, family ? QStringLiteral("SearchFirstName") : QStringLiteral("SearchSecondName"),
           {Variant(reading)});
}

void LookUpKit::searchHeadKanji(int half, const QString& kanji) {
  callWith(*SetKanjiName1, QStringLiteral("SearchHeadKanji"), {Variant(int16_t(half)), Variant(kanji)});
}

void LookUpKit::setPostNum(const QString& number) {
  callWith(*SetPostNum41, QStringLiteral("SetPostNum"), {Variant(number)});
}

void LookUpKit::searchAddress(const QString& text) {
  callWith(*SetAddress61, QStringLiteral("SearchAddress"), {Variant(text)});
}

void LookUpKit::checkAddress(const QString& text) {
  callWith(*SetAddress61, QStringLiteral("CheckAddress"), {Variant(text)});
}

void LookUpKit::offerKanji(const QString& run) {
  callWith(*InsertKanjiCtl1, QStringLiteral("SetInsertKanji"), {Variant(run)});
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

QRectF LookUpKit::gridRect(Grid grid) const {
  const automation::ControlSite& s = site(grid);
  return {s.left(), s.top(), s.width(), s.height()};
}

void LookUpKit::placeGrid(Grid grid, double left, double top) { site(grid).move(float(left), float(top)); }

QRectF LookUpKit::calendarRect(Calendar calendar) const {
  const automation::ControlSite& s = site(calendar);
  return {s.left(), s.top(), s.width(), s.height()};
}

void LookUpKit::showCalendar(Calendar calendar, double left, double top, bool inFront) {
  automation::ControlSite& s = site(calendar);
  s.move(float(left), float(top));
  s.setVisible(true);
  if (inFront && s.control()) s.control()->raise();
}

void LookUpKit::hideCalendar(Calendar calendar) { site(calendar).setVisible(false); }

void LookUpKit::hideAll() {
  for (auto* s : {SetKanjiName1, SetPostNum41, SetAddress61, InsertKanjiCtl1})
    s->setProperty(QStringLiteral("GridVisible"), false);
  Calender41OCX1->setVisible(false);
  Calender41OCX2->setVisible(false);
}

void LookUpKit::bind(Sink& sink) {
  Sink* k = &sink;
  SetKanjiName1->bindEvent("OutKanaKanjiName",
                           [k](Args& a) { k->nameResult(argInt(a, 0), arg(a, 1), arg(a, 2)); });
  SetKanjiName1->bindEvent("OutGridFocus", [k](Args&) { k->nameGridFocus(); });
  SetKanjiName1->bindEvent("Pull", [k](Args&) { k->namePull(); });

  SetPostNum41->bindEvent("OutAdrData", [k](Args& a) {
    // PostNum, Prefecture, City, Town, Building, TelNum
    k->postalAddress(arg(a, 0), {{kAddress1, arg(a, 1) + arg(a, 2) + arg(a, 3)},
                                 {kAddress2, arg(a, 4), true},
                                 {kHomeTel, arg(a, 5), true}});
  });
  SetPostNum41->bindEvent("OutPostNum", [k](Args& a) { k->postalNumberPicked(arg(a, 0)); });
  SetPostNum41->bindEvent("Push", [k](Args&) { k->postalPush(); });
  SetPostNum41->bindEvent("Pull", [k](Args&) { k->postalPull(); });
  SetPostNum41->bindEvent("OutGridFocus", [k](Args&) { k->postalGridFocus(); });

  SetAddress61->bindEvent("Push", [k](Args& a) { k->addressPush(argInt(a, 0)); });
  SetAddress61->bindEvent("OutPrefecture", [k](Args& a) { k->addressPrefecture(arg(a, 0), arg(a, 1)); });
  SetAddress61->bindEvent("OutPrefectCity",
                          [k](Args& a) { k->addressPrefectureCity(arg(a, 0), arg(a, 1), arg(a, 2)); });
  SetAddress61->bindEvent("OutAllAdrDataSets", [this, k](Args& a) {
    // Prefecture, City, Town, PostNum, TelNum
    lastBuilding_.clear();
    k->addressTaken(
        3,
        {{kAddress1, arg(a, 0) + arg(a, 1) + arg(a, 2)}, {kPostNum, arg(a, 3)}, {kHomeTel, arg(a, 4), true}});
  });
  SetAddress61->bindEvent("OutBuildingAdrDataSet", [this, k](Args& a) {
    // Prefecture, City, Town, Building, TelNum
    // A building taken, picked or by itself as the one match of the kana
    // typed, goes into line 2 only where the user typed nothing of their own.
    lastBuilding_ = arg(a, 3);
    k->addressTaken(4, {{kAddress1, arg(a, 0) + arg(a, 1) + arg(a, 2)},
                        {kAddress2, lastBuilding_, true},
                        {kHomeTel, arg(a, 4), true}});
  });
  SetAddress61->bindEvent("OutBuildingFlowerData", [this, k](Args& a) {
    // PostNum, Flower: the floor follows the building's name.
    k->addressTaken(5, {{kAddress2, lastBuilding_ + arg(a, 1), true}, {kPostNum, arg(a, 0)}});
  });
  SetAddress61->bindEvent("OutGridFocus", [k](Args&) { k->addressGridFocus(); });
  SetAddress61->bindEvent("Pull", [k](Args&) { k->addressPull(); });
  SetAddress61->bindEvent("MouseMove", [k](Args&) { k->addressMouseMove(); });

  InsertKanjiCtl1->bindEvent("OutOneKanji", [k](Args& a) { k->kanjiPicked(arg(a, 0)); });
  InsertKanjiCtl1->bindEvent("Push", [k](Args&) { k->kanjiPush(); });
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
}

// Each keyboard's keys (the parts of it that show) are a clear area of every
// look-up, told again whenever the keyboard or one of its parts moves, is
// resized, shows or hides.
void LookUpKit::keepListClearOf(std::vector<QWidget*> keyboards) {
  for (QPointer<QObject>& watch : keysWatches_) delete watch.data();
  keysWatches_.clear();
  for (int i = 0; i < int(keyboards.size()); ++i) {
    QPointer<QWidget> keys(keyboards[size_t(i)]);
    auto tell = [this, i, keys] {
      for (automation::ControlSite* site : {SetKanjiName1, SetPostNum41, SetAddress61, InsertKanjiCtl1}) {
        QWidget* control = site ? site->control() : nullptr;
        if (!control || !control->parentWidget()) continue;
        QRectF area;
        if (keys && !keys->isHidden() && !keys->childrenRect().isEmpty()) {
          const QRect r(keys->mapTo(control->parentWidget(), keys->childrenRect().topLeft()),
                        keys->childrenRect().size());
          area = QRectF(forms::pixelsToTwips(r.x()), forms::pixelsToTwips(r.y()),
                        forms::pixelsToTwips(r.width()), forms::pixelsToTwips(r.height()));
        }
        site->call(QStringLiteral("SetGridClearArea"),
                   {Variant(int16_t(i)), Variant(float(area.x())), Variant(float(area.y())),
                    Variant(float(area.width())), Variant(float(area.height()))});
      }
    };
    if (keys) keysWatches_.emplace_back(forms::watchPlace(keys, tell));
    tell();
  }
}

}  // namespace lookupkit
