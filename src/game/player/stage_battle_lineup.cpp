/*
 * Builds both sides of a stage battle from the player's settings and the stage's tables. The
 * player's side comes first, with the player at its head, then the wave is drawn; `Fight` relies
 * on that head and lets fighters act in the order set up here. Battle slots are handed out from
 * one counter that runs on across both sides. The wave's attributes are summed before its monsters
 * are made, because their health comes from that sum.
 */
#include "engine/core/random.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/player/player_unit.h"
#include "game/player/stage_battle.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

// Places in the formation.
constexpr u8 kPlayerPosition = 8;
constexpr u8 kFirstXianLvPosition = 7;
constexpr u8 kSecondXianLvPosition = 9;
constexpr u8 kPetPosition = 3;
constexpr u8 kSoulBoyPosition = 2;
constexpr u8 kXuanNvPosition = 6;
constexpr u8 kTianShenPosition = 10;
constexpr u8 kXingJunPosition = 4;
// Filled from the left: a wave of three stands at 8, 7 and 9. The length of this list also caps
// the wave at ten.
constexpr std::array<u8, 10> kMonsterPositions{8, 7, 9, 6, 10, 3, 2, 4, 1, 5};

/// The subtype of `MiscNumerical` that holds the role's fly-up level.
constexpr u16 kFlyUpLevel = 129;

// This order decides in which order the companions act and which battle slots they get.
constexpr std::array kAssistTypes{AssistType::XianLv,   AssistType::Pet,     AssistType::SoulBoy, AssistType::XuanNv,
                                  AssistType::TianShen, AssistType::XingJun, AssistType::Max};
// Searched from left to right by `ChosenAssist`; the first setting with a companion of the wanted
// type wins.
constexpr std::array kDeployments{NumericalType::BattleInSetting1, NumericalType::BattleInSetting2,
                                  NumericalType::BattleInSetting3, NumericalType::BattleInSetting4};

// An id of 0 means that nobody of this type is deployed in the setting.
u16 Deployed(const PlayerUnit& player, NumericalType setting, AssistType type) {
    return static_cast<u16>(player.GetNumerical(setting, type));
}

u16 Look(const PlayerUnit& player, NumericalType line) {
    return static_cast<u16>(player.GetChosenLook(line));
}

// Health comes from the caller, since it is not taken from the monster's row. The battle slot and
// the position are also left to the caller.
StBattleData MonsterRecord(const DCMonster& monster, u64 hp) {
    StBattleData record;
    record.type = BattleUnitType::Monster;
    record.templateID = monster.id;
    record.name = monster.name;
    record.curHp = record.maxHp = hp;
    return record;
}

}  // namespace

// Just references to the player and the rule are kept, so both must outlive the battle.
StageBattle::StageBattle(const PlayerUnit& player, const DCSceneRule& rule) : _player(player), _rule(rule) {
    GetBattleDatas();
    GetPassLevelMonsters();
}

void StageBattle::GetBattleDatas() {
    _attackers.push_back(BuildBattleData());
    _attackers.back().battleID = ++_battleGUID;

    // With two immortal companions the second goes first, and keeps slot 0.
    if (Deployed(_player, NumericalType::BattleInSetting1, AssistType::XianLv) != 0) {
        // This needs setting 1 to be filled. When it is empty, `ChosenAssist` falls through to
        // setting 2 and the loop below adds that companion, so adding it here as well would put it
        // in twice.
        const u16 second = Deployed(_player, NumericalType::BattleInSetting2, AssistType::XianLv);
        if (const auto record = GetAssistBattleData(second, AssistType::XianLv)) _attackers.push_back(*record);
    }
    for (const AssistType type : kAssistTypes) {
        if (std::optional<StBattleData> record = GetAssistBattleData(ChosenAssist(type), type)) {
            // A slot is used up only once a record exists, so the numbers have no gaps: the player
            // has 1, and a pet without any companion before it gets 2.
            record->battleID = ++_battleGUID;
            _attackers.push_back(std::move(*record));
        }
    }
}

StBattleData StageBattle::BuildBattleData() const {
    StBattleData record;
    record.type = _player.type();
    record.name = _player.name();
    record.job = _player.job();
    record.sex = _player.sex();
    // The current health goes into the record alone; `ToFighter` starts the fight from `maxHp`.
    record.curHp = _player.curHP();
    record.maxHp = _player.maxHP();
    record.positionID = kPlayerPosition;
    record.titleID = Look(_player, NumericalType::TitleLevel);
    record.wingShowID = Look(_player, NumericalType::WingLevel);
    record.weaponShowID = Look(_player, NumericalType::GodWeaponLevel);
    record.fashionShowID = Look(_player, NumericalType::FashionLevel);
    record.guardingShowID = Look(_player, NumericalType::GuardingLevel);
    record.flyUpLevel = static_cast<u8>(_player.GetNumerical(NumericalType::MiscNumerical, kFlyUpLevel));
    return record;
}

u16 StageBattle::ChosenAssist(AssistType type) const {
    if (type == AssistType::XuanNv) {
        // This type does not use the deployment settings. Level 0 means that there is none; above
        // that the chosen look counts, or a default from the constants when nothing was chosen.
        if (_player.GetNumerical(NumericalType::XuanNvLevel) == 0) return 0;
        const u16 chosen = Look(_player, NumericalType::XuanNvLevel);
        return chosen != 0 ? chosen : GameConstant::GetValue<u16>(ConstantType::XuanNvID);
    }

    // Immortal companions are looked up in the first two settings, the other types in all four. A
    // pet found just in setting 3 is fielded, while an immortal companion there is passed over.
    const size_t settings = type == AssistType::XianLv ? 2 : kDeployments.size();
    for (const NumericalType setting : std::span(kDeployments).first(settings)) {
        if (const u16 monsterID = Deployed(_player, setting, type)) return monsterID;
    }
    return 0;
}

std::optional<StBattleData> StageBattle::GetAssistBattleData(u16 monsterID, AssistType assistType) const {
    // Nothing deployed and an id without a row both end as an empty result, which the callers
    // skip.
    const DCMonster* monster = monsterID != 0 ? DataConfigFactory::GetMonster(monsterID) : nullptr;
    if (!monster) return std::nullopt;

    // A companion has the player's maximum health, just as it later fights with the player's
    // attributes.
    StBattleData record = MonsterRecord(*monster, _player.maxHP());
    switch (assistType) {
        case AssistType::XianLv: {
            // The place depends on the setting that holds the id, not on how many are fielded: a
            // lone companion from setting 2 still stands at 9.
            const bool isFirst = monsterID == Deployed(_player, NumericalType::BattleInSetting1, assistType);
            record.positionID = isFirst ? kFirstXianLvPosition : kSecondXianLvPosition;
            record.aperture = static_cast<u8>(Look(_player, NumericalType::FaZhenLevel));
            record.titleID = Look(_player, NumericalType::XianWeiLevel);
            break;
        }
        case AssistType::Pet:
            record.positionID = kPetPosition;
            record.aperture = static_cast<u8>(Look(_player, NumericalType::TongLingLevel));
            // A name that the player gave replaces the one from the monster table; an empty one
            // leaves the table's name in place.
            if (std::string given = _player.GetPetName(monsterID); !given.empty()) record.name = std::move(given);
            break;
        case AssistType::XuanNv:
            record.positionID = kXuanNvPosition;
            record.aperture = static_cast<u8>(Look(_player, NumericalType::HuaNianLevel));
            record.titleID = Look(_player, NumericalType::LingQiLevel);
            break;
        case AssistType::SoulBoy: record.positionID = kSoulBoyPosition; break;
        case AssistType::TianShen: record.positionID = kTianShenPosition; break;
        case AssistType::XingJun: record.positionID = kXingJunPosition; break;
        case AssistType::Max: break;
    }
    return record;
}

void StageBattle::GetPassLevelMonsters() {
    const DCSceneRuleEx* stage = DataConfigExtraFactory::GetSceneRuleEx(_rule.type, _rule.index);
    // Without a stage row or monsters to draw from, the defenders stay empty.
    if (!stage || stage->monsters.empty()) return;

    stage->monsterAttrs.Exec([this](const ConfigData& value) {
        const ConfigAttribute* attribute = value.As<ConfigAttribute>();
        // Entries of the same attribute add up: health of 300 and of 200 makes 500 for each
        // monster. Entries that are no attributes, or are zero, add nothing.
        if (attribute && attribute->value.value != 0)
            _attributes[AttributeTypeOf(*attribute)] += attribute->value.value;
        return true;
    });

    // The 1 makes the upper count reachable: limits of 2 and 4 give waves of 2, 3 or 4.
    const i32 waveSize = OmbrixRandom::Range(_rule.waveMinCount, _rule.waveMaxCount + 1);
    for (i32 place = 0; place < std::min(waveSize, Count(kMonsterPositions)); ++place) {
        // Nothing is taken out of the stage's list, so the same monster can be drawn several times
        // in a wave.
        const MonsterData& drawn = stage->monsters[OmbrixRandom::Range(0, Count(stage->monsters))];
        const DCMonster* monster = DataConfigFactory::GetMonster(drawn.id);
        // A drawn id without a row costs its place. If the second of three draws fails, the others
        // stand at 8 and 9, place 7 stays free, and no battle slot is used up.
        if (!monster) continue;

        StBattleData& record = _defenders.emplace_back(MonsterRecord(*monster, _attributes.Get(AttributeType::HP)));
        record.battleID = ++_battleGUID;
        record.positionID = kMonsterPositions[place];
    }
}

}  // namespace ombrix
