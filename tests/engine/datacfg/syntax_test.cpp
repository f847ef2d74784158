#include <gmock/gmock.h>

#include "engine/core/byte_array.h"
#include "engine/datacfg/data_func.h"
#include "engine/datacfg/span_number.h"
#include "engine/datacfg/string_data_parser.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

/// A tree as `name[item,item][item]`, with texts in angle brackets.
std::string Describe(const DataFunc& func) {
    std::string text = func.name();
    for (const auto& argument : func.args()) {
        text += '[';
        for (const FuncArg& item : argument) {
            text += item.type == ArgType::Func ? "{" + Describe(*item.funcVal) + "}" : "<" + item.stringVal + ">";
        }
        text += ']';
    }
    return text;
}

std::string Nested(int calls) {
    std::string text;
    for (int i = 0; i < calls; ++i) text += "f(";
    return text + std::string(calls, ')');
}

TEST(DataFunc, BuildsTheTreeOfAWellFormedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"x", "[<x>]"},
        {"$1|100;#2|5", "[<$1|100><#2|5>]"},
        {"f(a, b;c)", "f[<a>][<b><c>]"},
        {"f (\ta b )", "f[<a b>]"},
        {"f()", "f[]"},
        {"f(,)", "f[<>][]"},
        {"f(a;)", "f[<a>]"},
        {"f(;a)", "f[<><a>]"},
        {"f(1);", "[{f[<1>]}]"},
        {";f(1)", "[<>{f[<1>]}]"},
        {"f(1);g(2);x", "[{f[<1>]}{g[<2>]}<x>]"},
        {"f(g(1) x)", "f[{g[<1>]}]"},
        {R"-(f(g(1), " x,(y) "))-", "f[{g[<1>]}][<x,(y)>]"},
        {R"-(f("a", "b"))-", "f[<a><b>]"},
        {R"-(f(ab"cd" x))-", "f[<cd><x>]"},
        {R"-(f(""))-", "f[<>]"},
    };
    for (const auto& [text, tree] : cases) {
        DataFunc func;
        EXPECT_TRUE(func.Parse(text)) << text;
        EXPECT_EQ(Describe(func), tree) << text;
    }
}

TEST(DataFunc, RefusesAMalformedText) {
    for (const char* text : {"a,b", "f(1),g(2)", "(1)", "1f(2)", "f g(1)", "f_1(1)", "f(1", "f(1))", ")(", "f(1)g(2)",
                             "f(g(1) h(2))", "f(1)x", "f(1)\"a\"", "f(\"a)", "f(\"é\")", "\nf\n(1)"}) {
        EXPECT_FALSE(DataFunc().Parse(text)) << text;
    }
    EXPECT_TRUE(DataFunc().Parse(Nested(64)));
    EXPECT_FALSE(DataFunc().Parse(Nested(65)));
}

TEST(StringDataParser, WalksLevelByLevelAndKeepsEmptyPieces) {
    std::vector<std::string> calls;
    const auto record = [&](std::string level) {
        return [&calls, level](const StringDataParser::Pieces& pieces) {
            calls.push_back(level);
            for (const std::string& piece : pieces) calls.back() += "<" + piece + ">";
        };
    };
    StringDataParser::Parse("", ";|", record("empty"));
    StringDataParser::Parse("a", ";|,.", record("four levels"));
    StringDataParser::Parse("a", std::string_view(";\0", 2), record("nul"));
    StringDataParser::Parse("a", ";", record("too"), record("few"));
    StringDataParser::Parse("1| 2;;3", ";|", record(""));
    StringDataParser::Parse("p,q|r", ";|,", record("1"), record("2"), record("3"));
    EXPECT_THAT(calls, ElementsAre("<1>< 2>", "<>", "<3>", "1<p,q|r>", "2<p,q><r>", "3<p><q>", "3<r>"));
}

TEST(SpanNumber, ReadsItsTextForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7 - 0"}, {"3-9", "3 - 9"}, {"-5", "0 - 5"}, {"1-2-3", "1 - 2"}, {"300-x", "0 - 0"}, {"5%-20%", "5 - 20"},
    };
    for (const auto& [text, expected] : cases) {
        suint8 span;
        ParseSpanRate(text, span);
        EXPECT_EQ(span.ToString(), expected) << text;
    }
    suint8 span = 4;
    EXPECT_FALSE(ParseSpanInteger(std::nullopt, span));
    EXPECT_TRUE(ParseSpanInteger("5%", span));
    EXPECT_EQ(span.ToString(), "0 - 4");
}

TEST(SpanNumber, IsStoredAsItsTwoEnds) {
    sint16 span = -3;
    span.maxValue = 12;
    static_assert(ISpanNumber<sint16> && ISpanNumber<sdouble>);
    ByteArray bytes;
    bytes.Write(span);
    EXPECT_THAT(bytes.bytes(), ElementsAre(0xFD, 0xFF, 0x0C, 0x00));

    bytes.SetPosition(0);
    sint16 read;
    bytes.Read(read);
    EXPECT_EQ(read.ToString(), "-3 - 12");
}

}  // namespace
}  // namespace ombrix
