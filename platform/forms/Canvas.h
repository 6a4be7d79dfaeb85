// Drawing with a user scale, as on a picture box or the printer.
//
// The scale maps (ScaleLeft, ScaleTop) to the top-left corner of the drawing
// area and ScaleLeft + ScaleWidth, ScaleTop + ScaleHeight to the bottom-right;
// a negative ScaleHeight makes the Y axis point up. ScaleMode 1 (twips) and
// 3 (pixels) put the origin at the top-left corner; setting any Scale value
// switches to 0 (user). DrawWidth is the pen width in device pixels whatever
// the scale. Colours are 0xBBGGRR; -1 means ForeColor.
#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

class QPainter;
class QPaintDevice;

namespace forms {

enum ScaleModeKind { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3 };
// Line shapes.
enum LineShape { kLine = 0, kBox = 1, kFilledBox = 2 };
// FillStyle: 0 solid, 1 transparent (the default).
enum FillStyleKind { vbFSSolid = 0, vbFSTransparent = 1 };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // ---- scale -------------------------------------------------------------
  int scaleMode() const { return scaleMode_; }
  void setScaleMode(int mode);
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  void setScaleLeft(double value);
  void setScaleTop(double value);
  void setScaleWidth(double value);
  void setScaleHeight(double value);
  // Scale (x1, y1)-(x2, y2): user units with (x1, y1) at the top-left corner and
  // (x2, y2) at the bottom-right; ignored when x1 = x2 or y1 = y2.
  void setScale(double x1, double y1, double x2, double y2);

  // Scale units to device pixels (relative to the drawing area) and back.
  QPointF toDevice(QPointF units) const;
  QPointF fromDevice(QPointF pixels) const;
  QSizeF toDeviceSize(QSizeF units) const;
  QSizeF fromDeviceSize(QSizeF pixels) const;

  // ---- pen, colours, font, position -------------------------------------
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int64_t foreColor() const { return foreColor_; }
  void setForeColor(int64_t bgr) { foreColor_ = bgr; }
  int64_t fillColor() const { return fillColor_; }
  void setFillColor(int64_t bgr) { fillColor_ = bgr; }
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int style) { fillStyle_ = style; }
  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }
  void setFontName(const QString& face) { fontName_ = face; }
  void setFontSize(double points) {
    if (points > 0) fontSize_ = points;
  }
  void setFontBold(bool bold) { fontBold_ = bold; }
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }

  // ---- drawing -------------------------------------------------------------
  // A dot whose diameter is the pen width; moves the current position there.
  void pset(double x, double y, int64_t color = -1);
  // A line, a box outline (kBox, filled with FillColor unless FillStyle is
  // transparent) or a filled box (kFilledBox, in the line colour), drawn with
  // the pen; moves the current position to (x2, y2).
  void line(double x1, double y1, double x2, double y2, int64_t color = -1, int shape = kLine);
  // The same from the current position.
  void lineTo(double x2, double y2, int64_t color = -1, int shape = kLine);
  // Text with its top-left corner at the current position, transparent
  // background. With newLine the position goes to the start of the next line
  // (CurrentX := ScaleLeft), otherwise to the end of the text.
  void print(const QString& text, bool newLine = true);
  // Text at the current position that never reaches further right than
  // `width` scale units: a text wider than that in the current font is printed
  // smaller, down to `smallest` of the font's size, and what still does not fit
  // is cut at the edge. The font size is the same afterwards; the position
  // moves as with print(text, false).
  void printFitted(const QString& text, double width, double smallest = 0.7);
  // Size of `text` in the current font, in scale units.
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("A")) const;

 protected:
  // The drawing area in device pixels.
  virtual QSizeF deviceSize() const = 0;
  // Twips per device pixel.
  virtual double twipsPerPixel() const = 0;
  // A painter on the device (its origin at the drawing area's top-left), or
  // null when the device cannot be drawn on.
  virtual QPainter* beginDraw() = 0;
  virtual void endDraw() = 0;
  // The font for this device, and the device its metrics are taken on.
  virtual QFont deviceFont() const = 0;
  virtual QPaintDevice* metricsDevice() const = 0;
  // Keeps a twips or pixel scale in step with a new device size.
  void refreshScale();

 private:
  QColor colorOf(int64_t bgr) const;
  int scaleMode_ = vbTwips;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  int drawWidth_ = 1;
  int64_t foreColor_ = 0x000000;
  int64_t fillColor_ = 0x000000;
  int fillStyle_ = vbFSTransparent;
  QString fontName_;
  double fontSize_ = 9;
  bool fontBold_ = false;
  double currentX_ = 0, currentY_ = 0;
  std::optional<double> clipRight_;  // print() cuts its text at this x (scale units)
};

}  // namespace forms
