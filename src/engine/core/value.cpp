/*
 * Converts what a Value holds to an integer, a real or text, and gives Args its checked read.
 * ToInteger and ToReal call each other; each settles its own kinds before handing on the rest,
 * which ends the recursion. Kinds without a numeric reading give 0.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

namespace ombrix {

i64 Value::ToInteger() const {
    if (const auto* flag = std::get_if<bool>(&_data)) return *flag;
    if (const auto* number = std::get_if<i64>(&_data)) return *number;
    // Values above the i64 maximum wrap: 2^64 - 1 reads as -1, and a cast back to u64 restores it.
    if (const auto* number = std::get_if<u64>(&_data)) return static_cast<i64>(*number);
    if (const auto* enumerator = std::get_if<Enumerator>(&_data)) return enumerator->value;
    // Only reals may go to ToReal; an empty value sent there would come straight back, without
    // end.
    return isReal() ? SaturateCast<i64>(ToReal()) : 0;
}

double Value::ToReal() const {
    if (const auto* real = std::get_if<float>(&_data)) return *real;
    if (const auto* real = std::get_if<double>(&_data)) return *real;
    // Going through ToInteger would make values from 2^63 up negative.
    if (const auto* number = std::get_if<u64>(&_data)) return static_cast<double>(*number);
    return static_cast<double>(ToInteger());
}

std::string Value::ToString() const {
    if (const auto* text = std::get_if<std::string>(&_data)) return *text;
    if (const auto* flag = std::get_if<bool>(&_data)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<i64>(&_data)) return std::to_string(*number);
    if (const auto* number = std::get_if<u64>(&_data)) return std::to_string(*number);
    if (const auto* real = std::get_if<float>(&_data)) return fmt::to_string(*real);
    if (const auto* real = std::get_if<double>(&_data)) return fmt::to_string(*real);
    if (const auto* enumerator = std::get_if<Enumerator>(&_data)) return enumerator->table().NameOf(enumerator->value);
    return {};
}

Args::Args(std::initializer_list<Value> values) : _values(values) {}

const Value& Args::operator[](int index) const {
    // One static empty value serves each index out of range, so the returned reference stays
    // valid.
    static const Value nothing;
    return HasIndex(_values, index) ? _values[index] : nothing;
}

void Args::Add(Value value) {
    _values.push_back(std::move(value));
}

}  // namespace ombrix
