// The game passes over a missing clip, effect or sound in silence, so the sample tables are held to their art here.
#include <gtest/gtest.h>

#include "engine/res/res_manager.h"
#include "game/battle/model_paths.h"
#include "game/battle/skill_effect.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "host/render/clip_player.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Constructing the fixture loads the sample tables, so each test body starts with them in place.
class SampleContent : public EngineTest {
protected:
    SampleContent() { LoadSampleTables(); }

    /// The model, and a clip for every action up to `last`.
    static void ExpectActor(ModelType kind, const Value& shape, ActionType last) {
        // Model and clips are reported with EXPECT, so one run lists all the gaps of an actor
        // instead of ending at the first.
        ResManager& resources = ResManager::Inst();
        EXPECT_TRUE(resources.LoadRes<Node>(ResType::Prefab, ModelPath(kind, shape), false)) << ModelPath(kind, shape);
        // The loop runs through the enumerators by value, from Stand to `last` inclusive.
        // Reordering ActionType therefore changes which clips are demanded.
        for (ActionType action = ActionType::Stand; action <= last; action = EnumOffset(action, 1)) {
            // A clip is looked up under the spelling of its enumerator, so renaming an action also
            // means renaming its clip in each model's folder.
            const std::string clip = ClipFolder(kind, shape).append(EnumName(action));
            EXPECT_TRUE(resources.LoadRes<gfx::AnimationClip>(ResType::Animation, clip, false)) << clip;
        }
    }
};

TEST_F(SampleContent, EveryHeroAndMonsterCanActAndEveryFighterHasItsRows) {
    for (const JobType job : {JobType::RenZu, JobType::XianZu, JobType::MoZu}) {
        for (const SexType sex : {SexType::Female, SexType::Male}) {
            ExpectActor(ModelType::Characters, PlayerUnit::PlainModelID(job, sex), ActionType::Mount);
        }
    }
    for (const DCMonster* monster : DataConfigFactory::GetAllMonster()) {
        // A monster without a shape has no model to look for, but its skills are still checked
        // below.
        if (!monster->shape.empty()) ExpectActor(ModelType::Attackers, monster->shape, ActionType::Show);
        for (const u32 skillID : DataConfigExtraFactory::GetMonsterEx(monster->id)->skillList) {
            EXPECT_TRUE(DataConfigFactory::GetSkill(skillID)) << monster->name << " uses skill " << skillID;
        }
    }
    for (const DCSceneRule* rule : DataConfigFactory::GetAllSceneRule()) {
        for (const MonsterData& foe : DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index)->monsters) {
            EXPECT_TRUE(DataConfigFactory::GetMonster(foe.id)) << rule->name << " fields monster " << foe.id;
        }
    }
}

// An effect that ends first takes its hit with it.
TEST_F(SampleContent, EverySkillHasItsSoundAndAnEffectThatOutlastsItsHit) {
    GameResManager& resources = GameResManager::Inst();
    EXPECT_TRUE(resources.LoadSkillEffect("1027"));
    for (const DCSkill* skill : DataConfigFactory::GetAllSkill()) {
        SCOPED_TRACE(skill->name);
        EXPECT_TRUE(skill->soundRes.empty() || resources.LoadSound(skill->soundRes));
        // A skill without an effect has no lifetime to compare.
        if (skill->startEffect.empty()) continue;
        const Ref<Node> effect = resources.LoadSkillEffect(skill->startEffect);
        // The next line dereferences the effect, so a missing one ends the test here and the
        // skills after it go unchecked.
        ASSERT_TRUE(effect);
        // The comparison is strict: an effect that ends exactly at the hit's time fails too.
        EXPECT_GT(SkillEffect::LifetimeOf(*effect), skill->eventTime);
    }
}

}  // namespace
}  // namespace ombrix
