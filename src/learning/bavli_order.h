#pragma once
// Talmud Bavli in the order of the daf-a-day cycle: 2711 dafs from ברכות 2
// to נדה 73, the three short tractates continuing the dafs of מעילה.
#include <span>

#include "learning/study_table.h"

namespace tov {

std::span<const TCycleUnit> BavliOrder();

}  // namespace tov
