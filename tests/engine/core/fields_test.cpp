#include "engine/core/fields.h"

#include <gmock/gmock.h>

#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

enum class Kind { Plain, Rare };

struct Point {
    u8 x = 0;
    i16 y = 0;

    OMBRIX_FIELDS(x, y)
    bool operator==(const Point&) const = default;
};

struct Shape {
    Kind kind{};
    std::string tag;
    std::array<u8, 2> size{};
    std::vector<Point> points;

    OMBRIX_FIELDS(As<u8>(kind), FixedText{tag, 2}, size, Counted<u16>(points))
    bool operator==(const Shape&) const = default;
};

struct Offer {
    bool priced = false;
    u16 price = 0;

    void Fields(auto& io) {
        io(priced);
        if (priced) io(price);
    }
};

std::string Written(const auto& fields) {
    ByteArray bytes;
    WriteFields(bytes, fields);
    return Hex(bytes);
}

TEST(Fields, OneListReadsAndWrites) {
    const Shape shape{Kind::Rare, "a", {3, 4}, {{5, -1}, {6, 7}}};
    const char* hex = "01 61 00 03 04 02 00 05 FF FF 06 07 00";
    EXPECT_EQ(Written(shape), hex);

    ByteArray bytes(FromHex(hex));
    Shape read{.points = {{9, 9}}};
    EXPECT_TRUE(ReadFields(bytes, read));
    EXPECT_EQ(read, shape);
}

TEST(Fields, ConditionalFieldFollowsAnEarlierOne) {
    EXPECT_EQ(Written(Offer{false, 9}), "00");
    ByteArray bytes(FromHex("02 09 00"));
    Offer offer;
    EXPECT_TRUE(ReadFields(bytes, offer));
    EXPECT_EQ(offer.price, 9);
}

TEST(Fields, OverlongListIsCutToTheLowBitsOfItsSize) {
    std::vector<u8> list(258, 7);
    EXPECT_EQ(Written(Counted<u8>(list)), "02 07 07");
}

TEST(Fields, CountedListIsFilledWithZerosButAnOpenOneStops) {
    std::vector<Point> points;
    ByteArray counted(FromHex("02 01 02 00 03"));
    EXPECT_FALSE(ReadFields(counted, Counted<u8>(points)));
    EXPECT_THAT(points, ElementsAre(Point{1, 2}, Point{3, 0}));

    ByteArray open(FromHex("01 02 00 03"));
    EXPECT_FALSE(ReadFields(open, ToEnd(points)));
    EXPECT_THAT(points, ElementsAre(Point{1, 2}));
}

TEST(Fields, CompressedBlockMustInflateAndBeWhole) {
    Point point;
    EXPECT_TRUE(UnCompressFields(CompressFields(Point{1, 2}), point));
    EXPECT_EQ(point, (Point{1, 2}));
    EXPECT_FALSE(UnCompressFields(CompressFields(u8{1}), point));
    EXPECT_FALSE(UnCompressFields(ByteArray(FromHex("01 02 00")), point));
}

TEST(Fields, WalksFieldsByName) {
    EXPECT_THAT(FieldNames<Shape>(), ElementsAre("kind", "tag", "size", "points"));

    Point point;
    ForEachField(point, [](std::string_view name, auto& field) { field = name == "y" ? 8 : 1; });
    EXPECT_EQ(point, (Point{1, 8}));
}

}  // namespace
}  // namespace ombrix
