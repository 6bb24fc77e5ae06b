#pragma once
// A system library opened when it is first needed rather than with the
// program, and kept open for the life of the process. Its functions are
// found by name; the first one missing, or why the library would not open,
// is kept for the caller's message.
#include <string>

namespace tov {

class LoadedLibrary {
public:
  explicit LoadedLibrary(const char* soname);

  // Points `slot` at the library's function `name` (null when it lacks it).
  template <typename F>
  void Bind(const char* name, F& slot) {
    slot = reinterpret_cast<F>(Find(name));
  }

  // Empty while the library is open and has every function asked for.
  const std::string& Error() const { return error_; }

private:
  void* Find(const char* name);

  void* handle_ = nullptr;
  std::string soname_;
  std::string error_;
};

// A table of a library's functions and what kept it from being whole.
template <typename Table>
struct LoadedTable {
  Table Functions{};
  std::string Error;  // empty when every function was found
};

// Opens `soname` and has `bindAll(library, table)` find the table's functions.
template <typename Table, typename BindAll>
LoadedTable<Table> LoadTable(const char* soname, BindAll bindAll) {
  LoadedLibrary library(soname);
  LoadedTable<Table> t;
  bindAll(library, t.Functions);
  t.Error = library.Error();
  return t;
}

}  // namespace tov
