#pragma once
// Little-endian fields of packed file records, read and written byte by byte
// so that the layout never depends on the compiler's struct packing.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tov {

template <typename T>
  requires std::is_integral_v<T>
constexpr void PutLE(unsigned char* p, T value) {
  using U = std::make_unsigned_t<T>;
  U u = static_cast<U>(value);
  for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

template <typename T>
  requires std::is_integral_v<T>
constexpr T GetLE(const unsigned char* p) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
  return static_cast<T>(u);
}

inline void PutDoubleLE(unsigned char* p, double value) {
  PutLE<uint64_t>(p, std::bit_cast<uint64_t>(value));
}

inline double GetDoubleLE(const unsigned char* p) {
  return std::bit_cast<double>(GetLE<uint64_t>(p));
}

}  // namespace tov
