// The entry window's layout rule against worked positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/EntryLayout.h"

namespace {

const EntryLayoutRow& rowOf(const char* name) {
  const int i = layoutRowIndex(name);
  EXPECT_GE(i, 0) << name;
  return kEntryLayout[i < 0 ? 0 : i];
}

struct Place {
  const char* control;
  float outerWidth, outerHeight;
  float left, top;
};

TEST(EntryLayout, PositionsForWindowSizes) {
  const Place cases[] = {
      // the reference size: every control at its bases
      {"FuriganaNameTxt", 13560, 9690, 2100, 1320},
      {"JobTelNumTHdLbl", 13560, 9690, -100, 5280},
      {"KeyBottonOCX1", 13560, 9690, 5160, 4800},
      // the designed size: base + whole offset
      {"FuriganaNameTxt", 15360, 11520, 2460, 1200},
      {"KeyBottonOCX1", 15360, 11520, 6120, 5160},
      {"DataLoadStatutsLbl", 15360, 11520, 2460, 9240},
      // in between: single-precision results, not snapped
      {"FuriganaNameTxt", 14560, 10690, 2300, 1254.4263f},
      {"DataLoadStatutsLbl", 14560, 10690, 2300, 8423.6064f},
      // below the reference size the rule goes on linearly
      {"FuriganaNameTxt", 13560, 9000, 2100, 1365.2458f},
      {"BarthYearTxt", 13560, 9000, 2100, 6064.918f},
      // the fixed rows
      {"MainHeaderPnl", 20000, 3000, 1000, 0},
      {"SetPostNum41", 14560, 20000, 2300, 2580},
  };
  for (const Place& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " at " << c.outerWidth << "x" << c.outerHeight);
    const EntryLayoutRow& r = rowOf(c.control);
    EXPECT_EQ(layoutLeft(r, c.outerWidth), c.left);
    EXPECT_EQ(layoutTop(r, c.outerHeight), c.top);
  }
  EXPECT_EQ(layoutLeft(rowOf("KeyBottonOCX1"), 14560), 5693.3335f);
}

TEST(EntryLayout, FactorsAreWholeTwipsOverTheDesignMargin) {
  // Every factor is n/1830 (top) or n/1800 (left) for a multiple n of 60, held to
  // seven significant digits.
  for (const EntryLayoutRow& r : kEntryLayout) {
    SCOPED_TRACE(r.name);
    const double nTop = r.topFactor * 1830, nLeft = r.leftFactor * 1800;
    EXPECT_NEAR(nTop, std::round(nTop / 60) * 60, 1e-3);
    EXPECT_NEAR(nLeft, std::round(nLeft / 60) * 60, 1e-3);
  }
}

// Up to the designed size the window places every row where the rule puts it.
// Beyond it each row title keeps the offset from its field that it has at the
// designed size, the top rows keep their designed Top, and the rest follow the
// rule.
TEST(EntryLayout, BeyondTheDesignedSizeTitlesStayBesideTheirFields) {
  for (const EntryLayoutRow& r : kEntryLayout) {
    SCOPED_TRACE(r.name);
    for (float h : {9690.f, 10690.f, 11520.f}) EXPECT_EQ(placedTop(r, h), layoutTop(r, h));
    for (float w : {13560.f, 14560.f, 15360.f}) EXPECT_EQ(placedLeft(r, w), layoutLeft(r, w));
    const char* field = titledField(r);
    for (const float w : {18000.f, 24000.f}) {
      const float h = w * 0.75f;
      if (field) {
        const EntryLayoutRow& f = rowOf(field);
        EXPECT_NEAR(placedTop(r, h) - placedTop(f, h),
                    layoutTop(r, kLayoutDesignHeight) - layoutTop(f, kLayoutDesignHeight), 0.01);
        EXPECT_NEAR(placedLeft(r, w) - placedLeft(f, w),
                    layoutLeft(r, kLayoutDesignWidth) - layoutLeft(f, kLayoutDesignWidth), 0.01);
      } else if (r.topFactor < 0) {
        EXPECT_EQ(placedTop(r, h), layoutTop(r, kLayoutDesignHeight));
      } else {
        EXPECT_EQ(placedTop(r, h), layoutTop(r, h));
        EXPECT_EQ(placedLeft(r, w), layoutLeft(r, w));
      }
    }
  }
  // Every title names a row of the table; the drifting ones among them.
  for (const EntryLayoutRow& r : kEntryLayout) {
    if (const char* field = titledField(r)) {
      EXPECT_GE(layoutRowIndex(field), 0) << field;
    }
  }
  EXPECT_EQ(titledField(rowOf("HomeTelNumHdLbl")), std::string("HomeTelNumTxt"));
  EXPECT_EQ(titledField(rowOf("DMYesyNoHdLbl")), std::string("DMYesNoFlm"));
}

// A window wide enough lays its controls out for a width a list column
// narrower, never below the narrowest at which they stand apart; a narrower
// window keeps the rule's own layout (the designed size included).
TEST(EntryLayout, AWideWindowKeepsAColumnForTheLists) {
  const struct {
    float outer, forControls;
  } cases[] = {
      {kLayoutRefWidth, kLayoutRefWidth},
      {kLayoutDesignWidth, kLayoutDesignWidth},
      {kLeastWidthBesideLists + kListColumnWidth - 1, kLeastWidthBesideLists + kListColumnWidth - 1},
      {kLeastWidthBesideLists + kListColumnWidth, kLeastWidthBesideLists},
      {19200, 14000},  // a 1280-pixel screen
      {kLayoutWidthWithLists, kLayoutDesignWidth},
      {28800, 23600},
  };
  for (const auto& c : cases) EXPECT_EQ(widthForControls(c.outer), c.forControls) << c.outer;

  // At the narrowest, the keys stand apart from every other control the rule
  // places (the look-ups and calendars stand where their lists are placed).
  const char* keys[] = {"QuorinOCX1", "KeyBottonOCX1"};
  const char* elsewhere[] = {"SetKanjiName1", "SetPostNum41", "SetAddress61", "Calender41OCX1",
                             "Calender41OCX2"};
  auto rect = [](const EntryLayoutRow& r, float height) {
    const float w = kLeastWidthBesideLists;
    return std::array<float, 4>{placedLeft(r, w), placedTop(r, height), placedLeft(r, w) + r.width,
                                placedTop(r, height) + r.height};
  };
  for (float height : {float(kLayoutDesignHeight), 12000.f}) {
    for (const char* k : keys) {
      const auto a = rect(rowOf(k), height);
      for (const EntryLayoutRow& r : kEntryLayout) {
        if (std::string(r.name) == k || std::any_of(std::begin(elsewhere), std::end(elsewhere),
                                                    [&](const char* n) { return r.name == std::string(n); }))
          continue;
        const auto b = rect(r, height);
        EXPECT_TRUE(a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1]) << k << " over " << r.name;
      }
    }
  }
}

TEST(EntryLayout, FixedLayouts) {
  struct Fixed {
    const char* control;
    float left, top;
  } cases[] = {
      {"MainHeaderPnl", 1000, 0},   {"FuriganaNameTxt", 2460, 900}, {"JobTelNumTHdLbl", 300, 6000},
      {"SamaLstLbl", 5400, 1380},   {"Nen2Lbl", 3300, 7500},        {"Gatu2Lbl", 4140, 7500},
      {"SetPostNum41", 2460, 2280}, {"PostNumHdLbl", 840, 1920},    {"DataLoadStatutsLbl", 2460, 9240},
      {"ProgressBar1", 2460, 9540}, {"KeyBottonOCX1", 6120, 4860},
  };
  for (const Fixed& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(defaultLeft(rowOf(c.control)), c.left);
    EXPECT_EQ(defaultTop(rowOf(c.control)), c.top);
  }
}

}  // namespace
