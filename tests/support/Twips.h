// Lengths of the windows in the tests. The platform places everything in twips
// (platform/forms/Units.h: 15 to a pixel); a test that points at a place on the
// screen converts with pixelsOf, unrounded, or with forms::pixelsToTwips back.
#pragma once

#include "platform/forms/Units.h"

// The pixels of a length in twips, unrounded (for points inside cells and keys).
constexpr double pixelsOf(double twips) { return twips / forms::kTwipsPerPixel; }
