#include "platform/loaded_library.h"

#include <dlfcn.h>

namespace tov {

LoadedLibrary::LoadedLibrary(const char* soname) : soname_(soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why != nullptr ? why : soname_;
  }
}

void* LoadedLibrary::Find(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* f = dlsym(handle_, name);
  if (f == nullptr && error_.empty()) error_ = soname_ + " lacks " + name;
  return f;
}

}  // namespace tov
