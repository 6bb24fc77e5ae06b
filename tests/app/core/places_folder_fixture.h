#pragma once
// A fresh program folder for a test that loads places: the place array is
// restored afterwards.
#include <vector>

#include "support/program_folder_fixture.h"
#include "zmanim/places.h"

namespace tov {

class PlacesFolderTest : public ProgramFolderTest {
public:
  void SetUp() override {
    savedPlaces_ = Places;
    ProgramFolderTest::SetUp();
  }
  void TearDown() override {
    ProgramFolderTest::TearDown();
    Places = savedPlaces_;
  }

private:
  std::vector<TPlaceRec> savedPlaces_;
};

}  // namespace tov
