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
