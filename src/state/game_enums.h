/*
 * Names the choices that the models, screens and settings share, and sorts a picture into a size
 * class by its polygon count. The models build on these types: ImageModel picks its file names by
 * DevicePower, MagicItemsModel keys its counts by SymbolItems, and GameEventModel stores a
 * GamePlayType. A member without a written number takes the one after its neighbour, so a member
 * put in the middle of such a run shifts all that follow it; a new one goes last or gets a free
 * number. In SharingMenuStatus two members share the number 5, so a switch cannot have a case for
 * both.
 */
#pragma once

#include <cstdint>

#include "engine/core/named_enum.h"

/// The enumerations that the whole game shares. Saved files hold their numbers; the settings store, the configuration
/// and the analytics hold their names. So a member is never renumbered or renamed, not even to mend its spelling.
namespace Kavento::Faceton::GameEnums {

/// The keys of the remote configuration. In square brackets, each is also a placeholder in texts.
NAMED_ENUM(RemoteConfigs, std::uint8_t, complete_images_for_unlock_music = 1, link_privacy_policy = 2, mail_support = 3,
           sharing_url = 4, hashtag = 5, daily_reward_time = 16, daily_reward_min_boosters = 18,
           daily_reward_max_boosters = 19, daily_reward_min_count = 20, daily_reward_max_count = 21,
           daily_reward_boosters = 22, symbol_enabled_color = 43, check_device_power = 47, boosters_rewarded_count = 50,
           disable_ads = 51, show_native_review = 53, numbers_opacity_light = 56, numbers_opacity_dark = 57,
           numbers_opacity_active = 58, numbers_opacity_white = 59, camera_ortho_zoom_speed = 74,
           runtime_save_progress_timeout = 76, camera_translate_speed = 77, camera_translate_speed_mouse = 78,
           find_more_link = 79, rate_us_min_stars_for_review = 89, booster_notifications_days = 92,
           daily_reward_modify_factor = 96, booster_reward_modify_factor = 97, rate_us_position = 106,
           auto_select_next_symbol = 111, inter_start_time = 113, inter_time_delay = 114,
           free_action_if_no_rewards = 115, new_session = 125, badge_enabled = 139, badge_start_delay = 140,
           badge_show_time = 141, badge_time_second = 142, ab_test_name = 147, ab_test_group_name = 148,
           areas_inter_wait_time = 152, save_progress_in_pause = 153, anr_catcher_enable = 154,
           ads_impression_purchase_counter_event_enable = 156, ads_impression_purchase_counter_threshold = 157,
           ads_revenue_threshold = 159, app_color_error = 160, app_inter_delay = 161, bw_preview = 164,
           coloring_speed = 165, start_picture_order = 166, banner_all_screens = 167, longtap_coloring = 168,
           zoom_color = 169, inter_start_after_install = 170, display_back_winscreen = 171, library_filter = 172,
           revenue_threshold = 173, platform_store_name = 174, longtap_show_tutor = 175, categories_order = 176,
           start_myworks = 177, use_two_columns_square_list_for_phone = 181, start_selected_polygon_color = 182,
           finish_selected_polygon_color = 183, start_border_color = 184, finish_border_color = 185,
           color_threshold = 186, completion_n_level = 187, revenue_threshold_step = 188,
           revenue_threshold_step_days = 190, reward_inter_delay = 192, time_reward_inter_delay = 193,
           admob_multiplier = 194);

/// The keys of GameConfig's table of folders and, those that start with "db_", of server documents.
NAMED_ENUM(GameConfigs, std::uint8_t, bundle_path = 0, screenshots_path = 3, screenshots_default = 4,
           screenshots_user = 5, camera_translate_speed = 6, storage_game_events = 7, storage_musics = 8, data_path = 9,
           db_localization = 11, db_images = 14, db_musics = 19, db_versions = 20, db_our_games = 21, db_servers = 22,
           db_collections = 23, db_pushes = 25, db_news = 26, db_top_banners = 27, db_pages = 28, db_page = 29,
           saves_path = 30, top_banners_path = 31, db_game_events = 32, tutorial_image = 51, export_path = 52);

/// The keys of the settings store.
NAMED_ENUM(UserPrefsKeys, std::uint8_t, user_id = 1, localization_key = 2, first_start = 3, disable_rateus = 4,
           zendesk_messages_count = 5, all_in_dialog_hide = 7, daily_reward_count = 8, hard_mode_start = 9,
           notifications = 10, gdpr = 11, last_assets_folder = 13, zendesk_prev_messages_count = 16,
           first_initialize = 17, apple_search_checked = 18, lastUnlockedDailyKey = 19, daily_badge_date = 20,
           last_read_news = 22, cloud_sync_hint = 23, cloud_sync_hint_need_images = 24,
           bottom_mini_banner_last_session = 25, bottom_mini_banner_closed = 26, first_new_version = 28, ab_tutor = 29,
           is_highlight_instantly = 30, facebook_impression_revenue_sum = 31, facebook_impression_counter = 32,
           facebook_impression_counter_sum = 33, prev_open_time = 34, prev_week_sessions = 35, session_id_counter = 36,
           session_1_2_tracked = 37, is_ignore_play_ads_window = 38, lock_content_variant = 39, is_new_boosters = 40,
           supereasy_variant = 41, first_new_image_started = 42, first_library_open = 43, daily_badge_day = 44,
           is_new_hidden_works = 45, is_have_achievements = 46, is_show_achievement_promo = 47,
           is_add_achievements_for_old_user = 48, need_read_settings_from_cloud = 49, auto_select_palette = 51,
           areas_available = 55, is_show_super_easy = 56, areas_inter_available = 57, ads_impression_revenue_sum = 58,
           ads_impression_counter = 59, ads_impression_counter_sum = 60, unhide_bonus_image = 61, last_version = 62,
           new_version_start_pics_count = 63, show_rate_us_index = 64, start_picture_order = 65,
           can_send_long_tap_used = 66, inter_start_after_install_counter = 67, dev_test_pics = 69,
           polygon_coloring_first = 70, color_coloring_first = 71, zoom_in_first = 72, zoom_out_first = 73,
           game_progress_first_33 = 74, game_progress_first_66 = 75, second_new_image_started = 76,
           game_progress_second_33 = 77, game_progress_second_66 = 78, last_coloring_picture_id = 79,
           show_long_tap_hint_count = 80, image_from_win_screen_started = 81, impression_revenue_sum = 82,
           last_show_rate_as_date = 83, show_magic_wand_hint_count = 84, is_last_booster_anim_hint = 85,
           first_hot_image_key = 86, second_hot_image_key = 87, sended_ab_test_events = 88,
           app_color_tapped_counter = 89, install_version = 90, local_notification_permission_asked = 91);

/// Viewer is the colouring scene and ProjectList the main menu.
NAMED_ENUM(Scenes, std::uint8_t, Initialize = 0, Viewer = 2, ProjectList, ImageList);
// The last member has the name of the enumeration itself and is written Layers::Layers. Its number
// is 5, after UI at 0 and Borders at 4.
NAMED_ENUM(Layers, std::uint8_t, UI, Meshes, Default, Image, Borders, Layers);
// NORMAL, at 0, and REGULAR, at 3, are separate members and do not compare equal. A
// value-initialised Fonts is NORMAL.
NAMED_ENUM(Fonts, std::uint8_t, NORMAL, BOLD, MEDIUM, REGULAR, LIGHT);
// The numbers run from Button at 1 to Switcher at 9, then jump to ThumbsUp at 20 and Applause at
// 21. Code that walks the numbers must expect the gap, and 0 names no sound, so a zeroed value
// must not be taken for Button.
NAMED_ENUM(Sounds, std::uint8_t, Button = 1, SelectItem, SelectBuster, ColoringRight, ColoringWrong, OpenImage,
           CompleteColoring, PremiumSuccess, Switcher, ThumbsUp = 20, Applause);
// Apart from Default, which is 0, a member joins a language and a country with an underscore. As
// the names are stored too, the letter case and the underscore are part of the value.
NAMED_ENUM(CountryLocale, std::int32_t, Default, en_CA, ru_RU, pt_BR, en_US);

/// Decides the size of previews and screenshots.
NAMED_ENUM(DevicePower, std::uint8_t, NONE = 0, LOW = 2, MEDIUM, HIGHT);
// Connectivity, at 2, and Connected, at 3, are different states whose names are easily mixed up.
// The numbers rise from None at 0, so the order of the members matters to a comparison with < or
// >.
NAMED_ENUM(DatabaseStatus, std::uint8_t, None, Offline, Connectivity, Connected);
/// The most urgent first.
NAMED_ENUM(FileDownloadPriority, std::uint8_t, Asset, TopBanner, Preview, Audio, Image, Cache);

// GetImageSize counts upwards from ExtraSmall, so these members must stay consecutive and
// ascending. Zero names no size, so a zeroed value is not a small picture.
NAMED_ENUM(ImageSize, std::int32_t, ExtraSmall = 1, Small, Medium, Large, ExtraLarge);
// The numbers 1 to 5 are also those of ImageSize. Once cast to int, a difficulty and a size can no
// longer be told apart: 3 is Middle here and Medium there.
NAMED_ENUM(ImageDifficulty, std::int32_t, SuperSimple = 1, Simple, Middle, Hard, VeryHard);

/// The ImageSize of a picture, as its number.
constexpr int GetImageSize(int polygons) {
  // Each number is the lowest polygon count of the next larger size, so four bounds part five
  // sizes. A size added to ImageSize needs a bound here as well, or the function never returns it.
  constexpr int kFirstCountOfNextSize[] = {120, 300, 720, 1200};
  // Starts at 1, the number of ExtraSmall, which is also the answer for a count of zero or below,
  // as no bound is reached.
  int size = static_cast<int>(ImageSize::ExtraSmall);
  // The comparison adds 1 for each bound reached and 0 otherwise. A picture of 300 polygons
  // reaches 120 and 300, which makes 1 + 2 = 3, Medium; one of 299 reaches only 120 and is 2,
  // Small. From 1200 on, all four count and the result is 5, ExtraLarge.
  for (const int count : kFirstCountOfNextSize) size += polygons >= count;
  return size;
}

/// What an entry of the palette strip is: a colour, or one of the boosters.
NAMED_ENUM(SymbolItems, std::uint8_t, Symbol, MagicWand, AllIn, Hint);
/// How a picture is opened. GenerateScreen only shows a finished one.
NAMED_ENUM(ImageColoringMode, std::uint8_t, Coloring = 1, Continue, Restart, GenerateScreen);
// Initialize is 0 and AutoZoomout 12. The spelling MagicWard differs from the MagicWand of
// SymbolItems, so a name cannot be carried over from one to the other.
NAMED_ENUM(TutorialAction, std::uint8_t, Initialize, ZoomIn, ZoomOut, SymbolSelect, SymbolAction, MagicWardSelect,
           MagicWardAction, AllInSelect, AllInAction, Symbol2Select, SwitchNumberMode, UseHint, AutoZoomout);
/// Why the finish screen opens.
NAMED_ENUM(SharingMenuStatus, std::uint8_t, AlreadyStarted = 1, FinishColoring, CompleteImage, ShareImage,
           PremiumImage = 5, GenerateScreen = 5);

/// The kinds of picture list. A member's name is the list type of its tiles.
NAMED_ENUM(ImageListMode, std::uint8_t, None, Categories, Collections, WorkHistory, Tutorial, Images, OurGames,
           NewImages, CategoryImages, Populars, Daily, WinScreen, News, Bonuses, GameEvent);
// Daily and News are also members of ImageListMode, but under other numbers: they are 3 and 4
// here, 10 and 12 there. Convert between the two by an explicit choice, not by a cast.
NAMED_ENUM(MainMenuTabs, std::uint8_t, None, Library, MyWorks, Daily, News, Settings, Achievements);
// NONE is 0, so a value-initialised banner type stands for no action. The names are in capitals,
// unlike those of most enumerations here, and stored text has to match them.
NAMED_ENUM(TopBannerType, std::uint8_t, NONE, OPEN_BANNER, OPEN_IMAGE, UNLOCK_IMAGE, OPEN_LINK, DAILY, OPEN_GAME_EVENT);

// Classic is 0, which is what the empty braces in GameEventModel give, so an event is Classic
// until its record says otherwise.
NAMED_ENUM(GamePlayType, std::int32_t, Classic);
// These three names, in this spelling, are also the prefixes of the AchievementType members.
NAMED_ENUM(AchievementCategory, std::int32_t, Beginer, Advanced, Master);
// After None, each category has a block of eight in the same order: Beginer 1 to 8, Advanced 9 to
// 16, Master 17 to 24. The three UseMagicWand members follow at 25 to 27, outside the blocks. A
// category therefore cannot be worked out from the number alone: (9 - 1) / 8 gives 1, Advanced,
// but (25 - 1) / 8 gives 3, which is no category.
NAMED_ENUM(AchievementType, std::int32_t, None, Beginer_ReturnDays, Beginer_ColorPictures, Beginer_ColorFragments,
           Beginer_ColorDailyPictures, Beginer_ColorPicForDay, Beginer_UseHints, Beginer_ColorPremiumPictures,
           Beginer_SharePictures, Advanced_ReturnDays, Advanced_ColorPictures, Advanced_ColorFragments,
           Advanced_ColorDailyPictures, Advanced_ColorPicForDay, Advanced_UseHints, Advanced_ColorPremiumPictures,
           Advanced_SharePictures, Master_ReturnDays, Master_ColorPictures, Master_ColorFragments,
           Master_ColorDailyPictures, Master_ColorPicForDay, Master_UseHints, Master_ColorPremiumPictures,
           Master_SharePictures, Beginer_UseMagicWand, Advanced_UseMagicWand, Master_UseMagicWand);

}  // namespace Kavento::Faceton::GameEnums
