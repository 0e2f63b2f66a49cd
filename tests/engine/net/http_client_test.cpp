/*
 * Runs the HTTP client against servers on the loopback interface and checks that each request ends
 * in exactly one answer, good or bad. The fixture collects answers as frames are stepped, and the
 * server can cut off, stall or never finish a reply. Time-outs follow the virtual clock while the
 * server works in real time, so several tests adjust the client's patience or wait for the request
 * to arrive before they move the clock.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "support/loopback_server.h"
#include "support/program.h"
#include "support/systems_test.h"

namespace Kavento {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = LoopbackServer::Manner;

class HttpClientTest : public SystemsTest {
 protected:
  HttpClientTest() { http->Allows = nullptr; }

  // Starts a request and has its answer added to answers. The caller must keep the returned
  // transfer, because one that is let go is not answered.
  std::shared_ptr<HttpTransfer> Send(HttpRequest request) {
    auto transfer = http->Send(std::move(request));
    transfer->OnDone.Subscribe(&*runtime, [this](const HttpResponse& response) { answers.push_back(response); });
    return transfer;
  }

  /// Runs on well past every time-out, to see that the answer comes once.
  HttpResponse OnlyAnswer() {
    RunFor(5);
    EXPECT_EQ(answers.size(), 1u);
    // Empties the list as it takes the answer, so a later request in the same test is counted from
    // zero. With no answer at all, at() throws.
    return std::exchange(answers, {}).at(0);
  }

  HttpResponse Fetch(HttpRequest request) {
    // Held in a variable so that the transfer lives until its answer has come.
    const auto transfer = Send(std::move(request));
    return OnlyAnswer();
  }

  LoopbackServer server;
  std::vector<HttpResponse> answers;
};

TEST_F(HttpClientTest, GetsThroughARedirectWithHeadersBothWays) {
  const std::string body("a\0b", 3);
  server.Answer("/old", {.Status = 302, .Headers = {{"Location", "/new"}, {"X-Stop", "first"}}});
  server.Answer("/new", {.Body = body, .ContentType = "image/png"});

  // The body is exactly as long as the limit and still accepted. It contains a NUL, so it must be
  // carried by length.
  const HttpResponse response = Fetch({.Url = server.Url("/old"), .Headers = {{"X-Asked", "yes"}}, .SizeLimit = 3});
  EXPECT_TRUE(response.Succeeded()) << response.Error;
  EXPECT_EQ(response.Text(), body);
  EXPECT_EQ(response.Header("content-TYPE"), "image/png");
  // Headers of the redirecting reply must not be mixed into the final one.
  EXPECT_EQ(response.Header("X-Stop"), std::nullopt);
  EXPECT_EQ(server.Requests().at(0).Headers["X-Asked"], "yes");
}

TEST_F(HttpClientTest, PostsAFormInOrder) {
  server.Answer("/ad/", {});
  EXPECT_TRUE(Fetch({.Url = server.Url("/ad/"), .Form = HttpFields{{"z", "a&b=é +~-._%"}, {"empty", ""}}}).Succeeded());
  LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.Method, "POST");
  // Fields keep their order, a space becomes %20 and a plus %2B, é is escaped as its two UTF-8
  // bytes, and an empty value still keeps its name.
  EXPECT_EQ(request.Body, "z=a%26b%3D%C3%A9%20%2B~-._%25&empty=");
  EXPECT_EQ(request.Headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, EveryBadAnswerIsOneFailure) {
  // The file really exists, so the failures below are not due to a missing file.
  Files::Write(home / "secret", "secret");
  const std::string fileUrl = "file://" + (home / "secret").string();
  server.Answer("/to-file", {.Status = 302, .Headers = {{"Location", fileUrl}}});
  server.Answer("/circle", {.Status = 302, .Headers = {{"Location", "/circle"}}});
  server.Answer("/cut", {.Body = "half of this", .Sent = Manner::CutOff});
  server.Answer("/endless", {.Body = std::string(10'000, 'x'), .Sent = Manner::Endless});
  server.Answer("/fine", {});

  // The status is that of the last reply received, so it can be 200 for a body that failed on the
  // way and 0 where no reply came. The URL with a NUL at its end must be refused rather than cut
  // short to /fine, which would succeed.
  const std::tuple<std::string, HttpResult, int> kCases[] = {
      {server.Url("/missing"), HttpResult::ProtocolError, 404},
      {server.Url("/to-file"), HttpResult::ConnectionError, 302},
      {server.Url("/circle"), HttpResult::ConnectionError, 302},
      {server.Url("/cut"), HttpResult::ConnectionError, 200},
      {server.Url("/endless"), HttpResult::DataProcessingError, 200},
      {server.Url("/fine") + '\0', HttpResult::ConnectionError, 0},
      {fileUrl, HttpResult::ConnectionError, 0},
      {"", HttpResult::ConnectionError, 0}};
  for (const auto& [url, result, status] : kCases) {
    const HttpResponse response = Fetch({.Url = url, .SizeLimit = 1 << 20});
    EXPECT_EQ(EnumName(response.Result), EnumName(result)) << url;
    EXPECT_EQ(response.Status, status) << url;
    // Whatever part of a body arrived before the failure is not handed on.
    EXPECT_EQ(response.Text(), "") << url;
  }
}

TEST_F(HttpClientTest, AResetConnectionIsOneFailure) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so the system picks a free one, and getsockname reads it back for
  // the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  // Closing a socket with the request still unread resets the connection.
  const std::jthread resetter([listener] {
    const int connection = accept(listener, nullptr, nullptr);
    char first = 0;
    // Reads one byte, which proves that the request has arrived and leaves the rest unread.
    recv(connection, &first, 1, 0);
    close(connection);
    close(listener);
  });

  const HttpResponse response = Fetch({.Url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))});
  EXPECT_EQ(response.Result, HttpResult::ConnectionError);
  EXPECT_THAT(response.Error, HasSubstr("Recv failure"));
}

TEST_F(HttpClientTest, FramesGoOnWhileAServerStallsUntilTheTimeOut) {
  server.Answer("/stall", {.Sent = Manner::Stalled});
  // Together with the loop below, which steps frames of zero length, this lets the request reach
  // the server without using up any of the time-out.
  http->Patience = 0ms;
  const auto transfer = Send({.Url = server.Url("/stall"), .Timeout = 3});
  while (server.Requests().empty()) Step(1, 0);

  // The time-out is 3 seconds: after 2.9 the transfer must still be open, and after 3.1 it must be
  // done.
  RunFor(2.9);
  EXPECT_FALSE(transfer->IsDone());
  RunFor(0.2);
  EXPECT_TRUE(transfer->IsDone());
  server.Release();
  EXPECT_THAT(OnlyAnswer().Error, HasSubstr("timed out"));
}

TEST_F(HttpClientTest, AFrameThatStoodStillDoesNotRunAPromptServerOutOfTime) {
  server.Answer("/late", {.Body = "here", .Sent = Manner::Stalled});
  http->Patience = 0ms;
  const auto transfer = Send({.Url = server.Url("/late"), .Timeout = 2});
  while (server.Requests().empty()) Step(1, 0);

  // One frame of 2.5 seconds is longer than the whole time-out of 2, but only a third of a second
  // of it is counted.
  Step(1, 2.5);
  EXPECT_FALSE(transfer->IsDone()) << "a hitch counts as a third of a second, as in game time";
  server.Release();
  http->Patience = 10s;  // The virtual clock would outrun the server's answer.
  const HttpResponse response = OnlyAnswer();
  EXPECT_TRUE(response.Succeeded()) << response.Error;
  EXPECT_EQ(response.Text(), "here");
}

TEST_F(HttpClientTest, AnAbortIsAnsweredAndAnAbandonedTransferIsNot) {
  server.Answer("/fine", {});
  // The returned transfer is dropped at once, so it must bring no answer. Only the aborted one
  // does, and only once although it is aborted twice.
  Send({.Url = server.Url("/fine")});
  const auto aborted = Send({.Url = server.Url("/fine")});
  aborted->Abort();
  aborted->Abort();
  EXPECT_THAT(OnlyAnswer().Error, HasSubstr("aborted"));

  const auto outlivingTheClient = Send({.Url = server.Url("/fine")});
  // Ends the runtime while the transfer is still held, so the transfer is destroyed after it.
  runtime.reset();
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesForUntilItsAuthorityIsTrusted) {
  // Makes a certificate signed with its own key, which no authority on the machine vouches for.
  RunProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
              home / "key.pem", "-out", home / "certificate.pem"});
  LoopbackServer impostor(home / "certificate.pem", home / "key.pem");
  http->Patience = 60s;
  const HttpResponse refusal = Fetch({.Url = impostor.Url("/")});
  EXPECT_TRUE(refusal.IsUntrusted);
  EXPECT_THAT(refusal.Error, HasSubstr("self-signed certificate"));
  // The refusal comes during the handshake, before the client has sent any request.
  EXPECT_THAT(impostor.Targets(), ElementsAre());

  // Trusted for this run, it is heard.
  http->TrustedAuthorities = home / "certificate.pem";
  const HttpResponse answer = Fetch({.Url = impostor.Url("/")});
  // The server has no page at this address, so a 404 shows that the connection was accepted and a
  // request got through.
  EXPECT_EQ(answer.Status, 404) << answer.Error;
  EXPECT_FALSE(answer.IsUntrusted);
}

}  // namespace
}  // namespace Kavento
