// Picture box: a drawing surface with a persistent image (what is painted stays
// until cls(), with no repaint handler), a user scale (Canvas.h) and a container
// whose children are placed in its user units. Mouse events report positions in
// the scale; after a press the pointer stays captured by the box until the
// release, even over its child controls.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/forms/Canvas.h"
#include "platform/forms/ClickRule.h"
#include "platform/forms/Control.h"

namespace forms {

class PictureBox : public ControlWidget<QWidget>, public Canvas, public ScaledContainer {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // Font and ForeColor serve both the control and its drawing.
  using Control::fontBold;
  using Control::fontName;
  using Control::fontSize;
  using Control::foreColor;
  using Control::setFontBold;
  using Control::setFontName;
  using Control::setFontSize;
  using Control::setForeColor;

  // Clears the image to BackColor; CurrentX/CurrentY become 0.
  void cls();
  // 0 none, 1 fixed single (the default: a sunken border of 2 pixels).
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // Loads a picture drawn under what follows; false (and nothing changed) on failure.
  bool loadPicture(const QString& path);
  // The persistent image (the inner area).
  const QImage& image() const { return image_; }
  // Puts back the pixels of `saved` (an earlier image()) within `area`:
  // whatever was painted there since is undone, exactly.
  void restoreImage(const QImage& saved, const QRect& area);
  // Inner size in pixels.
  int innerWidthPixels() const;
  int innerHeightPixels() const;

  // ScaledContainer: children in user units.
  QPointF unitsToPixels(QPointF units) const override;
  QPointF pixelsToUnits(QPointF pixels) const override;
  QSizeF unitsToPixelSize(QSizeF units) const override;
  QSizeF pixelSizeToUnits(QSizeF pixels) const override;

 signals:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void GotFocus();
  void LostFocus();
  void Resize();

 protected:
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
  QSizeF deviceSize() const override;
  double twipsPerPixel() const override { return kTwipsPerPixel; }
  QPainter* beginDraw() override;
  void endDraw() override;
  QFont deviceFont() const override;
  QPaintDevice* metricsDevice() const override;
  void applyColors() override;
  void applyFont() override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPointF unitPoint(const QMouseEvent* event) const;
  void fitImage();
  QImage image_;
  QPainter* painter_ = nullptr;
  int borderStyle_ = 1;
  int64_t paintedBack_ = -1;
  ClickRule clicks_;
};

}  // namespace forms
