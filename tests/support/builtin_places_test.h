#pragma once
// A test whose place array is the built-in places (as a new places file holds
// them), restored afterwards so tests that change the array stay apart.
#include <gtest/gtest.h>

#include <vector>

#include "zmanim/places.h"

namespace tov {

class BuiltInPlacesTest : public testing::Test {
protected:
  void SetUp() override {
    saved_ = Places;
    Places = DefaultPlaces();
  }
  void TearDown() override { Places = saved_; }

private:
  std::vector<TPlaceRec> saved_;
};

}  // namespace tov
