// Lengths of the windows in the tests. The platform places everything in twips
// (platform/forms/Units.h: 15 to a pixel); a test that points at a place on the
// screen converts with pixelsOf, unrounded, or with forms::pixelsToTwips back.
#pragma once

#include "platform/forms/Units.h"

// The pixels of a length in twips, unrounded (for points inside cells and keys).
constexpr double pixelsOf(double twips) { return twips / forms::kTwipsPerPixel; }

#include <QWidget>

#include "platform/forms/Controls.h"

// Whether a finger hits `target` whole: at least forms::kFingerPixels high and
// wide, and not cut by the frame or pad it stands in.
inline bool fingerSized(const QWidget& target) {
  const QWidget* parent = target.parentWidget();
  return target.height() >= forms::kFingerPixels && target.width() >= forms::kFingerPixels &&
         (!parent || parent->rect().contains(target.geometry()));
}
