#pragma once

#include <string_view>

/// The names of analytics parameters and of drawing parameters, and the tags of files.
namespace Kavento::Faceton::GameConstants {

inline constexpr char Sessionid[] = "session_id";
inline constexpr char Action[] = "action";
inline constexpr char OpenBy[] = "open_by";
inline constexpr char Md5[] = "md5";
inline constexpr char Placement[] = "placement";
inline constexpr char PictureId[] = "picture_id";
inline constexpr char Category[] = "category";
inline constexpr char PictureStartedTotal[] = "picture_started_total";
inline constexpr char PictureCompletedTotal[] = "picture_completed_total";
inline constexpr char Status[] = "status";
inline constexpr char BuildId[] = "build_id";
inline constexpr char ItemId[] = "item_id";
inline constexpr char ImageId[] = "image_id";
inline constexpr char CategoryId[] = "category_id";
inline constexpr char WindowId[] = "window_id";
inline constexpr char PlacementId[] = "placement_id";
inline constexpr char Source[] = "source";
inline constexpr char Time[] = "time";
inline constexpr char Type[] = "type";

inline constexpr char MaterialColor[] = "_Color";
inline constexpr char MaterialRadius[] = "_Radius";
inline constexpr char MaterialClickPos[] = "_ClickPos";

/// Stands in front of the PNG stream in an image file.
inline constexpr std::string_view LodePngSignature = "liblodepng";
inline constexpr std::string_view AntiduplicateSignature = "antiduplicate";

}  // namespace Kavento::Faceton::GameConstants
