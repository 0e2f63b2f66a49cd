#include "services/analytics/analytics_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/network/network_manager.h"
#include "shell/network/zendesk_manager.h"
#include "support/game/configured_test.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

class NetworkTest : public ConfiguredTest {
 protected:
  /// The bodies that the callback got, with "none" for a failure.
  std::vector<std::string> Get(std::string_view path, bool setNetworkError = false) {
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse* response) { answers.push_back(response ? response->Text() : "none"); };
    Finish(NetworkManager::GetRequestCoroutine(server.Url(path), note, 2, false, setNetworkError));
    return answers;
  }

  std::optional<Bytes> GetFile(std::string_view path) {
    std::optional<Bytes> file = Bytes{0};
    Finish(NetworkManager::GetFileRequestCoroutine(server.Url(path), [&](auto bytes) { file = bytes; }, 2));
    return file;
  }

  void Finish(Routine routine) {
    const RoutineHandle running = RoutineHost::Process().Start(std::move(routine));
    EXPECT_TRUE(RunUntil([&] { return !running; }, 2.1));
  }

  LoopbackServer server;
};

TEST_F(NetworkTest, ARequestAnswersOnceWhateverHappens) {
  server.Answer("/db/pages", {.Body = "pages"});
  server.Answer("/slow", {.Sent = LoopbackServer::Manner::Stalled});
  EXPECT_THAT(Get("//db/pages", true), ElementsAre("pages"));
  EXPECT_THAT(Get("/missing"), ElementsAre("none"));
  EXPECT_FALSE(NetworkManager::IsHaveNetworkError);

  http->Patience = {};
  EXPECT_THAT(Get("/slow", true), ElementsAre("none"));
  EXPECT_TRUE(NetworkManager::IsHaveNetworkError);
}

TEST_F(NetworkTest, AWebPageIsNoFile) {
  server.Answer("/picture", {.Body = "\x01\x02"});
  server.Answer("/portal", {.Body = "Please log in", .ContentType = "text/html; CharSet=utf-8"});
  EXPECT_THAT(GetFile("/picture"), Optional(ElementsAre(1, 2)));
  EXPECT_EQ(GetFile("/portal"), std::nullopt);
  EXPECT_EQ(GetFile("/missing"), std::nullopt);
}

TEST_F(NetworkTest, TheReturnOfTheNetworkIsAnnouncedOnceForEachOutage) {
  Services().Bind<GlobalCoroutineManager>(CreatePersistent<GlobalCoroutineManager>);
  Services().Bind<InternetManager>(CreatePersistent<InternetManager>);
  Services().Start();
  int returns = 0;
  Inject<InternetManager>().OnInternetConnectedSignal.Subscribe(&*runtime, [&] { ++returns; });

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
  EXPECT_THAT(launched,
              ElementsAre(Contains("mailto:help@example.test%3Fbcc%3Dx%26cc%3Dy%23z?subject=Faceton%20Support%20Request"
                                   "&body=%0A%0A%0A%0A%0ASession%20ID%3A%20abc")));
}

}  // namespace

}  // namespace Kavento::Faceton
