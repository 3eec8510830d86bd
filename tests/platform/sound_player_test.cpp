/*
 * Plays clips on a headless engine and checks the log handed over by takePlayed and how long
 * isPlaying holds.
 */
#include "platform/sound_player.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class SoundPlayerTest : public EngineTest {};

TEST_F(SoundPlayerTest, PlaysAreLoggedAndLastTheirClipLength) {
    // The log is static, so entries left by earlier code are taken out first.
    SoundPlayer::takePlayed();
    auto& player = makeObject("Audio").addBehaviour<SoundPlayer>();
    player.play();  // no clip: nothing
    EXPECT_TRUE(SoundPlayer::takePlayed().empty());
    engine->setHeadlessStep(0.1f);
    player.volume = 0.5f;
    player.playOneShot(SoundRef{"hit"}, 0.25f);
    EXPECT_TRUE(player.isPlaying());
    // 3 x 0.1 s = 0.3 s, past the 0.25 given above.
    frames(3);
    EXPECT_FALSE(player.isPlaying());
    auto played = SoundPlayer::takePlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "hit");
    EXPECT_EQ(played[0].volume, 0.5f);
}

}  // namespace
}  // namespace cg::test
