// A stand-in for the list window's keyboard: the four switches the list sets
// on it, kept as public variables that a test reads back.
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

class KeyboardProbe : public Control {
 public:
  explicit KeyboardProbe(QWidget* parent) : Control(parent) { setSizeTwips(3000, 1500); }
  bool undoKey = true;
  bool redoKey = true;
  bool letterPad = true;
  bool numberPad = true;
};

LibraryDefinition& keyboardLibrary() {
  static LibraryDefinition library{
      ClassBuilder<KeyboardProbe>("Travik.KanaABCQuorinOCX", "{5A1C0C11-7E2B-4D7A-9C3E-0B1D2E3F4A51}",
                                  "{5A1C0C11-7E2B-4D7A-9C3E-0B1D2E3F4A52}",
                                  "{5A1C0C11-7E2B-4D7A-9C3E-0B1D2E3F4A53}")
          .variable("EnableReturnCmd", 0x40030001, ValueType::Boolean, &KeyboardProbe::undoKey)
          .variable("EnableFowordCmd", 0x40030002, ValueType::Boolean, &KeyboardProbe::redoKey)
          .variable("mkVisibleKey", 0x40030003, ValueType::Boolean, &KeyboardProbe::letterPad)
          .variable("mnVisibleKey", 0x40030004, ValueType::Boolean, &KeyboardProbe::numberPad)
          .build()};
  return library;
}

}  // namespace

TAVIMO_CONTROL_LIBRARY(keyboardLibrary)
