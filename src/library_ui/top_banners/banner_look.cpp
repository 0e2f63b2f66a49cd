/*
 * Turns a banner's JSON file, or one of the built-in names, into the colours, image and icon that
 * its view is drawn with.
 */
#include "library_ui/top_banners/banner_look.h"

#include "engine/storage/json.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr int64_t kLargestImageSide = 4096;

// A side outside 1 to 4096 becomes 0, so 4096 stays as it is while 4097 and -1 both give 0.
int SideOf(const Json& length) {
  const int64_t side = length.AsInteger();
  return side > 0 && side <= kLargestImageSide ? static_cast<int>(side) : 0;
}

}  // namespace

std::optional<BannerLook> BannerLook::Read(const Json& file) {
  const std::optional<BannerView> view = ParseEnum<BannerView>(file["View"].AsString());
  if (!view) return std::nullopt;
  BannerLook look{.View = *view,
                  .BackColor = Color::Parse(file["BackColor"].AsString()).value_or(Theme::kAccent),
                  .TextColor = Color::Parse(file["TextColor"].AsString()).value_or(Theme::kCard),
                  .Image = file["Image"].AsString(),
                  .ImageSize = {SideOf(file["Width"]), SideOf(file["Height"])}};
  // A zero size is accepted while no image is named. With one, both sides must count: 800 by 0
  // multiplies to 0 and the look is refused.
  if (!look.Image.empty() && look.ImageSize.x * look.ImageSize.y == 0) return std::nullopt;
  return look;
}

std::optional<BannerLook> BannerLook::BuiltIn(std::string_view bannerName) {
  if (bannerName == "Daily_Girl") return BannerLook{.View = BannerView::Daily, .BackColor = Color::Hex(0x7A2858)};
  if (bannerName == "Facebook_13") return BannerLook{.BackColor = Color::Hex(0x332C85), .Icon = "people-fill"};
  if (bannerName == "Unlock_13") return BannerLook{.BackColor = Color::Hex(0x0F4C6B), .Icon = "gift-fill"};
  return std::nullopt;
}

}  // namespace Kavento::Faceton
