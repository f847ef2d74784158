#include "engine/core/engine_root.h"

#include "engine/ai/ai_system.h"
#include "engine/anim/animation_event_manager.h"
#include "engine/camera/camera_manager.h"
#include "engine/core/common_helper.h"
#include "engine/core/debug.h"
#include "engine/core/fps.h"
#include "engine/core/script_type.h"
#include "engine/event/system_event_type.h"
#include "engine/input/ombrix_input.h"
#include "engine/render/render_manager.h"
#include "engine/res/res_manager.h"
#include "engine/storage/storage_component.h"
#include "engine/time/ombrix_time.h"
#include "host/assets/scene_loader.h"
#include "host/base/numbers.h"
#include "host/system/worker.h"

namespace ombrix {

Ref<OmbrixEngineRoot> OmbrixEngineRoot::Launch() {
    return Launch({});
}

Ref<OmbrixEngineRoot> OmbrixEngineRoot::Launch(Settings settings) {
    if (!_inst) Node::Create("OmbrixEngineRoot")->Add<OmbrixEngineRoot>(std::move(settings));
    return _inst;
}

void OmbrixEngineRoot::OnCreate() {
    _inst = this;
    OmbrixTime::SetTimeScale(1);
    OmbrixInput::Init();
    ResManager::Inst().SetLevelLoader([root = _inst](const std::string& name, auto complete, auto progress) {
        root->LoadScene(name, std::move(complete), std::move(progress));
    });
    Init();
    Forward("OnCreate");
}

void OmbrixEngineRoot::OnStarted() {
    OmbrixFPS::Start();
    Forward("OnStart");
}

void OmbrixEngineRoot::OnFixedStep() {
    Forward("OnFixedStep");
}

void OmbrixEngineRoot::OnFrame() {
    LateCall();
    CameraManager::Inst().Update();
    OmbrixInput::Update();
    OmbrixFPS::Update();
    OmbrixDebug::Update();
    TimerManager::Inst().Update();
    RenderManager::Inst().Update();
    OmbrixAnimationEventManager::Inst().Update();
    CalcTime();
    OnLevelLoading();
    Forward("OnFrame");
}

void OmbrixEngineRoot::OnLateFrame() {
    RenderManager::Inst().LateUpdate();
    Forward("OnLateFrame");
}

void OmbrixEngineRoot::OnGui() {
    Forward("OnGui");
}

void OmbrixEngineRoot::OnQuit() {
    Forward("OnQuit");
    OmbrixDebug::Destroy();
}

void OmbrixEngineRoot::OnDestroy() {
    Forward("OnDestroy");
}

void OmbrixEngineRoot::Init() {
    _entryType = FindEntryType();
    if (_entryType == nullptr) return;
    _gameEntry = _entryType->create();
    node().Add<AIManagerComponent>()->SetMaxFrame(_settings.aiMaxFrame);
    node().Add<OmbrixStorageComponent>();
    node().KeepAcrossScenes();
}

const ScriptType* OmbrixEngineRoot::FindEntryType() const {
    const std::string& name = _settings.entryName;
    if (name.empty()) return nullptr;
    for (const std::string_view module : {ScriptType::kGameModule, ScriptType::kDefaultModule}) {
        if (const ScriptType* type = ScriptType::Find(module, name)) return type;
    }
    OmbrixDebug::Warning("Ombrix engine root can not find game entry[{0}], try to find all assemblies.", name);
    const ScriptType* type = ScriptType::FindAnywhere(name);
    if (type == nullptr) OmbrixDebug::Error("Ombrix engine root can not find game entry[{0}].", name);
    return type;
}

void OmbrixEngineRoot::Forward(std::string_view operation) const {
    if (!_gameEntry) return;
    if (const ScriptMethod* method = CommonHelper::GetMethod(*_entryType, operation, false)) {
        method->call(_gameEntry.get());
    }
}

void OmbrixEngineRoot::LateCall() const {
    if (!_gameEntry) return;
    sys::SyncWithWorkers();
    OmbrixLateCall::RunAll();
}

// Compares with the previous check, so a clock that jumps over several days, or back, raises each event once.
void OmbrixEngineRoot::CalcTime() {
    const u32 now = OmbrixTime::timestamp();
    const u32 last = std::exchange(_lastCalcTime, now);
    if (last == 0 || last == now || !OmbrixTime::HasAcrossDay(last, now)) return;

    if (OmbrixTime::HasAcrossYear(last, now)) Dispatch<SystemEventType::AcrossYear>(now);
    if (OmbrixTime::HasAcrossMonth(last, now)) Dispatch<SystemEventType::AcrossMonth>(now);
    Dispatch<SystemEventType::AcrossDay>(now);
    if (OmbrixTime::HasAcrossWeek(last, now)) Dispatch<SystemEventType::AcrossWeek>(now);
    Dispatch<SystemEventType::AcrossCompleted>(now);
}

void OmbrixEngineRoot::LoadScene(const std::string& name, std::function<void()> complete,
                                 std::function<void(u32)> progress) {
    SceneLoader::OnLoaded(this, [this](const std::string&) { OnSceneLoaded(); });
    _level = {SceneLoader::LoadAsync(name), std::move(complete), std::move(progress)};
}

void OmbrixEngineRoot::OnLevelLoading() {
    if (!_level.operation || !_level.progress) return;
    const u32 percent = SaturateCast<u32>(_level.operation->progress * 100);
    if (std::exchange(_level.lastPercent, percent) == percent) return;
    const auto progress = _level.progress;  // it may start another load
    progress(percent);
}

void OmbrixEngineRoot::OnSceneLoaded() {
    const LevelLoad finished = std::exchange(_level, {});
    if (finished.complete) finished.complete();
}

}  // namespace ombrix
