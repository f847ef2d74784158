#include "engine/network/ombrix_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/string_extension.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

const OmbrixJson& Nothing() {
    static const OmbrixJson nothing;
    return nothing;
}

std::optional<bool> ReadBool(std::string_view text) {
    std::string word(StringExtension::Trim(text));
    std::ranges::transform(word, word.begin(), [](u8 c) { return std::tolower(c); });
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    text = StringExtension::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Truncates toward zero and keeps the low bits.
template <std::integral T>
T CutReal(double value) {
    return value < 0 ? static_cast<T>(SaturateCast<i64>(value)) : static_cast<T>(SaturateCast<u64>(value));
}

}  // namespace

OmbrixJson OmbrixJson::Object(std::initializer_list<std::pair<std::string_view, OmbrixJson>> members) {
    OmbrixJson object;
    object._type = OmbrixJsonType::Object;
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

OmbrixJson OmbrixJson::Array(std::vector<OmbrixJson> items) {
    OmbrixJson array;
    array._type = OmbrixJsonType::Array;
    array._items = std::move(items);
    return array;
}

bool OmbrixJson::Contains(std::string_view key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

const OmbrixJson& OmbrixJson::operator[](std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found != _keys.end() ? _items[found - _keys.begin()] : Nothing();
}

const OmbrixJson& OmbrixJson::operator[](int index) const {
    return HasIndex(_items, index) ? _items[index] : Nothing();
}

void OmbrixJson::Set(std::string_view key, OmbrixJson value) {
    if (!isObject()) *this = Object();
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        _items[found - _keys.begin()] = std::move(value);
        return;
    }
    _keys.emplace_back(key);
    _items.push_back(std::move(value));
}

std::string OmbrixJson::ToText() const {
    switch (_type) {
        case OmbrixJsonType::Int:
        case OmbrixJsonType::Long:
        case OmbrixJsonType::Boolean: return std::to_string(_integer);
        case OmbrixJsonType::Double: return fmt::format("{:.15G}", _real);
        default: return _text;
    }
}

template <class T>
std::optional<T> OmbrixJson::TryScalar() const {
    const bool isText = _type == OmbrixJsonType::String;
    const bool isReal = _type == OmbrixJsonType::Double;
    if constexpr (std::same_as<T, std::string>) {
        return ToText();
    } else if constexpr (std::same_as<T, bool>) {
        return isText ? ReadBool(_text) : _integer != 0 || _real != 0;
    } else if constexpr (std::same_as<T, double>) {
        if (isText) return ReadNumber<T>(_text);
        return isReal ? _real : static_cast<double>(_integer);
    } else {
        if (isText) return ReadNumber<T>(_text);
        return isReal ? CutReal<T>(_real) : static_cast<T>(_integer);
    }
}

template std::optional<bool> OmbrixJson::TryScalar() const;
template std::optional<i8> OmbrixJson::TryScalar() const;
template std::optional<u8> OmbrixJson::TryScalar() const;
template std::optional<i16> OmbrixJson::TryScalar() const;
template std::optional<u16> OmbrixJson::TryScalar() const;
template std::optional<i32> OmbrixJson::TryScalar() const;
template std::optional<u32> OmbrixJson::TryScalar() const;
template std::optional<i64> OmbrixJson::TryScalar() const;
template std::optional<u64> OmbrixJson::TryScalar() const;
template std::optional<double> OmbrixJson::TryScalar() const;
template std::optional<std::string> OmbrixJson::TryScalar() const;

}  // namespace ombrix
