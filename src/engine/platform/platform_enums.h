#pragma once

#include "host/base/enum.h"

namespace ombrix {

/// The kind of device. The names are also folder names.
OMBRIX_ENUM(RuntimeType, u8, None, PC, Editor, IOS, Android, Max);

/// What an answer of the platform SDK is about.
OMBRIX_ENUM(OmbrixResultType, i32, Invalid, Init, Login, Logout, Pay, SwitchUser, System);

OMBRIX_ENUM(OmbrixResultCode, i32, Invalid, Success, SystemError, SignError, ParamError, Paying = 100, PayCancel,
            PayFail, PayRestore, PayDeferred, ReceiptFail, JSResult = 200, JSError);

}  // namespace ombrix
