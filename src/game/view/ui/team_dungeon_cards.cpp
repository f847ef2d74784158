/*
 * Fills the list of a rule's team stages and picks the stage it starts on. Stages are numbered
 * from 1 and end at the first index that lacks either of its two config rows. Drawing the list
 * fills one card per stage and collects the boss models; moving the mark later touches only the
 * two cards concerned.
 */
#include "game/view/ui/team_dungeon_cards.h"

#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/battle_records.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

const DCSceneRuleEx* TermsOf(SceneRuleType rule, u16 index) {
    return DataConfigExtraFactory::GetSceneRuleEx(ToNumber(rule), index);
}

// A stage without a row counts as not met, so the caller may ask about the index after the last
// stage.
bool MeetsTeamDungeon(SceneRuleType rule, u16 index) {
    const DCSceneRuleEx* terms = TermsOf(rule, index);
    return terms && MainPlayer()->itemContainer().CheckItemByList(terms->needNumerical, /*isPrompt=*/false);
}

Ref<Node> ShowTeamDungeonCard(Row card, SceneRuleType rule, u16 index, bool isSelected,
                              const std::optional<std::string>& limit, NodeRef list) {
    const DCSceneRule* stage = DataConfigFactory::GetSceneRule(ToNumber(rule), index);
    const DCSceneRuleEx* terms = TermsOf(rule, index);
    card.Show("BottomGroup/Opt", isSelected).Text("BottomGroup/BossTitleLab", stage->name);

    // The key holds the rule above the low byte of the index: rule 3 with stage 2 gives 3 * 256 +
    // 2 = 770.
    const bool entered = MainNumerical(NumericalType::RuleEntered, ToNumber(rule) << 8 | (index & 0xff)) != 0;
    card.Show("TopGroup/Limit", limit.has_value()).Show("TopGroup/Lab", !limit);
    if (limit) {
        card.Text("TopGroup/Limit", *limit);
    } else {
        card.Text("TopGroup/Lab", TextPart(CommonText::kFirstRunOrRewards, entered ? 1 : 0));
    }

    // `terms` and `stage` are read without a null test, so a caller must first make sure that both
    // rows exist.
    const OmbrixDataFunc& rewards = entered ? terms->hourIncomes : terms->firstPassIncomes;
    ForEachRow(card["BottomGroup/RewardGroup"], [&](Row cell, int c) {
        if (const ConfigCapital* reward = rewards.GetCapital(c)) GameHelper::ShowItemData(cell, *reward);
    });

    const DCMonster* boss = DataConfigFactory::GetMonster(stage->showMonster);
    // The card is already filled here; the empty result only tells the caller that there is no
    // model to keep.
    if (!boss) return {};
    const Ref<Node> model = BattleUnitManager::Inst().CreateShowModel(card["ModelShow"], BattleUnitType::Monster,
                                                                      boss->id, boss->shape, ModelType::Max, false);
    ClipToScrollView(model, list, kTeamBossClip);
    return model;
}

/// The chosen card is scrolled wholly into the list, where the list's edge would cut it.
void RevealCard(ui::View list, Row card) {
    if (const Ref<ui::ScrollView> scroll = list.Find<ui::ScrollView>(""); scroll && card) scroll->Reveal(*card.node());
}

}  // namespace

u16 DefaultTeamDungeon(SceneRuleType rule) {
    u16 selected = PlayerManager::Inst().GetChallengeTeamCopymapIndex(rule);
    // A team room of the same rule overrides the stored index.
    if (const auto room = BattleManager::Inst().GetMainTeamRoomInfoData(); room && room->ruleType == rule) {
        selected = room->ruleIdx;
    }
    for (u16 index = 1; selected == 0 && DataConfigFactory::GetSceneRule(ToNumber(rule), index) && TermsOf(rule, index);
         ++index) {
        // If stages 1 and 2 are met and 3 is not, index 2 is taken and the loop ends. When none is
        // met, the result stays 0.
        if (MeetsTeamDungeon(rule, index) && !MeetsTeamDungeon(rule, index + 1)) selected = index;
    }
    return selected;
}

Row ShowTeamDungeonCards(ui::View list, SceneRuleType rule, u16 selected, const TeamDungeonLimit& limit, Owner owner,
                         const std::function<void(u16)>& onSelect, std::vector<Ref<Node>>& models) {
    Row chosen;
    for (u16 index = 1; DataConfigFactory::GetSceneRule(ToNumber(rule), index) && TermsOf(rule, index); ++index) {
        const ConfigCapital* needed = TermsOf(rule, index)->needNumerical.GetCapital();
        const Row card = ReuseRow(list["Grid"], index - 1, "TroopsCopymapItem");
        if (index == selected) chosen = card;
        if (const Ref<Node> model = ShowTeamDungeonCard(card, rule, index, index == selected,
                                                        needed ? limit(*needed) : std::nullopt, list)) {
            models.push_back(model);
        }
        // The handler outlives this call, so it copies `onSelect` and the index instead of
        // referring to them.
        card.OnClick(owner, [onSelect, index] { onSelect(index); });
    }
    RevealCard(list, chosen);
    return chosen;
}

Row MarkTeamDungeonCard(ui::View list, Row marked, u16 stage) {
    // Hiding comes first, so the mark still ends up shown when `marked` is already the card of
    // `stage`.
    if (marked) marked.Hide("BottomGroup/Opt");
    Row card = list["Grid"].Child(stage - 1);
    card.Show("BottomGroup/Opt");
    RevealCard(list, card);
    return card;
}

}  // namespace ombrix
