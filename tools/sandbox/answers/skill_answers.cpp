// The hero's own skills: learned by level, and raised with coins as far as that level.

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/error_messages.h"
#include "game/net/messages/growth_messages.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

void LearnWhatIsDue(Game& game) {
    StPlayer& player = game.role().player;
    for (const DCSkill* skill : DataConfigFactory::GetAllSkill()) {
        if (skill->skillType != SkillType::Player || skill->needJob != player.job) continue;
        if (std::ranges::count(player.skills, skill->id, &StSkillData::id) != 0) continue;
        if (!CanPay(game.role(), DataConfigExtraFactory::GetSkillEx(skill->id)->needNumerical)) continue;

        player.skills.push_back({skill->id, 1});
        player.setSkills.insert(player.setSkills.begin(), skill->id);
        game.Send(S2CUpdateSkillMsg{skill->id, 1});
    }
}

void TrainVeteran(Game& game) {
    LearnWhatIsDue(game);
    u16 level = game.role().player.level;
    for (StSkillData& skill : game.role().player.skills) skill.level = level -= 2;
}

/// A step of one skill; what stopped it, if anything.
std::optional<SkillResult> Raise(Game& game, StSkillData& skill) {
    if (skill.level >= game.role().player.level) return SkillResult::NeedLevel;
    const DCDynamicEx* price = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::SkillUpgradeData, skill.level + 1);
    if (!price) return SkillResult::LevelLimit;
    if (!Pay(game, price->firstCapitals, TriggerType::UpgradeSkill)) return SkillResult::CapitalNotEnough;
    ++skill.level;
    return {};
}

/// Skill 0 raises the lowest again and again, while the coins last. A request that raises nothing is refused with
/// the reason of the step that failed, as the server does.
void Upgrade(Game& game, const C2SUpgradeSkillMsg& request) {
    std::vector<StSkillData>& skills = game.role().player.skills;
    const std::vector<StSkillData> before = skills;
    std::optional<SkillResult> refusal;
    if (request.skillID == 0) {
        while (!skills.empty() && !refusal)
            refusal = Raise(game, *std::ranges::min_element(skills, {}, &StSkillData::level));
    } else if (const auto skill = std::ranges::find(skills, request.skillID, &StSkillData::id); skill != skills.end()) {
        refusal = Raise(game, *skill);
    }
    bool raised = false;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (skills[i].level == before[i].level) continue;
        raised = true;
        game.Send(S2CUpdateSkillMsg{skills[i].id, skills[i].level});
    }
    if (!raised && refusal) game.Send(S2CSkillErrorMsg{*refusal});
}

void SetOrder(Game& game, const C2SSetSkillSortMsg& request) {
    game.role().player.setSkills = request.skills;
}

}  // namespace

void AddSkillAnswers(Answers& answers) {
    answers.OnVeteran(TrainVeteran);
    answers.OnSettle(LearnWhatIsDue);
    answers.On<C2SUpgradeSkillMsg>(Upgrade);
    answers.On<C2SSetSkillSortMsg>(SetOrder);
}

}  // namespace ombrix::sandbox
