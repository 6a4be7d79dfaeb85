// What the field editing uses of the entry window: the sixteen boxes, the
// look-ups and calendars, both keyboards, the window's inner size the calendars
// are kept within, and the member's choices it sets from a birthday (the age
// decade and its half) and from a click into the mail (the alphabet keys). The
// entry window implements it; the field editing reaches the window through
// nothing else.
#pragma once

#include <array>

#include "lookupkit/LookUpKit.h"

class QWidget;
namespace forms {
class TextBox;
}

class EntryHost {
 public:
  virtual ~EntryHost() = default;

  // The boxes of fields 1-16, in field order.
  virtual const std::array<forms::TextBox*, 16>& entryBoxes() const = 0;
  virtual const lookupkit::Sites& sites() const = 0;  // the look-ups and calendars
  virtual lookupkit::LookUpKit* kit() const = 0;      // the same, with their roles
  virtual automation::ControlSite* keyboard() const = 0;  // KeyBottonOCX1
  virtual automation::ControlSite* keypad() const = 0;    // QuorinOCX1
  // The window the look-ups stand in (their grids come in front of its boxes).
  virtual QWidget* hostWidget() = 0;
  // The window's inner width and height (twips).
  virtual double innerWidth() const = 0;
  virtual double innerHeight() const = 0;

  // The age decade's list index (GenerationCmb) and its half's labels.
  virtual void showAgeDecade(int listIndex) = 0;
  virtual void FastRbn_Click() = 0;
  virtual void LateRbn_Click() = 0;
  // The keyboard's alphabet keys and their label.
  virtual void ABCKeyLbl_Click() = 0;
};
