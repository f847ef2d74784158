#pragma once

#include <fmt/format.h>

#include <any>
#include <string>

#include "host/base/types.h"

namespace ombrix::ai {

/// A value that several tasks hold by `shared_ptr`, so that what one writes the others read.
class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    virtual std::string ToString() const = 0;
    virtual std::any GetValue() const = 0;
    /// Throws `std::bad_any_cast` for a value of another type.
    virtual void SetValue(const std::any& value) = 0;
};

class SharedInt final : public SharedVariable {
public:
    explicit SharedInt(i32 initial = 0) : value(initial) {}

    i32 value;

    std::string ToString() const override { return fmt::to_string(value); }
    std::any GetValue() const override { return value; }
    void SetValue(const std::any& boxed) override { value = std::any_cast<i32>(boxed); }
};

}  // namespace ombrix::ai
