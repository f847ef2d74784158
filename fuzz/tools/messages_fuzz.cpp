#include <iostream>

#include "drive/driver.h"
#include "game/net/game_net_manager.h"
#include "support/server_frames.h"

namespace ombrix::fuzz {

/// The input is a run of server frames, handed to their handlers in the whole client while the veteran plays. The
/// game keeps what each input has done to it, so a finding may need the inputs before it too.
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

    Corpus Seeds() override { return FramesOfEveryMessage(); }

    void Run(sys::ByteView input) override {
        ForEachMessage(input, std::mem_fn(&OmbrixNetPacket::Exec));
        if (++_inputCount % kInputsPerLogin == 0) {
            GameNetManager::Inst().Close();
            GameNetManager::Inst().Reconnect();
        }
        if (_inputCount % kInputsPerFrame == 0) Step();
    }

    void Step() {
        try {
            _driver.Execute("wait 1");
        } catch (const drive::Failure&) {
            // Only missing content gets this far; any other fault has already ended the run.
        }
    }

    drive::Driver _driver{{.role = sandbox::RoleKind::Veteran}, std::cout};
    int _inputCount = 0;
};

OMBRIX_FUZZ_TARGET(MessagesTarget)

}  // namespace ombrix::fuzz
