#pragma once
// The tractates of the Mishnah in their order (Berachot .. Uktzim) with the
// number of mishnayot of each chapter; both Mishnah cycles read them.
#include <cstdint>
#include <span>
#include <string_view>

namespace tov {

struct TMishnaTractate {
  std::string_view name;
  std::span<const uint8_t> mishnayot;  // per chapter, chapter 1 first
};

std::span<const TMishnaTractate> MishnaOrder();

}  // namespace tov
