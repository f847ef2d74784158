/*
 * Shows the sheet of one monster: titles, power, attributes, model and skills. OnStart reads the
 * ID and two flags from the arguments, and the three steps after it each look up the config rows
 * for themselves. The best-quality flag swaps the attributes, the source text and the passive
 * skills for those of the best-pet rows; the summoning flag swaps the passives alone. The kind of
 * monster decides the titles, the scale and which pet-only controls are visible.
 */
#include "game/view/panels/pets/pet_detailed_attr_panel.h"

#include "engine/core/string_extension.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAttrTitles{710};  // part 1 on the best-quality sheet
/// UI configuration of the best-pet sheet: subtype 1 below grade 5, else 2; and the summoning sheet's passives.
constexpr u16 kBestPetRows = 930;
constexpr u16 kSummoningRows = 960;
constexpr u32 kTopGrade = 5;
constexpr u32 kGodPetGrade = 3;
constexpr float kModelScale = 0.25f;
constexpr float kSpiritChildScale = 0.4f;

bool IsPassive(const DCSkill& skill) {
    // A skill counts as passive by its own flag or by either of two skill types, so the flag alone
    // doesn't settle it.
    return skill.passive || skill.skillType == SkillType::AssistPassive || skill.skillType == SkillType::TianShenTopSkill;
}

u16 BestRowOf(const DCMonster& monster) {
    // Grade 4 gives row 1, grade 5 and above row 2.
    return monster.level < kTopGrade ? 1 : 2;
}

}  // namespace

void PetDetailedAttrPanel::OnStart(const Args& args) {
    // Reset before the early return, so that a start with too few arguments doesn't keep the flag
    // of an earlier one.
    _isZhaoLing = false;
    if (args.size() < 2) return;
    _monterID = args.Get<u16>(0);
    _isBestQuality = args.Get<bool>(1);
    // Optional: callers that pass two arguments get false.
    _isZhaoLing = args.Get(2, false);
    InitPanel();
    ShowPanel();
    ShowSkill();
    OnClick("Panel/BottomGroup/Mask", &PetDetailedAttrPanel::OnClosePanel);
}

void PetDetailedAttrPanel::Destroy() {
    _showModel.Clear();
}

void PetDetailedAttrPanel::InitPanel() {
    const DCMonster* monster = DataConfigFactory::GetMonster(_monterID);
    if (!monster) return;
    const bool isPet = monster->type == MonsterType::Pet;
    const ui::View group = top();
    // A first setting by quality and pet kind; the switch below overwrites parts of it for other
    // kinds. For a pet exactly one of `ResourceLab` and `BestQualityLab` is visible.
    group.Text("AttrTitle", TextPart(kAttrTitles, _isBestQuality ? 1 : 0))
        .Show("ResourceLab", !_isBestQuality)
        .Show("BestQualityLab", _isBestQuality && isPet)
        .Show("NameGrid/BestPetImg", _isBestQuality && isPet)
        .Show("PetTitle", isPet && monster->level > kGodPetGrade)
        .Show("NameGrid/PetQuality", isPet);

    float scale = kModelScale;
    // One number picks the matching part of three text lists: 0 for `TianShen`, 1 for `SoulBoy`,
    // and 2 for a pet, which is set by hand below because a pet must keep the controls hidden
    // here.
    const auto titled = [&](int part) {
        group.Text("TitleLab", TextPart(CommonText::kCompanionKinds, part))
            .Text("AttrTitle", TextPart(CommonText::kAttrTitles, part))
            .Text("SkillTitle", TextPart(CommonText::kSkillTitles, part))
            .Hide("BestQualityLab")
            .Hide("NameGrid/BestPetImg")
            .Hide("PetTitle")
            .Hide("NameGrid/PetQuality");
    };
    switch (monster->type) {
        case MonsterType::Pet:
            group.Text("TitleLab", TextPart(CommonText::kCompanionKinds, 2))
                .Text("SkillTitle", TextPart(CommonText::kSkillTitles, 2));
            break;
        case MonsterType::SoulBoy:
            titled(1);
            scale = kSpiritChildScale;
            break;
        case MonsterType::TianShen: titled(0); break;
        // Other kinds keep the title texts set so far and the standard scale.
        default: break;
    }
    panel()["ModelShow"]->SetLocalScale({scale, scale, scale});
}

void PetDetailedAttrPanel::ShowPanel() {
    const DCMonster* monster = DataConfigFactory::GetMonster(_monterID);
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_monterID);
    if (!monster || !extra) return;
    const bool isPet = monster->type == MonsterType::Pet;
    const ui::View group = top();

    const DCNumericalEx* best = _isBestQuality ? DataConfigExtraFactory::GetNumericalEx(BestPet, _monterID, 1) : nullptr;
    // Without a best-quality row the monster's own attributes are used. Power and lines both read
    // this one reference, so they agree with each other.
    const OmbrixDataFunc& attributes = best ? best->attributes : extra->attributes;
    group.Text("FightPowerComponent/PowerValue", Format("z{0}", GameHelper::CalculateFightPower(attributes)));
    const std::vector<const ConfigAttribute*> attrs = attributes.attributes();
    // The labels are fixed in number and filled by position. With 3 attributes and 5 labels the
    // last two are emptied, and for a pet hidden as well; attributes beyond the last label are not
    // shown.
    ForEachRow(group["AttrGroup"], [&](Row line, int index) {
        if (index >= static_cast<int>(attrs.size())) {
            line.Text("", "");
            if (isPet) line.Hide("");  // other kinds keep the line, empty
            return;
        }
        const auto type = static_cast<AttributeType>(attrs[index]->type);
        // Shown explicitly, because an earlier pet with fewer attributes may have hidden this
        // line.
        line.Show("").Text("", Format("{0}+{1}", GameHelper::GetAttrName(type),
                                      GameHelper::GetAttrValueString(type, attrs[index]->value.value, true)));
    });

    _showModel.Clear();
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.ShowMonster(_monterID);
    GameHelper::ShowPetQuality(group["NameGrid/PetQuality"], monster->level);
    GameHelper::SetPetName(group.Find<ui::Label>("NameGrid/PetName"), _monterID);

    if (_isBestQuality) {
        if (const DCUiConfig* row = DataConfigFactory::GetUiConfig(kBestPetRows, BestRowOf(*monster))) {
            group.Text("BestQualityLab", row->name);
        }
    } else if (const ConfigCapital* first = extra->materials.GetCapital()) {
        const DCItemEx* item = DataConfigExtraFactory::GetItemEx(first->id);
        if (item && !item->outputs.empty()) {
            // A copy of the first way to get the item, which the click handler keeps for itself.
            const OutputData output = item->outputs.front();
            group.Text("ResourceLab/LinkLab", Format("[u]{0}", output.desc));
            OmbrixParamBinder::BindParams(group["ResourceLab/LinkLab"], {output.desc});
            group.OnClick("ResourceLab/LinkLab", this, [output] {
                // A source without a panel still shows its text, but the click does nothing.
                if (output.panel != PanelEnum::None) OpenPanel(output.panel, {output.tabIndex});
            });
        }
    }
    // Arranged last, when the name is set and the parts of the grid have been shown or hidden.
    if (const Ref<ui::Table> names = group.Find<ui::Table>("NameGrid")) names->Reposition();
}

std::vector<u32> PetDetailedAttrPanel::SkillIDsOf(u16 type, u16 subtype) {
    std::vector<u32> ids;
    if (const DCUiConfigEx* row = DataConfigExtraFactory::GetUiConfgEx(type, subtype)) {
        // The IDs are stored as text. A missing row gives an empty list, and so no passive skills.
        for (const std::string& id : row->resList) ids.push_back(StringExtension::ToUInt32(id));
    }
    return ids;
}

void PetDetailedAttrPanel::ShowSkill() {
    const ui::View group = top();
    ClearRows(group["InitiativeSkillGrid"]);
    ClearRows(group["SkillGrid"]);
    const DCMonster* monster = DataConfigFactory::GetMonster(_monterID);
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_monterID);
    if (!monster || !extra) return;
    const bool isPet = monster->type == MonsterType::Pet;

    // A sky god's sacred beast lends its first skill, which comes before the companion's own.
    u32 beast = 0;
    // The field is read as a monster ID here; zero means that no skill is borrowed.
    if (monster->rebirthInterval != 0) {
        const DCMonsterEx* owner = DataConfigExtraFactory::GetMonsterEx(monster->rebirthInterval);
        beast = owner && !owner->skillList.empty() ? owner->skillList.front() : 0;
    }
    std::vector<u32> passives;
    // The index is advanced in the body because a borrowed skill sets it back. With beast skill 9
    // and own skills 5 and 6, an active 9 is followed by 5 and 6. A passive 9 is followed by 6
    // alone, and so is a 9 without a row. With no skills of its own the monster doesn't show the
    // borrowed one either.
    for (size_t index = 0; index < extra->skillList.size();) {
        const bool takesBeast = index == 0 && beast != 0;
        const u32 skillID = takesBeast ? beast : extra->skillList[index];
        const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
        ++index;
        if (!skill) continue;
        if (IsPassive(*skill)) {
            // A passive beast skill takes the place of the companion's own first one.
            passives.push_back(skillID);
            continue;
        }
        GameHelper::ShowPetSkillInitiativeItem(AddRow(group["InitiativeSkillGrid"], "PetSkillInitiativeItem"), skillID,
                                               {.showName = isPet, .showDesc = false, .isLock = false,
                                                .isShowTips = true, .level = 1, .isBeast = beast != 0});
        if (takesBeast) {
            // Clearing `beast` ends the loan; with the index back at 0, the loop would otherwise
            // take the same skill again without end.
            beast = 0;
            index = 0;  // the companion's own first skill follows
        }
    }
    // These lists replace the passives gathered above and leave the active skills as they are. The
    // summoning list comes second, so it wins when both flags are set.
    if (_isBestQuality) passives = SkillIDsOf(kBestPetRows, BestRowOf(*monster));
    if (_isZhaoLing) passives = SkillIDsOf(kSummoningRows, 0);

    for (const u32 skillID : passives) {
        // The cell is added before the lookup, so an unknown ID still takes up its place in the
        // grid.
        const Row cell = AddRow(group["SkillGrid"], "PetSkillInitiativeItem");
        if (!DataConfigFactory::GetSkill(skillID)) continue;  // left unfilled
        GameHelper::ShowPetSkillInitiativeItem(cell, skillID,
                                               {.showName = monster->type != MonsterType::TianShen, .showDesc = false,
                                                .isLock = false, .isShowTips = true, .level = 1, .isBeast = false});
    }
}

}  // namespace ombrix
