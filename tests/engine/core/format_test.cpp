#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

OMBRIX_ENUM(Fruit, u8, Peach, Plum = 5, Pear);

TEST(Format, FillsEveryStyleAndLeavesBadPlaceholders) {
    const struct {
        const char* pattern;
        Args arguments;
        const char* expected;
    } cases[] = {
        {"{1} {0} {1}", {"a", u8(7), "surplus"}, "7 a 7"},
        {"{0:00}:{1:D3}", {5, -42}, "05:-042"},
        {"{0:F2} {1:F0} {2:F1}", {3, 2.5, -0.01}, "3.00 3 0.0"},
        {"{0:0.##} {1:0.0#}", {1.5f, 2}, "1.5 2.0"},
        {"{0:N0} {1:N0}", {-1234567, ~u64{0}}, "-1,234,567 18,446,744,073,709,551,615"},
        {"{0:x2}{1:X}{1:x0}", {10, 255}, "0aFFff"},
        {"{0} {1} {2}", {0.1f, 2.0, true}, "0.1 2 True"},
        {"{0} {1} {0:D}", {Fruit::Pear, Fruit{9}}, "Pear 9 6"},
        {"{{{0}}}", {1}, "{1}"},
        {"{1} {a} {} {-1} {0:Q} {0:D999} {0", {1}, "{1} {a} {} {-1} {0:Q} {0:D999} {0"},
    };
    for (const auto& [pattern, arguments, expected] : cases) EXPECT_EQ(FormatArgs(pattern, arguments), expected);
}

TEST(Args, NumbersReadAsAnyOtherAndWrongKindsAsEmpty) {
    struct Row {
        int id = 0;
    };
    static const Row row{3};
    const auto shared = std::make_shared<Row>(Row{4});
    const Args args{Fruit::Plum, 6.9, "text", &row, shared, Value::Of(std::vector{1, 2})};

    EXPECT_EQ(args.Get<u16>(0), 5);
    EXPECT_EQ(args.Get<Fruit>(1), Fruit::Pear);
    EXPECT_EQ(args.Get<int>(2), 0);
    EXPECT_EQ(args.Get<const Row*>(2), nullptr);
    EXPECT_EQ(args.Get<const Row*>(3), &row);
    EXPECT_EQ(args.Get<std::shared_ptr<Row>>(4), shared);
    EXPECT_EQ(args.Get<std::vector<int>>(5).size(), 2u);
    EXPECT_EQ(args.Get<int>(6, -1), -1);
}

}  // namespace
}  // namespace ombrix
