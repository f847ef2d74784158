#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/enum.h"

namespace ombrix {

OMBRIX_ENUM(OmbrixJsonType, u8, None, Object, Array, String, Int, Long, Double, Boolean);

/// A JSON value. Any scalar reads as any other, since the services send the same field now as a number and now as
/// text. What is not there (a missing key, a position past the end, `null`) is a `None` value, which reads as 0,
/// false or the empty text.
class OmbrixJson {
public:
    OmbrixJson() = default;
    OmbrixJson(bool value) : _type(OmbrixJsonType::Boolean), _integer(value) {}
    OmbrixJson(i32 value) : _type(OmbrixJsonType::Int), _integer(value) {}
    OmbrixJson(i64 value) : _type(OmbrixJsonType::Long), _integer(value) {}
    OmbrixJson(u32 value) : OmbrixJson(i64{value}) {}
    OmbrixJson(double value) : _type(OmbrixJsonType::Double), _real(value) {}
    OmbrixJson(std::string value) : _type(OmbrixJsonType::String), _text(std::move(value)) {}
    OmbrixJson(const char* value) : OmbrixJson(std::string(value)) {}

    static OmbrixJson Object(std::initializer_list<std::pair<std::string_view, OmbrixJson>> members = {});
    static OmbrixJson Array(std::vector<OmbrixJson> items = {});
    /// Nothing for a text that is blank or not JSON.
    static std::optional<OmbrixJson> Parse(std::string_view text);

    /// Compact JSON text. Reals always have a fraction or an exponent.
    std::string ToJson() const;

    OmbrixJsonType type() const { return _type; }
    bool isObject() const { return _type == OmbrixJsonType::Object; }
    bool isArray() const { return _type == OmbrixJsonType::Array; }

    /// The items of an array or the member values of an object, and the object's keys in the same order.
    const std::vector<OmbrixJson>& items() const { return _items; }
    const std::vector<std::string>& keys() const { return _keys; }
    int count() const { return static_cast<int>(_items.size()); }
    bool Contains(std::string_view key) const;

    const OmbrixJson& operator[](std::string_view key) const;
    const OmbrixJson& operator[](int index) const;

    /// Sets a member, which keeps its place when it exists. Anything but an object first becomes an empty one.
    void Set(std::string_view key, OmbrixJson value);

    /// The value as `bool`, any integer type, `double` or `std::string`. Numbers are cut to the type's width. Nothing
    /// for a text that does not read as a `T` or does not fit one.
    template <class T>
    std::optional<T> TryScalar() const;

    /// The same, but such a text throws `std::invalid_argument`.
    template <class T>
    T ToScalar() const {
        if (auto value = TryScalar<T>()) return *std::move(value);
        throw std::invalid_argument("OmbrixJson: a text does not read as the type asked for");
    }

    /// Never fails.
    std::string ToText() const;

private:
    OmbrixJsonType _type = OmbrixJsonType::None;
    i64 _integer = 0;  // also a boolean
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<OmbrixJson> _items;
};

}  // namespace ombrix
