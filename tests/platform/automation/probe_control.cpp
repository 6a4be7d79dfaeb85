// A small control library for the mechanism's tests: one class with a member of
// every kind, a by-reference method, events with by-value and by-reference
// arguments, a control that sets its own height, and state per library.
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

struct ProbeModule {
  int16_t created = 0;  // controls made on this thread, shared by all of them
};
LibraryState<ProbeModule> module;

class Probe : public Control {
 public:
  explicit Probe(QWidget* parent) : Control(parent) {
    setSizeTwips(1500, 600);
    serial = ++module->created;
  }
  int16_t serial = 0;
  int16_t level = 0;
  QString note;
  QString caption = QStringLiteral("probe");
  bool ownVisible = false;
  int16_t presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

LibraryDefinition& probeLibrary() {
  static LibraryDefinition library{
      ClassBuilder<Probe>("Probe.Gauge", "{11111111-2222-3333-4444-555555555555}",
                          "{11111111-2222-3333-4444-555555555556}", "{11111111-2222-3333-4444-555555555557}")
          .variable("pNote", 0x40030001, ValueType::Text, &Probe::note)
          .property(
              "Level", 0x68030000, ValueType::Int16, [](Probe& p) { return Variant(p.level); },
              [](Probe& p, const Variant& v) {
                p.level = v.toInt16();
                p.propertyChanged("Level");
              },
              "NewLevel")
          .property(
              "Visible", 0x68030001, ValueType::Boolean, [](Probe& p) { return Variant(p.ownVisible); },
              [](Probe& p, const Variant& v) {
                p.ownVisible = v.toBool();
                p.propertyChanged("Visible");
              })
          .propertyGet("Serial", 0x68030002, ValueType::Int16, [](Probe& p) { return Variant(p.serial); })
          .propertyGet("Presses", 0x68030004, ValueType::Int16, [](Probe& p) { return Variant(p.presses); })
          .propertyGet("Shared", 0x68030003, ValueType::Int16,
                       [](Probe&) { return Variant(module->created); })
          // Doubles Count and writes it back; Label is a copy the control may spoil.
          .method("Twice", 0x60030010,
                  {Param{"Count", ValueType::Int16, true}, Param{"Label", ValueType::Text, false}},
                  [](Probe&, Args& a) {
                    a[0] = Variant(int16_t(a[0].toInt16() * 2));
                    a[1] = Variant("spoilt");
                    return Variant(int16_t(1));
                  })
          // Raises Asked and returns what the handler answered.
          .method("Ask", 0x60030011, {Param{"Question", ValueType::Text}},
                  [](Probe& p, Args& a) {
                    Args ev{a[0], Variant()};
                    p.raiseEvent("Asked", ev);
                    return ev[1];
                  })
          .method("Grow", 0x60030012, {Param{"Height", ValueType::Single}},
                  [](Probe& p, Args& a) {
                    p.setHeightTwips(a[0].toSingle());
                    return Variant();
                  })
          .method("Refuse", 0x60030013, {}, [](Probe&, Args&) -> Variant { throw CallError(Status::Failed); })
          .event("Asked", 1, {Param{"Question", ValueType::Text}, Param{"Answer", ValueType::Any, true}})
          .event("Changed", 2, {Param{"Level", ValueType::Int16}})
          .build()};
  return library;
}

}  // namespace

TAVIMO_CONTROL_LIBRARY(probeLibrary)
