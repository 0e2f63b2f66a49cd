/*
 * Draws the event card: a slider for one stage with a box for each level, or the congratulations.
 * LayOutStageBar must run first, as it creates the panels, both hidden, and the handles that the
 * other methods use. ShowCurrent reads the present state and passes it to ShowStage, which
 * subclasses can also call with a state of their own choosing. Boxes are added when first needed
 * and reused for later stages.
 */
#include "engagement/events/ui_game_event_stage_bar.h"

#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_box.h"
#include "engine/ui/slider.h"
#include "shell/localization/localization_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr Vec2 kBoxPosition{0, 58};
constexpr float kBoxScale = 0.25f;

}  // namespace

void UIGameEventStageBar::ShowCurrent() {
  ShowEventLook();
  // Neither panel is switched on here, so a card that was just built shows its background alone.
  if (_events->IsFinished()) return;
  if (_events->IsAllCompleted()) {
    _progressPanel->Owner().SetActive(false);
    _allCompletedPanel->Owner().SetActive(true);
    return;
  }
  const int stage = _events->GetStage();
  ShowStage(stage, _events->GetCompletedCount(), _events->GetStageProgress(stage));
}

void UIGameEventStageBar::ShowStage(int stage, int completedCount, float progress) {
  _progressPanel->Owner().SetActive(true);
  _allCompletedPanel->Owner().SetActive(false);
  _slider->SetValue(progress);
  ShowCount(stage, completedCount);

  while (std::ssize(_boxes) < _events->GetLevelsInStage()) AddLevel();
  // Completion counts run over the whole event. If 10 pictures come before this stage, a level
  // with CompleteCount 15 shows the goal 5, and its box is open from the 15th picture on.
  const int before = _events->GetLevelsCountBeforeStage(stage);
  for (int index = 0; index < std::ssize(_boxes); ++index) {
    // Levels are numbered from 1 and boxes from 0. Where the stage has no such level, the box
    // keeps what it showed.
    const GameEventModel::Level* const level = _events->GetLevel(index + 1, stage);
    if (level) _boxes[index]->Init(level->CompleteCount - before, stage, completedCount >= level->CompleteCount);
  }
}

void UIGameEventStageBar::ShowCount(int stage, int completedCount) {
  const int before = _events->GetLevelsCountBeforeStage(stage);
  // With 10 pictures before the stage, 12 completed and PicsInStage at 25, this reads "2/15".
  _progressText->SetText(fmt::format("{}/{}", completedCount - before, _events->PicsInStage(stage) - before));
}

void UIGameEventStageBar::PlaceBox(int index) {
  RectTransform& box = _boxes[index]->Transform();
  // The parent comes first because anchors are relative to it. A box that was moved elsewhere for
  // an animation returns to the bar this way.
  box.Owner().SetParent(&_slider->Owner());
  box.SetAnchors(AnchorOf(index), AnchorOf(index));
  box.SetAnchoredPosition(kBoxPosition);
  box.SetLocalScale(kBoxScale);
}

void UIGameEventStageBar::ShowEventLook() {
  _progressBackground->SetColor(_events->ProgressBackColor());
  _congrats->SetText(
      LocalizationManager::Format(LocalizationKey::event_congratulations, _events->LocalizedEventName()));
  _events->GetSmallIcon(Guarded(this, [this](const std::shared_ptr<Texture>& icon) {
    for (const auto& image : _completeIcons) image->SetTexture(icon);
  }));
}

Vec2 UIGameEventStageBar::AnchorOf(int index) const {
  // Levels are spaced evenly, whatever their picture counts: with four, the boxes stand at 0.25,
  // 0.5, 0.75 and 1, the last at the bar's end.
  return {static_cast<float>(index + 1) / static_cast<float>(_events->GetLevelsInStage()), 0.5f};
}

void UIGameEventStageBar::AddLevel() {
  const int index = static_cast<int>(_boxes.size());
  AddShape(_slider, "Mark", Theme::kInk.WithAlpha(0.25f), Image::kRound)
      .Size(8)
      .Anchors(AnchorOf(index), AnchorOf(index));
  // PlaceBox looks the box up in _boxes, so it has to be stored before the call.
  _boxes.push_back(BuildGameEventBox(_slider, kBoxScale));
  PlaceBox(index);
}

void LayOutStageBar(UIGameEventStageBar& bar) {
  const Node root = Node(bar).Height(UIGameEventStageBar::kHeight);
  bar._progressBackground = AddShape(root, "Background", Theme::kAccentTint, Theme::kCardRadius);

  const Node progress = AddNode(root, "Progress").Hidden();
  bar._progressPanel = progress.Ensure<CanvasGroup>();
  bar._progressText = Theme::Label(progress, "Count", Theme::kSection).Size(200, 72).Left(36).Top(56);
  // The last box is anchored at the bar's right end, and the wider margin on that side leaves it
  // room.
  Widget<Slider> slider = Theme::ProgressBar(progress, "Bar").Height(24).Left(36).Right(124).Bottom(28);
  slider.Part<Image>()->SetColor(Theme::kCard);
  bar._slider = slider;

  const Node completed = AddRow(root, "AllCompleted", {.Spacing = 24, .Padding = {36, 0}}).Hidden();
  bar._allCompletedPanel = completed.Ensure<CanvasGroup>();
  bar._completeIcons.push_back(AddPicture(completed, "Icon").Size(128));
  bar._congrats = Theme::Label(completed, "Congrats", Theme::kButton.Center()).Flex();
  bar._completeIcons.push_back(AddPicture(completed, "Icon").Size(128));
}

}  // namespace Kavento::Faceton
