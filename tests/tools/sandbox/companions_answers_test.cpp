// The sandbox's spirit slots and soul gems, and the immortal companions' stars and suit, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The veteran owns the Jade Acolyte and holds a Heart Gem and a Violet Heart Gem, both for slot 0.
constexpr u16 kAcolyte = 922;
constexpr u16 kHeartGem = 21411, kVioletHeartGem = 21417, kSoulEssence = 21407, kSpiritJade = 21405;

class CompanionsAnswersTest : public VeteranGameTest {
protected:
    u32 SerialOf(u16 itemID) {
        for (const StItemContainer& bag : role().bags) {
            for (const StItemData& item : bag.items) {
                if (item.id == itemID) return item.sn;
            }
        }
        return 0;
    }
    const StYuHunData* GemSlot(u32 slot) {
        for (const StYuHunData& data : role().player.yuHunDatas) {
            if (data.monsterID == kAcolyte && data.index == slot) return &data;
        }
        return nullptr;
    }
    /// The numerical updates of `type` sent since the last call.
    std::vector<S2CUpdateNumericalMsg> Updates(NumericalType type) {
        std::vector<S2CUpdateNumericalMsg> updates;
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() != S2CUpdateNumericalMsg::kKey) continue;
            const auto update = ReadMessage<S2CUpdateNumericalMsg>(body);
            if (update.type == type) updates.push_back(update);
        }
        return updates;
    }
    /// Their values.
    std::vector<u64> Sent(NumericalType type) {
        std::vector<u64> values;
        for (const S2CUpdateNumericalMsg& update : Updates(type)) values.push_back(update.value);
        return values;
    }
};

TEST_F(CompanionsAnswersTest, AGemKeepsTheLevelOfItsSlotAndTheOneItReplacesGoesBack) {
    const u32 heart = SerialOf(kHeartGem);
    ASSERT_NE(heart, 0);
    const u64 unarmed = role().GetNumerical(FightPower);
    Ask(C2SEquipItemMsg{.targetID = kAcolyte, .type = EquipType{}, .sn = heart});
    ASSERT_NE(GemSlot(0), nullptr);
    EXPECT_EQ(GemSlot(0)->equipData.id, kHeartGem);
    EXPECT_EQ(role().CountItems(kHeartGem), 0);
    // The gem and then its slot's level count towards the hero's power.
    const u64 worn = role().GetNumerical(FightPower);
    EXPECT_GT(worn, unarmed);

    // Level 1 of a blue gem's first slot costs two essences.
    const u32 essences = role().CountItems(kSoulEssence);
    Ask(C2SUpdateNumericalMsg{SoulBoyYuHun, kAcolyte, 0});
    EXPECT_EQ(GemSlot(0)->level, 1);
    EXPECT_EQ(role().CountItems(kSoulEssence), essences - 2);
    EXPECT_GT(role().GetNumerical(FightPower), worn);
    _game->TakeOutgoing();

    Ask(C2SEquipItemMsg{.targetID = kAcolyte, .type = EquipType{}, .sn = SerialOf(kVioletHeartGem)});
    EXPECT_EQ(GemSlot(0)->equipData.id, kVioletHeartGem);
    EXPECT_EQ(GemSlot(0)->level, 1);
    EXPECT_EQ(role().CountItems(kHeartGem), 1);

    // A slot without a gem has nothing to raise.
    Ask(C2SUpdateNumericalMsg{SoulBoyYuHun, kAcolyte, 3});
    EXPECT_THAT(Sent(SoulBoyYuHun), testing::IsEmpty());
}

TEST_F(CompanionsAnswersTest, ASpiritSlotOpensOnlyAfterTheSlotsBeforeIt) {
    const u32 jade = role().CountItems(kSpiritJade);
    Ask(C2SUpdateNumericalMsg{SoulBoyYuLing, kAcolyte, 2});
    EXPECT_THAT(Sent(SoulBoyYuLing), testing::IsEmpty());
    EXPECT_EQ(role().CountItems(kSpiritJade), jade);

    Ask(C2SUpdateNumericalMsg{SoulBoyYuLing, kAcolyte, 0});
    Ask(C2SUpdateNumericalMsg{SoulBoyYuLing, kAcolyte, 1});
    Ask(C2SUpdateNumericalMsg{SoulBoyYuLing, kAcolyte, 2});
    EXPECT_THAT(Sent(SoulBoyYuLing), testing::ElementsAre(1, 1001, 2001));
    EXPECT_EQ(role().CountItems(kSpiritJade), jade - 3);
}

// The spirit slots' line is worth what its rows give, which the hero's power takes in too; the rankings of the line
// read it from there.
TEST_F(CompanionsAnswersTest, EachSpiritSlotRaisesTheLinesPowerAndTheHeros) {
    EXPECT_EQ(role().GetNumerical(FightPower, ToNumber(SoulBoyYuLing)), 0);
    u64 line = 0;
    u64 hero = role().GetNumerical(FightPower);
    for (const u32 slot : {0u, 1u}) {
        Ask(C2SUpdateNumericalMsg{SoulBoyYuLing, kAcolyte, slot});
        const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, kAcolyte, SlotKey(slot, 1));
        ASSERT_NE(row, nullptr);
        line += GameHelper::CalculateFightPower(row->attributes);
        EXPECT_EQ(role().GetNumerical(FightPower, ToNumber(SoulBoyYuLing)), line) << "slot " << slot;
        EXPECT_GT(role().GetNumerical(FightPower), hero) << "slot " << slot;
        hero = role().GetNumerical(FightPower);
    }
    EXPECT_THAT(Sent(FightPower), testing::Contains(line));
}

TEST_F(CompanionsAnswersTest, CompanionStarsAnnounceThemselvesAndTheSuitFollowsTheSumOfLevels) {
    // The veteran's Lotus Maiden stands at level 5; the Peach Fairy's token, red threads and hairpins are in the bag.
    constexpr u16 kFairy = 961, kHairpin = 21441;
    constexpr Subtype kSuit{ToNumber(XianLvLevel)};
    EXPECT_EQ(role().GetNumerical(XianLvLevel, 0), 5u);
    EXPECT_EQ(role().GetNumerical(SuitAttr, kSuit), 0u);

    const u32 hairpins = role().CountItems(kHairpin);
    Ask(C2SUpdateNumericalMsg{XianLvLevel, kFairy, 0});
    Ask(C2SUpdateNumericalMsg{XianLvStar, kFairy, 0});
    EXPECT_EQ(role().GetNumerical(XianLvStar, kFairy), 1u);
    EXPECT_EQ(role().CountItems(kHairpin), hairpins - 1);
    // The notice that the stars changed, on which the pages of stars redraw.
    const auto notices = Updates(ClientUseUpdate);
    EXPECT_TRUE(std::ranges::any_of(notices, [](const auto& notice) { return notice.subtype == ToNumber(XianLvStar); }));
    EXPECT_EQ(role().GetNumerical(XianLvLevel, 0), 6u);

    // Four more levels make ten in all, the first tier.
    for (int step = 0; step < 40 && role().GetNumerical(XianLvLevel, kFairy) < 5; ++step) {
        Ask(C2SUpdateNumericalMsg{XianLvLevel, kFairy, 0});
    }
    EXPECT_EQ(role().GetNumerical(XianLvLevel, kFairy), 5u);
    EXPECT_EQ(role().GetNumerical(XianLvLevel, 0), 10u);
    EXPECT_EQ(role().GetNumerical(SuitAttr, kSuit), 1u);
}

// A holy beast whose experience reaches its level's need rises with the level's other cost; one short, it is fed.
TEST_F(CompanionsAnswersTest, AHolyBeastRisesFromExactlyTheExperienceItsLevelNeeds) {
    constexpr u16 kGod = 902, kFodder = 21214, kCrest = 21215;
    constexpr u32 kNeed = 20;  // of level 1
    GrantItem(*_game, kFodder, 5);
    GrantItem(*_game, kCrest, 5);
    for (const auto& [exp, rises] : {std::pair{kNeed - 1, false}, {kNeed, true}, {kNeed + 1, true}}) {
        SCOPED_TRACE(testing::Message() << exp << " experience");
        role().SetNumerical(ShengShouLevel, kGod, 0);
        role().SetNumerical(ShengShouExp, kGod, exp);
        const u64 fodder = role().CountItems(kFodder), crests = role().CountItems(kCrest);
        Ask(C2SUpdateNumericalMsg{ShengShouLevel, kGod, 1});
        EXPECT_EQ(role().GetNumerical(ShengShouLevel, kGod), rises ? 1u : 0u);
        EXPECT_EQ(role().GetNumerical(ShengShouExp, kGod), rises ? exp - kNeed : kNeed);
        EXPECT_EQ(role().CountItems(kFodder), rises ? fodder : fodder - 1);
        EXPECT_EQ(role().CountItems(kCrest), rises ? crests - 1 : crests);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
