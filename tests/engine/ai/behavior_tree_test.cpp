/*
 * Runs a repeating behaviour tree frame by frame and checks its status after each pass. The tree
 * is a selector whose conditional task draws a number, which picks one of three children: one that
 * succeeds, one that fails and a walk that stays running until an event ends it. The remaining
 * tests cover the tick limit of the AI manager, and `ContinueAction` and `SharedGameUnit` without
 * a tree.
 */
#include "engine/ai/ai_system.h"
#include "engine/ai/ai_tasks.h"
#include "engine/ai/shared_game_unit.h"
#include "engine/unit/game_unit.h"
#include "host/scene/scene.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using enum ai::TaskStatus;

/// Runs from its first tick until it hears "Arrived" with its own number.
struct Walk final : ContinueAction {
    void OnAwake() override {
        // Any other number leaves the walk running. The argument must be an int, as `any_cast`
        // throws on other types.
        owner().RegisterEvent("Arrived", this, [this](const ai::EventArgs& args) {
            if (std::any_cast<int>(args.at(0)) == 7) _currentStatus = Success;
        });
    }
    ai::TaskStatus OnContinueUpdate() override {
        // Goes up once per walk, not once per tick, because a running `ContinueAction` is not
        // asked again.
        ++departures;
        return Running;
    }
    void OnEnd() override { ++ends; }

    int departures = 0;
    int ends = 0;
};

class BehaviorTreeTest : public EngineTest {
protected:
    BehaviorTreeTest() {
        const auto selector = std::make_shared<SwitchSelector>();
        selector->conditionalTask = choice;
        // The order of the children gives their numbers: 0 succeeds, 1 fails, 2 walks.
        selector->AddChild(std::make_shared<EmptySuccess>());
        selector->AddChild(std::make_shared<EmptyFailure>());
        selector->AddChild(walk);
        tree->SetRoot(selector);
        tree->repeats = true;
    }

    // `below` itself is not drawn, so (0, 2) gives 0 or 1. An empty range gives its lower end: (2,
    // 2) gives 2.
    void ChooseAmong(int from, int below) {
        choice->randMin->value = from;
        choice->randMax->value = below;
    }

    std::shared_ptr<SwitchState> choice = std::make_shared<SwitchState>();
    std::shared_ptr<Walk> walk = std::make_shared<Walk>();
    Ref<ai::BehaviorTree> tree = Node::Create("Monster")->Add<ai::BehaviorTree>();
};

TEST_F(BehaviorTreeTest, EachPassRunsOneRandomChildAndEndsAsItDoes) {
    ChooseAmong(0, 2);
    std::set<int> chosen;
    // With even draws, the chance that 20 passes miss one of the two children is 2 / 2^20, about
    // one in 500,000.
    for (int pass = 0; pass < 20; ++pass) {
        Step();
        chosen.insert(choice->state());
        EXPECT_EQ(tree->status(), choice->state() == 0 ? Success : Failure);
    }
    EXPECT_THAT(chosen, testing::ElementsAre(0, 1));

    // The only number to draw is 5, and there is no such child, so the pass fails.
    ChooseAmong(5, 6);
    Step();
    EXPECT_EQ(tree->status(), Failure);
}

TEST_F(BehaviorTreeTest, ARunningChildGoesOnUntilAnEventEndsItOrTheTreeStops) {
    ChooseAmong(2, 2);
    Step();
    // Had the selector drawn again while the walk was running, it would now pick child 1 and the
    // status would be Failure.
    ChooseAmong(1, 1);
    StepFor(200);
    EXPECT_EQ(tree->status(), Running);
    EXPECT_EQ(walk->departures, 1);

    OmbrixAISystem::SendEvent("Arrived", 7);
    Step();
    EXPECT_EQ(tree->status(), Success);
    EXPECT_TRUE(choice->HasCompleted());

    ChooseAmong(2, 2);
    Step();
    tree->SetActive(false);
    EXPECT_EQ(walk->departures, 2);
    // One end comes from the event, the other from switching the tree off in mid-walk.
    EXPECT_EQ(walk->ends, 2);
}

TEST_F(BehaviorTreeTest, TheLimitThinsOutTicksAndTheirHooks) {
    std::string heard;
    OmbrixAISystem::SetAIUpdateBeginHandler([&] { heard += '('; });
    OmbrixAISystem::SetAIUpdateEndHandler([&] { heard += ')'; });
    // Of six frames, a limit of 10 lets two tick, while 0 and 60 let all six. A skipped frame
    // calls neither hook, so the brackets stay paired.
    for (const auto& [limit, ticks] : {std::pair(10u, "()()"), {0u, "()()()()()()"}, {60u, "()()()()()()"}}) {
        Scene::Inst().GetAll<AIManagerComponent>().at(0)->SetMaxFrame(limit);
        StepFor(6 * kFrameMilliseconds);
        EXPECT_EQ(std::exchange(heard, {}), ticks) << limit;
    }
}

TEST(ContinueActionTest, OnceRunningItIsNotAskedAgainUntilItHasSucceeded) {
    struct Scripted final : ContinueAction {
        ai::TaskStatus OnContinueUpdate() override { return answers.at(asked++); }
        void Succeed() { _currentStatus = Success; }

        std::vector<ai::TaskStatus> answers{Failure, Running, Failure};
        size_t asked = 0;
    } action;

    // The first two updates take Failure and Running from the script; the other two repeat Running
    // without asking, which leaves `asked` at 2.
    for (const ai::TaskStatus expected : {Failure, Running, Running, Running}) EXPECT_EQ(action.OnUpdate(), expected);
    EXPECT_EQ(action.asked, 2u);
    action.Succeed();
    // Success is handed out once. The next update asks again and gets the third answer.
    EXPECT_EQ(action.OnUpdate(), Success);
    EXPECT_EQ(action.OnUpdate(), Failure);
    EXPECT_EQ(action.asked, 3u);
}

TEST(SharedGameUnitTest, TakesOnlyAUnitOrNothing) {
    StaticGameUnit unit;
    unit.Init(4);
    SharedGameUnit target;
    target.SetValue(Ref<IGameUnit>(unit));
    // The refused value must not disturb the old one: the unit is still there on the next line.
    EXPECT_THROW(target.SetValue(4), std::bad_any_cast);
    EXPECT_EQ(target.ToString(), "StaticGameUnit[4]");
    target.SetValue(nullptr);
    EXPECT_FALSE(target.value);
}

}  // namespace
}  // namespace ombrix
