// The look-up grid control: the design that the four look-up controls (address,
// postal number, name, single kanji) share.
//
// A look-up control has its own one-line entry box(es), one pick grid that pops
// up with candidates and hides again when a candidate is taken or the user backs
// out, properties that the host sets once (a data-file path, the grid's font
// size, offsets, the mode), search methods that the host calls with the text
// typed so far, and events through which every result leaves the control. The
// hosts switch the control into host mode at load (VisibleText False): the own
// box is hidden, the host keeps the text in its own field and copies the
// arguments of the result events into it.
//
// What this class gives a control:
//   - the pick grid (makePickGrid) and the own boxes (addOwnBox);
//   - the design's properties as plain members, which the library binds under
//     its own dispatch identifiers: GridFont, GridTopOffset, GridLeftOffset,
//     GridVisible, VisibleText (every let reports the change by its name);
//   - InGridFocus (focus into the grid);
//   - the events Push (a list is on show), Pull (closed by Esc, Left or Right),
//     MouseMove (the pointer moved over the grid) and OutGridFocus (host mode:
//     the host takes the focus back). The library declares them with dispatch
//     identifiers 1 to 4, Push with or without its step argument;
//   - the grid's selection display (GridSelectionMode: active while the user
//     moves in the list, idle while it only shows a proposal);
//   - the grid layouts (layoutGrid), the grid-height rule (shownRowsFor,
//     sizeGridForRows) and FitGridColumnWidth;
//   - SetGridClearArea: the host names the parts of its window that the list
//     must leave free (the keys the user types with, the boxes and buttons the
//     task needs), and the pick grid keeps clear of them; GetGridPlace: where
//     the grid stands in the control, for the host to place it beside its box;
//   - the grid keys every look-up grid shares (gridKeyDown): Enter picks,
//     Up and Shift+Space leave the grid upwards from row 0, Down records the
//     row, Space and Shift+Space step one row, Esc/Left/Right close the grid;
//   - the click: a click on a row picks it, a click on the grid's empty part
//     (below its last row, right of its last column) picks nothing.
//
// How a control builds on it:
//
//   class SetPostNum4 : public LookUpGridControl {
//     SetPostNum4(QWidget* parent) : LookUpGridControl(parent) {
//       PostNum1Txt = new forms::TextBox(this);  ...  addOwnBox(PostNum1Txt);
//       PostNumGrid = makePickGrid("PostNumGrid");  ... its design place, font
//       readGridRowHeight();                       // once the font is set
//     }
//     void pickCurrentRow(PickBy by) override;     // what a click or Enter means
//   };
//
// and binds the members in its library, for instance
//   .property("GridFont", id, ValueType::Single,
//             [](C& c) { return Variant(c.GridFont()); },
//             [](C& c, const Variant& v) { c.LetGridFont(v.toSingle()); })
// with the members every look-up publishes alike added by
// withPlacementMembers(builder).
//
// A control whose grid differs overrides what differs: setKeyRules (no Space
// stepping), handFocusBack (another box), or gridKeyDown as a whole (calling
// this class's for the keys it keeps). The instance values (GridTopOffset, GridLeftOffset,
// GridFontSize, GridRowHeight, LastRow) are protected fields a control may set
// directly where its own properties place the grid otherwise.
//
// The row height is read again after every font change, so a list sized for n
// rows shows n rows at any font size.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

#include "platform/automation/Control.h"

namespace flexgrid {
class FlexGrid;
}
namespace forms {
class TextBox;
}

class LookUpGridControl : public automation::Control {
  Q_OBJECT
 public:
  explicit LookUpGridControl(QWidget* parent);
  ~LookUpGridControl() override;

  // ---- Design properties ----------------------------------------------------
  // Reads the grid's font size and keeps it as GridFontSize.
  float GridFont();
  // Sets the grid's font size, keeps it, and takes the row height again.
  void LetGridFont(float size);
  float gridTopOffsetValue() const { return GridTopOffset; }
  // Stores the offset and moves the grid's Top to it at once.
  void LetGridTopOffset(float twips);
  float gridLeftOffsetValue() const { return GridLeftOffset; }
  // Stores the offset and moves the grid's Left to it at once.
  void LetGridLeftOffset(float twips);
  // Whether the grid is shown (also after shows and hides inside the control).
  bool GridVisible() const;
  // True shows the grid as it is; False sets the selection display idle and hides it.
  void LetGridVisible(bool visible);
  bool VisibleText() const { return VisibleTextValue; }
  // True: the own boxes show and the grid stands at GridTopOffset. False (host
  // mode): GridTopOffset becomes 0, the grid stands at the top, the boxes hide.
  void LetVisibleText(bool visible);
  // Selection display active, the current cell at row 0 of the name column, the
  // keyboard focus into the grid. Does not look at whether the grid is shown.
  void InGridFocus();

  // Width in twips of a column that shows `text` at a font size: double-byte
  // characters count 240 (12 pt) or 210 (11 pt) twips, others half of that, plus
  // a margin, with a floor; any other size gives 600.
  static int FitGridColumnWidth(QStringView text, float fontSize);
  // Width in twips of a grid column that shows each of `texts` whole in the
  // grid's face: the widest as the face draws it, with the cell's padding and
  // grid line, and at least `least`.
  int wholeTextsWidth(const QStringList& texts, int least = 0) const;

  // True while the own box is hidden: results go out only as events.
  bool HostMode() const;

  flexgrid::FlexGrid* pickGrid() const { return Grid; }

  // ---- Areas kept clear ---------------------------------------------------------
  // Area `index` (0 to kClearAreas - 1) of the host's window, in its twips: a
  // keyboard the user types with while the list shows, or a box or button the
  // task needs. A width or height of 0 or less forgets the area. While the
  // grid shows it ends above the highest area below its top that it would lie
  // over, in whole rows, the rest reached by scrolling, keeping at least the
  // rows that leave its scroll bar a page area (forms::leastPagingRows), and
  // grows back to its list's height where it has the room; what then still
  // lies over an area is cut away from the control, so that the keys or the
  // box there show and take the presses.
  void SetGridClearArea(int index, float left, float top, float width, float height);
  static constexpr int kClearAreas = 32;
  static constexpr int32_t kGridClearAreaId = 0x60030040;

  // Where the pick grid stands in the control, its list's whole height (what
  // it shows where no area cuts it) and how tall its rows are (twips), so that
  // the host places the grid itself beside the box it belongs to
  // whatever the control's own layout put it (the given-name list stands right
  // of the family-name one, a town list further right than a city list).
  void GetGridPlace(float& left, float& top, float& width, float& height, float& rowHeight) const;
  static constexpr int32_t kGridPlaceId = 0x60030041;

  // Adds the members above to a library's class, under their identifiers.
  template <class C>
  static automation::ClassBuilder<C>& withPlacementMembers(automation::ClassBuilder<C>& builder) {
    return builder
        .method(QStringLiteral("SetGridClearArea"), kGridClearAreaId, gridClearAreaParams(),
                callSetGridClearArea)
        .method(QStringLiteral("GetGridPlace"), kGridPlaceId, gridPlaceParams(), callGetGridPlace);
  }

  // Makes a hide that a layout held back (see layoutGrid) and brings the grid's
  // scroll bars in step: every member the host calls that lays the grid out ends
  // with it.
  void settleGrid();

 protected:
  enum class GridSelection { Idle, Active };
  enum class PickBy { Click, Enter };
  enum class RowSteps { FiveOrFifteen, FiveTenFifteen };

  // Which of the shared grid keys a control's grid has.
  struct KeyRules {
    bool spaceSteps = true;  // Space and Shift+Space step one row
  };

  // Makes the pick grid: hidden, no fixed rows or columns, its click, keys and
  // pointer wired to the design's handlers.
  flexgrid::FlexGrid* makePickGrid(const char* name);
  // Registers an own entry box; the first one receives the focus handed back.
  void addOwnBox(forms::TextBox* box);
  forms::TextBox* ownBox() const { return OwnBoxes.isEmpty() ? nullptr : OwnBoxes.first(); }
  // The column that InGridFocus makes current (the column of the names).
  void setNameColumn(int col) { NameColumn = col; }
  void setKeyRules(KeyRules rules) { Keys = rules; }

  // Takes the height of the grid's row 0 as GridRowHeight.
  void readGridRowHeight();
  void setGridSelectionMode(GridSelection mode);

  // A layout: hides the grid, Top = GridTopOffset, the given Left and Width, the
  // listed column widths (columns not listed keep theirs), TopRow 0. A negative
  // Width keeps the grid's width, for a list that then sets the width its names
  // need: the grid is resized once, not twice, for each keystroke.
  //
  // The hide is held back: a list shown after the layout (showGrid) keeps the
  // grid on show without hiding it first, which costs the window system a hide
  // and a show. A hide still held is made before any event is raised and by
  // settleGrid, which every member the host calls ends with, so the host never
  // sees the difference.
  void layoutGrid(double left, double width, std::initializer_list<int> colWidths);
  // Shows or hides the pick grid (a hide held back is then void).
  void showGrid(bool shown);
  // A list shown anew opens at its first row: the grid scrolled to its top and
  // left, the current cell the first row's (a list scrolled or clicked before
  // leaves no trace on the next).
  void openAtFirstRow();
  // Events leave with the grid as the host is to see it.
  void raiseEvent(const QString& name, automation::Args& args);
  void raiseEvent(const QString& name, const automation::Args& args = {});
  // Rows a list of `entries` makes room for: 5 up to 5 entries, else 15; with
  // FiveTenFifteen 10 up to 10 entries.
  static int shownRowsFor(int entries, RowSteps steps = RowSteps::FiveOrFifteen);
  // Grid Height = rows x GridRowHeight + margin, the grid as wide as its
  // columns (widenForColumns); where the host's window is narrower than they
  // are, the grid is higher by its horizontal bar. The control's own height
  // covers the pop-up (GridTopOffset + grid Height).
  void sizeGridForRows(int rows, int margin = 20);
  // Widens column `col` so that each of `texts` shows whole (wholeTextsWidth),
  // and the grid by as much; a column that is wide enough, or hidden (10 twips),
  // stays as it is. The control's own width then covers the grid.
  void widenColumnFor(int col, const QStringList& texts);

  // Focus back from the grid: to the own box while it shows, else OutGridFocus.
  virtual void handFocusBack();
  // What a click or Enter on the current row does.
  virtual void pickCurrentRow(PickBy by) = 0;
  // The grid's key-down handler: the shared key rules. The key code is never
  // cleared, so the grid's own movement follows.
  virtual void gridKeyDown(int& keyCode, int shift);
  // A click on a row picks it; one on the grid's empty part picks nothing.
  virtual void gridClick();

  void raisePush(int16_t outStep);
  void raisePush();
  void raisePull();
  void raiseOutGridFocus();

  // Instance values of the design.
  float GridTopOffset = 400;
  float GridLeftOffset = 540;
  float GridFontSize = 11;
  int GridRowHeight = 0;
  int16_t LastRow = 0;
  bool VisibleTextValue = true;

  flexgrid::FlexGrid* Grid = nullptr;

 private:
  static QList<automation::Param> gridClearAreaParams();
  static Variant callSetGridClearArea(LookUpGridControl& control, automation::Args& args);
  static QList<automation::Param> gridPlaceParams();
  static Variant callGetGridPlace(LookUpGridControl& control, automation::Args& args);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Shortens the grid and cuts the control to keep the areas clear.
  void keepGridClear();
  // Widens a grid whose columns lie beyond its view: as wide as they are,
  // beside its vertical bar where rows lie beyond the view too, as far as the
  // host's window allows.
  void widenForColumns();
  void leaveGridUpwards();
  void stepRowUp();
  void stepRowDown();
  // The control's own width reaches the grid's right edge, so that a grid a list
  // widened for its texts is not cut at the control's design width; a narrower
  // grid gives the design width back.
  void coverGridWidth();
  // The grid's height for its list uncut: ListHeight, once a list has set it.
  double wholeListHeight() const;

  QList<forms::TextBox*> OwnBoxes;
  float DesignWidth = -1;   // the control's width before a grid widened it
  float CoveredWidth = -1;  // the width the grid last asked for
  bool HideHeld = false;
  QRectF ClearAreas[kClearAreas];  // twips of the host's window
  double ListHeight = -1;          // the grid's height for its list, uncut (twips)
  bool Clearing = false;
  int NameColumn = 1;
  KeyRules Keys;
};
