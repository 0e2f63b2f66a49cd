/*
 * Simulated fingers and mice, driven by the player, check which object receives a press and what
 * the widgets make of it. A press lands on the topmost object that accepts hits and climbs to the
 * nearest ancestor with a handler; PressLog records what arrives there, and HitAt asks for the hit
 * alone. Points are in pixels of a 540 by 960 window while sizes are in canvas units, two to a
 * pixel.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "support/ui_test.h"

namespace Kavento {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec2 kMiddle{270, 480};

// Appends a word for each event, so one string comparison checks both the kinds of events and
// their order.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { Heard += "down "; }
  void OnPointerUp(const PointerEventData&) override { Heard += "up "; }
  void OnPointerClick(const PointerEventData&) override { Heard += "click "; }

  std::string Heard;
};

class PointerTest : public UITest {
 protected:
  std::string HitAt(Vec2 point) {
    // Without this frame the ray would meet the layout from before the latest change.
    Step();
    const GameObject* const hit = EventSystem::Raycast(point);
    return hit ? hit->Name() : "nothing";
  }
};

TEST_F(PointerTest, ClimbsToTheNearestHandlersAndClicksOnlyWhereItPressed) {
  const Widget<PressLog> outer = AddNode(screen, "Outer").Add<PressLog>();
  const Widget<PressLog> inner = AddNode(outer, "Inner").Size(200).Add<PressLog>();
  // A second handler on the same object must hear the same events as the first.
  const Widget<PressLog> sibling = inner.Add<PressLog>();
  AddBox(inner, "Face", Color::Clear());

  for (const Player::Device device : {Player::Device::Finger, Player::Device::Mouse}) {
    player.Uses = device;
    player.Tap("Face");
    // The inner node reaches only 50 pixels from its centre, so this release happens outside it
    // and brings no click.
    player.DragBetween(kMiddle, kMiddle + Vec2(200, 0));
    player.Press(kMiddle);
    // Minimizing in the middle of a press costs it its click, and the later release adds no second
    // "up".
    player.Minimize();
    player.Restore();
    player.Release();
    EXPECT_EQ(sibling->Heard, inner->Heard);
    // The tap gives "down up click", the drag and the interrupted press "down up" each. Taking the
    // log out empties it for the next device.
    EXPECT_EQ(std::exchange(inner->Heard, {}), "down up click down up down up ");
    sibling->Heard.clear();
  }
  EXPECT_EQ(outer->Heard, "");
}

TEST_F(PointerTest, HitsFollowOrderGroupsMasksAndTapAreas) {
  const Widget<Canvas> popup = AddCanvas(screen, "Popup", 5);
  // Fully faded, yet it still takes hits; only the switches below let the pointer through.
  const Widget<Graphic> dim = AddHitArea(popup, "Dim").Faded(0);
  const Node window = AddNode(screen, "Window").Size(200).Clipped();
  AddHitArea(window, "Wide").Size(800, 20)->MinHitSize = Vec2(120);
  EXPECT_EQ(HitAt(kMiddle), "Dim");

  dim.Part<CanvasGroup>()->BlocksRaycasts = false;
  EXPECT_EQ(HitAt(kMiddle), "Wide");
  dim.Part<CanvasGroup>()->BlocksRaycasts = true;
  popup.Part<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(HitAt(kMiddle), "Wide");
  popup.Part<GraphicRaycaster>()->SetEnabled(true);
  popup->SetEnabled(false);
  // The tap area is widened to 120 units, 30 pixels up and down, while the mask cuts it at 50
  // pixels sideways. The points probe just inside and just outside both limits.
  EXPECT_EQ(HitAt(kMiddle + Vec2(49, 29)), "Wide");
  EXPECT_EQ(HitAt(kMiddle + Vec2(51, 0)), "nothing");
  EXPECT_EQ(HitAt(kMiddle + Vec2(0, 31)), "nothing");
  window.Transform().SetLocalScale(0);
  EXPECT_EQ(HitAt(kMiddle), "nothing");
}

TEST_F(PointerTest, AButtonIsDeafWhileItOrItsGroupIsNotInteractableAndMayDestroyItself) {
  const Widget<CanvasGroup> group = AddNode(screen, "Group").Add<CanvasGroup>();
  const Widget<Button> button = AddButton(group, "Button");
  // The handler destroys the button that is calling it, so the click has to finish without
  // touching the dead object.
  button->OnClick.Subscribe(&listener, [&] { group.Owner().DestroyImmediate(); });

  group->Interactable = false;
  player.Tap("Button");
  group->Interactable = true;
  button->SetInteractable(false);
  player.Tap("Button");
  // Both taps above must have been ignored, or the button would already be gone.
  ASSERT_TRUE(player.Sees("Button"));
  button->SetInteractable(true);
  player.Tap("Button");
  EXPECT_FALSE(player.Sees("Button"));
}

TEST_F(PointerTest, ASliderOfStepsTakesTheStepUnderThePointer) {
  const Widget<Slider> stars = AddHitArea(screen, "Stars").Size(500, 100).Add<Slider>();
  stars->FillRect = AddNode(stars, "Fill");
  stars->SetRange(0, 5, true);
  Step();
  // The slider spans 250 pixels from x = 145, so x = 250 is at 0.42 of it, or 2.1 steps. That lies
  // within the third step and gives 3, where rounding would give 2. The fill is then 3 / 5 of 500
  // units.
  player.TapAt(kMiddle + Vec2(-20, 0));
  EXPECT_EQ(stars->Value(), 3);
  EXPECT_FLOAT_EQ(stars->FillRect->Size().x, 300);
  player.Drag("Stars", {500, 0});
  EXPECT_EQ(stars->Value(), 5);
}

TEST_F(PointerTest, AnInputFieldTakesTheKeyboardUntilAPressElsewhere) {
  const Widget<InputField> field = AddHitArea(screen, "Field").Height(100).Add<InputField>();
  std::string submitted;
  field->OnEndEdit.Subscribe(&listener, [&](const std::string& text) { submitted = text; });

  player.Type("lost");
  player.Tap("Field");
  player.Type("añ");
  // Removes the whole letter ñ, though it takes two bytes in UTF-8.
  player.Send({InputEvent::Backspace});
  player.Type("b");
  // A press outside the field ends the edit and submits the text; what is typed after it goes
  // nowhere.
  player.TapAt({5, 5});
  player.Type("lost");
  EXPECT_EQ(submitted, "ab");
  EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(PointerTest, ThePlayerSaysWhyItCannotTap) {
  AddButton(screen, "Inactive").Hidden();
  AddButton(screen, "Faint").Faded(0);
  AddButton(screen, "Away").Shift(2000, 0);
  AddText(AddButton(screen, "Buried"), "Label", "Claim", {}, Color::Black());
  // Added last, so it covers the whole screen, including the buttons before it.
  AddHitArea(screen, "Blocker");

  const std::pair<Target, std::string> cases[] = {
      {"Absent", "no such object"},
      {"Inactive", "Screen/Inactive is inactive"},
      {"Faint", "is faded out"},
      {"Away", "out of view"},
      {"Screen/Buried", "covered by Screen/Blocker"},
      {Target::WithText("Claim"), "covered by Screen/Blocker"},
  };
  for (const auto& [target, reason] : cases) {
    EXPECT_THAT([&] { player.Tap(target); }, ThrowsMessage<PlayerError>(HasSubstr(reason)));
  }
  // remove returns true only if the file was there, so this also checks that the failed taps left
  // a picture, and clears it away.
  EXPECT_TRUE(
      std::filesystem::remove(FACETON_BUILD_DIR "/../screens/failed-PointerTest.ThePlayerSaysWhyItCannotTap.png"));
}

}  // namespace
}  // namespace Kavento
