/*
 * Draws the expedition's line-up in two views that share one panel: a list with a row for each
 * kind, and a setting that edits one kind. The list reads the records behind
 * `expedition::AssistsOf`, while the setting works on `_tempTeamList`, a copy of ids that
 * `OpenSetting` takes for `_tempType` and that adding and removing change locally. Saving sends
 * the whole copy as a request, and the list is drawn again when `UpdateExpeditionData` arrives.
 * `OpenSetting` has to run before the other setting methods, since it fills both fields they rely
 * on.
 */
#include "game/view/panels/dungeons/yuan_zheng_team_panel.h"

#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/challenge_prompts.h"
#include "game/view/panels/dungeons/expedition_line_up.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kTitles{690};  // the line-up; choosing it
constexpr TextId kHasFought{689};
constexpr TextId kChooseSomeone{741};
constexpr std::string_view kEmptyFrame = "PlayerHeadKuang";
constexpr std::string_view kFighting = "ImgPetChuzhan";
constexpr std::string_view kStandby = "ImgPetBeizhan";
constexpr u8 kFullHealth = 100;

/// A companion's level; the saintess has one level for all her looks.
u32 LevelOf(NumericalType kind, u16 monsterID) {
    return MainNumerical(kind, kind == XuanNvLevel ? 0 : monsterID);
}

// For level 12 a pet reads "Lv.12"; the other kinds put the same number into the stage text.
std::string LevelText(NumericalType kind, u32 level) {
    return kind == PetLevel ? Format("Lv.{0}", level) : TextOf(CommonText::kStage, level);
}

// Turns a percentage into the fraction a bar takes, 45 into 0.45. Without the cast the integer
// division would give 0 for everything below 100.
float HealthOf(u32 percent) {
    return static_cast<float>(percent) / 100;
}

}  // namespace

void YuanZhengTeamPanel::OnStart(const Args&) {
    _assistTypeList = expedition::AssistTypeList();
    ShowListView();
    Listen<EventTypes::UpdateExpeditionData>(&YuanZhengTeamPanel::ShowList);
    panel().OnClick("CloseMask", this, [this] { OnClosePanel(); }).OnClick("SettingGroup/ConfirmBtn", this, [this] {
        OnSave();
    });
}

void YuanZhengTeamPanel::ShowListView() {
    panel().Show("ChuzhanGroup").Hide("SettingGroup").Text("TitleLab", TextPart(kTitles, 0));
    ShowList();
}

void YuanZhengTeamPanel::ShowList() {
    // `ShowPlayerSlot` uses the main player without a test of its own, so this one has to come
    // before the rows.
    if (!MainPlayer()) return;
    const ui::View grid = panel()["ChuzhanGroup/ScrollView/Grid"];
    ClearRows(grid);
    for (const NumericalType kind : _assistTypeList) ShowListItem(AddRow(grid, "ChuzhanListItem"), kind);
}

void YuanZhengTeamPanel::ShowListItem(Row row, NumericalType kind) {
    const u32 slots = expedition::SlotsOf(kind);
    const bool isPlayer = kind == expedition::kPlayerKind;
    const expedition::AssistList& assists = expedition::AssistsOf(kind);
    // The player counts as one without a look at the records. Two companions on three places read
    // "(2/3)" after the kind's name.
    const size_t count = isPlayer ? 1 : assists.size();
    row.Text("ChuzhanTitle/Label", Format("{0}({1}/{2})", expedition::KindName(kind), count, slots));
    ForEachRow(row["Grid"], [&](Row slot, int index) {
        // With two places, slots 0 and 1 stay and the later ones of the row are hidden.
        slot->SetActive(static_cast<u32>(index) < slots);
        if (static_cast<u32>(index) >= slots) return;
        if (isPlayer) return ShowPlayerSlot(slot);
        const auto at = static_cast<size_t>(index);
        ShowSlot(slot, at < assists.size() ? assists[at].get() : nullptr, index);
    });
    row.Show("ConfirmBtn/Disabled", expedition::IsFixed(kind))
        .Show("ConfirmBtn/Prompt", expedition::HasFreeSlot(kind))
        .OnClick("ConfirmBtn", this, [this, kind] { OpenSetting(kind); });
}

void YuanZhengTeamPanel::ShowPlayerSlot(Row slot) {
    const Ref<PlayerUnit> player = MainPlayer();
    const u32 hp = player->expeditionData().hpRadio;
    slot.Sprite("", kEmptyFrame)
        .Show("HeadIcon")
        .Show("Hp")
        .Show("Name")
        .Show("Level")
        .Show("ChuZhanIcon")
        .Sprite("HeadIcon", GameHelper::GetHeadIconRes(player->sex(), player->job()))
        .Progress("Hp", HealthOf(hp))
        .Text("Name", GameHelper::GetColorText(player->name(), TextColor::kNeutral))
        .Text("Level", Format("Lv.{0}", player->level()))
        .Sprite("ChuZhanIcon", kFighting)
        .Show("DeadIcon", hp == 0);
}

// A null `entry` draws a free place. The parts are switched both on and off because the setting
// draws the same slots again after each change.
void YuanZhengTeamPanel::ShowSlot(Row slot, const ExpeditionAssistData* entry, int index) {
    for (const std::string_view part : {"HeadIcon", "Hp", "Name", "Level", "ChuZhanIcon"}) slot.Show(part, entry);
    slot.Show("DeadIcon", entry && entry->hpRadio == 0);
    if (!entry) {
        slot.Sprite("", kEmptyFrame);
        return;
    }
    // A companion without its row keeps the slot's own look.
    const DCMonster* monster = DataConfigFactory::GetMonster(entry->templateID);
    if (!monster) return;
    const NumericalType kind = entry->assistType;
    // The frame and the name's colour come from the monster row's `level`, used as a quality,
    // while the level text comes from the player's own numericals. The first place is marked as
    // fighting and the rest as standby, except for `XianLvLevel`, where every place fights.
    slot.Progress("Hp", HealthOf(entry->hpRadio))
        .Sprite("", GameHelper::GetQualityRes(monster->level, 0))
        .Sprite("HeadIcon", monster->icon)
        .Text("Name", GameHelper::GetQualityText(monster->name, static_cast<EquipQuality>(monster->level), false))
        .Text("Level", LevelText(kind, LevelOf(kind, monster->id)))
        .Sprite("ChuZhanIcon", index == 0 || kind == XianLvLevel ? kFighting : kStandby);
}

void YuanZhengTeamPanel::OpenSetting(NumericalType kind) {
    panel().Show("SettingGroup").Hide("ChuzhanGroup").Text("TitleLab", TextPart(kTitles, 1));
    _tempType = kind;
    _tempTeamList.clear();
    // Only the ids are copied, in their order, so edits leave the records untouched until they are
    // saved.
    for (const auto& assist : expedition::AssistsOf(kind)) _tempTeamList.push_back(assist->templateID);
    ShowSetting();
}

void YuanZhengTeamPanel::ShowSetting() {
    const u32 slots = expedition::SlotsOf(_tempType);
    const ui::View team = panel()["SettingGroup/TeamGroup/Grid"];
    ForEachRow(team, [&](Row slot, int index) {
        const auto at = static_cast<size_t>(index);
        slot->SetActive(at < slots);
        if (at >= slots) return;
        // Shown as chosen, at full health, whatever the road has done to it.
        const u16 id = at < _tempTeamList.size() ? _tempTeamList[at] : 0;
        const ExpeditionAssistData shown{.assistType = _tempType, .templateID = id, .hpRadio = kFullHealth};
        ShowSlot(slot, id != 0 ? &shown : nullptr, index);
        // The click is bound anew on each redraw, so it carries the id now in the slot. A free
        // place carries 0, which `OnRemove` ignores.
        slot.OnClick(this, [this, id] { OnRemove(id); });
    });
    if (const auto grid = team.Find<ui::Grid>("")) grid->Reposition();

    const ui::View candidates = panel()["SettingGroup/ScrollView/Grid"];
    int shown = 0;
    for (const DCMonster* monster :
         MonsterManager::Inst().GetMonsterListByType(prompt::GetAssistMonsterType(_tempType))) {
        if (!monster) continue;
        const u32 level = LevelOf(_tempType, monster->id);
        // Level 0 keeps a companion out of the candidates. Those already chosen are left out too,
        // which is what prevents duplicates: `OnAdd` does not look for them.
        if (level == 0 || std::ranges::find(_tempTeamList, monster->id) != _tempTeamList.end()) continue;
        const u16 id = monster->id;
        ReuseRow(candidates, shown++, "ChuzhanSettingItem")
            .Sprite("", GameHelper::GetQualityRes(monster->level, 0))
            .Sprite("HeadIcon", monster->icon)
            .Text("Name", GameHelper::GetQualityText(monster->name, static_cast<EquipQuality>(monster->level), false))
            .Text("Level", LevelText(_tempType, level))
            .OnClick(this, [this, id] { OnAdd(id); });
    }
    // `shown` is now the number of candidates. If five rows were filled before and four now, rows
    // 0 to 3 are reused and row 4 is hidden.
    HideRowsFrom(candidates, shown);
}

void YuanZhengTeamPanel::OnRemove(u16 templateID) {
    if (expedition::IsFixed(_tempType) || templateID == 0) return;
    const expedition::AssistList& assists = expedition::AssistsOf(_tempType);
    // The copy holds no battle state, so it is looked up in the records. A companion added in this
    // setting and not yet recorded is not found and can be taken out again.
    const auto entry = std::ranges::find(assists, templateID, &ExpeditionAssistData::templateID);
    if (entry != assists.end() && (*entry)->hasBattle) return AddBroadcast(TextOf(kHasFought));
    // Erasing closes the gap: {11, 12, 13} without 11 becomes {12, 13}, and 12 moves to the first
    // place.
    std::erase(_tempTeamList, templateID);
    ShowSetting();
}

void YuanZhengTeamPanel::OnAdd(u16 monsterID) {
    if (_tempTeamList.size() >= expedition::SlotsOf(_tempType)) return;
    _tempTeamList.push_back(monsterID);
    ShowSetting();
}

void YuanZhengTeamPanel::OnSave() {
    // An empty choice is not sent; the setting stays open.
    if (_tempTeamList.empty()) return AddBroadcast(TextOf(kChooseSomeone));
    PlayerManager::Inst().ExpeditionAskSet(_tempType, _tempTeamList);
    ShowListView();
}

// The mask and the pill below it both go back one view: from a family's setting to the list, from the list out.
void YuanZhengTeamPanel::OnClosePanel() {
    // Going back from the setting drops unsaved edits, because the next `OpenSetting` clears the
    // copy first.
    if (panel()["SettingGroup"]->active()) return ShowListView();
    UIManager::Inst().ClosePanel(PanelEnum::YuanZhengTeamPanel, true);
}

}  // namespace ombrix
