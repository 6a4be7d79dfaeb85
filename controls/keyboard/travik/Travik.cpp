// The keyboard library: one class, Travik.KanaABCQuorinOCX.
#include "KanaABCQuorinOCX.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

using K = KanaABCQuorinOCX;

// BarSTS is declared Any because barWanted accepts either a number or a text.
const QList<Param> kBarSts{Param{"BarSTS", ValueType::Any, true}};
// The output events' single argument, the string that outputLetter or outputNumber passes.
const QList<Param> kKeyChr{Param{"KeyChr", ValueType::Text}};

// The function-local static builds the definition once and returns that same object on every call.
// Getters return typed values. Lets that must validate take Any and hand the Variant to the Let
// methods, which throw CallError on a refused value. The boolean properties convert with toBool
// and so accept any value. Of the nine events, only mkOutputChr and mnOutputChr carry an argument.
LibraryDefinition& travik() {
  static LibraryDefinition library{
      ClassBuilder<K>("Travik.KanaABCQuorinOCX", "{3C1F6A52-8B0D-4E57-9A61-2D7E4F0B8C15}",
                      "{3C1F6A53-8B0D-4E57-9A61-2D7E4F0B8C15}", "{3C1F6A54-8B0D-4E57-9A61-2D7E4F0B8C15}")
          .variable("mkpKeyInputPattern", 0x4003000C, ValueType::Int16, &K::mkpKeyInputPattern)
          .variable("mkpKeyShiftCase", 0x4003000D, ValueType::Int16, &K::mkpKeyShiftCase)
          .property(
              "EnableReturnCmd", 0x6803000A, ValueType::Boolean,
              [](K& c) { return Variant(c.EnableReturnCmd()); },
              [](K& c, const Variant& v) { c.LetEnableReturnCmd(v.toBool()); })
          .property(
              "EnableFowordCmd", 0x68030009, ValueType::Boolean,
              [](K& c) { return Variant(c.EnableFowordCmd()); },
              [](K& c, const Variant& v) { c.LetEnableFowordCmd(v.toBool()); })
          .property(
              "mkVisibleKey", 0x68030008, ValueType::Boolean, [](K& c) { return Variant(c.mkVisibleKey()); },
              [](K& c, const Variant& v) { c.LetmkVisibleKey(v.toBool()); })
          .propertyGet("mkDisplayKeyType", 0x68030007, ValueType::Int16,
                       [](K& c) { return Variant(c.mkDisplayKeyType()); })
          .propertyLet("mkDisplayKeyType", 0x68030007, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmkDisplayKeyType(v); })
          .propertyGet("mkInsertMode", 0x68030006, ValueType::Boolean,
                       [](K& c) { return Variant(c.mkInsertMode()); })
          .propertyLet("mkInsertMode", 0x68030006, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmkInsertMode(v); })
          .propertyGet("mkKataKanaInput", 0x68030005, ValueType::Boolean,
                       [](K& c) { return Variant(c.mkKataKanaInput()); })
          .propertyLet("mkKataKanaInput", 0x68030005, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmkKataKanaInput(v); })
          .propertyGet("mkKeyInterval", 0x68030004, ValueType::Int16,
                       [](K& c) { return Variant(c.mkKeyInterval()); })
          .propertyLet("mkKeyInterval", 0x68030004, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmkKeyInterval(v); })
          .propertyGet("mkMoveKeyInput", 0x68030003, ValueType::Boolean,
                       [](K& c) { return Variant(c.mkMoveKeyInput()); })
          .propertyLet("mkMoveKeyInput", 0x68030003, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmkMoveKeyInput(v); })
          .method("DispKanaKeyBoard", 0x60030022, kBarSts,
                  [](K& c, Args& a) {
                    // The first argument goes through unconverted, and the method always returns
                    // an empty Variant.
                    c.DispKanaKeyBoard(a.value(0));
                    return Variant();
                  })
          .method("DispABCKeyBoard", 0x60030023, kBarSts,
                  [](K& c, Args& a) {
                    c.DispABCKeyBoard(a.value(0));
                    return Variant();
                  })
          .property(
              "mnVisibleKey", 0x68030002, ValueType::Boolean, [](K& c) { return Variant(c.mnVisibleKey()); },
              [](K& c, const Variant& v) { c.LetmnVisibleKey(v.toBool()); })
          .propertyGet("mnKeyInterval", 0x68030001, ValueType::Int16,
                       [](K& c) { return Variant(c.mnKeyInterval()); })
          .propertyLet("mnKeyInterval", 0x68030001, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmnKeyInterval(v); })
          .propertyGet("mnMoveKeyInput", 0x68030000, ValueType::Boolean,
                       [](K& c) { return Variant(c.mnMoveKeyInput()); })
          .propertyLet("mnMoveKeyInput", 0x68030000, ValueType::Any,
                       [](K& c, const Variant& v) { c.LetmnMoveKeyInput(v); })
          .event("mkSwitch", 1)
          .event("mkOutputChr", 2, kKeyChr)
          .event("mkMousePushIn", 3)
          .event("mkMousePushOut", 4)
          .event("mnOutputChr", 5, kKeyChr)
          .event("mnMousePushIn", 6)
          .event("mnMousePushOut", 7)
          .event("mkMouseMove", 8)
          .event("mnMouseMove", 9)
          .build()};
  return library;
}

}  // namespace

// travik is handed to the platform's library macro, which takes this function rather than the
// definition itself.
TAVIMO_CONTROL_LIBRARY(travik)
