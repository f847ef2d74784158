/*
 * Runs two dialogs of the escort: the one that asks before a raid or revenge, and the one that
 * shows what an arrived cart earned. The first keeps the record it was opened with, and its button
 * later reads that record to send the matching request. The second draws itself from the
 * completion data held by `PlayerManager`, sends the claim from its button and closes on the
 * reward event. Both leave without drawing when there is no main player.
 */
#include "game/view/panels/contests/escort_result_panels.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/view/panels/contests/escort_rules.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kRewardLine{267};
constexpr TextId kRaidLine{268};
constexpr TextId kRaidOutcomes{269};
constexpr TextId kOpponent{275};
constexpr TextId kGuild{276};
constexpr TextId kRewardCaptions{277};
constexpr TextId kFightCaptions{278};
constexpr TextId kNoGuild{280};

constexpr std::string_view kGain = TextColor::kEnough;
constexpr std::string_view kLoss = TextColor::kLacking;
/// The finest cart loses nothing to raids.
constexpr u32 kSafeGrade = 5;

// The count is left out on purpose, since a loss has to match a gain of the same item in a
// different amount.
bool SameCapital(const ConfigCapital& left, const ConfigCapital& right) {
    return left.id == right.id && left.subType == right.subType && left.type == right.type;
}

}  // namespace

// The raid or revenge

void EscortFightPanel::Describe(ClassBuilder<EscortFightPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnRevenge", &EscortFightPanel::OnRevenge);
}

// A raid needs two arguments and a revenge three. With fewer, or without a player, the stored
// records stay null and the button does nothing.
void EscortFightPanel::OnStart(const Args& args) {
    if (args.size() < 2 || !MainPlayer()) return;
    // The reward grid, power and guild are reset first, so a null record leaves neutral values on
    // show.
    UIManager::ClearUIGrid(panel().Find<ui::Grid>("RewardGrid"));
    panel().Text("PowerLab", TextOf(CommonText::kPlayerPower, 0)).Text("GuildLab", TextOf(kGuild, ""));

    _fightType = args[0].As<EscortFightType>();
    if (_fightType == EscortFightType::Loot) {
        _escortData = args[1].AsRecord<EscortData>();
        panel().Text("ConfirmBtn", TextPart(kFightCaptions, 0));
        ShowLootData();
    } else if (_fightType == EscortFightType::Revenge) {
        if (args.size() < 3) return;
        _index = args[1].As<int>();
        _recordData = args[2].AsRecord<EscortLootRecordData>();
        panel().Text("ConfirmBtn", TextPart(kFightCaptions, 1));
        ShowRevengeData();
    }
    // The flag doubles as the text part: false picks part 0, the raid wording, and true picks part
    // 1, the revenge wording.
    const bool revenge = _fightType == EscortFightType::Revenge;
    panel().Text("RewardCaption", TextPart(kRewardCaptions, revenge)).Text("TitleLab", TextPart(kFightCaptions, revenge));
}

void EscortFightPanel::ShowLootData() {
    panel().Hide("DescLab");
    if (!_escortData) return;
    const EscortData& escort = *_escortData;
    // The final 1 is the reward multiplier: a raid shows the loot entry as it stands.
    ShowOpponent(escort.playerName, escort.fightPower, escort.sex, escort.job, escort.troopsName, escort.type, 1);
}

void EscortFightPanel::ShowRevengeData() {
    panel().Show("DescLab");
    if (!_recordData) return;
    const EscortLootRecordData& record = *_recordData;
    // A revenge shows the loot doubled: an entry of 30 appears as 60 here and as 30 for a raid.
    ShowOpponent(record.name, record.fightPower, record.sex, record.job, record.troopsName, record.escortType, 2);
}

// Shared by raid and revenge, which keep the same facts in different records. `grade` and `times`
// go to `LootReward`, and an empty guild name is replaced by the no-guild text.
void EscortFightPanel::ShowOpponent(std::string_view name, u32 fightPower, SexType sex, JobType job,
                                    std::string_view guild, u32 grade, u32 times) {
    panel()
        .Text("NameLab", TextOf(kOpponent, name))
        .Text("PowerLab", TextOf(CommonText::kPlayerPower, fightPower))
        .Sprite("HeadFrame/HeadSprite", GameHelper::GetHeadIconRes(sex, job))
        .Text("GuildLab", TextOf(kGuild, guild.empty() ? TextOf(kNoGuild) : std::string(guild)));
    GameHelper::ShowCapitalData(panel()["RewardGrid"], escort::LootReward(grade, times),
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
}

// Serves raids as well as revenges. The null checks cover a panel whose `OnStart` returned early
// or received no record. A revenge sends the record's place in the history along with the raider's
// ID.
void EscortFightPanel::OnRevenge() {
    if (_fightType == EscortFightType::Loot && _escortData) {
        PlayerManager::Inst().LootEscort(_escortData->playerID);
    } else if (_fightType == EscortFightType::Revenge && _recordData) {
        PlayerManager::Inst().EscortRevenge(static_cast<u32>(_index), _recordData->playerID);
    }
}

// The arrival

void EscortRewardPanel::Describe(ClassBuilder<EscortRewardPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnGetReward", &EscortRewardPanel::OnGetReward);
}

void EscortRewardPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    ShowEscortCompletePanel();
    // The claim button does not close the panel itself; it stays open until this event arrives.
    Listen<EventTypes::EscortCompleteReward>([this] { Close(); });
}

void EscortRewardPanel::ShowEscortCompletePanel() {
    // The result is optional: without a finished escort there is nothing to show, and the panel
    // closes at once.
    const std::optional<EscortCompleteData>& result = PlayerManager::Inst().GetEscortCompleteData();
    if (!result) return Close();
    // Applies to gains and losses alike. Being 64 bits wide, it also keeps the products below from
    // wrapping at 32 bits.
    const u64 times = result->isDouble ? 2 : 1;
    const u32 grade = MainNumerical(NumericalType::EscortsRelated, EscortsSubType::Grade);
    const DCUiConfig* config = DataConfigFactory::GetUiConfig(escort::kGradeConfig, grade);
    if (!config) return;
    GameHelper::SetTextColor(panel().Find<ui::Label>("GradeNameLab"), escort::GradeColor(grade), config->name);
    panel().Sprite("GradeSprite", config->res);

    const DCDynamicEx* reward = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortReward), grade);
    const DCDynamicEx* loot = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortLootReward), grade);
    // Losses are shown when at least one raid succeeded in taking loot, the cart is below the
    // finest grade and the grade has a loot entry.
    const bool loses = result->beLootCount > 0 && grade != kSafeGrade && loot;
    panel().Show("RewardGrid", reward != nullptr);
    if (reward) {
        // Row i shows gain i; rows past the last gain are switched off.
        ForEachRow(panel()["RewardGrid"], [&](Row row, int index) {
            const ConfigCapital* gain = reward->firstCapitals.GetCapital(index);
            row->SetActive(gain != nullptr);
            if (!gain) return;
            std::string loss;
            if (loses) {
                // Looks for the loot entry of the same item. The loss stands beside the full gain
                // and is not subtracted from it: with a gain of 500, loot of 40, two raids and a
                // double escort, the row shows 1000 and -160 (40 * 2 * 2). An item that raids do
                // not take gets no loss text.
                for (const ConfigCapital* taken : loot->firstCapitals.capitals()) {
                    if (!SameCapital(*taken, *gain)) continue;
                    loss = GameHelper::GetColorText(Format("-{0}", u64{taken->count} * result->beLootCount * times), kLoss);
                    break;
                }
            }
            row.Text("Label", TextOf(kRewardLine, GameHelper::GetItemName(gain->id, gain->subType, gain->type, false),
                                     GameHelper::GetColorText(std::to_string(u64{gain->count} * times), kGain), loss));
        });
        // Laid out again because the loop may have switched rows on or off.
        if (const auto grid = panel().Find<ui::Grid>("RewardGrid")) grid->Reposition();
    }
    // As many raids as there are rows; the rows left over are hidden.
    FillSlots(panel()["LootGrid"], result->infoList, [&](Row row, const EscortInfoData& raid) {
        // Part 0 of the outcome text is for a raid beaten off, part 1 for one that got through.
        // The cart name is the player's own, the same for each raid.
        row.Text("Label", TextOf(kRaidLine, raid.name, config->name))
            .Text("ResultLab", TextPart(kRaidOutcomes, raid.resistSuccessfully ? 0 : 1));
    });
}

void EscortRewardPanel::OnGetReward() {
    PlayerManager::Inst().GetEscortReward(/*isDouble=*/false);
}

}  // namespace ombrix
