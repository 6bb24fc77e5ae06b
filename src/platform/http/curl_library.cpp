#include "platform/http/curl_library.h"

#include <string>

#include "platform/http/http_get.h"
#include "platform/loaded_library.h"
#include "platform/text.h"

namespace tov {

const CurlLibrary& Curl() {
  static const auto loaded = [] {
    // The run-time name of the library the headers describe (Debian's libcurl4).
    auto t = LoadTable<CurlLibrary>("libcurl.so.4", [](LoadedLibrary& lib, CurlLibrary& f) {
      lib.Bind("curl_global_init", f.GlobalInit);
      lib.Bind("curl_easy_init", f.EasyInit);
      lib.Bind("curl_easy_cleanup", f.EasyCleanup);
      lib.Bind("curl_easy_setopt", f.EasySetopt);
      lib.Bind("curl_easy_getinfo", f.EasyGetinfo);
      lib.Bind("curl_easy_strerror", f.EasyStrerror);
      lib.Bind("curl_multi_init", f.MultiInit);
      lib.Bind("curl_multi_cleanup", f.MultiCleanup);
      lib.Bind("curl_multi_add_handle", f.MultiAddHandle);
      lib.Bind("curl_multi_remove_handle", f.MultiRemoveHandle);
      lib.Bind("curl_multi_perform", f.MultiPerform);
      lib.Bind("curl_multi_poll", f.MultiPoll);
      lib.Bind("curl_multi_info_read", f.MultiInfoRead);
      lib.Bind("curl_url", f.Url);
      lib.Bind("curl_url_cleanup", f.UrlCleanup);
      lib.Bind("curl_url_get", f.UrlGet);
      lib.Bind("curl_url_set", f.UrlSet);
      lib.Bind("curl_free", f.Free);
    });
    if (t.Error.empty() && t.Functions.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) t.Error = "curl_global_init";
    return t;
  }();
  if (!loaded.Error.empty())
    throw HttpError(HttpFailure::Transfer, "ספריית הרשת של המערכת לא נטענה, ולכן אי אפשר לפנות לאתרים. התקן את " +
                                               Isolated("libcurl4") + " ונסה שוב. (" + Isolated(loaded.Error) + ")");
  return loaded.Functions;
}

}  // namespace tov
