#include "engine/core/engine_root.h"

#include <thread>

#include "engine/core/fps.h"
#include "engine/core/script_type.h"
#include "engine/event/system_event_type.h"
#include "engine/res/res_manager.h"
#include "engine/time/ombrix_time.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/scene/scene.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using RootTest = EngineTest;

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, "");
}

Callback Tracing(std::string word) {
    return [word] { trace += word; };
}

struct TracingEntry {
    void OnCreate() { trace += "create "; }
    void OnStart() { trace += "start "; }
    void OnFixedStep() { trace += "step "; }
    void OnFrame() { trace += "frame "; }
    void OnLateFrame() { trace += "after "; }
    void OnQuit() { trace += "quit "; }
    void OnDestroy() { trace += "destroy "; }
};

const bool kListed = ScriptType::Register<TracingEntry>("Elsewhere", "Tracing",
                                                        {
                                                            {"OnCreate", &TracingEntry::OnCreate},
                                                            {"OnStart", &TracingEntry::OnStart},
                                                            {"OnFixedStep", &TracingEntry::OnFixedStep},
                                                            {"OnFrame", &TracingEntry::OnFrame},
                                                            {"OnLateFrame", &TracingEntry::OnLateFrame},
                                                            {"OnQuit", &TracingEntry::OnQuit},
                                                            {"OnDestroy", &TracingEntry::OnDestroy},
                                                        });

TEST_F(RootTest, DrivesAnEntryFoundInAnyModuleInFrameOrder) {
    Scene::Inst().Quit();
    OmbrixEngineRoot::Launch({.entryName = "Tracing"});
    EXPECT_THAT(TakeLog(console::Level::Warning),
                Contains(EndsWith("can not find game entry[Tracing], try to find all assemblies.")));
    Step(0);
    EXPECT_EQ(TakeTrace(), "create start frame after ");

    AddListener<SystemEventType::AcrossDay>(this, [] { trace += "day "; });
    StepTo("2019-06-10 23:59:59");
    Step(990);
    TakeTrace();
    TimerManager::Inst().AddListener(Tracing("timer "), 0, 1);
    OmbrixLateCall::Call(Tracing("call "));
    Step(20);
    Scene::Inst().Quit();
    EXPECT_EQ(TakeTrace(), "step call timer day frame after quit destroy ");
}

TEST_F(RootTest, WithoutItsEntryItLogsAndRunsNoLateCalls) {
    Scene::Inst().Quit();
    OmbrixEngineRoot::Launch({.entryName = "Absent"});
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Ombrix engine root can not find game entry[Absent].")));
    OmbrixLateCall::Call(Tracing("call"));
    Step();
    EXPECT_EQ(TakeTrace(), "");
    OmbrixLateCall::RunAll();  // else the next root would run it
    EXPECT_EQ(TakeTrace(), "call");

    TakeLog(console::Level::Warning);
    Scene::Inst().Quit();
    OmbrixEngineRoot::Launch({.entryName = ""});
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "none was asked for";
    EXPECT_THAT(TakeLog(console::Level::Warning), IsEmpty());
}

TEST_F(RootTest, ALateCallsOwnPostsJoinThePassButAnotherThreadsWait) {
    OmbrixLateCall::Call([] {
        trace += "a";
        std::jthread([] { OmbrixLateCall::Call(Tracing("w")); }).join();
        OmbrixLateCall::Call(Tracing("c"));
    });
    OmbrixLateCall::Call(Callback());
    OmbrixLateCall::Call(Tracing("b"));
    Step();
    EXPECT_EQ(TakeTrace(), "abc");
    Step();
    EXPECT_EQ(TakeTrace(), "w");
}

TEST_F(RootTest, AFailingLateCallNeitherRepeatsNorLosesOthers) {
    OmbrixLateCall::Call(Tracing("a"));
    OmbrixLateCall::Call([] { throw std::runtime_error("broken"); });
    OmbrixLateCall::Call(Tracing("b"));
    Step();
    OmbrixLateCall::Call(Tracing("c"));
    Step();
    EXPECT_EQ(TakeTrace(), "abc");
    EXPECT_EQ(TakeLog(console::Level::Fault).size(), 1u);
}

TEST_F(RootTest, RaisesTheCalendarEventsOncePerChange) {
    AddListener<SystemEventType::AcrossYear>(this, [] { trace += "Y"; });
    AddListener<SystemEventType::AcrossMonth>(this, [] { trace += "M"; });
    AddListener<SystemEventType::AcrossDay>(this, [] { trace += "D"; });
    AddListener<SystemEventType::AcrossWeek>(this, [] { trace += "W"; });
    AddListener<SystemEventType::AcrossCompleted>(this, [](u32 ts) { trace += ts == OmbrixTime::timestamp() ? "." : "?"; });

    const std::pair<const char*, const char*> steps[] = {
        {"2019-06-10 23:59:59", ""},    {"2019-06-11 00:00:00", "D."},    {"2019-06-16 23:59:59", "D."},
        {"2019-06-17 00:00:00", "DW."}, {"2020-06-17 00:00:00", "YMDW."}, {"2020-06-30 12:00:00", "DW."},
        {"2020-07-01 00:00:00", "MD."},
    };
    for (const auto& [time, events] : steps) {
        StepTo(time);
        Step();
        EXPECT_EQ(TakeTrace(), events) << time;
    }

    OmbrixTime::SetServerTime(LocalTime("2020-06-28 12:00"));
    Step();
    EXPECT_EQ(TakeTrace(), "MDW.") << "the first synchronisation may step back";
}

TEST_F(RootTest, ReportsASceneLoadAndSurvivesIt) {
    const Ref<Node> old = Node::Create("Harbour");
    Assets::Provide("Scenes/Harbour", std::make_shared<Template>(*old));
    ResManager::Inst().LoadScene(
        "Harbour", [] { trace += "done"; }, [](u32 percent) { trace += std::to_string(percent) + " "; });
    StepFor(500);
    EXPECT_EQ(TakeTrace(), "90 done");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Inst().TryFind("OmbrixEngineRoot"));

    EXPECT_EQ(ResManager::Inst().resourceCount(), 1);
    ResManager::Inst().DestoryScene("Harbour");
    EXPECT_EQ(ResManager::Inst().resourceCount(), 0);
}

TEST_F(RootTest, CountsFramesPerSecond) {
    StepFor(960);
    EXPECT_EQ(OmbrixFPS::fps(), 0);
    StepFor(1040);
    EXPECT_EQ(OmbrixFPS::fps(), 25);
}

}  // namespace
}  // namespace ombrix
