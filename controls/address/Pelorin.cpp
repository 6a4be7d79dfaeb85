// The address look-up library: one class, Pelorin.SetAddress6.
#include "controls/address/SetAddress6.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// A Text-typed parameter named by an ASCII string, for the event lists below.
Param text(const char* name) { return Param{QString::fromLatin1(name), ValueType::Text}; }

// The library is built once, on the first call, into a function-local static and handed back by
// reference each time.
LibraryDefinition& pelorin() {
  using C = SetAddress6;
  // The class definition runs through LookUpGridControl::withPlacementMembers before build. Each
  // property pairs a getter lambda, which wraps the control's value in a Variant, with a setter
  // lambda, which converts the Variant to the declared type and calls the matching Let member;
  // SearchAdrType and CurrentPrefecture therefore keep their value when the control refuses one.
  // TakenReading has a getter only. Events are numbered 1 to 9 in declaration order: Push carries
  // an Int16 step; Pull, MouseMove and OutGridFocus carry nothing; the rest carry text parameters
  // made by text().
  static LibraryDefinition library{
      LookUpGridControl::withPlacementMembers(
          ClassBuilder<C>("Pelorin.SetAddress6", "{57B32FE5-1644-4AF3-A711-A4235350F7AD}",
                          "{428CA011-104F-4345-B0F5-A9FB32FD750A}", "{78A74ABA-68F9-4E7D-9918-AE97599561F6}")
              .property(
                  "GridFont", 0x68030009, ValueType::Single, [](C& c) { return Variant(c.GridFont()); },
                  [](C& c, const Variant& v) { c.LetGridFont(v.toSingle()); })
              .property(
                  "AddressDB", 0x68030008, ValueType::Text, [](C& c) { return Variant(c.AddressDB()); },
                  [](C& c, const Variant& v) { c.LetAddressDB(v.toString()); })
              .property(
                  "CityFuriganaDB", 0x68030007, ValueType::Text,
                  [](C& c) { return Variant(c.CityFuriganaDB()); },
                  [](C& c, const Variant& v) { c.LetCityFuriganaDB(v.toString()); })
              .property(
                  "TownKajiDB", 0x68030006, ValueType::Text, [](C& c) { return Variant(c.TownKajiDB()); },
                  [](C& c, const Variant& v) { c.LetTownKajiDB(v.toString()); })
              .property(
                  "GridTopOffset", 0x68030005, ValueType::Single,
                  [](C& c) { return Variant(c.gridTopOffsetValue()); },
                  [](C& c, const Variant& v) { c.LetGridTopOffset(v.toSingle()); })
              .property(
                  "GridLeftOffset", 0x68030004, ValueType::Single,
                  [](C& c) { return Variant(c.gridLeftOffsetValue()); },
                  [](C& c, const Variant& v) { c.LetGridLeftOffset(v.toSingle()); })
              .property(
                  "GridVisible", 0x68030003, ValueType::Boolean,
                  [](C& c) { return Variant(c.GridVisible()); },
                  [](C& c, const Variant& v) { c.LetGridVisible(v.toBool()); })
              .property(
                  "SearchAdrType", 0x68030002, ValueType::Int16,
                  [](C& c) { return Variant(c.SearchAdrType()); },
                  [](C& c, const Variant& v) { c.LetSearchAdrType(v.toInt16()); })
              .property(
                  "CurrentPrefecture", 0x68030001, ValueType::Int16,
                  [](C& c) { return Variant(c.CurrentPrefecture()); },
                  [](C& c, const Variant& v) { c.LetCurrentPrefecture(v.toInt16()); })
              .property(
                  "VisibleText", 0x68030000, ValueType::Boolean,
                  [](C& c) { return Variant(c.VisibleText()); },
                  [](C& c, const Variant& v) { c.LetVisibleText(v.toBool()); })
              .propertyGet("TakenReading", 0x6803000A, ValueType::Text,
                           [](C& c) { return Variant(c.TakenReading()); })
              .method("InCityGridFocus", 0x6003000A, {},
                      [](C& c, Args&) {
                        // Each method lambda receives the control and its argument list and
                        // returns a Variant; this one, and every method below except
                        // CheckCityKana, returns an empty one.
                        c.InCityGridFocus();
                        return Variant();
                      })
              .method("ResetPrefecCityGrid", 0x6003000F, {},
                      [](C& c, Args&) {
                        // Every Reset method lays the grid out and then calls settleGrid, so a
                        // host call gets both, in this order.
                        c.ResetPrefecCityGrid();
                        c.settleGrid();
                        return Variant();
                      })
              .method("ResetCityGrid", 0x60030010, {},
                      [](C& c, Args&) {
                        c.ResetCityGrid();
                        c.settleGrid();
                        return Variant();
                      })
              .method("ResetCity2Grid", 0x60030011, {},
                      [](C& c, Args&) {
                        c.ResetCity2Grid();
                        c.settleGrid();
                        return Variant();
                      })
              .method("ResetCity3Grid", 0x60030012, {},
                      [](C& c, Args&) {
                        c.ResetCity3Grid();
                        c.settleGrid();
                        return Variant();
                      })
              .method("ResetCityTown2Grid", 0x60030013, {},
                      [](C& c, Args&) {
                        c.ResetCityTown2Grid();
                        c.settleGrid();
                        return Variant();
                      })
              .method("ResetCityTown3Grid", 0x60030014, {},
                      [](C& c, Args&) {
                        c.ResetCityTown3Grid();
                        c.settleGrid();
                        return Variant();
                      })
              // The text is the caller's variable; the control works on a copy.
              .method("SearchAddress", 0x60030015, {Param{"KeyChr", ValueType::Any, true}},
                      [](C& c, Args& a) {
                        // The argument is read through toString, so whatever type the host passes
                        // arrives as text.
                        c.SearchAddress(a[0].toString());
                        return Variant();
                      })
              .method("CheckAddress", 0x60030016, {Param{"KeyChr", ValueType::Any, true}},
                      [](C& c, Args& a) {
                        c.CheckAddress(a[0].toString());
                        return Variant();
                      })
              .method("CheckCityKana", 0x60030030,
                      {Param{"KanaCity", ValueType::Any, true}, Param{"Rec1", ValueType::Any, true},
                       Param{"Row1", ValueType::Any, true}, Param{"Num1", ValueType::Any, true}},
                      [](C& c, Args& a) {
                        // CheckCityKana's four arguments are written back into the host's
                        // variables after the call: KanaCity may come back as a whole reading, and
                        // Rec1 and Num1 go back as doubles.
                        QString kana = a[0].toString();
                        // The outputs start at zero, so any output the call does not set reaches
                        // the host as 0.
                        qint64 rec = 0, num = 0;
                        int16_t row = 0;
                        const int16_t found = c.CheckCityKana(kana, rec, row, num);
                        // KanaCity is written back whatever the call returns, so the host's
                        // variable holds what the call left in it.
                        a[0] = Variant(kana);
                        a[1] = Variant(double(rec));
                        a[2] = Variant(row);
                        a[3] = Variant(double(num));
                        // The call's Int16 result is the method's return value.
                        return Variant(found);
                      })
              .event("Push", 1, {Param{"OutStep", ValueType::Int16}})
              .event("Pull", 2)
              .event("MouseMove", 3)
              .event("OutGridFocus", 4)
              .event("OutPrefecture", 5, {text("Prefecture"), text("KanaPrefecture")})
              .event("OutPrefectCity", 6, {text("Prefecture"), text("City"), text("KanaCity")})
              .event("OutAllAdrDataSets", 7,
                     {text("Prefecture"), text("City"), text("Town"), text("PostNum"), text("TelNum")})
              .event("OutBuildingAdrDataSet", 8,
                     {text("Prefecture"), text("City"), text("Town"), text("Building"), text("TelNum")})
              .event("OutBuildingFlowerData", 9, {text("PostNum"), text("Flower")}))
          .build()};
  return library;
}

}  // namespace

// pelorin is the function the library registration macro takes the definition from.
TAVIMO_CONTROL_LIBRARY(pelorin)
