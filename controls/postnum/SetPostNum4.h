// The postal-number look-up control. The host hands it the postal number typed
// so far, digit by digit; its pick grid offers what still fits:
//   one digit        the three-digit heads that begin with it    「1」 -> 「100-」 ...
//   two digits       the heads that begin with the two           「10」
//   three digits     every number of that head                   「100」 -> 「100-0001」 ...
//   head and "-"     the head's numbers whose digits after "-" begin with the typed ones
// As soon as exactly one number is left, the control reads its town record and
// reports the address (OutAdrData). A pick in the grid, by click or Enter,
// carries on from the picked row's text and reports that text (OutPostNum).
//
// A number that several towns share has one row per town; each of its rows names
// the town (and building) it leads to beside the number, and keeps the position
// of its own town record in a hidden column, so a pick of a row reports that
// row's town.
//
// The grid sits at the control's left edge; ControlOffset is its top while the
// own box shows. Lists size the grid to 5, 10 or 15 rows.
#pragma once

#include <span>

#include "common/LookUpGridControl.h"

namespace lookupdata {
class DataImage;
struct PostNumber;
struct TownRecord;
}  // namespace lookupdata

class SetPostNum4 : public LookUpGridControl {
  Q_OBJECT
 public:
  explicit SetPostNum4(QWidget* parent);

  // Published members.
  float ControlOffset() const { return GridTopOffset; }
  // Stored only: it takes effect at the next VisibleText True and the next list.
  void LetControlOffset(float twips);
  QString PostNumDB() const;
  void LetPostNumDB(const QString& path);
  // The grid's font size as text; a text that is no positive number keeps the size.
  QString gridFontText();
  void letGridFontText(const QString& text);
  // Focus into the grid, only while it shows.
  void inGridFocusIfShown();
  // Searches a text of at most 8 half-width digits and "-"; anything else is ignored.
  void SetPostNum(const QString& KeyChr);
  // The address of one number without the grid: 1 found (the outputs filled), 0
  // the head is known but the number is not, empty the head is not in the index.
  Variant GetAddressByPostNum(const QString& PostNum, Variant& Precture, Variant& City, Variant& Town,
                              Variant& TelNum);
  // The address of one number without the grid as the search reports it
  // (OutAdrData): the town ends with the town a building stands in, and
  // `Building` holds the rest of the building's name and its floor. The result
  // is GetAddressByPostNum's.
  Variant GetAdrDataByPostNum(const QString& PostNum, Variant& Prefecture, Variant& City, Variant& Town,
                              Variant& Building, Variant& TelNum);

  // A record of a building run: the building's own record (its record count) or
  // one of its floors (the floor in parentheses at the end of its name).
  static bool isBuildingRecord(const lookupdata::TownRecord& record);
  // The town of a record as the address writes it: a town without the notes of
  // its name, a building's record with its floor but not a floor note.
  static QString addressTown(const lookupdata::TownRecord& record);
  // What the address lines take of a town record: the town line 1 ends with
  // and the building line 2 holds (none for a town). `image`: the file the
  // record was read from.
  struct AdrLines {
    QString town, building;
  };
  static AdrLines adrLines(const lookupdata::DataImage* image, const lookupdata::TownRecord& record);

 protected:
  void pickCurrentRow(PickBy by) override;

 private:
  void UserControl_Initialize();
  void PostNum1Txt_KeyDown(int keyCode);
  void PostNum1Txt_KeyUp(int keyCode);

  void SearchPostNum(const QString& x);
  void ListPostHeads();
  void FilterPostHeads(const QString& d);
  void ListPostNumbersOfHead(const QString& d);
  // 0 one address reported, 1 several listed, empty none left.
  Variant NarrowPostNumbers(const QString& t);
  void loadNumbersOfHead(const QString& h);
  // Reads one town record and raises OutAdrData; false when it cannot be read.
  bool reportAddress(qint64 position);

  // Fills the grid with `texts`, column 0 at `width`, and `towns` (when there
  // are) in the column beside it, and sizes grid and control for the list.
  // Number rows keep their town-record positions in a hidden column.
  void fillList(const QStringList& texts, int width, const QStringList& towns = {});
  void fillNumbers(std::span<const lookupdata::PostNumber> numbers);
  void showList();
  void hideGrid();

  forms::TextBox* PostNum1Txt = nullptr;
  flexgrid::FlexGrid* PostNumGrid = nullptr;
};
