// The field splitter shared by the program and the control libraries: cuts a text
// at a one-character separator into numbered fields.
//
// Rules common to every copy:
//   - An empty separator gives no fields and the index -1.
//   - A separator of more than one character never equals a single character, so
//     the whole text is one field.
//   - Space mode (the separator is " " or the ideographic space U+3000): a run of
//     separators ends one field only, and a separator at the very start ends an
//     empty field 0.
//   - Any other separator ends a field at every occurrence: "a,,b" has an empty
//     middle field.
//   - A field that a separator ends is trimmed of half-width spaces; the part after
//     the last separator is kept untrimmed, and only when it is not empty.
//   - The result is the index of the last field: the number of fields that a
//     separator ended (0 for a text without separator, also for the empty text).
//
// The copies differ in two points, chosen by the caller:
//   - SpaceRule: in the program, " " and U+3000 are interchangeable, whichever is
//     passed; in the control libraries, " " also splits at U+3000 but U+3000 splits
//     only at U+3000.
//   - The number of slots and what happens beyond the last one (FieldSlots below):
//     the fields that fit are stored, later ones are dropped, counting goes on, and
//     `overflowed` tells the caller that fields were lost.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "common/FixedArray.h"

namespace fieldsplit {

enum class SpaceRule {
  EitherSpace,          // " " or U+3000: both characters separate (the program)
  IdeographicAlwaysToo  // a character separates when it equals Sep or is U+3000 (controls)
};

struct Split {
  QStringList fields;  // fields[i] is field i; a trailing empty field is not listed
  int last = -1;       // index of the last field; -1 for an empty separator
};

Split split(QStringView text, QStringView sep, SpaceRule rule);

// Trims leading and trailing half-width spaces (not the ideographic space).
QString trimSpaces(QStringView s);

// Splits into a bounded array: every slot is emptied first, then fields 0.. are
// stored as far as the array reaches. Returns the index of the last field, which
// can exceed the array's upper bound; overflowed (when given) tells whether a field
// had no slot.
template <typename Slot, std::size_t Count>
int splitInto(FixedArray<Slot, Count>& items, QStringView text, QStringView sep, SpaceRule rule,
              bool* overflowed = nullptr) {
  for (auto& s : items) s = Slot(QString());
  Split parts = split(text, sep, rule);
  for (int i = 0; i < parts.fields.size() && i < items.size(); ++i) items[i] = Slot(parts.fields[i]);
  if (overflowed) *overflowed = parts.fields.size() > items.size();
  return parts.last;
}

}  // namespace fieldsplit
