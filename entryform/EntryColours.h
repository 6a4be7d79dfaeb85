// Colours of the entry window's toggle labels and key labels.
#pragma once

#include <cstdint>

namespace entrycolours {

constexpr int64_t kHighlightBack = 0xFF0080;
constexpr int64_t kToggleHighlightFore = 0xF4EA8A;
constexpr int64_t kTogglePlainBack = 0xF8DEE7;
constexpr int64_t kNoDMPlainFore = 0xC00000;
constexpr int64_t kHalfPlainFore = 0x974A4A;
constexpr int64_t kKeyLabelSelectedFore = 0xCADBFF;
constexpr int64_t kKeyLabelPlainBack = 0xFFE6E6;
constexpr int64_t kHeaderFore = 0xC00000;

}  // namespace entrycolours
