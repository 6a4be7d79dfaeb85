// The large-key keyboard library: one class, Olmeda.KeyBottonOCX.
#include "KeyBottonOCX.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// Builds the class description once, on the first call, naming the class, its three identifiers
// and what the host can reach. Its events are Click 1, Switch 2 and OutputChr 3, which carries one
// text argument, KeyChr.
LibraryDefinition& olmedaLibrary() {
  // Variables bind the public fields directly, so host writes land in mkpKeyInputPattern and
  // mkpKeyShiftCase without any propertyChanged notice. Properties go through lambdas whose
  // setters convert with toBool or toInt16 before calling the Let methods, except MoveKeyInput,
  // which passes the raw Variant through.
  static LibraryDefinition library{
      ClassBuilder<KeyBottonOCX>("Olmeda.KeyBottonOCX", "{21986806-5755-41AB-8541-3DF9CD40C914}",
                                 "{413B8281-230B-45EC-8EA1-7018C940F384}",
                                 "{FC42F20E-F218-4C45-BCEE-24C3A40DA327}")
          .variable("mkpKeyInputPattern", 0x4003000C, ValueType::Int16, &KeyBottonOCX::mkpKeyInputPattern)
          .variable("mkpKeyShiftCase", 0x4003000D, ValueType::Int16, &KeyBottonOCX::mkpKeyShiftCase)
          .property(
              "EnableReturnCmd", 0x68030006, ValueType::Boolean,
              [](KeyBottonOCX& k) { return Variant(k.EnableReturnCmd()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetEnableReturnCmd(v.toBool()); })
          .property(
              "EnableFowordCmd", 0x68030005, ValueType::Boolean,
              [](KeyBottonOCX& k) { return Variant(k.EnableFowordCmd()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetEnableFowordCmd(v.toBool()); })
          .property(
              "DisplayKeyType", 0x68030004, ValueType::Int16,
              [](KeyBottonOCX& k) { return Variant(k.DisplayKeyType()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetDisplayKeyType(v.toInt16()); })
          .property(
              "InsertMode", 0x68030003, ValueType::Boolean,
              [](KeyBottonOCX& k) { return Variant(k.InsertMode()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetInsertMode(v.toBool()); })
          .property(
              "KataKanaInput", 0x68030002, ValueType::Boolean,
              [](KeyBottonOCX& k) { return Variant(k.KataKanaInput()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetKataKanaInput(v.toBool()); })
          .property(
              "KeyInterval", 0x68030001, ValueType::Int16,
              [](KeyBottonOCX& k) { return Variant(k.KeyInterval()); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetKeyInterval(v.toInt16()); })
          // Any: a value that is neither True nor False is kept as it came.
          .property(
              "MoveKeyInput", 0x68030000, ValueType::Any, [](KeyBottonOCX& k) { return k.MoveKeyInput(); },
              [](KeyBottonOCX& k, const Variant& v) { k.LetMoveKeyInput(v); })
          .method("DispKanaKeyBoard", 0x60030032, {},
                  [](KeyBottonOCX& k, Args&) {
                    // Both methods take no arguments, draw their layout without the frame and
                    // return an empty Variant.
                    k.DispKanaKeyBoard();
                    return Variant();
                  })
          .method("DispABCKeyBoard", 0x60030033, {},
                  [](KeyBottonOCX& k, Args&) {
                    k.DispABCKeyBoard();
                    return Variant();
                  })
          .event("Click", 1)
          .event("Switch", 2)
          .event("OutputChr", 3, {Param{"KeyChr", ValueType::Text}})
          .build()};
  // Every call returns this same description.
  return library;
}

}  // namespace

// The library function is handed to the platform's control-library macro.
TAVIMO_CONTROL_LIBRARY(olmedaLibrary)
