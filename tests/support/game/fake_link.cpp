/*
 * Records what the client sends through the net manager's send observer, and plays server frames
 * into their handlers. Each message is kept as a whole frame beside its key, to be compared as hex
 * or decoded by kind.
 */
#include "support/game/fake_link.h"

#include "game/net/game_net_manager.h"

namespace ombrix {

FakeLink::FakeLink() {
    // The observer holds this object's address, so the destructor has to clear it.
    GameNetManager::Inst().SetSendObserver([this](const OmbrixNetMessage& message) {
        _sent.push_back({message.key(), BuildFrame(message)});
    });
}

FakeLink::~FakeLink() {
    GameNetManager::Inst().SetSendObserver(nullptr);
}

bool FakeLink::PushFrame(std::vector<u8> frame) {
    ByteArray bytes(std::move(frame));
    OmbrixNetPacket packet;
    packet.ReadHeader(bytes);
    if (bytes.hasError() || !packet.ReadBody(bytes)) return false;
    packet.Exec();
    return true;
}

std::vector<std::string> FakeLink::TakeSent() {
    std::vector<std::string> frames;
    for (const Sent& sent : std::exchange(_sent, {})) frames.push_back(Hex(sent.frame));
    return frames;
}

std::vector<ByteArray> FakeLink::TakeBodies(u16 key) {
    std::vector<ByteArray> bodies;
    for (const Sent& sent : _sent) {
        // Reading the header first leaves the bytes at the body, where ReadMessage starts.
        if (sent.key == key) OmbrixNetHeader().Read(bodies.emplace_back(sent.frame));
    }
    std::erase_if(_sent, [key](const Sent& sent) { return sent.key == key; });
    return bodies;
}

}  // namespace ombrix
