/*
 * Tests how files reach the game and leave it: content from the shipped assets, the local cache or
 * a server, screenshots encoded to disk, and textures decoded from bytes and shared by key. A
 * loopback server delivers the content, and FaultyDisk makes writes, renames or deletions fail.
 * The managers answer through callbacks some steps later, so Await() turns a request into a plain
 * return value, and Get(), Decode() and Save() build on it. Logged errors are part of the expected
 * results: a failure must be reported, but not over and over.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "services/codecs/clzf_plugin.h"
#include "shell/config/game_config.h"
#include "state/files/file_manager.h"
#include "state/files/image_file.h"
#include "state/models/servers_model.h"
#include "support/faulty_disk.h"
#include "support/game/state_test.h"
#include "support/loopback_server.h"
#include "support/sample_picture.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Priority = GameEnums::FileDownloadPriority;
using Reply = LoopbackServer::Reply;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
std::string Packed(std::string_view text) { return Text(*ClzfPlugin::Compress(Bytes(text.begin(), text.end()))); }

/// RGBA pixels that do not compress.
Bytes Noise(int width, int height) {
  Bytes pixels(width * height * 4);
  // A 32-bit generator that wraps around, of which the top byte is used. It starts from 1 on each
  // call, so equal sizes give equal pixels and a test can compare against a second Noise().
  std::ranges::generate(pixels, [value = 1u]() mutable { return (value = value * 1664525 + 1013904223) >> 24; });
  return pixels;
}

Reply FileReply(std::string body, LoopbackServer::Manner manner = LoopbackServer::Manner::Whole) {
  return {200, std::move(body), "application/octet-stream", {}, manner};
}

class FilesTest : public StateTest {
 public:
  FilesTest() {
    // Set before Restart(), so that the game started there asks the loopback server.
    contentServers = {server.Url()};
    Restart();
  }

  /// What a request answers; it must do so once.
  template <class Answer, class Request>
  Answer Await(Request request) {
    std::vector<Answer> answers;
    request([&answers](Answer answer) { answers.push_back(std::move(answer)); });
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // A few more steps give an unwanted second answer time to arrive before the count is checked.
    // If none came at all, a default value is returned instead of reading an empty vector.
    Step(3);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Answer() : answers.front();
  }

  std::string Get(ContentFile file) {
    return Text(Await<Bytes>([&](auto answer) { storage->GetFile(Priority::Image, file, answer); }));
  }

  std::shared_ptr<Texture> Decode(const std::string& key, Bytes file, IVec2 size,
                                  TextureFormat format = TextureFormat::RGBA32) {
    return Await<std::shared_ptr<Texture>>(
        [&](auto answer) { textures->LoadTextureFromBytes(key, file, format, size, answer); });
  }

  std::optional<Path> Save(const std::string& name, Bytes pixels, int side, bool invert = false) {
    return Await<std::optional<Path>>(
        [&](auto answer) { files->SaveScreenshot(name, pixels, side, side, true, invert, answer); });
  }

  LoopbackServer server;
  Injected<FileManager> files;
  Injected<StorageManager> storage;
  Injected<TexturesManager> textures;
};

TEST_F(FilesTest, AFileComesFromTheAssetsThenTheCacheThenTheServer) {
  // The last member asks for unpacking. The server and the assets hold packed files while the
  // cache holds unpacked ones, which is why "cached" is written plain below.
  const ContentFile file{"Icons", "a b.file", true};
  server.Answer("/db/a b.file", FileReply(Packed("served")));
  // An empty cached file counts as missing, so the server is asked.
  Files::Write(DataFile("Icons/a b.file"), "");
  EXPECT_EQ(Get(file), "served");
  EXPECT_EQ(Files::ReadText(DataFile("Icons/a b.file")), "served");

  Files::Write(DataFile("Icons/a b.file"), "cached");
  EXPECT_EQ(Get(file), "cached");
  Ship("Icons/a b.file", Packed("shipped"));
  EXPECT_EQ(Get(file), "shipped");
  EXPECT_THAT(server.Targets(), ElementsAre("/db/a%20b.file"));
}

TEST_F(FilesTest, AServerThatSendsTextNothingOrGarbageIsPassedOver) {
  // This body would unpack, so the text content type alone must rule the answer out.
  server.Answer("/text/db/a", {200, Packed("portal"), "text/html; charset=utf-8", {}});
  server.Answer("/empty/db/a", FileReply(""));
  server.Answer("/garbage/db/a", FileReply("\xff\xff\xff"));
  server.Answer("/db/a", FileReply(Packed("sound")));
  state->Servers()->Servers = {server.Url("/text"), server.Url("/empty"), server.Url("/garbage"), server.Url()};
  EXPECT_EQ(Get({"Icons", "a", true}), "sound");
  // The server that delivered has moved from last place to first.
  EXPECT_EQ(state->Servers()->Servers.front(), server.Url());
  EXPECT_EQ(Get({"Icons", "missing", true}), "");
}

TEST_F(FilesTest, AFileThatIsEmptyOrDoesNotUnpackIsNamedInTheLogAndFetchedAnew) {
  server.Answer("/db/served empty", FileReply(""));
  server.Answer("/db/served garbage", FileReply("\xff\xff\xff"));
  server.Answer("/db/cached", FileReply(Packed("sound")));
  server.Answer("/db/shipped", FileReply(Packed("sound")));
  Files::Write(DataFile("Icons/cached"), "");
  Ship("Icons/shipped", "\xff\xff\xff");
  for (const char* name : {"served empty", "served garbage"}) EXPECT_EQ(Get({"Icons", name, true}), "") << name;
  for (const char* name : {"cached", "shipped"}) EXPECT_EQ(Get({"Icons", name, true}), "sound") << name;
  EXPECT_EQ(
      Await<std::shared_ptr<const PictureFile>>([&](auto answer) { files->LoadImageAsset("served empty", answer); }),
      nullptr);

  const auto damaged = [](const std::string& file, const char* reason) {
    return testing::AllOf(HasSubstr(file), HasSubstr(fmt::format(" is damaged: {}", reason)));
  };
  // The reports follow the order of the requests: two downloads, the cached file, the shipped
  // file, and the picture asked for last.
  EXPECT_THAT(
      TakeLog(Log::Level::Error),
      ElementsAre(damaged("/db/served%20empty", "it is empty"), damaged("/db/served%20garbage", "it does not unpack"),
                  damaged(DataFile("Icons/cached").string(), "it is empty"),
                  damaged("Icons/shipped", "it does not unpack"), damaged("/db/served%20empty", "it is empty")));
}

TEST_F(FilesTest, ADownloadThatCannotBeCachedIsStillDeliveredAndLoggedOncePerReason) {
  server.Answer("/db/a", FileReply("content"));
  FaultyDisk disk("Icons");
  disk.FillUp();
  EXPECT_EQ(Get({"Icons", "a"}), "content");
  EXPECT_EQ(Get({"Icons", "a"}), "content") << "downloaded again, as it was not cached";
  EXPECT_THAT(Files::List(DataFile("Icons")), IsEmpty());
  // Two failed writes leave one report. A download is first written to a.new and then renamed, so
  // a full disk does not leave half a file under the real name.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("a.new: No space left on device")));

  disk.FailRenames();
  EXPECT_EQ(Get({"Icons", "a"}), "content");
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Cannot replace"))) << "a new reason";
}

TEST_F(FilesTest, NothingIsDownloadedOutsideItsFolderOrAmongThePlayersScreenshots) {
  // The server would answer anything, so an empty result does not come from a missing file; the
  // check of its targets below confirms that nothing was asked.
  server.SetScript([](const auto&) { return FileReply("content"); });
  for (const char* name : {"../Data/UserData.save", "/tmp/x", "..", ""}) EXPECT_EQ(Get({"Icons", name}), "") << name;
  EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(4));
  EXPECT_EQ(Get({config->GetScreenshotPath(true), "a"}), "");
  EXPECT_EQ(Await<std::optional<Path>>([&](auto answer) { files->SaveScreenshot("../a", Bytes(9), answer); }),
            std::nullopt);
  EXPECT_THAT(server.Targets(), IsEmpty());
}

TEST_F(FilesTest, FiveDownloadsRunAtOnceAndTheRestFollowByPriorityNewestFirst) {
  server.SetScript([](const auto& request) {
    const bool stalls = request.Target.starts_with("/db/stalled");
    return FileReply("content", stalls ? LoopbackServer::Manner::Stalled : LoopbackServer::Manner::Whole);
  });
  http->Patience = std::chrono::milliseconds(500);
  std::vector<std::string> answered;
  const auto get = [&](Priority priority, std::string name) {
    storage->GetFile(priority, {"Icons", name}, [&answered, name](const Bytes&) { answered.push_back(name); });
  };
  // Four stalled downloads and "fifth" fill the five slots. Once "fifth" is done a single slot is
  // free, so the queue empties one by one and the answers show its order: Asset before Image, and
  // "newer" before "older".
  for (int slot = 0; slot < 4; ++slot) get(Priority::Cache, fmt::format("stalled{}", slot));
  get(Priority::Cache, "fifth");
  get(Priority::Image, "older");
  get(Priority::Image, "newer");
  get(Priority::Asset, "urgent");

  ASSERT_TRUE(RunUntil([&] { return !answered.empty(); }));
  EXPECT_THAT(server.Targets(), testing::AllOf(SizeIs(5), testing::Not(testing::Contains("/db/urgent"))));
  ASSERT_TRUE(RunUntil([&] { return answered.size() == 4; }));
  EXPECT_THAT(answered, ElementsAre("fifth", "urgent", "newer", "older"));

  get(Priority::Cache, "stalled4");
  get(Priority::Cache, "queued");
  // Ending the scene drops the stalled and queued requests without calling them back, and a new
  // request still gets its turn.
  UnloadScene();
  EXPECT_EQ(Get({"Icons", "next"}), "content");
  EXPECT_THAT(answered, SizeIs(4));
}

TEST_F(FilesTest, ADamagedPictureLeavesTheCacheAndIsDownloadedNextTime) {
  const auto load = [&] {
    return Await<std::shared_ptr<const PictureFile>>([&](auto answer) { files->LoadImageAsset("p", answer); });
  };
  server.Answer("/db/p", FileReply("no picture"));
  EXPECT_EQ(load(), nullptr);
  // Were the damaged file still cached, the second load would read it again and not reach the
  // server.
  EXPECT_FALSE(files->CheckAssetFileIsExistOnLocalStorage("p"));

  server.Answer("/db/p", FileReply(Text(WritePictureFile(SamplePicture()))));
  EXPECT_EQ(load()->PolygonCount(), SamplePicture().PolygonCount());
  EXPECT_TRUE(files->CheckAssetFileIsExistOnLocalStorage("p"));
}

TEST_F(FilesTest, ATrackThatDoesNotDecodeIsDownloadedAgain) {
  Files::Write(DataFile("Musics/t.wav"), "no sound");
  server.Answer("/db/t.wav", FileReply(Text(SilentWave(2))));
  // The file on disk fails to decode, which logs the one exception; the answer is the two second
  // track from the server.
  EXPECT_FLOAT_EQ(Await<AudioClipRef>([&](auto answer) { files->LoadAudio("t.wav", answer); })->Length, 2);
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(FilesTest, AScreenshotReadsBackAsItWasSaved) {
  const Bytes pixels = Noise(32, 32);
  const Bytes file = Files::Read(Save("a", pixels, 32).value());
  // The file begins with a tag of its own, followed by the usual PNG signature.
  EXPECT_THAT(Text(file), testing::StartsWith("liblodepng\x89PNG"));
  EXPECT_THAT(Decode("a", file, IVec2(256))->RawData(), testing::ElementsAreArray(pixels));

  const auto inverted = Decode("b", Files::Read(Save("b", pixels, 32, true).value()), IVec2(256));
  // Inverting turns the rows upside down: the last row, 32 * 4 = 128 bytes, equals the first one
  // saved.
  EXPECT_THAT(inverted->RawData().last(32 * 4), testing::ElementsAreArray(ByteView(pixels).first(32 * 4)));
}

TEST_F(FilesTest, AScreenshotThatIsNotWrittenAnswersNoPathAndKeepsTheOldOne) {
  const Path path = Save("a", Noise(32, 32), 32).value();
  const Bytes saved = Files::Read(path);
  EXPECT_EQ(Save("a", Bytes(8 * 8 * 4), 8), std::nullopt);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("LogErrorEncode32 a ")));
  // 32 by 32 pixels are 4096 bytes, while a side of 64 needs 16384, so the save is refused.
  EXPECT_EQ(Save("a", Noise(32, 32), 64, true), std::nullopt);

  FaultyDisk disk("Screenshots");
  disk.FillUp();
  EXPECT_EQ(Save("a", Noise(40, 40), 40), std::nullopt);
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
  EXPECT_EQ(Files::Read(path), saved);
}

TEST_F(FilesTest, AScreenshotThatFailsForTheReasonItFailedLastIsLoggedOnce) {
  FaultyDisk disk("Screenshots");
  disk.FillUp();
  for (int visit = 0; visit < 3; ++visit) EXPECT_EQ(Save("a", Noise(40, 40), 40), std::nullopt);
  EXPECT_EQ(Await<std::optional<Path>>([&](auto answer) { files->SaveScreenshot("a", Noise(40, 40), answer); }),
            std::nullopt);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("a.new: No space left on device")));

  disk.FailRenames();
  for (int visit = 0; visit < 2; ++visit) Save("a", Noise(40, 40), 40);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Cannot replace"))) << "a new reason";
  // A successful save clears the remembered reason, so the same full disk is reported again
  // afterwards.
  disk.Repair();
  EXPECT_NE(Save("a", Noise(40, 40), 40), std::nullopt);
  disk.FillUp();
  Save("a", Noise(40, 40), 40);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("a.new"))) << "after a success";

  disk.FailRemovals();
  for (int visit = 0; visit < 2; ++visit) files->DeleteScreenshot("a");
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Cannot delete"))) << "a deletion's failure";
}

TEST_F(FilesTest, AScreenshotWhoseDeletionFailedIsGoneForTheGameAndGoesAtTheEndOfALaterScene) {
  ImageModel image;
  image.Key = "1";
  SetCatalogue({image});
  const std::string name = image.GetScreenshot(DevicePower::MEDIUM);
  const auto check = [&] { return files->CheckUserScreenshot(name); };
  const auto saveFresh = [&](int side) {
    state->SaveProgressImage("1", {});
    return Save(name, Noise(side, side), side).value();
  };
  const auto deleteFailing = [&] {
    // The fault ends with this block, so the deletion fails here but can succeed when the scene
    // ends.
    FaultyDisk disk("Screenshots");
    disk.FailRemovals();
    EXPECT_TRUE(state->DeleteProgressImage("1", DateTime::UtcNow()));
    TakeExceptions();
  };

  const Path path = saveFresh(40);
  deleteFailing();
  EXPECT_TRUE(Files::Exists(path));
  EXPECT_FALSE(check()) << "a deleted work has no screenshot";
  UnloadScene();
  EXPECT_FALSE(Files::Exists(path));

  saveFresh(40);
  deleteFailing();
  // The smaller side makes this file differ from the old one. The deletion left over from before
  // must not hit it when the scene ends.
  const Bytes restarted = Files::Read(saveFresh(32));
  EXPECT_TRUE(check()) << "the new work's screenshot takes the place of the one that was to go";
  UnloadScene();
  EXPECT_EQ(Files::Read(path), restarted);
}

TEST_F(FilesTest, ThePlayersScreenshotStandsInOnlyForAPictureThatIsWorkedOn) {
  ImageModel image;
  image.Key = "1";
  Ship("Screenshots/Defaults/" + image.MiniImage(), Packed("default"));
  Ship("Screenshots/Defaults/" + image.MediumCompletedImage(), Packed("completed"));
  // The player's file is there from the start, yet the first request shows the default, because
  // the picture has no progress yet.
  Files::Write(*files->UserScreenshotPath(image.MiniImage()), "own");
  std::vector<std::string> shown;
  const auto show = [&](const std::string&, const Bytes& bytes, bool isUsers) {
    shown.push_back(Text(bytes) + (isUsers ? "!" : ""));
  };
  DevicePower quality{};
  std::string imageFile;

  files->LoadScreenshotFile("1", image.MiniImage(), true, show, {});
  // With false there is no falling back to the default, so this call shows nothing.
  files->LoadScreenshotFile("1", image.MiniImage(), false, show, {});
  state->SaveProgressImage("1", {});
  EXPECT_TRUE(files->LoadScreenshotFile("1", image, DevicePower::HIGHT, true, show, {}, quality, imageFile));
  // HIGHT was asked for, but the player's file exists just as the mini image, so LOW is reported
  // back.
  EXPECT_EQ(quality, DevicePower::LOW);
  EXPECT_TRUE(files->LoadCompletedScreenshotFile("1", image, DevicePower::MEDIUM, show, {}, quality));
  EXPECT_TRUE(files->LoadCompletedScreenshotFile("1", image, DevicePower::LOW, show, {}, quality));
  Step(3);
  EXPECT_THAT(shown, ElementsAre("default", "own!", "completed", "own!"));
}

TEST_F(FilesTest, ATextureTakesItsSizeFromItsFileUnlessItIsOblong) {
  // The bytes decide, not the 256 passed in: 64 * 64 * 4 = 16384 bytes make a square of 64.
  // ETC2_RGBA8 takes one byte per pixel, so the 4096 bytes below give a side of 64 too.
  EXPECT_EQ(Decode("raw", Noise(64, 64), IVec2(256))->Size(), IVec2(64));
  EXPECT_EQ(Decode("etc", Noise(32, 32), IVec2(256), TextureFormat::ETC2_RGBA8)->Size(), IVec2(64));
  EXPECT_EQ(Decode("oblong", Noise(64, 32), {64, 32})->Size(), IVec2(64, 32));
  EXPECT_EQ(Decode("nothing", {}, IVec2(16)), nullptr);
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty()) << "no file came";

  Bytes overlong = Noise(64, 64);
  // 16387 bytes are no whole number of RGBA pixels, so no square fits them.
  overlong.resize(overlong.size() + 3);
  EXPECT_EQ(Decode("tiny", Noise(16, 16), IVec2(16)), nullptr);
  EXPECT_EQ(Decode("no png", ImageFile::Tagged(Noise(32, 32)), IVec2(32)), nullptr);
  EXPECT_EQ(Decode("misfit", Noise(64, 64), {64, 32}), nullptr);
  EXPECT_EQ(Decode("overlong", overlong, IVec2(256)), nullptr);
  EXPECT_THAT(TakeLog(Log::Level::Error),
              testing::IsSupersetOf({HasSubstr("The file tiny is damaged: it holds only 1024 bytes"),
                                     HasSubstr("The file no png is damaged"), HasSubstr("The file misfit is damaged"),
                                     HasSubstr("The file overlong is damaged")}));
}

TEST_F(FilesTest, RequestsForOneKeyShareATextureThatLastsUntilTheLastRelease) {
  Object withdrawn;
  std::vector<std::shared_ptr<Texture>> answers;
  const auto keep = [&](auto texture) { answers.push_back(texture); };
  textures->LoadTextureFromBytes("a", Noise(32, 32), TextureFormat::RGBA32, IVec2(32), keep);
  // This request and the next bring no bytes and rely on the first, whose texture is shared. The
  // owner passed here lets StopLoadingTexture() withdraw one request without touching the others.
  textures->LoadTextureFromBytes("a", {}, TextureFormat::RGBA32, IVec2(32), [](auto) { ADD_FAILURE(); }, &withdrawn);
  textures->LoadTextureFromBytes("a", {}, TextureFormat::RGBA32, IVec2(32), keep);
  textures->StopLoadingTexture("a", &withdrawn);
  Step(3);
  ASSERT_THAT(answers, ElementsAre(testing::NotNull(), textures->GetTexture("a", false)));

  // Two requests were answered, so two releases are due; the first leaves the texture in place.
  textures->UnloadImageTexture("a", false);
  EXPECT_TRUE(textures->ContainsTexture("a"));
  textures->UnloadImageTexture("a", false);
  EXPECT_FALSE(textures->ContainsTexture("a"));

  const std::weak_ptr<Texture> released = answers.front();
  // The vector still holds the released texture, so another key must not take it over. Once the
  // vector is cleared, the same object is used again for the next texture of that size.
  EXPECT_NE(Decode("while shown", Noise(32, 32), IVec2(32)), released.lock());
  answers.clear();
  EXPECT_EQ(Decode("music.music.1", Noise(32, 32), IVec2(32)), released.lock());

  // The music key outlives the scene, while the texture "while shown" goes with it.
  UnloadScene();
  EXPECT_TRUE(textures->ContainsTexture("music.music.1"));
  EXPECT_EQ(Texture::LiveCount(), 1);
}

TEST_F(FilesTest, TheCacheKeepsFiftyPicturesAndThePreviewsStillOfUse) {
  const Path pictures = DataFile("Bundles/Images/android");
  for (int age = 0; age < 52; ++age) {
    const Path file = pictures / fmt::format("images.images.{}.android.file", age);
    // Picture n was written n hours ago, so 0 to 49 stay, and 50 and 51 go.
    Files::Write(file, "picture");
    Files::SetLastWriteTime(file, DateTime::UtcNow().AddHours(-age));
  }
  const auto preview = [&](const std::string& key, int daysUnused) {
    const Path file = DataFile("Screenshots/Defaults/images.images." + key + ".mini.file");
    Files::Write(file, "preview");
    const timespec time{DateTime::UtcNow().AddDays(-daysUnused).ToUnixMilliseconds() / 1000, 0};
    utimensat(AT_FDCWD, file.c_str(), std::array{time, time}.data(), 0);
    return file;
  };
  const Path completed = preview("completed", 99);
  const Path recent = preview("recent", 13);
  preview("stale", 15);
  // The preview of "own" is fresh, but the player's screenshot under the same name takes its
  // place, so it goes too.
  Files::Write(*files->UserScreenshotPath(preview("own", 0).filename()), "screenshot");
  state->CompletedImages()["completed"] = DateTime::Now();
  ImageModel own;
  own.Key = "own";
  SetCatalogue({own});

  state->DeleteUnusedAssets();
  Step(10);
  EXPECT_THAT(Files::List(pictures), SizeIs(50));
  EXPECT_FALSE(Files::Exists(pictures / "images.images.50.android.file"));
  // The finished picture keeps its preview even after 99 days. Of the others, 13 days without use
  // are within the limit and 15 are beyond it.
  EXPECT_THAT(Files::List(recent.parent_path()), ElementsAre(completed, recent));
}

}  // namespace
}  // namespace Kavento::Faceton
