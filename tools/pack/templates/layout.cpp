/*
 * Gives each element its box, size and pivot, from the screen down to the leaves. An element's
 * `Request` per axis is weighed against the `Slot` its parent offers, and the resulting box, less
 * padding, becomes the area for its children. Free children share that area; rows, columns and
 * cells first cut it into slots. Where a length is not written it may come from text, a picture or
 * the children's heights, which are measured ahead of placement with a room of 0.
 */
#include "pack/templates/layout.h"

#include "host/assets/atlas.h"

namespace ombrix::pack {
namespace {

OMBRIX_ENUM(Flow, u8, Free, Row, Column, Cells);
OMBRIX_ENUM(Justify, u8, Start, Center, End, Spread);

constexpr int kX = 0;
constexpr int kY = 1;
const Vec2 kScreenSize{720, 1280};
constexpr float kMiddle = 0.5f;
constexpr float kDefaultFontSize = 24;
constexpr float kLineHeight = 1.4f;  // in font sizes

// Row by row, three to a row. `ParsePivot` and `PivotName` calculate with this order.
constexpr std::array<std::string_view, 9> kPivotNames = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                                         "Right",   "BottomLeft", "Bottom",   "BottomRight"};

struct AxisNames {
    std::string_view start, end, shift, length;
};
// Indexed by `kX` and `kY`, as are `Area` and the components of `Vec2`.
constexpr std::array<AxisNames, 2> kAxisNames = {{{"x", "right", "dx", "w"}, {"y", "bottom", "dy", "h"}}};

/// A stretch of one axis.
struct Span {
    float start = 0;
    float length = 0;
};
using Area = std::array<Span, 2>;

/// What an element says about one axis.
struct Request {
    std::optional<float> start;
    std::optional<float> end;
    std::optional<float> length;
    float shift = 0;
    bool fills = false;

    // Tests whether an edge is given, not its value, so an edge at 0 pins as well.
    bool pinned() const { return start || end; }
};

// "Right" has index 5: column 5 % 3 = 2 and row 5 / 3 = 1, which halved give (1, 0.5).
Vec2 ParsePivot(const Attribute& attribute) {
    const auto index = std::ranges::find(kPivotNames, attribute.value) - kPivotNames.begin();
    if (index == std::ssize(kPivotNames)) attribute.Refuse();
    return Vec2(index % 3, index / 3) * kMiddle;
}

/// Left, top, right, bottom from "all", "sides ends" or all four.
Vec4 ParseEdges(const Attribute& attribute) {
    // "10 20" gives left 10, top 20, right 10 and bottom 20. Other counts are left to the parser
    // of `Vec4`.
    const auto numbers = attribute.As<std::vector<float>>();
    if (numbers.size() == 2) return {numbers[0], numbers[1], numbers[0], numbers[1]};
    return attribute.As<Vec4>();
}

// A label that shares its element with a picture is measured as a picture.
bool IsText(const Element& element) {
    return element.Has("Label") && !element.Has("Sprite") && !element.Has("Texture");
}

/// Some components that are no widgets have a size of another meaning.
const Attribute* SizeAttribute(const Element& element) {
    // If a component without a pivot has its own "size", the attribute belongs to it and layout
    // ignores it altogether.
    const auto claimsSize = [](const Part& part) { return !part.isBoxed() && part.type->FindProperty("size"); };
    return std::ranges::any_of(element.parts, claimsSize) ? nullptr : element.Find("size");
}

// "w" or "h" beats "size". A size of "100 40" gives 100 across and 40 down; a single word serves
// both axes. The result is a new attribute that keeps the origin, so errors still point at the
// XML.
std::optional<Attribute> LengthAttribute(const Element& element, int axis) {
    if (const Attribute* own = element.Find(kAxisNames[axis].length)) return *own;
    const Attribute* size = SizeAttribute(element);
    if (size == nullptr) return std::nullopt;
    const std::vector<std::string_view> words = SplitWords(size->value);
    if (words.empty() || words.size() > 2) size->Refuse();
    return Attribute{size->name, std::string(axis == kX ? words.front() : words.back()), size->origin};
}

/// Pixels, or a percentage of the room.
float ParseLength(Attribute attribute, float room) {
    // In a room of 720, "50%" is 360. The attribute is a copy, so its percent sign can be cut off.
    // Measured with a room of 0, any percentage comes to 0.
    if (!attribute.value.ends_with('%')) return attribute.As<float>();
    attribute.value.pop_back();
    return std::round(attribute.As<float>() * room / 100);
}

Request RequestOf(const Element& element, int axis, float room) {
    const AxisNames& names = kAxisNames[axis];
    Request request{.shift = element.Get(names.shift, 0.0f)};
    // Read first, so that a single "x" or "bottom" replaces just its own edge of the inset.
    if (const Attribute* inset = element.Find("inset")) {
        const Vec4 edges = ParseEdges(*inset);
        request.start = edges[axis];
        // Edges are ordered left, top, right, bottom, so the far edge of an axis lies two further
        // on.
        request.end = edges[axis + 2];
    }
    if (const Attribute* start = element.Find(names.start)) request.start = ParseLength(*start, room);
    if (const Attribute* end = element.Find(names.end)) request.end = ParseLength(*end, room);
    if (const std::optional<Attribute> length = LengthAttribute(element, axis)) {
        // Neither "fill" nor "auto" sets a length. "fill" asks for the room that is left, while
        // "auto" falls back to the natural length, even over a "size".
        request.fills = length->value == "fill";
        if (!request.fills && length->value != "auto") request.length = ParseLength(*length, room);
    }
    // Two edges fix the length, so a written one is dropped. With x=10 and right=20 in a room of
    // 720 the element becomes 690 long.
    if (request.start && request.end) request = {request.start, request.end, std::nullopt, request.shift, true};
    return request;
}

Vec4 PaddingOf(const Element& element) {
    const Attribute* pad = element.Find("pad");
    return pad != nullptr ? ParseEdges(*pad) : Vec4(0);
}

/// A picture that is not sliced keeps its proportions.
std::optional<float> PictureLength(const Element& element, int axis) {
    // A frame of 200 by 100 with w=100 is scaled by 0.5 and becomes 50 high. With no length
    // across, or one that comes to 0, it keeps its natural size. If the other axis fills, its
    // length is not known yet, so there is no answer.
    const SpriteFrame* frame = element.Has("Sprite") ? TryFindSprite(element.Get<std::string>("sprite", "")) : nullptr;
    if (frame == nullptr || frame->sliced()) return std::nullopt;
    const int other = 1 - axis;
    const Request across = RequestOf(element, other, 0);
    if (across.fills) return std::nullopt;
    const float scale = across.length.value_or(0) > 0 ? *across.length / frame->size()[other] : 1;
    return std::round(frame->size()[axis] * scale);
}

std::optional<float> WantedLength(const Element& element, int axis, float room);

/// A row, a column or cells are as high as their children, if those all know their height.
std::optional<float> ContentHeight(const Element& element) {
    const Flow flow = element.Get("layout", Flow::Free);
    if (flow == Flow::Free || element.children.empty() || element.Has("ScrollView")) return std::nullopt;
    float sum = 0;
    float tallest = 0;
    int count = 0;
    for (const Element& child : element.children) {
        // A child pinned in the column's direction stands outside the line and takes no part in
        // its height.
        if (flow == Flow::Column && RequestOf(child, kY, 0).pinned()) continue;
        if (flow == Flow::Row && !child.leavesNode() && child.children.empty()) continue;  // a space
        const std::optional<float> height = WantedLength(child, kY, 0);
        // One child of unknown height makes the sum unknown, and the parent then takes the room it
        // is offered.
        if (height.value_or(0) <= 0) return std::nullopt;
        sum += *height;
        tallest = std::max(tallest, *height);
        ++count;
    }
    const int columns = std::max(element.Get("columns", 1), 1);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 lines.
    const int lines = flow == Flow::Row ? 1 : flow == Flow::Column ? count : (count + columns - 1) / columns;
    const float gaps = static_cast<float>(std::max(lines - 1, 0)) * element.Get("gap", Vec2(0)).y;
    const Vec4 pad = PaddingOf(element);
    // A column of three children, 50 high each, with a gap of 10 and padding of 20 needs 150 + 20
    // + 40 = 210. Cells count each line as high as the tallest child.
    return (flow == Flow::Column ? sum : tallest * static_cast<float>(lines)) + gaps + pad.y + pad.w;
}

/// The length that an element is given or has by nature; nothing when it takes whatever room there is.
std::optional<float> WantedLength(const Element& element, int axis, float room) {
    // What is written comes first; a filling request carries no length and so returns nothing. A
    // label has a natural height only: at size 24, 33.6 is rounded up to 34. `ContentHeight` calls
    // back into this for each child.
    const Request request = RequestOf(element, axis, room);
    if (request.fills || request.length) return request.length;
    if (IsText(element)) {
        if (axis == kX) return std::nullopt;
        return std::ceil(element.Get("fontSize", kDefaultFontSize) * kLineHeight);
    }
    if (const std::optional<float> length = PictureLength(element, axis)) return length;
    return axis == kY ? ContentHeight(element) : std::nullopt;
}

/// The room that a parent offers a child.
struct Slot {
    Area area;
    /// Where a child that names no edge goes, and which way its text leans.
    Vec2 alignment{kMiddle};
    /// In a row or a column a label is held to its room, so it cannot run into its neighbours.
    bool confinesText = false;
};

void PlaceChildren(Element& element);

void PlaceOnAxis(Element& element, int axis, const Slot& slot) {
    const Span room = slot.area[axis];
    const Request request = RequestOf(element, axis, room.length);
    const bool text = IsText(element);
    // Such a label gets length 0: its box shrinks to a point, and the text spreads from there as
    // the pivot says.
    const bool freeText = text && !slot.confinesText && !request.length && !request.fills;

    std::optional<float> wanted = freeText ? 0 : WantedLength(element, axis, room.length);
    const bool isGroup = element.Find("layout") != nullptr && !request.length;
    // A bare group that is free to choose fills its slot rather than shrinking to its content, so
    // "justify" and "lean" have room to work in.
    if (isGroup && !request.pinned() && !slot.confinesText && element.parts.empty()) wanted.reset();
    const float start = request.start.value_or(0);
    const float end = request.end.value_or(0);
    const float length = wanted.value_or(room.length - start - end);
    // Reached when the edges together exceed the room, or when the room itself is negative because
    // of padding.
    if (length < 0) element.origin.Fail(fmt::format("{} has no room: it is {} px short", element.nodeName(), -length));

    float lean = slot.alignment[axis];
    // A pinned edge overrides the slot's alignment: 0 keeps the element at its start edge, 1 at
    // its end edge.
    if (request.pinned()) lean = request.start && request.end ? kMiddle : request.start ? 0 : 1;
    // In a room of 200, a length of 50 with right=10 gives (200 - 10 - 50) * 1 = 140, so it ends
    // 10 before the edge. The shift comes last and moves the box without changing its length.
    const float offset = start + std::floor((room.length - start - end - length) * lean) + request.shift;

    Placement& placement = element.placement;
    (axis == kX ? placement.box.x : placement.box.y) = room.start + offset;
    (axis == kX ? placement.box.width : placement.box.height) = length;
    placement.size[axis] = length;
    // Text grows away from the edge it is pinned to.
    placement.pivot[axis] = text && (axis == kX || freeText) ? lean : kMiddle;
}

// Both axes must be settled before the children, which are placed inside this box. A written
// "pivot" moves only the anchor, not the box.
void Place(Element& element, const Slot& slot) {
    PlaceOnAxis(element, kX, slot);
    PlaceOnAxis(element, kY, slot);
    if (const Attribute* pivot = element.Find("pivot")) element.placement.pivot = ParsePivot(*pivot);
    PlaceChildren(element);
}

Vec2 AlignmentOf(const Element& element, Vec2 fallback) {
    const Attribute* lean = element.Find("lean");
    return lean != nullptr ? ParsePivot(*lean) : fallback;
}

/// The length of each child along a row or column. Those that want none share what is left.
std::vector<float> ShareOut(const Element& parent, const std::vector<Element*>& children, int axis, float room,
                            float gaps) {
    // In a room of 320 with gaps of 20, one child that wants 100 leaves 200. Two others with
    // "grow" 1 and 3 get 50 and 150.
    std::vector<std::optional<float>> wanted;
    float left = room - gaps;
    float shares = 0;
    for (const Element* child : children) {
        wanted.push_back(WantedLength(*child, axis, room));
        left -= wanted.back().value_or(0);
        if (!wanted.back()) shares += child->Get("grow", 1.0f);
    }
    // Only children that share the rest make this an error. If all have lengths of their own, they
    // may run past the end.
    if (shares > 0 && left < 0) parent.origin.Fail(fmt::format("the children need {} px more than there is", -left));

    std::vector<float> lengths;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Without shares the quotient is never formed; children whose "grow" is 0 then get a
        // length of 0.
        const float share = shares > 0 ? children[i]->Get("grow", 1.0f) / shares : 0;
        lengths.push_back(wanted[i].value_or(std::floor(left * share)));
    }
    return lengths;
}

void PlaceInLine(Element& parent, const Area& area, int axis) {
    std::vector<Element*> children;
    for (Element& child : parent.children) {
        // Pinned children are placed against the whole area and use up neither length nor gap.
        if (RequestOf(child, axis, 0).pinned()) {
            Place(child, {area});
        } else {
            children.push_back(&child);
        }
    }
    // The divisions by `count` below need at least one child in the line.
    if (children.empty()) return;

    const auto count = static_cast<float>(children.size());
    float gap = parent.Get("gap", Vec2(0))[axis];
    const std::vector<float> lengths = ShareOut(parent, children, axis, area[axis].length, gap * (count - 1));
    float spare = area[axis].length - gap * (count - 1);
    for (const float length : lengths) spare -= length;

    float cursor = area[axis].start;
    switch (parent.Get("justify", Justify::Start)) {
        case Justify::Start: break;
        case Justify::Center: cursor += spare / 2; break;
        case Justify::End: cursor += spare; break;
        case Justify::Spread:
            // Half a share goes before the first child and a full one between neighbours. Two
            // children of 50 in 300 leave 200: they start at 50 and 200, and 50 remains at the
            // end.
            cursor += spare / count / 2;
            gap += spare / count;
            break;
    }

    // In a row, children lean left and sit at middle height; in a column they are centred, unless
    // "lean" says otherwise.
    Slot slot{area, AlignmentOf(parent, {axis == kX ? 0 : kMiddle, kMiddle}), true};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Only the slot is rounded down. The cursor keeps its fraction, so rounding errors do not
        // add up along the line.
        slot.area[axis] = {std::floor(cursor), lengths[i]};
        // A percentage is of the whole line, not of the slot that it has already earned.
        if (const auto own = LengthAttribute(*children[i], axis); own && own->value.ends_with('%')) {
            // In a row of 300, "50%" has earned a slot of 150; read again inside that slot it
            // would shrink to 75. The length is therefore written back in pixels, which also beats
            // a "size".
            children[i]->Override({{std::string(kAxisNames[axis].length), fmt::to_string(lengths[i]), own->origin}});
        }
        Place(*children[i], slot);
        cursor += lengths[i] + gap;
    }
}

void PlaceInCells(Element& parent, const Area& area) {
    const int columns = std::max(parent.Get("columns", 1), 1);
    const int count = static_cast<int>(parent.children.size());
    const Vec2 counts(columns, std::max((count + columns - 1) / columns, 1));
    const Vec2 gap = parent.Get("gap", Vec2(0));
    // A width of 320 with 3 columns and a gap of 10 gives cells of (320 - 20) / 3 = 100. Rounding
    // down leaves any remainder at the right and bottom.
    const Vec2 cell = glm::floor((Vec2(area[kX].length, area[kY].length) - gap * (counts - 1.0f)) / counts);
    for (int i = 0; i < count; ++i) {
        // Cells are filled row by row: with 3 columns, child 4 goes to column 1 of row 1, counted
        // from 0.
        const Vec2 corner = Vec2(area[kX].start, area[kY].start) + Vec2(i % columns, i / columns) * (cell + gap);
        Place(parent.children[i],
              {{{{corner.x, cell.x}, {corner.y, cell.y}}}, AlignmentOf(parent, Vec2(kMiddle)), true});
    }
}

Area ContentArea(const Element& element) {
    const Rect& box = element.placement.box;
    const Attribute* cell = element.Find("cell");
    // A grid moves its children at run time; here they only need to know how large a cell is.
    if (cell != nullptr) return {{{box.x, cell->As<Vec2>().x}, {box.y, cell->As<Vec2>().y}}};
    // A box 200 wide with padding "10 20" leaves 180, starting 10 from its left edge.
    const Vec4 pad = PaddingOf(element);
    return {{{box.x + pad.x, box.width - pad.x - pad.z}, {box.y + pad.y, box.height - pad.y - pad.w}}};
}

// Needs the element's own box, so `Place` calls it last; it calls `Place` in turn for each child,
// and so the tree is walked from the top down.
void PlaceChildren(Element& element) {
    const Area area = ContentArea(element);
    switch (element.Get("layout", Flow::Free)) {
        case Flow::Free:
            for (Element& child : element.children) Place(child, {area, AlignmentOf(element, Vec2(kMiddle))});
            break;
        case Flow::Row: PlaceInLine(element, area, kX); break;
        case Flow::Column: PlaceInLine(element, area, kY); break;
        case Flow::Cells: PlaceInCells(element, area); break;
    }
}

}  // namespace

// The root is offered the whole reference screen, and every box below it is measured from that
// screen's top left corner.
void LayOut(Element& root) {
    Place(root, {{{{0, kScreenSize.x}, {0, kScreenSize.y}}}});
}

// Tells the emitter which attributes are used up here and must not go to components. "gap",
// "justify" and "columns" count only beside a "layout"; otherwise they are offered to components,
// as "size" is when a component claims it. "cell" is not listed, so it steers layout and still
// reaches the component.
bool IsLayoutAttribute(const Element& element, std::string_view name) {
    static const std::set<std::string_view> kAlways = {"x", "y",   "right", "bottom", "dx",   "dy",    "w",
                                                       "h", "pad", "inset", "layout", "lean", "pivot", "grow"};
    if (name == "size") return SizeAttribute(element) != nullptr;
    if (name == "gap" || name == "justify" || name == "columns") return element.Find("layout") != nullptr;
    return kAlways.contains(name);
}

// The reverse of `ParsePivot`: (1, 0.5) gives 2 + 3 * 1 = 5, "Right". It relies on each coordinate
// being 0, 0.5 or 1, the values that layout sets.
std::string_view PivotName(Vec2 pivot) {
    return kPivotNames[static_cast<std::size_t>(pivot.x * 2) + 3 * static_cast<std::size_t>(pivot.y * 2)];
}

}  // namespace ombrix::pack
