// The HTTP layer against a server of the test's own on 127.0.0.1.
#include "platform/http/http_get.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/http/web_address.h"
#include "support/local_http_server.h"

namespace tov {
namespace {

using namespace std::chrono_literals;

HttpOptions Quick() {
  HttpOptions o;
  o.ConnectTimeout = 2s;
  o.TotalTimeout = 3s;
  o.MaxBytes = 1000;
  return o;
}

TEST(HttpGet, ReturnsTheBodyAndSendsTheUserAgent) {
  LocalHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "<p>שלום</p>"}; });
  EXPECT_EQ(HttpGet(server.BaseAddress() + "/a.aspx?x=1&y=2", "Agent/1", Quick()), "<p>שלום</p>");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].Target, "/a.aspx?x=1&y=2");
  EXPECT_EQ(server.Requests()[0].UserAgent, "Agent/1");
}

TEST(HttpGet, ABodyOfExactlyTheCapArrivesWhole) {
  const std::string body(1000, 'x');
  for (bool length : {true, false}) {
    SCOPED_TRACE(length);
    LocalHttpServer server([&](const HttpRequestSeen&) {
      HttpReply r{200, body};
      r.SendLength = length;
      return r;
    });
    EXPECT_EQ(HttpGet(server.BaseAddress() + "/", "t", Quick()), body);
  }
}

// The page is asked for as it is; one packed all the same is unpacked, and the
// cap holds for what it unpacks to.
TEST(HttpGet, AsksForThePageUncompressedAndUnpacksOneSentPacked) {
  const std::string page = "<html>" + std::string(900, 'x') + "שלום</html>";
  struct Case { const char* name; std::string body; const char* encoding; };
  const Case cases[] = {
      {"plain", page, ""},
      {"gzip", Packed(page, Packing::Gzip), "gzip"},
      {"deflate", Packed(page, Packing::Zlib), "deflate"},
      {"bare deflate", Packed(page, Packing::BareDeflate), "deflate"},
      {"gzip in capitals", Packed(page, Packing::Gzip), "GZIP"},
      {"said to be as it is", page, "identity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server([&](const HttpRequestSeen&) { return EncodedReply(c.body, c.encoding); });
    EXPECT_EQ(HttpGet(server.BaseAddress() + "/", "t", Quick()), page);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].AcceptEncoding, "identity");
  }
}

TEST(HttpGet, APackedPageThatCannotBeUnpackedIsAnError) {
  const std::string big(5000, 'x');  // packs to far less than the cap of 1000, unpacks past it
  struct Case { const char* name; std::string body; const char* encoding; HttpFailure failure; };
  const Case cases[] = {
      {"larger than the cap once unpacked", Packed(big, Packing::Gzip), "gzip", HttpFailure::TooLarge},
      {"broken", "\x1F\x8B\x08\x00garbage and more garbage", "gzip", HttpFailure::BadEncoding},
      {"cut short", Packed(big, Packing::Gzip).substr(0, 20), "gzip", HttpFailure::BadEncoding},
      {"packed in a way no one unpacks", "whatever", "x-unknown", HttpFailure::BadEncoding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server([&](const HttpRequestSeen&) { return EncodedReply(c.body, c.encoding); });
    try {
      const std::string got = HttpGet(server.BaseAddress() + "/", "t", Quick());
      ADD_FAILURE() << "read as a page: " << got.size() << " bytes";
    } catch (const HttpError& e) {
      EXPECT_EQ(e.Failure(), c.failure) << e.what();
    }
  }
}

struct FailureCase {
  const char* name;
  HttpReply reply;
  HttpFailure failure;
  long status;
};

TEST(HttpGet, EveryUnusableAnswerIsAnErrorNeverAPage) {
  HttpReply slow{200, "late"};
  slow.Delay = 10s;
  HttpReply bigNoLength{200, std::string(1001, 'x')};
  bigNoLength.SendLength = false;
  HttpReply toPlainHttp{302, "", "http://127.0.0.1:1/elsewhere"};
  HttpReply toFile{302, "", "file:///etc/passwd"};
  const FailureCase cases[] = {
      {"not found", {404, "<html>no such page</html>"}, HttpFailure::HttpStatus, 404},
      {"server error", {500, "<html>oops</html>"}, HttpFailure::HttpStatus, 500},
      {"slower than the time-out", slow, HttpFailure::TimedOut, 0},
      {"larger than the cap, length given", {200, std::string(1001, 'x')}, HttpFailure::TooLarge, 200},
      {"larger than the cap, no length", bigNoLength, HttpFailure::TooLarge, 200},
      {"redirect to plain http", toPlainHttp, HttpFailure::BadRedirect, 302},
      {"redirect to a file", toFile, HttpFailure::BadRedirect, 302},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server([&](const HttpRequestSeen&) { return c.reply; });
    HttpOptions o = Quick();
    o.TotalTimeout = 400ms;
    const auto start = std::chrono::steady_clock::now();
    try {
      std::string page = HttpGet(server.BaseAddress() + "/page", "t", o);
      ADD_FAILURE() << "read as a page: " << page;
    } catch (const HttpError& e) {
      EXPECT_EQ(e.Failure(), c.failure) << e.what();
      if (c.status != 0) {
        EXPECT_EQ(e.Status(), c.status);
      }
      EXPECT_NE(std::string(e.what()).find("/page"), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  }
}

TEST(HttpGet, AClosedPortIsAConnectionError) {
  const std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
  try {
    HttpGet(url, "t", Quick());
    ADD_FAILURE() << "no error";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Failure(), HttpFailure::CannotConnect) << e.what();
  }
}

TEST(HttpGet, CancelStopsAWaitingRequestAtOnce) {
  LocalHttpServer server([](const HttpRequestSeen&) {
    HttpReply r{200, "late"};
    r.Delay = 10s;
    return r;
  });
  std::atomic<bool> cancel{false};
  HttpOptions o = Quick();
  o.TotalTimeout = 20s;
  o.Cancelled = [&] { return cancel.load(); };
  std::thread canceller([&] {
    std::this_thread::sleep_for(200ms);
    cancel = true;
  });
  const auto start = std::chrono::steady_clock::now();
  try {
    HttpGet(server.BaseAddress() + "/", "t", o);
    ADD_FAILURE() << "no error";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Failure(), HttpFailure::Cancelled) << e.what();
  }
  canceller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
}

TEST(HttpGet, AlreadyCancelledSendsNothing) {
  LocalHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "x"}; });
  HttpOptions o = Quick();
  o.Cancelled = [] { return true; };
  EXPECT_THROW(HttpGet(server.BaseAddress() + "/", "t", o), HttpError);
  EXPECT_TRUE(server.Requests().empty());
}

// The user's message of each kind of failure, as a table.
TEST(HttpFailureMessage, WhatFailedWhatToDoThenTheLibrarysWords) {
  const std::string url = "https://times.example/AnnualDayTimes.aspx?hyear=5786";
  const std::string page = "הדף \u2068" + url + "\u2069";
  auto facts = [&](HttpFailure kind, long status = 0, std::size_t maxBytes = 0, std::string words = {}) {
    HttpFailureFacts f;
    f.Failure = kind;
    f.Url = url;
    f.Status = status;
    f.MaxBytes = maxBytes;
    f.LibraryWords = std::move(words);
    return f;
  };
  struct Row { const char* name; HttpFailureFacts facts; std::string message; };
  const Row rows[] = {
      {"cannot connect",
       facts(HttpFailure::CannotConnect, 0, 0,
             "Failed to connect to times.example port 443 after 3 ms: Couldn't connect to server"),
       "לא ניתן להתחבר לאתר כדי לקרוא את " + page +
           ". בדוק את החיבור לאינטרנט ואת כתובת האתר, ונסה שוב. (\u2068Failed to connect to "
           "times.example port 443 after 3 ms: Couldn't connect to server\u2069)"},
      {"timed out", facts(HttpFailure::TimedOut, 0, 0, "Operation timed out after 60000 milliseconds"),
       "האתר לא מסר את " + page + " בזמן שהוקצב. בדוק את החיבור לאינטרנט ונסה שוב מאוחר יותר. "
           "(\u2068Operation timed out after 60000 milliseconds\u2069)"},
      {"not found", facts(HttpFailure::HttpStatus, 404),
       page + " לא נמצא באתר (קוד 404). בדוק את כתובת האתר."},
      {"forbidden", facts(HttpFailure::HttpStatus, 403),
       "האתר סירב למסור את " + page + " (קוד 403). בדוק את כתובת האתר."},
      {"server error", facts(HttpFailure::HttpStatus, 503),
       "באתר אירעה תקלה, ו" + page + " לא התקבל (קוד 503). נסה שוב מאוחר יותר."},
      {"no page in a 2xx", facts(HttpFailure::HttpStatus, 304),
       "האתר ענה על " + page + " בלי לשלוח אותו (קוד 304). בדוק את כתובת האתר."},
      {"too large, megabytes", facts(HttpFailure::TooLarge, 200, 8u << 20),
       page + " גדול מ-8 מגה-בייט, יותר מכל דף זמנים, ולא נקרא. בדוק את כתובת האתר."},
      {"too large, a fraction", facts(HttpFailure::TooLarge, 200, 3u << 19),
       page + " גדול מ-1.5 מגה-בייט, יותר מכל דף זמנים, ולא נקרא. בדוק את כתובת האתר."},
      {"too large, bytes", facts(HttpFailure::TooLarge, 200, 1536),
       page + " גדול מ-1,536 בתים, יותר מכל דף זמנים, ולא נקרא. בדוק את כתובת האתר."},
      {"redirect to plain http", facts(HttpFailure::BadRedirect, 302),
       "האתר הפנה את " + page + " לכתובת שאינה מאובטחת (אינה \u2068https\u2069), והתוכנה לא "
           "עברה אליה. בדוק את כתובת האתר."},
      {"redirect loop", facts(HttpFailure::RedirectLoop, 302),
       "האתר הפנה את " + page + " מכתובת לכתובת שוב ושוב, והדף לא התקבל. בדוק את כתובת האתר ונסה "
           "שוב מאוחר יותר."},
      {"no secure connection",
       facts(HttpFailure::Secure, 0, 0, "error:0A00010B:SSL routines::wrong version number"),
       "החיבור המאובטח לאתר נכשל, ו" + page + " לא נקרא. בדוק שהכתובת נכונה ושהיא של אתר מאובטח "
           "(\u2068https\u2069), ונסה שוב. (\u2068error:0A00010B:SSL routines::wrong version "
           "number\u2069)"},
      {"cut short", facts(HttpFailure::Transfer, 200, 0, "transfer closed with 137298 bytes remaining to read"),
       "הקריאה של " + page + " מהאתר נקטעה. בדוק את החיבור לאינטרנט ונסה שוב מאוחר יותר. "
           "(\u2068transfer closed with 137298 bytes remaining to read\u2069)"},
      {"bad address", facts(HttpFailure::BadAddress),
       "התוכנה אינה יכולה לבקש את " + page + ". בדוק את כתובת האתר."},
      {"cancelled", facts(HttpFailure::Cancelled), "הקריאה מהאתר בוטלה."},
      {"compressed unreadably", facts(HttpFailure::BadEncoding, 200, 0, "Unrecognized content encoding type"),
       page + " הגיע מהאתר דחוס בצורה שהתוכנה אינה יכולה לפתוח, או פגום. נסה שוב מאוחר יותר. "
           "(\u2068Unrecognized content encoding type\u2069)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(HttpFailureMessage(r.facts), r.message);
    const HttpError e(r.facts);
    EXPECT_EQ(e.what(), r.message);
    EXPECT_EQ(e.Failure(), r.facts.Failure);
    EXPECT_EQ(e.Status(), r.facts.Status);
  }
}

// What the server does, the kind of failure, and libcurl's words at the end.
TEST(HttpGet, LibcurlsOwnWordsFollowInParentheses) {
  HttpReply cut{200, "0123456789"};
  cut.MissingBytes = 10;
  LocalHttpServer cutShort([&](const HttpRequestSeen&) { return cut; });
  LocalHttpServer plain([](const HttpRequestSeen&) { return HttpReply{400, "not tls"}; });
  plain.AnswerBeforeReading();
  struct Row { const char* name; std::string url; HttpFailure failure; const char* words; };
  const Row rows[] = {
      {"cut short", cutShort.BaseAddress() + "/", HttpFailure::Transfer,
       "transfer closed with 10 bytes remaining to read"},
      {"https to a plain server", "https://127.0.0.1:" + std::to_string(plain.Port()) + "/",
       HttpFailure::Secure, "wrong version number"},
      {"closed port", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
       HttpFailure::CannotConnect, "Couldn't connect to server"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    try {
      HttpGet(r.url, "t", Quick());
      ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
      const std::string what = e.what();
      EXPECT_EQ(e.Failure(), r.failure) << what;
      EXPECT_TRUE(what.starts_with("\xD7")) << what;  // a Hebrew letter first
      EXPECT_NE(what.find(r.words), std::string::npos) << what;
      EXPECT_TRUE(what.ends_with("\u2069)")) << what;
      EXPECT_LT(what.find("(\u2068"), what.find(r.words)) << what;
    }
  }
}

TEST(WebAddress, HttpsAnywherePlainHttpOnlyToThisMachine) {
  struct Row { const char* url; bool allowed; };
  const Row rows[] = {
      {"https://times.example/path", true},
      {"https://times.example:8443", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/", true},
      {"HTTP://LOCALHOST/", true},
      {"http://times.example/", false},
      {"http://127.0.0.1.times.example/", false},
      {"http://10.0.0.1/", false},
      {"ftp://times.example/", false},
      {"file:///etc/passwd", false},
      {"https://times.example/a b", false},
      {"https://", false},
      {"times.example", false},
      {"", false},
      {"https://טיימס.example/", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.url);
    if (r.allowed) {
      EXPECT_NO_THROW(ParseWebAddress(r.url));
    } else {
      try {
        ParseWebAddress(r.url);
        ADD_FAILURE() << "allowed";
      } catch (const HttpError& e) {
        EXPECT_EQ(e.Failure(), HttpFailure::BadAddress);
      }
    }
  }
  const WebAddress a = ParseWebAddress("https://u:p@times.example:8443/base?q=1#f");
  EXPECT_EQ(a.Scheme, "https");
  EXPECT_EQ(a.Host, "times.example");
  EXPECT_EQ(a.Port, "8443");
  EXPECT_EQ(a.Path, "/base");
  EXPECT_TRUE(a.HasUser);
  EXPECT_TRUE(a.HasQuery);
  EXPECT_TRUE(a.HasFragment);
}

TEST(WebAddress, AQueryOrFragmentEvenWhenEmpty) {
  struct Row { const char* url; bool query, fragment; };
  const Row rows[] = {
      {"https://times.example/site", false, false},
      {"https://times.example/site#", false, true},
      {"https://times.example/site?", true, false},
      {"https://times.example/site?#", true, true},
      {"https://times.example/site#a?b", false, true},  // a "?" inside the fragment
      {"https://times.example/site?a=1#top", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.url);
    const WebAddress a = ParseWebAddress(r.url);
    EXPECT_EQ(a.HasQuery, r.query);
    EXPECT_EQ(a.HasFragment, r.fragment);
    EXPECT_EQ(a.Path, "/site");
  }
}

TEST(WebAddress, ARefusalEchoesOnlyPrintableText) {
  static constexpr char kGarbage[] = "\xFF\xFE garbage\0more";
  const std::string garbage(kGarbage, sizeof kGarbage - 1);
  try {
    ParseWebAddress(garbage);
    ADD_FAILURE() << "allowed";
  } catch (const HttpError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.find("\xFF"), std::string::npos) << what;
    EXPECT_EQ(what.find("garbage"), std::string::npos) << what;
    EXPECT_NE(what.find("בית שאינו תו \u2068" "0xFF\u2069 במקום ה-1"), std::string::npos) << what;
  }
  try {
    ParseWebAddress("ftp://times.example/");
    ADD_FAILURE() << "allowed";
  } catch (const HttpError& e) {
    EXPECT_NE(std::string(e.what()).find("\u2068ftp://times.example/\u2069"), std::string::npos)
        << e.what();
  }
}

// A refused character is named, with its place, so that the user can find it.
TEST(WebAddress, ARefusedCharacterIsNamed) {
  struct Row { std::string url; const char* named; };
  const Row rows[] = {
      {"https://times.example/a b", "רווח במקום ה-24"},
      {"https://times.example/שבת", "את התו \u2068\"ש\"\u2069 במקום ה-23"},
      {"\xEF\xBB\xBFhttps://times.example", "תו סמוי \u2068U+FEFF\u2069 במקום ה-1"},
      {"https://times.example/\u200F", "תו סמוי \u2068U+200F\u2069 במקום ה-23"},
      {"https://times.example\r\nx", "ירידת שורה במקום ה-22"},
      {std::string("https://times.example/\0", 23), "תו סמוי \u2068U+0000\u2069 במקום ה-23"},
      {"https://times.example/\xE2\x82", "בית שאינו תו \u2068" "0xE2\u2069 במקום ה-23"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.named);
    try {
      ParseWebAddress(r.url);
      ADD_FAILURE() << "allowed";
    } catch (const HttpError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("הכתובת מכילה ") + r.named +
                                           ", ותו כזה אינו מותר בכתובת אינטרנט. בדוק את הכתובת.");
    }
  }
}

TEST(HttpGet, RefusesPlainHttpToAnotherMachineBeforeSending) {
  try {
    HttpGet("http://times.example/", "t", Quick());
    ADD_FAILURE() << "no error";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Failure(), HttpFailure::BadAddress);
  }
}

}  // namespace
}  // namespace tov
