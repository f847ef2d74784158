/*
 * Turns spans into text and bytes and cuts their written form into two ends. The template members
 * are defined here and not in the header, so they exist only for the types instantiated below. The
 * parsing templates in the header call CutSpan first and then ParseValue on each end.
 */
#include "engine/datacfg/span_number.h"

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/string_extension.h"

namespace ombrix {

template <class T>
T SpanNumber<T>::ParseValue(std::string_view val) {
    if constexpr (std::same_as<T, float>) {
        return StringExtension::ToFloat(val);
    } else if constexpr (std::same_as<T, double>) {
        return StringExtension::ToDouble(val);
    } else {
        return StringExtension::TryParse<T>(val).value_or(0);
    }
}

template <class T>
void SpanNumber<T>::Read(ByteArray& bytes) {
    ReadFields(bytes, *this);
}

template <class T>
void SpanNumber<T>::Write(ByteArray& bytes) const {
    WriteFields(bytes, *this);
}

template <class T>
std::string SpanNumber<T>::ToString() const {
    return Format("{0} - {1}", value, maxValue);
}

// A further number type needs its own line here, or its uses will not link.
template struct SpanNumber<i8>;
template struct SpanNumber<u8>;
template struct SpanNumber<i16>;
template struct SpanNumber<u16>;
template struct SpanNumber<i32>;
template struct SpanNumber<u32>;
template struct SpanNumber<i64>;
template struct SpanNumber<u64>;
template struct SpanNumber<float>;
template struct SpanNumber<double>;

// The pieces are views into `text`, which must outlive them. "5-10-3" gives "5" and "10"; the rest
// is ignored. With `dropPercent`, "5%-10%" gives the same two.
detail::SpanEnds detail::CutSpan(std::string_view text, bool dropPercent) {
    const auto firstPiece = [dropPercent](std::string_view rest) {
        const std::string_view piece = rest.substr(0, rest.find('-'));
        return dropPercent && piece.ends_with('%') ? piece.substr(0, piece.size() - 1) : piece;
    };
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return {firstPiece(text), std::nullopt};
    }
    return {firstPiece(text), firstPiece(text.substr(dash + 1))};
}

}  // namespace ombrix
