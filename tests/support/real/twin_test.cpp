#include "support/real/twin_test.h"

#include <thread>

#include "coloring/viewer/viewer_manager.h"
#include "engine/core/string_utils.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "library_ui/tiles/ui_image_item.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"
#include "support/real/real_time.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

constexpr int kPatchRadius = 24;
constexpr int kChannelTolerance = 6;
/// A whole screen may have a countdown or confetti on it.
constexpr double kScreenLikeness = 0.95;
constexpr double kPatchLikeness = 0.99;
/// A picture's tile is made of few pixels that count: one polygon more or less covers a hundredth of it.
constexpr double kPictureLikeness = 0.999;
/// An input that has changed nothing by then came while the game was still ignoring it.
constexpr std::chrono::seconds kRepeatAfter{15};
constexpr int kMostRepeats = 4;
/// Longer than a twin test takes on a busy machine.
constexpr std::chrono::minutes kClearOfMidnight{3};

bool AreAlike(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kChannelTolerance;
}

/// A new day brings each game a daily reward and a pick for the banner, drawn at random, and the twin draws with a
/// seed of its own: a test played across midnight would find the two games showing different popups. One that would
/// start this close to it waits for the new day.
void WaitForANewDayIfMidnightIsNear() {
  const Clock machine;
  const DateTime utc = machine.UtcNow();
  const DateTime now = utc + machine.UtcOffset(utc);
  const TimeSpan left = now.Date().AddDays(1) - now;
  if (left.TotalSeconds() >= std::chrono::duration<double>(kClearOfMidnight).count()) return;
  const auto wait = std::chrono::duration<double>(left.TotalSeconds() + 1);
  fmt::print(stderr, "Waiting {:.0f} s for midnight to pass before the twins start\n", wait.count());
  std::this_thread::sleep_for(wait);
}

}  // namespace

/// A part of the twin's screen.
struct TwinTest::Look {
  bool IsOn(const Bitmap& window) const {
    if (window.Size() != Screen.Size()) return false;
    const Bitmap expected = Screen.Cropped(Origin, Size);
    const Bitmap actual = window.Cropped(Origin, Size);
    const auto pixels = expected.Pixels();
    const int alike =
        std::transform_reduce(pixels.begin(), pixels.end(), actual.Pixels().begin(), 0, std::plus<int>(), AreAlike);
    return alike >= Likeness * static_cast<double>(pixels.size());
  }

  Bitmap Screen;
  IVec2 Origin;
  IVec2 Size;
  double Likeness;
};

TwinTest::TwinTest() {
  WaitForANewDayIfMidnightIsNear();
  clock.SetUtcNow(Clock().UtcNow());
  player.Uses = Player::Device::Mouse;
}

void TwinTest::Start(RealGame::Command command) {
  const size_t startsBefore = RealGame::LibraryStartsIn(realHome.Root());
  StartWindow(std::move(command));
  localSettings->AdFill = false;
  Launch(FACETON_BUILD_DIR "/assets");
  WaitForMainMenu(*this);
  // The twin may get there first, and the window would let its taps pass before its library takes them.
  Await("the window's library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > startsBefore; });
  ClosePopups();
}

void TwinTest::StartWindow(RealGame::Command command) {
  // With no autosave, unless the test asks for one, only quitting keeps the fills after the first.
  localSettings->Remote.try_emplace(EnumName(GameEnums::RemoteConfigs::runtime_save_progress_timeout), "1000");
  Json remote;
  for (const auto& [key, value] : localSettings->Remote) remote.Set(key, value);
  const Json settings = Json::Object{{"ads", Json::Object{{"fill", false}}}, {"remote", remote}};
  Files::Write(realHome / ".config/faceton/services.json", settings.Text());
  command.insert(command.end(), {"--size", fmt::format("{}x{}", kPhone.x, kPhone.y)});
  real.emplace(realHome.Root(), command);
}

void TwinTest::ClosePopups() {
  while (WaitForPopup(*this)) {
    Repeat(TwinsLook(), [this] { real->Window().PressEscape(); });
    player.Back();
  }
}

void TwinTest::OpenPicture(const std::string& key) {
  WaitForPreviews(*this);
  Click(TileOf(key));
  player.WaitUntil("the picture", [] { return AssetImage::Instance && !Inject<UISplashScreen>().IsVisible(); });
  player.Settle();
  // Any click dismisses the hint; its hand never passes over this point.
  if (state->ProgressImagesGlobal().Images.empty()) Click(Vec2(kPhone) * Vec2(0.2f, 0.7f));
}

std::vector<int> TwinTest::Fill(size_t count) {
  const Rect middle{Vec2(Display::Size()) * Vec2(0.05f, 0.25f), Vec2(Display::Size()) * Vec2(0.95f, 0.8f)};
  std::vector<int> filled;
  player.Settle();
  for (const LayerImageItem* polygon : Easel::Unfilled(*Inject<ViewerManager>().CurrentSymbol())) {
    const Vec2 point = Easel::PointOf(*polygon);
    if (filled.size() == count || !middle.Contains(point)) continue;
    Click(point);
    ExpectAlike(point);
    filled.push_back(polygon->Index());
  }
  if (filled.size() < count) throw PlayerError("Too few polygons of the colour are in view");
  return filled;
}

void TwinTest::AdoptRealSaves() {
  std::filesystem::remove_all(folders->Data);
  std::filesystem::copy(RealGame::DataFolder(realHome.Root()), folders->Data, std::filesystem::copy_options::recursive);
}

void TwinTest::Click(const Target& target) {
  player.WaitFor(target);
  player.Settle();
  Click(player.CenterOf(target));
}

void TwinTest::Click(Vec2 point) { Click(point, point); }

void TwinTest::Click(Vec2 point, Vec2 watched) {
  Repeat(TwinsLook(watched), [&] { real->Window().Click(InWindow(point)); });
  player.TapAt(glm::floor(point) + 0.5f);
}

void TwinTest::ExpectAlike(Vec2 point) { AwaitLook(TwinsLook(point)); }

void TwinTest::ExpectAlike(const Target& target) {
  player.WaitFor(target);
  // Where a target is follows from a screen at rest.
  Bitmap screen = TwinsLook().Screen;
  const Rect area = player.WaitFor(target).Transform().WorldRect();
  const Look look{std::move(screen), InWindow({area.min.x, area.max.y}), IVec2(area.Size()), kPictureLikeness};
  AwaitLook(look);
}

IVec2 TwinTest::InWindow(Vec2 point) { return {point.x, Display::Height() - 1 - static_cast<int>(point.y)}; }

bool TwinTest::IsLikeTwin(const Bitmap& window) {
  return Look{Inject<Renderer>().Screenshot(), {0, 0}, Display::Size(), kScreenLikeness}.IsOn(window);
}

TwinTest::Look TwinTest::TwinsLook() {
  player.Settle();
  return {Inject<Renderer>().Screenshot(), {0, 0}, Display::Size(), kScreenLikeness};
}

TwinTest::Look TwinTest::TwinsLook(Vec2 point) {
  return {TwinsLook().Screen, InWindow(point) - kPatchRadius, IVec2(2 * kPatchRadius), kPatchLikeness};
}

void TwinTest::AwaitLook(const Look& look) {
  if (real->Shows(kRealPatience, [&](const Bitmap& window) { return look.IsOn(window); })) return;
  GiveUp(look, "differs from its twin");
}

/// Gives the input once the window has that look, and until it loses it.
void TwinTest::Repeat(const Look& look, const Action<>& input) {
  AwaitLook(look);
  for (int attempt = 0; attempt < kMostRepeats; ++attempt) {
    input();
    if (real->Shows(kRepeatAfter, [&](const Bitmap& window) { return !look.IsOn(window); })) return;
  }
  GiveUp(look, "does not answer");
}

void TwinTest::GiveUp(const Look& look, std::string_view fault) {
  const std::string name =
      "failed-" + ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
  SaveScreen(name + "-twin", look.Screen);
  SaveScreen(name + "-window", real->Window().Screenshot());
  const IVec2 place = look.Origin + look.Size / 2;
  throw PlayerError(fmt::format("The window {} at {},{}; both are in build/screens. The game printed:\n{}", fault,
                                place.x, place.y, real->Process.Output()));
}

}  // namespace Kavento::Faceton
