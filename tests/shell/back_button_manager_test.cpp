/*
 * Presses the back button against BackButtonManager and notes which registered actions ran. The
 * fixture binds the services; Add then registers an action that appends its name to ran, so order
 * and repeats show in one list. Each test presses, waits or removes, then looks at the outcome.
 */
#include "shell/input/back_button_manager.h"

#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "support/player.h"
#include "support/systems_test.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;

class BackButtonManagerTest : public SystemsTest {
 protected:
  BackButtonManagerTest() {
    Services().Bind<AppLifecycleManager>(CreatePersistent<AppLifecycleManager>);
    Services().Bind<CoroutineManager>(CreatePersistent<CoroutineManager>);
    Services().Bind<BackButtonManager>();
  }

  void Add(const Object& owner, std::string name, int count = 1) {
    back->AddAction([this, name] { ran.push_back(name); }, &owner, count);
  }

  Player player{*this};
  Injected<BackButtonManager> back;
  Object menu, dialog, popup;
  std::vector<std::string> ran;
};

TEST_F(BackButtonManagerTest, ADoublePressMustComeWithinASecond) {
  Add(menu, "menu", 2);
  player.Back();
  // A gap of 1.1 s is too long, so the next press counts as a new first one; the press 0.9 s after
  // that completes the pair.
  player.Wait(1.1);
  player.Back();
  EXPECT_THAT(ran, testing::IsEmpty());
  player.Wait(0.9);
  player.Back();
  EXPECT_THAT(ran, ElementsAre("menu"));
}

TEST_F(BackButtonManagerTest, AnActionThatIsRemovedBetweenItsPressesNeverRuns) {
  Add(menu, "menu");
  Add(dialog, "dialog", 2);
  player.Back();
  // The dialog has had one of its two presses; without it the next press reaches the menu.
  back->RemoveAllActions(&dialog);
  player.Back();
  EXPECT_THAT(ran, ElementsAre("menu"));
}

TEST_F(BackButtonManagerTest, AnOnScreenButtonClosesWhatLiesAboveItsOwnerFirst) {
  Add(menu, "menu");
  Add(dialog, "dialog");
  Add(popup, "popup");
  back->OnClick(&dialog);
  EXPECT_THAT(ran, ElementsAre("popup", "dialog"));
  back->RemoveAction(&menu);
  EXPECT_TRUE(back->HasAction(&menu));
}

TEST_F(BackButtonManagerTest, AnActionThatAddsItselfAgainStandsOnce) {
  // The first press only adds the action again, the second runs it, and the third finds nothing
  // left.
  back->AddAction([&] { Add(menu, "again"); }, &menu);
  for (int press = 0; press < 3; ++press) player.Back();
  EXPECT_THAT(ran, ElementsAre("again"));
}

}  // namespace
}  // namespace Kavento::Faceton
