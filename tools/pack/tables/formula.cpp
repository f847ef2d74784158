/*
 * Evaluates a formula while reading it, without building a tree. Each level calls the next tighter
 * one for its operands: sums read products, products read powers, and powers read operands, which
 * return to sums inside parentheses and calls. All levels consume the same remaining text, so
 * whatever the outermost sum leaves over is an error.
 */
#include "pack/tables/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/format.h"

namespace ombrix::pack {
namespace {

/// Recursive descent, one operation per level of precedence.
class FormulaReader {
public:
    FormulaReader(std::string_view formula, const NameLookup& lookup)
        : _formula(formula), _rest(formula), _lookup(lookup) {}

    double ReadAll() {
        const double value = ReadSum();
        SkipBlanks();
        if (!_rest.empty()) Fail(Format("unexpected '{0}'", _rest));
        // Division by zero yields infinity and 0 % 0 yields NaN without an exception, so a result
        // of either kind becomes an error here.
        if (!std::isfinite(value)) Fail("the result is not a number");
        return value;
    }

private:
    // Operands are folded in from the left, so 10 - 3 - 2 is 5.
    double ReadSum() {
        double value = ReadProduct();
        while (const char operation = TakeAny("+-")) {
            value += operation == '+' ? ReadProduct() : -ReadProduct();
        }
        return value;
    }

    double ReadProduct() {
        double value = ReadPower();
        while (const char operation = TakeAny("*/%")) {
            const double operand = ReadPower();
            switch (operation) {
                case '*': value *= operand; break;
                case '/': value /= operand; break;
                // The result keeps the sign of the left operand: -7 % 3 is -1.
                default: value = std::fmod(value, operand); break;
            }
        }
        return value;
    }

    double ReadPower() {
        // Minus is taken before the power, so -2^2 is -4. Reading the exponent through this method
        // again makes 2^3^2 equal 2^9 = 512 and lets 2^-1 work.
        if (TakeAny("-")) return -ReadPower();
        const double base = ReadOperand();
        return TakeAny("^") ? std::pow(base, ReadPower()) : base;
    }

    double ReadOperand() {
        if (TakeAny("(")) return ReadSumUpTo(')');
        if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest.front()))) return ReadNumber();

        // Dots belong to the name so that `MoneyType.Diamond` reaches the lookup in one piece.
        const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalnum(c) || c == '.'; });
        const std::string_view name(_rest.begin(), end);
        _rest.remove_prefix(name.size());
        return TakeAny("(") ? ReadCall(name) : _lookup(name);
    }

    double ReadNumber() {
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) Fail("a number or a name is missing");
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return value;
    }

    double ReadCall(std::string_view function) {
        if (function == "floor") return std::floor(ReadSumUpTo(')'));
        if (function == "ceil") return std::ceil(ReadSumUpTo(')'));
        if (function == "round") return std::round(ReadSumUpTo(')'));
        if (function != "min" && function != "max") Fail(Format("there is no function '{0}'", function));

        const double first = ReadSumUpTo(',');
        const double second = ReadSumUpTo(')');
        return function == "min" ? std::min(first, second) : std::max(first, second);
    }

    double ReadSumUpTo(char closing) {
        const double value = ReadSum();
        if (!TakeAny({&closing, 1})) Fail(Format("'{0}' is missing", std::string(1, closing)));
        return value;
    }

    /// Consumes and returns the next character if it is one of `wanted`; otherwise NUL.
    char TakeAny(std::string_view wanted) {
        // Each number is preceded by a call of this method, which matters because from_chars
        // accepts no leading blanks. The NUL for no match ends the callers' loops.
        SkipBlanks();
        if (_rest.empty() || wanted.find(_rest.front()) == std::string_view::npos) return '\0';
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    // When nothing but spaces is left, find_first_not_of gives npos, and the minimum turns that
    // into the whole rest.
    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::invalid_argument(Format("{0} in the formula '{1}'", reason, _formula));
    }

    std::string_view _formula;
    std::string_view _rest;
    // Held by reference, so the lookup must outlive the reader, as it does within EvaluateFormula.
    const NameLookup& _lookup;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const NameLookup& lookup) {
    return FormulaReader(formula, lookup).ReadAll();
}

}  // namespace ombrix::pack
