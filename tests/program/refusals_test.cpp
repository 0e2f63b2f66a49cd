/*
 * Runs the real program in a temporary home folder and checks what it says and how it exits when
 * it cannot start. A test first spoils something, such as the display or the data folder, and then
 * hands the command and the expected reason to ExpectRefusal, which follows the process from its
 * message box to its exit code and output. Where a box is expected, a VirtualDesktop has to exist
 * before the program starts. Two tests go other ways: one lets the game run in spite of a damaged
 * file, the other ends the game or its box by a signal.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "support/real/real_game.h"
#include "support/real/real_time.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;

class RefusalTest : public testing::Test {
 public:
  // Serves both as the size of a desktop and, by its 500 pixels, as the widest a message box may
  // be on any desktop here.
  static constexpr IVec2 kNarrowScreen{500, 900};

  /// On a desktop, the reason shows in a message box too, which is looked at and closed.
  void ExpectRefusal(const std::string& reason, const RealGame::Command& command = {RealGame::kProgram},
                     std::string_view screenName = {}) {
    // With an empty screenName no box is looked for, and the program has to exit without help.
    RealGame game(home.Root(), command);
    if (!screenName.empty()) {
      std::optional<uint32_t> id;
      Await("the message box", [&] { return (id = DesktopWindow::FindTopLevel("Faceton cannot start")).has_value(); });
      const DesktopWindow box(*id);
      const bool fits = box.Size().x <= kNarrowScreen.x;
      EXPECT_TRUE(fits) << "a narrow screen holds it: it is " << box.Size().x << " pixels wide";
      Bitmap screen;
      Await("the message box's picture",
            [&] { return !(screen = fits ? box.Screenshot() : VirtualDesktop::Screenshot()).Pixels().empty(); });
      SaveScreen(screenName, screen);
      SaveScreen(std::string(screenName) + "-desktop", VirtualDesktop::Screenshot());
      EXPECT_TRUE(game.Process.IsRunning()) << "it waits for the box to be closed";
      // A close that comes as the box opens can go unheard.
      Await("the message box to close", [&] {
        box.Close();
        return !game.Process.IsRunning();
      });
    }
    // The exit is awaited first, so that the output is complete. The pattern has to match all of
    // it, so a second line would fail the test.
    EXPECT_EQ(game.AwaitExit(), EXIT_FAILURE);
    EXPECT_THAT(game.Process.Output(), testing::MatchesRegex("faceton: [^\n]+\n"));
    EXPECT_THAT(game.Process.Output(), testing::HasSubstr(reason));
  }

  std::map<Path, Bytes> AllFiles() const {
    std::map<Path, Bytes> files;
    for (const Path& path : fs::recursive_directory_iterator(home.Root())) {
      if (Files::Exists(path)) files[path] = Files::Read(path);
    }
    return files;
  }

  TemporaryFolder home;
  // Built from home, so it has to stay declared after it.
  const Path data = RealGame::DataFolder(home.Root());
};

TEST_F(RefusalTest, WithNoDisplayItSaysSoInOneLine) {
  ExpectRefusal("no display", {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", RealGame::kProgram});
}

TEST_F(RefusalTest, ASecondCopyTouchesNothingOfTheFirst) {
  const VirtualDesktop desktop;
  RealGame first(home.Root());
  Await("the first save", [this] { return Files::Exists(data / "Data/UserData.save"); });

  // A stopped process writes nothing, so any difference between the two readings of the files
  // comes from the second copy.
  first.Process.Freeze();
  const auto files = AllFiles();
  ExpectRefusal("already running", {RealGame::kProgram}, "refusal-second-copy");
  EXPECT_TRUE(AllFiles() == files);
  // 40 bytes of link and 3000 of filling make 3040, which is over the 2048 that the message names.
  const std::string longLink = "facetonart://open?id=1767225600202&from=" + std::string(3000, 'x');
  ExpectRefusal(fmt::format("The game is already running on {}, and cannot be handed this link: it has {} bytes, and "
                            "a link at most 2048.",
                            data.string(), longLink.size()),
                {RealGame::kProgram, longLink}, "refusal-long-link");
  EXPECT_TRUE(AllFiles() == files);
  // With no one to take it, a link is not passed on.
  EXPECT_TRUE(std::filesystem::remove(home / ".local/state/faceton/links.socket"));
  ExpectRefusal("already running", {RealGame::kProgram, "facetonart://open?id=1767225600202"}, "refusal-link");

  // Only a process that runs again can answer the request to close its window.
  first.Process.Signal(SIGCONT);
  first.Window().Close();
  first.ExpectOrderlyExit();
}

TEST_F(RefusalTest, ADataFolderThatTakesNoSaveIsNamedAfterSayingThatTheGameCannotStart) {
  const VirtualDesktop desktop(kNarrowScreen);
  RealGame::Command command = {RealGame::kProgram};
  // Without this capability, root too is bound by permissions.
  if (geteuid() == 0) command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override", "--inh-caps=-all"});

  // With the lock file already there, opening it needs no write permission on the folder. What the
  // folder still refuses is a new file, which is the case wanted here.
  Files::Write(data / ".lock", "");
  fs::permissions(data, fs::perms::owner_write, fs::perm_options::remove);
  ExpectRefusal(
      "faceton: Faceton cannot start, because it cannot save your progress in its data folder. Cannot write to " +
          data.string() + ": Permission denied.",
      command, "refusal-unwritable");
  // Nothing inside the folder could be removed without this permission.
  fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);

  fs::remove_all(data);
  Files::Write(data, "a file in the folder's place");
  ExpectRefusal(data, command, "refusal-not-a-folder");
}

TEST_F(RefusalTest, ADamagedBatchRecordIsNamedWithoutPassingItsControlCharactersToTheTerminal) {
  const VirtualDesktop desktop;
  const Path record = data / "saves.batch";
  // The length is given because the text holds a zero byte, at which a plain literal would end
  // after 18 of its 20 bytes.
  Files::Write(record, std::string_view("\x1b]0;owned\a\x1b[31mred\0\n", 20));
  RealGame game(home.Root());
  Await("the first save", [this] { return Files::Exists(data / "Data/UserData.save"); });
  game.Window().Close();
  game.ExpectOrderlyExit(fmt::format(
      R"(exception: The file {} is damaged: no change in "\x1b]0;owned\x07\x1b[31mred\x00")", record.string()));
  const std::string output = game.Process.Output();
  // As unsigned char, the bytes of a non-ASCII letter count as 128 and more. As a signed char they
  // would be negative and pass for control characters.
  EXPECT_TRUE(std::ranges::none_of(output, [](unsigned char byte) { return byte < ' ' && byte != '\n'; }));
  EXPECT_FALSE(Files::Exists(record));
}

/// The youngest of its descendants, or itself.
pid_t YoungestDescendant(pid_t process) {
  for (;;) {
    // Lists the children of the process's main thread. With none the file is empty, the reading
    // fails and the walk ends at this process.
    std::istringstream children(Files::ReadText(fmt::format("/proc/{0}/task/{0}/children", process)));
    pid_t child = 0;
    if (!(children >> child)) return process;
    process = child;
  }
}

TEST_F(RefusalTest, TheMessageBoxEndsWithTheGame) {
  const VirtualDesktop desktop;
  Files::Write(data, "a file in the folder's place");
  struct Ending {
    int Signal;
    bool IsSentToTheBox;
  };
  // SIGKILL cannot be caught, so there the box has to go without the game closing it. The game's
  // exit codes are 128 + 15 = 143 and 128 + 9 = 137. When the box alone is ended, the game goes on
  // to its usual failure.
  for (const Ending ending : {Ending{SIGTERM, false}, Ending{SIGKILL, false}, Ending{SIGTERM, true}}) {
    RealGame game(home.Root());
    const auto isShown = [] { return DesktopWindow::FindTopLevel("Faceton cannot start").has_value(); };
    Await("the message box", isShown);
    kill(ending.IsSentToTheBox ? YoungestDescendant(game.Process.Id()) : game.Process.Id(), ending.Signal);
    // The next round looks for the same title, and would take a box left over from this one for
    // its own.
    Await("the message box to close", [&] { return !isShown(); });
    EXPECT_EQ(game.AwaitExit(), ending.IsSentToTheBox ? EXIT_FAILURE : 128 + ending.Signal) << strsignal(ending.Signal);
  }
}

}  // namespace
}  // namespace Kavento::Faceton
