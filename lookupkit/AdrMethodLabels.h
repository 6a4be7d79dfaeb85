// The four address search method labels that the entry window and the list
// window both show: 1 the prefectures of the whole country, 2 its cities, 3 the
// cities and 4 the towns of the default prefecture. Choosing one on either
// window makes it current on both, each with its own address look-up.
#pragma once

#include <cstdint>

#include "platform/automation/ControlSite.h"
#include "platform/forms/Controls.h"

namespace adrmethod {

using Labels = forms::ControlArray<forms::Label>;

// Colours (0xBBGGRR) of the labels; the plain background is the window's own.
constexpr int64_t kPlainFore = 0xC00000;
constexpr int64_t kChosenBack = 0xFF0080;
constexpr int64_t kChosenFore = 0xCADBFF;

// Paints label `chosen` as chosen and the others plain (all plain for an index
// outside 0-3).
void paint(Labels& labels, int chosen, int64_t plainBack);
// Labels 3 and 4 name the default prefecture: " 3.東京都の市区郡から"; while
// DefaultPrefNo is outside 1-47, " 3.市区郡から".
void setPrefectureCaptions(Labels& labels);
// Makes method index + 1 (0-3) current without asking: AdrSearchMethod and the
// address look-up's search type (and, for 3 and 4, its prefecture). The labels
// are painted and captioned in any case.
void apply(Labels& labels, int64_t plainBack, automation::ControlSite& address, int index);
// The user's choice of label `index`: for 3 and 4, first asks "設定都道府県を
// 変更しますか？" and on Yes shows the prefecture chooser; with no prefecture
// set it shows the chooser without asking, and when that ends without one the
// method stays as it was. `choosePrefecture` shows the prefecture chooser
// (SelectPrerecFrm, modal), each window by its own way to it. True when a
// method was made current, which the caller then passes on to the other window.
bool choose(Labels& labels, int64_t plainBack, automation::ControlSite& address, int index,
            void (*choosePrefecture)());

}  // namespace adrmethod
