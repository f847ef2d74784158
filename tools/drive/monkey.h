#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/types/panel_enum.h"
#include "host/host.h"
#include "sandbox/game_server.h"

namespace ombrix::drive {

/// Every registered panel but those that only the course of the game opens and closes, as a link may name them.
std::vector<PanelEnum> JumpTargets();
/// Every panel that has a class.
const std::vector<PanelEnum>& RegisteredPanels();

/// The arguments that a place opening the panel would pass; none where it needs none or they are not known.
using PanelArguments = std::function<Args(PanelEnum)>;

/// Their names, with a blank between.
std::string PanelNames(const std::vector<PanelEnum>& panels);

/// Plays at random, as a bored player on a bad line would. The same seed gives the same actions.
class Monkey {
public:
    Monkey(Host& host, sandbox::GameServer& server, u32 seed, PanelArguments arguments = {});

    /// Does one thing; `lastAction` then says what.
    void Act();
    /// Opens the next of the registered panels, in an order drawn from the seed, as its openers would; those that
    /// only the course of the game shows are opened only if it has not, and closed again at once. False once every
    /// panel has had its turn.
    bool OpenNextOfAll();
    const std::string& lastAction() const { return _lastAction; }
    /// Where the actions so far were spent, and which panels were on show.
    std::string Report() const;
    /// The registered panels that have not been on show yet.
    std::vector<PanelEnum> NeverOpened() const;

private:
    void TapControl();
    void Stall();
    void TapAnywhere();
    void Drag();
    void ScrollToControl();
    void Type();
    void Wait();
    /// As a task's link would, which the tables may point at any panel and tab, or by value with the arguments
    /// that its openers pass; the panels take turns, so that each is reached early in a run.
    void JumpToPanel();
    Args ArgumentsOf(PanelEnum panel) const;
    void OpenByValue(PanelEnum panel, Args args);
    void NoteOpenPanels();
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
    PanelArguments _arguments;
    /// What the next jumps open, last first; drawn again once used up.
    std::vector<PanelEnum> _jumps;
    /// What is still to come of `OpenNextOfAll`, last first.
    std::vector<PanelEnum> _tour;
    bool _tourDrawn = false;
    /// Taps in a row while the tour waits to be back in the game.
    int _tapsOutOfGame = 0;
    std::set<PanelEnum> _opened;
    std::string _lastAction;
    /// Holds every window that has been on show.
    std::map<std::string, int> _tapsByWindow;
    /// Tries in a row that found no control within reach.
    int _stalls = 0;
    /// By the path of a control; grows with each tap, and faster when the tap opens nothing.
    std::map<std::string, int> _boredom;
};

}  // namespace ombrix::drive
