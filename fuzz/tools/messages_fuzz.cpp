#include <iostream>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "game/net/game_net_manager.h"
#include "game/view/ui/ui_manager.h"
#include "sandbox/game.h"
#include "sandbox/sandbox.h"
#include "support/server_frames.h"

namespace ombrix::fuzz {

/// The input is a run of server frames, handed to their handlers in the whole client while the veteran plays. The
/// registered panels take turns on screen, so that the messages reach their listeners too. The game keeps what each
/// input has done to it, so a finding may need the inputs before it too.
class MessagesTarget : public Target {
public:
    MessagesTarget() {
        _driver.Execute("allow-errors");
        _driver.Execute("login");
    }

private:
    /// After this many the link is made anew, which brings back a role with something to lose.
    static constexpr int kInputsPerLogin = 1000;
    /// A frame costs far more than a message.
    static constexpr int kInputsPerFrame = 10;
    /// How long each panel stays on screen.
    static constexpr int kInputsPerPanel = 50;
    /// The answers to one request are cut at frames into seeds of no more than the longest input.
    static constexpr size_t kLongestSeed = 4096;

    /// Besides a frame of zeros and one of ones for every message, what the sandbox answers to the requests of the
    /// login and of a visit to every panel: real lists, with the ids that the tables and the panels know.
    Corpus Seeds() override {
        Corpus seeds = FramesOfEveryMessage();
        sandbox::GameServer& server = _driver.client().sandbox()->gameServer();
        std::vector<sys::Bytes> requests = server.TakeReceived();
        for (const PanelEnum panel : _panels) {
            ShowOnly(panel);
            const std::vector<sys::Bytes> asked = server.TakeReceived();
            requests.insert(requests.end(), asked.begin(), asked.end());
        }
        ShowOnly(PanelEnum::None);

        sandbox::Game game({.role = sandbox::RoleKind::Veteran});
        for (const sys::Bytes& request : requests) {
            game.Receive(request);
            sys::Bytes answers;
            for (const sandbox::Frame& frame : game.TakeOutgoing()) {
                if (!answers.empty() && answers.size() + frame.size() > kLongestSeed) {
                    seeds.push_back(std::exchange(answers, {}));
                }
                answers.insert(answers.end(), frame.begin(), frame.end());
            }
            if (!answers.empty()) seeds.push_back(std::move(answers));
        }
        return seeds;
    }

    void Run(sys::ByteView input) override {
        ForEachMessage(input, std::mem_fn(&OmbrixNetPacket::Exec));
        if (++_inputCount % kInputsPerLogin == 0) {
            GameNetManager::Inst().Close();
            GameNetManager::Inst().Reconnect();
        }
        if (_inputCount % kInputsPerPanel == 0) ShowOnly(_panels[_inputCount / kInputsPerPanel % _panels.size()]);
        if (_inputCount % kInputsPerFrame == 0) Step();
    }

    /// Closes the windows over the main screen, then jumps to `panel`, as a link would; none stays on the main screen.
    void ShowOnly(PanelEnum panel) {
        UIManager::Inst().CloseAllPanel();
        if (panel != PanelEnum::None && HasPanelOpened(PanelEnum::MainPanel)) {
            UIManager::Inst().SkipPanel({.panel = panel});
        }
        Step();
    }

    void Step() {
        try {
            _driver.Execute("wait 1");
        } catch (const drive::Failure&) {
            // Only missing content gets this far; any other fault has already ended the run.
        }
    }

    drive::Driver _driver{{.role = sandbox::RoleKind::Veteran}, std::cout};
    const std::vector<PanelEnum> _panels = drive::JumpTargets();
    int _inputCount = 0;
};

OMBRIX_FUZZ_TARGET(MessagesTarget)

}  // namespace ombrix::fuzz
