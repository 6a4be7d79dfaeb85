/*
 * Keeps a drawing surface's coordinate scale and draws points, lines, boxes and text in user
 * units. The scale is an origin (left, top) plus an extent (width, height). The twips, points and
 * pixel modes derive the scale from the device size, while the explicit scale setters switch to
 * vbUser, which refreshScale then leaves alone. Each drawing call takes a painter from beginDraw,
 * converts to pixels through toDevice, and finishes with endDraw. currentX_ and currentY_ hold the
 * pen position that lineTo and print continue from.
 */
#include "platform/forms/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/forms/Units.h"

namespace forms {

void Canvas::setScaleMode(int mode) {
  scaleMode_ = mode;
  refreshScale();
}

void Canvas::refreshScale() {
  // Non-user modes rebuild the scale with its origin at 0,0. For example, a 200-pixel-wide device
  // in twips mode with 15 twips per pixel gets a scaleWidth_ of 3000.
  if (scaleMode_ == vbUser) return;
  const QSizeF size = deviceSize();
  // A point is 20 twips, hence the division; any other mode counts in pixels.
  const double perPixel = scaleMode_ == vbTwips    ? twipsPerPixel()
                          : scaleMode_ == vbPoints ? twipsPerPixel() / 20.0
                                                   : 1.0;
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = size.width() * perPixel;
  scaleHeight_ = size.height() * perPixel;
}

void Canvas::setScaleLeft(double value) {
  scaleLeft_ = value;
  scaleMode_ = vbUser;
}
void Canvas::setScaleTop(double value) {
  scaleTop_ = value;
  scaleMode_ = vbUser;
}
void Canvas::setScaleWidth(double value) {
  // A zero extent would divide by zero in toDevice, so it is ignored and the mode stays as it was.
  if (value == 0) return;
  scaleWidth_ = value;
  scaleMode_ = vbUser;
}
void Canvas::setScaleHeight(double value) {
  if (value == 0) return;
  scaleHeight_ = value;
  scaleMode_ = vbUser;
}
void Canvas::setScale(double x1, double y1, double x2, double y2) {
  // A zero-width or zero-height range is ignored here too. Negative extents are kept and flip the
  // axis: setScale(0, 100, 100, 0) puts y = 0 at the device's bottom edge.
  if (x1 == x2 || y1 == y2) return;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
  scaleMode_ = vbUser;
}

QPointF Canvas::toDevice(QPointF units) const {
  const QSizeF size = deviceSize();
  return QPointF((units.x() - scaleLeft_) * size.width() / scaleWidth_,
                 (units.y() - scaleTop_) * size.height() / scaleHeight_);
}

QPointF Canvas::fromDevice(QPointF pixels) const {
  const QSizeF size = deviceSize();
  return QPointF(scaleLeft_ + pixels.x() * scaleWidth_ / size.width(),
                 scaleTop_ + pixels.y() * scaleHeight_ / size.height());
}

QSizeF Canvas::toDeviceSize(QSizeF units) const {
  const QSizeF size = deviceSize();
  return QSizeF(units.width() * size.width() / scaleWidth_, units.height() * size.height() / scaleHeight_);
}

QSizeF Canvas::fromDeviceSize(QSizeF pixels) const {
  const QSizeF size = deviceSize();
  return QSizeF(pixels.width() * scaleWidth_ / size.width(), pixels.height() * scaleHeight_ / size.height());
}

// A negative colour stands for the canvas's fore colour.
QColor Canvas::colorOf(int64_t bgr) const { return toQColor(bgr < 0 ? foreColor_ : bgr); }

void Canvas::pset(double x, double y, int64_t color) {
  // The pen position moves even when beginDraw gives no painter and nothing is drawn.
  currentX_ = x;
  currentY_ = y;
  QPainter* painter = beginDraw();
  if (!painter) return;
  painter->save();
  const QPointF at = toDevice(QPointF(x, y));
  // A width of 1 or less sets one pixel, floored, so x = 10.7 lands on pixel 10. Anything wider
  // draws a filled, antialiased disc whose diameter is drawWidth_ pixels.
  if (drawWidth_ <= 1) {
    painter->setPen(QPen(colorOf(color), 1));
    painter->drawPoint(QPointF(std::floor(at.x()), std::floor(at.y())));
  } else {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colorOf(color));
    const double r = drawWidth_ / 2.0;
    painter->drawEllipse(at, r, r);
  }
  painter->restore();
  endDraw();
}

void Canvas::line(double x1, double y1, double x2, double y2, int64_t color, int shape) {
  // The pen ends at the second point, so lineTo continues from there.
  currentX_ = x2;
  currentY_ = y2;
  QPainter* painter = beginDraw();
  if (!painter) return;
  painter->save();
  const QColor c = colorOf(color);
  const QPointF a = toDevice(QPointF(x1, y1));
  const QPointF b = toDevice(QPointF(x2, y2));
  QPen pen(c, drawWidth_);
  if (shape == kLine) {
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter->setPen(pen);
    painter->drawLine(a, b);
  } else {
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    // A filled box takes the line colour. An outlined box is filled with fillColor_ only when
    // fillStyle_ is solid, and is otherwise left empty inside.
    if (shape == kFilledBox) {
      painter->setBrush(c);
    } else if (fillStyle_ == vbFSSolid) {
      painter->setBrush(toQColor(fillColor_));
    } else {
      painter->setBrush(Qt::NoBrush);
    }
    // normalized() lets the two corners come in any order, as they do under a flipped scale.
    painter->drawRect(QRectF(a, b).normalized());
  }
  painter->restore();
  endDraw();
}

void Canvas::lineTo(double x2, double y2, int64_t color, int shape) {
  line(currentX_, currentY_, x2, y2, color, shape);
}

void Canvas::print(const QString& text, bool newLine) {
  QPainter* painter = beginDraw();
  const QFont font = deviceFont();
  const QFontMetricsF metrics(font, metricsDevice());
  // CRLF and LF both break lines, and each part is drawn one line height below the one before.
  const QStringList lines =
      QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
  QPointF at = toDevice(QPointF(currentX_, currentY_));
  if (painter) {
    painter->save();
    painter->setFont(font);
    painter->setPen(toQColor(foreColor_));
    // clipRight_ is set only by printFitted. It cuts the text at that x in user units, leaving a
    // line height of slack to the left and above, and room below for every line.
    if (clipRight_) {
      const double right = toDevice(QPointF(*clipRight_, 0)).x();
      painter->setClipRect(QRectF(QPointF(at.x() - metrics.height(), at.y() - metrics.height()),
                                  QPointF(right, at.y() + metrics.height() * (lines.size() + 1))),
                           Qt::IntersectClip);
    }
    QPointF line = at;
    for (const QString& part : lines) {
      // drawText places text by its baseline, so the ascent is added to put the text's top at the
      // pen position.
      painter->drawText(QPointF(line.x(), line.y() + metrics.ascent()), part);
      line.ry() += metrics.height();
    }
    painter->restore();
    endDraw();
  }
  // The pen moves even when nothing was drawn. With newLine it goes to the left edge below the
  // last line: two lines starting at pixel y 0 with a line height of 16 leave it at pixel 32.
  // Without newLine it stays just after the last line's text, measured from the left edge when the
  // text spans several lines.
  if (newLine) {
    const QPointF next = fromDevice(QPointF(0, at.y() + metrics.height() * lines.size()));
    currentX_ = scaleLeft_;
    currentY_ = next.y();
  } else {
    const double lastY = at.y() + metrics.height() * (lines.size() - 1);
    const double startX = lines.size() > 1 ? toDevice(QPointF(scaleLeft_, 0)).x() : at.x();
    const QPointF next = fromDevice(QPointF(startX + metrics.horizontalAdvance(lines.last()), lastY));
    currentX_ = next.x();
    currentY_ = next.y();
  }
}

void Canvas::printFitted(const QString& text, double width, double smallest) {
  if (width <= 0) return;
  const double size = fontSize_;
  const double wide = textWidth(text);
  // The font shrinks in proportion, but not below smallest times the starting size. Text 300 wide
  // at 10 pt going into a width of 200 first drops to max(10 × smallest, 6.67) pt.
  if (wide > width) setFontSize(std::max(size * smallest, size * width / wide));
  // Step down until it fits: the face's widths do not scale exactly with its size.
  while (textWidth(text) > width && fontSize_ * 0.95 >= size * smallest) setFontSize(fontSize_ * 0.95);
  // Text that is still too wide at the smallest size is clipped at the given width; the clip and
  // the font size are then put back.
  if (textWidth(text) > width) clipRight_ = currentX_ + width;
  print(text, false);
  clipRight_.reset();
  setFontSize(size);
}

double Canvas::textWidth(const QString& text) const {
  const QFontMetricsF metrics(deviceFont(), metricsDevice());
  double widest = 0;
  for (const QString& part :
       QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(part));
  }
  // abs keeps the width positive under a flipped scale, whose extent is negative.
  return std::abs(fromDeviceSize(QSizeF(widest, 0)).width());
}

double Canvas::textHeight(const QString& text) const {
  const QFontMetricsF metrics(deviceFont(), metricsDevice());
  const int lines =
      int(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).count(QLatin1Char('\n'))) + 1;
  return std::abs(fromDeviceSize(QSizeF(0, metrics.height() * lines)).height());
}

}  // namespace forms
