/*
 * Runs a game behind a TCP port, for one client at a time. A worker thread accepts sockets into a
 * list, and the owner's calls to `Update` take them out; the lock guards that list alone. Frames
 * pass from the connection to the game, whose replies are gathered and written back in one piece.
 */
#include "sandbox/game_server.h"

#include <utility>

#include "sandbox/game.h"
#include "sandbox/game_connection.h"

namespace ombrix::sandbox {
namespace {

constexpr size_t kMaxRecordedFrames = 4096;

}  // namespace

GameServer::GameServer(const GameOptions& options) : GameServer(options, AllAnswers()) {}

GameServer::GameServer(const GameOptions& options, Answers answers)
    : _game(std::make_unique<Game>(options, std::move(answers))),
      _listener(options.port),
      _acceptor([this] { AcceptUntilShutDown(); }) {}

GameServer::~GameServer() {
    // Ends the loop in `AcceptUntilShutDown`, which otherwise goes on waiting for clients.
    _listener.Shutdown();
}

void GameServer::Update() {
    sys::SyncWithWorkers();
    Serve();
    for (auto& newcomer : TakeAccepted()) {
        Kick();
        _connection = std::move(newcomer);
        Serve();
    }
}

bool GameServer::Push(std::span<const u8> bytes) {
    if (!_connection) return false;
    // What the game has queued goes first, so the client gets these bytes after it.
    Flush();
    _connection->Send(bytes);
    return true;
}

void GameServer::Drop() {
    _connection.reset();
    _game->Disconnect();
}

void GameServer::Kick() {
    _game->Send(S2CKickPlayerMsg{});
    // Has to come before `Drop`, which destroys the connection that the message leaves by.
    Flush();
    Drop();
}

std::vector<sys::Bytes> GameServer::TakeReceived() {
    const auto frames = std::exchange(_received, {});
    return {frames.begin(), frames.end()};
}

void GameServer::AcceptUntilShutDown() {
    while (auto socket = _listener.Accept()) {
        const std::lock_guard guard(_acceptedLock);
        _accepted.push_back(std::make_unique<GameConnection>(std::move(socket)));
    }
}

std::vector<std::unique_ptr<GameConnection>> GameServer::TakeAccepted() {
    const std::lock_guard guard(_acceptedLock);
    return std::exchange(_accepted, {});
}

void GameServer::Serve() {
    if (!_connection) return;
    const auto [frames, ended] = _connection->TakeArrivals();
    for (const sys::Bytes& frame : frames) {
        if (_received.size() == kMaxRecordedFrames) _received.pop_front();
        _received.push_back(frame);
        if (!_silent) _game->Receive(frame);
    }
    _game->Update();
    Flush();
    // Comes last, so that frames which arrived just before the link ended are still recorded and
    // handled.
    if (ended) Drop();
}

void GameServer::Flush() {
    // In one write, so that the client sees the answers to a request in the same frame.
    sys::Bytes bytes;
    for (const Frame& frame : _game->TakeOutgoing()) bytes.insert(bytes.end(), frame.begin(), frame.end());
    if (_connection && !bytes.empty()) _connection->Send(bytes);
}

}  // namespace ombrix::sandbox
