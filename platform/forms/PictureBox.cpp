/*
 * Keeps the box's drawing in an off-screen image at least as large as the inner area, so anything
 * drawn stays until cls() or a new BackColor clears it. fitImage() grows the image, but never
 * shrinks it, on resize, on a border change and before each drawing, and then refreshes the scale.
 * beginDraw() and endDraw() open and close the single painter on that image. paintEvent copies the
 * image's top-left part into the contents rect inside the border. Mouse positions are turned into
 * user units, measured from the contents rect, before they reach the ClickRule.
 */
#include "platform/forms/PictureBox.h"

#include <QFocusEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/Fonts.h"

namespace forms {

PictureBox::PictureBox(QWidget* parent) : ControlWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // Style 1 sets 2-pixel margins and calls fitImage(), so the image starts out sized to the inner
  // area.
  setBorderStyle(1);
  // System-colour values: toQColor gives a light grey (240) back colour and a black fore colour.
  initColors(0x8000000F, 0x80000012);
  applyFont();
}

void PictureBox::setBorderStyle(int style) {
  // Any value other than 1 counts as 0.
  borderStyle_ = style == 1 ? 1 : 0;
  const int m = borderStyle_ == 1 ? 2 : 0;
  setContentsMargins(m, m, m, m);
  fitImage();
  update();
}

int PictureBox::innerWidthPixels() const { return std::max(0, contentsRect().width()); }
int PictureBox::innerHeightPixels() const { return std::max(0, contentsRect().height()); }

QSizeF PictureBox::deviceSize() const {
  return QSizeF(std::max(1, innerWidthPixels()), std::max(1, innerHeightPixels()));
}

void PictureBox::fitImage() {
  // Each side is at least 1, so a widget with no size still gets a 1x1 image.
  const QSize inner(std::max(1, innerWidthPixels()), std::max(1, innerHeightPixels()));
  // The image is rebuilt only when it is too small. expandedTo keeps the larger of each side: a
  // 300x100 image with a 200x150 inner area becomes 300x150. The old pixels are copied to the
  // top-left and the new strip is filled with BackColor, so pixels hidden by shrinking the box
  // come back when it grows.
  if (image_.isNull() || image_.width() < inner.width() || image_.height() < inner.height()) {
    QImage grown(inner.expandedTo(image_.size()), QImage::Format_RGB32);
    grown.fill(toQColor(backColor()));
    if (!image_.isNull()) {
      QPainter painter(&grown);
      painter.drawImage(0, 0, image_);
    }
    image_ = grown;
  }
  refreshScale();
}

void PictureBox::cls() {
  // Fitting first makes the fill cover the whole inner area rather than a smaller old image.
  fitImage();
  image_.fill(toQColor(backColor()));
  setCurrentX(0);
  setCurrentY(0);
  update();
}

void PictureBox::restoreImage(const QImage& saved, const QRect& area) {
  // Only the overlap of the area with both images is copied, so a saved image of a different size
  // is accepted; an empty overlap does nothing.
  const QRect r = area & saved.rect() & image_.rect();
  if (r.isEmpty()) return;
  QPainter painter(&image_);
  // Source mode copies the saved pixels as they are instead of blending them over the current
  // ones, which makes the restore exact.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(r.topLeft(), saved, r);
  painter.end();
  update();
}

bool PictureBox::loadPicture(const QString& path) {
  QImageReader reader(path);
  const QImage picture = reader.read();
  // A failed read returns before fitImage(), so the image is left untouched.
  if (picture.isNull()) return false;
  fitImage();
  QPainter painter(&image_);
  // The picture is drawn at its own size at the top-left, without scaling; any part beyond the
  // image is clipped.
  painter.drawImage(0, 0, picture);
  update();
  return true;
}

QPainter* PictureBox::beginDraw() {
  fitImage();
  // A painter left open by an unmatched beginDraw() is deleted first, so at most one painter is
  // ever open on the image.
  delete painter_;
  painter_ = new QPainter(&image_);
  return painter_;
}

void PictureBox::endDraw() {
  delete painter_;
  painter_ = nullptr;
  update();
}

QFont PictureBox::deviceFont() const {
  return makeFont(Canvas::fontName(), Canvas::fontSize(), Canvas::fontBold());
}

// The image serves as the metrics device; a const member needs the cast to return a non-const
// pointer.
QPaintDevice* PictureBox::metricsDevice() const { return const_cast<QImage*>(&image_); }

void PictureBox::applyColors() {
  Control::applyColors();
  Canvas::setForeColor(Control::foreColor());
  // A new BackColor clears the picture; ForeColor does not.
  if (backColor() != paintedBack_) {
    paintedBack_ = backColor();
    if (!image_.isNull()) image_.fill(toQColor(paintedBack_));
  }
  update();
}

void PictureBox::applyFont() {
  Control::applyFont();
  Canvas::setFontName(Control::fontName());
  Canvas::setFontSize(Control::fontSize());
  Canvas::setFontBold(Control::fontBold());
}

QPointF PictureBox::unitsToPixels(QPointF units) const {
  // Adds the contents-rect offset so units count from inside the border: with border style 1 the
  // offset is (2,2). pixelsToUnits subtracts the same offset.
  return toDevice(units) + QPointF(contentsRect().topLeft());
}

QPointF PictureBox::pixelsToUnits(QPointF pixels) const {
  return fromDevice(pixels - QPointF(contentsRect().topLeft()));
}

// Sizes need no offset.
QSizeF PictureBox::unitsToPixelSize(QSizeF units) const { return toDeviceSize(units); }
QSizeF PictureBox::pixelSizeToUnits(QSizeF pixels) const { return fromDeviceSize(pixels); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole widget is filled first, so the border strip and any area the image does not cover
  // show BackColor.
  painter.fillRect(rect(), toQColor(backColor()));
  // Only the part of the image the size of the contents rect is shown; the rest of a larger image
  // stays off screen.
  painter.drawImage(contentsRect().topLeft(), image_, QRect(QPoint(0, 0), contentsRect().size()));
  if (borderStyle_ == 1) {
    // Sunken 2-pixel border: grey and then dark grey lines on the top and left, white and then
    // light grey lines on the bottom and right.
    const QRect r = rect();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The image is fitted before Resize is emitted, so handlers draw onto an image that already
  // covers the new size.
  fitImage();
  emit Resize();
}

QPointF PictureBox::unitPoint(const QMouseEvent* event) const { return pixelsToUnits(event->position()); }

void PictureBox::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, *event, unitPoint(event)); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) { ClickRule::move(*this, *event, unitPoint(event)); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, *event, unitPoint(event)); }

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The QPointer becomes null if a handler run by the press deletes the box, so DblClick is then
  // not emitted.
  QPointer<PictureBox> guard(this);
  clicks_.press(*this, *event, unitPoint(event));
  if (guard) emit DblClick();
}

}  // namespace forms
