/*
 * Builds the settings dialog and fills the handles that UISettingsMenu works with. The panel holds
 * a title above a scroll view, whose column takes one switch row for each entry of
 * SettingSwitches() and then two rows of two buttons. The developer settings and the privacy pages
 * are added last, when the panel and its list are complete.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/settings/developer_settings.h"
#include "library_ui/settings/privacy_pages.h"
#include "library_ui/settings/setting_switches.h"
#include "library_ui/settings/ui_settings_menu.h"
#include "library_ui/settings/ui_settings_toggler.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPanelWidth = 1000;
constexpr float kHeaderHeight = 96;
constexpr float kButtonHeight = 120;
constexpr float kGap = 24;
constexpr int kRowsInGroup = 4;
/// What the canvas keeps for the panel's header and padding, and for a margin around the panel.
constexpr float kHeightBesideList = 280;

/// A scroll view that is as high as its content, as far as the canvas allows.
class SettingsList : public ScrollRect, public ILayoutContent {
 public:
  // The width gets no answer, so just the height follows the content. It is the smaller of the
  // content's height and the canvas's height less 280: on a canvas 1920 high, content of 2000
  // gives 1640 and scrolls, while content of 900 gives 900. Content that reports no length counts
  // as 0.
  std::optional<float> ContentLength(Axis axis) const override {
    if (axis == kHorizontal) return std::nullopt;
    const float room = Owner().GetComponentInParent<Canvas>()->Transform().Size().y - kHeightBesideList;
    return std::min(ContentLengthOf(Content->Owner(), axis).value_or(0), room);
  }
};

void AddDivider(Node list) { Theme::Divider(AddNode(list, "Gap").Height(kGap)); }

Widget<Button> AddHalfButton(Node row, std::string name, std::string icon, TextKey text) {
  const Widget<Button> button = Theme::TintButton(row, std::move(name), {}, std::move(icon));
  button.Part<LayoutGroup>()->SetPadding({kGap, 0});
  return Localized(button, std::move(text)).Height(kButtonHeight).Flex();
}

}  // namespace

UISettingsMenu& BuildSettingsMenu() {
  auto [dialog, panel] = BuildDialog<UISettingsMenu>("Settings", {.Width = kPanelWidth, .HideAdsBanner = true});
  panel.Part<LineLayoutGroup>()->SetPadding({Theme::kDialogPadding, 32, Theme::kDialogPadding, 44});
  panel.Part<LineLayoutGroup>()->SetSpacing(16);
  Localized(Theme::Label(panel, "Title", Theme::kTitle.Sized(64)), "settings").Height(kHeaderHeight);

  const Widget<SettingsList> view = AddScrollView<SettingsList>(panel, "List");
  view->Movement = MovementType::Clamped;
  dialog._list = view;
  const Node list = Node(view->Content).Column();
  // The togglers are stored in the order of SettingSwitches(), so the same index finds a setting
  // and its row.
  for (const SettingSwitch& setting : SettingSwitches()) {
    dialog._togglers.push_back(AddSettingsToggler(list, setting.Key, setting.Icon, setting.TextKey));
    // The size is read after the push, so the divider comes below the fourth row of a group. Six
    // switches give one divider here, after the fourth, and the one after the loop closes the
    // remaining two.
    if (dialog._togglers.size() % kRowsInGroup == 0) AddDivider(list);
  }
  AddDivider(list);

  const Node buttons = AddColumn(list, "Buttons", {.Spacing = kGap, .Padding = {0, kGap, 0, 0}});
  const Node upper = AddRow(buttons, "Upper", {.Spacing = kGap}).Height(kButtonHeight);
  const Node lower = AddRow(buttons, "Lower", {.Spacing = kGap}).Height(kButtonHeight);
  dialog._helpCenterButton = AddHalfButton(upper, "Help", "question-circle", "settings_help_center");
  dialog._tutorialButton = AddHalfButton(upper, "Tutorial", "mortarboard", "settings_tutorial");
  dialog._shareButton = AddHalfButton(lower, "Share", "share", "settings_share");
  dialog._privacySettingsButton = AddHalfButton(lower, "Privacy", "shield-check", "settings_privacy");

  AddDeveloperSettings(panel, list);
  PrivacyLayout::AddPages(dialog);
  return dialog;
}

}  // namespace Kavento::Faceton
