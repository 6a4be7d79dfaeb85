/*
 * Panel3D draws its own bevel and caption in paintEvent and passes mouse events, in widget
 * coordinates, to its ClickRule. Frame3D and Command3D only pass their parent on to their base
 * classes.
 */
#include "platform/forms/ThreeD.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Panel3D::Panel3D(QWidget* parent) : ControlWidget(parent) {
  setMouseTracking(true);
  // Plain 0xBBGGRR values: light grey back colour and black fore colour.
  initColors(0xC0C0C0, 0x000000);
}

void Panel3D::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Panel3D::setAlignment(int alignment) {
  alignment_ = alignment;
  update();
}

void Panel3D::setBevelOuter(int bevel) {
  bevelOuter_ = bevel;
  update();
}

void Panel3D::setBevelWidth(int pixels) {
  bevelWidth_ = std::max(0, pixels);
  update();
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  // Nothing is drawn for bevel 0 or width 0.
  if (bevelOuter_ != 0 && bevelWidth_ > 0) {
    const QColor light(255, 255, 255), dark(128, 128, 128);
    // Raised (2) puts light on the top-left and dark on the bottom-right; any other nonzero value
    // draws an inset bevel.
    const QColor& topLeft = bevelOuter_ == 2 ? light : dark;
    const QColor& bottomRight = bevelOuter_ == 2 ? dark : light;
    // One ring per pixel, moving inward: width 3 draws rings at offsets 0, 1 and 2.
    for (int i = 0; i < bevelWidth_; ++i) {
      painter.setPen(topLeft);
      painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
      painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
      painter.setPen(bottomRight);
      painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
      painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
  }
  if (caption_.isEmpty()) return;
  painter.setPen(toQColor(foreColor()));
  painter.setFont(QWidget::font());
  Qt::Alignment align = Qt::AlignVCenter;
  // 0 is left, 1 is right, and any other value is centred.
  align |= alignment_ == 0 ? Qt::AlignLeft : alignment_ == 1 ? Qt::AlignRight : Qt::AlignHCenter;
  // The caption box sits inside the bevel, with 2 more pixels on each side.
  painter.drawText(r.adjusted(bevelWidth_ + 2, bevelWidth_, -bevelWidth_ - 2, -bevelWidth_), int(align),
                   caption_);
}

void Panel3D::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, *event, eventPoint(event)); }

void Panel3D::mouseMoveEvent(QMouseEvent* event) { ClickRule::move(*this, *event, eventPoint(event)); }

void Panel3D::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, *event, eventPoint(event)); }

void Panel3D::mouseDoubleClickEvent(QMouseEvent*) { clicks_.doubleClick(*this); }

Frame3D::Frame3D(QWidget* parent) : Frame(parent) {}

Command3D::Command3D(QWidget* parent) : PushButtonBase(parent) {}

}  // namespace forms
