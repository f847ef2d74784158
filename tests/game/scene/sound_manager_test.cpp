/*
 * Checks which sounds keep playing when SoundManager starts new ones, and how they are muted. The
 * manager returns no handle here, so the tests look for playing audio sources among the scene's
 * root nodes. Sounds that lack a sample are given the login music's template.
 */
#include "game/scene/sound_manager.h"

#include "host/assets/assets.h"
#include "host/audio/audio_source.h"
#include "host/scene/scene.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::SizeIs;

class SoundTest : public EngineTest {
protected:
    /// Lends a sample sound's template to another name.
    static void Alias(const std::string& name) {
        Assets::Provide("Prefabs/Sounds/" + name, Assets::LoadAny("Prefabs/Sounds/Bgm@Login"));
    }

    // Steps once before looking, so that sounds just started or replaced have settled. Each call
    // therefore moves time on a little. The result follows the order of the scene's roots.
    std::vector<Ref<AudioSource>> Playing() {
        Step(1);
        std::vector<Ref<AudioSource>> sources;
        for (const Node* root : Scene::Inst().roots()) {
            const Ref<AudioSource> source = root->Get<AudioSource>();
            if (source && source->isPlaying()) sources.push_back(source);
        }
        return sources;
    }

    SoundManager& sounds = SoundManager::Inst();
};

TEST_F(SoundTest, MusicAndVoicesReplaceTheirOwnKindAndShoutsNothing) {
    Alias("NPC@NiuMoWang");
    // Playing both twice would give four sources if a new sound did not stop the last one of its
    // kind.
    for (int time = 0; time < 2; ++time) {
        sounds.PlayBgm(SoundType::Login);
        sounds.PlayNpcSound(SoundType::NiuMoWang);
    }
    ASSERT_THAT(Playing(), SizeIs(2));
    EXPECT_TRUE(Playing()[0]->loop);
    EXPECT_EQ(Playing()[0]->volume, 0.5f);

    sounds.Play(SoundGroup::Attack, SoundType::NiuMoWang);
    EXPECT_THAT(Playing(), SizeIs(3));
    sounds.PlayBgm(SoundType::BgmMax);  // there is no such music
    // The old music is stopped even though nothing takes its place; the voice and the shout go on.
    EXPECT_THAT(Playing(), SizeIs(2));
}

TEST_F(SoundTest, ASkillWithoutASoundSwishesAndCallsBackWhenItIsOver) {
    // The row for skill 5 has no sound column, which leads to the common attack sound.
    LoadTables({{"skill", "id\n5"}});
    bool isOver = false;
    sounds.Play(SoundGroup::Skill, SoundType::Skill, 5, false, [&] { isOver = true; });

    ASSERT_THAT(Playing(), SizeIs(1));
    EXPECT_EQ(Playing()[0]->node().name(), "Skill@CommonAttack");
    // The callback must wait for the sound's end and not fire when it starts.
    EXPECT_FALSE(isOver);
    EXPECT_TRUE(StepUntil([&] { return isOver; }, 2'000));
}

TEST_F(SoundTest, MusicAndEffectsAreMutedApart) {
    // Relies on the music being started first, so that it comes before the effect in the list.
    const auto muted = [&] { return std::pair(Playing().at(0)->mute, Playing().at(1)->mute); };
    // The setting is in place before anything plays, so the music must start out muted without a
    // call to the mute methods.
    PlayerUnit& player =
        GiveMainPlayer({.numericals = {{NumericalType::ClientSaveValues, ClientSaveType::CloseVoice, 1}}});
    sounds.PlayBgm(SoundType::Login);
    sounds.Play(SoundGroup::UI, SoundType::LevelUp);
    EXPECT_EQ(muted(), std::pair(true, false));

    player.SetNumerical(NumericalType::ClientSaveValues, ClientSaveType::CloseSoundEffect, 1);
    sounds.SetSoundEffectMute(false);
    sounds.SetBgmMute(false);
    EXPECT_EQ(muted(), std::pair(false, true));
}

}  // namespace
}  // namespace ombrix
