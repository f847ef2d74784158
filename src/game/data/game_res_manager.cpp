/*
 * Maps bare resource names to folder patterns, loads them through ResManager, and keeps per panel
 * a list of what was loaded on its behalf, so that one call can release it all. It also drives
 * table loading: the package is found on the calling thread, rows are read and then parsed on a
 * worker, and results return as late calls. When downloaded tables fail, they are dropped and the
 * same load starts over.
 */
#include "game/data/game_res_manager.h"

#include "engine/core/debug.h"
#include "engine/core/late_call.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/res/res_bytes.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_res_config.h"
#include "game/net/http_config.h"
#include "host/base/log.h"
#include "host/render/texture.h"
#include "host/scene/scene.h"
#include "host/system/worker.h"

namespace ombrix {
namespace {

// An empty name returns an empty reference before any path is built, so callers may pass an unset
// name. Otherwise the name fills {0}: "Sounds/{0}" with "click" loads "Sounds/click".
Ref<Node> LoadPrefab(std::string_view pattern, std::string_view name, bool clone) {
    if (name.empty()) return {};
    return ResManager::Inst().LoadRes<Node>(ResType::Prefab, Format(pattern, name), clone);
}

std::string_view PathPatternOf(UIPrefabType type) {
    switch (type) {
        case UIPrefabType::Common: return "UI/Common/{0}";
        case UIPrefabType::Component: return "UI/Components/{0}";
        case UIPrefabType::Item: return "UI/Items/{0}";
        case UIPrefabType::Panel: return "UI/Panels/{0}";
        default: return {};
    }
}

// Each folder ends in a slash because GetResRootPath only concatenates. Only iOS has a level per
// app version: version 1.2 would give "ios/1.2/". An unlisted platform adds nothing.
std::string PlatformFolder() {
    switch (OmbrixPlatform::runtimeType()) {
        case RuntimeType::PC:
        case RuntimeType::Editor: return std::string(GameResConfig::windowsPath);
        case RuntimeType::IOS: return Format("{0}{1}/", GameResConfig::iosPath, OmbrixPlatform::GetVersion());
        case RuntimeType::Android: return std::string(GameResConfig::androidPath);
        default: return {};
    }
}

using TableReport = std::function<void(bool hasError)>;

/// The worker's half of LoadDataTable. Throws when a step fails; a table that merely has no block is no failure, but
/// downloaded tables without any block are an emptied file.
void LoadTablesInSteps(bool downloaded, const std::function<void()>& stepDone) {
    OmbrixDebug::Log("start load data config table...");
    DataConfigFactory::Load();
    const DataConfigTablePool& pool = DataConfigTablePool::Inst();
    if (pool.damaged()) throw std::runtime_error("the package is damaged.");
    if (downloaded && pool.loadedTables() == 0) throw std::runtime_error("the package holds no table.");
    stepDone();

    OmbrixDebug::Log("start parse data config table...");
    // Must follow the table load, since the derived rows are parsed from the cells of rows already
    // in memory.
    DataConfigExtraFactory::Load();
    OmbrixDebug::Log("parse data config completed.");
    stepDone();
}

/// `reported` counts the steps that the callback has heard of, so that loading again after a repair repeats none.
void LoadTablesOnWorker(const TableReport& callback, const std::shared_ptr<int>& reported) {
    // Wraps the callback in a late call, so it never runs directly on the worker or inside the
    // call that started the load.
    const auto report = [callback](bool hasError) { OmbrixLateCall::Call([=] { callback(hasError); }); };

    // Finding the package goes through the resource cache, which the worker must not touch.
    DataConfigTablePool& pool = DataConfigTablePool::Inst();
    pool.Load();
    if (!pool.hasPackage()) return report(true);

    // `downloaded` is copied before the task starts, so the error branch judges the package this
    // run began with.
    sys::RunTask([callback, reported, report, downloaded = pool.downloaded()] {
        int steps = 0;
        try {
            LoadTablesInSteps(downloaded, [&] {
                // If parsing fails in the first run, `reported` is already 1. The second run then
                // passes step 1 silently and reports step 2, so the callback still hears of two
                // steps in total.
                if (++steps <= *reported) return;
                ++*reported;
                report(false);
            });
        } catch (const std::exception& error) {
            OmbrixDebug::Error("Load Data Config Error: {0}", error.what());
            // Tables that were not downloaded have no fallback, so their failure is final and goes
            // to the callback.
            if (!downloaded) return report(true);
            // Damaged on the device, they stay damaged: the built-in tables take their place.
            OmbrixLateCall::Call([callback, reported, reason = std::string(error.what())] {
                // Dropping comes before reloading, or the pool could find the same package again.
                // Both wait for the late call because reloading goes through the resource cache.
                OmbrixStorage::DropInstalledTables(reason);
                LoadTablesOnWorker(callback, reported);
            });
        }
    });
}

}  // namespace

void GameResManager::Init() {
    DestroyObject(Scene::Inst().TryFind("Ambient"));
}

Ref<Node> GameResManager::LoadUI(std::string_view name, bool clone) {
    return LoadUIComponent(name, UIPrefabType::Panel, PanelEnum::None, clone);
}

Ref<Node> GameResManager::LoadCommon(std::string_view name, bool clone) {
    // Reads "Common/", a different folder from the "UI/Common/" of UIPrefabType::Common.
    return LoadPrefab("Common/{0}", name, clone);
}

Ref<Node> GameResManager::LoadUIEffect(std::string_view name, bool clone) {
    return LoadPrefab("Effects/Utils/{0}", name, clone);
}

Ref<Node> GameResManager::LoadSceneEffect(std::string_view name, bool clone) {
    return LoadPrefab("Effects/Scene/{0}", name, clone);
}

Ref<Node> GameResManager::LoadSkillEffect(std::string_view name, bool clone) {
    return LoadPrefab("Effects/Skills/{0}", name, clone);
}

Ref<Node> GameResManager::LoadSound(std::string_view name) {
    return LoadPrefab("Sounds/{0}", name, true);
}

std::optional<ByteArray> GameResManager::LoadBinaryCfg(std::string_view name) {
    return LoadResBytes(ResType::BinaryCfg, Format("{0}.ombrix", name));
}

Ref<Node> GameResManager::LoadUIComponent(std::string_view name, UIPrefabType type, PanelEnum panel, bool clone) {
    const Ref<Node> piece = LoadPrefab(PathPatternOf(type), name, clone);
    // An empty name is a valid request for nothing; only a named template that fails to load is
    // reported.
    if (!piece && !name.empty()) console::Fault(Format("missing UI template {0}", name));
    if (piece && panel != PanelEnum::None) AddUIComponent(panel, piece);
    return piece;
}

gfx::TexturePtr GameResManager::LoadTexture(std::string_view name, PanelEnum panel) {
    if (name.empty()) return nullptr;
    gfx::TexturePtr texture = ResManager::Inst().LoadRes<gfx::Texture>(ResType::UI, Format("Textures/{0}", name), true);
    if (texture && panel != PanelEnum::None) AddUIComponent(panel, texture);
    return texture;
}

void GameResManager::AddUIComponent(PanelEnum panel, Loaded obj) {
    _uiComponents[panel].push_back(std::move(obj));
}

void GameResManager::DestroyUIComponent(PanelEnum panel) {
    // The list leaves the map before anything is destroyed, so a repeated or nested call for this
    // panel finds nothing to release twice.
    const auto owned = _uiComponents.extract(panel);
    if (!owned) return;
    for (const Loaded& obj : owned.mapped()) DestroyObject(obj);
}

void GameResManager::DestroyUIComponent(Ref<Node> item) {
    if (!item) return;
    for (const Ref<Node>& child : item->children()) DestroyObject(child);
}

void GameResManager::DestroyObject(const Loaded& obj, bool imm) {
    if (const auto* node = std::get_if<Ref<Node>>(&obj)) {
        // `imm` matters only for nodes; the texture branch ignores it.
        ResManager::Inst().DestroyRes(*node, imm);
    } else {
        ResManager::Inst().DestroyRes(std::get<gfx::TexturePtr>(obj));
    }
}

void GameResManager::ClearRes() {
    ResManager::Inst().UnloadUnusedAssets();
}

std::string GameResManager::GetResRootPath() const {
    return Format("{0}{1}{2}", HttpConfig::GetResURL(), GameResConfig::resRoot, PlatformFolder());
}

void GameResManager::UpdateRes(std::function<void()> complete, StorageError error, StorageProgress progress) {
    OmbrixStorage::UpdateRes(std::move(complete), std::move(error), std::move(progress));
}

void GameResManager::LoadDataTable(std::function<void(bool hasError)> callback) {
    // Every load gets its own counter, so a later load reports both of its steps again.
    LoadTablesOnWorker(callback, std::make_shared<int>(0));
}

}  // namespace ombrix
