// The postal-number library: one class, Baltice.SetPostNum4.
#include "SetPostNum4.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// Builds the library's definition once, on the first call, as a function-local static. SetPostNum4
// is registered under its class name and three GUIDs, and the result is passed through
// LookUpGridControl::withPlacementMembers. Properties take ids 0x68030000 to 0x68030004 and
// methods 0x60030005 to 0x60030008, each in turn. GridFont travels as text: letGridFontText
// returns without a change on a text that is no positive number, so the host's set still succeeds.
// Event ids do not follow declaration order: Pull (2) and MouseMove (3) come last.
LibraryDefinition& baltice() {
  static LibraryDefinition library{
      LookUpGridControl::withPlacementMembers(
          ClassBuilder<SetPostNum4>("Baltice.SetPostNum4", "{0D2ADDBC-D952-437D-9D53-BC61F2E4E0F7}",
                                    "{1E9AC080-81AA-4D9C-94FA-61DFF7585CA0}",
                                    "{6F7A4E89-456C-44A0-A91F-A76BD7F51156}")
              .property(
                  "VisibleText", 0x68030000, ValueType::Boolean,
                  [](SetPostNum4& c) { return Variant(c.VisibleText()); },
                  [](SetPostNum4& c, const Variant& v) { c.LetVisibleText(v.toBool()); })
              .property(
                  "GridVisible", 0x68030001, ValueType::Boolean,
                  [](SetPostNum4& c) { return Variant(c.GridVisible()); },
                  [](SetPostNum4& c, const Variant& v) { c.LetGridVisible(v.toBool()); })
              .property(
                  "ControlOffset", 0x68030002, ValueType::Single,
                  [](SetPostNum4& c) { return Variant(c.ControlOffset()); },
                  [](SetPostNum4& c, const Variant& v) { c.LetControlOffset(v.toSingle()); })
              .property(
                  "PostNumDB", 0x68030003, ValueType::Text,
                  [](SetPostNum4& c) { return Variant(c.PostNumDB()); },
                  [](SetPostNum4& c, const Variant& v) { c.LetPostNumDB(v.toString()); })
              .property(
                  "GridFont", 0x68030004, ValueType::Text,
                  [](SetPostNum4& c) { return Variant(c.gridFontText()); },
                  [](SetPostNum4& c, const Variant& v) { c.letGridFontText(v.toString()); })
              .method("InGridFocus", 0x60030005, {},
                      [](SetPostNum4& c, Args&) {
                        // Calls InGridFocus only while the grid is visible, so a host call with
                        // the grid hidden does nothing. Like every method here, it returns an
                        // empty Variant unless it has a result.
                        c.inGridFocusIfShown();
                        return Variant();
                      })
              .method("SetPostNum", 0x60030006, {Param{"KeyChr", ValueType::Any, true}},
                      [](SetPostNum4& c, Args& a) {
                        // SetPostNum drops a text of 9 or more characters, or one holding anything
                        // but "0"-"9" and "-", without searching.
                        c.SetPostNum(a[0].toString());
                        return Variant();
                      })
              .method("GetAddressByPostNum", 0x60030007,
                      {Param{"PostNum", ValueType::Any, true}, Param{"Precture", ValueType::Any, true},
                       Param{"City", ValueType::Any, true}, Param{"Town", ValueType::Any, true},
                       Param{"TelNum", ValueType::Any, true}},
                      [](SetPostNum4& c, Args& a) {
                        // a[1] to a[4] are passed as references, so the host's by-reference
                        // arguments receive the prefecture, city, town and telephone number. They
                        // are written only on a find: 1 is found, 0 means the head is known but
                        // the number is not, and empty means the head is unknown.
                        return c.GetAddressByPostNum(a[0].toString(), a[1], a[2], a[3], a[4]);
                      })
              .method("GetAdrDataByPostNum", 0x60030008,
                      {Param{"PostNum", ValueType::Any, true}, Param{"Prefecture", ValueType::Any, true},
                       Param{"City", ValueType::Any, true}, Param{"Town", ValueType::Any, true},
                       Param{"Building", ValueType::Any, true}, Param{"TelNum", ValueType::Any, true}},
                      [](SetPostNum4& c, Args& a) {
                        // Same results as GetAddressByPostNum, but the town is split into a town
                        // and a building the way OutAdrData reports them.
                        return c.GetAdrDataByPostNum(a[0].toString(), a[1], a[2], a[3], a[4], a[5]);
                      })
              // Declared in this order; hosts' event slots follow it.
              .event("Push", 1)
              .event("OutGridFocus", 4)
              .event("OutPostNum", 5, {Param{"PostNum", ValueType::Text}})
              .event("OutAdrData", 6,
                     {Param{"PostNum", ValueType::Text}, Param{"Prefecture", ValueType::Text},
                      Param{"City", ValueType::Text}, Param{"Town", ValueType::Text},
                      Param{"Building", ValueType::Text}, Param{"TelNum", ValueType::Text}})
              .event("Pull", 2)
              .event("MouseMove", 3))
          .build()};
  return library;
}

}  // namespace

TAVIMO_CONTROL_LIBRARY(baltice)
