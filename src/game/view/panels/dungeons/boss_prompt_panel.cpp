/*
 * Fills one shared table of three columns with reminders, kills or damage, depending on the page
 * type given at the start. The titles and column heads are picked by that type, and the rows are
 * cleared before any page is filled. Kills and reminders are drawn at once from data at hand,
 * while the damage ranking is requested and drawn when its update event arrives. The reminder
 * switches store their state in the player's saved numbers.
 */
#include "game/view/panels/dungeons/boss_prompt_panel.h"

#include "game/battle/battle_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/battle_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kRevivalNeedsLevel{385};
constexpr TextId kBossColumn{387};
constexpr TextId kLevelColumn{388};
constexpr TextId kThirdColumn{389};
constexpr TextId kTitles{390};  // reminders; kills; damage; guild boss damage
constexpr TextId kNotRanked{404};

// The fourth title belongs to no page type of its own; a damage page takes it when the scene is a
// guild boss.
constexpr u32 kGuildBossTitle = 3;
constexpr const char* kGrid = "RecordGroup/ScrollView/Grid";

// Packs scene type and boss index into one number, the index in the low 8 bits. If the type were
// 3, index 5 would give 3 * 256 + 5 = 773. Keys are distinct for indices up to 255.
u32 ReminderKey(u16 index) {
    return ToNumber(SceneRuleType::AllPeopleBoss) << 8 | (index & 0xFF);
}

}  // namespace

void BossPromptPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _cfg = args.Get<std::shared_ptr<const DCSceneRule>>(1);
    // The record and ranking pages read the rule without testing it again, so the panel must not
    // go on without one.
    if (args.size() < 2 || !_cfg) return Close();
    _tapType = args.Get<BossPromptType>(0);
    // Registered before ShowPage, which sends the request that this event answers.
    if (_tapType == BossPromptType::DamageRecord) Listen<EventTypes::UpdateDamageRank>(&BossPromptPanel::ShowDamageRank);
    ShowPage();
}

void BossPromptPanel::ShowPage() {
    const ui::View page = panel();
    page.Text("TitleLab", TextPart(kTitles, _tapType))
        .Text("RecordGroup/Title/Boss", TextPart(kBossColumn, _tapType))
        .Text("RecordGroup/Title/Level", TextPart(kLevelColumn, _tapType))
        .Text("RecordGroup/Title/ResurrectionPrompt", TextPart(kThirdColumn, _tapType))
        .Show("MyMsg", _tapType == BossPromptType::DamageRecord)
        // Only a guild boss's ranking tells the player's own damage, once it has come.
        .Hide("MyMsg/MyHurt");
    // ShowKillRecord hides no surplus rows and returns early without boss data, so it depends on
    // the table being empty here.
    ClearRows(page[kGrid]);

    switch (_tapType) {
        case BossPromptType::DamageRecord:
            if (_cfg->type == SceneRuleType::TroopsBoss) page.Text("TitleLab", TextPart(kTitles, kGuildBossTitle));
            // The old ranking may belong to another boss. Once it is emptied, ShowDamageRank
            // leaves the table alone until new entries are there.
            BattleManager::Inst().CleanDamageRankList();
            SceneManager::Inst().RequestDamageRank(_cfg->type, _cfg->index);
            break;
        case BossPromptType::SkillRecord: ShowKillRecord(); break;
        case BossPromptType::BossPrompt: ShowReminders(); break;
        default: break;
    }
}

// The row template has both a switch and a text in its third column; a reused row may show either,
// so both are set each time.
Row BossPromptPanel::RecordRow(int index) const {
    const Row row = ReuseRow(panel()[kGrid], index, "BosspromptItem");
    row.Hide("Resurrection").Show("ConditionLab");
    return row;
}

// Handles each ranking update by rewriting the rows from the top. An empty ranking changes nothing
// on the page.
void BossPromptPanel::ShowDamageRank() {
    const Ref<PlayerUnit> player = MainPlayer();
    const auto& ranking = BattleManager::Inst().GetDamageRankList();
    if (!player || ranking.empty()) return;
    u32 ownRank = 0;
    u64 ownDamage = 0;
    int index = 0;
    for (const DamageRankData& entry : ranking) {
        // Entries count from 0 and places from 1, so index 0 shows as 1. The columns hold place,
        // name and damage here, whatever their nodes are called.
        RecordRow(index++)
            .Text("BossName", entry.index + 1)
            .Text("BossLevel", entry.name)
            .Text("ConditionLab", entry.rankValue);
        // The player's own entry is recognised by name. A rank of 0 can then stand for not ranked,
        // as real places start at 1.
        if (entry.name == player->name()) {
            ownRank = entry.index + 1;
            ownDamage = entry.rankValue;
        }
    }
    // A shorter ranking than the last leaves none of the last one's places behind.
    HideRowsFrom(panel()[kGrid], index);

    const ui::View own = panel()["MyMsg"];
    own.Text("MyRankLevel/Value", ownRank != 0 ? std::to_string(ownRank) : TextOf(kNotRanked));
    const bool isGuildBoss = _cfg->type == SceneRuleType::TroopsBoss;
    own.Show("MyHurt", isGuildBoss);
    if (isGuildBoss) own.Text("MyHurt/Value", ownDamage != 0 ? std::to_string(ownDamage) : TextOf(kNotRanked));
}

// Lists time, name and damage of each recorded kill from the boss data already held; nothing is
// requested, and without data the table stays empty.
void BossPromptPanel::ShowKillRecord() {
    const BossPtr boss = SceneManager::Inst().GetBossData(_cfg->type, _cfg->index);
    if (!boss) return;
    int index = 0;
    for (const KillerData& killer : boss->killers) {
        RecordRow(index++)
            .Text("BossName", GameHelper::GetDateFormatEx(killer.time, DateStyle::Clock))
            .Text("BossLevel", killer.name)
            .Text("ConditionLab", killer.damage);
    }
}

void BossPromptPanel::ShowReminders() {
    const Ref<PlayerUnit> player = MainPlayer();
    const ui::View grid = panel()[kGrid];
    int filled = 0;
    // Rules are numbered from 1 without gaps, and the first missing index ends the list: with
    // rules 1 to 3, index 4 stops the loop.
    for (u16 index = 1; DataConfigFactory::GetSceneRule(SceneRuleType::AllPeopleBoss, index); ++index) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::AllPeopleBoss, index);
        const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::AllPeopleBoss, index);
        if (!ex) break;
        const Row row = ReuseRow(grid, filled++, "BosspromptItem");
        const u32 level = GameHelper::GetLevel(ex->needNumerical);
        if (const DCMonster* monster = DataConfigFactory::GetMonster(rule->showMonster)) {
            row.Text("BossName", monster->name)
                .Text("BossLevel", TextOf(CommonText::kLevel, level))
                .Text("ConditionLab", TextOf(kRevivalNeedsLevel, level));
        }
        const bool reached = player->level() >= level;
        const u32 key = ReminderKey(index);
        // The required level and the switch share the third column, so exactly one of them is
        // visible.
        row.Show("ConditionLab", !reached)
            .Show("Resurrection", reached)
            .Checked("Resurrection", MainNumerical(NumericalType::ClientSaveValues, key) == 1)
            .OnClick("Resurrection", this, [key] {
                const Ref<PlayerUnit> owner = MainPlayer();
                if (!owner) return;
                // The saved number is read on the click, so repeated clicks alternate between 1
                // and 0 without the row being redrawn. The handler keeps only the key, by value,
                // as the loop's variables are gone by then.
                const u32 now = owner->GetNumerical(NumericalType::ClientSaveValues, key);
                owner->UpdateNumerical(NumericalType::ClientSaveValues, key, now == 0 ? 1 : 0);
            });
    }
    HideRowsFrom(grid, filled);
}

}  // namespace ombrix
