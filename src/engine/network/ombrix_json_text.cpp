/*
 * Converts between JSON text and `OmbrixJson`, with the nlohmann tree as a short-lived step in
 * between. `Parse` limits the nesting while it reads, then `FromLibrary` copies the tree over;
 * `ToJson` builds a tree with `ToLibrary` and prints it. Both conversions call themselves once per
 * level, and no state outlives a call.
 */
#include <nlohmann/json.hpp>

#include "engine/core/string_extension.h"
#include "engine/network/ombrix_json.h"

namespace ombrix {
namespace {

using Json = nlohmann::ordered_json;

/// Values are copied and freed recursively, so nesting from outside must not be able to exhaust the stack.
constexpr int kMaxDepth = 200;

// Whole numbers take the narrowest type that holds them: 2147483647 becomes an i32, 2147483648 an
// i64, and 9223372036854775808, one past i64, a double, which cannot hold every such value
// exactly.
OmbrixJson FromNumber(const Json& json) {
    const bool beyondLong = json.is_number_unsigned() && !std::in_range<i64>(json.get<u64>());
    if (json.is_number_float() || beyondLong) return json.get<double>();
    const auto value = json.get<i64>();
    return std::in_range<i32>(value) ? OmbrixJson(static_cast<i32>(value)) : OmbrixJson(value);
}

OmbrixJson FromLibrary(const Json& json) {
    if (json.is_number()) return FromNumber(json);
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        std::vector<OmbrixJson> items;
        for (const Json& item : json) items.push_back(FromLibrary(item));
        return OmbrixJson::Array(std::move(items));
    }
    if (json.is_object()) {
        OmbrixJson object = OmbrixJson::Object();
        for (const auto& [key, value] : json.items()) object.Set(key, FromLibrary(value));
        return object;
    }
    return {};
}

Json ToLibrary(const OmbrixJson& value) {
    Json json;
    switch (value.type()) {
        case OmbrixJsonType::None: break;
        case OmbrixJsonType::String: return value.ToText();
        case OmbrixJsonType::Int:
        case OmbrixJsonType::Long: return value.ToScalar<i64>();
        case OmbrixJsonType::Double: return value.ToScalar<double>();
        case OmbrixJsonType::Boolean: return value.ToScalar<bool>();
        case OmbrixJsonType::Array:
            // Set before the loop, so that an empty array is written as [] and not as null.
            json = Json::array();
            for (const OmbrixJson& item : value.items()) json.push_back(ToLibrary(item));
            break;
        case OmbrixJsonType::Object:
            json = Json::object();
            for (int i = 0; i < value.count(); ++i) json[value.keys()[i]] = ToLibrary(value[i]);
            break;
    }
    return json;
}

}  // namespace

std::optional<OmbrixJson> OmbrixJson::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto keepShallow = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(StringExtension::Trim(text), keepShallow, /*allow_exceptions=*/false);
    // A refused value is only left out of its container, so the rest could pass for a complete
    // document; `tooDeep` rules that out. Bad syntax arrives as a discarded value, and a bare null
    // counts as no value.
    if (tooDeep || json.is_discarded() || json.is_null()) return std::nullopt;
    return FromLibrary(json);
}

std::string OmbrixJson::ToJson() const {
    constexpr int kNoIndent = -1;
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return ToLibrary(*this).dump(kNoIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace ombrix
