/*
 * Plays the server's side of the link for a script, through the game server of the embedded
 * sandbox. Frames that the client sent are gathered in _sent as hex text and matched there against
 * patterns. ExpectSent uses up the frames it passes, while ExpectUnsent leaves them all in place.
 */
#include "drive/driver.h"

namespace ombrix::drive {
namespace {

constexpr size_t kFramesReported = 12;

auto FindLike(const std::deque<std::string>& frames, Words words) {
    const std::string pattern = HexPattern(words);
    return std::ranges::find_if(frames, [&](const std::string& frame) { return IsLike(frame, pattern); });
}

}  // namespace

sandbox::GameServer& Driver::gameServer() {
    if (!_client->sandbox()) throw Failure("this needs the embedded sandbox");
    return _client->sandbox()->gameServer();
}

void Driver::CollectSentFrames() {
    // Runs a frame first, so that what the client sends during it is gathered too.
    host().Step();
    for (const sys::Bytes& frame : gameServer().TakeReceived()) _sent.push_back(ToHex(frame));
}

void Driver::Push(Words words) {
    if (!gameServer().Push(ParseHex(words))) throw Failure("the client is not connected");
    Settle();
}

void Driver::ExpectSent(Words words) {
    CollectSentFrames();
    const auto match = FindLike(_sent, words);
    if (match == _sent.end()) {
        // The smaller of the two sizes keeps the iterator inside the queue: of 5 frames all 5 are
        // reported, of 40 the last 12.
        const auto latest = _sent.end() - std::min(_sent.size(), kFramesReported);
        throw Failure("no such frame; the latest were:\n  {}", fmt::join(latest, _sent.end(), "\n  "));
    }
    // Everything up to the match goes as well, so expectations in a row must be met in the order
    // of sending.
    _sent.erase(_sent.begin(), match + 1);
}

void Driver::ExpectUnsent(Words words) {
    CollectSentFrames();
    if (const auto match = FindLike(_sent, words); match != _sent.end()) throw Failure("the client sent {}", *match);
}

void Driver::Drop(Words) {
    gameServer().Drop();
    host().Step();
}

void Driver::Silence(Words words) {
    if (words[0] != "on" && words[0] != "off") throw Failure("'{}' is not on or off", words[0]);
    gameServer().SetSilent(words[0] == "on");
}

void Driver::Kick(Words) {
    gameServer().Kick();
    Settle();
}

}  // namespace ombrix::drive
