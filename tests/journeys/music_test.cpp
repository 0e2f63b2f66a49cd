/*
 * Follows music from the unlocking of a track to its playing, pausing and failing to load.
 * Finished pictures unlock tracks, the list opened from a picture's top bar plays them, and the
 * choice carries over to the next picture through the runtime configuration. The checks look at
 * the audio, the state and the rows of the list together.
 */
#include "coloring_ui/music/ui_music_item.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using Status = UIMusicItem::Status;

class MusicJourney : public GameTest {
 protected:
  // With a value of 1 each finished picture is worth a track, so the tests can count on as many
  // tracks as pictures finished.
  MusicJourney() {
    KeepFinishUndisturbed(*this);
    SetRemote(GameEnums::RemoteConfigs::complete_images_for_unlock_music, "1");
  }

  /// As after a sync from another device, which brought finished pictures but no tracks.
  void OpenListWithTwoTracksDue() {
    MakeReturningPlayer(*this);
    LaunchToMainScene();
    for (const char* key : {Pictures::kHeart, Pictures::kBalloon}) state->FinishImage(key, DateTime::UtcNow());
    easel.Open(Pictures::kFox);
    // The tracks due are handed out when a picture is opened, so this must come after the opening.
    // A failure here leaves only this helper, and the test that called it goes on.
    ASSERT_EQ(state->UnlockedMusics().size(), 2);
    easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
    player.Tap("TopBar/Music");
    player.WaitFor("MusicList/Play");
  }

  // The index must be below the number of unlocked tracks.
  std::string UnlockedKey(int index) const { return state->UnlockedMusics().nth(index)->first; }

  size_t CountRows(Status status) const {
    return player.FindAll(Target::Of<UIMusicItem>([=](UIMusicItem& row) { return row.CurrentStatus() == status; }))
        .size();
  }

  void WaitForMusic() {
    player.WaitUntil("music plays", [this] { return audio->IsMusicPlaying(); });
  }

  Easel easel{*this};
};

TEST_F(MusicJourney, AFinishedPictureUnlocksATrackThatPlaysOnInTheNextUntilPaused) {
  easel.Open(Pictures::kFox);
  easel.FillToTheEnd();
  player.WaitFor("NewTrack/Ok");
  // A long wait, to show that the finish is held up by the card and is not merely slow.
  player.Wait(15);
  EXPECT_FALSE(player.Sees("WinMenu")) << "the finish waits for the card";
  player.Fling("NewTrack/Title", {700, 0});
  WaitForFinishScreen(*this);
  ASSERT_EQ(state->UnlockedMusics().size(), 1);

  easel.Open(Pictures::kBalloon);
  EXPECT_EQ(player.TextOf("Music/NewTracks"), "1");
  player.Tap("TopBar/Music");
  player.Tap("MusicList/Play");
  WaitForMusic();
  EXPECT_EQ(CountRows(Status::Locked), state->Musics()->Items.size() - 1);
  player.Tap("MusicList/Close");
  player.WaitFor("Music/Chosen");
  EXPECT_FALSE(player.Sees("Music/NewTracks"));

  easel.Leave();
  EXPECT_FALSE(audio->IsMusicPlaying());
  easel.Open(Pictures::kHeart);
  // No tap is needed here, as the chosen track starts again by itself with the next picture.
  WaitForMusic();
  player.Tap("TopBar/Music");
  player.Tap("MusicList/Pause");
  EXPECT_FALSE(audio->IsMusicPlaying());

  easel.Open(Pictures::kBalloon);
  // Gives music that starts by mistake the time to do so.
  player.Wait(2);
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(MusicJourney, OneTrackPlaysAtATimeAndASwipeClosesTheList) {
  OpenListWithTwoTracksDue();
  player.Tap(UnlockedKey(0) + "/Play");
  WaitForMusic();
  const AudioClipRef first = audio->Music();
  player.Tap(UnlockedKey(1) + "/Play");
  // The row shows its pause button once its track has loaded, so the clip is compared only after
  // that.
  player.WaitFor(UnlockedKey(1) + "/Pause");
  EXPECT_NE(audio->Music(), first);
  EXPECT_EQ(CountRows(Status::Plaing), 1);
  EXPECT_EQ(RuntimeGameConfig::MusicItemKey, UnlockedKey(1));

  player.Fling("MusicList/Title", {700, 0});
  player.WaitUntilGone("MusicList");
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(2)).front());
  player.Tap("TopBar/Music");
  player.WaitFor("MusicList/Pause");
  player.Back();
  player.WaitUntilGone("MusicList");
  // Back must close the list alone and leave the picture open.
  EXPECT_TRUE(IsInScene(GameEnums::Scenes::Viewer));
}

TEST_F(MusicJourney, ATrackThatFailsToLoadCanBeTriedAgain) {
  OpenListWithTwoTracksDue();
  // A reference into the catalogue, so that swapping the file name changes what the game loads,
  // and putting it back below makes the second try succeed.
  std::string& file = state->Musics()->GetItem(UnlockedKey(0))->Sound;
  const std::string goodFile = std::exchange(file, "missing.ogg");
  player.Tap(UnlockedKey(0) + "/Play");
  player.Tap("SystemPrompt/Button0");
  EXPECT_EQ(CountRows(Status::Unlocked), 2);
  EXPECT_FALSE(player.Sees("MusicList/Spinner"));
  EXPECT_EQ(RuntimeGameConfig::MusicItemKey, "");

  file = goodFile;
  player.Tap(UnlockedKey(0) + "/Play");
  WaitForMusic();
}

}  // namespace
}  // namespace Kavento::Faceton
