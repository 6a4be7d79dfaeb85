// The values a keyboard's properties accept from a host. A value outside the
// range is refused (nothing): the property keeps its old state.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/automation/Variant.h"

namespace keyboard {

// A flag: True (-1, or a Boolean true, or the text "True") or False (0, false,
// "False"). Any other value, the empty value included, is refused.
std::optional<bool> flagValue(const Variant& v);
// A dwell interval in milliseconds: a whole number from 1 to 32767.
std::optional<int16_t> intervalValue(const Variant& v);
// A key set: 1 (kana) or 2 (letters and symbols).
std::optional<int16_t> keySetValue(const Variant& v);

}  // namespace keyboard
