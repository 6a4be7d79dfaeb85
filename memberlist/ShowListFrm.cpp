#include "memberlist/ShowListFrm.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "core/TavimoBas.h"
#include "listediting/CellEditors.h"
#include "lookupkit/AdrMethodLabels.h"
#include "memberlist/EntryLink.h"
#include "memberlist/SearchNameFrm.h"
#include "memberlist/SortFrm.h"
#include "platform/forms/HeldPress.h"
#include "platform/forms/Units.h"

namespace {

const QString kListFont = QStringLiteral("ＭＳ Ｐゴシック");

// Designed places (twips) that a resize keeps in step: the grid's width, the
// buttons' row, the inner height and the caption-less Command1 in the
// bottom-right corner.
constexpr double kGridWidth = 14175;
constexpr double kButtonTop = 9600;
constexpr double kClientHeight = 10545;
constexpr double kCommand1Left = 14160, kCommand1Top = 10260;
// The two switches under the grid, 24 pixels high each: the grid gives up 120
// twips of its height to the room they take.
constexpr double kSwitchHeight = 360;
constexpr double kGridBelow = 1455 + 120;
constexpr double kNameSwitchAbove = 1140, kAddressSwitchAbove = 760;

struct ColumnDesign {
  int width;
  const char16_t* title;  // null: no title
};

// Columns 0-23 of the grid (column 24 keeps the grid's default width).
constexpr ColumnDesign kColumns[24] = {
    {650, u"番号"},      {1800, u"フリガナ"}, {1500, u"名前"},    {1300, u"郵便番号"},
    {3000, u"住所(1)"},  {2000, u"住所(2)"},  {2000, u"住所(3)"}, {2000, u"メールアドレス"},
    {800, u"入会年"},    {500, u"月"},        {500, u"日"},       {1600, u"自宅電話"},
    {1600, u"会社電話"}, {1600, u"FAX"},      {900, u"DM(1/2)"},  {800, u"年代"},
    {800, u"前後半"},    {800, u"誕生年"},    {500, u"月"},       {500, u"日"},
    {800, nullptr},      {800, nullptr},      {800, u"入力順"},   {800, nullptr},
};

forms::Command3D* makeButton(QWidget* parent, const char16_t* caption, double left, double width) {
  auto* b = new forms::Command3D(parent);
  b->setCaption(QString::fromUtf16(caption));
  b->setFont(kListFont, 11.25);
  b->setBounds(left, kButtonTop, width, 375);
  return b;
}

forms::CheckBox* makeCheck(QWidget* parent, const char16_t* caption, double top) {
  auto* c = new forms::CheckBox(parent);
  c->setCaption(QString::fromUtf16(caption));
  c->setFont(kListFont, 11.25);
  c->setBackColor(ShowListFrm::WindowColor);
  // A finger's size: the whole switch, its caption included, takes the tap,
  // and its box is drawn large enough to be seen under the finger.
  c->setBounds(120, top, 1815, kSwitchHeight);
  c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 18px; height: 18px; }"));
  return c;
}

}  // namespace

ShowListFrm::ShowListFrm() {
  setCaption(QString::fromUtf16(u"一覧表示"));
  setClientSize(15240, 10545);
  setBackColor(WindowColor);
  setFont(kListFont, 9);

  HeaderPnl = new forms::Panel3D(this);
  HeaderPnl->setCaption(QString::fromUtf16(u"会員一覧"));
  HeaderPnl->setFont(kListFont, 12, true);
  HeaderPnl->setBounds(180, 0, 2355, 435);

  SelectAdrFlm = new forms::Frame3D(this);
  SelectAdrFlm->setBackColor(WindowColor);
  // Its labels a finger's height, the frame ending where the grid begins.
  SelectAdrFlm->setBounds(2820, 30, 10335, 390);
  const char16_t* methodCaptions[4] = {u" 1.全国の都道府県から", u" 2.全国の市区郡から", u"市区郡から",
                                       u"町村から"};
  for (int i = 0; i < 4; ++i) {
    auto* label = AdrSearchMethodLbl.add(i, new forms::Label(SelectAdrFlm));
    label->setCaption(QString::fromUtf16(methodCaptions[i]));
    label->setFont(kListFont, 11.25, true);
    label->setBounds(120 + 2520 * i, 15, 2475, forms::pixelsToTwips(forms::kFingerPixels));
  }
  adrmethod::paint(AdrSearchMethodLbl, -1, WindowColor);

  MemberGrid = new flexgrid::FlexGrid(this);
  MemberGrid->setCols(25);
  MemberGrid->setRows(1000);
  MemberGrid->setFixedRows(1);
  MemberGrid->setFixedCols(1);
  MemberGrid->setFontName(kListFont);
  MemberGrid->setFontSize(11.25);
  // Rows a finger can hit: 24 pixels at the least.
  MemberGrid->setRowHeightMin(int(forms::pixelsToTwips(forms::kFingerPixels)));
  MemberGrid->setLeft(0);
  MemberGrid->setTop(420);
  MemberGrid->setWidth(kGridWidth);
  MemberGrid->setHeight(9015);
  // The row menu and the list's menu by touch: a press held on a cell.
  forms::giveHeldPress(MemberGrid->viewport());

  SortCmd = makeButton(this, u"並び替え", 2040, 1455);
  SearchCmd = makeButton(this, u"検索", 3540, 1455);
  ReturnDataCmd = makeButton(this, u"戻す", 5040, 1035);
  AgainDataCmd = makeButton(this, u"前へ", 6120, 975);
  DispTopOrBottomCmd = makeButton(this, u"最下位データ", 7140, 1695);
  DispKeyCmd = makeButton(this, u"キー表示", 8880, 1515);
  SaveDataCmd = makeButton(this, u"保存", 10440, 1515);
  HideFormCmd = makeButton(this, u"閉じる", 12000, 1575);
  SetAutoInpChk = makeCheck(this, u"名前自動入力", 9720);
  SetAutoInp2Chk = makeCheck(this, u"住所自動入力", 10080);
  Command1 = new forms::CommandButton(this);
  Command1->setBounds(kCommand1Left, kCommand1Top, 195, 195);

  for (int i = 1; i <= 22; ++i) {
    auto* editor = InpuTxt.add(i, new forms::TextBox(this));
    editor->setFont(kListFont, 11.25);
    editor->hide();
  }
  Timer1 = new forms::Timer(this);
  Timer1->setEnabled(false);
  CommonDialog1 = new forms::CommonDialog(this);

  // Lists and calendars open right at their cell's row.
  kit = std::make_unique<lookupkit::LookUpKit>(this,
                                               lookupkit::Params{11, QStringLiteral("Calender41OCX1"), 0});
  KanaABCQuorinOCX1 =
      std::make_unique<automation::ControlSite>(this, "Travik.KanaABCQuorinOCX", "KanaABCQuorinOCX1");
  cells = std::make_unique<CellEditors>(*this);
  // The lists and calendars keep clear of the buttons and switches, and of
  // the keyboard's pads wherever they stand: every task here types with them.
  kit->keepClearOf(buttonsAndSwitches());
  QWidget* keys = KanaABCQuorinOCX1->control();
  for (lookupkit::Grid grid :
       {lookupkit::Grid::name, lookupkit::Grid::postal, lookupkit::Grid::address, lookupkit::Grid::picker})
    kit->keysOf(grid, {keys});
  for (lookupkit::Calendar calendar : {lookupkit::Calendar::join, lookupkit::Calendar::birth})
    kit->keysOf(calendar, {keys});
  // What a cell tells stands beside it, over no list or calendar on show.
  std::vector<forms::TextBox*> editors;
  for (int i = 1; i <= 22; ++i) editors.push_back(&InpuTxt(i));
  kit->placeNoticesOf(editors);

  MenusMenu = new forms::Menu(QStringLiteral("Menus"), this);
  ModefyDataMenu = MenusMenu->addItem(QString::fromUtf16(u"１行修正(&C)"));
  MenusMenu->addItem(QStringLiteral("-"));
  ReturnMenu = MenusMenu->addItem(QString::fromUtf16(u"戻す(&R)"));
  GoBackMenu = MenusMenu->addItem(QString::fromUtf16(u"前へ(&F)"));
  MenusMenu->addItem(QStringLiteral("-"));
  InsertOneLineMenu = MenusMenu->addItem(QString::fromUtf16(u"１行挿入(&I)"));
  DeleteOneLineMenu = MenusMenu->addItem(QString::fromUtf16(u"１行削除(&D)"));
  MenusMenu->addItem(QStringLiteral("-"));
  DisplayKeyMenu = MenusMenu->addItem(QString::fromUtf16(u"キー表示(&K)"));
  PrintMenu = MenusMenu->addItem(QString::fromUtf16(u"印刷(&P)"));
  SaveMenu = MenusMenu->addItem(QString::fromUtf16(u"保存(&S)"));

  connect(HeaderPnl, &forms::Panel3D::Click, this, [this] { HeaderPnl_Click(); });
  connect(MemberGrid, &flexgrid::FlexGrid::MouseDown, this,
          [this](int b, int s, float x, float y) { MemberGrid_MouseDown(b, s, x, y); });
  connect(MemberGrid, &flexgrid::FlexGrid::Scroll, this, [this] { MemberGrid_Scroll(); });
  connect(SetAutoInpChk, &forms::CheckBox::Click, this, [this] { SetAutoInpChk_Click(); });
  connect(SetAutoInp2Chk, &forms::CheckBox::Click, this, [this] { SetAutoInp2Chk_Click(); });
  connect(SetAutoInpChk, &forms::CheckBox::MouseMove, this, [this] { SetAutoInpChk_MouseMove(); });
  connect(SaveDataCmd, &forms::Command3D::Click, this, [this] { SaveDataCmd_Click(); });
  connect(SaveDataCmd, &forms::Command3D::MouseMove, this, [this] { SaveDataCmd_MouseMove(); });
  AdrSearchMethodLbl.connect(&forms::Label::Click, this,
                             [this](int index) { AdrSearchMethodLbl_Click(index); });
  wireListOperations();
  wireCellEditing();
}

ShowListFrm::~ShowListFrm() { delete toolWindowsWatch_.data(); }

void ShowListFrm::Form_Load() {
  setTop(0);
  setLeft(0);
  LoadMemberData();
  SetGridHeader();
  FirstActivateFlag = true;
  for (int c = 1; c <= 19; ++c) MemberGrid->setColAlignment(c, flexgrid::AlignLeftTop);
  TavimoBas.ModifyDataMode = kFalse;
  TavimoBas.ModifyRowNum = 0;
  DeletedRowCount = 0;
  for (auto& [index, label] : AdrSearchMethodLbl) {
    label->setMouseIcon(TavimoBas.progFile(QStringLiteral("\\ProgDB\\Push.Ico")));
    label->setMousePointer(forms::vbCustom);
  }
  TavimoBas.ShiftKeySts = Variant(int16_t(1));
  TavimoBas.CellEditActive = 0;
  // The switches: IME mode 5 (full-width katakana) while off, 0 while on.
  if (switchIs(TavimoBas.NameAutoInput, 0)) {
    SetAutoInpChk->setValue(0);
    InpuTxt(1).setIMEMode(5);
  } else if (switchIs(TavimoBas.NameAutoInput, 1)) {
    SetAutoInpChk->setValue(1);
    InpuTxt(1).setIMEMode(0);
  }
  if (TavimoBas.AddressAutoInput == 0) {
    SetAutoInp2Chk->setValue(0);
    InpuTxt(4).setIMEMode(5);
  } else if (TavimoBas.AddressAutoInput == 1) {
    SetAutoInp2Chk->setValue(1);
    InpuTxt(4).setIMEMode(0);
  }
  cells->reset();  // every editor hidden, none open

  kit->setUp();
  kit->bind(*cells);
  kit->SetAddress61->setProperty("SearchAdrType", Variant(TavimoBas.AdrSearchMethod));
  kit->SetAddress61->setProperty("CurrentPrefecture", Variant(TavimoBas.DefaultPrefNo.toInt16()));
  ReturnDataCmd->setEnabled(false);
  AgainDataCmd->setEnabled(false);
  showKeyboardPads(false);
}

void ShowListFrm::Form_Activate() {
  if (!FirstActivateFlag) return;
  MemberRowHeight = float(std::round(MemberGrid->rowHeight(1)));
  MemberGridLeft = MemberGrid->left();
  MemberGridTop = float(MemberGrid->top());
  ListFormHeight = height();
  FirstActivateFlag = false;
}

// The grid and the buttons move where they stand, shown: the grid or the
// switch the user works in keeps the focus and the keys typed meanwhile.
void ShowListFrm::Form_Resize() {
  const double w = width();
  const double h = height();
  if (h >= kGridBelow && w >= 225) {
    MemberGrid->setHeight(h - kGridBelow);
    MemberGrid->setWidth(w - 225);
  }
  MemberGridTop = float(MemberGrid->top());
  MemberGridLeft = MemberGrid->left();
  for (forms::Command3D* b : {ReturnDataCmd, AgainDataCmd, DispKeyCmd, SaveDataCmd, HideFormCmd, SearchCmd,
                              SortCmd, DispTopOrBottomCmd})
    b->setTop(h - 900);
  SetAutoInpChk->setTop(h - kNameSwitchAbove);
  SetAutoInp2Chk->setTop(h - kAddressSwitchAbove);
  // Command1 keeps its designed corner: under the grid's right end, as far
  // above the bottom edge as designed. Left where it was, it would stand over
  // the grid's rows of a larger window.
  Command1->setLeft(MemberGrid->left() + MemberGrid->width() + (kCommand1Left - kGridWidth));
  Command1->setTop(scaleHeight() - (kClientHeight - kCommand1Top));
}

void ShowListFrm::Form_QueryUnload(int& cancel, int unloadMode) {
  if (TavimoBas.QuittingFlag == kTrue) {
    forms::unloadWindow<SearchNameFrm>();
    forms::unloadWindow<SortFrm>();
    return;
  }
  // Closing takes the same way as the close button, and only hides the window.
  HideFormCmd_Click();
  cancel = 1;
}

void ShowListFrm::Form_Click() {
  CommitCellEdit();
  HideCellEditors();
}

void ShowListFrm::HeaderPnl_Click() {
  CommitCellEdit();
  HideCellEditors();
}

int ShowListFrm::GetNextMemberNum() const {
  // Counting the readings would name a member's row whenever a row without a
  // reading lies between members; the row after the last member never does.
  const int rows = MemberGrid->rows();
  int last = 0;
  for (int r = 1; r <= rows - 1; ++r)
    if (!MemberGrid->textAt(r, 1).isEmpty()) last = r;
  return last + 1;
}

void ShowListFrm::SetGridHeader() {
  for (int c = 0; c < 24; ++c) {
    MemberGrid->setColWidth(c, kColumns[c].width);
    if (kColumns[c].title) MemberGrid->setTextMatrix(0, c, QString::fromUtf16(kColumns[c].title));
  }
  fitNumberColumn();
}

// The number column holds four digits at its designed width; a list that runs
// past row 9999, or whose member numbers do, widens it by one digit's width for
// each further digit, so that every number shows whole.
void ShowListFrm::fitNumberColumn() {
  constexpr int kDesignedDigits = 4;
  const int digits =
      std::max(int(QString::number(std::max(1, MemberGrid->rows() - 1)).size()), memberNumberDigits());
  const double digitTwips = QFontMetricsF(MemberGrid->font()).horizontalAdvance(QLatin1Char('0')) * 15.0;
  const int width = kColumns[0].width + int(std::ceil(std::max(0, digits - kDesignedDigits) * digitTwips));
  if (MemberGrid->colWidth(0) < width) MemberGrid->setColWidth(0, width);
}
