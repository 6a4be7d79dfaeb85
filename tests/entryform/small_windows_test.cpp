// The prefecture chooser, the manual viewer and the print set-up window, driven
// as the user drives them.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "core/Prefectures.h"
#include "entryform/Manual3Frm.h"
#include "entryform/PrintFrm.h"
#include "entryform/SelectPrerecFrm.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "support/Twips.h"
#include "support/WorkFolder.h"

namespace {

// ---- prefecture chooser ------------------------------------------------------

class Chooser : public WorkFolder {
 protected:
  // The prefecture names are set before any test opens the chooser; the tests expect label
  // captions such as 東京都 from them.
  void SetUp() override {
    WorkFolder::SetUp();
    SetPrefectureNames();
  }
  // Unloading the chooser after each test makes the next `forms::window` call load it anew, so its
  // start-up runs again.
  void TearDown() override {
    forms::unloadWindow<SelectPrerecFrm>();
    WorkFolder::TearDown();
  }
  // A label counts as marked only with all three of the chosen back colour, the chosen fore colour
  // and bold text; any one missing means not marked.
  static bool marked(const forms::Label& l) {
    return l.backColor() == 0xC00000 && l.foreColor() == 0xFFFFFF && l.fontBold();
  }
};

TEST_F(Chooser, OpensOnTheDefaultPrefectureAndOkKeepsIt) {
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  SelectPrerecFrm& f = forms::window<SelectPrerecFrm>();
  EXPECT_EQ(f.caption(), QString::fromUtf16(u"地域選択"));
  EXPECT_TRUE(marked(f.PrefecLbl(12)));
  EXPECT_EQ(f.PrefecLbl(12).caption(), QString::fromUtf16(u"東京都"));
  EXPECT_EQ(f.AreaNameTxt->text(), QString::fromUtf16(u"東京都"));
  // OK with no click keeps the number it opened on and unloads the window.
  f.OKCmd->click();
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 13);
  EXPECT_FALSE(forms::isWindowLoaded<SelectPrerecFrm>());
}

TEST_F(Chooser, ClickThenOkStoresTheChoiceAndCancelKeepsTheFormer) {
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  {
    SelectPrerecFrm& f = forms::window<SelectPrerecFrm>();
    // Two clicks in a row: the second takes the mark and the first goes back to the plain back
    // colour checked below.
    f.PrefecLbl(0).Click();
    f.PrefecLbl(46).Click();
    // only the second click stays marked
    EXPECT_FALSE(marked(f.PrefecLbl(0)));
    EXPECT_EQ(f.PrefecLbl(0).backColor(), 0xFFFFFF);
    EXPECT_TRUE(marked(f.PrefecLbl(46)));
    EXPECT_EQ(f.AreaNameTxt->text(), QString::fromUtf16(u"沖縄県"));
    // Cancel unloads the window without storing the clicked label.
    f.CancelCmd->click();
  }
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 13);
  {
    // The reopened window marks the stored default again, not the label last clicked before
    // Cancel.
    SelectPrerecFrm& f = forms::window<SelectPrerecFrm>();
    EXPECT_TRUE(marked(f.PrefecLbl(12)));
    EXPECT_FALSE(marked(f.PrefecLbl(46)));
    f.PrefecLbl(46).Click();
    f.OKCmd->click();
  }
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 47);
  // The stored choice keeps the `Int16` kind of the number it replaces.
  EXPECT_EQ(TavimoBas.DefaultPrefNo.kind(), Variant::Kind::Int16);
}

// With no default set, no label is marked and the name box is empty. OK then stores 1, the first
// prefecture.
TEST_F(Chooser, NoDefaultMarksNothingAndOkStoresTheFirst) {
  SelectPrerecFrm& f = forms::window<SelectPrerecFrm>();
  for (int i = 0; i < 47; ++i) EXPECT_FALSE(marked(f.PrefecLbl(i))) << i;
  EXPECT_TRUE(f.AreaNameTxt->text().isEmpty());
  f.OKCmd->click();
  EXPECT_EQ(TavimoBas.DefaultPrefNo.toInt16(), 1);
}

// Fault: the labels were 17 pixels high, under a finger's size.
TEST_F(Chooser, EveryPrefectureLabelIsAFingersSizeApartFromTheOthers) {
  SelectPrerecFrm& f = forms::window<SelectPrerecFrm>();
  // Each label is compared with every later one only, so each pair is checked once across the 47
  // labels.
  for (int i = 0; i < 47; ++i) {
    const QRect a = f.PrefecLbl(i).geometry();
    EXPECT_TRUE(fingerSized(f.PrefecLbl(i))) << i;
    for (int j = i + 1; j < 47; ++j) EXPECT_FALSE(a.intersects(f.PrefecLbl(j).geometry())) << i << " " << j;
  }
}

// ---- manual viewer -----------------------------------------------------------

class Manual : public WorkFolder {
 protected:
  // A 40×60 picture is written to Pic/Page.png so that index B lines naming Page.png find a real
  // picture to load.
  void SetUp() override {
    WorkFolder::SetUp();
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path("Pic/Page.png"));
  }
  void TearDown() override {
    forms::unloadWindow<Manual3Frm>();
    WorkFolder::TearDown();
  }
  // The row's position from `rowPos` goes through `pixelsOf` before use as a viewport point. The
  // click lands 30 pixels in and 5 below the row's top.
  void clickRow(Manual3Frm& m, int row) {
    const QPoint at(30, pixelsOf(m.IndexGrid->rowPos(row)) + 5);
    clickAt(m.IndexGrid->viewport(), at);
  }
  // This moves the grid's current cell to column 0 of `row` before reading its fore colour, so it
  // changes the current row as a side effect.
  int64_t titleColor(Manual3Frm& m, int row) {
    m.IndexGrid->setRow(row);
    m.IndexGrid->setCol(0);
    return m.IndexGrid->cellForeColor();
  }
};

TEST_F(Manual, ShowsAPageWithItsPictureAndLines) {
  writeText("Pic/Manual13.sdb",
            QString::fromUtf16(u"A,0,見出し\r\nA,1,一頁\r\nB,Page.png,1000,600,0\r\n"
                               u"C,0,一行目\r\nC,2,二行目\r\nA,1,二頁\r\nB,Page.png,1700,450,0\r\n"));
  Manual3Frm& m = forms::window<Manual3Frm>();
  m.show();
  forms::doEvents();
  ASSERT_EQ(m.IndexGrid->rows(), 4);
  EXPECT_EQ(m.IndexGrid->textMatrix(1, 0), QString::fromUtf16(u"一頁"));
  EXPECT_EQ(titleColor(m, 0), Manual3Frm::kHeadingColor);
  EXPECT_EQ(titleColor(m, 1), Manual3Frm::kPageColor);

  clickRow(m, 0);  // a heading opens nothing
  EXPECT_TRUE(m.ItemNameLbl->caption().isEmpty());

  clickRow(m, 1);
  EXPECT_EQ(m.ItemNameLbl->caption(), QString::fromUtf16(u"一頁"));
  EXPECT_EQ(titleColor(m, 1), Manual3Frm::kShownColor);
  // The picture stands about 30 units from the page's left and top.
  EXPECT_NEAR(m.DocImg->left(), 30, 2);
  EXPECT_NEAR(m.DocImg->top(), 30, 2);
  EXPECT_NEAR(m.DocImg->width(), 600, 2);
  EXPECT_NEAR(m.DocImg->height(), 1000, 2);
  EXPECT_FALSE(m.DocImg->picture().isNull());
  // the text lines are printed right of the picture, the second two steps lower
  const QImage& surface = m.DocPic->image();
  // Maps a page point to device pixels and scans a 40×12 pixel box from it, returning true at the
  // first pixel that is not white.
  auto inked = [&](double x, double y) {
    const QPointF p = m.DocPic->toDevice({x, y});
    for (int dy = 0; dy < 12; ++dy)
      for (int dx = 0; dx < 40; ++dx)
        if (surface.pixelColor(int(p.x()) + dx, int(p.y()) + dy) != Qt::white) return true;
    return false;
  };
  EXPECT_TRUE(inked(650, 60));
  EXPECT_TRUE(inked(650, 150));
  // The gap between the two text lines must stay blank.
  EXPECT_FALSE(inked(650, 95));

  // a second page gives the first its page colour back; its scroll steps move
  // the page by its own height / 17
  clickRow(m, 2);
  EXPECT_EQ(titleColor(m, 1), Manual3Frm::kPageColor);
  EXPECT_EQ(titleColor(m, 2), Manual3Frm::kShownColor);
  // The second page is 1700 high, and 1700 / 17 gives a scroll factor of 100.
  EXPECT_FLOAT_EQ(m.ScrollFactor, 100);
  m.VScroll1->setValue(3);
  // Scroll value 3 times factor 100 moves the page top to -300.
  EXPECT_NEAR(m.DocPic->top(), -300, 2);
}

TEST_F(Manual, StoredScrollValueUsesThePagesOwnFactor) {
  // The B line's last field, 2, becomes the scroll bar's value when the page opens. With factor
  // 1700 / 17 = 100, the page top is -200.
  writeText("Pic/Manual13.sdb", QString::fromUtf16(u"A,1,一頁\r\nB,Page.png,1700,450,2\r\n"));
  Manual3Frm& m = forms::window<Manual3Frm>();
  m.show();
  forms::doEvents();
  clickRow(m, 0);
  EXPECT_EQ(m.VScroll1->value(), 2);
  EXPECT_NEAR(m.DocPic->top(), -200, 2);
}

TEST_F(Manual, PictureNamesOutsideThePictureFolderAreNotLoaded) {
  writeText("secret.png", QByteArray());
  // A real 8×8 image is saved at the target, so a null picture shows that the name was refused,
  // not that the file is missing.
  QImage(8, 8, QImage::Format_RGB32).save(path("secret.png"));
  // The picture name climbs out of Pic with a backslash `..` step.
  writeText("Pic/Manual13.sdb", QString::fromUtf16(u"A,1,一頁\r\nB,..\\secret.png,500,450,0\r\n"));
  Manual3Frm& m = forms::window<Manual3Frm>();
  m.show();
  forms::doEvents();
  clickRow(m, 0);
  EXPECT_EQ(m.ItemNameLbl->caption(), QString::fromUtf16(u"一頁"));
  // The page still opens with its title, but its picture stays null.
  EXPECT_TRUE(m.DocImg->picture().isNull());
}

// The manual's scroll bars, the page's and the index's, are a finger's width,
// and its topic rows a finger's height (they were 20 pixels).
TEST_F(Manual, ItsScrollBarsAndTopicRowsAreAFingersSize) {
  QStringList index;
  // 60 page rows are enough to need the index grid's vertical scroll bar, which is asserted
  // visible before its width is checked.
  for (int i = 0; i < 60; ++i) index << QStringLiteral("A,1,頁%1").arg(i);
  writeText("Pic/Manual13.sdb", index.join("\r\n") + "\r\n");
  Manual3Frm& m = forms::window<Manual3Frm>();
  m.show();
  forms::doEvents();
  EXPECT_GE(m.VScroll1->QWidget::width(), forms::kFingerPixels);
  ASSERT_TRUE(m.IndexGrid->verticalScrollBar()->isVisible());
  EXPECT_GE(m.IndexGrid->verticalScrollBar()->width(), forms::kFingerPixels);
  // Row heights are in twips and are converted to pixels before the comparison; the first and the
  // last row are checked.
  for (int r : {0, m.IndexGrid->rows() - 1})
    EXPECT_GE(forms::twipsToPixels(m.IndexGrid->rowHeight(r)), forms::kFingerPixels) << r;
}

TEST_F(Manual, MissingIndexOpensEmpty) {
  Manual3Frm& m = forms::window<Manual3Frm>();
  // With no Manual13.sdb, the grid keeps one row and the index counts zero items.
  EXPECT_EQ(m.IndexGrid->rows(), 1);
  EXPECT_EQ(m.index().ItemCount, 0);
}

// ---- print set-up ------------------------------------------------------------

class PrintSetup : public WorkFolder {
 protected:
  void TearDown() override {
    forms::unloadWindow<PrintFrm>();
    WorkFolder::TearDown();
  }
  // This shows the window and runs events so that grid geometry exists. It then scrolls so the
  // column is in view: columns above 8 put `col - 6` at the left (column 11 gives 5), and the rest
  // put column 1 there. Finally it clicks 5 pixels inside row 1 of that column.
  void clickColumn(PrintFrm& p, int col) {
    p.show();
    forms::doEvents();
    p.DataGrid->setLeftCol(col > 8 ? col - 6 : 1);
    const QPoint at(pixelsOf(p.DataGrid->colPos(col)) + 5, pixelsOf(p.DataGrid->rowPos(1)) + 5);
    clickAt(p.DataGrid->viewport(), at);
  }
  // Reads the back colour of row 5 in the column; like `titleColor`, it moves the grid's current
  // cell.
  int64_t cellColor(PrintFrm& p, int col) {
    p.DataGrid->setRow(5);
    p.DataGrid->setCol(col);
    return p.DataGrid->cellBackColor();
  }
};

TEST_F(PrintSetup, OpensWithTheDefaultChoice) {
  PrintFrm& p = forms::window<PrintFrm>();
  EXPECT_EQ(p.DataGrid->textMatrix(0, 7), QString::fromUtf16(u"メールアドレス"));
  EXPECT_EQ(p.DataGrid->textMatrix(10, 0), u"10");
  // Items 0 to 6 are on at opening and items 7 to 20 are off.
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(TavimoBas.PrintItemOn[i], i <= 6 ? 1 : 0) << i;
  EXPECT_EQ(TavimoBas.PrintItemWidth[4], 2500);
  EXPECT_EQ(cellColor(p, 6), PrintFrm::PrintItemColor);
  EXPECT_NE(cellColor(p, 7), PrintFrm::PrintItemColor);
  EXPECT_EQ(TavimoBas.PrintRequested, kFalse);
  EXPECT_EQ(p.StartNumTxt->text(), u"1");
  EXPECT_EQ(p.EndNumTxt->text(), u"1");
}

TEST_F(PrintSetup, ItemsAreChosenBelowTheWidthLimit) {
  PrintFrm& p = forms::window<PrintFrm>();
  // The traced sums put the width limit at no less than 12600 and below 13000: 12600 is taken,
  // while 13000 and 13400 are refused.
  clickColumn(p, 7);  // 10600 + 2000 = 12600
  EXPECT_EQ(TavimoBas.PrintItemOn[7], 1);
  EXPECT_EQ(cellColor(p, 7), PrintFrm::PrintItemColor);
  clickColumn(p, 8);  // + 800 = 13400: refused
  EXPECT_EQ(TavimoBas.PrintItemOn[8], 0);
  // A refused item stays off and raises one message titled 一覧データ.
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].title, QString::fromUtf16(u"一覧データ"));
  EXPECT_TRUE(msg().asked()[0].prompt.startsWith(
      QString::fromUtf16(u"この項目を加えると印刷幅が範囲を超えてしまいます。")));
  clickColumn(p, 7);  // off again: always allowed
  EXPECT_EQ(TavimoBas.PrintItemOn[7], 0);
  EXPECT_EQ(cellColor(p, 7), 0xFFFFFF);
  clickColumn(p, 11);  // 10600 + 1400 = 12000
  clickColumn(p, 9);   // + 500 = 12500
  clickColumn(p, 10);  // + 500 = 13000: refused
  EXPECT_EQ(TavimoBas.PrintItemOn[11], 1);
  EXPECT_EQ(TavimoBas.PrintItemOn[9], 1);
  EXPECT_EQ(TavimoBas.PrintItemOn[10], 0);
  EXPECT_EQ(msg().asked().size(), 2u);
  // column 0 and the empty columns change nothing
  const size_t asked = msg().asked().size();
  // Clicks on column 0 and on the empty column 20 leave item 0 on and item 20 off, with no
  // message.
  clickColumn(p, 0);
  clickColumn(p, 20);
  EXPECT_EQ(TavimoBas.PrintItemOn[0], 1);
  EXPECT_EQ(TavimoBas.PrintItemOn[20], 0);
  EXPECT_EQ(msg().asked().size(), asked);
}

TEST_F(PrintSetup, EndNumberIsCheckedAgainstTheCounter) {
  TavimoBas.InputNum = Variant(int16_t(12));
  PrintFrm& p = forms::window<PrintFrm>();
  // The end box is cleared first. Each `setText` runs the box's check, so the 15 that follows is
  // the first too-large number since opening.
  p.EndNumTxt->setText(QString());
  // the first too-large number after opening resets the box to 0
  p.EndNumTxt->setText(QStringLiteral("15"));
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"最大印刷番号は12です。"));
  EXPECT_EQ(msg().asked()[0].title, u"Tavimo");
  EXPECT_EQ(p.EndNumTxt->text(), u"0");
  // After this, a too-large 15 puts back the former value, 1, instead of 0.
  p.EndNumTxt->setText(QStringLiteral("1"));
  p.EndNumTxt->setText(QStringLiteral("15"));
  EXPECT_EQ(p.EndNumTxt->text(), u"1");
  // 12 equals the counter, so it is allowed and adds no message.
  p.EndNumTxt->setText(QStringLiteral("12"));
  EXPECT_EQ(msg().asked().size(), 2u);
}

// Fault mended: a start equal to the end printed nothing, and a range that
// could not be printed left the window without a word.
TEST_F(PrintSetup, PrintButtonTakesAStartUpToTheEndAndSaysWhyARangeCannotPrint) {
  TavimoBas.InputNum = Variant(int16_t(12));
  PrintFrm& p = forms::window<PrintFrm>();
  // Each refused range must keep the window open, request no print and give exactly one message
  // titled データ印刷.
  const struct {
    const char* start;
    const char* end;
    const char16_t* why;
  } refused[] = {{"0", "5", u"印刷開始番号は1以上にしてください。"},
                 {"", "5", u"印刷開始番号は1以上にしてください。"},
                 {"6", "5", u"印刷開始番号は印刷終了番号以下にしてください。"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.start) + "-" + c.end);
    p.StartNumTxt->setText(QString::fromUtf8(c.start));
    p.EndNumTxt->setText(QString::fromUtf8(c.end));
    // The messages are cleared after the boxes are set, so `asked` holds only what the print
    // button said.
    msg().clear();
    p.PrintCmd->click();
    EXPECT_TRUE(forms::isWindowLoaded<PrintFrm>());
    EXPECT_EQ(TavimoBas.PrintRequested, kFalse);
    const auto asked = msg().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, QString::fromUtf16(c.why));
    EXPECT_EQ(asked[0].title, u"データ印刷");
  }
  // The end number 5 is already stored, although every print in the loop was refused.
  EXPECT_EQ(TavimoBas.PrintEndNo, 5);
  p.StartNumTxt->setText(QStringLiteral("5"));
  p.EndNumTxt->setText(QStringLiteral("5"));
  // A start equal to the end is accepted: the window unloads with a print requested from 5 to 5.
  p.PrintCmd->click();
  EXPECT_FALSE(forms::isWindowLoaded<PrintFrm>());
  EXPECT_EQ(TavimoBas.PrintRequested, kTrue);
  EXPECT_EQ(TavimoBas.PrintStartNo.toDouble(), 5);
  EXPECT_EQ(TavimoBas.PrintEndNo, 5);
  // the close button leaves without a request
  forms::window<PrintFrm>().CloseCmd->click();
  EXPECT_EQ(TavimoBas.PrintRequested, kFalse);
}

// The range is set by touch: the end opens at the last member (even past a
// counter not yet recounted), and the steps under each box move its number by
// one within 1 and the highest number allowed, never into the end's message.
TEST_F(PrintSetup, TheRangeOpensAtTheLastMemberAndIsSetBySteps) {
  TavimoBas.InputNum = Variant(int16_t(6));
  PrintFrm& p = forms::window<PrintFrm>();
  // The end opens at 7, above the counter of 6, and asks nothing.
  p.openOnLastMember(7);
  EXPECT_EQ(p.StartNumTxt->text(), u"1");
  EXPECT_EQ(p.EndNumTxt->text(), u"7");
  EXPECT_TRUE(msg().asked().empty());
  const struct {
    forms::CommandButton* button;
    int taps;
    const char* start;
    const char* end;
  } steps[] = {{p.StartDownCmd, 1, "1", "7"}, {p.StartUpCmd, 2, "3", "7"}, {p.EndUpCmd, 1, "3", "7"},
               {p.EndDownCmd, 2, "3", "5"},   {p.StartUpCmd, 9, "7", "5"}, {p.EndDownCmd, 9, "7", "1"}};
  for (const auto& s : steps) {
    for (int i = 0; i < s.taps; ++i) s.button->click();
    EXPECT_EQ(p.StartNumTxt->text(), QString::fromUtf8(s.start));
    EXPECT_EQ(p.EndNumTxt->text(), QString::fromUtf8(s.end));
  }
  EXPECT_TRUE(msg().asked().empty());
  // Each step button is a finger's size.
  for (forms::CommandButton* b : {p.StartDownCmd, p.StartUpCmd, p.EndDownCmd, p.EndUpCmd}) {
    // Each step button is at least 24 pixels each way and lies wholly inside the `StartEndFlm`
    // frame.
    EXPECT_GE(b->QWidget::height(), 24);
    EXPECT_GE(b->QWidget::width(), 24);
    EXPECT_TRUE(p.StartEndFlm->rect().contains(b->geometry()));
  }
}

// Fault mended: a held step ran the end from 10 to 1 within a second. Held a
// second, it steps three times (after half a second, then five a second).
TEST_F(PrintSetup, AHeldStepRunsAtAPaceAFingerCanStopOn) {
  TavimoBas.InputNum = Variant(int16_t(10));
  PrintFrm& p = forms::window<PrintFrm>();
  p.openOnLastMember(10);
  p.show();
  ASSERT_EQ(p.EndNumTxt->text(), u"10");
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, p.EndDownCmd->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p.EndDownCmd, &press);
  // `forms::clock` is moved on a second between press and release, and within that second the held
  // button steps the end from 10 to 7.
  forms::clock::advance(1000);
  QMouseEvent release(QEvent::MouseButtonRelease, at, p.EndDownCmd->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(p.EndDownCmd, &release);
  EXPECT_EQ(p.EndNumTxt->text(), u"7");
}

}  // namespace
