#pragma once
// A built-in place by its name, as a new places file holds it: tests name the
// places they compute for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "zmanim/places.h"

namespace tov {

inline TPlaceRec BuiltInPlace(std::string_view name) {
  for (const TPlaceRec& p : DefaultPlaces())
    if (p.Name == name) return p;
  ADD_FAILURE() << "no built-in place " << name;
  throw std::invalid_argument("no built-in place " + std::string(name));
}

}  // namespace tov
