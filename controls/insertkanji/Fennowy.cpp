// The single-kanji library: one class, Fennowy.InsertKanjiCtl.
#include "controls/insertkanji/InsertKanjiCtl.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

using C = InsertKanjiCtl;

// Builds the definition once, as a function-local static, after passing the class entry through
// LookUpGridControl::withPlacementMembers. GridFont travels as text and goes through
// letGridFontText, which rejects text that is not a number. Setting OneKanjiKanaDB starts the
// dictionary load. The two offsets are only stored. GridVisible and VisibleText are declared Any
// so that "True" and "False" texts reach the flag parsers, which ignore values other than -1 and
// 0. Of the events, only OutOneKanji carries a value: the picked kanji as text.
LibraryDefinition& fennowy() {
  static LibraryDefinition library{
      LookUpGridControl::withPlacementMembers(
          ClassBuilder<C>("Fennowy.InsertKanjiCtl", "{5B0F2C61-8E4A-4B7D-9C3E-2F61A8D40B17}",
                          "{A3D7E912-4C05-4F8B-B6E1-7D29C05F3A44}", "{E81B6C3D-29F4-4A50-8D17-C4F3B2A96E08}")
              .property(
                  "GridFont", 0x68030005, ValueType::Text, [](C& c) { return Variant(c.gridFontText()); },
                  [](C& c, const Variant& v) { c.letGridFontText(v); })
              .property(
                  "OneKanjiKanaDB", 0x68030004, ValueType::Text,
                  [](C& c) { return Variant(c.OneKanjiKanaDB()); },
                  [](C& c, const Variant& v) { c.LetOneKanjiKanaDB(v.toString()); })
              .property(
                  "GridTopOffset", 0x68030003, ValueType::Single,
                  [](C& c) { return Variant(c.gridTopOffsetValue()); },
                  [](C& c, const Variant& v) { c.letStoredGridTopOffset(v.toSingle()); })
              .property(
                  "GridLeftOffset", 0x68030002, ValueType::Single,
                  [](C& c) { return Variant(c.gridLeftOffsetValue()); },
                  [](C& c, const Variant& v) { c.letStoredGridLeftOffset(v.toSingle()); })
              .property(
                  "GridVisible", 0x68030001, ValueType::Any, [](C& c) { return Variant(c.GridVisible()); },
                  [](C& c, const Variant& v) { c.letGridVisibleFlag(v); })
              .property(
                  "VisibleText", 0x68030000, ValueType::Any, [](C& c) { return c.visibleTextFlag(); },
                  [](C& c, const Variant& v) { c.letVisibleTextFlag(v); })
              .method("InGridFocus", 0x60030006, {},
                      [](C& c, Args&) {
                        // inGridFocusChecked moves the focus first and only then fails with a call
                        // error if the grid is hidden, so the selection and current cell change
                        // even on failure.
                        c.inGridFocusChecked();
                        return Variant();
                      })
              .method("SetInsertKanji", 0x6003000B, {Param{"KeyChr", ValueType::Any, true}},
                      [](C& c, Args& a) {
                        // The key is converted to text. The search either fills and shows the grid
                        // or empties and hides it.
                        c.SetInsertKanji(a[0].toString());
                        // The search returns nothing, so the call gives an empty Variant.
                        return Variant();
                      })
              .event("Push", 1)
              .event("Pull", 2)
              .event("OutGridFocus", 4)
              .event("OutOneKanji", 5, {Param{"Kanji", ValueType::Text}})
              .event("MouseMove", 3))
          .build()};
  return library;
}

}  // namespace

TAVIMO_CONTROL_LIBRARY(fennowy)
