#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "host/base/log.h"
#include "host/system/bytes.h"

namespace ombrix::fuzz {

using Corpus = std::vector<sys::Bytes>;

/// Feeds one reader of outside bytes. A crash, a sanitizer report, an escaping exception, a failed `Require` and a
/// fault on the console are all findings; logged errors are what bad input is meant to cause.
class Target {
public:
    Target();
    virtual ~Target() = default;

    /// Sound inputs to start from. They are made by the real writers, so they follow the formats and the build's keys.
    virtual Corpus Seeds() = 0;
    virtual void Run(sys::ByteView input) = 0;

private:
    console::Capture _console;
};

/// Each program defines this, through `OMBRIX_FUZZ_TARGET`.
std::unique_ptr<Target> MakeTarget();

/// Aborts unless the promise holds.
void Require(bool holds, std::string_view promise);

/// Takes the first byte off an input, to choose with; 0 when there is none.
u8 TakeByte(sys::ByteView& input);
/// The seed from which `TakeByte` takes `first` and leaves `rest`.
sys::Bytes Prefixed(u8 first, sys::ByteView rest);

sys::Bytes CopyOf(sys::ByteView bytes);
Corpus Texts(std::initializer_list<std::string_view> texts);

}  // namespace ombrix::fuzz

#define OMBRIX_FUZZ_TARGET(Type)           \
    std::unique_ptr<Target> MakeTarget() { \
        return std::make_unique<Type>();   \
    }
