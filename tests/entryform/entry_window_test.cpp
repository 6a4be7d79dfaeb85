// The entry window as the user meets it: start-up with its settings, the layout
// for the window's size, and the way out with the settings written.
#include "support/EntryFixture.h"

#include "common/SerializedValue.h"
#include "core/EntryLayout.h"
#include "core/Settings.h"
#include "entryform/Manual3Frm.h"
#include "entryform/SelectPrerecFrm.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Events.h"
#include "support/Twips.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <vector>

namespace {

using EntryStartUp = EntryFixture;

// A settings file as a previous run leaves it.
void writeSettings(int16_t method, int16_t pref, int16_t keyMove, const QString& memberFile) {
  TavimoBas.ProgPath = QDir::currentPath();
  TavimoBas.AdrSearchMethod = method;
  TavimoBas.DefaultPrefNo = Variant(pref);
  TavimoBas.KeyMoveSetting = keyMove;
  TavimoBas.InputNum = Variant(int16_t(99));
  TavimoBas.CurrentFileName = memberFile;
  SaveSettings();
  TavimoBas.reset();
}

TEST_F(EntryStartUp, AppliesTheStoredSettings) {
  writeText("BackUpDB/list.csv",
            QString::fromUtf16(u"1,ﾀﾅｶ ﾊﾅｺ,田中花子,東京都,,,100,0001,,,,,,,,,,,,,1\r\n"));
  writeSettings(3, 13, 2, path("BackUpDB/list.csv"));
  TavimoMainFrm& w = openEntry();

  EXPECT_EQ(w.caption(), u"Tavimo");
  EXPECT_EQ(w.BlanchShopCordLbl->caption(), QString::fromUtf16(u"現在のﾌｧｲﾙ：") + path("BackUpDB/list.csv"));
  // the counter comes from the member file, not from the settings file
  EXPECT_EQ(w.InputNumLbl->caption(), u"2");
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 3);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).backColor(), 0xFF0080);
  EXPECT_EQ(w.AdrSearchMethodLbl(0).backColor(), 0xFEDAEA);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), QString::fromUtf16(u" 3.東京都の市区郡から"));
  EXPECT_EQ(w.AdrSearchMethodLbl(3).caption(), QString::fromUtf16(u" 4.東京都の町村から"));
  ASSERT_EQ(w.GenerationCmb->listCount(), 11);
  EXPECT_EQ(w.GenerationCmb->list(0), u" ");
  EXPECT_EQ(w.GenerationCmb->list(10), u"100");
  EXPECT_EQ(w.GenerationCmb->listIndex(), 0);
  EXPECT_FALSE(w.ResetDataItemCmd->isEnabled());
  EXPECT_FALSE(w.DataLoadStatutsLbl->isVisibleTo(&w));
  EXPECT_FALSE(w.ProgressBar1->isVisibleTo(&w));
  EXPECT_TRUE(w.FuriganaNameTxt->isVisibleTo(&w));
  EXPECT_EQ(TavimoBas.PrefNames[46], QString::fromUtf16(u"沖縄県"));
  EXPECT_TRUE(TavimoBas.PrefNames[47].isEmpty());
  EXPECT_EQ(TavimoBas.DMYesNoSts.toInt16(), 1);
  EXPECT_EQ(TavimoBas.FastLateSts, 1);
  EXPECT_EQ(w.KanaKeyLbl->backColor(), 0xFF0080);
  EXPECT_EQ(w.NoDMRbn->mousePointer(), 99);
  EXPECT_EQ(w.AdrSearchMethodLbl(3).mousePointer(), 99);
}

TEST_F(EntryStartUp, FirstStartWithoutSettingsHighlightsNoMethod) {
  TavimoMainFrm& w = openEntry();
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.AdrSearchMethodLbl(i).backColor(), 0xFEDAEA) << i;
  // No prefecture is set: the prefecture-bound methods name none.
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), QString::fromUtf16(u" 3.市区郡から"));
  EXPECT_EQ(w.AdrSearchMethodLbl(3).caption(), QString::fromUtf16(u" 4.町村から"));
  // a later activation sets nothing up again
  w.AdrSearchMethodLbl(1).setBackColor(0x123456);
  w.Form_Activate();
  EXPECT_EQ(w.AdrSearchMethodLbl(1).backColor(), 0x123456);
}

// Outer window sizes in whole pixels: the rule's positions, as near as the screen
// places them.
TEST_F(EntryStartUp, ResizeLaysTheControlsOutForTheSize) {
  TavimoMainFrm& w = openEntry();
  const struct {
    int width, height;
  } sizes[] = {{kLayoutRefWidth, kLayoutRefHeight},
               {kLayoutDesignWidth, kLayoutDesignHeight},
               {14565, 10695},
               {12000, 9000}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    TavimoBas.ActiveTextNo = FieldMail;
    w.setWidth(s.width);
    w.setHeight(s.height);
    forms::doEvents();
    ASSERT_EQ(w.width(), s.width);
    ASSERT_EQ(w.height(), s.height);
    const struct {
      forms::Control* control;
      const char* row;
    } checks[] = {{w.FuriganaNameTxt, "FuriganaNameTxt"},
                  {w.DataLoadStatutsLbl, "DataLoadStatutsLbl"},
                  {w.MainHeaderPnl, "MainHeaderPnl"},
                  {w.JobTelNumTHdLbl, "JobTelNumTHdLbl"},
                  {w.FastLateFlm, "FastLateFlm"}};
    for (const auto& c : checks) {
      const EntryLayoutRow& r = kEntryLayout[layoutRowIndex(c.row)];
      EXPECT_NEAR(c.control->left(), layoutLeft(r, s.width), 7.5) << c.row;
      EXPECT_NEAR(c.control->top(), layoutTop(r, s.height), 7.5) << c.row;
    }
    const EntryLayoutRow& key = kEntryLayout[layoutRowIndex("KeyBottonOCX1")];
    EXPECT_EQ(w.KeyBottonOCX1->left(), layoutLeft(key, s.width));
    EXPECT_EQ(w.KeyBottonOCX1->top(), layoutTop(key, s.height));
    EXPECT_EQ(w.kit->SetPostNum41->top(), 2580);
    // widths never change; the entry fields are shown and enabled, and the
    // active field stays the one it was
    EXPECT_EQ(w.FuriganaNameTxt->width(), 2835);
    EXPECT_TRUE(w.Address3Txt->isVisibleTo(&w));
    EXPECT_TRUE(w.BarthDayTxt->isEnabled());
    EXPECT_EQ(TavimoBas.ActiveTextNo, FieldMail);
  }
  // at the designed size the Part's worked places, exactly
  w.setWidth(kLayoutDesignWidth);
  w.setHeight(kLayoutDesignHeight);
  forms::doEvents();
  EXPECT_EQ(w.FuriganaNameTxt->left(), 2460);
  EXPECT_EQ(w.FuriganaNameTxt->top(), 1200);
  EXPECT_EQ(w.DataLoadStatutsLbl->top(), 9240);
  EXPECT_EQ(w.KeyBottonOCX1->left(), 6120);
  EXPECT_EQ(w.KeyBottonOCX1->top(), 5160);
}

// Beyond the designed size the layout holds: the button bar stays along the
// bottom edge below every field, the top rows stay below the title panel, and no
// row title comes closer to the field it names than at the designed size.
TEST_F(EntryStartUp, EnlargedWindowKeepsEveryTextClearOfItsNeighbours) {
  TavimoMainFrm& w = openEntry();
  const struct {
    forms::Control* title;
    QWidget* field;
  } rows[] = {{w.HomeTelNumHdLbl, w.HomeTelNumTxt}, {w.JobTelNumTHdLbl, w.JobTelNumTxt},
              {w.FAXNumHdLbl, w.FAXNumTxt},         {w.DMYesyNoHdLbl, w.DMYesNoFlm},
              {w.BarthdayHdLbl, w.BarthYearTxt},    {w.KanaHdLbl, w.FuriganaNameTxt}};
  auto gaps = [&] {
    std::vector<int> out;
    for (const auto& r : rows)
      out.push_back(r.field->geometry().left() - r.title->widget()->geometry().right());
    return out;
  };
  EXPECT_EQ(w.CommandBottonPnl->top(), 10500);
  w.setWidth(kLayoutDesignWidth);
  w.setHeight(kLayoutDesignHeight);
  forms::doEvents();
  const std::vector<int> designed = gaps();

  const struct {
    int width, height;
  } sizes[] = {{kLayoutDesignWidth, kLayoutDesignHeight}, {19200, 13800}, {24000, 18000}, {30000, 22500}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    w.setWidth(s.width);
    w.setHeight(s.height);
    forms::doEvents();
    const QRect bar = w.CommandBottonPnl->widget()->geometry();
    EXPECT_NEAR(bar.bottom(), w.rect().bottom(), 1);
    EXPECT_NEAR(bar.width(), w.rect().width(), 1);
    for (QWidget* field : w.entryBoxes()) EXPECT_LT(field->geometry().bottom(), bar.top());
    for (QWidget* low : {(QWidget*)w.GenerationCmb, (QWidget*)w.FastLateFlm, (QWidget*)w.ProgressBar1,
                         (QWidget*)w.DummyCmd, (QWidget*)w.DataLoadStatutsLbl})
      EXPECT_LT(low->geometry().bottom(), bar.top());
    const int panelBottom = w.MainHeaderPnl->widget()->geometry().bottom();
    EXPECT_GT(w.InputNumHdLbl->widget()->geometry().top(), panelBottom);
    EXPECT_GT(w.InputNumLbl->widget()->geometry().top(), panelBottom);
    const std::vector<int> now = gaps();
    for (size_t i = 0; i < now.size(); ++i) EXPECT_GE(now[i], designed[i] - 1) << i;
  }
}

// Typing an address takes both the kana keys and the number pad, which no
// list may cover. On a 1280x800 screen the window opens as wide as the screen
// lets it, its controls closed up to the left, so that a column right of both
// keyboards holds the address list whole; no control lies over another.
TEST_F(EntryStartUp, TheWindowOpensWithAColumnForTheListsBesideTheKeys) {
  TavimoMainFrm& w = openEntry();
  const QRect screen = w.screen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1280, 800));
  EXPECT_LE(w.frameGeometry().width(), screen.width());
  EXPECT_GE(w.width(), kLeastWidthBesideLists + kListColumnWidth);
  QWidget* keys[] = {w.QuorinOCX1->control(), w.KeyBottonOCX1->control()};
  int keysRight = 0;
  for (QWidget* k : keys) keysRight = std::max(keysRight, k->geometry().right());
  // The list of キタ in 北海道 (a city and a town a row) is 345 pixels wide.
  EXPECT_GE(w.rect().right() - keysRight, 345);

  // The look-ups stand where their lists are placed when they show.
  const std::vector<QWidget*> lookUps = {w.kit->SetKanjiName1->control(), w.kit->SetPostNum41->control(),
                                         w.kit->SetAddress61->control(), w.kit->InsertKanjiCtl1->control()};
  std::vector<QWidget*> placed;
  for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && std::find(lookUps.begin(), lookUps.end(), child) == lookUps.end())
      placed.push_back(child);
  for (QWidget* k : keys)
    for (QWidget* other : placed) {
      if (other == k) continue;
      EXPECT_FALSE(k->geometry().intersects(other->geometry()))
          << k->objectName().toStdString() << " over " << other->metaObject()->className() << " "
          << other->objectName().toStdString();
    }
}

// The focus sink behind the sixteen boxes (under the age decade) shows nothing
// and takes no tap; Tab still passes through it to the reading.
// Fault: what a task taps was under a finger's size: the address methods and
// カナ入力/ＡＢＣ入力 17 pixels high, 不要 cut by its frame, 前半/後半 and the
// keyboard's mode labels 21; the calendars' era, year and month boxes too low.
TEST_F(EntryStartUp, WhatATaskTapsIsAFingersSize) {
  TavimoMainFrm& w = openEntry();
  std::vector<const QWidget*> targets = {w.NoDMRbn, w.FastRbn, w.LateRbn, w.KanaKeyLbl, w.ABCKeyLbl};
  for (int i = 0; i < 4; ++i) targets.push_back(&w.AdrSearchMethodLbl(i));
  for (const char* name : {"InsertChrLbl", "KatakanaYesNoLbl"})
    targets.push_back(w.KeyBottonOCX1->control()->findChild<QWidget*>(name));
  for (automation::ControlSite* calendar : {w.kit->Calender41OCX1, w.kit->Calender41OCX2})
    for (const char* name : {"GenerationCmb", "YearCmb", "MonthCmb"})
      targets.push_back(calendar->control()->findChild<QWidget*>(name));
  for (size_t i = 0; i < targets.size(); ++i) {
    ASSERT_NE(targets[i], nullptr) << i;
    EXPECT_TRUE(fingerSized(*targets[i])) << i << " " << targets[i]->height() << " px";
  }
}

TEST_F(EntryStartUp, TheFocusSinkShowsNothing) {
  TavimoMainFrm& w = openEntry();
  ASSERT_TRUE(w.DummyCmd->isVisible());
  const QImage shot = w.grab().toImage();
  const QRect sink = w.DummyCmd->geometry();
  const QColor back = shot.pixelColor(sink.left() - 2, sink.center().y());
  for (int y = sink.top(); y <= sink.bottom(); ++y)
    for (int x = sink.left(); x <= sink.right(); ++x) ASSERT_EQ(shot.pixelColor(x, y), back) << x << "," << y;
  EXPECT_NE(w.childAt(sink.center()), w.DummyCmd);
  w.DummyCmd->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w.FuriganaNameTxt);
}

// Fault: the start-up waited a second before reading the member file, and held
// the user's first tap as long. It waits only until the window is on the screen
// (the tests' clock counts its waits); the list is in when it returns.
TEST_F(EntryStartUp, TheStartWaitsOnlyForTheWindowToBeOnTheScreen) {
  const qint64 start = forms::clock::nowMs();
  TavimoMainFrm& w = openEntry();
  EXPECT_LT(forms::clock::nowMs() - start, 1000);
  EXPECT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  EXPECT_FALSE(w.DataLoadStatutsLbl->isVisibleTo(&w));
}

TEST_F(EntryStartUp, ReadingBoxHasTheFocusAfterStartUp) {
  TavimoMainFrm& w = openEntry();
  EXPECT_EQ(QApplication::focusWidget(), w.FuriganaNameTxt);
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldReading);
}

// The file dialogs of both windows: each name filter shows its pattern once.
TEST_F(EntryStartUp, FileDialogFiltersCarryEachPatternOnce) {
  TavimoMainFrm& w = openEntry();
  files().cancel();
  w.SettingCmd_Click();
  files().cancel();
  forms::window<ShowListFrm>().SaveDataCmd_Click();
  ASSERT_EQ(files().asked().size(), 2u);
  for (const forms::FileDialogRequest& request : files().asked()) {
    const QStringList filters = forms::nameFilters(request.filterNames, request.filterPatterns);
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[1], QString::fromUtf16(u"テキスト ファイル (*.csv)"));
    for (int i = 0; i < filters.size(); ++i)
      EXPECT_EQ(filters[i].count(request.filterPatterns[i]), 1) << filters[i].toStdString();
  }
}

TEST_F(EntryStartUp, FixedLayoutsPlaceTheDesignedPositions) {
  TavimoMainFrm& w = openEntry();
  w.SetDefaultTopPos();
  w.SetDefaultLeftPos();
  EXPECT_NEAR(w.JobTelNumTHdLbl->left(), 300, 7.5);
  EXPECT_NEAR(w.PostNumHdLbl->top(), 1920, 7.5);
  EXPECT_NEAR(w.ProgressBar1->top(), 9540, 7.5);
  EXPECT_NEAR(w.MainHeaderPnl->left(), 1000, 7.5);
  EXPECT_EQ(w.kit->SetPostNum41->top(), 2280);
  EXPECT_EQ(w.KeyBottonOCX1->left(), 6120);
}

using EntryExit = EntryFixture;

TEST_F(EntryExit, UnchangedListEndsWithoutAQuestionAndWritesTheSettings) {
  TavimoMainFrm& w = openEntry();
  TavimoBas.DefaultPrefNo = Variant(int16_t(47));
  w.EndProgramCmd->click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(forms::isWindowLoaded<ShowListFrm>());
  const QByteArray settings = readFile("ProgDB/Setting3.sdb");
  ASSERT_GE(settings.size(), 14);
  EXPECT_EQ(settings.mid(10, 4), QByteArray("\x02\x00\x2f\x00", 4));
}

TEST_F(EntryExit, CancelKeepsTheProgramRunningAndWritesNothing) {
  TavimoMainFrm& w = openEntry();
  w.FuriganaNameTxt->setText(U(u"イトウ　ミホ"));
  w.KanjiNameTxt->setText(U(u"伊藤　美穂"));
  w.NewMemberCmd_Click();
  msg().answer(forms::vbCancel);
  EXPECT_FALSE(w.unload());
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"変更を保存しますか？"));
  EXPECT_EQ(msg().asked()[0].title, u"Tavimo");
  EXPECT_EQ(msg().asked()[0].buttons & 7, forms::vbYesNoCancel);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  EXPECT_TRUE(readFile("ProgDB/Setting3.sdb").isEmpty());
}

using EntryMethodChoice = EntryFixture;

// Method labels 3 and 4 ask to change the prefecture and open the chooser.
TEST_F(EntryMethodChoice, MethodLabelAsksAndAppliesThePrefectureOnBothAnswers) {
  TavimoMainFrm& w = openEntry();
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  // No: the method changes, the prefecture and the captions stay
  msg().answer(forms::vbNo);
  w.AdrSearchMethodLbl(3).Click();
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 4);
  EXPECT_EQ(msg().asked().back().prompt, QString::fromUtf16(u"設定都道府県を変更しますか？"));
  EXPECT_EQ(w.AdrSearchMethodLbl(3).backColor(), 0xFF0080);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).backColor(), 0xFEDAEA);
  // Yes with Cancel in the chooser: method 3 with the former prefecture, captions rewritten
  msg().answer(forms::vbYes);
  QTimer::singleShot(0, [] {
    forms::window<SelectPrerecFrm>().PrefecLbl(0).Click();
    forms::window<SelectPrerecFrm>().CancelCmd->click();
  });
  w.AdrSearchMethodLbl(2).Click();
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 3);
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 13);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), QString::fromUtf16(u" 3.東京都の市区郡から"));
  // Yes and OK on 北海道
  msg().answer(forms::vbYes);
  QTimer::singleShot(0, [] {
    forms::window<SelectPrerecFrm>().PrefecLbl(0).Click();
    forms::window<SelectPrerecFrm>().OKCmd->click();
  });
  w.AdrSearchMethodLbl(3).Click();
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 1);
  EXPECT_EQ(w.AdrSearchMethodLbl(3).caption(), QString::fromUtf16(u" 4.北海道の町村から"));
  // methods 1 and 2 ask nothing
  const size_t asked = msg().asked().size();
  w.AdrSearchMethodLbl(0).Click();
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 1);
  EXPECT_EQ(msg().asked().size(), asked);
}

// With no prefecture set, a prefecture-bound method opens the chooser without
// asking; left without a prefecture, the method stays as it was.
TEST_F(EntryMethodChoice, WithoutAPrefectureTheChooserOpensAtOnce) {
  TavimoMainFrm& w = openEntry();
  ASSERT_TRUE(TavimoBas.DefaultPrefNo.isEmpty());
  w.AdrSearchMethodLbl(1).Click();
  QTimer::singleShot(0, [] { forms::window<SelectPrerecFrm>().CancelCmd->click(); });
  w.AdrSearchMethodLbl(2).Click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 2);
  EXPECT_EQ(w.AdrSearchMethodLbl(1).backColor(), 0xFF0080);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).backColor(), 0xFEDAEA);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), QString::fromUtf16(u" 3.市区郡から"));
  // OK on 北海道: method 4 in 北海道, on both windows' captions.
  QTimer::singleShot(0, [] {
    forms::window<SelectPrerecFrm>().PrefecLbl(0).Click();
    forms::window<SelectPrerecFrm>().OKCmd->click();
  });
  w.AdrSearchMethodLbl(3).Click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 4);
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 1);
  EXPECT_EQ(w.AdrSearchMethodLbl(3).caption(), QString::fromUtf16(u" 4.北海道の町村から"));
  EXPECT_EQ(forms::window<ShowListFrm>().AdrSearchMethodLbl(2).caption(),
            QString::fromUtf16(u" 3.北海道の市区郡から"));
}

TEST_F(EntryMethodChoice, HelpButtonOpensTheManual) {
  writeText("Pic/Manual13.sdb", QString::fromUtf16(u"A,1,一頁\r\n"));
  TavimoMainFrm& w = openEntry();
  w.HelpCmd->click();
  ASSERT_TRUE(forms::isWindowLoaded<Manual3Frm>());
  EXPECT_TRUE(forms::window<Manual3Frm>().isVisible());
  EXPECT_EQ(forms::window<Manual3Frm>().IndexGrid->textMatrix(0, 0), QString::fromUtf16(u"一頁"));
  forms::unloadWindow<Manual3Frm>();
}

}  // namespace
