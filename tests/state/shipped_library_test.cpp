/*
 * Runs the game on the content built for release and checks that the library is complete, from
 * shipped files, from a local server, or from both. Each test chooses its sources before
 * RestartAndLoad, syncs, and then either asks for the pictures, sounds and texts or looks at what
 * the server was asked. Requests are answered by callbacks, so a shared counter of open answers
 * tells when the checks are done.
 */
#include "coloring/format/picture_file.h"
#include "shell/config/game_config.h"
#include "shell/localization/localization_manager.h"
#include "state/files/file_manager.h"
#include "state/models/game_events_model.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "support/game/game_test.h"
#include "support/game/state_test.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;

/// Reads what the content tool built, with the game's own load chain, sync and file services.
class ShippedLibraryTest : public StateTest {
 public:
  // Checks the lists first, then requests the assets they name and waits for the answers.
  void ExpectFullLibrary() {
    ImageLibrary& library = state->ImageLibrary();
    EXPECT_GE(library.NewImagesDict().size(), 40u);
    EXPECT_EQ(library.NewImagesDict().front().first, state->PreloadedKeys().front());
    EXPECT_FALSE(library.PopularImagesDict().empty());
    EXPECT_EQ(library.DailyImages().front().second->DailyDate(), DateTime::Today().AddDays(1));
    EXPECT_TRUE(std::ranges::any_of(library.NewImagesDict(), [](const auto& entry) { return entry.second->Premium; }));
    EXPECT_EQ(LocalizationManager::GetValue(LocalizationKey::library), "Library");
    const TextTable& texts = *state->Localization()->GetLocalization("en");
    // Goes through the enum and not the table, so a key without an English text is found.
    for (const auto key : EnumValues<LocalizationKey>()) {
      EXPECT_TRUE(texts.contains(LocalizationManager::GetKey(key))) << EnumName(key);
    }

    for (const auto& [key, image] : state->Images()->Images) AskForPicture(image);
    for (const auto& [key, event] : state->GameEvents()->GameEvents) {
      for (const auto& [imageKey, image] : event->Images) AskForPicture(image);
      // The suffixes keep the two icons of one event apart under different keys.
      _files->LoadGameEventStartIconTexture(key + "start", event->StartIconFileName, Expected(key));
      _files->LoadGameEventSmallIconTexture(key + "small", event->SmallIconFileName, Expected(key));
    }
    for (const auto& [key, track] : state->Musics()->Items) {
      _files->LoadMusicTexture(track->Image, track->Image, Expected(track->Image));
      _files->LoadAudio(track->Sound, Expected<const AudioClip>(track->Sound));
    }
    for (const auto& [key, item] : state->News()->Items) {
      _files->LoadCollectionPreviewTexture(key, GameEnums::ImageListMode::News, item->Image,
                                           Decoding(key, config->NewsImageSize), {});
    }
    for (const auto& [key, banner] : state->TopBanners()->Banners) {
      _files->LoadTopBannersAsset(banner->File(), Expected<const Json>(key));
    }
    // Without this, an empty list would skip its loop above and pass unnoticed.
    EXPECT_FALSE(state->GameEvents()->GameEvents.empty() || state->Musics()->Items.empty() ||
                 state->News()->Items.empty() || state->TopBanners()->Banners.empty());
    EXPECT_TRUE(RunUntil([&] { return _unanswered == 0; }, 60));
  }

 private:
  // Counts a request when its callback is made and settles it when the callback runs. A null asset
  // fails the test but still counts as answered; a callback that never runs keeps the counter up
  // until the wait gives up.
  template <class Asset = Texture>
  Action<std::shared_ptr<Asset>> Expected(std::string what) {
    ++_unanswered;
    return [this, what](const auto& asset) {
      EXPECT_NE(asset, nullptr) << what;
      --_unanswered;
    };
  }

  // Expected is called here and not when the bytes arrive, so the counter covers the download as
  // well as the decoding. Otherwise it could reach 0 with files still on their way.
  Action<Bytes> Decoding(std::string key, IVec2 size) {
    return [key, size, expected = Expected(key)](Bytes file) {
      Inject<TexturesManager>().LoadTextureFromBytes(key, std::move(file), TextureFormat::RGBA32, size, expected);
    };
  }

  // Opens two answers per picture: the asset itself and its low-power preview, which counts only
  // once it has been decoded.
  void AskForPicture(const std::shared_ptr<ImageModel>& image) {
    _files->LoadImageAsset(image->Asset(), Expected<const PictureFile>(image->Asset()));
    const std::string preview = image->GetScreenshot(DevicePower::LOW);
    const auto decode = Decoding(preview, config->MiniScreenshotsResolution);
    _files->LoadScreenshotFile(image->Key, preview, false,
                               [decode](const auto&, Bytes file, bool) { decode(std::move(file)); }, {});
  }

  Injected<FileManager> _files;
  // Answers still owed; the wait in ExpectFullLibrary ends at 0.
  int _unanswered = 0;
};

TEST_F(ShippedLibraryTest, TheShippedContentIsAFullLibraryWithNoServer) {
  assets = GameTest::ContentFolder() / "assets";
  RestartAndLoad();
  const double start = Time::Now();
  Sync();
  // The sync has to finish almost at once, without waiting for a server that is not there.
  EXPECT_LT(Time::Now() - start, 0.1);
  ExpectFullLibrary();
}

TEST_F(ShippedLibraryTest, TheServersTreeIsAFullLibraryWithNothingShipped) {
  LoopbackServer server;
  server.ServeFolder(GameTest::ContentFolder() / "server");
  // Only the server is set, so whatever the library holds has to be downloaded.
  contentServers = {server.Url()};
  RestartAndLoad();
  Sync();
  Step(5);
  ExpectFullLibrary();
}

TEST_F(ShippedLibraryTest, AServerWithTheShippedContentIsAskedOnlyForItsIndexes) {
  LoopbackServer server;
  server.ServeFolder(GameTest::ContentFolder() / "server");
  contentServers = {server.Url()};
  assets = GameTest::ContentFolder() / "assets";
  RestartAndLoad();
  Sync();
  Step(5);
  // The server offers the same content as the shipped assets, so three index requests are enough,
  // in this order; a fourth would mean downloading something the game already has.
  EXPECT_THAT(server.Targets(), testing::ElementsAre("/db/servers", "/db/versions", "/db/pages"));
}

}  // namespace
}  // namespace Kavento::Faceton
