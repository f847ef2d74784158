#pragma once

#include <concepts>

#include "host/base/enum.h"

namespace ombrix {

/// The second half of a (type, subtype) key. Depending on the type it is an id, an index or a member of some
/// enumeration, so it is made from any of these and compares with any of them:
///
///     GetNumerical(NumericalType::MiscNumerical, MiscType::ArenaRank);
///     if (subtype == NumericalType::MountLevel) ...
class Subtype {
public:
    constexpr Subtype() = default;
    template <std::integral T>
    constexpr Subtype(T number) : _value(static_cast<u32>(number)) {}
    template <Enumeration E>
    constexpr Subtype(E member) : _value(static_cast<u32>(member)) {}

    constexpr operator u32() const { return _value; }

    /// For a `switch`. A number too wide for the enumeration is cut to its width.
    template <Enumeration E>
    constexpr E As() const {
        return static_cast<E>(_value);
    }

    template <Enumeration E>
    constexpr bool operator==(E member) const {
        return _value == static_cast<u32>(member);
    }

private:
    u32 _value = 0;
};

}  // namespace ombrix
