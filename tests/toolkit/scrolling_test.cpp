/*
 * Drives the scrolling widgets with simulated drags, flings, wheel turns and taps, then checks
 * where things come to rest. A test builds a list, adds the component under test to it, lets
 * frames run so that layout and motion can finish, and reads positions, pages or recorded events.
 * The items vector ties these steps together: builders append to it in layout order, and checks
 * look items up by index.
 */
#include "shell/signals/sharing_signals.h"
#include "support/game/widget_test.h"
#include "toolkit/scrolling/event_forwarders.h"
#include "toolkit/scrolling/scroll_conflict_manager_new.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"
#include "toolkit/scrolling/ui_pages.h"
#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"
#include "toolkit/scrolling/ui_scroll_snap_linker.h"
#include "toolkit/scrolling/vertical_scroll_rect_paginator.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tween_linker.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;

class ScrollingTest : public WidgetTest {
 public:
  /// Twenty items of 200, 20 apart.
  Widget<ScrollRect> AddList(Axis axis) {
    const Widget<ScrollRect> list = Theme::ScrollList(screen, "List", {.Spacing = 20}, axis);
    // Item i starts at 220 * i, so the content is 20 * 200 + 19 * 20 = 4380 long. Expected
    // positions in the tests below follow from this.
    for (int index = 0; index < 20; ++index) items.push_back(AddNode(list->Content, "Item").Size(200));
    return list;
  }

  // World units are half the canvas units: the 1080 by 1920 canvas measures 540 by 960 here. Drags
  // and anchored positions use canvas units, so the two must not be mixed in one sum.
  Rect OnScreen(int item) const { return items[item]->WorldRect(); }

  std::vector<Handle<RectTransform>> items;
};

// Adds a two-column grid that keeps distant items inactive. The members depend on their order:
// list is initialized before grid, which is a component on it, and both exist when the constructor
// body sets up the layout.
class OcclusionTest : public ScrollingTest {
 public:
  OcclusionTest() {
    // Two cells of 484, a gap of 32 and a padding of 40 on either side add up to the full width of
    // 1080.
    Node(list->Content).Grid({.Columns = 2, .CellSize = Vec2(484), .Spacing = Vec2(32), .Padding = 40});
  }

  /// The grid places the first four items, and the others start hidden.
  void Fill(int count) {
    // The exchange empties items before the loop starts, so the refill begins again at index 0 and
    // no handle to a destroyed item stays behind.
    for (const auto& item : std::exchange(items, {})) item->Owner().DestroyImmediate();
    grid->ClearItems();
    grid->SetStatusGridComponents(true);
    for (int index = 0; index < count; ++index) {
      const bool isFirstFill = index < 4;
      Node item = AddNode(list->Content, "Item");
      // GetPosition is asked before AddItem, so it gives the place of the item about to be added.
      // Anchors at the top left make that position independent of the content's height, which is
      // updated only after the loop.
      if (!isFirstFill) item.Hidden().Size(484).Anchors({0, 1}, {0, 1})->SetAnchoredPosition(grid->GetPosition());
      grid->AddItem(*item, false, isFirstFill);
      items.push_back(item);
    }
    grid->ReInit();
    grid->UpdateContentSize();
  }

  // Checks both directions: an item in view must be active, and few others may be. A row takes 516
  // with its gap, so a view 1920 high meets four or five rows, which is eight to ten items; the
  // limit of twelve leaves room for one more row.
  void ExpectOnlyNearItemsActive() {
    const Rect view = list.Transform().WorldRect();
    int active = 0;
    int inView = 0;
    for (const auto& item : items) {
      active += item->Owner().ActiveSelf();
      if (!item->WorldRect().Overlaps(view)) continue;
      ++inView;
      ASSERT_TRUE(item->Owner().ActiveSelf());
    }
    ASSERT_GE(inView, 8);
    ASSERT_LE(active, 12);
  }

  Widget<ScrollRect> list = AddScrollView(screen, "List");
  Widget<UI_ScrollRectOcclusion> grid =
      list.Add<UI_ScrollRectOcclusion>(OcclusionOptions{.InitByUser = true, .Columns = 2});
};

TEST_F(OcclusionTest, AThousandItemsLeaveNoHoleInAFlingOrAfterARefill) {
  Fill(1000);
  EXPECT_FLOAT_EQ(list->Content->Size().y, 80 + 500 * 484 + 499 * 32);
  // Item 999 is in the right column of row 499, hence one step of 484 + 32 across and 499 steps
  // down.
  EXPECT_EQ(items[999]->AnchoredPosition() - items[0]->AnchoredPosition(), Vec2(516, -516 * 499));

  player.Fling("List", {0, 800});
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // A failed ASSERT leaves only the helper that contains it. This wrapper ends the test at the
    // first bad frame instead of repeating the failure for the rest.
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyNearItemsActive());
  }
  EXPECT_FALSE(items[0]->Owner().ActiveSelf());

  // The refill happens while the list is away from its top, and the first check comes before
  // another frame has run.
  Fill(1000);
  ExpectOnlyNearItemsActive();
  list->SetVerticalNormalizedPosition(0);
  Step();
  ExpectOnlyNearItemsActive();
}

TEST_F(OcclusionTest, ItemsThatALayoutGroupPlacedKeepTheirPlacesWhenOthersHide) {
  for (int index = 0; index < 40; ++index) items.push_back(AddNode(list->Content, "Item"));
  // These items were never passed to AddItem, so ReInit alone has to take them up.
  grid->ReInit();
  player.Drag("List", {0, 900});
  player.Drag("List", {0, 900});
  EXPECT_FALSE(items[0]->Owner().ActiveSelf());
  // Items 0 and 8 share a column and lie four rows apart. The distance would shrink if hiding item
  // 0 let the rows below it close up.
  EXPECT_FLOAT_EQ(items[0]->AnchoredPosition().y - items[8]->AnchoredPosition().y, 4 * 516);
  ExpectOnlyNearItemsActive();
}

TEST_F(ScrollingTest, TheNextItemStepsAlongEachAxisAsThatAxisIsLaidOut) {
  struct Case {
    bool HasRow, HasColumn;
    Vec2 Step;
  };
  for (const auto& [hasRow, hasColumn, step] :
       {Case{true, true, {120, 60}}, {true, false, {120, 0}}, {false, true, {0, 60}}}) {
    const Widget<ScrollRect> list = AddScrollView(screen, "List");
    // Only what they would space out is read, so they need not run.
    if (hasRow) Node(list->Content).Add<HorizontalLayoutGroup>(LineOptions{.Spacing = 20})->SetEnabled(false);
    if (hasColumn) Node(list->Content).Add<VerticalLayoutGroup>(LineOptions{.Spacing = 10})->SetEnabled(false);
    const auto grid = list.Add<UI_ScrollRectOcclusion>(OcclusionOptions{.InitByUser = true});
    grid->CheckGrids();
    grid->AddItem(*AddNode(list->Content, "Item").Size(100, 50), false, true);
    // The step is the item's size plus the spacing of that axis: 100 + 20 across and 50 + 10 down.
    // An axis without a layout group has a step of 0.
    EXPECT_EQ(grid->GetDistance(), step) << hasRow << hasColumn;
    list->Owner().DestroyImmediate();
  }
}

TEST_F(ScrollingTest, ThePaginatorComesToRestOnWholePages) {
  const auto pager = AddScrollView<VerticalScrollRectPaginator>(screen, "Pager").Height(1000);
  // Each page is as high as the pager, so page n rests at n * 1000.
  for (const float height : {1000, 1000, 1000, 1000}) items.push_back(AddNode(pager->Content, "Page").Height(height));
  pager->Options.StartPage = items[0];
  std::vector<int> changes;
  pager->onPageChange.Subscribe(&listener, [&](int page, int) { changes.push_back(page); });
  Step(4);

  const auto expectRestOn = [&](int page) {
    player.Wait(1.5);
    EXPECT_EQ(pager->CurrentPage(), page);
    EXPECT_NEAR(pager->Content->AnchoredPosition().y, page * 1000, 0.1);
  };
  // A drag of 150 springs back to the page it began on, whereas 600 turns one page. The last drag
  // of 950 also turns just one, from 2 to 1.
  for (const auto [drag, page] : {std::pair{150, 0}, {600, 1}, {-150, 1}, {600, 2}, {-950, 1}}) {
    SCOPED_TRACE(drag);
    player.Drag("Pager", {0, drag});
    expectRestOn(page);
  }
  // At a rate of 1 a ScrollRect's inertia loses no speed, so the fling can come to rest only
  // because the paginator stops it on a page.
  pager->DecelerationRate = 1;
  player.Fling("Pager", {0, 600});
  expectRestOn(2);
  pager->ChangePage(3);
  // Page 4 lies past the last index, 3. The request neither moves the pager nor adds to the
  // recorded changes.
  pager->ChangePage(4);
  expectRestOn(3);
  // The leading 0 is the start page. Drags that sprang back left no entry.
  EXPECT_THAT(changes, ElementsAre(0, 1, 2, 1, 2, 3));
}

TEST_F(ScrollingTest, ThePaginatorScrollsFreelyInsideATallPageAndSurvivesHavingNone) {
  const auto pager = AddScrollView<VerticalScrollRectPaginator>(screen, "Pager").Height(1000);
  // With no pages yet the call must do no harm, and the current page stays at -1.
  pager->SetPage(0, 0, true, false);
  EXPECT_EQ(pager->CurrentPage(), -1);
  pager->Options.StartPage = AddNode(pager->Content, "Page").Height(3000);
  Step(4);
  player.Drag("Pager", {0, 400});
  player.Wait(1);
  // The page is 3000 high in a view of 1000, so a drag inside it is not pulled to an edge. The
  // tolerance of 60 allows for some drift around the dragged distance.
  EXPECT_NEAR(pager->Content->AnchoredPosition().y, 400, 60);
  // With ForceLerp the same tall page is drawn back to its top, where the normalized position is
  // 1.
  pager->Options.ForceLerp = true;
  player.Drag("Pager", {0, 100});
  player.Wait(1);
  EXPECT_EQ(pager->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollingTest, ARowMovesOnlyAsFarAsItTakesToShowTheNeighbour) {
  const Widget<ScrollRect> list = AddList(kHorizontal);
  const auto ensure =
      list.Add<ScrollRectEnsureVisible>(EnsureVisibleOptions{.Row = list.Part<HorizontalLayoutGroup>()});
  int arrivals = 0;
  signals->Subscribe<OnSharingZoominFinishedSignal>(&listener, [&] { ++arrivals; });
  Step();
  const auto show = [&](int item) {
    ensure->ScrollToItem(*items[item], false);
    player.Wait(0.6);
  };

  // Item 3's right neighbour ends at 4 * 220 + 200 = 1080, just inside the view. Nothing has to
  // move, so no signal is sent.
  show(3);
  EXPECT_EQ(arrivals, 0);
  show(10);
  // Item 11, the neighbour beyond item 10, stops 5 short of the right edge at 540. On the way back
  // item 3 gets the same margin on the left.
  EXPECT_NEAR(OnScreen(11).max.x, 540 - 5, 0.1);
  show(4);
  EXPECT_NEAR(OnScreen(3).min.x, 5, 0.1);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(ScrollingTest, ForcedMovesPassTheEndsAndReturnToWhereTheFirstBegan) {
  const Widget<ScrollRect> list = AddList(kVertical);
  const auto ensure = list.Add<ScrollRectEnsureVisible>();
  Step();
  // Neither item can reach the middle within the list's normal range. Item 19's centre lies 4280
  // down and would need 960 below it, but the content ends at 4380.
  for (const int item : {19, 0}) {
    ensure->CenterOnItem(*items[item]);
    player.Wait(1);
    EXPECT_NEAR(OnScreen(item).Center().y, 480, 0.1);
  }
  // One reset undoes both moves: the list returns to the top, where it was before the first, and
  // not to item 19. Its elastic movement must be back as well.
  ensure->ResetPosition();
  player.Wait(0.6);
  EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
  EXPECT_EQ(list->Movement, MovementType::Elastic);
}

// An item is brought near the middle by the share of the list before it, which the ends of the list pull towards
// themselves: in a row of 4380 seen through 1080, item 7's left edge at 1540 puts the row at 0.3272 of its travel.
TEST_F(ScrollingTest, CentringBringsAnItemNearTheMiddleAndStopsAtTheEnds) {
  ReadingDirection::RightToLeft = true;
  const Widget<ScrollRect> row = AddList(kHorizontal).Mirrored();
  const auto ensureRow = row.Add<SimpleScrollRectEnsureVisible>();
  ensureRow->CenterOnItemHor(*items[7]);
  player.Wait(1.6);
  EXPECT_NEAR(row->HorizontalNormalizedPosition(), 0.3272f, 1e-3);
  EXPECT_NEAR(OnScreen(7).Center().x, 260, 0.5) << "ten points short of the middle";
  ensureRow->CenterOnItem(*items[19]);
  player.Wait(1.6);
  // In a mirrored row the last item ends at the left edge, so its minimum is 0 when the list stops
  // there.
  EXPECT_NEAR(OnScreen(19).min.x, 0, 0.1);

  // A column of 4380 seen through 1920: item 10's bottom lies 2400 down.
  row->Owner().DestroyImmediate();
  // The handles belong to the destroyed row, and the column's items must again start at index 0.
  items.clear();
  const Widget<ScrollRect> column = AddList(kVertical);
  const auto ensureColumn = column.Add<SimpleScrollRectEnsureVisible>();
  for (const auto [item, position] : {std::pair{10, 0.3636f}, {0, 1.0f}}) {
    ensureColumn->CenterOnItem(*items[item]);
    player.Wait(1.6);
    EXPECT_NEAR(column->VerticalNormalizedPosition(), position, 1e-3) << item;
  }
}

TEST_F(ScrollingTest, TheBannerLeavesWithADragUpAndReturnsWithAPullAtTheTop) {
  const Widget<CanvasGroup> banner = AddNode(screen, "Banner").Add<CanvasGroup>();
  const auto manager = AddList(kVertical).Add<ScrollConflictManagerNew>(banner.Transform(), *banner);
  player.Drag("List", {0, 200});
  player.Wait(0.5);
  EXPECT_EQ(banner.Transform().AnchoredPosition().y, 450);
  EXPECT_EQ(banner->Alpha(), 0);
  // Page 1 means that the banner is away, page 0 that it is shown. The first pull of 100 leaves it
  // away; the further 300 brings it back.
  player.Drag("List", {0, -100});
  player.Wait(0.5);
  EXPECT_EQ(manager->BannerCurrPage(), 1);
  player.Drag("List", {0, -300});
  player.Wait(0.5);
  EXPECT_EQ(manager->BannerCurrPage(), 0);
  EXPECT_EQ(banner->Alpha(), 1);
}

TEST_F(ScrollingTest, TheWheelMovesTheBannerAwayAndBringsItBackOnlyAtTheTop) {
  const Widget<CanvasGroup> banner = AddNode(screen, "Banner").Add<CanvasGroup>();
  const auto manager = AddList(kVertical).Add<ScrollConflictManagerNew>(banner.Transform(), *banner);
  // Three notches down send the banner away. The turn of 5 upwards still leaves it away, and the
  // single notch after that returns it, so getting to the top and recalling the banner take
  // separate turns.
  const std::pair<float, int> turnsAndPages[] = {{-3, 1}, {1, 1}, {5, 1}, {1, 0}};
  for (const auto& [notches, page] : turnsAndPages) {
    player.Wheel(player.CenterOf("List"), notches);
    player.Wait(1);
    EXPECT_EQ(manager->BannerCurrPage(), page) << notches;
  }
}

TEST_F(ScrollingTest, LinkedTweensFollowTheListOrOneOfItsItems) {
  const Widget<ScrollRect> list = AddList(kVertical);
  const auto addFade = [&](Widget<CanvasGroup> group) -> Handle<IUITweener> {
    return group.Add<UICanvasAlphaTween>(*group, 0, UITweenOptions{.SpeedCurve = Ease::Linear});
  };
  const auto byList = AddNode(screen, "ByList").Add<CanvasGroup>();
  const auto byItem = AddNode(screen, "ByItem").Add<CanvasGroup>();
  const auto listLinker = byList.Add<UITweenLinkerSimple>(*list, addFade(byList));
  const auto itemLinker = byItem.Add<UITweenLinker>(*list, addFade(byItem));
  Step(3);
  listLinker->Initialize();
  // World positions are scaled by the canvas, and Koef takes that scale out again, so 50 canvas
  // units of travel count as 50 against the item's height of 200.
  itemLinker->Koef = 1 / Canvas::ScaleFactor();
  itemLinker->Initialize(items[0]);

  const float travel = list->Content->Size().y - list->Viewport().Size().y;
  list->SetVerticalNormalizedPosition(1 - 50 / travel);
  Step();
  // The list's fade follows its whole travel of 4380 - 1920 = 2460, so the same 50 units take only
  // about 0.02 off the opacity.
  EXPECT_NEAR(byList->Alpha(), 1 - 50 / travel, 1e-4);
  EXPECT_NEAR(byItem->Alpha(), 0.75, 1e-3) << "the item has moved a quarter of its height";
}

TEST_F(ScrollingTest, PullingAListPastItsTopOpensTheLinkedView) {
  const Widget<ScrollSnap> snap = AddPager(screen, "Snap", kVertical);
  // The order fixes the indexes: Opened is 0, Closed is 1 and Blocked is 2. The options and the
  // expected pages refer to them.
  for (const char* name : {"Opened", "Closed", "Blocked"}) AddNode(snap->Content, name);
  snap.Add<UIScrollSnapLinker>(SnapLinkOptions{.ControllerScrollRect = AddList(kVertical),
                                               .ActivateSize = 0.6f,
                                               .IsTop = true,
                                               .BlockManualPageSelect = 2,
                                               .StartingScreen = 1});
  // A pull of 100 stays below the activation size and leaves page 1 in place, while 900 is enough
  // to open page 0.
  player.Drag("List", {0, -100});
  player.Wait(1);
  EXPECT_EQ(snap->CurrentPage(), 1);
  player.Drag("List", {0, -900});
  player.Wait(1);
  EXPECT_EQ(snap->PagePosition(), 0);
}

TEST_F(ScrollingTest, AForwarderPassesOnTapsAndDragsButNoTapThatEndsADrag) {
  const Widget<ScrollRect> list = AddList(kVertical);
  int clicks = 0;
  list.Add<Button>()->OnClick.Subscribe(&listener, [&] { ++clicks; });
  // The button is on the list and the touch lands on Inner, inside item 4, so the click and the
  // scrolling below reach the list only if they are passed up.
  AddHitArea(items[4], "Inner").Add<UIEventSurviveForParent>();
  player.Tap("Inner");
  player.Drag("Inner", {0, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list->Content->AnchoredPosition().y, 200);
}

TEST_F(ScrollingTest, PagesStopAtTheirEndsAndALaterSlideReplacesAnEarlier) {
  const auto pages = AddNode(screen, "Pages").Add<UIPages>();
  for (const char* name : {"Page_1", "Other", "Page_2", "Page_3"}) items.push_back(AddNode(pages, name));
  std::vector<int> changes;
  pages->ChangePageListener = [&](int page) { changes.push_back(page); };
  Step(2);
  // Going back from the first page and on from the last report nothing. No frame runs between
  // NextPage and ChangePage, so the slide to 1 has barely begun when the one to 3 replaces it;
  // both are reported, but only the second decides where the pages stop.
  pages->PreviousPage();
  pages->NextPage();
  pages->ChangePage(3);
  player.Wait(0.3);
  pages->NextPage();
  player.Wait(0.3);
  EXPECT_THAT(changes, ElementsAre(1, 3));
  EXPECT_NEAR(OnScreen(3).min.x, 0, 0.1);
}

}  // namespace
}  // namespace Kavento::Faceton
