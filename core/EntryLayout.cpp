/*
 * Holds the entry window's layout table and turns a row into a Top or Left for a given outer size.
 * layoutTop and layoutLeft apply the linear rule. placedTop and placedLeft use that rule up to the
 * designed size; beyond it they freeze rows with negative Top factors and tie each row title to
 * its field, found through titledField and layoutRowIndex. defaultTop and defaultLeft give a
 * placement that needs no window size, and widthForControls picks the width the rule is applied
 * to.
 */
#include "core/EntryLayout.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Marks a factor the row never reads, because its fixed flag for that axis is set.
constexpr double kNone = 0.0;

// name, top base, top factor, left base, left factor, width, height, fixed top, fixed left
constexpr EntryLayoutRow row(const char* n, int16_t tb, double tf, int16_t lb, double lf, int w, int h) {
  // Builds a row that moves on both axes; a row fixed on an axis is written out in full instead.
  return {n, tb, tf, lb, lf, w, h, false, false};
}

}  // namespace

// Example, InputNumHdLbl in the designed 15360 × 11520 window: Top = 900 − 0.09836066 × 1830 = 720
// and Left = 480 + 0.1666667 × 1800 ≈ 780.
const std::array<EntryLayoutRow, kEntryLayoutRows> kEntryLayout = {{
    {"MainHeaderPnl", 0, kNone, 1000, kNone, 5175, 495, true, true},
    row("InputNumHdLbl", 900, -0.09836066, 480, 0.1666667, 1515, 375),
    row("KanaHdLbl", 1380, -0.06557377, 480, 0.2, 1455, 315),
    row("NameHdLbl", 1800, -0.06557377, 480, 0.2, 1455, 315),
    row("PostNumHdLbl", 2220, 0.03278688, 480, 0.2, 1455, 315),
    row("AddressHdLbl", 2580, 0.1311475, 480, 0.2, 1455, 315),
    row("MailAddressHdLbl", 3900, 0.3278688, 120, 0.1333333, 1875, 315),
    row("RegstHdLbl", 4500, 0.3934426, 300, 0.1666667, 1455, 315),
    row("HomeTelNumHdLbl", 4920, 0.4918033, 0, 0.2333333, 1815, 315),
    row("JobTelNumTHdLbl", 5280, 0.557377, -100, 0.2333333, 2115, 315),
    row("FAXNumHdLbl", 5700, 0.557377, 0, 0.3, 1695, 315),
    row("DMYesyNoHdLbl", 6180, 0.5901639, 60, 0.2333333, 1995, 315),
    row("BarthdayHdLbl", 6540, 0.6885246, 420, 0.2666667, 1215, 315),
    row("GenerationHdLbl", 7020, 0.6885246, 420, 0.2, 1275, 315),
    row("DummyCmd", 7560, 0.7868853, 600, 0.1666667, 795, 375),
    row("InputNumLbl", 900, -0.09836066, 2100, 0.2, 1275, 375),
    row("FuriganaNameTxt", 1320, -0.06557377, 2100, 0.2, 2835, 390),
    row("KanjiNameTxt", 1740, -0.06557377, 2100, 0.2, 2835, 420),
    row("SamaLstLbl", 1800, -0.06557377, 4980, 0.2, 375, 315),
    row("SetKanjiName1", 2160, -0.09836066, 2100, 0.2, 2355, 975),
    {"SetPostNum41", 2580, kNone, 2100, 0.2, 1935, 4095, true, false},
    row("PostNum1Txt", 2160, 0.03278688, 2100, 0.2, 1815, 420),
    row("Address1Txt", 2580, 0.1311475, 2100, 0.2, 5955, 390),
    row("SetAddress61", 3000, 0.1311475, 2100, 0.2, 6255, 4395),
    row("Address2Txt", 3000, 0.1311475, 2100, 0.2, 5955, 390),
    row("Address3Txt", 3420, 0.1311475, 2100, 0.2, 5955, 390),
    row("MailAddressTxt", 3840, 0.295082, 2100, 0.2, 4095, 570),
    row("RegYearTxt", 4440, 0.4262295, 2100, 0.2, 915, 360),
    row("Calender41OCX2", 4740, 0.4590164, 2100, 0.2, 3375, 2595),
    row("Nen1Lbl", 4440, 0.4262295, 3000, 0.2, 315, 315),
    row("RegMonthTxt", 4440, 0.4262295, 3360, 0.2, 495, 360),
    row("Gatu1Lbl", 4440, 0.4262295, 3840, 0.2, 315, 315),
    row("RegDayTxt", 4440, 0.4262295, 4200, 0.2, 495, 360),
    row("Hi1Lbl", 4440, 0.4262295, 4680, 0.2, 315, 315),
    row("DataLoadStatutsLbl", 7440, 0.9836066, 2100, 0.2, 3015, 255),
    row("ProgressBar1", 7800, 0.9508197, 2100, 0.2, 3075, 315),
    row("HomeTelNumTxt", 4800, 0.557377, 2100, 0.2, 2535, 390),
    row("JobTelNumTxt", 5220, 0.557377, 2100, 0.2, 2535, 390),
    row("FAXNumTxt", 5640, 0.557377, 2100, 0.2, 2535, 405),
    row("DMYesNoFlm", 6120, 0.6229508, 2100, 0.2, 2295, 435),
    row("BarthYearTxt", 6540, 0.6885246, 2100, 0.2, 855, 360),
    row("Calender41OCX1", 6900, 0.6557377, 2100, 0.2, 3375, 2595),
    row("Nen2Lbl", 6540, 0.6885246, 3000, 0.2, 315, 315),
    row("BarthMonthTxt", 6540, 0.6885246, 3300, 0.2, 495, 360),
    row("Gatu2Lbl", 6540, 0.6885246, 3840, 0.2, 315, 315),
    row("BarthDayTxt", 6540, 0.6885246, 4140, 0.2, 495, 360),
    row("Hi2Lbl", 6540, 0.6885246, 4620, 0.2, 315, 315),
    row("GenerationCmb", 6960, 0.6885246, 2100, 0.2, 675, 360),
    row("FastLateFlm", 6960, 0.6885246, 2880, 0.2, 1875, 435),
    row("SelectAdrFlm", 900, 0.1311475, 5340, 0.3, 2775, 1635),
    row("AlphaKanaFlm", 3840, 0.1967213, 6240, 0.2, 1815, 855),
    row("QuorinOCX1", 900, 0.1311475, 8100, 0.4333333, 5355, 3975),
    row("KeyBottonOCX1", 4800, 0.1967213, 5160, 0.5333334, 8295, 4215),
}};

float layoutTop(const EntryLayoutRow& r, float outerHeight) {
  if (r.fixedTop) return r.topBase;
  const float d = outerHeight - float(kLayoutRefHeight);
  // The product is taken in double, and only the result is narrowed to float.
  return static_cast<float>(double(r.topBase) + r.topFactor * double(d));
}

float layoutLeft(const EntryLayoutRow& r, float outerWidth) {
  if (r.fixedLeft) return r.leftBase;
  const float d = outerWidth - float(kLayoutRefWidth);
  return static_cast<float>(double(r.leftBase) + r.leftFactor * double(d));
}

namespace {

// The whole twips a factor stands for at the designed size.
long offsetAtDesign(double factor, int span) { return std::lround(factor * span); }

bool named(const EntryLayoutRow& r, const char* n) { return std::strcmp(r.name, n) == 0; }

}  // namespace

float defaultTop(const EntryLayoutRow& r) {
  if (named(r, "MainHeaderPnl")) return 0;
  // This row has no Top factor, so only the common 300 shift applies.
  if (named(r, "SetPostNum41")) return r.topBase - 300;
  // The general path would give 2220 + 60 − 300 = 1980 here.
  if (named(r, "PostNumHdLbl")) return 1920;
  // Factor offsets are rounded to whole twips at the designed size, e.g. RegstHdLbl: 4500 +
  // lround(0.3934426 × 1830) = 5220, less 300 gives 4920.
  const long atDesign = r.topBase + offsetAtDesign(r.topFactor, kLayoutDesignHeight - kLayoutRefHeight);
  // These two rows keep their designed Top without the 300 shift.
  if (named(r, "DataLoadStatutsLbl") || named(r, "ProgressBar1")) return float(atDesign);
  return float(atDesign - 300);
}

// Left takes no shift; the named rows replace the general value, e.g. JobTelNumTHdLbl would
// otherwise get −100 + 420 = 320.
float defaultLeft(const EntryLayoutRow& r) {
  if (named(r, "MainHeaderPnl")) return 1000;
  if (named(r, "JobTelNumTHdLbl")) return 300;
  if (named(r, "SamaLstLbl")) return 5400;
  if (named(r, "Nen2Lbl")) return 3300;
  if (named(r, "Gatu2Lbl")) return 4140;
  return float(r.leftBase + offsetAtDesign(r.leftFactor, kLayoutDesignWidth - kLayoutRefWidth));
}

const char* titledField(const EntryLayoutRow& r) {
  static constexpr std::pair<const char*, const char*> kTitles[] = {
      {"InputNumHdLbl", "InputNumLbl"},     {"KanaHdLbl", "FuriganaNameTxt"},
      {"NameHdLbl", "KanjiNameTxt"},        {"PostNumHdLbl", "PostNum1Txt"},
      {"AddressHdLbl", "Address1Txt"},      {"MailAddressHdLbl", "MailAddressTxt"},
      {"RegstHdLbl", "RegYearTxt"},         {"HomeTelNumHdLbl", "HomeTelNumTxt"},
      {"JobTelNumTHdLbl", "JobTelNumTxt"},  {"FAXNumHdLbl", "FAXNumTxt"},
      {"DMYesyNoHdLbl", "DMYesNoFlm"},      {"BarthdayHdLbl", "BarthYearTxt"},
      {"GenerationHdLbl", "GenerationCmb"},
  };
  // The first match wins; a row that is not one of these 13 titles gets null.
  for (const auto& [title, field] : kTitles)
    if (named(r, title)) return field;
  return nullptr;
}

namespace {

const EntryLayoutRow* fieldRow(const EntryLayoutRow& title) {
  const char* field = titledField(title);
  const int i = field ? layoutRowIndex(field) : -1;
  return i < 0 ? nullptr : &kEntryLayout[size_t(i)];
}

}  // namespace

float placedTop(const EntryLayoutRow& r, float outerHeight) {
  if (outerHeight <= kLayoutDesignHeight || r.fixedTop) return layoutTop(r, outerHeight);
  // E.g. InputNumHdLbl keeps 720, its designed Top, in any taller window.
  if (r.topFactor < 0) return layoutTop(r, float(kLayoutDesignHeight));
  if (const EntryLayoutRow* f = fieldRow(r)) {
    // HomeTelNumHdLbl and HomeTelNumTxt both stand at 5820 at the designed height, so the offset
    // is 0; at 13350 the field goes to 6840 and the title with it, where the title's own factor
    // would leave it at 6720.
    const double offset = double(layoutTop(r, kLayoutDesignHeight)) - layoutTop(*f, kLayoutDesignHeight);
    // No field in kTitles is itself a title, so this recursion goes one level deep.
    return float(placedTop(*f, outerHeight) + offset);
  }
  return layoutTop(r, outerHeight);
}

// Rows with negative factors are not frozen on this axis; only titles are tied, e.g.
// HomeTelNumHdLbl at 420 against its field's 2460 keeps −2040 from the field.
float placedLeft(const EntryLayoutRow& r, float outerWidth) {
  if (outerWidth <= kLayoutDesignWidth || r.fixedLeft) return layoutLeft(r, outerWidth);
  if (const EntryLayoutRow* f = fieldRow(r)) {
    const double offset = double(layoutLeft(r, kLayoutDesignWidth)) - layoutLeft(*f, kLayoutDesignWidth);
    return float(placedLeft(*f, outerWidth) + offset);
  }
  return layoutLeft(r, outerWidth);
}

// E.g. 20560 gives 15360 and the column is kept; 18000 would leave 12800, below 13800, so it stays
// 18000.
float widthForControls(float outerWidth) {
  const float besideLists = outerWidth - float(kListColumnWidth);
  return besideLists >= float(kLeastWidthBesideLists) ? besideLists : outerWidth;
}

// Linear scan that returns the first row with that exact name.
int layoutRowIndex(const char* name) {
  for (int i = 0; i < kEntryLayoutRows; ++i)
    if (named(kEntryLayout[i], name)) return i;
  return -1;
}
