/*
 * Builds the print set-up window, then moves its choices into the shared print variables in
 * TavimoBas: clicked grid columns switch PrintItemOn entries, and the two boxes give PrintStartNo
 * and PrintEndNo. Form_Load resets the columns, PrintRequested and the remembered numbers, so
 * openOnLastMember must be called after it or its number is lost. A print goes ahead only when
 * PrintCmd_Click finds the range valid and sets PrintRequested before unloading; CloseCmd_Click
 * clears it. The step buttons and the end-number check share one upper bound, highestEndNo.
 */
#include "entryform/PrintFrm.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "core/TavimoBas.h"
#include "listmodel/ListPrintLayout.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/HeldPress.h"
#include "platform/forms/MsgBox.h"

namespace {

// name becomes the grid title and PrintItemName; width goes into PrintItemWidth and counts toward
// kWidthLimit; columnWidth is the grid column's least width in twips.
struct PrintItem {
  const char16_t* name;
  float width;
  int columnWidth;
};
// Indexed like PrintItemOn: entry 0 is the member number, and only entries 0 to 19 get a grid
// column; entry 20 fills only PrintItemWidth[20] and PrintItemName[20].
constexpr PrintItem kItems[21] = {
    {u"番号", 700, 400},
    {u"フリガナ", 1400, 800},
    {u"名前", 1000, 800},
    {u"郵便番号", 1000, 800},
    {u"住所(1)", 2500, 800},
    {u"住所(2)", 2000, 800},
    {u"住所(3)", 2000, 800},
    {u"メールアドレス", 2000, 800},
    {u"入会年", 800, 800},
    {u"月", 500, 500},
    {u"日", 500, 500},
    {u"自宅電話", 1400, 800},
    {u"会社電話", 1400, 800},
    {u"FAX", 1400, 800},
    {u"DM(Y/N)", 800, 900},
    {u"年代", 900, 800},
    {u"前後半", 800, 800},
    {u"誕生年", 800, 800},
    {u"月", 500, 500},
    {u"日", 500, 500},
    {u"", 500, 0},
};

// The row of step buttons under the number boxes: 26 pixels high, a finger's
// width, below the boxes inside the frame.
constexpr double kStepTop = 600;
constexpr double kStepHeight = 390;
// Added to both the window's and the frame's height, so the step buttons sit under the boxes
// without moving anything else.
constexpr double kStepRowTwips = 420;

const QString kRangeTitle = QStringLiteral("データ印刷");

// Room a grid title needs besides its text: the grid line and the cell's
// padding on both sides, in pixels.
constexpr int kTitleMarginPx = 5;

// The number a text begins with, as the nearest 16-bit whole number; false when
// it does not fit.
bool wholeNumber(const QString& text, int16_t& out) {
  // Half-even rounding: "12.5" gives 12 and "13.5" gives 14; "40000" returns false and leaves out
  // as it was.
  const double v = value::roundHalfEven(value::numberAtStart(text));
  if (v < -32768 || v > 32767) return false;
  out = int16_t(v);
  return true;
}

// Transparent on the window's colour; Label4 turns opaque afterwards to show the chosen-column
// colour as a key.
forms::Label* makeLabel(QWidget* parent, const QString& caption, double size, bool bold) {
  auto* l = new forms::Label(parent);
  l->setFont(forms::kDefaultFaceName, size, bold);
  l->setCaption(caption);
  l->setForeColor(0xC00000);
  l->setBackStyle(0);
  return l;
}

}  // namespace

PrintFrm::PrintFrm() {
  setCaption(QStringLiteral("データ印刷"));
  setBorderStyle(forms::vbFixedSingle);
  // Taller than designed by the row of step buttons under the two boxes.
  setClientSize(8925, 3960 + kStepRowTwips);
  setBackColor(0xFFC0C0);
  setFont(forms::kDefaultFaceName, 9);

  Label1 = makeLabel(this, QStringLiteral("印刷項目の選択"), 14.25, true);
  Label1->setBounds(1080, 60, 2295, 315);
  Label4 = makeLabel(this, QString(), 9, false);
  Label4->setBackStyle(1);
  Label4->setBackColor(PrintItemColor);
  Label4->setBounds(3420, 60, 795, 375);

  DataGrid = new flexgrid::FlexGrid(this);
  DataGrid->setLeft(60);
  DataGrid->setTop(480);
  DataGrid->setWidth(8775);
  DataGrid->setHeight(2595);
  DataGrid->setFontName(forms::kDefaultFaceName);
  DataGrid->setFontSize(9);
  // One title row and ten blank rows, so a chosen column shows its colour over ten cells.
  DataGrid->setRows(11);
  DataGrid->setCols(22);
  DataGrid->setFixedRows(1);
  DataGrid->setFixedCols(1);

  StartEndFlm = new forms::Frame(this);
  StartEndFlm->setBounds(180, 3180, 5535, 615 + kStepRowTwips);
  Label2 = makeLabel(StartEndFlm, QStringLiteral("印刷開始番号"), 9.75, true);
  Label2->setBounds(180, 240, 1335, 255);
  StartNumTxt = new forms::TextBox(StartEndFlm);
  StartNumTxt->setFont(forms::kDefaultFaceName, 9.75);
  StartNumTxt->setAlignment(2);
  StartNumTxt->setBounds(1620, 240, 975, 270);
  StartNumTxt->setText(QStringLiteral("1"));
  Label3 = makeLabel(StartEndFlm, QStringLiteral("印刷終了番号"), 9.75, true);
  Label3->setBounds(2820, 240, 1335, 255);
  EndNumTxt = new forms::TextBox(StartEndFlm);
  EndNumTxt->setFont(forms::kDefaultFaceName, 9.75);
  EndNumTxt->setAlignment(2);
  EndNumTxt->setBounds(4260, 240, 1035, 270);
  EndNumTxt->setText(QStringLiteral("1"));

  // NoFocus leaves the keyboard focus in the number box, and the tab order below skips these
  // buttons.
  auto step = [this](double left, double width, const char16_t* caption) {
    auto* b = new forms::CommandButton(StartEndFlm);
    b->setFont(forms::kDefaultFaceName, 9.75, true);
    b->setCaption(QString::fromUtf16(caption));
    b->setBounds(left, kStepTop, width, kStepHeight);
    forms::giveHeldStep(b);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  StartDownCmd = step(1620, 480, u"▼");
  StartUpCmd = step(2115, 480, u"▲");
  EndDownCmd = step(4260, 510, u"▼");
  EndUpCmd = step(4785, 510, u"▲");

  PrintCmd = new forms::CommandButton(this);
  PrintCmd->setFont(forms::kDefaultFaceName, 9.75, true);
  PrintCmd->setCaption(QStringLiteral("印刷"));
  PrintCmd->setBounds(5820, 3360, 1035, 375);
  CloseCmd = new forms::CommandButton(this);
  CloseCmd->setFont(forms::kDefaultFaceName, 9.75, true);
  CloseCmd->setCaption(QStringLiteral("閉じる"));
  CloseCmd->setBounds(7440, 3360, 1095, 375);

  setTabOrder(DataGrid, EndNumTxt);
  setTabOrder(EndNumTxt, StartNumTxt);
  setTabOrder(StartNumTxt, PrintCmd);
  setTabOrder(PrintCmd, CloseCmd);

  connect(DataGrid, &flexgrid::FlexGrid::Click, this, &PrintFrm::DataGrid_Click);
  connect(EndNumTxt, &forms::TextBox::Change, this, &PrintFrm::EndNumTxt_Change);
  connect(PrintCmd, &forms::CommandButton::Click, this, &PrintFrm::PrintCmd_Click);
  connect(CloseCmd, &forms::CommandButton::Click, this, &PrintFrm::CloseCmd_Click);
  connect(StartDownCmd, &forms::CommandButton::Click, this, [this] { stepNumber(StartNumTxt, -1); });
  connect(StartUpCmd, &forms::CommandButton::Click, this, [this] { stepNumber(StartNumTxt, 1); });
  connect(EndDownCmd, &forms::CommandButton::Click, this, [this] { stepNumber(EndNumTxt, -1); });
  connect(EndUpCmd, &forms::CommandButton::Click, this, [this] { stepNumber(EndNumTxt, 1); });
}

void PrintFrm::Form_Load() {
  auto& B = TavimoBas;
  setTop(2000);
  setLeft(2000);
  // A column narrower than its title ("メールアドレス" in 800 twips) widens to
  // show the title whole; the others keep their designed widths.
  const QFontMetrics titles(DataGrid->font());
  // Each title's advance plus kTitleMarginPx is converted to twips and rounded up; a column keeps
  // its designed width unless that sum is wider.
  for (int c = 0; c < 20; ++c) {
    const QString title = QString::fromUtf16(kItems[c].name);
    const double needed = forms::pixelsToTwips(titles.horizontalAdvance(title) + kTitleMarginPx);
    DataGrid->setColWidth(c, std::max(kItems[c].columnWidth, int(std::ceil(needed))));
    DataGrid->setTextMatrix(0, c, title);
  }
  for (int r = 1; r <= 10; ++r) DataGrid->setTextMatrix(r, 0, QString::number(r));
  for (int c = 1; c <= 6; ++c) paintItemColumn(c, PrintItemColor);
  // Member number (0) and items 1 to 6 start on, matching the six painted columns; every later
  // index, up to 23, is cleared.
  for (int i = 0; i <= 23; ++i) B.PrintItemOn[i] = i <= 6 ? 1 : 0;
  for (int i = 0; i <= 20; ++i) {
    B.PrintItemWidth[i] = kItems[i].width;
    B.PrintItemName[i] = QString::fromUtf16(kItems[i].name);
  }
  // Cleared on each load, so any way of closing except 印刷 reports that nothing is to print.
  B.PrintRequested = kFalse;
  lastEndNo_ = 0;
  lastMember_ = 0;
}

void PrintFrm::openOnLastMember(int lastMember) {
  // Set before the text so that, if the text change runs the end-number check, that check already
  // allows this number.
  lastMember_ = lastMember;
  EndNumTxt->setText(QString::number(lastMember));
}

double PrintFrm::highestEndNo() const {
  return lastMember_ > 0 ? double(lastMember_) : TavimoBas.InputNum.toDouble();
}

void PrintFrm::stepNumber(forms::TextBox* box, int by) {
  const double now = value::roundHalfEven(value::numberAtStart(box->text()));
  // With a highest end number of 3.7 and the box at "5", an up step clamps 6 to 3. With a highest
  // below 1 the range is just 1. An unchanged value sets no text: "1" stepped down stays "1".
  const double next = std::clamp(now + by, 1.0, std::max(1.0, std::floor(highestEndNo())));
  if (next != now) box->setText(QString::number(int(next)));
}

void PrintFrm::paintItemColumn(int c, int64_t color) {
  // The grid colours its current cell, so each of rows 1 to 10 is made current in turn; the title
  // row keeps its colour.
  DataGrid->setCol(c);
  for (int r = 1; r <= 10; ++r) {
    DataGrid->setRow(r);
    DataGrid->setCellBackColor(color);
  }
}

void PrintFrm::DataGrid_Click() {
  auto& B = TavimoBas;
  const int c = DataGrid->mouseCol();
  // Only columns 1 to 19 toggle; the number column and anything to the right are ignored.
  if (c <= 0 || c >= 20) return;
  if (B.PrintItemOn[c] != 0) {
    B.PrintItemOn[c] = 0;
    paintItemColumn(c, 0xFFFFFF);
    return;
  }
  // The number's width always counts. Defaults on 1 to 6 sum to 10600; adding メールアドレス (2000) gives
  // 12600, under 13000, so it is accepted. Then adding 入会年 (800) gives 13400, and it is refused.
  double w = B.PrintItemWidth[0];
  for (int i = 1; i <= 19; ++i)
    if (B.PrintItemOn[i] != 0) w += B.PrintItemWidth[i];
  w += B.PrintItemWidth[c];
  if (w < kWidthLimit) {
    B.PrintItemOn[c] = 1;
    paintItemColumn(c, PrintItemColor);
  } else {
    forms::msgBox(QStringLiteral("この項目を加えると印刷幅が範囲を超えてしまいます。") +
                      QStringLiteral("\n\r") +
                      QStringLiteral("この項目を印刷するためには他の項目を外してください。"),
                  forms::vbOKOnly, QStringLiteral("一覧データ"));
  }
}

void PrintFrm::EndNumTxt_Change() {
  const double v = value::numberAtStart(EndNumTxt->text());
  const double most = highestEndNo();
  // With a highest of 120, typing "12" passes and is recorded; typing on to "125" brings the
  // message and puts "12" back.
  if (v > most) {
    forms::msgBox(QStringLiteral("最大印刷番号は") + value::formatNumber(most) + QStringLiteral("です。"),
                  forms::vbOKOnly, QStringLiteral("Tavimo"));
    EndNumTxt->setText(QString::number(lastEndNo_));
    return;
  }
  // A value outside 16 bits leaves lastEndNo_ at the last number that fit.
  wholeNumber(EndNumTxt->text(), lastEndNo_);
}

void PrintFrm::PrintCmd_Click() {
  auto& B = TavimoBas;
  // The start keeps any fraction; the end is rounded to a 16-bit whole number.
  B.PrintStartNo = Variant(value::numberAtStart(StartNumTxt->text()));
  wholeNumber(EndNumTxt->text(), B.PrintEndNo);
  const double start = B.PrintStartNo.toDouble();
  // A start equal to the end prints that one member; a range that cannot be
  // printed says why, and the window stays open for another try.
  QString why;
  // The negated test also refuses a start that is not a number at all, since every comparison with
  // NaN is false.
  if (!(start > 0))
    why = QStringLiteral("印刷開始番号は1以上にしてください。");
  else if (start > B.PrintEndNo)
    why = QStringLiteral("印刷開始番号は印刷終了番号以下にしてください。");
  else if (B.PrintEndNo - start >= listprint::kMaxSpan)
    why = QStringLiteral("一度に印刷できるのは%1件までです。").arg(listprint::kMaxSpan);
  if (!why.isEmpty()) {
    forms::msgBox(why, forms::vbOKOnly, kRangeTitle);
    return;
  }
  // The caller reads PrintRequested once this window is gone.
  B.PrintRequested = kTrue;
  unload();
}

void PrintFrm::CloseCmd_Click() {
  TavimoBas.PrintRequested = kFalse;
  unload();
}
