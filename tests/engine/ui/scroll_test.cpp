/*
 * A vertical list inside a horizontal pager is dragged, flung, wheeled and moved by code, to check
 * where it comes to rest and which events are heard. The fixture gathers row clicks and page
 * events in two logs that the tests compare in order. Input goes through the player, and Settle
 * lets movement finish before a position is read. The list starts with its position at 0 and its
 * normalized position at 1, and can scroll 4000 - 1920 = 2080 units.
 */
#include "engine/core/clock.h"
#include "engine/ui/ui_tweens.h"
#include "support/ui_test.h"

namespace Kavento {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kMiddle{270, 480};

/// Reads how fast a view moves where game code does: after the input, before the view's own late update.
class SpeedProbe : public Component {
 public:
  // Keeps a reference, so the view has to outlive the probe.
  explicit SpeedProbe(const ScrollRect& view) : _view(view) {}
  std::vector<float> Speeds;

 private:
  void Update() override { Speeds.push_back(_view.Velocity.y); }
  const ScrollRect& _view;
};

/// Three pages, the first of them a list of twenty buttons, 4000 units in all.
class ScrollTest : public UITest {
 protected:
  ScrollTest() {
    AddNode(pager->Content, "Second");
    AddNode(pager->Content, "Third");
    Node(list->Content).Column();
    for (int row = 0; row < 20; ++row) {
      const Widget<Button> button = AddButton(list->Content, fmt::format("Row {}", row)).Height(200);
      button->OnClick.Subscribe(&listener, [this, row] { clicks.push_back(row); });
    }
    // The two events share one log, so a test can also tell in which order they came.
    pager->OnPageChanged.Subscribe(&listener, [this](int page) { heard.push_back(fmt::format("changed {}", page)); });
    pager->OnChangeEnd.Subscribe(&listener, [this](int page) { heard.push_back(fmt::format("settled {}", page)); });
    Step();
  }

  // Zero at the top, growing as the list scrolls down and negative when it is pulled past the top.
  float Scrolled() const { return list->Content->AnchoredPosition().y; }

  // Declared before the list, whose initializer already needs the pager's content.
  Widget<ScrollSnap> pager = AddPager(screen, "Pager");
  Widget<ScrollRect> list = AddScrollView(pager->Content, "List");
  std::vector<int> clicks;
  std::vector<std::string> heard;
};

TEST_F(ScrollTest, AVerticalDragScrollsAHorizontalOnePagesAndNeitherClicks) {
  for (const Player::Device device : {Player::Device::Finger, Player::Device::Mouse}) {
    player.Uses = device;
    const float before = Scrolled();
    // Mostly vertical, so the list takes the drag although it also moves sideways. The second drag
    // is mostly horizontal and goes to the pager, leaving the list exactly where it was.
    player.Drag("Row 6", {60, 400});
    player.Settle();
    EXPECT_NEAR(Scrolled(), before + 400, 30);
    EXPECT_THAT(heard, IsEmpty());

    const float scrolled = Scrolled();
    player.Drag("Row 6", {-500, 60});
    player.Settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("changed 1", "settled 1"));
    EXPECT_EQ(Scrolled(), scrolled);
    EXPECT_FALSE(player.Sees("List"));
    // Goes back without an event, so the log is still empty when the second device starts.
    pager->SetStartingPage(0);
  }
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScrollTest, AShakyTapClicksAndADragLetsGoOfTheButton) {
  const Vec2 row = player.CenterOf("Row 4");
  // A few pixels of movement still count as a tap; the 30 pixels below turn the press into a drag,
  // and the button lets go before the release.
  player.DragBetween(row, row + Vec2(3, 6));
  EXPECT_THAT(clicks, ElementsAre(4));

  const Widget<Button> button = list.Part<Button>("Content/Row 4");
  player.Press(row);
  EXPECT_EQ(button->State(), SelectionState::Pressed);
  player.MoveTo(row + Vec2(0, 30));
  EXPECT_NE(button->State(), SelectionState::Pressed);
}

TEST_F(ScrollTest, EachKindOfMovementTreatsTheTopItsOwnWay) {
  const struct {
    MovementType Movement;
    float LeastPulled, MostPulled;
    bool Returns;
  } cases[] = {{MovementType::Clamped, 0, 0, true},
               {MovementType::Elastic, 100, 250, true},
               {MovementType::Unrestricted, 350, 400, false}};
  for (const auto& [movement, leastPulled, mostPulled, returns] : cases) {
    list->Movement = movement;
    player.Press(kMiddle);
    player.MoveTo(kMiddle - Vec2(0, 200));
    player.Wait(0.5);
    EXPECT_GE(-Scrolled(), leastPulled);
    EXPECT_LE(-Scrolled(), mostPulled);
    // Above 1 means past the top, which holds only for the kinds that can be pulled.
    EXPECT_EQ(list->VerticalNormalizedPosition() > 1, mostPulled > 0);
    player.Release();
    player.Settle();
    EXPECT_EQ(list->VerticalNormalizedPosition() == 1, returns);
  }
}

TEST_F(ScrollTest, AFlingCoastsToTheEndAndComesToRestThere) {
  player.Fling("List", {0, 600});
  // At the release the list has moved by less than the finger's path; the rest of the way to the
  // end is coasting.
  EXPECT_LT(Scrolled(), 600);
  player.Settle();
  EXPECT_EQ(list->VerticalNormalizedPosition(), 0);

  const uint64_t revision = World::Current().Revision();
  Step(30);
  // A resting list must not mark the world as changed, frame after frame.
  EXPECT_EQ(World::Current().Revision(), revision);
}

TEST_F(ScrollTest, TheWheelAndCodeMoveTheListAndReportIt) {
  float reported = 1;
  list->OnValueChanged.Subscribe(&listener, [&](Vec2 position) { reported = position.y; });
  player.Wheel(kMiddle, -2);
  player.Settle();
  // Two notches move the list 360 units, 180 each.
  EXPECT_NEAR(Scrolled(), 360, 0.1);
  player.Wheel(kMiddle, 50);
  player.Settle();
  EXPECT_EQ(reported, 1);

  TweenVerticalNormalizedPosition(*list, 0.25f, 0.2f);
  player.Settle();
  EXPECT_FLOAT_EQ(reported, 0.25f);
  // Half of the 2080 units, set on the content directly; the view notices and reports it in the
  // next frame.
  list->Content->SetAnchoredPosition({0, 1040});
  Step();
  EXPECT_FLOAT_EQ(reported, 0.5f);

  player.Tap(player.ScrollTo("Row 19"));
  // A long tap counts as a click too, so both rows appear in the log.
  player.LongTap(player.ScrollUntil("List", "Row 0", {0, -600}));
  EXPECT_THAT(clicks, ElementsAre(19, 0));
}

TEST_F(ScrollTest, TheWheelsGlideShowsInTheVelocityAndEndsWithoutACoast) {
  player.Wheel(kMiddle, -2);
  for (int frame = 0; frame < 4; ++frame) {
    const float before = Scrolled();
    Step();
    // The speed is worked out from the distance covered in this one frame, and the reported
    // velocity must agree within one percent.
    const float speed = (Scrolled() - before) / Time::UnscaledDelta();
    EXPECT_GT(speed, 100) << frame;
    EXPECT_NEAR(list->Velocity.y, speed, 0.01f * speed) << frame;
  }
  player.Settle();
  EXPECT_EQ(list->Velocity, Vec2(0));
  // If the view took the glide's velocity for the momentum of a fling, it would run on past 360.
  EXPECT_NEAR(Scrolled(), 360, 0.1);
}

TEST_F(ScrollTest, TheNextNotchLeavesTheSpeedOfTheGlideToWhatUpdatesBeforeTheViewMoves) {
  const SpeedProbe& probe = *screen.Add<SpeedProbe>(*list);
  // The notches follow one another without settling, so the second and third arrive in the middle
  // of a glide and must not make the speed drop to zero.
  for (int notch = 0; notch < 3; ++notch) player.Wheel(kMiddle, -1);
  // Each turn takes two frames, of which the first moves the pointer there; the glide begins after the first notch.
  ASSERT_THAT(probe.Speeds, SizeIs(6));
  EXPECT_THAT(std::vector(probe.Speeds.begin() + 2, probe.Speeds.end()), Each(Gt(100)));
}

TEST_F(ScrollTest, ThePagerReportsAChangeAtOnceAndSettlesLater) {
  // The pages are 0 to 2, so this call is ignored and only the next one is heard.
  pager->ChangePage(3);
  pager->ChangePage(2);
  EXPECT_THAT(heard, ElementsAre("changed 2"));
  EXPECT_FALSE(player.Sees("Third"));
  player.Settle();
  // A slow drag over 150 units falls back to the same page, which settles without a change. The
  // fling covers the same distance faster and turns the page.
  player.Drag("Third", {150, 0});
  player.Settle();
  player.Fling("Third", {150, 0});
  player.Settle();
  EXPECT_THAT(heard, ElementsAre("changed 2", "settled 2", "settled 2", "changed 1", "settled 1"));
  EXPECT_EQ(player.CenterOf("Second"), kMiddle);
}

TEST_F(ScrollTest, ThePagerKeepsItsPageWhileHiddenOrResized) {
  pager->SetStartingPage(2);
  // The page has to survive both being inactive and a new width, which changes where each page
  // lies.
  pager.Hidden().Width(600);
  Step();
  pager.Owner().SetActive(true);
  player.Settle();
  EXPECT_EQ(pager->PagePosition(), 2);
  EXPECT_EQ(player.CenterOf("Third"), kMiddle);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollTest, AMirroredPagerTurnsTheOtherWay) {
  pager.Transform().SetRightToLeft(true);
  // Dragging to the right leads to the next page here, where an unmirrored pager needs a drag to
  // the left.
  player.Drag("List", {500, 0});
  player.Settle();
  EXPECT_EQ(player.CenterOf("Second"), kMiddle);
}

}  // namespace
}  // namespace Kavento
