// The name look-up library: one class, Sunevo.SetKanjiName.
#include "controls/kanjiname/SetKanjiName.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// Every method parameter below is built here: named, of any value type, with the flag set. Each
// lambda converts its own arguments (toInt16, toString), so a value that is not text or a number
// reaches the control as whatever that conversion gives.
Param byRef(const char* name) { return Param{QString::fromLatin1(name), ValueType::Any, true}; }

// The definition is a function-local static, built on the first call only; every later call gets
// the same object back.
LibraryDefinition& sunevo() {
  using C = SetKanjiName;
  static LibraryDefinition library{
      LookUpGridControl::withPlacementMembers(
          ClassBuilder<C>("Sunevo.SetKanjiName", "{6B1F2C4E-8D0A-4E57-9C3B-2A71D5E0F914}",
                          "{C3A85D12-7F64-4B0E-A1D9-5E2B86F47C30}", "{0E9D47B5-2C18-4F6A-B3E0-91D7A8C5264F}")
              .property(
                  "VisibleText", 0x68030000, ValueType::Any, [](C& c) { return c.visibleTextSetting(); },
                  [](C& c, const Variant& v) { c.letVisibleTextSetting(v); })
              .property(
                  "GridVisible", 0x68030001, ValueType::Any, [](C& c) { return Variant(c.GridVisible()); },
                  [](C& c, const Variant& v) { c.letGridVisibleSetting(v); })
              .property(
                  "GridLeftOffset", 0x68030002, ValueType::Single,
                  [](C& c) { return Variant(c.gridLeftOffsetValue()); },
                  [](C& c, const Variant& v) { c.letNameGridLeftOffset(v.toSingle()); })
              .property(
                  "GridTopOffset", 0x68030003, ValueType::Single,
                  [](C& c) { return Variant(c.gridTopOffsetValue()); },
                  [](C& c, const Variant& v) { c.letNameGridTopOffset(v.toSingle()); })
              .property(
                  "KanjiNameDB", 0x68030004, ValueType::Text, [](C& c) { return Variant(c.KanjiNameDB()); },
                  [](C& c, const Variant& v) { c.LetKanjiNameDB(v.toString()); })
              .property(
                  "GridFont", 0x68030005, ValueType::Text, [](C& c) { return Variant(c.gridFontText()); },
                  [](C& c, const Variant& v) { c.letGridFontText(v.toString()); })
              .method("InGridFocus", 0x60030006, {},
                      [](C& c, Args&) {
                        // InGridFocus takes no arguments, and the automation call always answers
                        // with an empty Variant.
                        c.InGridFocus();
                        return Variant();
                      })
              // The arguments are the caller's variables; the control works on copies,
              // and only CheckExistFirstKana writes back (its Kanji).
              .method("SearchHeadKanji", 0x6003000C, {byRef("FirstSecond"), byRef("KChr")},
                      [](C& c, Args& a) {
                        // FirstSecond is narrowed to 16 bits before the search. The names found go
                        // to the grid, not to the caller, and neither argument is written back.
                        c.SearchHeadKanji(a[0].toInt16(), a[1].toString());
                        return Variant();
                      })
              .method("CheckExistFirstKana", 0x6003000D, {byRef("Kana"), byRef("Kanji")},
                      [](C& c, Args& a) {
                        // Kanji starts as the caller's own text, so CheckExistFirstKana has
                        // something to leave alone when no family reading matches.
                        QString kanji = a[1].toString();
                        const int16_t n = c.CheckExistFirstKana(a[0].toString(), kanji);
                        // The write-back is tied to the count. For example, a Kana equal to two
                        // family readings returns 2, and Kanji becomes the first reading's
                        // spellings. With 0, the caller's variable keeps its old text.
                        if (n > 0) a[1] = Variant(kanji);
                        return Variant(n);
                      })
              .method("CheckExistSecondKana", 0x6003000E, {byRef("Kana"), byRef("Kanji")},
                      [](C& c, Args& a) {
                        // The 16-bit result is the whole answer: 1 or 0, with Kanji only read.
                        return Variant(c.CheckExistSecondKana(a[0].toString(), a[1].toString()));
                      })
              .method("SearchFirstName", 0x60030010, {byRef("NameChr")},
                      [](C& c, Args& a) {
                        // The family and given searches differ only in the part they pass on.
                        // Their lists go to the grid, so the call itself returns nothing.
                        c.SearchFirstName(a[0].toString());
                        return Variant();
                      })
              .method("SearchSecondName", 0x60030011, {byRef("NameChr")},
                      [](C& c, Args& a) {
                        c.SearchSecondName(a[0].toString());
                        return Variant();
                      })
              .event("Push", 1)
              .event("Pull", 2)
              .event("OutGridFocus", 4)
              .event("OutKanaKanjiName", 5,
                     {Param{"FirstOrSecond", ValueType::Int16}, Param{"Kana", ValueType::Text},
                      Param{"Kanji", ValueType::Text}})
              .event("MouseMove", 3))
          .build()};
  // Callers receive a reference to the one static definition, never a copy.
  return library;
}

}  // namespace

// The macro is given the function itself, so the definition is built when sunevo is first called.
TAVIMO_CONTROL_LIBRARY(sunevo)
