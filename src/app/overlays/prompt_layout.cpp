/*
 * Turns the queue's current prompt into a toast, a dialog or a sheet, depending on its look. All
 * but the toast get a dimmed backdrop and one panel, filled from top to bottom with stars,
 * picture, words and buttons as far as the prompt calls for them. Taps are only passed on to the
 * queue; opening and closing the layer is left to the caller.
 */
#include "app/overlays/prompt_layout.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/tween/transform_tweens.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using Style = Prompt::Style;

constexpr float kPictureSize = 560;
constexpr float kSheetRise = 240;
constexpr float kDialogStartScale = 0.8f;
constexpr int kStars = 5;
constexpr float kToastRise = 320;

Node AddDialog(Node layer) {
  const Node panel = Theme::DialogPanel(layer, "Panel");
  // The panel grows from 0.8 to its full size. The tween is unscaled, so it arrives even while
  // game time stands still.
  panel->SetLocalScale(kDialogStartScale);
  TweenScale(*panel, 1, Theme::kArriveTime).SetEase(Theme::kArriveEase).SetUnscaled();
  return panel;
}

// Laid out 240 below its resting place, from where the tween slides it up to 0.
Node AddSheet(Node layer) {
  Node panel =
      Theme::Sheet(layer, "Panel")
          .FitHeight()
          .Column({.Spacing = Theme::kGutter, .Padding = {Theme::kDialogPadding, 24, Theme::kDialogPadding, 56}})
          .Mirrored()
          .Shift(0, -kSheetRise);
  AddShape(panel, "Grip", Theme::kSwitchOff, Image::kRound).Size(96, 10);
  TweenAnchoredY(*panel, 0, Theme::kPageTime).SetEase(Theme::kEase).SetUnscaled();
  return panel;
}

void AddStars(Node panel) {
  const Node row = AddRow(panel, "Stars", {.Spacing = 20, .Along = Align::Center}).Height(120);
  for (int star = 0; star < kStars; ++star) AddIcon(row, "Star", "star-fill", Theme::kReward).Size(92);
}

void AddSavedPicture(Node panel, const Path& file) {
  std::shared_ptr<Texture> texture;
  // A picture that cannot be read must not cost the player the prompt: the error is caught, the
  // texture stays null, and the panel goes without the frame.
  Log::Catching([&] { texture = Texture::FromImageFile(Files::Read(file)); });
  if (!texture) return;
  const Node frame = Theme::Card(panel, "Frame").Size(kPictureSize);
  const Widget<RawImage> picture = AddPicture(frame, "Picture", Theme::kCardRadius);
  picture->SetTexture(texture);
  picture->SetCropped(true);
  Theme::IconBadge(frame, "Saved", Theme::kDone, "check-lg").Right(20).Top(20);
}

void AddWords(Node panel, std::string name, const Theme::Type& type, const std::string& text) {
  // An empty text adds no label at all, so it leaves no gap in the column. Rich text is off, so
  // that markup characters in the text appear as they are.
  if (!text.empty()) Theme::Label(panel, std::move(name), type.Center(), text)->SetRichText(false);
}

/// A dialog leads with what it proposes. A sheet lists equal choices, and ends with the way out.
Widget<Button> AddChoice(Node parent, const Prompt& prompt, size_t index) {
  const std::string name = fmt::format("Button{}", index);
  const std::string& label = prompt.Buttons[index].Label;
  const bool isLast = index + 1 == prompt.Buttons.size();
  // With three buttons, a dialog gets primary, tint and text; an action sheet tint, tint and text;
  // a share sheet tint, tint and primary. The only button of a dialog is both first and last, and
  // counts as primary because that is tested first.
  const bool isPrimary = prompt.Look == Style::ShareSheet ? isLast : prompt.Look != Style::ActionSheet && index == 0;
  if (isPrimary) return Theme::PrimaryButton(parent, name, label);
  return isLast ? Theme::TextButton(parent, name, label) : Theme::TintButton(parent, name, label);
}

/// Low on the screen, where a phone puts its own, and clear of the game's bottom bar.
void AddToast(Node layer, const std::string& text) {
  const Node pill = AddShape(layer, "Toast", Theme::kInk, Image::kRound, Theme::kCardShadow)
                        .Height(Theme::kChipHeight)
                        .FitWidth()
                        .Bottom(kToastRise)
                        .Row({.Spacing = 16, .Padding = {36, 0}})
                        .Mirrored();
  AddIcon(pill, "Icon", "clipboard-check", Theme::kCard).Size(40);
  Theme::Label(pill, "Text", Theme::kCaption.In(Theme::kCard), text)->SetRichText(false);
}

}  // namespace

void BuildPrompt(Node layer, PromptQueue& queue) {
  // The queue must hold a prompt, because the result is used without a check;
  // `SystemOverlays::ShowPrompt` tests for one before it calls.
  const Prompt& prompt = *queue.Current();
  // Leaves before the backdrop and the buttons are added, so a toast shows its title and nothing
  // else of the prompt.
  if (prompt.Look == Style::Toast) return AddToast(layer, prompt.Title);
  AddDimBackdrop(layer).Add<Button>()->OnClick.Subscribe(&queue, &PromptQueue::Dismiss);

  const bool isSheet = prompt.Look == Style::ActionSheet || prompt.Look == Style::ShareSheet;
  const Node panel = isSheet ? AddSheet(layer) : AddDialog(layer);
  if (prompt.Look == Style::Rating) AddStars(panel);
  if (!prompt.Picture.empty()) AddSavedPicture(panel, prompt.Picture);

  const Node words = AddColumn(panel, "Words", {.Spacing = 16, .Padding = {0, 8}});
  AddWords(words, "Title", Theme::kSection.Sized(54), prompt.Title);
  AddWords(words, "Message", Theme::kBody.In(Theme::kSecondary), prompt.Message);

  const Node buttons = AddColumn(panel, "Buttons", {.Spacing = 24});
  for (size_t index = 0; index < prompt.Buttons.size(); ++index) {
    // Captures the queue and the index rather than the prompt, which may no longer be the current
    // one by the time a handler runs.
    AddChoice(buttons, prompt, index)->OnClick.Subscribe(&queue, [&queue, index] { queue.Press(index); });
  }
}

}  // namespace Kavento::Faceton
