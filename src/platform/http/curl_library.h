#pragma once
// libcurl, loaded the first time an address is read or a page fetched rather
// than with the program: with its secure-connection and sign-in libraries it
// would add about a tenth to every start, for a window most starts never open.
#include <curl/curl.h>

namespace tov {

struct CurlLibrary {
  decltype(&curl_global_init) GlobalInit;
  decltype(&curl_easy_init) EasyInit;
  decltype(&curl_easy_cleanup) EasyCleanup;
  decltype(&curl_easy_setopt) EasySetopt;
  decltype(&curl_easy_getinfo) EasyGetinfo;
  decltype(&curl_easy_strerror) EasyStrerror;
  decltype(&curl_multi_init) MultiInit;
  decltype(&curl_multi_cleanup) MultiCleanup;
  decltype(&curl_multi_add_handle) MultiAddHandle;
  decltype(&curl_multi_remove_handle) MultiRemoveHandle;
  decltype(&curl_multi_perform) MultiPerform;
  decltype(&curl_multi_poll) MultiPoll;
  decltype(&curl_multi_info_read) MultiInfoRead;
  decltype(&curl_url) Url;
  decltype(&curl_url_cleanup) UrlCleanup;
  decltype(&curl_url_get) UrlGet;
  decltype(&curl_url_set) UrlSet;
  decltype(&curl_free) Free;
};

// The library, loaded and initialised once, safe from any thread. Throws
// HttpError (Transfer) with a message for the user when it cannot be loaded.
const CurlLibrary& Curl();

}  // namespace tov
