/*
 * Converts pivots and margins to numbers and does the rectangle arithmetic of layout, with y
 * pointing up.
 */
#include "host/ui/geometry.h"

#include "host/scene/property.h"

namespace ombrix::ui {

Vec2 FractionOf(Pivot pivot) {
    constexpr int kPerRow = 3;
    const int column = ToNumber(pivot) % kPerRow;
    const int row = ToNumber(pivot) / kPerRow;
    // Pivots are numbered row by row from the top, so the row is flipped. Right is 5: column 2,
    // row 1, giving (1, 0.5).
    return Vec2(column, 2 - row) / 2.0f;
}

bool ParseProperty(std::string_view text, Margins& value) {
    std::vector<float> numbers;
    if (!ombrix::ParseProperty(text, numbers)) return false;
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return false;
    // The remainders repeat a short list: "10 20" gives left 10, top 20, right 10, bottom 20.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

Rect Deflate(const Rect& rect, const Margins& margins) {
    // Not clamped: margins wider than the rectangle give a negative size. Inflate relies on
    // negative margins passing through.
    const Vec2 size = rect.size() - margins.total();
    return {rect.x + margins.left, rect.y + margins.bottom, size.x, size.y};
}

Rect Inflate(const Rect& rect, const Margins& margins) {
    return Deflate(rect, {-margins.left, -margins.top, -margins.right, -margins.bottom});
}

Rect Translate(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

Rect AlignIn(const Rect& box, Vec2 size, Pivot alignment) {
    const Vec2 corner = box.min() + (box.size() - size) * FractionOf(alignment);
    return {corner.x, corner.y, size.x, size.y};
}

Rect TransformRect(const Rect& rect, const Mat4& transform) {
    const Vec2 center = transform * Vec4(rect.center(), 0, 1);
    // Adding the axes' absolute extents bounds the corners without visiting them: 100 by 40 turned
    // a quarter becomes 40 by 100.
    const Vec2 reach = (glm::abs(Vec2(transform[0])) * rect.width + glm::abs(Vec2(transform[1])) * rect.height) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

Rect Enclose(const Rect& first, const Rect& second) {
    if (second.empty()) return first;
    return first.empty() ? second : first.Union(second);
}

}  // namespace ombrix::ui
