// The list window's open cell editor as the list's own commands see it: storing
// its text, hiding it with every pick grid and calendar, the grid's right-button
// press and scroll, the two automatic-input switches and the address search
// method labels.
#include "core/TavimoBas.h"
#include "memberlist/EntryLink.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/MsgBox.h"

namespace {

constexpr int kGrowLimit = 10000;  // scrolling adds rows only below this count
constexpr int kRowsBelowTop = 50;  // rows kept from the top visible row on

constexpr int64_t kMethodBack = 0xFDAEE1;
constexpr int64_t kMethodFore = 0xC00000;
constexpr int64_t kChosenBack = 0xFF0080;
constexpr int64_t kChosenFore = 0xCADBFF;

}  // namespace

void ShowListFrm::CommitCellEdit() {
  forms::TextBox* editor = InpuTxt.at(CurrentCol);
  if (!editor || !editor->visible()) return;
  const QString old = MemberGrid->textMatrix(CurrentRow, CurrentCol);
  MemberGrid->setTextMatrix(CurrentRow, CurrentCol, editor->text());
  RecordBeforeData2(CurrentRow, CurrentCol, old);
  editor->hide();
  if (EditCount < 32767) ++EditCount;
}

void ShowListFrm::HideCellEditors() {
  for (auto& [index, editor] : InpuTxt) editor->hide();
  for (auto* site : {SetKanjiName1.get(), SetPostNum41.get(), SetAddress61.get(), InsertKanjiCtl1.get()})
    site->setProperty("GridVisible", Variant(false));
  Calender41OCX1->setVisible(false);
  Calender41OCX2->setVisible(false);
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  CellEditorShown = false;
}

void ShowListFrm::MemberGrid_MouseDown(int Button, int Shift, float X, float Y) {
  TavimoBas.CellEditActive = 0;
  if (Button != flexgrid::RightButton) return;
  const int c = MemberGrid->mouseCol();
  const int r = MemberGrid->mouseRow();
  const int n = MemberGrid->rows();
  if (c == 0 && r > 0 && r < n) {
    PaintClickedRow(r, TavimoBas.ModifyRowNum, 1, n);
    TavimoBas.ModifyRowNum = int16_t(r);
    InsertOneLineMenu->setEnabled(true);
    CommitCellEdit();
    HideCellEditors();
  }
  ClickedCol = c;
  ClickedRow = int16_t(r);
}

void ShowListFrm::MemberGrid_Scroll() {
  const int top = MemberGrid->topRow();
  const int n = MemberGrid->rows();
  if (top + kRowsBelowTop > n && n < kGrowLimit) {
    MemberGrid->setRows(top + kRowsBelowTop);
    PaintGridColor(n, top + kRowsBelowTop - 1);
  }
}

void ShowListFrm::SetAutoInpChk_Click() {
  if (FirstActivateFlag) return;
  const int v = SetAutoInpChk->value();
  if (v == 0 || v == 1) {
    TavimoBas.NameAutoInput = Variant(int16_t(v));
    InpuTxt(1).setIMEMode(v == 0 ? 5 : 0);
    CommitCellEdit();
    HideCellEditors();
    PaintNameInputColumns();
  }
  TavimoBas.CellEditActive = 0;
}

void ShowListFrm::SetAutoInp2Chk_Click() {
  if (FirstActivateFlag) return;
  const int v = SetAutoInp2Chk->value();
  if (v != 0 && v != 1) return;
  TavimoBas.AddressAutoInput = int16_t(v);
  InpuTxt(4).setIMEMode(v == 0 ? 5 : 0);
  CommitCellEdit();
  HideCellEditors();
  PaintAdrInputColumn();
}

void ShowListFrm::SetAutoInpChk_MouseMove() { TavimoBas.CellEditActive = 0; }

// The switch columns are repainted down to the grid's last row, so that rows
// added since the file was loaded follow the switch too.
void ShowListFrm::PaintNameInputColumns() {
  const int64_t colour = IsInputColumn(1) ? InputColumnColor : WhiteColor;
  MemberGrid->setVisible(false);
  for (int r = 1; r <= MemberGrid->rows() - 1; ++r) {
    PaintCell(r, 1, colour);
    PaintCell(r, 2, colour);
  }
  MemberGrid->setVisible(true);
}

void ShowListFrm::PaintAdrInputColumn() {
  const int64_t colour = IsInputColumn(4) ? InputColumnColor : WhiteColor;
  MemberGrid->setVisible(false);
  for (int r = 1; r <= MemberGrid->rows() - 1; ++r) PaintCell(r, 4, colour);
  MemberGrid->setVisible(true);
}

void ShowListFrm::AdrSearchMethodLbl_Click(int Index) {
  CommitCellEdit();
  HideCellEditors();
  SettingAdrSearchMethod1(Index);
}

void ShowListFrm::PaintMethodLabels(int Index) {
  for (auto& [i, label] : AdrSearchMethodLbl) {
    label->setBackColor(kMethodBack);
    label->setForeColor(kMethodFore);
  }
  if (forms::Label* chosen = AdrSearchMethodLbl.at(Index)) {
    chosen->setBackColor(kChosenBack);
    chosen->setForeColor(kChosenFore);
  }
}

void ShowListFrm::SetMethodCaptions() {
  const int pref = TavimoBas.DefaultPrefNo.toInt16();
  const QString name = pref >= 1 && pref <= 47 ? TavimoBas.PrefNames[pref - 1] : QString();
  AdrSearchMethodLbl(2).setCaption(QStringLiteral(" 3.") + name + QString::fromUtf16(u"の市区郡から"));
  AdrSearchMethodLbl(3).setCaption(QStringLiteral(" 4.") + name + QString::fromUtf16(u"の町村から"));
}

void ShowListFrm::SettingAdrSearchMethod1(const Variant& Index) {
  const int index = Index.toInt16();
  PaintMethodLabels(index);
  if (index < 0 || index > 3) return;
  if (index >= 2 && forms::MsgBox(QString::fromUtf16(u"設定都道府県を変更しますか？"), forms::vbYesNo,
                                  QStringLiteral("Tavimo")) == forms::vbYes) {
    entrylink::ChoosePrefecture();
    SetAddress61->setProperty("CurrentPrefecture", Variant(TavimoBas.DefaultPrefNo.toInt16()));
    TavimoBas.AdrSearchMethod = int16_t(index + 1);
    SetAddress61->setProperty("SearchAdrType", Variant(int16_t(index + 1)));
    entrylink::ApplyAdrSearchMethod(index);
    SetMethodCaptions();
    return;
  }
  TavimoBas.AdrSearchMethod = int16_t(index + 1);
  SetAddress61->setProperty("SearchAdrType", Variant(int16_t(index + 1)));
  entrylink::ApplyAdrSearchMethod(index);
}

void ShowListFrm::SettingAdrSearchMethod2(const Variant& Index) {
  const int index = Index.toInt16();
  PaintMethodLabels(index);
  if (index >= 0 && index <= 3) {
    if (index >= 2) SetAddress61->setProperty("CurrentPrefecture", Variant(TavimoBas.DefaultPrefNo.toInt16()));
    TavimoBas.AdrSearchMethod = int16_t(index + 1);
    SetAddress61->setProperty("SearchAdrType", Variant(int16_t(index + 1)));
  }
  SetMethodCaptions();
}
