// The name look-up control: proposes kanji spellings for a family or given name
// typed as a katakana reading, drilling down the name dictionary's kana tree by
// the second and third kana, and lists the names that begin with a typed kanji.
//
// It is a look-up grid control (common/LookUpGridControl.h) with two own boxes,
// the reading box FuriganaNameTxt and the kanji box KanjiNameTxt, and the pick
// grid NameGrid. GridMode says what the grid shows and what a pick does:
//
//   0   nothing to pick                 10  family name done, given name next
//   1   family two-kana prefixes        11  given two-kana prefixes
//   2   family three-kana prefixes      12  given three-kana prefixes
//   3   family readings                 13  given readings
//   4   one family reading (row 0) and  14  one given reading and its
//       its spellings below                 spellings
//   5   family names of a head kanji    15  given names of a head kanji
//       (spelling, reading)
//
// A pick of a prefix or reading narrows the list one level and reports the
// prefix; a pick of a spelling or head-kanji name finishes that part of the name
// (OutKanaKanjiName in host mode, the own boxes otherwise), hides the grid and
// sets GridMode 10.
//
// Each instance has its own dictionary path and tables. Every row keeps what it
// stands for (the tree's prefix with its "-" placeholders, the reading of a
// head-kanji name), so a pick reads the list it shows; the placeholders are
// never shown or reported. A search or pick that finds nothing hides the grid
// and sets GridMode 0: an empty row is never a pick.
#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "common/FixedArray.h"
#include "common/LookUpGridControl.h"
#include "controls/kanjiname/SetNameBas.h"
#include "platform/automation/Variant.h"

class SetKanjiName : public LookUpGridControl {
  Q_OBJECT
 public:
  explicit SetKanjiName(QWidget* parent);
  ~SetKanjiName() override;

  // ---- Published members -------------------------------------------------------
  // GridFont is the font size as text; a text that is no number fails the call.
  QString gridFontText();
  void letGridFontText(const QString& text);
  QString KanjiNameDB() const { return Bas->NameDictionaryPath; }
  void LetKanjiNameDB(const QString& path);
  // The offsets only store: the grid moves at the next VisibleText True (top) or
  // given-name list (left).
  void letNameGridTopOffset(float twips);
  void letNameGridLeftOffset(float twips);
  // True and False switch the mode, any other value is only stored; the get
  // returns the value last set.
  Variant visibleTextSetting() const { return VisibleTextStored; }
  void letVisibleTextSetting(const Variant& value);
  // True shows the grid, False hides it; any other value does nothing.
  void letGridVisibleSetting(const Variant& value);

  void SearchFirstName(const QString& NameChr) { searchName(namedict::Part::Family, NameChr); }
  void SearchSecondName(const QString& NameChr) { searchName(namedict::Part::Given, NameChr); }
  void SearchHeadKanji(int FirstSecond, const QString& KChr);
  // The number of family readings equal to Kana; Kanji receives the first one's
  // spellings, each followed by "/". Kanji is left alone when there is none.
  int16_t CheckExistFirstKana(const QString& Kana, QString& Kanji);
  // 1 when Kanji is a spelling of the given-name reading Kana, else 0.
  int16_t CheckExistSecondKana(const QString& Kana, const QString& Kanji);

  int GridMode = 0;

 protected:
  void pickCurrentRow(PickBy by) override;
  void gridKeyDown(int& keyCode, int shift) override;

 private:
  enum class Level { Kana2, Kana3, Readings };
  // What a grid row stands for: the tree's prefix or reading as stored, or the
  // reading of a head-kanji name; and for a reading its spellings.
  struct Row {
    QString key;
    namedict::NameReading reading;
  };

  void FuriganaNameTxt_KeyDown(int& KeyCode, int Shift);
  void FuriganaNameTxt_KeyUp(int& KeyCode, int Shift);
  void KanjiNameTxt_KeyDown(int& KeyCode, int Shift);

  void searchName(namedict::Part part, const QString& NameChr);
  void showKana2List(namedict::Part part);
  void showPrefixList(namedict::Part part, const QString& Typed);
  void showReadingList(namedict::Part part, const QString& Typed);

  // Fills column 0 (and 1) with the rows; the rows' keys go to Rows.
  void fillGrid(const QList<Row>& rows, const QStringList& col0, const QStringList& col1 = {});
  // Shows a filled list: height for its rows, the focus pair idle, the mode, Push.
  void showList(int mode);
  // Row 0 the reading, its spellings below as the dictionary lists them; GridMode 4 or 14.
  void expandReading(namedict::Part part, const namedict::NameReading& reading, bool rowToTop);
  // Readings of the loaded tree that match, as rows.
  QList<Row> matchingReadings(const QString& text, bool whole) const;
  void nothingFound();

  void reportPrefix(namedict::Part part, const QString& prefix);
  void finishName(namedict::Part part, const QString& K, const QString& J, PickBy by);
  void handFocusBackAfterPick();
  // The family part of a box's text (before the first space).
  QString familyPart(const QString& text);
  int splitBox(const QString& text, const QString& sep);

  forms::TextBox* FuriganaNameTxt = nullptr;
  forms::TextBox* KanjiNameTxt = nullptr;
  flexgrid::FlexGrid* NameGrid = nullptr;

  std::unique_ptr<SetNameBas> Bas;
  FixedArray<QString, 11> FieldItems;
  QList<Row> Rows;
  Variant VisibleTextStored = Variant(true);
};
