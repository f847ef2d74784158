/*
 * Passes calls to the platform SDK by name; the base `Init` runs first, since it adds "msgObject"
 * to `datas`.
 */
#include "engine/platform/ombrix_android.h"

namespace ombrix {

void OmbrixAndroid::Init(OmbrixJson& datas) {
    OmbrixTerminal::Init(datas);
    _ombrixSdk = sys::PlatformSdk::Find();
    CallSdk("Init", datas.ToJson());
}

void OmbrixAndroid::CallSdk(const std::string& method, const std::string& argument) {
    if (_ombrixSdk) _ombrixSdk->Call(method, argument);
}

}  // namespace ombrix
