/*
 * Gives the scene tests a component that logs each hook it receives and a fixture that gathers
 * console output as faults. A test plants actions in a probe, runs frames, then takes the log and
 * the faults. Both are emptied when taken, and faults left over at the end fail the test.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "host/base/log.h"
#include "host/scene/scene.h"

namespace ombrix {

/// Writes down its hooks as "node.hook", and lets a test act from inside one.
class Probe : public Component {
public:
    static inline std::vector<std::string> calls;
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::map<std::string, std::function<void()>> during;

private:
    void Note(const std::string& hook) {
        // Logged before the action runs, so the entry stands even if the action throws, and comes
        // before whatever the action causes.
        calls.push_back(node().name() + '.' + hook);
        if (during.contains(hook)) during[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnStarted() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public testing::Test {
protected:
    ~SceneTest() override {
        // The actions refer to locals of the finished test body, and Clear may still run destroy
        // hooks, so they must go first.
        for (const Ref<Probe>& probe : scene.GetAll<Probe>(true)) probe->during.clear();
        scene.Clear();
        Probe::calls.clear();
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    static Ref<Probe> Spawn(std::string name, Ref<Node> parent = {}) {
        return Node::Create(std::move(name), parent)->Add<Probe>();
    }

    /// Too short for a fixed step.
    void ShortFrame() { scene.RunFrame(0.001); }

    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    Scene& scene = Scene::Inst();
    std::vector<std::string> faults;
    // Declared after faults, which it writes to, so it is destroyed before them.
    console::Capture capture{[this](console::Level, std::string_view text) { faults.emplace_back(text); }};
};

}  // namespace ombrix
