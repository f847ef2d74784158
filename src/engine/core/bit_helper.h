/*
 * Gives the bit operations names that state the operand's width, and forwards each to
 * IntegerExtension. Tests and counts take a copy, while setting and cleaning change the caller's
 * variable.
 */
#pragma once

#include "engine/core/integer_extension.h"

/// The in-place, fixed-width forms of the bit operations in `IntegerExtension`.
namespace ombrix::BitHelper {

// clang-format off
constexpr u32 BitCount(u32 value) { return IntegerExtension::BitCount(value); }

// The parameter type fixes the width: a wider argument is converted first, so 0x100 passed to the
// 8-bit form arrives as 0.
constexpr bool ContainBit64(u64 value, u8 index) { return IntegerExtension::ContainBit(value, index); }
constexpr bool ContainBit32(u32 value, u8 index) { return IntegerExtension::ContainBit(value, index); }
constexpr bool ContainBit16(u16 value, u8 index) { return IntegerExtension::ContainBit(value, index); }
constexpr bool ContainBit8(u8 value, u8 index) { return IntegerExtension::ContainBit(value, index); }

// A non-const reference binds only to a variable of exactly this type, so a u32 cannot be passed
// to the 64-bit form by mistake.
constexpr void SetBit64(u64& value, u8 index) { value = IntegerExtension::SetBit(value, index); }
constexpr void SetBit32(u32& value, u8 index) { value = IntegerExtension::SetBit(value, index); }
constexpr void SetBit16(u16& value, u8 index) { value = IntegerExtension::SetBit(value, index); }
constexpr void SetBit8(u8& value, u8 index) { value = IntegerExtension::SetBit(value, index); }

constexpr void CleanBit64(u64& value, u8 index) { value = IntegerExtension::CleanBit(value, index); }
constexpr void CleanBit32(u32& value, u8 index) { value = IntegerExtension::CleanBit(value, index); }
constexpr void CleanBit16(u16& value, u8 index) { value = IntegerExtension::CleanBit(value, index); }
constexpr void CleanBit8(u8& value, u8 index) { value = IntegerExtension::CleanBit(value, index); }
// clang-format on

}  // namespace ombrix::BitHelper
