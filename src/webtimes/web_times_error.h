#pragma once
// A request to the day-times service that cannot be made or whose answer cannot
// be used. The message is for the user. (Transfer failures are HttpError.)
#include <stdexcept>

namespace tov {

class WebTimesError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace tov
