/*
 * Sends requests through NetworkManager to a server inside the test and checks the answers, the
 * log and the network flag. Get and GetFile start a routine, and Finish runs the loop until it
 * ends, so their results are complete when they return. The server's replies have to be set before
 * the request goes out. Two more tests cover the signal for a returning network and the address of
 * the support mail.
 */
#include "engine/core/string_utils.h"
#include "engine/net/http_connection.h"
#include "services/analytics/analytics_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/network/network_manager.h"
#include "shell/network/zendesk_manager.h"
#include "support/game/configured_test.h"
#include "support/loopback_server.h"
#include "support/missing_library.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

class NetworkTest : public ConfiguredTest {
 protected:
  /// The bodies that the callback got, with "none" for a failure.
  /// A path is on the server; anything else is a whole address.
  std::string Address(std::string_view where) {
    return where.starts_with("/") ? server.Url(where) : std::string(where);
  }

  // Each callback adds an entry, so a second call for the same request would show up as a second
  // element.
  std::vector<std::string> Get(std::string_view where, bool setNetworkError = false) {
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse* response) { answers.push_back(response ? response->Text() : "none"); };
    Finish(NetworkManager::GetRequestCoroutine(Address(where), note, 2, false, setNetworkError));
    return answers;
  }

  std::optional<Bytes> GetFile(std::string_view where) {
    // Starts with one byte rather than empty, so a callback that never comes cannot pass for a
    // failed download.
    std::optional<Bytes> file = Bytes{0};
    Finish(NetworkManager::GetFileRequestCoroutine(Address(where), [&](auto bytes) { file = bytes; }, 2));
    return file;
  }

  void Finish(Routine routine) {
    const RoutineHandle running = RoutineHost::Process().Start(std::move(routine));
    // A little more than the 2 s that Get and GetFile allow, so a request that runs out of time
    // still ends within it.
    EXPECT_TRUE(RunUntil([&] { return !running; }, 2.1));
  }

  LoopbackServer server;
};

TEST_F(NetworkTest, ARequestAnswersOnceWhateverHappens) {
  server.Answer("/db/pages", {.Body = "pages"});
  server.Answer("/slow", {.Sent = LoopbackServer::Manner::Stalled});
  // The doubled slash must still reach /db/pages.
  EXPECT_THAT(Get("//db/pages", true), ElementsAre("pages"));
  EXPECT_THAT(Get("/missing"), ElementsAre("none"));
  // The 404 was asked for without setNetworkError and leaves the flag down; the stalled request
  // below passes true and raises it.
  EXPECT_FALSE(NetworkManager::IsHaveNetworkError);

  http->Patience = {};
  EXPECT_THAT(Get("/slow", true), ElementsAre("none"));
  EXPECT_TRUE(NetworkManager::IsHaveNetworkError);
}

TEST_F(NetworkTest, AWebPageIsNoFile) {
  server.Answer("/picture", {.Body = "\x01\x02"});
  // The unusual case of CharSet must not keep text/html from being recognised.
  server.Answer("/portal", {.Body = "Please log in", .ContentType = "text/html; CharSet=utf-8"});
  EXPECT_THAT(GetFile("/picture"), Optional(ElementsAre(1, 2)));
  EXPECT_EQ(GetFile("/portal"), std::nullopt);
  EXPECT_EQ(GetFile("/missing"), std::nullopt);
}

TEST_F(NetworkTest, EachFailureIsLoggedOnceWithItsAddressAndWhy) {
  // A server that is started and then destroyed leaves an address where nothing listens.
  std::optional<LoopbackServer> gone(std::in_place);
  const std::string closed = gone->Url("/db/pages");
  gone.reset();
  // The server speaks plain HTTP, so the same address with https fails while the secure connection
  // is set up.
  const std::string secure = ReplaceAll(server.Url("/db/pages"), "http:", "https:");
  server.Answer("/stall", {.Sent = LoopbackServer::Manner::Stalled});
  server.Answer("/cut", {.Body = std::string(1000, 'x'), .Sent = LoopbackServer::Manner::CutOff});
  server.Answer("/circle", {.Status = 302, .Headers = {{"Location", "/circle"}}});
  server.Answer("/endless", {.Body = std::string(1 << 20, 'x'), .Sent = LoopbackServer::Manner::Endless});
  server.Answer("/portal", {.Body = "Please log in", .ContentType = "text/html; charset=utf-8"});

  const std::tuple<std::string, bool, std::string> kFailures[] = {
      {closed, false, "Couldn't connect to server"},
      {server.Url("/missing"), false, "The server answered 404"},
      {server.Url("/stall"), false, "timed out after 2 s: the server took it but stalled"},
      {server.Url("/cut"), false, "transfer closed"},
      {server.Url("/circle"), false, "redirects"},
      {server.Url("/endless"), false, "The body is over"},
      {secure, false, "SSL"},
      {server.Url("/portal"), true, "It answered with text/html; charset=utf-8, not a file"},
  };
  // The first round must log each failure with its reason; the second repeats them all and must
  // log nothing. TakeLog empties the log each time, so a line belongs to the address just asked.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [url, isFile, reason] : kFailures) {
      // Reaching the body's limit takes a busy machine's loopback more than a second.
      http->Patience = url == server.Url("/endless") ? std::chrono::seconds(30) : std::chrono::seconds(1);
      if (isFile) {
        EXPECT_THAT(GetFile(url).value_or(Bytes()), IsEmpty()) << url;
      } else {
        EXPECT_THAT(Get(url), SizeIs(1)) << url;
      }
      const std::vector<std::string> logged = TakeLog(Log::Level::Error);
      if (round == 1) {
        EXPECT_THAT(logged, IsEmpty()) << "asked again, " << url << " failed again in the same way";
      } else {
        EXPECT_THAT(logged, ElementsAre(AllOf(StartsWith("Could not get " + url + ": "), HasSubstr(reason))));
      }
    }
  }
}

TEST_F(NetworkTest, AFailureAfterASuccessIsLoggedAgain) {
  int asked = 0;
  // The replies are 503, 200 and 503. The success in between makes the second 503 news again, so
  // two lines are logged where two equal failures in a row would give one.
  server.SetScript(
      [&asked](const LoopbackServer::Request&) { return LoopbackServer::Reply{.Status = ++asked == 2 ? 200 : 503}; });
  for (int time = 0; time < 3; ++time) Get("/db/pages");
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("503"), HasSubstr("503")));
}

TEST_F(NetworkTest, WithoutLibcurlEveryRequestFailsAsOfflineAndWhyIsLoggedOnce) {
  // The library counts as missing while this object lives. Requests must then fail before they
  // reach the server, as the empty Targets shows.
  const MissingLibrary missing(CurlLibrary());
  server.Answer("/db/pages", {.Body = "pages"});
  for (int time = 0; time < 2; ++time) EXPECT_THAT(Get("/db/pages", true), ElementsAre("none"));
  EXPECT_TRUE(NetworkManager::IsHaveNetworkError);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(AllOf(StartsWith("Could not get " + server.Url("/db/pages")),
                                                            HasSubstr(MissingLibrary::kName))));
  EXPECT_THAT(server.Targets(), IsEmpty());
}

TEST_F(NetworkTest, TheReturnOfTheNetworkIsAnnouncedOnceForEachOutage) {
  Services().Bind<GlobalCoroutineManager>(CreatePersistent<GlobalCoroutineManager>);
  Services().Bind<InternetManager>(CreatePersistent<InternetManager>);
  Services().Start();
  int returns = 0;
  Inject<InternetManager>().OnInternetConnectedSignal.Subscribe(&*runtime, [&] { ++returns; });

  // The count must be 1 after the first outage and 2 after the second, so a repeated signal, or
  // one sent while the network is still away, would break it.
  for (const int outage : {1, 2}) {
    reachability->Force(NetworkReachability::NotReachable);
    EXPECT_FALSE(InternetManager::CheckInternetConnection());
    RunFor(7);
    EXPECT_FALSE(InternetManager::CheckInternetConnection());
    reachability->Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    RunFor(5.1);
    EXPECT_EQ(returns, outage);
  }
}

TEST_F(NetworkTest, TheSupportAddressCannotAddFieldsToTheMail) {
  AnalyticsManager::SessionID = "abc";
  config->SetRemoteConfigValue(GameEnums::RemoteConfigs::mail_support, "help@example.test?bcc=x&cc=y#z");
  CreatePersistent<ZendeskManager>().OpenHelp();
  // Characters that could begin new mail fields arrive escaped: ? as %3F, = as %3D, & as %26 and #
  // as %23. The one plain ? stands before subject, and each %0A is a line break in the body.
  EXPECT_THAT(launched,
              ElementsAre(Contains("mailto:help@example.test%3Fbcc%3Dx%26cc%3Dy%23z?subject=Faceton%20Support%20Request"
                                   "&body=%0A%0A%0A%0A%0ASession%20ID%3A%20abc")));
}

}  // namespace

}  // namespace Kavento::Faceton
