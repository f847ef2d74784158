#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/bit_helper.h"
#include "engine/core/byte_array.h"
#include "engine/core/common_helper.h"
#include "engine/core/encrypt_helper.h"
#include "engine/core/integer_helper.h"
#include "engine/core/language.h"
#include "engine/core/ombrix_extension.h"
#include "engine/core/random.h"
#include "engine/core/string_extension.h"

namespace ombrix {
namespace {

using namespace StringExtension;
using testing::AnyOf;
using testing::ElementsAre;

TEST(Hash, MatchesTheStoredKeys) {
    EXPECT_EQ(GetHash("abc"), 0x84F09160);
    EXPECT_EQ(GetHash(""), 0u);
    EXPECT_EQ(CommonHelper::GetHash(ToBytes("xyabc"), 2, 3), 0x84F09160);
    EXPECT_EQ(CommonHelper::GetHash(ToBytes("xyabc"), 2, INT32_MAX), 0u);
}

TEST(Scrambler, CoversOneKeyLengthAndStopsAtTheEnd) {
    std::vector<u8> plain(4);
    EncryptHelper::EncryptBytes("abc", plain, 2);
    EncryptHelper::EncryptBytes("abc", plain, -1);
    EXPECT_THAT(plain, ElementsAre(0, 0, 'a', 'b'));

    ByteArray bytes(std::vector<u8>(32), 30);
    bytes.SetPosition(4);
    EncryptHelper::Decode(bytes);
    EncryptHelper::Decode(bytes, 28, "xyz");
    EXPECT_EQ(std::string(bytes.buffer(), bytes.buffer() + 32),
              std::string(4, 0) + std::string(EncryptHelper::defaultKey()) + std::string("\0\0xy\0\0", 6));
    EXPECT_EQ(bytes.position(), 4);
}

TEST(Numbers, AreParsedWholeOrNotAtAll) {
    for (const char* text : {"", "-1", "4294967296", "12a", "1.0", "0x10", "1,000", "+-1", "+", "1 2"}) {
        EXPECT_EQ(TryParse<u32>(text), std::nullopt) << text;
    }
    for (const char* text : {"nan", "-inf", "1e999", "1.5,0", ",1", "."}) {
        EXPECT_EQ(TryParse<double>(text), std::nullopt) << text;
    }
    EXPECT_EQ(ToUInt32(" +42\t"), 42u);
    EXPECT_EQ(TryParse<u16>("-0"), u16{0});
    EXPECT_EQ(ToInt8("-128"), -128);
    EXPECT_EQ(ToUInt8("256"), 0);
    EXPECT_EQ(ToDouble("-1,200.5e1"), -12005);
    EXPECT_EQ(ToFloat(".5"), 0.5f);
    EXPECT_TRUE(ToBool("-5"));
    EXPECT_FALSE(ToBool("200") || ToBool("true"));
}

TEST(Texts, EncodeAndDigest) {
    EXPECT_EQ(ToBase64("仙"), "5LuZ");
    EXPECT_EQ(FromBase64("5LuZ"), "仙");
    EXPECT_THROW(FromBase64("5Lu!"), std::invalid_argument);
    EXPECT_EQ(ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(IntegerExtension::ToVerison(190617222828), "1.06.17.2228");
    EXPECT_EQ(IntegerExtension::ToVerison(0), "0.00.00.0000");
}

TEST(Integers, SaturateWithoutOverflow) {
    const auto after = [](auto operation, auto value, auto change, auto bound) {
        operation(value, change, bound);
        return value;
    };
    EXPECT_EQ(after(IntegerHelper::AddInt8, i8{100}, 200, 127), 127);
    EXPECT_EQ(after(IntegerHelper::AddInt8, i8{-100}, 200, 127), 100);
    EXPECT_EQ(after(IntegerHelper::AddInt32, 10, 0, 5), 5);
    EXPECT_EQ(after(IntegerHelper::AddInt32, -10, UINT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(after(IntegerHelper::SubInt32, INT32_MAX, UINT32_MAX - 1, INT32_MIN), INT32_MIN + 1);
    EXPECT_EQ(after(IntegerHelper::SubUInt64, u64{3}, 5, 1), 1u);
}

TEST(Integers, IgnoreBitsPastTheirWidth) {
    u8 flags = 0;
    BitHelper::SetBit8(flags, 8);
    BitHelper::SetBit8(flags, 7);
    BitHelper::CleanBit8(flags, 39);
    EXPECT_EQ(flags, 0x80);
    EXPECT_TRUE(BitHelper::ContainBit64(u64{1} << 63, 63));
    EXPECT_FALSE(BitHelper::ContainBit64(~u64{0}, 64));
}

TEST(Random, StaysInRangeAndShufflesIntoOneCycle) {
    std::set<i32> drawn;
    for (int round = 0; round < 200; ++round) {
        drawn.insert(OmbrixRandom::Range(-1, size_t{2}));
        std::vector list = {1, 2, 3};
        OmbrixRandom::Shuffle(list);
        ASSERT_THAT(list, AnyOf(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
        ASSERT_NEAR(glm::length(OmbrixRandom::rotationUniform()), 1, 1e-5);
        ASSERT_NEAR(glm::length(OmbrixRandom::onUnitSphere()), 1, 1e-5);
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(OmbrixRandom::Range(5, 5), 5);
    EXPECT_EQ(OmbrixRandom::Range(5, 2), 5);
}

TEST(Containers, AreSearchedAndFilledInPlace) {
    using namespace OmbrixExtension;
    const std::vector sorted = {1, 2, 2, 2, 4};
    EXPECT_EQ(EqualRange(sorted, 2), (IndexRange{1, 4}));
    EXPECT_EQ(EqualRange(sorted, 3), (IndexRange{4, 4}));
    // An ordering that is not strict meets no equal element and names where the value would go.
    EXPECT_EQ(EqualRange(std::vector{1, 2, 3}, 2, std::less_equal<>()), (IndexRange{2, 2}));
    EXPECT_EQ(Begin(std::vector<int>()), 0);

    std::map<int, std::shared_ptr<int>> map = {{1, nullptr}};
    *GetOrAdd(map, 1) = 7;
    EXPECT_EQ(*GetOrAdd(map, 1), 7);

    std::array<std::shared_ptr<int>, 2> slots;
    EXPECT_NE(GetOrAdd(slots, 0), nullptr);
    EXPECT_EQ(GetOrAdd(slots, 0), nullptr);
    EXPECT_THROW(GetOrAdd(slots, 2), std::out_of_range);
    EXPECT_NE(Fill(slots)[0], slots[1]);

    std::set set = {5};
    GetOrAdd(set, 6);
    EXPECT_THAT(set, ElementsAre(0, 5));
}

TEST(Language, RoutesToItsHooksAndFollowsTheDevice) {
    EXPECT_EQ(OmbrixLanguage::Translate("t_item", "name"), -1);
    OmbrixLanguage::SetTranslator(
        [](LanguageType language, u32 id) { return EnumName(language) + std::to_string(id); });
    EXPECT_EQ(OmbrixLanguage::Translate(7), "CN7");
    EXPECT_EQ(OmbrixLanguage::Translate("Sprite"), "");

    const std::pair<const char*, LanguageType> devices[] = {{"zh_TW.UTF-8", LanguageType::TW},
                                                            {"zh_CN", LanguageType::CN},
                                                            {"sw_KE", LanguageType::CN},
                                                            {"C.UTF-8", LanguageType::EN}};
    for (const auto& [locale, language] : devices) {
        setenv("LC_ALL", locale, 1);
        OmbrixLanguage::Init(LanguageType::Max);
        EXPECT_EQ(OmbrixLanguage::language(), language) << locale;
    }
}

}  // namespace
}  // namespace ombrix
