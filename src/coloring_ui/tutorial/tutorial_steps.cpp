/*
 * Turns the tutorial's list of actions into the steps that the overlay shows, each with a text
 * key, a gesture and a finder for the place to point at. The finders look things up when they are
 * called, not when the steps are built, so they follow scrolling, camera moves and a changed
 * selection. They answer with nothing when the panel has no such item or the picture no such
 * polygon.
 */
#include "coloring_ui/tutorial/tutorial_steps.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/viewer/viewer_manager.h"
#include "coloring_ui/palette/ui_action_item.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::SymbolItems;
using GameEnums::TutorialAction;
using Place = std::optional<Vec2>;

/// Numbers of colours on which the tutorial lets these boosters be used.
constexpr int kWandNumber = 3;
constexpr int kAllInNumber = 4;

Place ScreenMiddle() { return Vec2(Display::Size()) / 2.0f; }

/// A little below the item's middle, so that the hand leaves its number in view.
Place StripItem(SymbolItems kind, int number = 0) {
  for (const UIActionItem* item : Inject<UISymbolsPanel>().Owner().GetComponentsInChildren<UIActionItem>()) {
    const LayerSymbolItem* const symbol = item->SymbolItem();
    // Boosters are asked for with the default number 0, so their symbol must have TextureId 0 to
    // be found; colours are asked for by their own number.
    if (symbol && symbol->ItemType == kind && symbol->TextureId == number)
      return item->Transform().TransformPoint({0, -30});
  }
  return {};
}

/// The colour's unfilled polygon that is nearest to the middle of the screen.
Place PolygonOf(const LayerSymbolItem* symbol) {
  if (!symbol) return {};
  const ViewerCameraManager& view = Inject<ViewerCameraManager>();
  const auto distance = [&](const LayerImageItem* polygon) {
    return glm::distance(polygon->GetCenter(), view.Position());
  };
  const LayerImageItem* nearest = nullptr;
  for (const LayerImageItem* polygon : symbol->GetImageItems()) {
    // Filled polygons are passed over. Of two at the same distance the earlier one stays, as the
    // comparison is strict.
    if (polygon->CanBeFilled() && (!nearest || distance(polygon) < distance(nearest))) nearest = polygon;
  }
  // The centre is converted from world to screen, as a Finder has to answer in screen points. With
  // no polygon left to fill the answer is empty.
  return nearest ? Place(view.GetCamera().WorldToScreenPoint(nearest->GetCenter())) : Place();
}

Place PolygonNumbered(int number) {
  const AssetImage* const picture = AssetImage::Instance;
  // Colours count from 1 and the list from 0, so colour 3 is read at index 2. A number above the
  // colour count gives nothing; one below 1 must not be passed.
  return picture && number <= picture->ColorCount() ? PolygonOf(picture->GetSymbols()[number - 1]) : Place();
}

std::optional<TutorialStep> StepFor(TutorialAction action, int number) {
  // Takes `number` by copy and fills in what the tap steps share, leaving each case its text and
  // its finder.
  const auto tap = [number](const char* textKey, TutorialStep::Finder place) {
    return TutorialStep{number, textKey, TutorialGesture::Tap, std::move(place)};
  };
  switch (action) {
    case TutorialAction::ZoomIn:
      return TutorialStep{number, "tutorial_zoom_in", TutorialGesture::Spread, ScreenMiddle};
    case TutorialAction::ZoomOut:
      return TutorialStep{number, "tutorial_zoom_out", TutorialGesture::Pinch, ScreenMiddle};
    case TutorialAction::SymbolSelect:
      return tap("tutorial_symbol_select", [] { return StripItem(SymbolItems::Symbol, 1); });
    case TutorialAction::Symbol2Select:
      return tap("tutorial_symbol2_select", [] { return StripItem(SymbolItems::Symbol, 2); });
    case TutorialAction::SymbolAction:
      // Reads the current symbol at each call, so the hand moves to another polygon when the
      // selection changes or the nearest one is filled.
      return tap("tutorial_symbol_action", [] { return PolygonOf(Inject<ViewerManager>().CurrentSymbol()); });
    case TutorialAction::UseHint:
      return tap("tutorial_use_hint", [] { return StripItem(SymbolItems::Hint); });
    case TutorialAction::MagicWardSelect:
      return tap("tutorial_magicward_select", [] { return StripItem(SymbolItems::MagicWand); });
    case TutorialAction::MagicWardAction:
      return tap("tutorial_magicward_action", [] { return PolygonNumbered(kWandNumber); });
    case TutorialAction::AllInSelect:
      return tap("tutorial_allin_select", [] { return StripItem(SymbolItems::AllIn); });
    case TutorialAction::AllInAction:
      return tap("tutorial_allin_action", [] { return PolygonNumbered(kAllInNumber); });
    default:
      // An action not listed above gets no step, but still counts in the numbers of the later
      // ones.
      return {};
  }
}

}  // namespace

std::vector<TutorialStep> TutorialStepsFor(std::span<const TutorialAction> actions) {
  std::vector<TutorialStep> steps;
  // `number` is the index in `actions`, not in `steps`: ZoomIn, SymbolAction, SymbolAction,
  // UseHint give three steps numbered 0, 1 and 3.
  for (int number = 0; number < std::ssize(actions); ++number) {
    // Only the action just before is compared, so one that comes back later gets a step of its
    // own.
    if (number > 0 && actions[number] == actions[number - 1]) continue;
    if (std::optional<TutorialStep> step = StepFor(actions[number], number)) steps.push_back(*std::move(step));
  }
  return steps;
}

}  // namespace Kavento::Faceton
