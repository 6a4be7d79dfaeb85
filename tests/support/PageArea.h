// A scroll bar's parts as its style lays them out, and the page area of a
// vertical one: its groove less its thumb, where a tap turns a page (pixels).
// A bar with none moves its list by its arrows alone.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// The style option a scroll bar paints with.
inline QStyleOptionSlider scrollBarOption(const QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.sliderPosition = option.sliderValue = bar.value();
  return option;
}

inline int pageArea(const QScrollBar& bar) {
  const QStyleOptionSlider option = scrollBarOption(bar);
  QStyle* style = bar.style();
  const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
  const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
  return groove.height() - thumb.height();
}
