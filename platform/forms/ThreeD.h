// The 3-D panel, frame and command button. Each takes a caption, font, back and
// fore colours, Enabled and Visible, and holds child controls placed from its
// top-left corner in twips. A disabled 3-D button receives no pointer events.
#pragma once

#include <QFrame>

#include "platform/forms/Controls.h"

namespace forms {

// Raised or inset panel with a centred caption.
class Panel3D : public ControlWidget<QFrame> {
  Q_OBJECT
 public:
  explicit Panel3D(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // 0 left, 1 right, 2 centre (the default here)
  void setAlignment(int alignment);
  // 0 none, 1 inset, 2 raised (the default)
  void setBevelOuter(int bevel);
  void setBevelWidth(int pixels);

 signals:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  int alignment_ = 2;
  int bevelOuter_ = 2;
  int bevelWidth_ = 1;
  ClickRule clicks_;
};

// Captioned 3-D frame (container).
class Frame3D : public Frame {
  Q_OBJECT
 public:
  explicit Frame3D(QWidget* parent = nullptr);
};

// 3-D command button: press (MouseDown), release (MouseUp), Click, and the
// pointer entering (mouseEnter) and leaving (mouseExit); Back and Fore colours
// paint the face and the caption.
class Command3D : public PushButtonBase {
  Q_OBJECT
 public:
  explicit Command3D(QWidget* parent = nullptr);
};

}  // namespace forms
