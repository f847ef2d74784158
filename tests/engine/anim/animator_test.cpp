/*
 * Plays a model with two animator states by hand and records the animation events it fires. The
 * fixture builds the controller and the model with its event table, provides them as assets and
 * then has the managers create the animated object from them. Each test moves time on with
 * `Advance`, which returns the names heard since the last call. The tests cover loops, critical
 * events, callbacks that withdraw, conditions and the clip table.
 */
#include "engine/anim/animation_manager.h"
#include "engine/anim/animation_object.h"
#include "engine/core/string_extension.h"
#include "engine/render/render_manager.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = OmbrixAnimEventConditionMode;
using ParamType = OmbrixAnimEventConditionParamType;

/// An event whose parameter is its name.
OmbrixAnimationEvent EventAt(float time, const std::string& name, bool critical = false) {
    OmbrixAnimationEvent event;
    event.SetEventName(name);
    event.normalizedTime = time;
    event.paramType = OmbrixAnimEventParamType::String;
    event.stringParam = name;
    event.critical = critical;
    return event;
}

/// A model with the one-second states Run, which loops, and Attack. Its animator moves only through `Advance`.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Assets::Clear();  // what a test before this one built in, such as a clip table
        const auto controller = std::make_shared<gfx::AnimatorController>();
        auto& states = controller->layers.emplace_back().states = {{.name = "Run"}, {.name = "Attack", .tag = "Fight"}};
        // With clips of one second, the seconds passed to `Advance` equal the normalized times of
        // the events.
        for (auto& state : states) state.clip.length = 1;
        states.front().clip.loops = true;
        Assets::Provide("Animations/Hero", controller);

        const Ref<Node> source = Node::Create("Hero");
        source->Add<gfx::Animator>();
        source->Add<OmbrixAnimationEventContainer>()->data = {
            {0,
             gfx::Animator::HashOf("Base Layer.Run"),
             {EventAt(0, "left"), EventAt(0.5f, "right"), EventAt(1, "lap")}},
            {0, gfx::Animator::HashOf("Base Layer.Attack"), {EventAt(0.6f, "shout"), EventAt(0.8f, "hit", true)}}};
        // The same node serves under two paths, as the model and as the source of its events. Both
        // must be provided before the object is created and given its events below.
        for (const char* path : {"Prefabs/Hero", "Prefabs/AnimEvents/Hero"}) {
            Assets::Provide(path, std::make_shared<Template>(*source));
        }

        _model = RenderManager::Inst().CreateRenderAnimationObject("Hero");
        hero = _model->animator();
        // At speed 0 the frames stepped by the engine leave the animator where it is, so the times
        // in the tests stay exact.
        hero->SetSpeed(0);
        EXPECT_TRUE(manager.SetAnimationObjectController(hero->id(), "Hero"));
        EXPECT_TRUE(manager.SetAnimationObjectEvent(hero->id(), "Hero"));
        hero->SetEvent({}, [this](u32, const Value& name, const Args&) { heard.push_back(name.ToString()); }, {});
    }
    // The render manager outlives the test, so the test removes the model it made.
    ~AnimatorTest() override { RenderManager::Inst().RemoveRenderObject(_model); }

    // The speed is 1 only for the one direct update. It goes back to 0 before `Step`, which would
    // otherwise add the time of a frame.
    std::vector<std::string> Advance(float seconds) {
        hero->SetSpeed(1);
        hero->owner()->Update(seconds);
        hero->SetSpeed(0);
        Step();
        return std::exchange(heard, {});
    }

    AnimationManager& manager = AnimationManager::Inst();
    std::shared_ptr<IAnimationObject> hero;
    std::vector<std::string> heard;

private:
    Ref<RenderAnimationObject> _model;
};

TEST_F(AnimatorTest, ALoopFiresWhatItPassesButNotForPassesSkippedWhole) {
    EXPECT_THAT(Advance(0.8f), ElementsAre("left", "right"));
    // From 0.8 to 1.1 the clip passes its end and starts over, so "lap" at 1 comes before "left"
    // at 0 of the next pass.
    EXPECT_THAT(Advance(0.3f), ElementsAre("lap", "left"));
    // Without new time nothing fires, not even an event already reached.
    EXPECT_THAT(Advance(0), IsEmpty());
    // From 1.1 to 4.2: the rest of the pass under way gives "right" and "lap", the two full passes
    // from 2 to 4 are skipped, and the new one gives "left".
    EXPECT_THAT(Advance(3.1f), ElementsAre("right", "lap", "left"));
}

TEST_F(AnimatorTest, ACriticalEventFiresOnceWhetherOrNotItsStateIsCutOff) {
    hero->Play("Attack");
    EXPECT_THAT(Advance(0.5f), IsEmpty());
    hero->Play("Run");
    // Attack was left at 0.5, before both of its events. The plain "shout" at 0.6 is lost, but the
    // critical "hit" at 0.8 is still delivered, after the first event of Run.
    EXPECT_THAT(Advance(0.05f), ElementsAre("left", "hit"));

    hero->Play("Attack");
    EXPECT_THAT(Advance(0.7f), ElementsAre("shout"));
    // The time is now 0.7 + 0.5 = 1.2, past the end of a state that does not loop, and "hit" has
    // fired in the normal way.
    EXPECT_THAT(Advance(0.5f), ElementsAre("hit"));
    EXPECT_THAT(Advance(0.1f), IsEmpty());
    hero->Play("Run");
    // Leaving the state must not deliver "hit" a second time.
    EXPECT_THAT(Advance(0.05f), ElementsAre("left"));
}

TEST_F(AnimatorTest, TheCallbackGetsNameContextAndItsOwnArgumentsAndMayWithdraw) {
    const auto hearOnce = [&](u32 name, const Value& parameter, const Args& own) {
        heard.push_back(own.Get<std::string>(0) + parameter.ToString());
        // A forced dispatch brings no parameter and belongs to no event of the table, so the
        // checks below do not apply to it.
        if (parameter.empty()) return;
        EXPECT_EQ(name, StringExtension::GetHash("shout"));
        EXPECT_EQ(OmbrixAnimationEvent::Context.tagHash, gfx::Animator::HashOf("Fight"));
        EXPECT_EQ(OmbrixAnimationEvent::Context.current->eventName(), "shout");
        // Withdrawing in the middle of a dispatch must work. The advance to 0.9 also passes "hit"
        // at 0.8, yet nothing is heard after "shout", although "hit" is critical.
        hero->ClearEvent();
    };
    hero->SetEvent({}, hearOnce, {"own:"});
    hero->ForceDispatchEvent(7);
    hero->Play("Attack");
    EXPECT_THAT(Advance(0.9f), ElementsAre("own:", "own:shout"));
}

TEST_F(AnimatorTest, ConditionsCompareByTheParametersType) {
    hero->SetInteger("Combo", 2);
    hero->SetFloat("Speed", 1.5f);
    hero->SetBool("Armed", true);
    // The type decides which number counts: a float is compared with the fourth value, an int with
    // the fifth. Combo is 2, so "at least 2" holds and "less than 2" does not.
    const std::pair<OmbrixAnimationEventConditionEntry, bool> cases[] = {
        {{"Combo", ParamType::Int, Mode::GreaterEqualThan, 0, 2}, true},
        {{"Combo", ParamType::Int, Mode::LessThan, 0, 2}, false},
        {{"Speed", ParamType::Float, Mode::GreaterThan, 2}, false},
        {{"Speed", ParamType::Float, Mode::Equal, 2}, true},
        {{"Armed", ParamType::Boolean, Mode::NotEqual, 0, 0, false}, false},
        {{"", ParamType::Int, Mode::Equal, 0, 9}, true}};
    for (const auto& [entry, holds] : cases) {
        EXPECT_EQ(OmbrixAnimationEventCondition{{entry}}.Test(*hero->owner()), holds) << entry.conditionParam;
    }
}

TEST_F(AnimatorTest, TheClipTableKeepsTheFirstOfANameAndACutOneIsRefused) {
    const auto install = [&](const std::string& table) {
        Assets::Provide("Animations/Hero.ombrix", std::make_shared<BinaryAsset>(FromHex(table)));
        return manager.SetAnimationObjectController(hero->id(), "Hero");
    };
    // Both entries have the same name, and the numbers of the second are all zero, so the values
    // read further down can only come from the first.
    ASSERT_TRUE(install("0000  03 52756e 00000040 fdffffff 0000003f  03 52756e 00000000 00000000 00000000"));
    EXPECT_FALSE(install("0000  ff 52756e 00000000"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut short")));
    EXPECT_FALSE(manager.SetAnimationObjectController(hero->id(), "Nobody"));

    // Read after two refused calls, which shows that a failure leaves the earlier table in use.
    const AnimationData run = hero->GetAnimationData(StringExtension::GetHash("Run"));
    EXPECT_EQ(Vec3(run.totalDistance, run.moveDirection, run.totalTime), Vec3(2, -3, 0.5f));
    // An unknown name gives zeros, not an error.
    EXPECT_EQ(hero->GetAnimationData(1).totalTime, 0);
}

}  // namespace
}  // namespace ombrix
