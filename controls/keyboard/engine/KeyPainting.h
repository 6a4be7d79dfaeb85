// Drawing helpers of the keyboards' pads. Pads are persistent picture surfaces
// with a user scale: what is painted stays until the next full redraw. Keys are
// painted at their centres: a dot (a filled circle whose diameter is the pen
// width in pixels) or a filled box, and a label printed with its top-left
// corner at an offset from the centre.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <span>

namespace forms {
class PictureBox;
}

namespace keyboard {

// A pad's user coordinate system (left, top, width, height; a negative height
// makes Y grow upwards).
struct UserScale {
  double left, top, width, height;
};
void applyScale(forms::PictureBox& pad, const UserScale& scale);

// How a label is printed. `face` empty keeps the face in force; `bold` 1 on,
// 0 off, kKeepBold keeps the weight in force. The label's top-left corner is
// the key's centre plus `offset` (in the pad's units).
inline constexpr int kKeepBold = -1;
struct LabelLook {
  QString face;
  double size;
  int bold;
  int64_t colour;
  QPointF offset;
};

// A dot of `pen` pixels at `centre`.
void paintDot(forms::PictureBox& pad, QPointF centre, int pen, int64_t colour);
// A box filled in `colour` from centre - half to centre + half, drawn with pen 1.
void paintBox(forms::PictureBox& pad, QPointF centre, QPointF half, int64_t colour);
// The label at its offset from `centre`, in `look`.
void printLabel(forms::PictureBox& pad, QPointF centre, const LabelLook& look, const QString& label);

// A bevel line of a pad's frame in pixels of the drawing area. Coordinates are
// whole pixels from the left or top edge; farX(k) / farY(k) stand for W + k and
// H + k, where W and H are the drawing area's width and height in pixels.
inline constexpr int kFar = 1'000'000;
constexpr int farX(int k = 0) { return kFar + k; }
constexpr int farY(int k = 0) { return kFar + k; }
struct BevelLine {
  int x1, y1, x2, y2;
  int64_t colour;
};
// Draws the lines with pen 1 in pixel units, then puts `scale` back in force.
void drawBevel(forms::PictureBox& pad, std::span<const BevelLine> lines, const UserScale& scale);

}  // namespace keyboard
