#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/system/socket.h"
#include "host/system/worker.h"
#include "sandbox/game_options.h"

namespace ombrix::sandbox {

class Answers;
class Game;
class GameConnection;

/// The sandbox's game port: a `Game` behind a real socket, for one client at a time. Workers only accept and read;
/// requests are answered inside `Update`, so everything here is for the owner's thread.
class GameServer {
public:
    explicit GameServer(const GameOptions& options = {});
    GameServer(const GameOptions& options, Answers answers);
    ~GameServer();

    u16 port() const { return _listener.port(); }
    bool connected() const { return _connection != nullptr; }
    Game& game() { return *_game; }

    /// Once a frame: takes on a new client, which displaces the old one, and answers what has arrived.
    void Update();

    /// Sends these bytes as they are. False without a client.
    bool Push(std::span<const u8> bytes);
    /// Cuts the link without a word; the client may reconnect.
    void Drop();
    /// Tells the client that it is thrown out, then cuts the link.
    void Kick();
    /// While it is silent, requests are recorded but go unanswered.
    void SetSilent(bool silent) { _silent = silent; }
    /// The frames that `Update` has received since the last call, oldest first; at most the latest few thousand.
    std::vector<sys::Bytes> TakeReceived();

private:
    void AcceptUntilShutDown();
    std::vector<std::unique_ptr<GameConnection>> TakeAccepted();
    void Serve();
    void Flush();

    std::unique_ptr<Game> _game;
    std::unique_ptr<GameConnection> _connection;
    std::deque<sys::Bytes> _received;
    bool _silent = false;

    sys::Listener _listener;
    std::mutex _acceptedLock;
    std::vector<std::unique_ptr<GameConnection>> _accepted;
    sys::Worker _acceptor;
};

}  // namespace ombrix::sandbox
