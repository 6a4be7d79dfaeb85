// Units of the windowing layer: lengths in twips (1440 to the inch, 15 to a pixel
// at 96 dpi) and colours as 24-bit 0xBBGGRR values (blue in the high byte). Every
// conversion to Qt's pixels and colours goes through here.
#pragma once

#include <QColor>
#include <cmath>
#include <cstdint>

namespace forms {

constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// 0xBBGGRR to a Qt colour. Values with the high bit set (system colours) map to
// the nearest plain colour: window background for 0x80000005, text for 0x80000008,
// button face for 0x8000000F; others to the window background.
inline QColor toQColor(int64_t bgr) {
  if (bgr & 0x80000000LL) {
    switch (bgr & 0xFF) {
      case 0x08:
      case 0x12: return QColor(0, 0, 0);
      case 0x0F: return QColor(240, 240, 240);
      case 0x0D: return QColor(0, 120, 215);
      case 0x0E: return QColor(255, 255, 255);
      default: return QColor(255, 255, 255);
    }
  }
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline int64_t fromQColor(const QColor& c) {
  return int64_t(c.red()) | (int64_t(c.green()) << 8) | (int64_t(c.blue()) << 16);
}

// RGB(r, g, b): the colour value with red in the low byte.
constexpr int64_t rgb(int r, int g, int b) { return int64_t(r) | (int64_t(g) << 8) | (int64_t(b) << 16); }

}  // namespace forms
