/*
 * Fills one of two layouts from a ShowAssistData record: OnStart keeps the record and picks the
 * layout by the monster's type. Both paths go first through BeginGroup, which writes the power,
 * looks up the two config rows and builds a new model preview; if a row is missing, the caller
 * stops there. Name, power and the skills of the pet's grid come from the record, while grade,
 * base attributes and materials come from the config tables. The record's `value` is read in two
 * ways: as a flag in the pet layout, as a count of stars in the companion's.
 */
#include "game/view/panels/fate/assist_tips_panel.h"

#include <algorithm>
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Used for the leading skill and the grid cells of the pet layout, so a change here alters both;
// the companion's cell is filled by hand and does not read it.
constexpr SkillCellOptions kSkillCell{.showName = true, .showDesc = false, .isLock = false, .isShowTips = true,
                                      .level = 1, .isBeast = false};
constexpr Subtype kSkillFrames = 108;
/// A pet of a finer grade is a god pet.
constexpr u32 kGodPetGrade = 3;
// Taken by SoulBoy alone; other types in the pet layout get kModelScale, and the companion's
// layout sets no scale.
constexpr float kSpiritChildScale = 0.4f;
constexpr float kModelScale = 0.25f;
/// A skill's description has places for at most three figures of its level.
constexpr size_t kMaxSkillFigures = 3;

std::string PowerText(u32 power) {
    return Format("z{0}", power);
}

/// The labels of the grid take the attributes in order; the rest are emptied.
void ShowAttrLabels(ui::View grid, const AttrMap& attrs) {
    // The iterator is shared by the row callbacks, so the rows must be visited in order. With two
    // attributes and four labels, labels 0 and 1 get text and 2 and 3 are emptied; attributes
    // beyond the last label are not shown.
    auto entry = attrs.begin();
    ForEachRow(grid, [&](Row label, int) {
        if (entry == attrs.end()) {
            label.Text("", "");
            return;
        }
        label.Text("", GameHelper::GetAttrText(entry->first, entry->second));
        ++entry;
    });
}

// Puts the figures of the given star into the placeholders of the skill's text. Without an upgrade
// row, or with more figures than kMaxSkillFigures, the text comes back unformatted.
std::string SkillDescAt(const DCSkill& skill, u32 star) {
    const DCSkillUpgrade* upgrade = DataConfigFactory::GetSkillUpgrade(skill.id, star);
    if (!upgrade) return skill.desc;
    std::vector<std::string> parts;
    // The `<=` keeps the last part, even an empty one: "10;20" gives "10" from 0 and "20" from 3,
    // then `from` is 6 and the loop ends. An empty text gives one empty part.
    for (size_t from = 0; from <= upgrade->desc.size();) {
        const size_t end = std::min(upgrade->desc.find(';', from), upgrade->desc.size());
        parts.push_back(upgrade->desc.substr(from, end - from));
        from = end + 1;
    }
    if (parts.empty() || parts.size() > kMaxSkillFigures) return skill.desc;
    return Format(skill.desc, parts[0], parts.size() > 1 ? parts[1] : "", parts.size() > 2 ? parts[2] : "");
}

}  // namespace

void AssistTipsPanel::Describe(ClassBuilder<AssistTipsPanel> type) {
    OmbrixUIPanel::Describe(type);
    // The handler is bound by this string, so renaming the method in C++ leaves the registered
    // name as it is.
    type.Handler("OnGetMaterical", &AssistTipsPanel::OnGetMaterical);
}

void AssistTipsPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _showData = args.Get<std::shared_ptr<ShowAssistData>>(0);
    if (!_showData) return;
    // An id missing from the table counts as no companion, so the pet layout is chosen, and
    // BeginGroup then stops at the same lookup.
    const DCMonster* monster = DataConfigFactory::GetMonster(_showData->showID);
    const bool isXianLv = monster && monster->type == MonsterType::XianLv;
    panel().Show("ZhuZhanTipsGroup", !isXianLv).Show("XianLvTipsGroup", isXianLv);
    if (isXianLv) {
        ShowXianLvGroup();
    } else {
        ShowPetGroup();
    }
}

// Both layouts begin alike: the power, then, once the shown one's rows are known, a fresh model in the group.
bool AssistTipsPanel::BeginGroup(ui::View group, const DCMonster*& monster, const DCMonsterEx*& extra) {
    group["TopGroup"].Text("FightPowerComponent/PowerValue", PowerText(_showData->fightPower));
    monster = DataConfigFactory::GetMonster(_showData->showID);
    extra = DataConfigExtraFactory::GetMonsterEx(_showData->showID);
    // On false either out parameter may be null, so a caller must return before using them.
    if (!monster || !extra) return false;

    _showModel.Clear();
    _showModel = ModelPreview(group["ModelShow"]);
    return true;
}

void AssistTipsPanel::ShowPetGroup() {
    const ui::View group = panel()["ZhuZhanTipsGroup"];
    const ui::View top = group["TopGroup"];
    const DCMonster* monster = nullptr;
    const DCMonsterEx* extra = nullptr;
    if (!BeginGroup(group, monster, extra)) return;

    _showModel.Place({.scale = monster->type == MonsterType::SoulBoy ? kSpiritChildScale : kModelScale});
    _showModel.ShowMonster(monster->id);

    // The monster's `level` serves as its grade here: it colours the name and is compared with
    // kGodPetGrade, so grade 3 shows no title and grade 4 does.
    const auto grade = static_cast<EquipQuality>(monster->level);
    const ui::View names = top["NameGrid"];
    names.Text("PetName", GameHelper::GetQualityText(_showData->showName, grade, false));
    const bool isPet = monster->type == MonsterType::Pet;
    top.Show("PetTitle", isPet && monster->level > kGodPetGrade);
    names.Show("BestPetImg", isPet && _showData->value != 0).Show("PetQuality", isPet);
    // Comes after the badges are switched on or off, so the layout is worked out with their new
    // visibility.
    if (const Ref<ui::Table> table = names.Find<ui::Table>("")) table->Reposition();

    AttrMap attrs = GameHelper::AddAttr(extra->attributes, OmbrixDataFunc());
    if (isPet) {
        GameHelper::ShowPetQuality(names["PetQuality"], monster->level);
        // A pet with a non-zero `value` gets the attributes of its BestPet row on top of its own;
        // without such a row the base attributes stand alone.
        const DCNumericalEx* best =
            _showData->value != 0 ? DataConfigExtraFactory::GetNumericalEx(NumericalType::BestPet, monster->id, 1)
                                  : nullptr;
        if (best) attrs = GameHelper::AddAttr(std::move(attrs), best->attributes, false);
    }
    ShowAttrLabels(top["AttrGroup"], attrs);

    GameHelper::ShowPetSkillInitiativeItem(top["PetSkillInitiativeItem"],
                                           extra->skillList.empty() ? 0 : extra->skillList.front(), kSkillCell);
    const std::vector<u16>& skills = _showData->skills;
    ForEachRow(top["SkillGrid"], [&](Row cell, int index) {
        // The early return below keeps `skills[index]` in bounds: with three skills, cells 0 to 2
        // stay active and the later ones are switched off.
        const bool shown = static_cast<size_t>(index) < skills.size();
        cell->SetActive(shown);
        if (!shown) return;
        cell.Hide("Type");
        if (DataConfigFactory::GetSkill(skills[index])) {
            GameHelper::ShowPetSkillInitiativeItem(cell, skills[index], kSkillCell);
        }
    });

    if (const ConfigCapital* material = extra->materials.GetCapital()) {
        GameHelper::SetOutputLink(top.Find<ui::Label>("ResourceLab/LinkLab"), material->id);
    }
}

void AssistTipsPanel::ShowXianLvGroup() {
    const ui::View group = panel()["XianLvTipsGroup"];
    const ui::View top = group["TopGroup"];
    const DCMonster* monster = nullptr;
    const DCMonsterEx* extra = nullptr;
    if (!BeginGroup(group, monster, extra)) return;

    _showModel.ShowMonster(monster->id);
    top.Text("PetName", GameHelper::GetQualityText(_showData->showName, static_cast<EquipQuality>(monster->level), false));

    // `value` counts from 0 and the star from 1: for a value of 0 the text and the skill upgrade
    // use star 1, while the XianLvStar row further down is looked up with 0 itself.
    const u32 star = _showData->value + 1;
    const DCSkill* skill = extra->skillList.empty() ? nullptr : DataConfigFactory::GetSkill(extra->skillList.front());
    if (skill) {
        const ui::View cell = top["PetSkillInitiativeItem"];
        cell.Sprite("Icon", skill->icon)
            .Sprite("", GameHelper::GetUIConfigRes(kSkillFrames, 0, ToNumber(skill->quality)))
            .Text("SkillName", GameHelper::GetQualityText(skill->name, skill->quality, false));
        top.Text("StarCount", star).Text("SkillDesc", SkillDescAt(*skill, star));
        // The click handler gets copies of the id and the star, so it holds no pointer into the
        // config row.
        const u32 skillID = skill->id;
        cell.OnClick(this, [this, skillID, star] { ShowXianLvSkillTips(skillID, star); });
    }

    const DCNumericalEx* row =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::XianLvStar, monster->id, static_cast<u16>(_showData->value));
    const AttrMap attrs = row ? GameHelper::AddAttr(extra->attributes, row->attributes)
                              : GameHelper::AddAttr(extra->attributes, OmbrixDataFunc());
    GameHelper::ShowAttr(top["AttrGroup"], attrs, {.isZero = false, .color = "", .size = 22, .showZero = true});
}

void AssistTipsPanel::ShowXianLvSkillTips(u32 skillID, u32 star) {
    if (skillID == 0 || !DataConfigExtraFactory::GetSkillEx(skillID)) return;
    // An empty Value fills the second place, where the fate panels pass their stone, so the star
    // and the tips type keep their positions.
    OpenPanel(PanelEnum::TipsPanel, {skillID, Value(), star, false, TipsType::SkillTips});
}

// Follows the record to its config row, material, item and first output. A gap at any step, or an
// output whose panel is None, ends it with nothing opened.
void AssistTipsPanel::OnGetMaterical() {
    const DCMonsterEx* extra = _showData ? DataConfigExtraFactory::GetMonsterEx(_showData->showID) : nullptr;
    const ConfigCapital* material = extra ? extra->materials.GetCapital() : nullptr;
    const DCItemEx* item = material ? DataConfigExtraFactory::GetItemEx(material->id) : nullptr;
    const OutputData* source = item && !item->outputs.empty() ? &item->outputs.front() : nullptr;
    if (!source || source->panel == PanelEnum::None) return;
    OpenPanel(source->panel, {source->tabIndex});
}

}  // namespace ombrix
