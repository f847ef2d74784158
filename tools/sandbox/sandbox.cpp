/*
 * Joins the game server and the web server under one signing key, and carries redeemed gift codes
 * from web to game.
 */
#include "sandbox/sandbox.h"

#include "engine/core/string_extension.h"
#include "host/system/digest.h"
#include "sandbox/game.h"
#include "sandbox/mailbox.h"

namespace ombrix::sandbox {
namespace {

// Gives a drawn key of 32 hex digits.
constexpr size_t kSignKeyBytes = 16;

}  // namespace

// Declaration order matters: the key comes first, then the game server, whose port() the web
// server reads because options.gamePort may be 0.
Sandbox::Sandbox(const SandboxOptions& options)
    : _signKey(options.signKey.empty() ? sys::ToHex(sys::SecureRandomBytes(kSignKeyBytes)) : options.signKey),
      _gameServer({
          .role = options.role,
          .port = options.gamePort,
          .acceptSignature = std::bind_front(AccountService::IsLoginSignature, _signKey),
      }),
      _webServer({
          .signKey = _signKey,
          .port = options.webPort,
          .gamePort = _gameServer.port(),
          .resourceFolder = options.resourceFolder,
      }) {}

void Sandbox::Update() {
    // The web service only grants a gift code; the game hands over what it gives.
    for (const std::string& playerID : _webServer.accounts().TakeRedeemed()) {
        Game& game = _gameServer.game();
        // A code redeemed under another player ID delivers nothing here.
        if (StringExtension::ToUInt32(playerID) == game.role().player.id) DeliverGiftCodePack(game);
    }
    _gameServer.Update();
}

}  // namespace ombrix::sandbox
