/*
 * Tests the local socket through which a second start of the game hands a link to the one already
 * running. LinkInbox::Send is the sender's side and returns whether a running game took the link;
 * an inbox object is the receiver, and Take empties it. The cases cover a missing or stale socket,
 * messages that are no link, more links than the socket holds, and a path too long for a socket.
 * The last test goes through DesktopSession, which raises links from the inbox as the game steps.
 */
#include "platform/desktop/phone/link_inbox.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <future>

#include "support/platform_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class LinkInboxTest : public PlatformTest {
 public:
  /// A socket aimed at the inbox's place, which sends whatever it is given. Bound there and closed, it is what a game
  /// that crashed leaves behind.
  class RawSocket {
   public:
    // The folder is created here because a raw socket may come before any inbox. The address
    // starts zeroed and the copy leaves out the last byte, so the path stays terminated even when
    // it is cut.
    explicit RawSocket(const Path& folder) : _descriptor(socket(AF_UNIX, SOCK_DGRAM, 0)) {
      Files::CreateFolder(folder);
      (folder / LinkInbox::kFileName).native().copy(_address.sun_path, sizeof(_address.sun_path) - 1);
    }
    ~RawSocket() { close(_descriptor); }

    // bind creates the socket's file, and closing the descriptor does not remove it.
    void LeaveSocket() { EXPECT_EQ(bind(_descriptor, Address(), sizeof(_address)), 0); }
    void Send(std::string_view message) {
      // With MSG_DONTWAIT a full socket is an error in place of a wait. A datagram goes whole or
      // not at all, so the result must equal the message's size.
      EXPECT_EQ(sendto(_descriptor, message.data(), message.size(), MSG_DONTWAIT, Address(), sizeof(_address)),
                static_cast<ssize_t>(message.size()));
    }

   private:
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&_address); }

    int _descriptor;
    sockaddr_un _address{.sun_family = AF_UNIX, .sun_path = {}};
  };

  const Path folder = home / "state";
};

TEST_F(LinkInboxTest, OnlyTheGameThatRunsTakesLinksAndOnlyItsOwnerMayWrite) {
  EXPECT_FALSE(LinkInbox::Send(folder, "facetonart://open?id=1"));
  {
    RawSocket crashed(folder);
    crashed.LeaveSocket();
  }
  // The file exists but nobody reads from it, so its mere presence must not count as a running
  // game.
  EXPECT_FALSE(LinkInbox::Send(folder, "facetonart://open?id=1"));

  // Takes over the place where the stale socket lies. The optional lets the test end the inbox's
  // life at reset().
  std::optional<LinkInbox> inbox(std::in_place, folder);
  struct stat status{};
  ASSERT_EQ(lstat((folder / LinkInbox::kFileName).c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  // Read and write for the owner and nothing for the group or others; the mask drops the bits that
  // tell the file's type.
  EXPECT_EQ(status.st_mode & 0777, S_IRUSR | S_IWUSR);
  EXPECT_TRUE(LinkInbox::Send(folder, "facetonart://open?id=1"));
  EXPECT_THAT(inbox->Take(), ElementsAre("facetonart://open?id=1"));
  EXPECT_THAT(inbox->Take(), IsEmpty());

  inbox.reset();
  // Destroying the inbox removes its file, so the next Send finds no game.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_FALSE(LinkInbox::Send(folder, "facetonart://open?id=1"));
}

TEST_F(LinkInboxTest, WhatIsNoSingleShortLinkIsDroppedWithALineThatAReleaseBuildWritesToo) {
  LinkInbox inbox(folder);
  const std::string longest = "a://" + std::string(LinkInbox::kLongestLink - 4, 'x');
  // Pairs a message with its refusal. The explicit length 7 keeps the null byte and the c behind
  // it, which a plain C string would lose.
  const std::pair<std::string, std::string> messages[] = {
      {"", "it is no link"},
      {"no link", "it is no link"},
      {"a://b\nc://d", "it holds a line break or another control character"},
      {"a://b\n", "it holds a line break or another control character"},
      {{"a://b\0c", 7}, "it holds a line break or another control character"},
      {"a://b\x7f", "it holds a line break or another control character"},
      {longest + "x", "it has 2049 bytes, and a link at most 2048"},
      {std::string(100'000, '/'), "it has 100000 bytes, and a link at most 2048"},
  };
  RawSocket sender(folder);
  for (const auto& [message, refusal] : messages) {
    EXPECT_EQ(LinkInbox::Refusal(message), refusal);
    EXPECT_FALSE(LinkInbox::Send(folder, message)) << message;
    // The raw socket sends without asking Refusal, so the inbox itself has to turn the message
    // down when it reads it.
    sender.Send(message);
  }
  EXPECT_EQ(LinkInbox::Refusal(longest), "");
  sender.Send(longest);
  sender.Send("facetonart://open?id=1");

  Log::SetEnabled(false);
  EXPECT_THAT(inbox.Take(), ElementsAre(longest, "facetonart://open?id=1"));
  Log::SetEnabled(true);
  std::vector<std::string> lines;
  for (const auto& [message, refusal] : messages) {
    // One error line for each refused message, in the order of sending; the two good links at the
    // end add none.
    lines.push_back(fmt::format("A message in {} was ignored: {}.", (folder / LinkInbox::kFileName).string(), refusal));
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAreArray(lines));
}

TEST_F(LinkInboxTest, ManyLinksAtOnceAllArriveInTurnAsTheGameReadsThem) {
  LinkInbox inbox(folder);
  constexpr int kLinks = 40;
  std::vector<std::string> sent;
  for (int index = 0; index < kLinks; ++index) sent.push_back(fmt::format("facetonart://open?id={}", index));

  // More than the socket holds: the senders wait for the game in place of losing them.
  auto sending = std::async(std::launch::async, [&] {
    // Runs on a thread of its own: Send waits while the socket is full, and goes on only because
    // this thread keeps reading.
    return std::ranges::count_if(sent, [&](const std::string& link) { return LinkInbox::Send(folder, link); });
  });
  std::vector<std::string> received;
  // The bound ends the loop even if a link is lost: 10,000 rounds of at least a millisecond give
  // the senders ten seconds or more.
  for (int frame = 0; frame < 10'000 && received.size() < sent.size(); ++frame) {
    std::ranges::move(inbox.Take(), std::back_inserter(received));
    usleep(1000);
  }
  EXPECT_EQ(sending.get(), kLinks);
  EXPECT_THAT(received, ElementsAreArray(sent));
}

TEST_F(LinkInboxTest, AFolderWhosePathIsTooLongForASocketGetsNoInboxAndSaysSo) {
  // The folder's name alone is as long as the whole path field, so the full path cannot fit
  // wherever home lies.
  const Path deep = home / std::string(sizeof(sockaddr_un::sun_path), 'd');
  LinkInbox inbox(deep);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("File name too long")));
  EXPECT_FALSE(LinkInbox::Send(deep, "facetonart://open?id=1"));
  EXPECT_THAT(inbox.Take(), IsEmpty());
}

TEST_F(LinkInboxTest, ALinkFromTheInboxBringsTheGameToTheFrontAndIsRaisedThere) {
  DesktopSession receiver(false, "", folder);
  std::vector<std::string> received;
  receiver.OnLinkReceived.Subscribe(&*runtime, [&](const std::string& link) {
    // Checked inside the handler, because the game must be in front already when the link is
    // raised, not just soon afterwards.
    EXPECT_FALSE(Inject<Application>().IsInBackground());
    received.push_back(link);
  });

  Inject<Application>().SetInBackground(true);
  Step(3);
  ASSERT_TRUE(LinkInbox::Send(folder, "facetonart://open?id=1"));
  // Nothing but these frames follows the sending, so it is the session that finds the link and
  // ends the background state.
  Step(3);
  EXPECT_FALSE(Inject<Application>().IsInBackground());
  EXPECT_THAT(received, ElementsAre("facetonart://open?id=1"));
}

}  // namespace
}  // namespace Kavento
