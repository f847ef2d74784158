#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/types/panel_enum.h"
#include "host/host.h"
#include "sandbox/game_server.h"

namespace ombrix::drive {

/// Every registered panel but those that only the course of the game opens and closes, as a link may name them.
std::vector<PanelEnum> JumpTargets();

/// Plays at random, as a bored player on a bad line would. The same seed gives the same actions.
class Monkey {
public:
    Monkey(Host& host, sandbox::GameServer& server, u32 seed);

    /// Does one thing; `lastAction` then says what.
    void Act();
    const std::string& lastAction() const { return _lastAction; }
    /// Where the actions so far were spent.
    std::string Report() const;

private:
    void TapControl();
    void Stall();
    void TapAnywhere();
    void Drag();
    void ScrollToControl();
    void Type();
    void Wait();
    /// As a task's link would, which the tables may point at any panel and tab.
    void JumpToPanel();
    void DropLink();
    void Kick();
    void SwitchUser();
    void SleepTillTomorrow();
    void PushGarbledFrame();

    u32 Below(size_t limit) { return static_cast<u32>(_random() % limit); }
    Vec2 AnyPoint();

    Host& _host;
    sandbox::GameServer& _server;
    std::mt19937 _random;
    std::string _lastAction;
    /// Holds every window that has been on show.
    std::map<std::string, int> _tapsByWindow;
    /// Tries in a row that found no control within reach.
    int _stalls = 0;
    /// By the path of a control; grows with each tap, and faster when the tap opens nothing.
    std::map<std::string, int> _boredom;
};

}  // namespace ombrix::drive
