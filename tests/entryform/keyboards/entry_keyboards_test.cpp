// Both keyboards in the entry window: created there by class name at the places
// of its layout, set up by its start-up, and typing when the user taps them.
#include "core/EntryLayout.h"
#include "platform/forms/Events.h"
#include "support/EntryFixture.h"
#include "support/PadPointer.h"

namespace {

using EntryKeyboards = EntryFixture;

// The window is sized to the layout's design width and height, so `layoutLeft` and `layoutTop` at
// those same sizes give the places the keyboards must stand at.
TEST_F(EntryKeyboards, StandAtTheirLayoutPlacesAndType) {
  TavimoMainFrm& w = openEntry();
  w.setWidth(kLayoutDesignWidth);
  w.setHeight(kLayoutDesignHeight);
  // Lets pending resize and layout events run before any position is read.
  forms::doEvents();
  automation::ControlSite* keys = w.KeyBottonOCX1.get();
  automation::ControlSite* pad = w.QuorinOCX1.get();
  ASSERT_FALSE(keys->isEmpty());
  ASSERT_FALSE(pad->isEmpty());
  // Each site is paired with the name of its own layout row, and `SCOPED_TRACE` tells which
  // keyboard failed.
  for (const auto& [site, row] : {std::pair{keys, "KeyBottonOCX1"}, std::pair{pad, "QuorinOCX1"}}) {
    SCOPED_TRACE(row);
    const EntryLayoutRow& r = kEntryLayout[layoutRowIndex(row)];
    EXPECT_EQ(site->left(), layoutLeft(r, kLayoutDesignWidth));
    EXPECT_EQ(site->top(), layoutTop(r, kLayoutDesignHeight));
    EXPECT_EQ(site->width(), r.width);
    EXPECT_EQ(site->height(), r.height);
    EXPECT_TRUE(site->control()->isVisibleTo(&w));
    EXPECT_EQ(site->getProperty("EnableReturnCmd"), Variant(false));
  }
  EXPECT_EQ(keys->getProperty("KeyInterval"), Variant(int16_t(1000)));

  QStringList typed;
  // Both keyboards append to the one list, so the order in `typed` is the order of the taps below.
  keys->bindEvent("OutputChr", [&](automation::Args& a) { typed << a[0].toString(); });
  pad->bindEvent("OutputChr", [&](automation::Args& a) { typed << a[0].toString(); });
  padtest::PadPointer(keys->control()->findChild<forms::PictureBox*>("mkKeyboardPic")).tap(1050, 150);
  padtest::PadPointer(pad->control()->findChild<forms::PictureBox*>("mnQuorinPic")).tap(-130, 150);
  EXPECT_EQ(typed, QStringList({QString::fromUtf8("キ"), "5"}));
}

}  // namespace
