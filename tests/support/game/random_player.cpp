/*
 * Plays the game with weighted random actions and records them in a trail. Circumstances are
 * chosen before the launch; then Play() repeats a cycle of one action and one look at the
 * exception log, with returns to the library in between. Act() picks the move, whose helpers
 * choose a control, polygon or point and post raw input with frames of varying length. Choices
 * come from one seeded generator, so the order and number of draws are part of what a seed
 * reproduces. A spell counter shifts the weights towards colouring for a while, since a picture
 * needs many taps.
 */
#include "support/game/random_player.h"

#include "coloring/areas/picture_areas.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring/viewer/viewer_manager.h"
#include "engine/core/random.h"
#include "engine/core/string_utils.h"
#include "engine/render/display.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_system.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/run_state.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using ShownGraphics = std::vector<UISystem::ShownGraphic>;

constexpr double kLongestFrame = 1.0 / 3;
constexpr int kActionsBetweenReturns = 250;
constexpr int kLongestColoringSpell = 200;
// With 1.5 s after each press, ReturnToLibrary() gives up after about 135 s of game time.
constexpr int kMostBackPresses = 90;
constexpr size_t kActionsShown = 40;
constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

/// Values that bring out what the shipped ones show rarely or never.
constexpr std::pair<RemoteConfigs, const char*> kRemoteVariants[] = {
    {RemoteConfigs::inter_start_time, "0"},
    {RemoteConfigs::inter_time_delay, "5"},
    {RemoteConfigs::areas_inter_wait_time, "5"},
    {RemoteConfigs::banner_all_screens, "1"},
    {RemoteConfigs::rate_us_position, "1-2-3"},
    {RemoteConfigs::complete_images_for_unlock_music, "1"},
    {RemoteConfigs::start_myworks, "1"},
    {RemoteConfigs::use_two_columns_square_list_for_phone, "0"},
    {RemoteConfigs::bw_preview, "1"},
    {RemoteConfigs::badge_start_delay, "1"},
    {RemoteConfigs::free_action_if_no_rewards, "0"},
    {RemoteConfigs::zoom_color, "1"},
    {RemoteConfigs::display_back_winscreen, "0"},
};

/// What takes hits, front to back.
ShownGraphics HitTargets() {
  ShownGraphics graphics = UISystem::ShownGraphics();
  std::erase_if(graphics, [](const auto& shown) { return !shown.Source->RaycastTarget || !shown.Look.TakesHits; });
  // The graphics come in drawing order, back first; ControlAt() takes the first hit, which must be
  // the frontmost.
  std::ranges::reverse(graphics);
  return graphics;
}

const GameObject* ControlAt(Vec2 point, const ShownGraphics& targets) {
  const auto hit = std::ranges::find_if(targets, [point](const UISystem::ShownGraphic& shown) {
    return shown.Look.Clip.Bounds.Contains(point) && shown.Source->IsHit(point);
  });
  // The handler may sit on a parent of the graphic that was hit. If no ancestor has one, the
  // answer is null, even when a control lies behind: the front graphic blocks it.
  for (const GameObject* object = hit == targets.end() ? nullptr : &hit->Source->Owner(); object;
       object = object->Parent()) {
    if (object->GetComponent<IPointerClickHandler>() || object->GetComponent<IPointerDownHandler>()) return object;
  }
  return nullptr;
}

/// As it does once the player's data has been erased.
bool HasQuit() { return Inject<Application>().IsQuitRequested(); }

bool IsInLibrary(GameTest& game) {
  return UIMainMenu::Instance && UIMainMenu::Instance->IsShown() && game.player.CanTap("LibraryTab");
}

}  // namespace

RandomPlayer::RandomPlayer(GameTest& game, uint64_t seed, const Path& trail)
    : _game(game), _random(seed), _trail(trail, std::ios::app) {
  // The engine's own generator needs the seed as well, or the same seed would not lead the game
  // down the same path.
  Random::Seed(seed);
}

// Belongs before the launch, as the language takes effect there and the returning player's
// preference has to be in place by then.
void RandomPlayer::ChooseCircumstances() {
  _game.SetLanguage(OneOf({"en", "es", "ar"}));
  if (OneIn(4)) _game.SetWindowSize(GameTest::kTablet);
  if (OneIn(2)) MakeReturningPlayer(_game);
  if (OneIn(2)) RunState::SetAreasAvailable(true);
  if (OneIn(4)) SwitchNetwork();
  if (!OneIn(10)) _game.UseSmallPreviews();
  for (const auto& [key, value] : kRemoteVariants) {
    if (OneIn(3)) _game.SetRemote(key, value);
  }
  if (OneIn(2)) return;
  // The script has a generator of its own, seeded by one draw, so the number of SDK calls does not
  // shift the player's draws. Of the draws 0 to 11, 0 to 2 select a mishap and the other nine give
  // the default answer: one call in four goes wrong.
  _game.script->Otherwise([random = std::minstd_rand(_random())](SdkCall call) mutable {
    const SdkAnswer mishaps[] = {SdkAnswer::Failure(), SdkAnswer::Late(3), SdkAnswer::Doubled()};
    const size_t draw = random() % (4 * std::size(mishaps));
    // A failed call of these two is reported as an exception.
    const bool mayGoWrong = call != SdkCall::Java && call != SdkCall::FirebaseDependencies;
    return mayGoWrong && draw < std::size(mishaps) ? mishaps[draw] : SdkAnswer();
  });
}

void RandomPlayer::Play(int actions) {
  for (int action = 0; action < actions && !HasQuit(); ++action) {
    ++_actionsTaken;
    Act();
    CheckLog();
    // A colouring spell is not interrupted, because leaving the picture would end it.
    if (_coloringActionsLeft == 0 && OneIn(kActionsBetweenReturns)) ReturnToLibrary();
  }
  ReturnToLibrary();
}

void RandomPlayer::ReturnToLibrary() {
  Note("return to the library");
  // A game that has quit will not show the library again, so quitting counts as arrival.
  const auto hasArrived = [this] { return IsInLibrary(_game) || HasQuit(); };
  for (int presses = 0; presses < kMostBackPresses && !hasArrived(); ++presses) {
    _game.player.Back();
    Pass(1.5);
    // The back key in the main menu can send the game to the background, where the library could
    // not be reached.
    if (Inject<Application>().IsInBackground()) _game.player.Restore();
    CheckLog();
  }
  // The loop has done the waiting; this turns a library not reached into an error.
  _game.player.WaitUntil("the back key leads to the library", hasArrived, 0);
}

std::string RandomPlayer::EndOfTrail(const Path& trail) {
  std::vector<std::string> lines = Split(Files::ReadText(trail), '\n');
  // The minimum keeps the range inside a short trail: of 100 lines the first 60 go, of 12 lines
  // none.
  lines.erase(lines.begin(), lines.end() - std::min(lines.size(), kActionsShown));
  return "The last actions:\n" + Join(lines, "\n");
}

void RandomPlayer::Act() {
  static constexpr Move kMoves[] = {
      {&RandomPlayer::TapControl, 400, 30}, {&RandomPlayer::TapTwoControls, 30, 2},
      {&RandomPlayer::TapAnywhere, 80, 20}, {&RandomPlayer::TapPolygon, 150, 1500},
      {&RandomPlayer::HoldAndDrag, 20, 10}, {&RandomPlayer::Drag, 100, 10},
      {&RandomPlayer::Pinch, 15, 5},        {&RandomPlayer::TurnWheel, 60, 10},
      {&RandomPlayer::PressBack, 25, 1},    {&RandomPlayer::Idle, 40, 5},
      {&RandomPlayer::Minimize, 8, 1},      {&RandomPlayer::SetClock, 4, 1},
      {&RandomPlayer::Resize, 4, 1},        {&RandomPlayer::SwitchNetwork, 3, 1},
      {&RandomPlayer::SwitchAdFill, 4, 1},  {&RandomPlayer::SwitchDevice, 10, 5},
      {&RandomPlayer::SkipAhead, 10, 25},
  };
  // The back key pressed twice in the main menu leaves the game.
  if (Inject<Application>().IsInBackground()) _game.player.Restore();
  // Else the cover's only control would cancel nearly every opening.
  const UISplashScreen* const cover = Injected<UISplashScreen>();
  // Five times in six the cover is left alone, and a running spell keeps its count.
  if (cover && cover->IsVisible() && !OneIn(6)) return Idle();
  // Without a picture, or during its win animation, there is nothing to colour, so the spell ends
  // at once.
  if (!AssetImage::Instance || AssetImage::ShowWinAnim) {
    _coloringActionsLeft = 0;
  } else if (_coloringActionsLeft > 0) {
    --_coloringActionsLeft;
  } else if (OneIn(15)) {
    // A spell covers as many actions as are drawn, this one included: a draw of 3 gives the counts
    // 3, 2 and 1, and the action that brings it to 0 uses the ordinary weights again. A draw of 0
    // starts no spell.
    _coloringActionsLeft = Below(kLongestColoringSpell);
  }

  // The weights are relative. Ordinarily they add up to 963, and TapPolygon's 150 makes it about
  // 16 % of the moves; in a spell they add up to 1628, and its 1500 about 92 %.
  const auto weightOf = _coloringActionsLeft > 0 ? &Move::WeightWhileColoring : &Move::Weight;
  std::vector<int> weights;
  for (const Move& move : kMoves) weights.push_back(move.*weightOf);
  (this->*kMoves[std::discrete_distribution(weights.begin(), weights.end())(_random)].Make)();
}

void RandomPlayer::CheckLog() {
  for (const std::string& exception : _game.TakeExceptions()) {
    // Play() checks after each action, so the end of the trail shows what led to the exception.
    if (!Expects(exception)) throw PlayerError("An exception was logged: " + exception);
  }
}

void RandomPlayer::Note(std::string_view action) {
  // Flushed line by line, as the process may be killed or leave through _exit(), which runs no
  // destructors that would write out the buffer.
  _trail << fmt::format("{} at {:.2f} s in {}: {}\n", _actionsTaken, Time::Now(), Inject<SceneManager>().ActiveName(),
                        action)
         << std::flush;
}

void RandomPlayer::TapControl() {
  if (const std::optional<Vec2> point = ChooseControl()) return Tap(*point);
  Idle();
}

// The second tap comes before the screen has had the time to answer the first.
void RandomPlayer::TapTwoControls() {
  // Both points are chosen before the first tap, so the second aims at the layout as it was then.
  for (const std::optional<Vec2>& point : {ChooseControl(), ChooseControl()}) {
    if (point) _game.player.TapAt(*point);
  }
}

void RandomPlayer::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
  Tap(point);
}

void RandomPlayer::TapPolygon() {
  const LayerImageItem* const polygon = ChoosePolygon();
  // Null also outside a picture or with no colour selected; a tap on a control may then change
  // that.
  if (!polygon) return TapControl();
  Note(fmt::format("tap polygon {} of {}", polygon->Index(), AssetImage::Instance->Key()));
  Tap(Easel::PointOf(*polygon));
}

// Tap by tap, few pictures would ever be finished.
void RandomPlayer::SkipAhead() {
  // ChoosePolygon() has to come first: a polygon implies a picture, whose instance the last test
  // dereferences. The call may also move the view to bring the polygon into reach.
  if (!ChoosePolygon() || TutorialManager::Activate() || !AssetImage::Instance->Areas().All().empty()) {
    return TapPolygon();
  }
  Note("fill all but a few polygons");
  // Leaves one to eight polygons, so that ordinary taps can still bring about the finish.
  Easel(_game).FillAllBut(1 + Below(8));
}

void RandomPlayer::HoldAndDrag() {
  const Vec2 from = OneIn(2) ? ChooseControl().value_or(AnyPoint()) : AnyPoint();
  // Half of the strokes end where they began, which makes them a long press.
  Stroke(from, OneIn(2) ? from : AnyPoint(), 1);
}

void RandomPlayer::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  // Free, vertical or horizontal: from 100, 200 to 300, 500, the straight ones end at 100, 500 and
  // 300, 200. Lists that scroll along one axis get clear swipes this way.
  Stroke(from, OneOf<Vec2>({to, {from.x, to.y}, {to.x, from.y}}), 0);
}

void RandomPlayer::Pinch() {
  const Vec2 center = AnyPoint();
  const Vec2 gaps{Between(0, 400), Between(0, 400)};
  Note(fmt::format("pinch at {:.0f}, {:.0f} from {:.0f} to {:.0f}", center.x, center.y, gaps.x, gaps.y));
  _game.player.Pinch(center, gaps.x, gaps.y, 2 * RuntimeTest::kFrameTime);
}

void RandomPlayer::TurnWheel() {
  const Vec2 point = AnyPoint();
  // From -10 to 10; 0 is possible and turns nothing.
  const int notches = Below(21) - 10;
  Note(fmt::format("wheel {} at {:.0f}, {:.0f}", notches, point.x, point.y));
  _game.player.Wheel(point, notches);
}

void RandomPlayer::PressBack() {
  Note("back");
  _game.player.Back();
}

void RandomPlayer::Idle() {
  const double seconds = OneOf({0.3, 0.6, 1.0, 2.0});
  Note(fmt::format("wait {} s", seconds));
  Pass(seconds);
}

void RandomPlayer::Minimize() {
  const double seconds = OneOf({0.0, 1.0, 5.0, kMinute, 10 * kMinute, kHour, kDay});
  const bool isPressing = OneIn(3);
  const Vec2 point = AnyPoint();
  Note(fmt::format("minimise for {} s{}", seconds, isPressing ? " in the middle of a press" : ""));
  if (isPressing) _game.player.Press(point);
  _game.player.Minimize();
  _game.clock.Advance(seconds);
  // The release arrives while the game is still in the background, after the time away has passed.
  if (isPressing) _game.player.Release();
  _game.player.Restore();
}

void RandomPlayer::SetClock() {
  // The factor may be negative, so the clock also goes back: 12 days become anything from 12 days
  // back to 18 days ahead. Hours and days are listed twice to be drawn more often.
  const double seconds = OneOf({kMinute, kHour, kHour, kDay, kDay, 12 * kDay}) * Between(-1, 1.5f);
  // Three times in four the offset is 0, which also undoes an earlier one; otherwise it is a whole
  // hour from -12 to 12.
  const int zone = OneIn(4) ? Below(25) - 12 : 0;
  _game.clock.SetUtcNow(_game.clock.UtcNow().AddSeconds(seconds));
  _game.clock.SetUtcOffset(TimeSpan::FromHours(zone));
  Note(fmt::format("move the clock by {:.0f} s, in UTC{:+}", seconds, zone));
  Frame();
}

void RandomPlayer::Resize() {
  // Each side is between 200 and 1399, so wide and very narrow windows occur too.
  const IVec2 any{200 + Below(1200), 200 + Below(1200)};
  const IVec2 size = OneOf({GameTest::kPhone, GameTest::kPhone, GameTest::kTablet, any});
  Note(fmt::format("resize to {}x{}", size.x, size.y));
  _game.SetWindowSize(size);
  Frame();
}

void RandomPlayer::SwitchNetwork() {
  // Drawn without regard to the present state, so the network may be switched to what it already
  // is.
  const bool isOnline = !OneIn(3);
  Note(isOnline ? "network on" : "network off");
  _game.reachability->Force(isOnline ? NetworkReachability::ReachableViaLocalAreaNetwork
                                     : NetworkReachability::NotReachable);
}

void RandomPlayer::SwitchAdFill() {
  _game.localSettings->AdFill = !OneIn(3);
  Note(_game.localSettings->AdFill ? "ads fill" : "ads do not fill");
}

void RandomPlayer::SwitchDevice() {
  _usesMouse = !_usesMouse;
  Note(_usesMouse ? "take the mouse" : "use a finger");
}

// Of a few that can be reached, the one tapped least.
std::optional<Vec2> RandomPlayer::ChooseControl() {
  constexpr int kCandidates = 3;
  const ShownGraphics targets = HitTargets();
  // The shuffled copy decides which graphics are tried; the hit test needs the original
  // front-to-back order.
  ShownGraphics shuffled = targets;
  std::ranges::shuffle(shuffled, _random);

  std::optional<Vec2> chosen;
  std::string chosenPath;
  int candidates = 0;
  for (const auto& [graphic, look] : shuffled) {
    // The part inside the clipping bounds counts, so the point of a half-scrolled tile lies in the
    // half that shows.
    const Rect part = graphic->Transform().WorldRect().Intersection(look.Clip.Bounds);
    const GameObject* const control = part.IsEmpty() ? nullptr : ControlAt(part.Center(), targets);
    // The centre may be covered by something else, and then the control found there is not the
    // graphic's own.
    if (!control || !graphic->Owner().IsChildOf(*control)) continue;
    // A tie keeps the earlier candidate: with counts of 4, 1 and 1, the second is chosen.
    if (const std::string path = control->Path(); !chosen || _timesTapped[path] < _timesTapped[chosenPath]) {
      chosen = part.Center();
      chosenPath = path;
    }
    // Graphics are counted, not controls, so two parts of one button can take up two of the three
    // places.
    if (++candidates == kCandidates) break;
  }
  if (!chosen) return {};
  // Counted when chosen, whether a tap, a double tap or a hold follows.
  ++_timesTapped[chosenPath];
  Note("touch " + chosenPath);
  return chosen;
}

// Of the selected colour, and in reach.
const LayerImageItem* RandomPlayer::ChoosePolygon() {
  const LayerSymbolItem* const color = AssetImage::Instance ? Inject<ViewerManager>().CurrentSymbol() : nullptr;
  if (!color) return nullptr;
  const std::vector<LayerImageItem*> polygons = Easel::Unfilled(*color);
  if (polygons.empty()) return nullptr;
  const LayerImageItem* const polygon = polygons[Below(polygons.size())];
  // Null as well when the view cannot bring the polygon into reach, so callers need not check
  // that.
  return Easel::BringIntoReach(*polygon) ? polygon : nullptr;
}

void RandomPlayer::Tap(Vec2 point) {
  Post(InputEvent::MouseDown, InputEvent::FingerDown, point);
  // A frame between press and release lets the game see the two separately.
  Frame();
  Post(InputEvent::MouseUp, InputEvent::FingerUp, point);
  _game.Step(1, OneOf({RuntimeTest::kFrameTime, 0.1, 0.15}));
}

void RandomPlayer::Stroke(Vec2 from, Vec2 to, double heldSeconds) {
  // Drawn before the note is written, so that the trail tells of the back key before it is
  // pressed.
  const bool pressesBack = OneIn(30);
  Note(fmt::format("hold {:.0f}, {:.0f} for {} s and drag to {:.0f}, {:.0f}{}", from.x, from.y, heldSeconds, to.x, to.y,
                   pressesBack ? ", pressing back on the way" : ""));
  Post(InputEvent::MouseDown, InputEvent::FingerDown, from);
  Frame();
  Pass(heldSeconds);
  if (pressesBack) _game.player.Back();
  // Passing the midpoint gives the game a movement in progress: from 100, 100 to 300, 500 the
  // pointer stops at 200, 300 on the way.
  for (const Vec2& point : {(from + to) / 2.0f, to}) {
    Post(InputEvent::MouseMove, InputEvent::FingerMove, point);
    Frame();
  }
  Post(InputEvent::MouseUp, InputEvent::FingerUp, to);
  Frame();
}

void RandomPlayer::Post(InputEvent::Kind mouse, InputEvent::Kind finger, Vec2 point) {
  // The device changes between moves, not within one, so a press and its release come from the
  // same device.
  Inject<Input>().Post({_usesMouse ? mouse : finger, point});
}

void RandomPlayer::Pass(double seconds) { _game.RunFor(seconds, kLongestFrame); }

// Uneven frames, up to a third of a second, show the game what a stalling device would.
void RandomPlayer::Frame() { _game.Step(1, OneOf({RuntimeTest::kFrameTime, 0.05, 0.1, kLongestFrame})); }

// Scaled by the present display size, so points still cover the window after a resize.
Vec2 RandomPlayer::AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2(Display::Size()); }

int NumberFromEnvironment(const char* variable, int fallback) {
  const char* const text = std::getenv(variable);
  if (!text) return fallback;
  if (const std::optional<int> number = ParseNumber<int>(text)) return *number;
  // A value that does not parse is an error rather than the fallback, as a mistyped setting would
  // otherwise go unnoticed.
  throw std::invalid_argument(fmt::format("{} is not a number", variable));
}

}  // namespace Kavento::Faceton
