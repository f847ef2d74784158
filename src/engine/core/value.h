#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "host/base/enum.h"
#include "host/base/numbers.h"

namespace ombrix {

template <class T>
concept NumberLike = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A panel argument, a value bound to a widget or an argument of `Format`: nothing, a number, an enumeration, a bool,
/// a text or a record. Any number or enumeration reads as any other; a read of another kind yields an empty result.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}

    template <NumberLike T>
    Value(T number) {
        if constexpr (std::same_as<T, bool> || std::is_floating_point_v<T>) {
            _data = number;
        } else if constexpr (NamedEnum<T>) {
            _data = Enumerator{static_cast<i64>(number), &EnumTableOf<T>};
        } else if constexpr (std::same_as<T, u64>) {
            _data = number;
        } else {
            _data = static_cast<i64>(number);
        }
    }

    /// A shared record. A null one is nothing.
    template <class T>
    Value(std::shared_ptr<T> record) {
        if (record) _data = Record{std::const_pointer_cast<std::remove_const_t<T>>(std::move(record)), &typeid(T)};
    }

    /// A record that is never freed, such as a table row.
    template <class T>
    requires std::is_class_v<T> Value(const T* row) : Value(std::shared_ptr<const T>(std::shared_ptr<void>(), row)) {}

    /// A record holding its own copy of anything else: a list, a handle, a callback.
    template <class T>
    static Value Of(T object) {
        return std::make_shared<T>(std::move(object));
    }

    bool empty() const { return std::holds_alternative<std::monostate>(_data); }
    bool isText() const { return std::holds_alternative<std::string>(_data); }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isReal() const { return std::holds_alternative<float>(_data) || std::holds_alternative<double>(_data); }
    bool isRecord() const { return std::holds_alternative<Record>(_data); }
    /// True for enumerations too.
    bool isNumber() const { return !empty() && !isText() && !isBool() && !isRecord(); }

    /// Reads a number, enumeration or bool; a `std::string`; a `shared_ptr` or `const` pointer to a record; or a
    /// copy of a record.
    template <class T>
    T As() const {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToReal());
        } else if constexpr (NumberLike<T>) {
            return static_cast<T>(ToInteger());
        } else if constexpr (std::same_as<T, std::string>) {
            return isText() ? std::get<std::string>(_data) : std::string();
        } else if constexpr (std::is_pointer_v<T>) {
            return AsRecord<std::remove_pointer_t<T>>().get();
        } else if constexpr (kIsShared<T>) {
            return AsRecord<typename T::element_type>();
        } else {
            const auto record = AsRecord<T>();
            return record ? *record : T{};
        }
    }

    /// Null unless this holds a record of exactly that type.
    template <class T>
    std::shared_ptr<T> AsRecord() const {
        const Record* record = std::get_if<Record>(&_data);
        return record && *record->type == typeid(T) ? std::static_pointer_cast<T>(record->object) : nullptr;
    }

    /// Reals print shortest, enumerations by name where they have one, bools as "True" and "False".
    std::string ToString() const;

private:
    struct Enumerator {
        i64 value;
        const EnumTable& (*table)();
    };
    struct Record {
        std::shared_ptr<void> object;
        const std::type_info* type;
    };

    template <class T>
    static constexpr bool kIsShared = requires {
        typename T::weak_type;
    };

    i64 ToInteger() const;
    double ToReal() const;

    std::variant<std::monostate, bool, i64, u64, float, double, Enumerator, std::string, Record> _data;
};

/// A list of values. Reading past its end yields nothing.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values);
    explicit Args(std::vector<Value> values) : _values(std::move(values)) {}

    int size() const { return Count(_values); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    const Value& operator[](int index) const;
    bool Has(int index) const { return !(*this)[index].empty(); }

    template <class T>
    T Get(int index, T fallback = T{}) const {
        return Has(index) ? (*this)[index].template As<T>() : fallback;
    }

    void Add(Value value);

private:
    std::vector<Value> _values;
};

}  // namespace ombrix
