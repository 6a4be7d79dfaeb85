/*
 * Implements the single-kanji picker on the look-up grid base. A reading typed into InputTxt, or
 * passed to SetInsertKanji, is looked up in this instance's dictionary. The raw candidates are
 * sorted and stripped of repeats in the hidden TempGrid, and the result fills InsertNameGrid. A
 * pick either writes the kanji into InputTxt or, in host mode, raises OutOneKanji, and then hides
 * the grid. A dictionary load starts when OneKanjiKanaDB is set, and the next dictionary() call
 * takes its result. Before that, searches run on the default-constructed table.
 */
#include "controls/insertkanji/InsertKanjiCtl.h"

#include <algorithm>

#include "controls/insertkanji/InsertKanjiBas.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"

namespace {

constexpr int kEnter = 13, kBackspace = 8, kDown = 40;
// The most rows the grid is sized for: 40 kanji size it for 15 rows, while 6 kanji size it for 6.
constexpr int kMaxShownRows = 15;
// The 16-bit automation booleans: True is -1 and False is 0.
constexpr int16_t kTrue = -1, kFalse = 0;
// The default path is stored at construction but not loaded until OneKanjiKanaDB is set.
const QString kDefaultDictionary = QStringLiteral("d:\\Morvath\\Brindel\\data0\\OneKanjiFrigana.sdb");

// The 16-bit value of a flag as the host passed it ("True" and "False" as texts too).
int16_t flagOf(const Variant& v) {
  // A text of "True" or "False", in any case and with surrounding spaces trimmed, maps to -1 or 0.
  // Every other value, text included, falls through to toInt16.
  if (const QString* text = v.textIf()) {
    const QString t = text->trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return kTrue;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return kFalse;
  }
  return v.toInt16();
}

// Only -1 and 0 count as flags, so a value such as 1 leaves the visibility unchanged.
bool isFlag(int16_t v) { return v == kTrue || v == kFalse; }

}  // namespace

InsertKanjiCtl::InsertKanjiCtl(QWidget* parent) : LookUpGridControl(parent) {
  setSizeTwips(1875, 3375);

  InputTxt = new forms::TextBox(this);
  InputTxt->setObjectName("InputTxt");
  InputTxt->setBounds(0, 0, 1035, 315);
  InputTxt->setFont(forms::kDefaultFace, 12);
  InputTxt->setBackColor(0xD0FFD0);
  InputTxt->setIMEMode(forms::vbIMEKatakana);
  addOwnBox(InputTxt);
  // Enter on KeyDown runs a search. On KeyUp, Backspace hides the grid and Down moves into a shown
  // grid.
  connect(InputTxt, &forms::TextBox::KeyDown, this, [this](int& k, int s) { InputTxt_KeyDown(k, s); });
  connect(InputTxt, &forms::TextBox::KeyUp, this, [this](int& k, int s) { InputTxt_KeyUp(k, s); });

  InsertNameGrid = makePickGrid("InsertNameGrid");
  InsertNameGrid->setCols(1);
  InsertNameGrid->setRows(10);
  InsertNameGrid->setBounds(0, 300, 1875, 3075);
  InsertNameGrid->setFont(forms::kDefaultFace, 12);
  InsertNameGrid->setBackColor(0xFEFFE8);
  setNameColumn(0);
  setKeyRules(KeyRules{.spaceSteps = false});

  // A hidden grid used only to sort the candidates in the grid's own text order before they are
  // shown.
  TempGrid = new flexgrid::FlexGrid(this);
  TempGrid->setObjectName("TempGrid");
  TempGrid->setFixedRows(0);
  TempGrid->setFixedCols(0);
  TempGrid->setCols(2);
  TempGrid->setBounds(120, 3780, 1215, 1215);
  TempGrid->setFont(forms::kDefaultFace, 9);

  // The instance's start: font 12, the built-in dictionary path (not loaded),
  // offsets 315 and 0, the row height at that font, the grid 600 wide with its
  // column a finger's width inside its grid line, both grids hidden.
  GridFontSize = 12;
  DictionaryPath = kDefaultDictionary;
  GridTopOffset = 315;
  GridLeftOffset = 0;
  // Read after GridFontSize is set, so the row height matches font 12.
  readGridRowHeight();
  InsertNameGrid->setColWidth(0, int(forms::kFingerTwips + forms::kTwipsPerPixel));
  InsertNameGrid->setWidth(600);
  InsertNameGrid->setVisible(false);
  TempGrid->setVisible(false);
}

// ---- Properties -----------------------------------------------------------------

QString InsertKanjiCtl::gridFontText() { return Variant(GridFont()).toString(); }

// A numeric Variant is used as it is. A text is trimmed and parsed, so " 14 " gives 14. A text
// such as "big" throws TypeMismatch before anything changes.
void InsertKanjiCtl::letGridFontText(const Variant& value) {
  bool number = value.isNumeric();
  double size = value.toDouble();
  if (const QString* text = value.textIf()) size = text->trimmed().toDouble(&number);
  if (!number) throw automation::CallError(automation::Status::TypeMismatch);
  LetGridFont(float(size));
}

void InsertKanjiCtl::LetOneKanjiKanaDB(const QString& path) {
  DictionaryPath = path;
  propertyChanged(QStringLiteral("OneKanjiKanaDB"));
  // The lambda captures its own copy of the path, so a later set does not alter a load already
  // under way. Each set starts a fresh load.
  Loading.start([path] { return InsertKanjiBas::LoadOneKanjiDB(path); });
}

const lookupdata::KanaKanjiTable& InsertKanjiCtl::dictionary() {
  // When a load has been started, its result replaces Table before the table is returned. Table is
  // dereferenced, so it must never be null.
  if (Loading.started()) Table = Loading.take();
  return *Table;
}

void InsertKanjiCtl::letStoredGridTopOffset(float twips) {
  // Only stored and reported. The grid moves to this offset at the next VisibleText True, not now.
  GridTopOffset = twips;
  propertyChanged(QStringLiteral("GridTopOffset"));
}

void InsertKanjiCtl::letStoredGridLeftOffset(float twips) {
  // Only stored and reported. Nothing in this control reads it.
  GridLeftOffset = twips;
  propertyChanged(QStringLiteral("GridLeftOffset"));
}

void InsertKanjiCtl::letVisibleTextFlag(const Variant& value) {
  const int16_t flag = flagOf(value);
  // A flag is kept as a bool, and any other value is kept raw so that the getter returns what was
  // set. For example, 5 is kept, the change is reported, and the visibility stays as it was.
  VisibleTextSet = isFlag(flag) ? Variant(flag == kTrue) : value;
  if (isFlag(flag))
    LetVisibleText(flag == kTrue);  // reports the change, places the grid
  else
    propertyChanged(QStringLiteral("VisibleText"));
}

void InsertKanjiCtl::letGridVisibleFlag(const Variant& value) {
  const int16_t flag = flagOf(value);
  // Unlike VisibleText, a value that is not a flag is not kept. Only the change is reported.
  if (isFlag(flag))
    LetGridVisible(flag == kTrue);
  else
    propertyChanged(QStringLiteral("GridVisible"));
}

void InsertKanjiCtl::inGridFocusChecked() {
  // InGridFocus runs first, so its selection and current cell are set even when the call then
  // fails.
  InGridFocus();
  if (!InsertNameGrid->visible()) throw automation::CallError(automation::Status::Failed);
}

// ---- Candidate search ---------------------------------------------------------

void InsertKanjiCtl::clearAndHideGrid() {
  // Dropping every row leaves no kanji of an earlier reading that could be picked while the grid
  // is hidden.
  InsertNameGrid->setRows(0);
  InsertNameGrid->setVisible(false);
}

void InsertKanjiCtl::SetInsertKanji(const QString& KeyChr) {
  // Taking the dictionary here is what waits on a pending load, so the first search after a set
  // sees the new file.
  const QStringList raw = InsertKanjiBas::findOneKanji(dictionary(), KeyChr);
  if (raw.isEmpty()) {
    clearAndHideGrid();
    return;
  }
  // Sort the candidates in the hidden grid, in the grid's text order.
  TempGrid->clear();
  TempGrid->setRows(int(raw.size()));
  for (int i = 0; i < raw.size(); ++i) TempGrid->setTextMatrix(i, 0, raw[i]);
  // Row and column are set to 0 so that the sort keys on column 0 from the first row.
  TempGrid->setRow(0);
  TempGrid->setCol(0);
  TempGrid->sort(flexgrid::SortStringNoCaseAscending);

  // Copy without repeats; an empty kanji is never offered.
  QStringList kanji;
  QString previous;
  // Repeats are removed by comparing neighbours, which works only because the sort put equal kanji
  // together. Because previous starts empty, an empty first kanji is never added.
  for (int i = 0; i < TempGrid->rows(); ++i) {
    const QString t = TempGrid->textMatrix(i, 0);
    if (t != previous) kanji << t;
    previous = t;
  }
  // Drops any empty kanji still left after the copy.
  kanji.removeAll(QString());
  if (kanji.isEmpty()) {
    clearAndHideGrid();
    return;
  }
  // Emptying the grid first leaves no text of an earlier, longer list in the new rows.
  InsertNameGrid->setRows(0);
  InsertNameGrid->setRows(int(kanji.size()));
  for (int i = 0; i < kanji.size(); ++i) InsertNameGrid->setTextMatrix(i, 0, kanji[i]);

  // The shown row count is capped at 15, so 40 kanji size the grid for 15 rows.
  sizeGridForRows(std::min<int>(int(kanji.size()), kMaxShownRows));
  InsertNameGrid->setVisible(true);
  openAtFirstRow();
  // Push is raised only after the grid is filled, shown and opened at its first row.
  raisePush();
}

// ---- Picks, keys, focus ---------------------------------------------------------

void InsertKanjiCtl::pickCurrentRow(PickBy) {
  const QString k = InsertNameGrid->textMatrix(InsertNameGrid->row(), 0);
  // A pick on a row with no kanji does nothing, and the grid stays open.
  if (k.isEmpty()) return;  // no kanji on that row: nothing to insert
  // In host mode the kanji goes out through OutOneKanji. Otherwise it replaces the box text, with
  // the caret placed after it.
  if (HostMode()) {
    raiseEvent(QStringLiteral("OutOneKanji"), {Variant(k)});
  } else {
    InputTxt->setText(k);
    InputTxt->setSelStart(int(k.size()));
    InputTxt->setFocus();
  }
  // Every pick that inserts a kanji ends with the selection idle and the grid hidden.
  setGridSelectionMode(GridSelection::Idle);
  InsertNameGrid->setVisible(false);
}

void InsertKanjiCtl::handFocusBack() {
  // In host mode the focus goes back to the host through OutGridFocus. Otherwise the caret goes to
  // the end of InputTxt.
  if (HostMode()) {
    raiseOutGridFocus();
    return;
  }
  InputTxt->setSelStart(int(InputTxt->text().size()));
  InputTxt->setFocus();
}

void InsertKanjiCtl::InputTxt_KeyDown(int& keyCode, int) {
  // The whole box text is taken as the reading.
  if (keyCode == kEnter) SetInsertKanji(InputTxt->text());
}

void InsertKanjiCtl::InputTxt_KeyUp(int& keyCode, int) {
  if (keyCode == kBackspace) {
    // Backspace only hides the grid. Its rows stay until the next search.
    InsertNameGrid->setVisible(false);
  } else if (keyCode == kDown && InsertNameGrid->visible()) {
    InGridFocus();
  }
}
