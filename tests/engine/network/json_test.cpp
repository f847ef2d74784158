#include <gmock/gmock.h>

#include "engine/network/ombrix_json.h"

namespace ombrix {
namespace {

template <class T>
std::optional<T> Read(std::string_view json) {
    return OmbrixJson::Parse(json).value().TryScalar<T>();
}

TEST(Json, ParseYieldsNothingForWhatIsNotJson) {
    for (const char* text : {"", " \n", "<html>", "{\"a\":1", "[1}", "{} x"}) {
        EXPECT_FALSE(OmbrixJson::Parse(text)) << text;
    }
    EXPECT_FALSE(OmbrixJson::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, KeepsOrderAndKinds) {
    const std::string text = R"({"z":1,"big":5000000000,"a":[2.0,true,"é",null],"m":{}})";
    const OmbrixJson json = OmbrixJson::Parse("\r\n " + text + "\t").value();
    EXPECT_EQ(json.ToJson(), text);
    EXPECT_EQ(json["z"].type(), OmbrixJsonType::Int);
    EXPECT_EQ(json["big"].type(), OmbrixJsonType::Long);
    EXPECT_EQ(json["a"][0].type(), OmbrixJsonType::Double);
    EXPECT_EQ(json["a"][9]["absent"].type(), OmbrixJsonType::None);
}

TEST(Json, AnyScalarReadsAsANumber) {
    const std::pair<const char*, std::optional<u8>> cases[] = {
        {"25", 25},     {"\" 25 \"", 25}, {"\"+25\"", 25}, {"25.9", 25}, {"300", 44}, {"300.5", 44},
        {"-1", 255},    {"-1.5", 255},    {"true", 1},     {"[7]", 0},   {"{}", 0},   {"\"300\"", {}},
        {"\"-1\"", {}}, {"\"2.0\"", {}},  {"\"abc\"", {}}, {"\"\"", {}},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Read<u8>(json), expected) << json;
    EXPECT_EQ(Read<u64>("-1"), ~u64{0});
    EXPECT_EQ(Read<double>("\" -1.5\""), -1.5);
    EXPECT_THROW(OmbrixJson("abc").ToScalar<i32>(), std::invalid_argument);
}

TEST(Json, AnyScalarReadsAsBooleanAndText) {
    EXPECT_EQ(Read<bool>("\" tRue \""), true);
    EXPECT_EQ(Read<bool>("\"1\""), std::nullopt);
    EXPECT_EQ(Read<bool>("0.5"), true);
    EXPECT_EQ(Read<bool>("[1]"), false);

    const std::pair<const char*, const char*> texts[] = {
        {"-7", "-7"},
        {"false", "0"},
        {"2.0", "2"},
        {"1e20", "1E+20"},
        {"0.00001", "1E-05"},
        {"[1]", ""},
        {"0.30000000000000004", "0.3"},
    };
    for (const auto& [json, expected] : texts) EXPECT_EQ(Read<std::string>(json), expected);
}

}  // namespace
}  // namespace ombrix
