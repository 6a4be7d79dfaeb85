// A list with fixed bounds: index 0 to Count-1. A write outside the bounds is
// dropped and a read outside them gives the empty value; the list never grows.
#pragma once

#include <array>
#include <cstddef>

template <typename T, std::size_t Count>
class FixedArray {
 public:
  static constexpr int size() { return static_cast<int>(Count); }
  static constexpr int upperBound() { return static_cast<int>(Count) - 1; }

  static bool inRange(long long i) { return i >= 0 && i < static_cast<long long>(Count); }

  // Out of range: a scratch element, emptied on every such access, so a write to
  // it is lost and a read of it is empty.
  T& operator[](long long i) {
    if (inRange(i)) return items_[static_cast<std::size_t>(i)];
    sink_ = T{};
    return sink_;
  }
  const T& operator[](long long i) const {
    if (inRange(i)) return items_[static_cast<std::size_t>(i)];
    static const T empty{};
    return empty;
  }

  void fill(const T& v) { items_.fill(v); }
  void clear() { items_.fill(T{}); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<T, Count> items_{};
  T sink_{};
};
