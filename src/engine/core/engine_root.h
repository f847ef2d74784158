#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine_component.h"

namespace ombrix {

struct SceneLoad;
struct ScriptType;

/// The one component through which the host drives the client. Every frame it runs the engine's own steps in a fixed
/// order, then the game's.
///
/// It knows the game only by name: a class listed as a `ScriptType` with any of the operations "OnCreate", "OnStart",
/// "OnFixedStep", "OnFrame", "OnLateFrame", "OnGui", "OnQuit" and "OnDestroy".
class OmbrixEngineRoot : public OmbrixEngineComponent {
public:
    struct Settings {
        /// Empty for none: then the root runs the engine's own steps alone, as a benchmark of them wants.
        std::string entryName = "Ombrix.Root.Entry.GameEntry";
        /// Behaviour-tree ticks per second; 0 ticks them every frame.
        u32 aiMaxFrame = 0;
    };

    /// Starts the client: puts a root into the scene, unless there is one.
    static Ref<OmbrixEngineRoot> Launch();
    static Ref<OmbrixEngineRoot> Launch(Settings settings);

    /// Loads a host scene. A load that is under way is no longer reported.
    void LoadScene(const std::string& name, std::function<void()> complete, std::function<void(u32 percent)> progress);

private:
    friend class Node;

    struct LevelLoad {
        std::shared_ptr<const SceneLoad> operation;
        std::function<void()> complete;
        std::function<void(u32)> progress;
        u32 lastPercent = 0;
    };

    explicit OmbrixEngineRoot(Settings settings) : _settings(std::move(settings)) {}

    void OnCreate() override;
    void OnStarted() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGui() override;
    void OnQuit() override;
    void OnDestroy() override;

    void Init();
    const ScriptType* FindEntryType() const;
    void Forward(std::string_view operation) const;
    void LateCall() const;
    void CalcTime();
    void OnLevelLoading();
    void OnSceneLoaded();

    static inline Ref<OmbrixEngineRoot> _inst;

    Settings _settings;
    const ScriptType* _entryType = nullptr;
    std::shared_ptr<void> _gameEntry;
    LevelLoad _level;
    u32 _lastCalcTime = 0;
};

}  // namespace ombrix
