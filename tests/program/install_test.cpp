/*
 * Installs the build into a temporary prefix, checks the desktop entry with its icon and link
 * handler, and then starts the installed program with a link as the desktop would. The twin gets
 * the same link, and both play on to show that the installed copy works.
 */
#include "engine/core/string_utils.h"
#include "engine/render/image_codec.h"
#include "support/real/real_time.h"
#include "support/real/twin_test.h"

namespace Kavento::Faceton {
namespace {

using testing::HasSubstr;

class InstallTest : public TwinTest {
 public:
  /// The value of a key of the desktop entry.
  std::string Entry(const std::string& key) const {
    for (const std::string& line : Split(Files::ReadText(prefix / "share/applications/faceton.desktop"), '\n')) {
      // The "=" belongs to the match, so a longer key with the same beginning does not count. From
      // "Icon=x" the key "Icon" gives "x"; a missing key gives an empty text.
      if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return "";
  }

  TemporaryFolder place;
  // Declared after place, from which it is made. The space in the name puts the quotes in the Exec
  // line to use.
  const Path prefix = place / "my games";
};

TEST_F(InstallTest, TheDesktopEntryOpensALinkInAGameThatNeedsNothingOfTheBuild) {
  RunProgram({"cmake", "--install", FACETON_BUILD_DIR, "--prefix", prefix});
  EXPECT_EQ(RunProgram({"desktop-file-validate", prefix / "share/applications/faceton.desktop"}), "");
  EXPECT_THAT(Files::ReadText(prefix / "share/applications/mimeinfo.cache"),
              HasSubstr("x-scheme-handler/facetonart=faceton.desktop"));
  const auto icon = DecodeImage(Files::Read(prefix / "share/icons/hicolor/512x512/apps" / (Entry("Icon") + ".png")));
  EXPECT_EQ(icon.value().Size(), IVec2(512));
  ASSERT_EQ(Entry("Exec"), fmt::format("\"{}/bin/faceton\" %u", prefix.string()));

  const std::string link = "facetonart://open?id=1767225600202";
  // Bound before Start, so that the twin finds the link when it starts.
  Services().BindInstance<AppLinks>(std::make_shared<DesktopSession>(false, link));
  Start({prefix / "bin/faceton", link});
  const Path journal = RealGame::JournalOf(realHome.Root());
  Await("the link's event", [&] {
    return Files::Exists(journal) && Files::ReadText(journal).find("app_deeplink_open") != std::string::npos;
  });
  OpenPicture(Pictures::kFox);
  Fill(1);
  real->Window().Close();
  real->ExpectOrderlyExit();
}

}  // namespace
}  // namespace Kavento::Faceton
