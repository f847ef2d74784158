#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "host/host.h"
#include "sandbox/game_server.h"

namespace ombrix::drive {

/// Plays at random, as a bored player on a bad line would. The same seed gives the same actions.
class Monkey {
public:
    Monkey(Host& host, sandbox::GameServer& server, u32 seed);

    /// Does one thing; `lastAction` then says what.
    void Act();
    const std::string& lastAction() const { return _lastAction; }
    /// The names of the windows that have been on show.
    const std::set<std::string>& windowsSeen() const { return _windowsSeen; }

private:
    void TapControl();
    void TapAnywhere();
    void Drag();
    void Type();
    void Wait();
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
    std::set<std::string> _windowsSeen;
    std::map<std::string, int> _tapsByControl;
};

}  // namespace ombrix::drive
