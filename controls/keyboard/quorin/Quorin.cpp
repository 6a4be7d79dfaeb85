// The number keypad library: one class, Quorin.QuorinOCX.
#include "QuorinOCX.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// Describes the keypad in the same way as the keyboard library, but with only the four properties
// of KeyboardControl and no variables or methods.
LibraryDefinition& quorinLibrary() {
  // With no Switch event, OutputChr is event 2 here rather than 3; the shared output raises it by
  // name, so the same code serves both classes.
  static LibraryDefinition library{
      ClassBuilder<QuorinOCX>("Quorin.QuorinOCX", "{AB1FE7AA-9E85-4C1B-95DC-8418971A7910}",
                              "{E8D8155C-3301-4589-9F34-0F874C39AA6A}",
                              "{21E025D2-06F5-441A-B51F-F2BF9DE5F03F}")
          .property(
              "EnableReturnCmd", 0x68030003, ValueType::Boolean,
              [](QuorinOCX& q) { return Variant(q.EnableReturnCmd()); },
              [](QuorinOCX& q, const Variant& v) { q.LetEnableReturnCmd(v.toBool()); })
          .property(
              "EnableFowordCmd", 0x68030002, ValueType::Boolean,
              [](QuorinOCX& q) { return Variant(q.EnableFowordCmd()); },
              [](QuorinOCX& q, const Variant& v) { q.LetEnableFowordCmd(v.toBool()); })
          .property(
              "KeyInterval", 0x68030001, ValueType::Int16,
              [](QuorinOCX& q) { return Variant(q.KeyInterval()); },
              [](QuorinOCX& q, const Variant& v) { q.LetKeyInterval(v.toInt16()); })
          // Any: a value that is neither True nor False is kept as it came.
          .property(
              "MoveKeyInput", 0x68030000, ValueType::Any, [](QuorinOCX& q) { return q.MoveKeyInput(); },
              [](QuorinOCX& q, const Variant& v) { q.LetMoveKeyInput(v); })
          .event("Click", 1)
          .event("OutputChr", 2, {Param{"KeyChr", ValueType::Text}})
          .build()};
  // The static is built once, on the first call, and each call returns it.
  return library;
}

}  // namespace

// The library function is handed to the platform's control-library macro.
TAVIMO_CONTROL_LIBRARY(quorinLibrary)
