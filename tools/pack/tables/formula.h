#pragma once

#include <functional>
#include <string_view>

namespace ombrix::pack {

/// The value of a name in a formula; throws when there is none.
using NameLookup = std::function<double(std::string_view name)>;

/// Works out `+ - * / % ^`, parentheses, min, max, floor, ceil and round over numbers and names.
/// Throws std::invalid_argument for a malformed formula or a result that is not finite.
double EvaluateFormula(std::string_view formula, const NameLookup& lookup);

}  // namespace ombrix::pack
