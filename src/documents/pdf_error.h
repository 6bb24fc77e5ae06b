#pragma once
#include <stdexcept>

namespace tov {

// A document that cannot be made: a face or picture that cannot be loaded,
// a drawing call out of order, a file that cannot be written. Nothing is
// written when it is raised.
class PdfError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace tov
