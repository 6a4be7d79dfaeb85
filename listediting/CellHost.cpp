/*
 * Tells whether a dynamic switch value equals a number, by text or numerically.
 */
#include "listediting/CellHost.h"

#include "platform/automation/Variant.h"

bool CellHost::switchIs(const Variant& v, int n) {
  // Text must match exactly: " 1" or "01" never equals 1.
  if (v.isText()) return v.toString() == QString::number(n);
  return v.toDouble() == n;
}
