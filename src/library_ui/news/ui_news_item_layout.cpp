/*
 * Builds one news card: a framed picture on the left, and beside it a column with title,
 * description and a link row. The title and description use dynamic texts, for which
 * UINewsItem::SetItem supplies the item's own localization, while the badge and the link's label
 * use the app's keys. SetItem also decides whether badge and link show.
 */
#include "library_ui/news/ui_news_item.h"
#include "shell/localization/ui_dynamic_localization.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPictureSize = 340;
constexpr float kPictureRadius = 28;
constexpr float kPadding = 20;

Node AddMoreLink(Node texts) {
  const Node link = AddRow(texts, "More", {.Spacing = 8}).Height(56);
  Localized(Theme::Label(link, "Label", Theme::kCaption.With(FontWeight::ExtraBold).In(Theme::kAccent)), "more")
      ->SetWrap(false);
  AddIcon(link, "Arrow", "chevron-right", Theme::kAccent).Size(28);
  return link;
}

}  // namespace

UINewsItem& BuildNewsItem(Node parent) {
  // The height follows the content: the picture's 340 and a padding of 20 above and below make at
  // least 380, and long texts make more.
  const Node card =
      Theme::Card(parent, "NewsItem").FitHeight().Row({.Spacing = 36, .Padding = {kPadding, kPadding, 36, kPadding}});
  UINewsItem& item = *card.Add<UINewsItem>();
  Theme::Pressable(card)->OnClick.Subscribe(&item, &UINewsItem::OnClick);

  const Node frame = AddShape(card, "Frame", Theme::kAccentTint, kPictureRadius).Size(kPictureSize);
  item._loadingTweeen = AddSpinner(frame, "Spinner").Hidden();
  item._image = AddPicture(frame, "Picture", kPictureRadius);
  item._image->SetCropped(true);
  // Added after the picture, so that it lies on top of it.
  item._newBadge = Localized(Theme::TextBadge(frame, "New", Theme::kAlert), "new_badge").Left(14).Top(14);

  // Takes the width that the picture leaves.
  const Node texts = AddColumn(card, "Texts", {.Spacing = 8, .Along = Align::Center}).Flex();
  Localized<UIDynamicLocalizationText>(Theme::Label(texts, "Title", Theme::kButton), "title");
  Localized<UIDynamicLocalizationText>(Theme::Label(texts, "Description", Theme::kCaption), "description");
  item._moreLink = AddMoreLink(texts);
  return item;
}

}  // namespace Kavento::Faceton
