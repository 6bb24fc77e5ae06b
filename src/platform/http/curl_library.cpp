#include "platform/http/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/http/http_get.h"
#include "platform/text.h"

namespace tov {
namespace {

// The run-time name of the library the headers describe (Debian's libcurl4).
constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
  CurlLibrary Functions{};
  std::string Error;  // empty once every function was found
};

template <typename F>
bool Bind(void* handle, const char* name, F& slot, std::string& error) {
  slot = reinterpret_cast<F>(dlsym(handle, name));
  if (slot == nullptr && error.empty()) error = name;
  return slot != nullptr;
}

Loaded Load() {
  Loaded l;
  // Kept loaded for the life of the process: its handles may live in any thread.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    l.Error = why != nullptr ? why : kLibraryName;
    return l;
  }
  CurlLibrary& f = l.Functions;
  std::string missing;
  Bind(handle, "curl_global_init", f.GlobalInit, missing);
  Bind(handle, "curl_easy_init", f.EasyInit, missing);
  Bind(handle, "curl_easy_cleanup", f.EasyCleanup, missing);
  Bind(handle, "curl_easy_setopt", f.EasySetopt, missing);
  Bind(handle, "curl_easy_getinfo", f.EasyGetinfo, missing);
  Bind(handle, "curl_easy_strerror", f.EasyStrerror, missing);
  Bind(handle, "curl_multi_init", f.MultiInit, missing);
  Bind(handle, "curl_multi_cleanup", f.MultiCleanup, missing);
  Bind(handle, "curl_multi_add_handle", f.MultiAddHandle, missing);
  Bind(handle, "curl_multi_remove_handle", f.MultiRemoveHandle, missing);
  Bind(handle, "curl_multi_perform", f.MultiPerform, missing);
  Bind(handle, "curl_multi_poll", f.MultiPoll, missing);
  Bind(handle, "curl_multi_info_read", f.MultiInfoRead, missing);
  Bind(handle, "curl_url", f.Url, missing);
  Bind(handle, "curl_url_cleanup", f.UrlCleanup, missing);
  Bind(handle, "curl_url_get", f.UrlGet, missing);
  Bind(handle, "curl_url_set", f.UrlSet, missing);
  Bind(handle, "curl_free", f.Free, missing);
  if (!missing.empty()) {
    l.Error = std::string(kLibraryName) + ": " + missing;
    return l;
  }
  if (f.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) l.Error = std::string(kLibraryName) + ": curl_global_init";
  return l;
}

}  // namespace

const CurlLibrary& Curl() {
  static const Loaded loaded = Load();
  if (!loaded.Error.empty())
    throw HttpError(HttpFailure::Transfer, "ספריית הרשת של המערכת לא נטענה, ולכן אי אפשר לפנות לאתרים. התקן את " +
                                               Isolated("libcurl4") + " ונסה שוב. (" + Isolated(loaded.Error) + ")");
  return loaded.Functions;
}

}  // namespace tov
