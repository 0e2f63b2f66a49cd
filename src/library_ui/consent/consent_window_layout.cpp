/*
 * Builds the two consent windows, which share one layout and differ in component type and title
 * key. BuildWindow puts the component on a new canvas named by its PrefabName, then
 * LayOutConsentWindow adds the backdrop and the panel and stores in the window's fields the parts
 * it needs later.
 */
#include "library_ui/consent/consent_window.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/text/text_pic_new.h"

namespace Kavento::Faceton {

void LayOutConsentWindow(ConsentWindow& window, std::string_view titleKey) {
  window._canvasGroup = Node(window).Ensure<CanvasGroup>();
  AddBox(window, "Backdrop", Theme::kFinishBackdrop).Add<WindowSpan>();
  const Node panel = Theme::DialogPanel(window, "Panel");
  window._pagesCanvasGroup = panel.Ensure<CanvasGroup>();
  Theme::LogoGem(AddDialogIllustration(panel, Theme::kAccentBackdrop)).Size(280);
  Localized(AddDialogTitle(panel), std::string(titleKey));
  Localized(AddDialogText(panel), "gdpr1_text1");
  // The one text that gets no localization key here; the window keeps a handle to it instead.
  window._gdprDescription = AddLinkText(panel, "Description", Theme::kCaption.Center());
  window._acceptWelcomeButton = Localized(Theme::PrimaryButton(panel, "Accept"), "gdpr1_accept");
}

namespace {

constexpr int kSortingOrder = 1010;

template <class Window>
Window& BuildWindow(std::string_view titleKey) {
  Window& window = *NewCanvas(Window::PrefabName, kSortingOrder).template Add<Window>();
  LayOutConsentWindow(window, titleKey);
  return window;
}

}  // namespace

UIGdprWindow& BuildGdprWindow() { return BuildWindow<UIGdprWindow>("gdpr_title"); }

UIGdprWindowNew& BuildGdprWindowNew() { return BuildWindow<UIGdprWindowNew>("gdpr1_welcome"); }

}  // namespace Kavento::Faceton
