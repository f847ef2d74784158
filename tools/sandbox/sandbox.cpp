#include "sandbox/sandbox.h"

#include "host/system/digest.h"

namespace ombrix::sandbox {
namespace {

constexpr size_t kSignKeyBytes = 16;

}  // namespace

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
    _gameServer.Update();
}

}  // namespace ombrix::sandbox
