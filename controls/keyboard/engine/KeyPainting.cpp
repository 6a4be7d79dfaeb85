/*
 * Paints on a pad through its current drawing state. Each helper sets the pen width, font and
 * colour it needs before drawing, and a label keeps the face or weight in force when its look says
 * so.
 */
#include "controls/keyboard/engine/KeyPainting.h"

#include "platform/forms/PictureBox.h"

namespace keyboard {

void applyScale(forms::PictureBox& pad, const UserScale& scale) {
  pad.setScaleHeight(scale.height);
  pad.setScaleWidth(scale.width);
  pad.setScaleTop(scale.top);
  pad.setScaleLeft(scale.left);
}

void paintDot(forms::PictureBox& pad, QPointF centre, int pen, int64_t colour) {
  pad.setDrawWidth(pen);
  pad.pset(centre.x(), centre.y(), colour);
}

void paintBox(forms::PictureBox& pad, QPointF centre, QPointF half, int64_t colour) {
  pad.setDrawWidth(1);
  pad.line(centre.x() - half.x(), centre.y() - half.y(), centre.x() + half.x(), centre.y() + half.y(), colour,
           forms::kFilledBox);
}

void printLabel(forms::PictureBox& pad, QPointF centre, const LabelLook& look, const QString& label) {
  if (!look.face.isEmpty()) pad.setFontName(look.face);
  if (look.bold != kKeepBold) pad.setFontBold(look.bold != 0);
  pad.setFontSize(look.size);
  pad.setForeColor(look.colour);
  pad.setCurrentX(centre.x() + look.offset.x());
  pad.setCurrentY(centre.y() + look.offset.y());
  pad.print(label);
}

namespace {
// Values from kFar / 2 up count from the far edge. For example, farX(-1) is 999999, which gives
// far - 1, the last pixel column.
int resolve(int v, int far) { return v >= kFar / 2 ? far + (v - kFar) : v; }
}  // namespace

void drawBevel(forms::PictureBox& pad, std::span<const BevelLine> lines, const UserScale& scale) {
  // Bevel coordinates are whole pixels, so the pad is switched to pixels and back. The user scale
  // is reapplied afterwards for the key painting that follows.
  pad.setScaleMode(forms::vbPixels);
  const int w = pad.innerWidthPixels(), h = pad.innerHeightPixels();
  pad.setDrawWidth(1);
  for (const BevelLine& l : lines) {
    pad.line(resolve(l.x1, w), resolve(l.y1, h), resolve(l.x2, w), resolve(l.y2, h), l.colour);
  }
  pad.setScaleMode(forms::vbTwips);
  applyScale(pad, scale);
}

}  // namespace keyboard
