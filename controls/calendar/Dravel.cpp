// The calendar library: one class, Dravel.Calender41OCX.
#include "Calender41OCX.h"
#include "platform/automation/ControlLibrary.h"

using namespace automation;

namespace {

// Builds the library definition once, on the first call, as a function-local static, and returns
// that same object on every call. The single class publishes pDate1 and pCalenderMode as plain
// variables. It publishes Visible, CalenderMode and Value as properties whose setters go through
// the Let methods. SetUpCalender is a method, and Click (1) and MouseMove (2) are events.
LibraryDefinition& dravel() {
  static LibraryDefinition library{
      ClassBuilder<Calender41OCX>("Dravel.Calender41OCX", "{80C9E78B-6F3D-4ABD-A1EF-A84A03109AED}",
                                  "{2E38DDA8-4FB9-4A21-A84D-30D5EB4C5D76}",
                                  "{824A17B2-B1F0-4E58-8C27-6A532BA1EE5C}")
          .variable("pDate1", 0x4003000B, ValueType::Text, &Calender41OCX::pDate1)
          .variable("pCalenderMode", 0x4003000A, ValueType::Int16, &Calender41OCX::pCalenderMode)
          .property(
              "Visible", 0x68030000, ValueType::Boolean,
              [](Calender41OCX& c) { return Variant(c.Visible()); },
              [](Calender41OCX& c, const Variant& v) { c.LetVisible(v.toBool()); })
          .property(
              "CalenderMode", 0x68030001, ValueType::Int16,
              [](Calender41OCX& c) { return Variant(c.CalenderMode()); },
              [](Calender41OCX& c, const Variant& v) { c.LetCalenderMode(v.toInt16()); }, "CMode")
          .property(
              "Value", 0x68030002, ValueType::Text, [](Calender41OCX& c) { return Variant(c.Value()); },
              [](Calender41OCX& c, const Variant& v) { c.LetValue(v.toString()); })
          .method("SetUpCalender", 0x60030004, {Param{"Date1", ValueType::Any, true}},
                  [](Calender41OCX& c, Args& a) {
                    // The one argument is declared Any and reaches SetUpCalender as text, whatever
                    // its type.
                    c.SetUpCalender(a[0].toString());
                    // SetUpCalender returns nothing to the caller, so the call gives an empty
                    // Variant.
                    return Variant();
                  })
          .event("Click", 1)
          .event("MouseMove", 2)
          .build()};
  return library;
}

}  // namespace

TAVIMO_CONTROL_LIBRARY(dravel)
