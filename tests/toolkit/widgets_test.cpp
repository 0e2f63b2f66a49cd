/*
 * Puts toolkit widgets on a test screen, drives them through a simulated player and checks what
 * that player could see, tap or be told. The tests share one pattern: build the widget, change it
 * through its own methods, let time pass with Step or player.Wait where the effect needs it, then
 * compare. Results are read from widget state, from pixels of a screenshot, or from callbacks that
 * append to a local variable, so both the number and the order of reports count.
 */
#include "toolkit/theme/widgets.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/text/unicode.h"
#include "shell/localization/localization_manager.h"
#include "support/game/widget_test.h"
#include "toolkit/back_key/ui_press_back_to_action.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/scene/camera_post_process.h"
#include "toolkit/scene/trigger_collider_2d.h"
#include "toolkit/text/text_pic_new.h"
#include "toolkit/text/ui_set_min_text_size.h"
#include "toolkit/textures/texture_scaler.h"
#include "toolkit/tweens/ui_tweeners.h"
#include "toolkit/widgets/dots.h"
#include "toolkit/widgets/ui_loading.h"
#include "toolkit/widgets/ui_timer.h"
#include "toolkit/widgets/ui_toggler.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;

// Activate calls are counted: two of them take two Deactivate calls to undo. The raw calls must
// not count as either, so DeactivateOnlyRaw leaves both claims standing, the first Deactivate
// leaves one, and the dim goes with the second.
TEST_F(WidgetTest, TheDimStaysUntilItsLastUserLeaves) {
  AddButton(screen, "Behind");
  UIBlackoutImage& blur = Instantiate(BuildBlackoutImage);
  // Checks the dim in two independent ways, since it must both swallow taps meant for the button
  // behind it and darken the picture. The wait comes first so that neither reading is taken in the
  // moment of the change.
  const auto expectDim = [&](bool isDim) {
    player.Wait(0.3);
    EXPECT_EQ(player.CanTap("Behind"), !isDim);
    EXPECT_EQ(player.Screenshot("dim").At(9, 9).g < 140, isDim);
  };
  blur.Deactivate();
  blur.ActivateOnlyRaw();
  expectDim(false);
  blur.Activate();
  blur.Activate();
  blur.DeactivateOnlyRaw(false);
  blur.Deactivate();
  expectDim(true);
  blur.Deactivate();
  expectDim(false);
}

TEST_F(WidgetTest, TheTimerShowsTheTwoLargestUnitsAndEndsOnce) {
  const Widget<UITimer> timer = AddTimer(screen, "Timer");
  // Builds the expected text from the current localization, so the cases hold whatever the unit
  // names are. Digits are padded to two places.
  const auto field = [](const char* digits, const std::string& unit) {
    return digits + LocalizationManager::GetValue("time_short_" + unit);
  };
  // The cases start at different units: 29 hours is 1 day and 5 hours, 12 hours and 600 seconds is
  // 12 hours and 10 minutes, and 547 seconds is 9 minutes and 7 seconds.
  const std::pair<double, std::string> cases[] = {
      {29 * 3600, field("01", "days") + " " + field("05", "hours")},
      {12 * 3600 + 600, field("12", "hours") + " " + field("10", "minutes")},
      {547, field("09", "minutes") + " " + field("07", "seconds")},
  };
  for (const auto& [seconds, text] : cases) {
    timer->StartTimer(DateTime::Now() + TimeSpan::FromSeconds(seconds));
    // No time passes between the start and this check, so StartTimer itself has to write the text.
    EXPECT_EQ(timer.Part<Text>()->GetText(), text);
  }

  int ends = 0;
  // The end time is already past when the timer starts, but its owner is inactive, so the callback
  // must wait. Once the owner is active again it comes a single time, however long the timer stays
  // on.
  timer.Owner().SetActive(false);
  timer->StartTimer(DateTime::Now() + TimeSpan::FromSeconds(-5), [&] { ++ends; });
  player.Wait(2);
  EXPECT_EQ(ends, 0);
  timer.Owner().SetActive(true);
  player.Wait(3);
  EXPECT_EQ(ends, 1);
}

// Going from five dots to four keeps the fifth object for later use: DotsCount still gives 5 while
// only four can be found on screen.
TEST_F(WidgetTest, DotsAreReusedAndWrapAround) {
  const Widget<Dots> dots = AddDots(screen);
  dots->SetupDots(5);
  dots->SetupDots(4);
  dots->Prev();
  EXPECT_EQ(dots->CurrentDot(), 2);
  // From dot 2, the first Next goes to 3, the last of four, and the second wraps to 0. That is why
  // child 0 alone carries the accent colour below.
  dots->Next();
  dots->Next();
  Step();
  EXPECT_EQ(dots->DotsCount(), 5);
  EXPECT_EQ(player.FindAll("Dot").size(), 4u);
  EXPECT_EQ(player.FindAll(Target::Of<Image>([](Image& dot) { return dot.GetColor() == Theme::kAccent; })),
            std::vector{&dots.Owner().Child(0)});
  // A single page needs no dots, so a count of one shows none at all.
  dots->SetupDots(1);
  EXPECT_FALSE(player.Sees("Dot"));
}

TEST_F(WidgetTest, TheSpinnerStepsWhilePlayingAndHidesWhenStopped) {
  const Widget<UILoading> spinner = AddSpinner(screen, "Spinner", {.HideIfDisable = true});
  spinner.Transform().SetLocalEulerAngles({0, 0, 350});
  // The two Play calls together turn the spinner from 350 to 290 degrees, before any time has
  // passed. After 0.15 seconds it has gone another 60 degrees, to 230.
  spinner->Play(false);
  spinner->Play(false);
  EXPECT_EQ(spinner.Transform().LocalEulerAngles().z, 290);
  player.Wait(0.15);
  EXPECT_EQ(spinner.Transform().LocalEulerAngles().z, 230);
  // Stopping puts the angle back to 0, and HideIfDisable makes it deactivate the owner too.
  spinner->Stop(true);
  EXPECT_EQ(spinner.Transform().LocalEulerAngles().z, 0);
  EXPECT_FALSE(spinner.Owner().ActiveSelf());
}

TEST_F(WidgetTest, TheTogglerReportsChangesOnly) {
  const Widget<ScrollSnap> pager = AddPager(screen, "Switch");
  const Widget<Image> look = AddShape(pager->Content, "On", Theme::kSwitchOff);
  AddNode(pager->Content, "Off");
  const auto toggler =
      pager.Add<UIToggler>("id", *pager.Add<Button>(), *pager, *look.Add<UIImageColorTween>(*look, Theme::kAccent));
  Step();
  std::vector<bool> changes;
  // Initialize sets the state and its colour at once but reports nothing. Setting true again is no
  // change either, so the list starts with the false from the tap, followed by the true that
  // switches it back.
  toggler->Initialize(true, nullptr, [&](bool isOn) { changes.push_back(isOn); });
  EXPECT_EQ(look->GetColor(), Theme::kAccent);
  toggler->SetIsEnable(true);
  player.Tap("Switch");
  toggler->SetIsEnable(true);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

// Both counters hear every press, so neither keeps a press from the other.
TEST_F(WidgetTest, BackPressesCountWithinTheirWindow) {
  struct Counter : UIPressBackToAction {
    using UIPressBackToAction::UIPressBackToAction;
    void OnClick() override { ++Actions; }
    int Actions = 0;
  };
  const auto single = screen.Add<Counter>();
  const auto twice = screen.Add<Counter>(PressBackOptions{.CountClickToAction = 2});
  Step();
  // Each pair gives the presses in one burst and the running total of double presses after it. The
  // wait of 1.1 seconds lets the window close, so two lone presses in separate bursts never add up
  // to an action. Three presses give one action, and the third is forgotten.
  for (const auto [presses, actions] : {std::pair{1, 0}, {1, 0}, {2, 1}, {3, 2}}) {
    for (int press = 0; press < presses; ++press) player.Back();
    player.Wait(1.1);
    EXPECT_EQ(twice->Actions, actions);
  }
  // One action for each press: 1 + 1 + 2 + 3.
  EXPECT_EQ(single->Actions, 7);
}

// The area must be worked out from the device's rectangle and not from its own last result, or a
// second calculation would shrink it further. The backdrop ignores the top inset and so reaches
// 960, above the 910 where the area ends.
TEST_F(WidgetTest, TheSafeAreaIsTheSameHoweverOftenItIsRecalculated) {
  struct NotchedPhone : DeviceInfo {
    Rect SafeArea() const override { return {{0, 30}, {540, 910}}; }
    float Dpi() const override { return 0; }
    std::string UniqueIdentifier() override { return {}; }
    bool RequestAdvertisingId(Action<const AdvertisingId&>) override { return false; }
  };
  Services().Bind<DeviceInfo, NotchedPhone>();
  const Widget<SafeAreaE> area = AddSafeArea(screen);
  const Node backdrop = AddNode(area, "Backdrop");
  area->IgnoreTop(backdrop);
  Step(2);
  area->Recalculate();
  EXPECT_EQ(area.Transform().WorldRect(), (Rect{{0, 30}, {540, 910}}));
  EXPECT_EQ(backdrop->WorldRect().max.y, 960);
}

TEST_F(WidgetTest, AGroupOfLabelsTakesTheSmallestFittingSize) {
  const Widget<Text> roomy = Theme::Label(screen, "Roomy", Theme::kRow, "Achievements");
  const Widget<Text> tight = Theme::Label(screen, "Tight", Theme::kRow, "Achievements").Size(220, 50);
  // The fitted size is taken before SetUp, while each label still sizes itself. It has to be below
  // 40, to show that the narrow box really made the text shrink; otherwise the equalities below
  // would prove little.
  const float fitted = tight->Layout().FontSize();
  ASSERT_LT(fitted, 40);
  // The null handle stands between two real labels, so SetUp has to pass over it and still reach
  // the tight one after it.
  screen.Add<UISetMinTextSize>(std::vector<Handle<Text>>{roomy, nullptr, tight})->SetUp();
  EXPECT_EQ(roomy->Layout().FontSize(), fitted);
  EXPECT_EQ(tight->FontSize(), fitted);
}

// Taps are aimed at single characters just inside both ends of a link that wraps, before it, and
// in a second link. Both reading directions must give the same answers.
TEST_F(WidgetTest, ATapOnALinkReportsItInWrappedAndRightToLeftText) {
  struct Case {
    bool RightToLeft;
    std::string Before, Link;
  };
  const Case cases[] = {{false, "If it fails, ", "write to our support team now"},
                        {true, "إذا حدث خطأ ", "اكتب إلى فريق الدعم الخاص بنا الآن"}};
  for (const auto& [rightToLeft, before, link] : cases) {
    ReadingDirection::RightToLeft = rightToLeft;
    const std::string text = before + "<a href=mail>" + link + "</a> - <a href=faq>FAQ</a>";
    const auto label = AddLinkText(screen, "Label", Theme::kRow, text).Size(420, 400).Left(100).Mirrored();
    std::string tapped;
    label->onHrefClick.Subscribe(&listener, [&](const std::string& name) { tapped += name; });
    Step();
    // Two boxes or more mean that the link really runs over a line break.
    ASSERT_GE(label->Layout().Links().at(0).Boxes.size(), 2u);

    // Characters are counted in code points of the visible text, without the tags. In the English
    // case the first link starts at 13 and ends at 42, so the taps go to characters 1, 14, 41 and
    // 46. The last is the A of FAQ, after the three characters of the separator and the F.
    const int linkStart = static_cast<int>(DecodeUtf8(before).size());
    const int linkEnd = linkStart + static_cast<int>(DecodeUtf8(link).size());
    const std::map<int, std::string> expected{
        {1, ""}, {linkStart + 1, "mail"}, {linkEnd - 1, "mail"}, {linkEnd + 4, "faq"}};
    for (const auto& [character, name] : expected) {
      const auto glyph = std::ranges::find(label->Layout().Glyphs(), character, &PlacedGlyph::Character);
      ASSERT_NE(glyph, label->Layout().Glyphs().end());
      // Glyph positions are in layout units, two to each unit of the world rectangle, hence the
      // halving. The small offset moves the tap from the glyph's origin into its body.
      player.TapAt(label.Transform().WorldRect().min + (glyph->Origin + Vec2(4, 10)) / 2.0f);
      // Taking the value and clearing it keeps one tap's report out of the next check. As the
      // callback appends, a link reported twice would show up as "mailmail".
      EXPECT_EQ(std::exchange(tapped, {}), name) << text << " at " << character;
    }
    // The label goes at once, so that it cannot take the taps meant for the next case's label.
    label.Owner().DestroyImmediate();
  }
}

TEST_F(WidgetTest, EachIconIsDrawnOnItsOwnPlaceholder) {
  constexpr Color32 kRed{255, 0, 0, 255};
  const auto label = AddLinkText(screen, "Label", Theme::kTitle, "One :gem: and :gem:");
  label->inspectorIconList = {
      {.Name = ":gem:", .Sprite = {.Picture = std::make_shared<Texture>(Bitmap({4, 4}, kRed))}}};
  // The icon list is filled in after the label got its text, so the text has to be processed again
  // to find the placeholders.
  label->Regenerate();
  Step();
  const Bitmap picture = player.Screenshot("inline-icons");
  ASSERT_EQ(label->Layout().Images().size(), 2u);
  for (const InlineImage& icon : label->Layout().Images()) {
    // Layout units are halved to get pixels. The layout counts y upwards and the bitmap counts
    // rows downwards, so y is taken from the picture height of 960.
    const IVec2 center(icon.Box.Center() / 2.0f);
    EXPECT_EQ(picture.At(center.x, 960 - center.y), kRed);
  }
}

TEST_F(WidgetTest, IconsTakeTheirNamesInTheOrderOfTheListButNeverInsideAnotherIconsTag) {
  const auto label = AddLinkText(screen, "Label", Theme::kRow);
  const auto tag = [&label](std::string_view name) {
    return fmt::format("<quad name={} size={} width=1 />", name, label->FontSize());
  };
  struct Case {
    std::vector<std::string> Names;
    std::string Text, Output;
  };
  // With "b" first, the b inside "ab" is replaced and "ab" no longer occurs. With "ab" first, the
  // later "b" must not match inside the name=ab of the tag just written, and likewise "co" inside
  // name=coin. An empty name must match nothing.
  const Case cases[] = {
      {{"b", "ab"}, "ab b", "a" + tag("b") + " " + tag("b")},
      {{"ab", "b"}, "ab b", tag("ab") + " " + tag("b")},
      {{"coin", "co", ""}, "coin co", tag("coin") + " " + tag("co")},
  };
  for (const auto& [names, text, output] : cases) {
    label->inspectorIconList.clear();
    for (const std::string& name : names) label->inspectorIconList.push_back({.Name = name});
    label->SetText(text);
    EXPECT_EQ(label->GetOutputText(), output) << text;
  }
}

TEST_F(WidgetTest, TheScalerDimsAllButWhiteAndLogsWhatItCannotRead) {
  using enum TextureScaler::ImageFilterMode;
  // With a factor of 0.9, a channel of 128 becomes 115 and an alpha of 255 becomes 230. White is
  // left as it was, alpha included.
  const std::pair<Color32, Color32> cases[] = {{{255, 255, 255, 255}, {255, 255, 255, 255}},
                                               {{0, 0, 0, 255}, {0, 0, 0, 230}},
                                               {{128, 128, 128, 255}, {115, 115, 115, 230}}};
  for (const auto& [source, result] : cases) {
    EXPECT_EQ(TextureScaler::ResizeTexture(Texture(Bitmap({4, 4}, source)), {2, 2}, Average, 0.9f)->GetPixels(),
              Bitmap({2, 2}, result));
  }
  // A compressed texture gives no pixels to read: the call returns nothing and logs one exception
  // instead of throwing.
  EXPECT_FALSE(TextureScaler::ResizeTexture(Texture({4, 4}, TextureFormat::ETC2_RGBA8), {2, 2}, Nearest, 1));
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(WidgetTest, ATriggerReportsAColliderThatPassesThrough) {
  // Both nodes start at the same place, and the shift of 200 is wider than their size of 100, so
  // they part completely.
  const auto trigger = AddNode(screen, "Trigger").Size(100).Add<TriggerCollider2D>();
  auto other = AddNode(screen, "Other").Size(100).Add<Collider2D>();
  std::string events;
  trigger->OnTriggerEnter.Subscribe(&listener, [&] { events += '<'; });
  trigger->OnTriggerStay.Subscribe(&listener, [&] { events += '-'; });
  trigger->OnTriggerExit.Subscribe(&listener, [&] { events += '>'; });
  player.Wait(0.1);
  other.Shift(200, 0);
  player.Wait(0.1);
  // The number of stay events depends on how many steps fit in the wait, so one or more will do.
  // The whole string has to match, which allows just one enter and one exit, in that order.
  EXPECT_THAT(events, testing::MatchesRegex("<-+>"));
}

TEST_F(WidgetTest, APostProcessChangesWhatItsCameraShows) {
  const Widget<Camera> camera = Node(GameObject::Create("Camera")).Add<Camera>();
  camera->SetBackground(Color::Hex(0xFF0000));
  // The effect swaps red and blue in place, so the red background must reach the screenshot as
  // blue.
  camera.Add<CameraPostProcess>([](Bitmap& view) {
    for (Color32& pixel : view.Pixels()) std::swap(pixel.r, pixel.b);
  });
  Step(2);
  EXPECT_EQ(player.Screenshot("post-process").At(9, 9), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace Kavento::Faceton
