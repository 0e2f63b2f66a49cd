/*
 * Builds the node tree of a banner and wires its parts into the view component. Build makes the
 * card, the artwork and the words column, then leaves the texts and the component to AddDaily,
 * AddGameEvent or AddPlain. The heights are tied together: the card's 420 less two insets of 46
 * leaves 328, which is 166 for the headline plus 162 for the details.
 */
#include "engine/ui/cached_layer.h"
#include "library_ui/promos/makers_page_link.h"
#include "library_ui/tiles/ui_image_item.h"
#include "library_ui/top_banners/banner_look.h"
#include "library_ui/top_banners/ui_top_banner.h"
#include "shell/localization/ui_dynamic_localization.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_timer.h"

namespace Kavento::Faceton {
namespace {

// The words end at 46 + 364 = 410 of the card's 1000, clear of the gem, which spans 580 to 880.
constexpr float kWordsWidth = 364;
constexpr float kInset = 46;
constexpr float kTileSize = 340;
constexpr Theme::Type kHeadline = Theme::kTitle.Sized(58);

Theme::Type CaptionOf(const BannerLook& look) { return Theme::kCaption.Sized(30).In(look.TextColor.WithAlpha(0.85f)); }

void AddArtwork(Node card, const BannerLook& look, const std::shared_ptr<Texture>& image) {
  if (!image) {
    // A daily banner has its picture tile on this side, so it gets no gem.
    if (look.View != BannerView::Daily) Theme::Gem(card, "Gem", Theme::kGemGold, look.Icon).Size(300).Right(120);
    return;
  }
  const Widget<RawImage> artwork = AddPicture(card, "Artwork", Theme::kBannerRadius);
  artwork->SetTexture(image);
  // The side that the artwork leaves free is where the words go.
  if (ReadingDirection::RightToLeft) artwork->SetUvRect({{1, 0}, {0, 1}});
}

/// One line or two, it rests on the details below it.
Widget<Text> AddHeadline(Node words, const BannerLook& look) {
  const Widget<Text> title = Theme::Label(words, "Title", kHeadline.In(look.TextColor)).Height(166);
  title->SetAlignment(TextAnchor::LowerLeft);
  return title;
}

/// Looks like a button, though the whole card takes the tap.
Widget<Text> AddCallToAction(Node parent, const BannerLook& look, std::string icon = {}) {
  // The width follows the label, which is kept on one line below, so a longer translation widens
  // the pill.
  const Node pill = AddShape(parent, "Action", Theme::kCard, Image::kRound).Height(92).FitWidth();
  Node(pill).Row({.Spacing = 14, .Padding = {44, 0}});
  if (!icon.empty()) AddIcon(pill, "Icon", std::move(icon), Theme::kDone).Size(40);
  const Widget<Text> label = Theme::Label(pill, "Label", Theme::kButton.Sized(36).In(look.BackColor));
  label->SetWrap(false);
  return label;
}

/// What stands under the headline: a line of 44, and the call to action.
Node AddDetails(Node words, std::string name) {
  // The height is 44 for the line, 26 of spacing and 92 for the pill; a change to one of them has
  // to be made here too.
  return AddColumn(words, std::move(name), {.Spacing = 26, .Along = Align::End, .Across = Align::Start}).Height(162);
}

// The three keys belong to the banner's Localization, which UITopBanner::OnInitialize hands over
// once the view is built.
void AddOwnTexts(Node words, const BannerLook& look) {
  Localized<UIDynamicLocalizationText>(AddHeadline(words, look), "title");
  const Node details = AddDetails(words, "Details");
  Localized<UIDynamicLocalizationText>(Theme::Label(details, "Subtitle", CaptionOf(look)), "subtitle").Height(44);
  Localized<UIDynamicLocalizationText>(AddCallToAction(details, look), "button");
}

Widget<UITimer> AddCountdown(Node details, const BannerLook& look, TextKey caption) {
  const Widget<UITimer> timer = AddTimer(details, "Timer", CaptionOf(look));
  const Widget<Text> label = Localized(Theme::Label(timer, "Caption", CaptionOf(look)), std::move(caption));
  label->SetWrap(false);
  // The caption is added last; index 1 moves it to second place among the timer's children.
  label.Owner().SetSiblingIndex(1);
  return timer;
}

}  // namespace

// The view stays hidden until BannersContainer::Place switches it on, after Initialize has run.
IBannerBase& TopBannerLayout::Build(Node parent, const BannerLook& look, const std::shared_ptr<Texture>& image) {
  const Node view = AddNode(parent, "Banner").Hidden();
  // A banner slides much and changes little, so it is painted once and its pixels slide.
  view.Add<CachedLayer>();
  const Node card = AddBox(view, "Card", look.BackColor, Theme::kBannerRadius).Size(kCardSize.x, kCardSize.y).Top();
  AddArtwork(card, look, image);
  const Node words = AddColumn(card, "Words").Width(kWordsWidth).Left(kInset).Top(kInset).Bottom(kInset);

  UITopBanner& banner = look.View == BannerView::Daily       ? AddDaily(view, card, words, look)
                        : look.View == BannerView::GameEvent ? AddGameEvent(view, words, look)
                                                             : AddPlain(view, words, look);
  // The button has to be set before Initialize, because OnInitialize subscribes to its click.
  banner._button = Theme::Pressable(card);
  banner._makersPage = view.Add<MakersPageLink>();
  // OnDestroy gives the texture back by this key, so it is set only when there is an image.
  if (image) banner._textureKey = image->Name;
  return banner;
}

UITopBanner& TopBannerLayout::AddPlain(Node view, Node words, const BannerLook& look) {
  AddOwnTexts(words, look);
  return *view.Add<UITopBanner>();
}

UITopBanner& TopBannerLayout::AddDaily(Node view, Node card, Node words, const BannerLook& look) {
  AddOwnTexts(words, look);
  UITopBannerDailyImage& banner = *view.Add<UITopBannerDailyImage>();
  const Node frame = AddNode(card, "Today").Size(kTileSize).Right(Theme::kMargin);
  // Touches pass through the tile to the card, so a tap reaches OnClick and from there the daily
  // OpenImage.
  frame.Ensure<CanvasGroup>().BlocksRaycasts = false;
  banner._imageItem = BuildPictureTile(frame, {.Size = kTileSize});
  return banner;
}

// The three blocks share one place in the column, so they start hidden and ShowState shows one at
// most; two would need 166 + 324 = 490 of the 328 there is.
UITopBanner& TopBannerLayout::AddGameEvent(Node view, Node words, const BannerLook& look) {
  UITopBannerGameEvent& banner = *view.Add<UITopBannerGameEvent>();
  banner._eventName = AddHeadline(words, look);

  const Node comingSoon = AddDetails(words, "ComingSoon").Hidden();
  banner._comingSoonParent = comingSoon;
  banner._startEventTimer = AddCountdown(comingSoon, look, "we_start_in");
  Localized(AddCallToAction(comingSoon, look), "we_banner_cooming_soon");

  const Node colorNow = AddDetails(words, "ColorNow").Hidden();
  banner._colorNowParent = colorNow;
  banner._endEventTimer = AddCountdown(colorNow, look, "we_ends_in");
  Localized(AddCallToAction(colorNow, look), "we_banner_color_now");

  const Node completed = AddDetails(words, "Completed").Hidden();
  banner._completedParent = completed;
  Localized(AddCallToAction(completed, look, "check-circle-fill"), "we_banner_complete");
  return banner;
}

}  // namespace Kavento::Faceton
