// What the cell editing reads in several places: a field of the look-up result
// the host received, and whether a prepared text may stand in a column.
#pragma once

#include <QString>

#include "core/TavimoBas.h"
#include "editing/CharRule.h"
#include "editing/Tables.h"

namespace cellfields {

// Field i of the look-up result the host received.
inline QString field(int i) { return TavimoBas.FieldItems[i].toString(); }

// Whether a prepared text may stand in column col.
inline bool fits(int col, const QString& text) { return editing::fitsRule(text, editing::columnRule(col)); }

}  // namespace cellfields
