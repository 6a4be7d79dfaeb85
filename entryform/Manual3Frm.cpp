/*
 * A manual viewer: Form_Load reads the index file into index_, writes each topic title into the
 * one-column IndexGrid and colours headings (kind 0) and pages (kind 1) differently. A click on a
 * page row clears DocPic, shows the title, loads the page's picture into DocImg and prints its
 * text lines beside it. DocPic sits inside BackPic, and VScroll1 moves it up by value times
 * ScrollFactor. ShownItem and SelectedItem carry the shown row and the last clicked row between
 * clicks and the hidden reload button.
 */
#include "entryform/Manual3Frm.h"

#include <cmath>

#include "core/TavimoBas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Units.h"

namespace {

constexpr int64_t kGrey = 0xE0E0E0;

// The picture area's interior scale, and the text surface's (whatever its size).
constexpr double kBackUnits = 1000;
constexpr double kDocUnitsWide = 1000;
constexpr double kDocUnitsHigh = 1100;
// Design sizes in twips.
constexpr double kBackWidth = 8955, kBackHeight = 9015;
// Scroll steps over a page's height.
constexpr int kScrollSteps = 17;

// Twips to BackPic's 1000-unit scale: a 360-twip width becomes 360 / 8955 * 1000 ≈ 40.2 units, and
// 8535 twips becomes ≈ 953.1.
double backUnitsX(double twips) { return twips / kBackWidth * kBackUnits; }
double backUnitsY(double twips) { return twips / kBackHeight * kBackUnits; }

}  // namespace

Manual3Frm::Manual3Frm() {
  setCaption(QStringLiteral("操作マニュアル"));
  setBorderStyle(forms::vbFixedSingle);
  setClientSize(13110, 9705);
  setBackColor(kGrey);
  setFont(forms::kDefaultFaceName, 9);

  Label1 = new forms::Label(this);
  Label1->setFont(forms::kDefaultFaceName, 18);
  Label1->setCaption(QStringLiteral("Tavimo操作マニュアル"));
  Label1->setBounds(0, 0, 3855, 375);
  Label1->setBackColor(kGrey);
  Label1->setForeColor(0xC000C0);

  ItemNameLbl = new forms::Label(this);
  ItemNameLbl->setFont(forms::kDefaultFaceName, 14.25, true);
  ItemNameLbl->setBounds(5460, 60, 4155, 315);
  ItemNameLbl->setBackColor(kGrey);
  ItemNameLbl->setForeColor(0xC00000);

  IndexGrid = new flexgrid::FlexGrid(this);
  IndexGrid->setLeft(60);
  IndexGrid->setTop(540);
  IndexGrid->setWidth(3975);
  IndexGrid->setHeight(8835);
  IndexGrid->setFontName(forms::kDefaultFaceName);
  IndexGrid->setFontSize(11.25);
  IndexGrid->setFontBold(true);
  // Topic rows a finger's height.
  IndexGrid->setRowHeightMin(int(forms::pixelsToTwips(forms::kFingerPixels)));
  IndexGrid->setFixedRows(0);
  IndexGrid->setFixedCols(0);
  IndexGrid->setCols(1);
  IndexGrid->setRows(1);

  BackPic = new forms::PictureBox(this);
  BackPic->setBorderStyle(0);
  BackPic->setBounds(4140, 540, kBackWidth, kBackHeight);
  BackPic->setBackColor(0xFFFFFF);
  // From here on, BackPic's children DocPic and VScroll1 are placed in its 1000 x 1000 units,
  // hence the backUnitsX and backUnitsY conversions below.
  BackPic->setScale(0, 0, kBackUnits, kBackUnits);

  DocPic = new forms::PictureBox(BackPic);
  DocPic->setBorderStyle(0);
  DocPic->setBackColor(0xFFFFFF);
  DocPic->setBounds(0, 0, backUnitsX(8595), backUnitsY(8895));
  DocPic->setFont(forms::kDefaultFaceName, 11);
  DocPic->setForeColor(0x000000);

  DocImg = new forms::Image(DocPic);
  DocImg->setStretch(true);

  VScroll1 = new forms::VScrollBar(BackPic);
  // A finger's width (360 twips, 24 pixels), with its right edge where designed.
  VScroll1->setBounds(backUnitsX(8535), backUnitsY(60), backUnitsX(360), backUnitsY(8895));
  VScroll1->setMin(0);
  VScroll1->setMax(kScrollSteps);
  VScroll1->setSmallChange(1);
  VScroll1->setLargeChange(4);

  CloseCmd = new forms::Command3D(this);
  CloseCmd->setFont(forms::kDefaultFaceName, 9.75, true);
  CloseCmd->setCaption(QStringLiteral("閉じる(&C)"));
  CloseCmd->setBounds(11400, 120, 1335, 375);

  LoadDocCmd = new forms::CommandButton(this);
  LoadDocCmd->setCaption(QStringLiteral("LoadDoc"));
  LoadDocCmd->setBounds(10200, 120, 1035, 375);
  LoadDocCmd->setVisible(false);

  connect(IndexGrid, &flexgrid::FlexGrid::Click, this, &Manual3Frm::IndexGrid_Click);
  connect(VScroll1, &forms::VScrollBar::Change, this, &Manual3Frm::VScroll1_Change);
  connect(Label1, &forms::Label::Click, this, &Manual3Frm::Label1_Click);
  connect(LoadDocCmd, &forms::CommandButton::Click, this, &Manual3Frm::LoadDocCmd_Click);
  connect(CloseCmd, &forms::Command3D::Click, this, &Manual3Frm::CloseCmd_Click);
}

void Manual3Frm::Form_Load() {
  setTop(0);
  setLeft(500);
  IndexGrid->setColWidth(0, 3600);
  IndexGrid->setWidth(3950);
  BackPic->setScale(0, 0, kBackUnits, kBackUnits);
  DocPic->setScale(0, 0, kDocUnitsWide, kDocUnitsHigh);
  LoadManualIndex();
  // One row more than there are topics; ShownItem starts at row 0, which the first page click
  // recolours with the page colour.
  IndexGrid->setRows(index_.ItemCount + 1);
  FillManualIndex();
  ShownItem = 0;
}

void Manual3Frm::LoadManualIndex() { index_.load(TavimoBas.progFile("\\Pic\\Manual13.sdb")); }

// Rows outside the grid are ignored. The colour is set by moving the grid's current cell to (row,
// 0), so the current cell changes as a side effect.
void Manual3Frm::setTitleColor(int row, int64_t color) {
  if (row < 0 || row >= IndexGrid->rows()) return;
  IndexGrid->setRow(row);
  IndexGrid->setCol(0);
  IndexGrid->setCellForeColor(color);
}

void Manual3Frm::FillManualIndex() {
  for (int k = 0; k < index_.ItemCount; ++k) {
    if (k >= IndexGrid->rows()) break;  // a reload keeps the rows the grid has
    IndexGrid->setTextMatrix(k, 0, index_.ItemTitle[k]);
    if (index_.ItemKind[k] == 0)
      setTitleColor(k, kHeadingColor);
    else if (index_.ItemKind[k] == 1)
      setTitleColor(k, kPageColor);
  }
}

void Manual3Frm::IndexGrid_Click() {
  // Only rows of kind 1 open a page, but a heading click still changes SelectedItem, which the
  // reload button then redraws.
  SelectedItem = Variant(int16_t(IndexGrid->mouseRow()));
  const int selected = SelectedItem.toInt16();
  if (index_.ItemKind[selected] != 1) return;
  setTitleColor(ShownItem, kPageColor);
  setTitleColor(selected, kShownColor);
  DocPic->cls();
  ItemNameLbl->setCaption(IndexGrid->textMatrix(selected, 0));
  ShowManualPicture(selected);
  DrawManualText(selected);
  ShownItem = int16_t(selected);
}

void Manual3Frm::ShowManualPicture(int Item) {
  DocImg->setVisible(false);
  // The page's own scroll factor, before its scroll value moves the page.
  ScrollFactor = float(index_.ItemHeight[Item] / kScrollSteps);
  // For a page 3400 units high the factor is 3400 / 17 = 200, so a stored scroll of 4 sets
  // DocPic's top to -800 through VScroll1_Change.
  const int scroll = int(std::lrint(index_.ItemScroll[Item]));
  VScroll1->setValue(scroll);
  VScroll1_Change();  // also when the value stood there already
  DocPic->setHeight(index_.ItemHeight[Item]);
  // The scale is set again after the height changes, so the page's interior stays 1000 by 1100
  // units at any height.
  DocPic->setScale(0, 0, kDocUnitsWide, kDocUnitsHigh);
  DocImg->setBounds(30, 30, index_.ItemWidth[Item], index_.ItemHeight[Item]);
  const QString picture = index_.ItemPicture[Item];
  // When isSafePictureName rejects the name, nothing is loaded here, and the image is still made
  // visible.
  if (isSafePictureName(picture)) DocImg->loadPicture(TavimoBas.progFile("\\Pic\\" + picture));
  DocImg->setVisible(true);
}

void Manual3Frm::DrawManualText(int Item) {
  // An item's lines run from ItemFirstLine[Item] up to, but not including, ItemFirstLine[Item +
  // 1], so that table needs one entry past the item being drawn.
  if (Item >= index_.ItemCount) return;
  const double x = index_.ItemWidth[Item] + 50;
  DocPic->setFontSize(11);
  double y = 0;
  for (int n = index_.ItemFirstLine[Item]; n < index_.ItemFirstLine[Item + 1]; ++n) {
    // Each line moves down (LineGap + 1) * 30 before printing: gaps 0 and 2 put the first line at
    // 30 + 30 = 60 and the second at 30 + 120 = 150.
    y += (index_.LineGap[n] + 1) * 30;
    DocPic->setCurrentX(x);
    DocPic->setCurrentY(30 + y);
    DocPic->print(index_.LineText[n]);
  }
}

void Manual3Frm::VScroll1_Change() { DocPic->setTop(-VScroll1->value() * double(ScrollFactor)); }

void Manual3Frm::Label1_Click() { LoadDocCmd->setVisible(!LoadDocCmd->isVisibleTo(this)); }

// Reads the index again and redraws SelectedItem, even a heading. The refill recolours the rows by
// kind, so the shown row loses its shown colour.
void Manual3Frm::LoadDocCmd_Click() {
  LoadManualIndex();
  FillManualIndex();
  DocPic->cls();
  const int selected = SelectedItem.toInt16();
  ItemNameLbl->setCaption(IndexGrid->textMatrix(selected, 0));
  ShowManualPicture(selected);
  DrawManualText(selected);
}

void Manual3Frm::CloseCmd_Click() { unload(); }
