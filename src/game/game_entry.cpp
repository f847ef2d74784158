/*
 * Connects the engine's named callbacks to the `GameMain` singleton. `GameEntry` has no state of
 * its own: apart from the frame rate and screen settings made in `OnCreate`, its methods only
 * forward.
 */
#include "engine/core/script_type.h"
#include "game/game_main.h"
#include "host/application.h"
#include "host/render/screen.h"

namespace ombrix {
namespace {

constexpr int kFrameRate = 30;

/// What the engine root finds by name and drives.
class GameEntry {
public:
    void OnCreate() {
        Application::SetTargetFrameRate(kFrameRate);
        // This assigns the whole settings object, so a field that is not listed takes its default
        // instead of keeping an earlier value.
        Screen::settings() = {
            .orientation = ScreenOrientation::Portrait,
            .turnsUpright = false,
            .turnsUpsideDown = false,
            .sleepAfter = Screen::kNeverSleep,
        };
    }

    void OnStart() { GameMain::Inst().Init(); }
    // The fixed step drives only the UI; network and scene work hang on `OnFrame`.
    void OnFixedStep() { GameMain::Inst().FixedUpdate(); }
    void OnFrame() { GameMain::Inst().Update(); }
    void OnLateFrame() { GameMain::Inst().LateUpdate(); }
    void OnQuit() { GameMain::Inst().OnQuit(); }
    void OnDestroy() { GameMain::Inst().Destroy(); }
    /// The engine root does not pass pauses on.
    void OnPause(bool isPause) { GameMain::Inst().OnPause(isPause); }
};

constexpr std::string_view kEntryName = "Ombrix.Root.Entry.GameEntry";

// Initializing this constant is what performs the registration, during static initialization. The
// strings are the names the callbacks are found by, so a method can be renamed freely but its
// string cannot.
const bool kListed = ScriptType::Register<GameEntry>(ScriptType::kGameModule, kEntryName,
                                                     {
                                                         {"OnCreate", &GameEntry::OnCreate},
                                                         {"OnStart", &GameEntry::OnStart},
                                                         {"OnFixedStep", &GameEntry::OnFixedStep},
                                                         {"OnFrame", &GameEntry::OnFrame},
                                                         {"OnLateFrame", &GameEntry::OnLateFrame},
                                                         {"OnQuit", &GameEntry::OnQuit},
                                                         {"OnDestroy", &GameEntry::OnDestroy},
                                                     });

}  // namespace
}  // namespace ombrix
