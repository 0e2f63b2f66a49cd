#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace Kavento {
class Json;
}

namespace Kavento::Faceton {

NAMED_ENUM(BannerView, int, Plain, Daily, GameEvent);

/// What a top banner's view is built from. Its texts and its action are in the banner's record.
struct BannerLook {
  /// Of a banner's file. Nothing for a view that this version does not know, or an image of an absurd size.
  static std::optional<BannerLook> Read(const Json& file);
  /// Of the three banners that need no file.
  static std::optional<BannerLook> BuiltIn(std::string_view bannerName);

  BannerView View = BannerView::Plain;
  Color BackColor;
  Color TextColor = Color::White();
  /// A texture file beside the banner's own. Without one, a gem with `Icon` stands in its place.
  std::string Image;
  IVec2 ImageSize{0};
  std::string Icon = "palette-fill";
};

}  // namespace Kavento::Faceton
