/*
 * Shows the job's skills in a grid, with the selected one's description and the coins for raising
 * it or all of them. Rows and skills are matched by index through `SkillIDAt`, and
 * `_selectSkillID` with `_selectSkillItem` holds the choice that the lower half follows.
 * `ShowSkillPanel` draws everything; `OnSelectSkill` and `SkillLeveUp` then redraw just the parts
 * that changed. Upgrades are only requested from the player unit here, and their result is drawn
 * by `SkillLeveUp`.
 */
#include "game/battle/skill_data.h"
#include "game/battle/skill_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/role/player_guides.h"
#include "game/view/panels/role/player_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kNameAndLevel{5};
constexpr TextId kNoSkill{86};
constexpr TextId kActivationNeed{87};
constexpr TextId kOpensAt{89};

/// Of a row of the grid; 0 for the rows beyond the job's skills.
u16 SkillIDAt(int index) {
    const SkillManager::Skills& skills = SkillManager::Inst().GetSkillList();
    return index < Count(skills) ? skills[index]->id : 0;
}

const ConfigCapital* OpeningNeed(u16 id) {
    const DCSkillEx* skill = DataConfigExtraFactory::GetSkillEx(id);
    return skill ? skill->needNumerical.GetCapital() : nullptr;
}

/// The coins that it takes to reach a level; nothing where the table ends.
std::optional<u32> CostOfLevel(u32 level) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::SkillUpgradeData, level);
    if (!row) return {};
    return FirstCount(row->firstCapitals);
}

/// What the server would spend on skills of these levels, always raising the lowest. Nothing when the coins do not
/// even pay for the first step.
std::optional<u64> CostOfRaisingAll(std::vector<u32> levels, u32 playerLevel, u64 coins) {
    // A skill cannot pass the player's level, nor go beyond the last row of the cost table.
    const auto isAtTop = [=](u32 level) { return level >= playerLevel || !CostOfLevel(level + 1); };
    std::erase_if(levels, isAtTop);
    u64 total = 0;
    while (!levels.empty()) {
        // Taken by reference, so that the increment below raises the level inside the list.
        u32& lowest = *std::ranges::min_element(levels);
        // Once the lowest level is at the top, all others are at least as high, so nothing is left
        // to raise.
        if (isAtTop(lowest)) break;
        // The cost belongs to the level being reached, hence the increment first. The row exists,
        // because `isAtTop` has just found it.
        const u32 step = *CostOfLevel(++lowest);
        // Take levels 3 and 5, player level 5, and costs of 100 for level 4 and 150 for level 5.
        // With 300 coins the total is 250, with 200 it stops at 100, and with 90 there is no
        // result.
        if (total + step > coins) return total > 0 ? std::optional(total) : std::nullopt;
        total += step;
    }
    // If no skill can be raised this is a real 0, which callers must tell apart from having too
    // few coins.
    return total;
}

/// Coins, in the lacking colour while the purse holds fewer, as every price in the growth windows is.
void ShowCoins(ui::View label, u64 amount) {
    const std::string words = std::to_string(amount);
    // Holding exactly the amount is enough.
    const bool lacking = MainPlayer()->GetMoney(MoneyType::Money) < amount;
    label.Text("", lacking ? GameHelper::GetColorText(words, TextColor::kLacking) : words);
}

}  // namespace

void PlayerPanel::BuildSkillPanel() {
    _skillPanel = LoadPage(panel()["SkillPanelGroup"], "SkillPanelComponent");
    ForEachRow(skillGrid(), [this](Row row, int index) {
        const DCSkill* skill = DataConfigFactory::GetSkill(SkillIDAt(index));
        // Rows beyond the job's skills get neither an icon nor a click.
        if (!skill) return;
        row.Sprite("Open/SkillIcon", skill->icon).OnClick(this, [=, this] { OnSelectSkill(row, skill->id); });
    });
    // The id is read at the click, so the button follows later selections without being bound
    // again.
    _skillPanel.OnClick("UpgradeMsg/Upgrade", this, [this] { MainPlayer()->UpgradeSkill(_selectSkillID); })
        .OnClick("UpgradeMsg/AutoUpgrade", this, [this] { OnUpgradeAll(); })
        .OnClick("SkillBg/SkillSetting", this, [this] { OnSkillSetting(); });
}

void PlayerPanel::ShowSkillPanel() {
    if (!_skillPanel) BuildSkillPanel();
    // Only the first showing picks the first skill; later ones keep the player's choice.
    if (_selectSkillID == 0) _selectSkillID = SkillIDAt(0);
    ForEachRow(skillGrid(), [this](Row row, int index) {
        // The row must be remembered along with the id, because `OnSelectSkill` takes the mark off
        // through it.
        if (SkillIDAt(index) == _selectSkillID) _selectSkillItem = row;
        ShowSkillItem(row, SkillIDAt(index));
    });
    ShowSelectSkill();
    ShowUpgrade();
}

void PlayerPanel::ShowSkillItem(Row row, u16 id) const {
    // A skill without its parsed row has no need to show, so it stays closed.
    const DCSkill* skill = DataConfigExtraFactory::GetSkillEx(id) ? DataConfigFactory::GetSkill(id) : nullptr;
    row.Show("Open", skill != nullptr).Show("UnOpen", !skill).Show("Opt", skill && id == _selectSkillID);
    if (!skill) {
        row.Text("NameBg/NameLab", TextOf(kNoSkill));
        return;
    }
    const ConfigCapital* need = OpeningNeed(id);
    const bool isOpen = MainPlayer()->itemContainer().CheckItem(need, false);
    const u32 opensAt = need ? need->count.value : 0;
    // A skill that has not been learned yet is shown with level 0.
    const auto learned = MainPlayer()->GetSkillByID(id);
    row.Show("Open/Level", isOpen)
        .Text("Open/Level/Label", learned ? learned->level() : 0)
        .Text("NameBg/NameLab",
              isOpen ? GameHelper::GetColorText(skill->name, TextColor::kNeutral) : TextOf(kOpensAt, opensAt));
    GameHelper::EnableControl(row["Open/SkillIcon"].node(), isOpen);
}

void PlayerPanel::ShowSelectSkill() {
    const auto skill = MainPlayer()->GetSkillByID(_selectSkillID);
    if (!skill || !skill->skillCfg()) return;
    _skillPanel["SkillBg/SkillMsg"]
        .Text("Level/Label", TextOf(kNameAndLevel, skill->skillCfg()->name, skill->level()))
        .Text("SkillAttribute", SkillManager::Inst().GetSkillDesc(skill->id(), skill->level()));
}

void PlayerPanel::ShowUpgrade() {
    const auto skill = MainPlayer()->GetSkillByID(_selectSkillID);
    const bool isActive = skill && skill->level() > 0;
    // Exactly one of the two groups is visible: prices for a learned skill, the condition for one
    // still to be activated.
    _skillPanel.Show("UpgradeMsg", isActive).Show("ActiveConditionDesc", !isActive);
    if (isActive) {
        ShowMaterial(skill->level() + 1);
        ShowAllUpgardeMaterials();
    } else if (const ConfigCapital* need = OpeningNeed(_selectSkillID)) {
        _skillPanel.Text("ActiveConditionDesc", TextOf(kActivationNeed, need->count.value));
    }
}

void PlayerPanel::ShowMaterial(u32 nextLevel) {
    // Past the end of the cost table the price is shown as 0.
    ShowCoins(_skillPanel["UpgradeMsg/MoneyIconL/Label"], CostOfLevel(nextLevel).value_or(0));
}

void PlayerPanel::ShowAllUpgardeMaterials() {
    const Ref<PlayerUnit> player = MainPlayer();
    // The levels are copied out, so the trial raising works on numbers and leaves the player's
    // skills alone.
    std::vector<u32> levels;
    ForEachRow(skillGrid(), [&](Row, int index) {
        if (const auto skill = player->GetSkillByID(SkillIDAt(index))) levels.push_back(skill->level());
    });
    std::optional<u64> total = CostOfRaisingAll(std::move(levels), player->level(), player->GetMoney(MoneyType::Money));

    // Short of coins, the player is shown what one step of the selected skill would take.
    const auto selected = player->GetSkillByID(_selectSkillID);
    // Only a missing total comes here; a total of 0 is kept and shown.
    if (!total && selected && selected->nextUpgradeCfgEx()) {
        total = FirstCount(selected->nextUpgradeCfgEx()->needMaterials);
    }
    if (total) ShowCoins(_skillPanel["UpgradeMsg/MoneyIconR/Label"], *total);
}

void PlayerPanel::OnSelectSkill(Row row, u16 id) {
    // A second click on the selected skill does nothing, and a skill without its parsed row cannot
    // be selected.
    if (id == _selectSkillID || !DataConfigExtraFactory::GetSkillEx(id)) return;
    // The old row has to lose its mark before the member is overwritten, or two rows would stay
    // marked.
    _selectSkillItem.Hide("Opt");
    _selectSkillItem = row.Show("Opt");
    _selectSkillID = id;
    ShowSelectSkill();
    ShowUpgrade();
}

void PlayerPanel::OnUpgradeAll() {
    FinishGuideStep(player_guide::kUpgradeSkills);
    // Id 0 stands for all skills instead of a single one.
    MainPlayer()->UpgradeSkill(0);
}

void PlayerPanel::OnSkillSetting() {
    Close();
    OpenPanel(PanelEnum::SkillSettingPanel);
}

void PlayerPanel::SkillLeveUp(u16 id) {
    // The event can arrive while another tab is open or before the page was loaded;
    // `ShowSkillPanel` draws the new level later.
    if (_tabs.current() != PlayerTabType::Skill || !_skillPanel) return;
    ForEachRow(skillGrid(), [&](Row row, int index) {
        if (SkillIDAt(index) != id) return;
        ShowSkillItem(row, id);
        ModelPreview(row).ShowEffect("2024", 0.6f);
    });
    if (id == _selectSkillID) {
        ShowSelectSkill();
        ShowUpgrade();
    }
    // The price of raising all depends on every learned level, so it changes even when the raised
    // skill is not the selected one.
    ShowAllUpgardeMaterials();
}

}  // namespace ombrix
