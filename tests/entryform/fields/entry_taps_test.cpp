// What a tap writes is what the user chose. Each pick list and both calendars
// of the entry window, opened as the user opens them on the 1280x800 screen,
// and then one real tap on the window: on a key of the keys its task types
// with (the key takes it: キタ then the number pad's 1 lists 北一条…), on the
// box it lay over before (the tap takes the box, the list closes, the digits
// typed next go into the box), on a command button (the button acts, the list
// closes), on its empty part (nothing is written).
#include <QTest>
#include <QWindow>
#include <functional>

#include "support/EntryUser.h"

namespace {

class EntryTaps;

// The look-ups' data: the address look-up's files (support/AddressFixture.h),
// the postal look-up's, or the address files built from the sample of
// tests/data/address (北海道 札幌市).
enum class Data { addresses, postal, sample };
// The keyboards a task types with: the kana keys, the number pad, both.
enum class TaskKeys { kana, pad, both };

struct Popup {
  const char* name;
  Data data;
  std::function<void(EntryTaps&)> open;
  // The list's grid, or the calendar.
  std::function<QWidget*(EntryTaps&)> shown;
  // The box it lay over, and what digits typed into it after the tap give.
  std::function<forms::TextBox*(TavimoMainFrm&)> covered;
  const char* digits;
  const char* typed;
  TaskKeys keys;
  // A key of them tapped while it shows: the box it types into, what the box
  // then holds, and the list's first row that follows (none: not looked at).
  std::function<std::pair<QWidget*, QPointF>(EntryTaps&)> ownKey;
  std::function<forms::TextBox*(TavimoMainFrm&)> keyedBox;
  const char16_t* keyed;
  const char16_t* listAfterKey = nullptr;
};

void PrintTo(const Popup& p, std::ostream* os) { *os << p.name; }

QStringList rowsOf(const flexgrid::FlexGrid* grid) {
  QStringList rows;
  for (int r = 0; r < grid->rows(); ++r) rows << grid->textMatrix(r, 0) + u'|' + grid->textMatrix(r, 1);
  return rows;
}

class EntryTaps : public EntryUser, public ::testing::WithParamInterface<Popup> {
 public:
  using EntryUser::clickBox;
  using EntryUser::doubleClickBox;
  using EntryUser::keyboardLabel;
  using EntryUser::keypadDigits;
  using EntryUser::tapKana;
  using EntryUser::w;

  void SetUp() override {
    EntryUser::SetUp();
    writeNames();
    writeSingleKanji();
    switch (GetParam().data) {
      case Data::addresses: writeAddresses(); break;
      case Data::postal: writePostalNumbers(); break;
      case Data::sample: ASSERT_TRUE(addressfixture::copyBuiltSample(path("ProgDB"))); break;
    }
    open();
  }

  flexgrid::FlexGrid* lookUpGrid(automation::ControlSite* site) const {
    return site->control()->findChild<flexgrid::FlexGrid*>();
  }
  flexgrid::FlexGrid* listGrid(automation::ControlSite* site) const {
    for (auto* g : site->control()->findChildren<flexgrid::FlexGrid*>())
      if (g->visible()) return g;
    return lookUpGrid(site);
  }
  QWidget* calendar(automation::ControlSite* site) const { return site->control(); }

  void method4(int prefecture) {
    TavimoBas.DefaultPrefNo = Variant(int16_t(prefecture));
    w->SettingAdrSearchMethod2(int16_t(3));
  }
  // A key on the kana keys or the number pad, or a button of a keyboard, on its surface.
  std::pair<QWidget*, QPointF> kanaKey(QChar kana) {
    return {kanaKeys(), kanaKeys()->unitsToPixels(kanaKeyAt(kana).value_or(QPointF()))};
  }
  std::pair<QWidget*, QPointF> padKey(const char16_t* label) {
    return {numberKeys(),
            numberKeys()->unitsToPixels(keypadKeyAt(QString::fromUtf16(label)).value_or(QPointF()))};
  }
  std::pair<QWidget*, QPointF> padButton(const char* name) {
    QWidget* button = keypad().control()->findChild<QWidget*>(name);
    return {button, QPointF(button->rect().center())};
  }
  std::vector<QWidget*> keyboards(TaskKeys keys) const {
    QWidget* kana = keyboard().control();
    QWidget* pad = keypad().control();
    if (keys == TaskKeys::kana) return {kana};
    if (keys == TaskKeys::pad) return {pad};
    return {kana, pad};
  }

  // A real press and release on the window at a point of `target`: the
  // window gives it to whatever shows there.
  void tap(QWidget* target, QPoint at) {
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapTo(w->window(), at));
    forms::doEvents();
  }
  bool isShown(QWidget* part) const { return part && part->isVisible(); }
  QStringList boxes() const {
    QStringList texts;
    for (forms::TextBox* box : w->entryBoxes()) texts << box->text();
    return texts << w->GenerationCmb->currentText();
  }
  bool listWindowShown() const {
    return forms::isWindowLoaded<ShowListFrm>() && forms::window<ShowListFrm>().isVisible();
  }

  // Opens the pop-up afresh (a tap before may have closed it).
  QWidget* openIt() {
    w->CancelCmd_Click();
    GetParam().open(*this);
    forms::doEvents();
    QWidget* part = GetParam().shown(*this);
    EXPECT_TRUE(isShown(part)) << GetParam().name << " does not show";
    return part;
  }
};

TEST_P(EntryTaps, ATapGoesToWhatItWasMeantFor) {
  const Popup& p = GetParam();

  // Nothing it covers: every box, toggle and button shows and takes its
  // presses, and so does every key its task types with.
  QWidget* part = openIt();
  if (!isShown(part)) return;
  expectEveryBoxTakesItsPresses();
  expectKeysTakeTheirPresses(keyboards(p.keys));
  // A list stands whole where there is room: its rows, or five of them, show.
  if (auto* grid = qobject_cast<flexgrid::FlexGrid*>(part)) {
    const int rowHeight = pixelsOf(grid->rowHeight(0));
    EXPECT_GE(grid->QWidget::height() / rowHeight, std::min(grid->rows(), 5)) << "the list is cut short";
  }

  // A key of its task's keys takes the tap: the box takes the key, and the
  // list follows what is typed.
  {
    const auto [surface, at] = p.ownKey(*this);
    tap(surface, at.toPoint());
    forms::TextBox* box = p.keyedBox(*w);
    EXPECT_EQ(box->text(), QString::fromUtf16(p.keyed)) << "the key did not take the tap";
    if (p.listAfterKey) {
      auto* grid = qobject_cast<flexgrid::FlexGrid*>(p.shown(*this));
      ASSERT_TRUE(isShown(grid));
      EXPECT_EQ(grid->textMatrix(0, 1), QString::fromUtf16(p.listAfterKey));
    }
    part = openIt();
    if (!isShown(part)) return;
  }

  // Its empty part: the grey under a list's rows, a calendar's weekday heads.
  QStringList before = boxes();
  if (auto* grid = qobject_cast<flexgrid::FlexGrid*>(part)) {
    const int rowsEnd = pixelsOf(grid->rowPos(grid->rows() - 1) + grid->rowHeight(grid->rows() - 1));
    const QWidget* view = grid->viewport();
    if (rowsEnd + 4 < view->height()) {
      const QStringList rows = rowsOf(grid);
      tap(grid->viewport(), QPoint(view->width() / 3, (rowsEnd + view->height()) / 2));
      EXPECT_EQ(boxes(), before) << "a tap on the empty part wrote";
      EXPECT_EQ(rowsOf(grid), rows) << "a tap on the empty part took a row";
      EXPECT_TRUE(isShown(part));
    } else {
      // The single-kanji picker has as many rows as kanji: no empty part.
      EXPECT_STREQ(p.name, "picker");
    }
  } else {
    auto* days = part->findChild<flexgrid::FlexGrid*>("CalenderGrid");
    ASSERT_NE(days, nullptr);
    tap(days->viewport(), days->viewport()->mapFrom(days, gridCellMiddle(*days, 0, 3).toPoint()));
    EXPECT_EQ(boxes(), before) << "a tap on the weekday heads wrote";
    EXPECT_TRUE(isShown(part));
  }

  // The box it lay over: the box takes the tap and the digits typed next.
  part = openIt();
  if (!isShown(part)) return;
  before = boxes();
  forms::TextBox* box = p.covered(*w);
  const QPoint middle(box->QWidget::width() / 2, box->QWidget::height() / 2);
  QWidget* under = w->childAt(box->mapTo(w, middle));
  EXPECT_TRUE(under == box || box->isAncestorOf(under)) << "the box lies under it";
  tap(box, middle);
  if (!box->hasFocus()) box->setFocus();  // offscreen no window is active
  forms::doEvents();
  EXPECT_EQ(boxes(), before) << "a tap on a box wrote";
  EXPECT_FALSE(isShown(part)) << "the tap on the box left it open";
  type(box, QString::fromUtf8(p.digits));
  EXPECT_EQ(box->text(), QString::fromUtf8(p.typed));

  // A command button: 一覧入力 opens the list, and the pop-up closes.
  part = openIt();
  if (!isShown(part)) return;
  before = boxes();
  ASSERT_FALSE(listWindowShown());
  tap(w->ShowListCmd, w->ShowListCmd->rect().center());
  EXPECT_TRUE(listWindowShown()) << "the button did not act";
  EXPECT_EQ(boxes(), before) << "a tap on a button wrote";
  EXPECT_FALSE(isShown(part)) << "the tap on the button left it open";
}

const Popup kPopups[] = {
    {"names", Data::addresses, [](EntryTaps& t) { t.tapKana(U(u"ヤマ")); },
     [](EntryTaps& t) { return t.listGrid(t.w->kit->SetKanjiName1); },
     [](TavimoMainFrm& w) { return w.PostNum1Txt; }, "100", "100-", TaskKeys::kana,
     [](EntryTaps& t) { return t.kanaKey(u'タ'); }, [](TavimoMainFrm& w) { return w.FuriganaNameTxt; },
     u"ヤマタ"},
    // 104-0061: two towns, 有楽町 and 銀座, as 915-1114 has 糠 and 八田.
    {"postal", Data::postal,
     [](EntryTaps& t) {
       t.clickBox(t.w->PostNum1Txt);
       t.keypadDigits("1040061");
     },
     [](EntryTaps& t) { return t.listGrid(t.w->kit->SetPostNum41); },
     [](TavimoMainFrm& w) { return w.Address2Txt; }, "1", "1", TaskKeys::pad,
     [](EntryTaps& t) { return t.padButton("mnDeleteLeftCmd"); },
     [](TavimoMainFrm& w) { return w.PostNum1Txt; }, u"104-006"},
    // An address types with both: キタ on the kana keys, then 1 on the number pad.
    {"address", Data::sample,
     [](EntryTaps& t) {
       t.method4(1);
       t.clickBox(t.w->Address1Txt);
       t.tapKana(U(u"キタ"));
     },
     [](EntryTaps& t) { return t.listGrid(t.w->kit->SetAddress61); },
     [](TavimoMainFrm& w) { return w.Address2Txt; }, "1", "1", TaskKeys::both,
     [](EntryTaps& t) { return t.padKey(u"1"); }, [](TavimoMainFrm& w) { return w.Address1Txt; }, u"キタ1",
     u"北一条西(1～19丁目)"},
    {"picker", Data::addresses,
     [](EntryTaps& t) {
       t.clickBox(t.w->KanjiNameTxt);
       t.keyboardLabel("InsertChrLbl");
       t.tapKana(U(u"ヨ"));
     },
     [](EntryTaps& t) { return t.listGrid(t.w->kit->InsertKanjiCtl1); },
     [](TavimoMainFrm& w) { return w.PostNum1Txt; }, "100", "100-", TaskKeys::kana,
     [](EntryTaps& t) { return t.kanaKey(u'ウ'); }, [](TavimoMainFrm& w) { return w.KanjiNameTxt; }, u"ヨウ"},
    {"join calendar", Data::addresses, [](EntryTaps& t) { t.doubleClickBox(t.w->RegYearTxt); },
     [](EntryTaps& t) { return t.calendar(t.w->kit->Calender41OCX2); },
     [](TavimoMainFrm& w) { return w.HomeTelNumTxt; }, "03", "03", TaskKeys::pad,
     [](EntryTaps& t) { return t.padKey(u"2"); }, [](TavimoMainFrm& w) { return w.RegYearTxt; }, u"2"},
    {"birthday calendar", Data::addresses, [](EntryTaps& t) { t.doubleClickBox(t.w->BarthYearTxt); },
     [](EntryTaps& t) { return t.calendar(t.w->kit->Calender41OCX1); },
     [](TavimoMainFrm& w) { return w.BarthMonthTxt; }, "11", "11", TaskKeys::pad,
     [](EntryTaps& t) { return t.padKey(u"1"); }, [](TavimoMainFrm& w) { return w.BarthYearTxt; }, u"1"},
};

INSTANTIATE_TEST_SUITE_P(EveryListAndCalendar, EntryTaps, ::testing::ValuesIn(kPopups),
                         [](const ::testing::TestParamInfo<Popup>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.remove(u' ');
                           return name.toStdString();
                         });

}  // namespace
