#include "engine/network/net_packet_pool.h"

#include <unordered_map>

namespace ombrix {
namespace {

struct Entry {
    std::unique_ptr<OmbrixNetMessage> (*factory)();
    NetHandler handler;
};

// Never destroyed: a receive thread may still be cutting frames while the process exits.
std::unordered_map<u16, Entry>& PacketPool() {
    static auto& pool = *new std::unordered_map<u16, Entry>;
    return pool;
}

}  // namespace

void OmbrixNetPacketPool::Register(u16 key, Factory factory, NetHandler handler) {
    PacketPool().try_emplace(key, Entry{factory, std::move(handler)});
}

std::unique_ptr<OmbrixNetMessage> OmbrixNetPacketPool::BuildNetMessage(u8 main, u8 sub, const NetHandler*& handler) {
    const auto found = PacketPool().find(OmbrixNetHeader::BuildKey(main, sub));
    if (found == PacketPool().end()) {
        handler = nullptr;
        return nullptr;
    }
    handler = &found->second.handler;
    return found->second.factory();
}

}  // namespace ombrix
