#pragma once

#include "engine/core/singleton.h"
#include "game/types/app_version.h"

namespace ombrix {

/// The game's main loop: the order in which its managers start, run and stop.
class GameMain : public OmbrixSingleton<GameMain> {
public:
    static constexpr u64 appVersion = kAppVersion;

    /// Starts what the loading panel needs, and opens it.
    void Init();
    /// Loading is over: opens the login panel. No server message is handled before this.
    void Start();

    void Update();
    void FixedUpdate();
    void LateUpdate();

    void OnPause(bool isPause);
    void OnQuit() {}
    void Destroy();
    void QuitGame();

private:
    bool _started = false;
};

}  // namespace ombrix
