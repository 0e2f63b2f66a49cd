#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"
#include "toolkit/theme/widgets.h"

// What the layout functions of dialogs share:
//
//   UIDailyReward& BuildDailyReward() {
//     auto [dialog, panel] = BuildDialog<UIDailyReward>("DailyReward");
//     Theme::Gem(AddDialogIllustration(panel), "Gem", Theme::kGemRose, "gift-fill").Size(300);
//     Localized(AddDialogTitle(panel), "daily_boosters_title");
//     dialog._getButton = Localized(Theme::PrimaryButton(panel, "Get"), "daily_boosters_btn_1");
//     return dialog;
//   }

namespace Kavento::Faceton {

/// What darkens the scene while a dialog is open. The shell raises and lowers it; the dialog itself does neither.
enum class DialogDim {
  Shared,  ///< The scene's dim overlay.
  Own,     ///< A backdrop of its own, which also covers the dialogs below it and sends no signal.
  None,
};

struct DialogOptions {
  /// From 110 to 199.
  int SortingOrder = 120;
  float Width = Theme::kDialogWidth;
  DialogDim Dim = DialogDim::Shared;
  /// A cross named "Close" in the panel's corner, as the dialog's close button.
  bool CloseButton = true;
  bool Swipeable = true;
  bool SendOpenCloseSignal = true;
  bool HideAdsBanner = false;
};

/// Builds what lies around a dialog's content: a mirrored page-snap view with an empty closed page and an opened page
/// that holds the panel. Only the current page takes taps, and a swipe leads only from the opened to the closed page.
class DialogShell {
 public:
  static constexpr int kClosedPage = 0;
  static constexpr int kOpenedPage = 1;

  /// `dialog` is on a canvas of its own. Returns the panel.
  static Node Build(UIScrollSnapBanner& dialog, const DialogOptions& options);
};

template <class Dialog>
struct DialogParts {
  Dialog& Behaviour;
  /// A white column as high as its content, named "Panel".
  Node Panel;
};

/// A closed dialog on a root canvas called `name`.
template <std::derived_from<UIScrollSnapBanner> Dialog>
DialogParts<Dialog> BuildDialog(std::string name, const DialogOptions& options = {}) {
  Dialog& dialog = *NewCanvas(std::move(name), options.SortingOrder).template Add<Dialog>();
  return {dialog, DialogShell::Build(dialog, options)};
}

/// An empty, canvas-sized page after the last, for ScrollSnap().ChangePage(): the first one added is page 2.
/// Put a Theme::DialogPanel on it.
Node AddDialogPage(UIScrollSnapBanner& dialog, std::string name);

/// A cross in the corner of a panel, over whatever else the panel is given.
Widget<Button> AddDialogCloseButton(Node panel, std::string name = "Close");

/// A band with rays across the top of a panel, from edge to edge. Add it first, and put a gem or a picture in it.
Node AddDialogIllustration(Node panel, const Brush& backdrop = Theme::kRewardBackdrop, float height = 420);

/// That band with a large gem in it.
Node AddDialogEmblem(Node panel, const Brush& backdrop, Color gem, std::string icon);

/// A column for a main button with a quiet one close below it.
Node AddDialogButtons(Node panel);

/// Centred labels named "Title" and "Text". A title at the top of its panel keeps clear of the cross.
Widget<Text> AddDialogTitle(Node panel, std::string_view text = {});
Widget<Text> AddDialogText(Node panel, std::string_view text = {});

}  // namespace Kavento::Faceton
