/*
 * Implements the kana-to-kanji name picker on the look-up grid base. The furigana box and the
 * kanji box are split into a family part and a given part. Each part drives a chain of NameGrid
 * lists read from SetNameBas tables: two-kana prefixes, then three-kana prefixes, then readings,
 * then the spellings of one reading. From the kanji box, the chain is names by their head kanji.
 * GridMode records the list on show: the units 1 to 5 name the step, and 10 is added for the given
 * part. pickCurrentRow reads GridMode to choose the next list or to finish the name, which goes
 * into both boxes or, in host mode, out through OutKanaKanjiName.
 */
#include "controls/kanjiname/SetKanjiName.h"

#include <optional>

#include "common/FieldSplitter.h"
#include "platform/automation/TypeInfo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"

using namespace namedict;

namespace {

constexpr int kBackspace = 8, kEnter = 13, kSpace = 32, kDown = 40;
// Joins the family and given parts in both boxes.
const QString kIdeographicSpace = QStringLiteral(u"\u3000");

bool isFamily(Part part) { return part == Part::Family; }

// A flag as the host passes it: True or False, or nothing for any other value.
std::optional<bool> flagOf(const Variant& v) {
  // A Boolean is taken as it is. Among numbers only -1 and 0 count. Texts must equal "True" or
  // "False" in any case, and unlike the single-kanji control they are not trimmed. Anything else,
  // such as 1, gives nothing.
  if (v.kind() == Variant::Kind::Boolean) return v.toBool();
  if (v.isNumeric()) {
    if (v.toDouble() == -1) return true;
    if (v.toDouble() == 0) return false;
    return std::nullopt;
  }
  const QString t = v.toString();
  if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

}  // namespace

SetKanjiName::SetKanjiName(QWidget* parent) : LookUpGridControl(parent), Bas(std::make_unique<SetNameBas>()) {
  setSizeTwips(1935, 6435);
  FuriganaNameTxt = new forms::TextBox(this);
  FuriganaNameTxt->setObjectName(QStringLiteral("FuriganaNameTxt"));
  FuriganaNameTxt->setBounds(0, 0, 1515, 315);
  FuriganaNameTxt->setBackColor(0xC0FFFF);
  FuriganaNameTxt->setFont(forms::kDefaultFace, 9.75);
  FuriganaNameTxt->setTabIndex(0);
  FuriganaNameTxt->setIMEMode(forms::vbIMEKatakanaDbl);
  KanjiNameTxt = new forms::TextBox(this);
  KanjiNameTxt->setObjectName(QStringLiteral("KanjiNameTxt"));
  KanjiNameTxt->setBounds(0, 300, 1515, 315);
  KanjiNameTxt->setBackColor(0xFFFFC0);
  KanjiNameTxt->setFont(forms::kDefaultFace, 11.25);
  KanjiNameTxt->setTabIndex(1);
  KanjiNameTxt->setIMEMode(forms::vbIMEKatakanaDbl);
  addOwnBox(FuriganaNameTxt);
  addOwnBox(KanjiNameTxt);

  NameGrid = makePickGrid("NameGrid");
  NameGrid->setCols(2);
  NameGrid->setFontName(forms::kDefaultFace);
  NameGrid->setBounds(0, 600, 1935, 5835);
  NameGrid->setTabIndex(2);
  setNameColumn(0);

  connect(FuriganaNameTxt, &forms::TextBox::KeyDown, this,
          [this](int& k, int s) { FuriganaNameTxt_KeyDown(k, s); });
  connect(FuriganaNameTxt, &forms::TextBox::KeyUp, this,
          [this](int& k, int s) { FuriganaNameTxt_KeyUp(k, s); });
  connect(KanjiNameTxt, &forms::TextBox::KeyDown, this,
          [this](int& k, int s) { KanjiNameTxt_KeyDown(k, s); });

  // Start-up: no dictionary until the host names one, the offsets, the grid's
  // font and the row height it gives, the own boxes shown and the grid hidden.
  GridTopOffset = 600;
  GridLeftOffset = 540;
  // The font is set before readGridRowHeight, so the row height matches size 12.
  NameGrid->setFontSize(12);
  GridFontSize = 12;
  readGridRowHeight();
  FuriganaNameTxt->setVisible(true);
  KanjiNameTxt->setVisible(true);
  NameGrid->setVisible(false);
}

SetKanjiName::~SetKanjiName() = default;

// ---- Properties ----------------------------------------------------------------

QString SetKanjiName::gridFontText() { return Variant(GridFont()).toString(); }

void SetKanjiName::letGridFontText(const QString& text) {
  bool ok = false;
  // The trimmed text is parsed as a float. "abc" throws TypeMismatch and leaves the font
  // unchanged.
  const float size = text.trimmed().toFloat(&ok);
  if (!ok) throw automation::CallError(automation::Status::TypeMismatch);
  LetGridFont(size);
}

void SetKanjiName::LetKanjiNameDB(const QString& path) {
  Bas->NameDictionaryPath = path;
  propertyChanged(QStringLiteral("KanjiNameDB"));
  // Read while the host's window comes up, so that the first kana finds it read.
  SetNameBas::preload(path);
}

void SetKanjiName::letNameGridTopOffset(float twips) {
  // Only stored and reported. It is the top offset the base uses to place the grid.
  GridTopOffset = twips;
  propertyChanged(QStringLiteral("GridTopOffset"));
}

void SetKanjiName::letNameGridLeftOffset(float twips) {
  // Only stored. searchName and SearchHeadKanji use it as the left edge of the given-name lists.
  GridLeftOffset = twips;
  propertyChanged(QStringLiteral("GridLeftOffset"));
}

void SetKanjiName::letVisibleTextSetting(const Variant& value) {
  // The raw value is kept even when it is not a flag, so that the getter returns it. Only a flag
  // changes the visibility.
  VisibleTextStored = value;
  if (const auto flag = flagOf(value))
    LetVisibleText(*flag);
  else
    propertyChanged(QStringLiteral("VisibleText"));
}

void SetKanjiName::letGridVisibleSetting(const Variant& value) {
  // A value that is not a flag is not kept. Only the change is reported.
  if (const auto flag = flagOf(value))
    LetGridVisible(*flag);
  else
    propertyChanged(QStringLiteral("GridVisible"));
}

// ---- Own boxes --------------------------------------------------------------------

int SetKanjiName::splitBox(const QString& text, const QString& sep) {
  // More parts than FieldItems holds keep the first ones; the index still says
  // how many there were, which no handler acts on.
  return fieldsplit::splitInto(FieldItems, text, sep, fieldsplit::SpaceRule::IdeographicAlwaysToo);
}

QString SetKanjiName::familyPart(const QString& text) {
  // The family part is the first field of the text split at spaces.
  splitBox(text, QStringLiteral(" "));
  return FieldItems[0];
}

void SetKanjiName::FuriganaNameTxt_KeyDown(int& KeyCode, int) {
  if (KeyCode != kEnter) return;
  // splitBox returns the index of the last part: 0 is a family reading alone, and 1 is a family
  // and a given reading. Three or more parts do nothing.
  const int n = splitBox(FuriganaNameTxt->text(), QStringLiteral(" "));
  if (n == 0) {
    SearchFirstName(FieldItems[0]);
  } else if (n == 1) {
    // The given part is marked before the search. A search that shows a list replaces this mode
    // with its own, and one that finds nothing resets it to 0.
    GridMode = 10;
    SearchSecondName(FieldItems[1]);
  }
}

void SetKanjiName::FuriganaNameTxt_KeyUp(int& KeyCode, int) {
  // Down or Space moves the focus into the grid.
  if (KeyCode == kDown || KeyCode == kSpace) {
    InGridFocus();
    return;
  }
  if (KeyCode != kBackspace) return;
  // After Backspace the part being edited is searched again. An emptied family part closes the
  // grid and empties the kanji box. An emptied given part closes the grid and cuts the kanji box
  // back to its family part.
  const int n = splitBox(FuriganaNameTxt->text(), QStringLiteral(" "));
  const QString family = FieldItems[0], given = FieldItems[1];
  auto closeGrid = [this] {
    NameGrid->setVisible(false);
    GridMode = 0;
    // Closing also turns the highlight off, so a hidden grid shows no selected row when it next
    // appears.
    NameGrid->setHighLight(flexgrid::HighLightNever);
  };
  auto keepFamilyKanji = [this] {
    // The kanji box is split at the ideographic space only, and the text before the first one is
    // kept.
    splitBox(KanjiNameTxt->text(), kIdeographicSpace);
    KanjiNameTxt->setText(FieldItems[0]);
  };
  if (n == 0 && family.isEmpty()) {
    closeGrid();
    KanjiNameTxt->setText(QString());
  } else if (n == 0) {
    SearchFirstName(family);
    keepFamilyKanji();
  } else if (n == 1 && given.isEmpty()) {
    closeGrid();
    keepFamilyKanji();
  } else if (n == 1) {
    SearchSecondName(given);
  }
}

void SetKanjiName::KanjiNameTxt_KeyDown(int& KeyCode, int) {
  if (KeyCode != kEnter) return;
  // Enter lists names by their head kanji, for the family part (1) or the given part (2). The box
  // is then rewritten with the parts joined by an ideographic space and the caret at the end.
  const int n = splitBox(KanjiNameTxt->text(), QStringLiteral(" "));
  const QString family = FieldItems[0], given = FieldItems[1];
  if (n == 0) {
    SearchHeadKanji(1, family);
    KanjiNameTxt->setText(family);
  } else if (n == 1) {
    GridMode = 10;
    SearchHeadKanji(2, given);
    KanjiNameTxt->setText(family + kIdeographicSpace + given);
  } else {
    return;
  }
  KanjiNameTxt->setSelStart(int(KanjiNameTxt->text().size()));
}

// ---- Lists ---------------------------------------------------------------------------

void SetKanjiName::fillGrid(const QList<Row>& rows, const QStringList& col0, const QStringList& col1) {
  // Rows and the grid are rebuilt together, so grid row r always has Rows[r] behind it. A missing
  // entry in col0 or col1 gives an empty cell, and col1 is written only for two-column lists.
  Rows = rows;
  NameGrid->clear();
  NameGrid->setRows(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    NameGrid->setTextMatrix(r, 0, col0.value(r));
    if (!col1.isEmpty()) NameGrid->setTextMatrix(r, 1, col1.value(r));
  }
  // A list of one column shows each reading or spelling whole (ヤマダハヤシ).
  if (col1.isEmpty()) widenColumnFor(0, col0);
}

void SetKanjiName::showList(int mode) {
  // The height follows the row count in steps of 5, 10 or 15 rows. The mode is set before Push is
  // raised.
  sizeGridForRows(shownRowsFor(int(Rows.size()), RowSteps::FiveTenFifteen));
  setGridSelectionMode(GridSelection::Idle);
  openAtFirstRow();
  NameGrid->setVisible(true);
  GridMode = mode;
  raisePush();
}

void SetKanjiName::nothingFound() {
  // Rows are emptied with the grid, so no pick can reach the rows of an earlier list.
  Rows.clear();
  NameGrid->clear();
  NameGrid->setRows(0);
  NameGrid->setVisible(false);
  GridMode = 0;
}

void SetKanjiName::searchName(Part part, const QString& NameChr) {
  // Family lists sit at the left edge, and given lists at GridLeftOffset.
  NameGrid->setLeft(isFamily(part) ? 0 : GridLeftOffset);
  // An empty reading only hides the grid and keeps its rows and mode.
  if (NameChr.isEmpty()) {
    NameGrid->setVisible(false);
    return;
  }
  // The tables of the first kana are loaded before any list. One kana then lists its two-kana
  // prefixes, two kana list the three-kana prefixes that begin with them, and three or more list
  // the readings that begin with them.
  Bas->loadNameTree(part, QStringView(NameChr).left(1));
  if (NameChr.size() == 1)
    showKana2List(part);
  else if (NameChr.size() == 2)
    showPrefixList(part, NameChr);
  else
    showReadingList(part, NameChr);
}

void SetKanjiName::showKana2List(Part part) {
  NameGrid->setWidth(1400);
  NameGrid->setColWidth(0, 1000);
  NameGrid->setColWidth(1, 10);
  QList<Row> rows;
  QStringList shown;
  for (int i = 0; i < Bas->Kana2Count; ++i) {
    // Keys keep the placeholder form the dictionary uses, and the shown text drops the
    // placeholders.
    rows.append({Bas->Kana2PrefixList[i].Prefix, {}});
    shown << withoutPlaceholders(Bas->Kana2PrefixList[i].Prefix);
  }
  if (rows.isEmpty()) return nothingFound();
  fillGrid(rows, shown);
  showList(isFamily(part) ? 1 : 11);
}

void SetKanjiName::showPrefixList(Part part, const QString& Typed) {
  NameGrid->setWidth(1400);
  NameGrid->setColWidth(0, 1000);
  NameGrid->setColWidth(1, 10);
  QList<Row> rows;
  QStringList shown;
  for (int i = 0; i < Bas->Kana3Count; ++i) {
    const QString& prefix = Bas->Kana3PrefixList[i].Prefix;
    // Only the three-kana prefixes beginning with the typed two kana are listed.
    if (!prefix.startsWith(Typed)) continue;
    rows.append({prefix, {}});
    shown << withoutPlaceholders(prefix);
  }
  if (rows.isEmpty()) return nothingFound();
  fillGrid(rows, shown);
  showList(isFamily(part) ? 2 : 12);
}

QList<SetKanjiName::Row> SetKanjiName::matchingReadings(const QString& text, bool whole) const {
  QList<Row> rows;
  for (int i = 0; i < Bas->ReadingCount; ++i) {
    const NameReading& r = Bas->ReadingList[i];
    // whole asks for readings equal to the text, and otherwise for readings that begin with it.
    // Each row keeps its reading record for the spelling step.
    if (whole ? r.Reading == text : r.Reading.startsWith(text)) rows.append({r.Reading, r});
  }
  return rows;
}

void SetKanjiName::showReadingList(Part part, const QString& Typed) {
  NameGrid->setWidth(1600);
  NameGrid->setColWidth(0, 1300);
  NameGrid->setColWidth(1, 10);
  const QList<Row> rows = matchingReadings(Typed, false);
  if (rows.isEmpty()) return nothingFound();
  // A single match skips its list and goes straight to its spellings. Row 0 is made current for
  // the given part.
  if (rows.size() == 1) return expandReading(part, rows[0].reading, !isFamily(part));
  QStringList shown;
  for (const Row& r : rows) shown << withoutPlaceholders(r.key);
  fillGrid(rows, shown);
  if (isFamily(part)) return showList(3);
  // The given-part list is shown without the idle selection of showList, with row 0 current and
  // mode 13.
  sizeGridForRows(shownRowsFor(int(Rows.size()), RowSteps::FiveTenFifteen));
  NameGrid->setVisible(true);
  NameGrid->setRow(0);
  GridMode = 13;
  raisePush();
}

void SetKanjiName::expandReading(Part part, const NameReading& reading, bool rowToTop) {
  qint64 pos = reading.SpellingPos;
  const int c = Bas->LoadKanjiSpellings(reading.SpellingCount, pos);
  QStringList spellings;
  // Only the spellings LoadKanjiSpellings reports loaded are taken from WordList.
  for (int i = 0; i < c; ++i) spellings << Bas->WordList[i];
  if (spellings.isEmpty()) return nothingFound();
  // The spellings stand as the dictionary lists them, the commonest first, so
  // that the first screen shows a reading's commonest names.
  const QString shown = withoutPlaceholders(reading.Reading);
  // Row 0 is the reading itself, so the spellings start at row 1.
  QList<Row> rows{{shown, reading}};
  for (const QString& s : spellings) rows.append({s, {}});
  fillGrid(rows, QStringList{shown} + spellings);
  NameGrid->setCol(0);
  sizeGridForRows(shownRowsFor(int(Rows.size()), RowSteps::FiveTenFifteen));
  NameGrid->setVisible(true);
  // rowToTop makes row 0 current; otherwise the selection is left idle.
  if (rowToTop)
    NameGrid->setRow(0);
  else
    setGridSelectionMode(GridSelection::Idle);
  GridMode = isFamily(part) ? 4 : 14;
  raisePush();
}

// ---- Head kanji and reading checks ------------------------------------------------------

void SetKanjiName::SearchHeadKanji(int FirstSecond, const QString& KChr) {
  // A part number other than 1 or 2 empties the list.
  if (FirstSecond != 1 && FirstSecond != 2) return nothingFound();
  const Part part = FirstSecond == 1 ? Part::Family : Part::Given;
  const QList<HeadKanjiName> names = Bas->readHeadKanji(part, KChr);
  if (names.isEmpty()) return nothingFound();
  QList<Row> rows;
  QStringList spellings, readings;
  for (const HeadKanjiName& n : names) {
    // The row key holds the reading, so that a pick in step 5 gets it without a lookup.
    rows.append({n.Reading, {}});
    spellings << n.Spelling;
    readings << n.Reading;
  }
  fillGrid(rows, spellings, readings);
  // The columns start at 900 and 1200 twips and then widen to fit their longest text.
  NameGrid->setColWidth(0, 900);
  NameGrid->setColWidth(1, 1200);
  NameGrid->setWidth(2450);
  widenColumnFor(0, spellings);
  widenColumnFor(1, readings);
  NameGrid->setLeft(isFamily(part) ? 0 : GridLeftOffset);
  showList(isFamily(part) ? 5 : 15);
}

int16_t SetKanjiName::CheckExistFirstKana(const QString& Kana, QString& Kanji) {
  // The check reads tables of its own: a list on show keeps the tables it was
  // made from.
  const auto check = Bas->sameDictionary();
  check->LoadFirstNameTree(QStringView(Kana).left(1));
  check->SelectFirstNameReading(Kana);
  // With no equal reading the count is 0 and Kanji is left as passed.
  if (check->SelectedReadingCount == 0) return 0;
  qint64 pos = check->SelectedReadingList[0].SpellingPos;
  const int c = check->LoadKanjiSpellings(check->SelectedReadingList[0].SpellingCount, pos);
  Kanji.clear();
  // Kanji gets the first reading's spellings, each followed by "/". Two spellings A and B give
  // "A/B/".
  for (int i = 0; i < c; ++i) Kanji += check->WordList[i] + u'/';
  // The count of readings found, cut to 16 bits.
  return int16_t(check->SelectedReadingCount);
}

int16_t SetKanjiName::CheckExistSecondKana(const QString& Kana, const QString& Kanji) {
  const auto check = Bas->sameDictionary();
  check->LoadSecondNameTree(QStringView(Kana).left(1));
  check->SelectSecondNameReading(Kana);
  if (check->SelectedReadingCount == 0) return 0;
  qint64 pos = check->SelectedReadingList[0].SpellingPos;
  const int c = check->LoadKanjiSpellings(check->SelectedReadingList[0].SpellingCount, pos);
  // Returns 1 only when Kanji is among the spellings of the first reading found.
  for (int i = 0; i < c; ++i)
    if (check->WordList[i] == Kanji) return 1;
  return 0;
}

// ---- Picks ----------------------------------------------------------------------------

void SetKanjiName::reportPrefix(Part part, const QString& prefix) {
  // Outside host mode, a family prefix replaces the furigana box, and a given prefix follows the
  // family part. In host mode the prefix goes out with the part number and an empty spelling.
  if (!HostMode()) {
    FuriganaNameTxt->setText(
        isFamily(part) ? prefix : familyPart(FuriganaNameTxt->text()) + kIdeographicSpace + prefix);
  } else {
    raiseEvent(QStringLiteral("OutKanaKanjiName"),
               {Variant(int16_t(isFamily(part) ? 1 : 2)), Variant(prefix), Variant(QString())});
  }
}

void SetKanjiName::handFocusBackAfterPick() {
  // The caret goes to the end of the furigana box only outside host mode.
  if (!HostMode()) FuriganaNameTxt->setSelStart(int(FuriganaNameTxt->text().size()));
  handFocusBack();
}

void SetKanjiName::finishName(Part part, const QString& K, const QString& J, PickBy by) {
  if (!HostMode()) {
    if (isFamily(part)) {
      // Enter on a spelling of one reading writes the texts as they stand; a
      // click leaves the space before the given name.
      const QString tail = by == PickBy::Enter && GridMode == 4 ? QString() : kIdeographicSpace;
      FuriganaNameTxt->setText(K + tail);
      KanjiNameTxt->setText(J + tail);
      // The caret sits after the reading, before any trailing space.
      FuriganaNameTxt->setSelStart(int(K.size()));
    } else {
      // Both boxes are rebuilt from their family part, an ideographic space and the new given
      // part.
      FuriganaNameTxt->setText(familyPart(FuriganaNameTxt->text()) + kIdeographicSpace + K);
      KanjiNameTxt->setText(familyPart(KanjiNameTxt->text()) + kIdeographicSpace + J);
      FuriganaNameTxt->setSelStart(int(FuriganaNameTxt->text().size()));
    }
    FuriganaNameTxt->setFocus();
  } else {
    // The host gets the part number, the reading K and the spelling J.
    raiseEvent(QStringLiteral("OutKanaKanjiName"),
               {Variant(int16_t(isFamily(part) ? 1 : 2)), Variant(K), Variant(J)});
  }
  setGridSelectionMode(GridSelection::Idle);
  NameGrid->setVisible(false);
  // After any finish the mode is 10, the given part with no list step, whichever part was
  // finished.
  GridMode = 10;
}

void SetKanjiName::pickCurrentRow(PickBy by) {
  const int r = NameGrid->row();
  // A row outside Rows, such as -1 on an empty grid, is ignored.
  if (r < 0 || r >= Rows.size()) return;  // only a listed row is a pick
  const Row row = Rows[r];
  const QString s = NameGrid->textMatrix(r, 0);
  // The tens pick the part and the units the step. Mode 13 is the given part at step 3, and modes
  // 10 and 0 pick nothing.
  const Part part = GridMode < 10 ? Part::Family : Part::Given;
  const int step = GridMode % 10;
  if (GridMode < 1 || GridMode > 15 || step < 1 || step > 5) return;  // nothing to pick

  switch (step) {
    case 1: {  // a two-kana prefix: its three-kana prefixes
      reportPrefix(part, s);
      QList<Row> rows;
      QStringList shown;
      for (int i = 0; i < Bas->Kana3Count; ++i) {
        const QString& prefix = Bas->Kana3PrefixList[i].Prefix;
        // The match is made on the key in its placeholder form, not on the shown text.
        if (!prefix.startsWith(row.key)) continue;
        rows.append({prefix, {}});
        shown << withoutPlaceholders(prefix);
      }
      // The focus goes back to the box before the next list is built.
      handFocusBackAfterPick();
      if (rows.isEmpty()) return nothingFound();
      fillGrid(rows, shown);
      NameGrid->setRow(0);
      showList(isFamily(part) ? 2 : 12);
      return;
    }
    case 2:    // a three-kana prefix: the readings it begins
    case 3: {  // a reading: the readings equal to it
      reportPrefix(part, s);
      // Step 2 matches on the shown prefix and takes only equal readings once it is longer than
      // three characters. Step 3 takes the readings equal to the row's key.
      const QList<Row> rows = step == 2 ? matchingReadings(s, s.size() > 3) : matchingReadings(row.key, true);
      if (rows.isEmpty()) {
        nothingFound();
      } else if (rows.size() == 1) {
        expandReading(part, rows[0].reading, true);
      } else {
        QStringList shown;
        for (const Row& m : rows) shown << withoutPlaceholders(m.key);
        fillGrid(rows, shown);
        NameGrid->setRow(0);
        showList(isFamily(part) ? 3 : 13);
      }
      handFocusBackAfterPick();
      // The selection is set idle last, after any list has been shown.
      setGridSelectionMode(GridSelection::Idle);
      return;
    }
    case 4:  // a spelling below its reading (row 0 is the reading)
      // Row 0 is the reading, not a spelling, so picking it does nothing.
      if (r == 0) return;
      // The reading comes from row 0 of this list.
      finishName(part, NameGrid->textMatrix(0, 0), s, by);
      return;
    case 5:  // a head-kanji name: its reading is kept with the row
      // The row key holds the reading that SearchHeadKanji stored.
      finishName(part, row.key, s, by);
      return;
    default: return;
  }
}

// ---- Grid keys ------------------------------------------------------------------------

void SetKanjiName::gridKeyDown(int& keyCode, int shift) {
  // Down on the last row wraps to the first. The grid has no row below to move
  // to, so its own handling of this key is not needed.
  if (keyCode == kDown && NameGrid->rows() > 0 && NameGrid->row() == NameGrid->rows() - 1) {
    // With 8 rows, Down on row 7 moves to row 0. Zeroing keyCode marks the key as used.
    NameGrid->setRow(0);
    LastRow = 0;
    keyCode = 0;
    return;
  }
  // Every other key goes to the base class's grid handling.
  LookUpGridControl::gridKeyDown(keyCode, shift);
}
