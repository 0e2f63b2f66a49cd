/*
 * Tests what a desktop session offers in place of a phone: opening addresses, sharing pictures,
 * notifications, a bridge that answers Java calls, a stall watchdog and a journal file. With the
 * fixture's own session, started programs are collected as argument lists in `launched`; an
 * interactive DesktopSession really starts them, so those tests wait in real time. Files are
 * damaged, locked or replaced by folders to check what is kept and what is logged. TakeLog and
 * TakeExceptions hand over what was reported, so expected errors are named exactly.
 */
#include <fstream>
#include <future>

#include "engine/core/string_utils.h"
#include "engine/storage/json_record.h"
#include "platform/desktop/phone/notification_center.h"
#include "platform/desktop/sdk/journal.h"
#include "platform/share_sheet.h"
#include "support/environment_change.h"
#include "support/faulty_disk.h"
#include "support/platform_test.h"

namespace Kavento {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using PhoneTest = PlatformTest;

TEST_F(PhoneTest, OnlyKnownSchemesAreOpenedAndEachAsOneArgument) {
  for (const std::string& url : {std::string("file:///etc/passwd"),
                                 {"fb://page/1"},
                                 {"--help"},
                                 {"/bin/sh"},
                                 {""},
                                 {" https://a"},
                                 {"https://a\nb"},
                                 {"https://a\0b", 11}}) {
    session->OpenUrl(url);
  }
  EXPECT_THAT(launched, IsEmpty());

  std::string received;
  session->OnLinkReceived.Subscribe(session.Get(), [&](const std::string& link) { received = link; });
  session->OpenUrl("facetonart://open?id=1");
  // The scheme is matched regardless of case, and the rest stays one argument as written, with its
  // space, brackets and semicolon. The game's own scheme above comes back as a received link and
  // starts nothing.
  session->OpenUrl("HTTPS://a.example/$(reboot); x");
  Step();
  EXPECT_EQ(received, "facetonart://open?id=1");
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "HTTPS://a.example/$(reboot); x")));
}

TEST_F(PhoneTest, AnInteractiveSessionStartsTheProgramItselfWithoutAShell) {
  DesktopSession desktop(true, "");
  // A shell would split this name at the space and the semicolon and expand the $c. The file
  // appears under exactly this name only if the argument arrives untouched.
  desktop.Launch({"touch", home / "a b; $c"});
  desktop.Launch({"no-such-program"});
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("no-such-program")));
  // The program runs beside the test, so the file is looked for up to 1000 times, 0.01 seconds
  // apart, about 10 seconds.
  for (int look = 0; look < 1000 && !Files::Exists(home / "a b; $c"); ++look) Clock().Sleep(0.01);
  EXPECT_TRUE(Files::Exists(home / "a b; $c"));
}

TEST_F(PhoneTest, AnInteractiveSessionSaysOnceWhichLinksTheDesktopRefused) {
  const Path programs = home / "programs";
  EnvironmentChange path;
  // The folder is the whole search path, so the script below is the only xdg-open to be found, and
  // none is left once it is removed.
  path.Set("PATH", programs.string());
  Files::Write(programs / "xdg-open", "#!/bin/sh\ncase \"$1\" in https://opens.example/) exit 0;; esac\nexit 4\n");
  // A newly written file is not executable, so the right to run it has to be added.
  std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  // As in a release build, whose log writes no warnings.
  Log::SetEnabled(false);
  DesktopSession desktop(true, "");
  std::vector<std::string> refused;
  desktop.OnRefused.Subscribe(&*runtime, [&](const std::string& url) { refused.push_back(url); });

  // The programs run in real time.
  const auto stepUntil = [&](size_t count) {
    for (int look = 0; look < 500 && refused.size() < count; ++look) {
      Step();
      Clock().Sleep(0.01);
    }
  };
  for (const char* url : {"https://opens.example/", "mailto:help@a.example", "fb://page/1"}) desktop.OpenUrl(url);
  EXPECT_THAT(refused, IsEmpty()) << "it answers on a later frame";
  stepUntil(2);
  std::filesystem::remove(programs / "xdg-open");
  desktop.OpenUrl("https://no-opener.example/");
  // Asks for one more refusal than the three expected, so the loop runs through all its 500 looks
  // and would catch one reported twice.
  stepUntil(4);
  EXPECT_THAT(refused,
              testing::UnorderedElementsAre("mailto:help@a.example", "fb://page/1", "https://no-opener.example/"));
  // The programs end in no fixed order, hence the unordered match.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              testing::UnorderedElementsAre(
                  HasSubstr("xdg-open failed with exit status 4: xdg-open mailto:help@a.example"),
                  HasSubstr("Nothing opens addresses of the scheme \"fb\""), HasSubstr("Cannot start xdg-open")));
}

TEST_F(PhoneTest, SharingSavesACopyWithoutReplacingOneAndLeavesTheGameOnce) {
  std::vector<bool> pauses;
  Inject<Application>().OnPause.Subscribe(&*runtime, [&](bool isPaused) { pauses.push_back(isPaused); });
  // Returns the name of the saved copy. Empty content means that nothing is written and the shared
  // picture does not exist.
  const auto share = [&](std::string_view content) {
    if (!content.empty()) Files::Write(folders->Data / "7.jpg", content);
    Inject<ShareSheet>().Share({"text", "subject", folders->Data / (content.empty() ? "gone.jpg" : "7.jpg")});
    EXPECT_TRUE(RunUntil([&] { return prompts->Current(); }));
    // One pause and one return for each share: leaving the game twice would add another pair.
    EXPECT_THAT(std::exchange(pauses, {}), ElementsAre(true, false));
    const Path saved = prompts->Current()->Picture;
    prompts->Dismiss();
    return saved.filename();
  };

  EXPECT_EQ(share("first"), "Faceton-7.jpg");
  EXPECT_EQ(share("second"), "Faceton-7-2.jpg");
  // The same content is found again under its first name and reused. "second" differed from it, so
  // it got the number 2 and did not replace it.
  EXPECT_EQ(share("first"), "Faceton-7.jpg");
  EXPECT_EQ(share(""), "");
  EXPECT_EQ(Files::ReadText(folders->Pictures / "Faceton-7-2.jpg"), "second");
}

TEST_F(PhoneTest, NotificationsFallDueInTheBackgroundRepeatAndOutlastTheProcess) {
  NotificationCenter& center = Inject<NotificationCenter>();
  const DateTime now = DateTime::UtcNow();
  // Due after 10 seconds and repeated every 10 until 25: it falls at 10 and 20, while 30 is past
  // the limit. That makes two launches in the 60 seconds run below.
  center.Plan(
      {.Id = 1, .Title = "-t", .Due = now.AddSeconds(10), .RepeatSeconds = 10, .RepeatUntil = now.AddSeconds(25)});
  center.Plan({.Id = 2, .Due = now.AddHours(1)});
  center.Plan({.Id = 3, .Due = now.AddHours(3)});
  Inject<Application>().SetInBackground(true);
  RunFor(60, 1);
  // The "--" ends the options, so that the title "-t" is taken as text.
  EXPECT_THAT(launched,
              ElementsAre(Contains("-t"), ElementsAre("notify-send", "--app-name", "Faceton", "--", "-t", "")));

  // Two hours on, number 2 was due an hour ago and is dropped, while number 3 still has an hour to
  // go. The new center knows them from the file alone.
  clock.SetUtcNow(now.AddHours(2));
  const NotificationCenter nextLaunch(folders->State / "notifications.json");
  EXPECT_THAT(nextLaunch.Planned(), ElementsAre(testing::Field(&PlannedNotification::Id, 3)));
}

TEST_F(PhoneTest, PlannedNotificationsThatDoNotReadAreNamedInTheLog) {
  const Path file = folders->State / "planned.json";
  const auto planned = [](int id) {
    return ToJson(PlannedNotification{.Id = id, .Due = DateTime::UtcNow().AddHours(1)}).Text();
  };
  const std::string sound = planned(4);
  // Puts a list where the title's text belongs. The entry is still kept, as the expected ids 4 and
  // 5 show, but the damage is logged.
  const std::string badTitle = ReplaceAll(planned(5), R"("Title":"")", R"("Title":[3])");
  // Pairs the text of the file with the ids that must survive it. Entries that read are kept even
  // when a neighbour does not.
  const std::pair<std::string, std::vector<int>> kDamages[] = {
      {"", {}},
      {"[{\"Id\"", {}},
      {"{\"Images\": [1]}", {}},
      {"[1, \"two\"]", {}},
      {"[" + sound + ", " + badTitle + "]", {4, 5}},
      {"[" + sound + ", 6]", {4}},
  };
  for (const auto& [damage, kept] : kDamages) {
    Files::Write(file, damage);
    const NotificationCenter center(file);
    std::vector<int> ids;
    for (const PlannedNotification& notification : center.Planned()) ids.push_back(notification.Id);
    EXPECT_EQ(ids, kept) << damage;
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("planned.json are damaged"))) << damage;
  }

  Files::Delete(file);
  // Creating a folder beneath this path turns the path itself into a folder, which must be
  // reported and not end the game.
  Files::CreateFolder(file / "in its place");
  EXPECT_THAT(NotificationCenter(file).Planned(), testing::IsEmpty());
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(fmt::format("The planned notifications in {} are damaged: it is a folder", file.string())));
}

/// Another user's files, mode 600: the game goes on without them and writes over neither.
TEST_F(PhoneTest, PlannedNotificationsAndADeviceIdThatCannotBeReadAreKeptAsTheyAre) {
  const Path planned = folders->State / "planned.json";
  const Path id = folders->State / "the_device_id";
  const std::string plans =
      "[" + ToJson(PlannedNotification{.Id = 4, .Due = DateTime::UtcNow().AddHours(1)}).Text() + "]";
  Files::Write(planned, plans);
  Files::Write(id, "the id");
  // Uses a plain stream, because `disk` is still in force when the contents are compared.
  const auto contentOf = [](const Path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  FaultyDisk disk;
  disk.MakeUnreadable({planned, id});
  {
    NotificationCenter center(planned);
    EXPECT_THAT(center.Planned(), IsEmpty());
    // Planning gives the center a reason to write, which would replace the plans it could not
    // read. The block then ends both objects before the files are compared.
    center.Plan({.Id = 5, .Due = DateTime::UtcNow().AddHours(2)});
    RunFor(1);
    DesktopDevice device(id);
    EXPECT_THAT(device.UniqueIdentifier(), testing::AllOf(testing::Not(IsEmpty()), testing::Ne("the id")));
  }
  EXPECT_EQ(contentOf(planned), plans);
  EXPECT_EQ(contentOf(id), "the id");
  EXPECT_THAT(TakeExceptions(), ElementsAre(fmt::format("Cannot open {}: Permission denied", planned.string()),
                                            fmt::format("Cannot open {}: Permission denied", id.string()),
                                            HasSubstr("it could not be read")))
      << "each named once, and the new id's write refused";
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty()) << "neither is damaged";
}

TEST_F(PhoneTest, TheBridgeRefusesWhatJavaWouldRefuse) {
  EXPECT_THROW(java->CallStatic("no.such.Class", "run", {}), JavaError);
  EXPECT_THROW(java->Call(java->Activity(), "noSuchMethod", {}), JavaError);
  EXPECT_THROW(java->CallStatic(JavaClasses::kPushManager, "CancelNotification", {java->Activity(), "1"}), JavaError);
  EXPECT_THROW(java->CallStatic(JavaClasses::kFileTools, "setLastModifiedTime", {"/no/file", int64_t{1}}), JavaError);
  // Hits the next call to Java, so even Activity(), which worked in the lines above, throws.
  script->Next(SdkCall::Java, SdkAnswer::Failure());
  EXPECT_THROW(java->Activity(), JavaError);
}

TEST_F(PhoneTest, TheWatchdogReportsAStallOnceFromItsOwnThread) {
  std::promise<std::thread::id> caller;
  const JavaObject watchdog = java->New(JavaClasses::kAnrWatchDog, {20});
  java->Call(watchdog, "setANRListener",
             {JavaListener{[&](std::string_view) { caller.set_value(std::this_thread::get_id()); }}});
  java->Call(watchdog, "start", {});
  // get() blocks this thread, and that is the very stall to be noticed; the report can come only
  // from another thread.
  EXPECT_TRUE(caller.get_future().get() != std::this_thread::get_id());

  // A second report would throw, and be logged.
  Clock().Sleep(0.1);
  // Ends the runtime while `caller` still exists, because the listener holds a reference to it and
  // locals go before the fixture's members.
  runtime.reset();
}

TEST_F(PhoneTest, AJournalStaysWithinTwiceItsLimitAndKeepsTheLatest) {
  const Path file = folders->State / "some.jsonl";
  Journal journal(file, 300);
  // 50 entries exceed the limit of 300 several times over. The text holds a byte that is not valid
  // UTF-8 and a line break, neither of which may spoil a file with one record per line.
  for (int number = 0; number < 50; ++number) journal.Add(Json::Object{{"number", number}, {"text", "\xff\n"}});
  // The file and its one backup share the bound of 2 * 300 bytes.
  EXPECT_LE(Files::Size(file) + Files::Size(Files::BackupOf(file)), 600);
  EXPECT_EQ(ReadJournal("some.jsonl").back()["number"].AsInteger(), 49);
  // The current file and one backup are all that remains; what was older is gone.
  EXPECT_THAT(Files::List(folders->State), SizeIs(2));
}

}  // namespace
}  // namespace Kavento
