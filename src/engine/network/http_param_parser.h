#pragma once

#include <string>
#include <string_view>

#include "host/base/ordered_map.h"

namespace ombrix {

/// The parameters of a form or query, in the order they were added.
class HttpParamParser {
public:
    using Params = OrderedMap<std::string, std::string>;

    HttpParamParser() = default;
    HttpParamParser(std::initializer_list<Params::value_type> params) : _params(params) {}

    /// The first value of a name wins.
    void Add(const std::string& name, std::string value) { _params.try_emplace(name, std::move(value)); }
    void Remove(const std::string& name) { _params.erase(name); }
    /// Adds the pairs of "a=1&b=2". Values are taken as they stand, not decoded.
    void Parse(std::string_view text);

    const Params& GetParams() const { return _params; }
    /// "a=1&b=x%20y": values are encoded, names are not.
    std::string ToString() const;

    static std::string UrlEncode(std::string_view text);

private:
    Params _params;
};

}  // namespace ombrix
