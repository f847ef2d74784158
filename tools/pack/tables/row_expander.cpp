/*
 * Expands one written line into all the rows it stands for. A first pass sorts the cells: fixed
 * values are stored at once, integer lists and ranges become choices, and cells with formulas
 * wait. The choices are then walked recursively in one shared row, the formulas are worked out
 * once all choices are fixed, and the row goes to the sink.
 */
#include "pack/tables/row_expander.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "host/base/utf8.h"
#include "pack/tables/cell_names.h"
#include "pack/tables/formula.h"

namespace ombrix::pack {
namespace {

using StringExtension::Trim;

constexpr std::string_view kFormulaOpening = "{=";
constexpr std::string_view kRangeMark = "..";
constexpr i64 kMaxRowsPerLine = 200'000;
/// Keeps 0.29 * 100 from being floored to 28.
constexpr double kRoundingSlack = 1e-9;

template <class... Arguments>
[[noreturn]] void Fail(std::string_view pattern, const Arguments&... arguments) {
    throw std::invalid_argument(Format(pattern, arguments...));
}

// A plain number wins, then a member of the column's own enumeration, then true or false for a
// Bool column, and last a qualified name such as `MoneyType.Diamond`. The limits apply to the
// result in all cases, so a name cannot bring in a value outside the column's range.
i64 ReadInteger(const Column& column, std::string_view written) {
    const std::string_view text = Trim(written);
    std::optional<i64> value = StringExtension::TryParse<i64>(text);
    if (!value && column.members) value = column.members->ValueOf(text);
    if (!value && column.kind == Column::Kind::Bool && (text == "true" || text == "false")) value = text == "true";
    if (!value) value = FindEnumMember(text);

    if (!value) Fail("'{0}' is neither a whole number nor a known name", text);
    if (*value < column.min || *value > column.max) Fail("{0} is outside {1}..{2}", *value, column.min, column.max);
    return *value;
}

/// `3`, `1..10` or several of these separated by commas.
std::vector<i64> ReadIntegers(const Column& column, std::string_view text) {
    // `1..3,7` becomes 1, 2, 3, 7; repeated numbers are kept and lead to repeated rows.
    std::vector<i64> values;
    for (const std::string& item : StringDataParser::Cut(text, ',')) {
        const size_t mark = item.find(kRangeMark);
        const i64 first = ReadInteger(column, item.substr(0, mark));
        const i64 last = mark == item.npos ? first : ReadInteger(column, item.substr(mark + kRangeMark.size()));
        if (last < first || last - first >= kMaxRowsPerLine) Fail("the range '{0}' is empty or too long", item);
        // Counting the distance rather than the value ends the loop even when `last` is the
        // largest i64.
        for (i64 step = 0; step <= last - first; ++step) values.push_back(first + step);
    }
    return values;
}

double ReadReal(std::string_view written) {
    const std::string_view text = Trim(written);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too;
    // otherwise `1.5x` would pass as 1.5.
    if (error != std::errc() || end != text.data() + text.size()) Fail("'{0}' is no number", text);
    return value;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        switch (ValueAt(text, ++i)) {
            case 'n': plain += '\n'; break;
            case 't': plain += '\t'; break;
            case '\\': plain += '\\'; break;
            default: Fail("a backslash must be followed by n, t or another backslash");
        }
    }
    return plain;
}

class LineExpander {
public:
    // Keeps pointers to the formula cells of `line`, so the line must outlive the expander. Empty
    // cells are skipped and keep the default Cell: an empty text and zeros.
    LineExpander(std::span<const Column> columns, std::span<const WrittenCell> line)
        : _columns(columns), _cells(columns.size()) {
        for (const WrittenCell& written : line) {
            if (!written.text.empty()) InColumn(written.column, [&] { Prepare(written); });
        }
    }

    /// Fixes the choices from `index` on in every possible way.
    void Expand(const RowSink& sink, size_t index = 0) {
        if (index == _choices.size()) {
            // Formulas may read columns that vary, so they are worked out anew for each
            // combination, and in line order because a later one may use the result of an earlier
            // one.
            for (const WrittenCell* written : _formulas) {
                InColumn(written->column, [&] { Store(written->column, FillFormulas(*written)); });
            }
            // The same vector serves all rows, so a sink must copy what it wants to keep. The call
            // stands outside InColumn, so the sink's errors are not pinned on a column.
            sink(_cells);
            return;
        }
        // The leftmost list varies slowest: `1,2` beside `5..6` gives (1,5), (1,6), (2,5), (2,6).
        for (const i64 value : _choices[index].values) {
            _cells[_choices[index].column].integer = value;
            Expand(sink, index + 1);
        }
    }

private:
    struct Choice {
        size_t column;
        std::vector<i64> values;
    };

    void InColumn(size_t column, const std::function<void()>& action) const {
        try {
            action();
        } catch (const std::invalid_argument& error) {
            Fail("column '{0}': {1}", _columns[column].name, error.what());
        }
    }

    void Prepare(const WrittenCell& written) {
        const Column& column = _columns[written.column];
        // Tested before the kind, because a formula in an integer column must not be split at the
        // commas of its word list or of min and max.
        if (written.text.find(kFormulaOpening) != std::string::npos) {
            _formulas.push_back(&written);
        } else if (column.kind == Column::Kind::Integer) {
            _choices.push_back({written.column, ReadIntegers(column, written.text)});
            _rowCount *= std::ssize(_choices.back().values);
            // Checked before any row is made: `1..1000` beside `1..300` would be 300000 rows and
            // fails.
            if (_rowCount > kMaxRowsPerLine) Fail("the line stands for more than {0} rows", kMaxRowsPerLine);
        } else {
            Store(written.column, written.text);
        }
    }

    void Store(size_t index, std::string_view text) {
        const Column& column = _columns[index];
        if (column.kind == Column::Kind::Text) {
            if (RepairUtf8(text) != text) Fail("the text is not UTF-8");
            _cells[index].text = ResolveCellNames(column.name, Unescape(text));
        } else if (column.kind == Column::Kind::Real) {
            _cells[index].real = ReadReal(text);
        } else {
            _cells[index].integer = ReadInteger(column, text);
        }
    }

    // Copies the text around each formula, so `a{=2*3}b` becomes `a6b`; Store then reads the
    // result like a written cell.
    std::string FillFormulas(const WrittenCell& written) const {
        std::string filled;
        std::string_view rest = written.text;
        for (size_t open = rest.find(kFormulaOpening); open != rest.npos; open = rest.find(kFormulaOpening)) {
            filled += rest.substr(0, open);
            rest.remove_prefix(open + kFormulaOpening.size());
            const size_t close = rest.find('}');
            if (close == rest.npos) Fail("a formula is not closed");
            filled += FormulaText(rest.substr(0, close), written);
            rest.remove_prefix(close + 1);
        }
        return filled += rest;
    }

    /// `formula` gives a number; `formula ? a, b, c` gives the word at that position, counted from 0.
    std::string FormulaText(std::string_view formula, const WrittenCell& written) const {
        const size_t question = formula.find('?');
        const double value =
            EvaluateFormula(formula.substr(0, question), [&](std::string_view name) { return ValueOf(name, written); });
        const i64 whole = SaturateCast<i64>(std::floor(value + kRoundingSlack));
        if (question == formula.npos) {
            // Only a Real column keeps the fraction: 7/2 gives 3.5 there, but 3 in an integer or
            // text column. Rounding is downwards, so -7/2 gives -4.
            return _columns[written.column].kind == Column::Kind::Real ? Format("{0}", value) : std::to_string(whole);
        }
        // With 4 in a column `level`, `level % 3 ? a, b, c` has position 1 and gives b.
        const auto words = StringDataParser::Cut(formula.substr(question + 1), ',');
        if (!HasIndex(words, whole)) Fail("'{0}' has no word at position {1}", formula, whole);
        return std::string(Trim(ValueAt(words, whole)));
    }

    double ValueOf(std::string_view name, const WrittenCell& asking) const {
        if (const auto member = FindEnumMember(name)) return static_cast<double>(*member);

        const auto column = std::ranges::find(_columns, name, &Column::name);
        if (column == _columns.end() || column->kind == Column::Kind::Text) Fail("'{0}' is no number column", name);
        const auto index = static_cast<size_t>(column - _columns.begin());
        // Both pointers lie in the same line, so comparing addresses compares positions. The
        // asking formula counts as not worked out too, since its own column is still unset or
        // holds the value of the previous row.
        const auto notWorkedOut = [&](const WrittenCell* other) { return other->column == index && other >= &asking; };
        if (std::ranges::any_of(_formulas, notWorkedOut)) Fail("the formula for '{0}' must stand further left", name);
        return column->kind == Column::Kind::Real ? _cells[index].real : static_cast<double>(_cells[index].integer);
    }

    std::span<const Column> _columns;
    std::vector<Cell> _cells;
    std::vector<Choice> _choices;
    std::vector<const WrittenCell*> _formulas;  // left to right
    i64 _rowCount = 1;
};

}  // namespace

void ExpandLine(std::span<const Column> columns, std::span<const WrittenCell> line, const RowSink& sink) {
    LineExpander(columns, line).Expand(sink);
}

}  // namespace ombrix::pack
