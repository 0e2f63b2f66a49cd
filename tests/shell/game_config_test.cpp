/*
 * Checks how config reads remote values and its own file, including the file that ships with the
 * game. Remote texts are stored with SetRemoteConfigValue and read back through typed getters,
 * where a bad text must not throw. Read is stricter: a mistake in the file throws a FormatError
 * that names the member. Further tests hold the shipped values against the enums and the assets on
 * disk.
 */
#include "engine/core/string_utils.h"
#include "engine/render/display.h"
#include "shell/config/remote_json.h"
#include "shell/config/screen_manager.h"
#include "support/game/configured_test.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using enum GameEnums::RemoteConfigs;
using GameEnums::SymbolItems;
using GameConfigTest = ConfiguredTest;

TEST_F(GameConfigTest, ABadRemoteValueGivesTheDefault) {
  // "0" is a real value, not a missing one. "1.5" is refused whole and not cut to 1.
  for (const auto& [text, value] : {std::pair("0", 0), {"12", 12}, {"", 45}, {"abc", 45}, {"1.5", 45}}) {
    config->SetRemoteConfigValue("inter_time_delay", text);
    EXPECT_EQ(config->GetRemoteConfigValue(inter_time_delay, 45), value) << text;
  }
  // Flags differ from numbers: an empty text gives the default, but "True" and "01" are false even
  // though the default here is true.
  for (const auto& [text, value] : {std::pair("1", true), {"", true}, {"0", false}, {"True", false}, {"01", false}}) {
    config->SetRemoteConfigValue("169", text);
    EXPECT_EQ(config->GetRemoteConfigBooleanValue(zoom_color, true), value) << text;
  }
  config->SetRemoteConfigValue(start_border_color, "#12");
  EXPECT_EQ(config->StartBorderColor(), Color::Clear());

  config->SetRemoteConfigValue(revenue_threshold_step, "[1,");
  EXPECT_THAT(GetRemoteConfigJson(*config, revenue_threshold_step, std::vector{9.0}), ElementsAre(9));
  // Just the broken JSON is recorded; the bad numbers and the short colour before it left no
  // exception.
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(GameConfigTest, ReadsPairTablesAndTimesOfDay) {
  // Commas and semicolons both part the pairs. 1-3 gives MagicWand 3 and 2-5 gives AllIn 5;
  // 3-99999999999, whose count does not fit 32 bits, is dropped, and 1-9 loses to the earlier 1-3.
  // The whole text costs one exception.
  config->SetRemoteConfigValue(boosters_rewarded_count, "1-3,3-99999999999; 2-5,1-9");
  EXPECT_THAT(config->GetBoostersRewardedCount(),
              ElementsAre(Pair(SymbolItems::MagicWand, 3), Pair(SymbolItems::AllIn, 5)));
  EXPECT_THAT(TakeExceptions(), SizeIs(1));

  config->SetRemoteConfigValue(daily_reward_boosters, std::string(1'000'000, '7'));
  EXPECT_THAT(config->GetDailyRewardBoosters(), IsEmpty());

  // The result is in minutes since midnight: 9 * 60 + 30 = 570 and 23 * 60 + 5 = 1385. Words
  // before the time are passed over; without a colon the result is 0.
  for (const auto& [text, minutes] : {std::pair("9:30", 570), {"at 23:05", 1385}, {"930", 0}}) {
    config->SetRemoteConfigValue(daily_reward_time, text);
    EXPECT_EQ(config->GetDailyRewardTime(), minutes) << text;
  }
}

TEST_F(GameConfigTest, AMistakeInTheFileIsNamed) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"DoubleTapDelai": 1})", "unknown member DoubleTapDelai"},
      {R"({"CameraMinMaxOrthoZoom": [1]})", "CameraMinMaxOrthoZoom: expected 2 numbers"},
      {R"({"RemoteConfigs": {"new_session": 5}})", "RemoteConfigs: new_session: expected a text"},
      {R"({"Sounds": {"Boom": "x"}})", "Sounds: Boom: expected a member of Sounds"},
      {R"({"ShowDigitsZoomCurve": [[1, 0], [1, 1]]})", "ShowDigitsZoomCurve: expected rising times"},
  };
  for (const auto& [document, message] : mistakes) {
    EXPECT_THAT([&] { config->Read(Json::Parse(document)); }, ThrowsMessage<FormatError>(StrEq(message)));
  }
}

TEST_F(GameConfigTest, TheShippedFileNamesOnlyWhatIsShipped) {
  for (const auto sound : EnumValues<GameEnums::Sounds>()) {
    // A sound without an entry makes at throw, so a new Sounds member needs both an entry and a
    // shipped file.
    EXPECT_TRUE(Files::Exists(folders->Assets / config->Sounds.at(sound))) << EnumName(sound);
  }
  store->SetInt("UserLocale", 7);
  EXPECT_THAT(config->Watermark(), NotNull());

  std::vector<std::string> pictures = Split(config->GetRemoteConfigValue(start_picture_order), ',');
  pictures.push_back(config->GetGameConfigValue(GameEnums::GameConfigs::tutorial_image));
  for (const std::string& key : pictures) {
    const std::string file = "images.images." + key + ".android.file";
    EXPECT_TRUE(config->StreamingFiles.contains(file)) << file;
    EXPECT_TRUE(Files::Exists(folders->Assets / config->GetBundlePath() / config->GetImagesBundlePath() / file));
  }
}

TEST_F(GameConfigTest, TheShippedFileLeavesNoKeyToAZeroDefault) {
  // These keys may be absent from the shipped file. A new RemoteConfigs member fails the loop
  // below until it gets a value there or joins this set.
  const std::set unread{symbol_enabled_color, disable_ads, booster_notifications_days, inter_start_after_install,
                        platform_store_name};
  for (const auto key : EnumValues<GameEnums::RemoteConfigs>()) {
    EXPECT_TRUE(config->RemoteConfigs.contains(key) || unread.contains(key)) << EnumName(key);
  }
  EXPECT_EQ(config->DefaultServer, "");
  EXPECT_NE(config->GetSavesPath(), config->GetDataPath());
  EXPECT_NEAR(config->ShowGrayscaleZoomCurve.Evaluate(0.075f), 0.25f, 1e-5f);
}

TEST_F(GameConfigTest, SizesFollowTheScreenAndTheDevice) {
  Display::SetMetrics({.Size = {1080, 2340}});
  EXPECT_NEAR(ScreenManager::GetScaleCoef(), 1.219f, 0.001f);
  EXPECT_EQ(config->GetScreenshotsResolution(GameEnums::DevicePower::HIGHT, true), IVec2(1080));

  config->SetRemoteConfigValue(check_device_power, "0");
  EXPECT_EQ(config->GetScreenshotsResolution(config->GetDevicePower(), true), IVec2(256));
}

}  // namespace

}  // namespace Kavento::Faceton
