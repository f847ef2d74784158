/*
 * Shows ten equipment slots in the craft of the current tab and plays back the runs that raise
 * them. The tab sets _numType, through which LevelOf and RowOf read levels and table rows, so
 * ShowTab assigns it before drawing. OnIntensify checks the materials and asks for an update; the
 * result comes back through UpdateNumerical, and UpdateEquip then steps from _selectIdx to the
 * last raised slot on a timer. While steps remain, _isIntensifying turns further presses away. A
 * tab change or the panel's destruction ends the playback through RemoveAllEffect.
 */
#include "game/view/panels/foundry/foundry_panel.h"

#include "game/data/game_res_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kObtainMaterial{11};
constexpr TextId kEmptyGemLine{12};
constexpr TextId kGemLine{13};
constexpr TextId kOneKeyLabels{796};
constexpr TextId kTitles{3001};

constexpr u32 kFoundryPictures = 104;
constexpr u32 kSuitPictures = 0;
constexpr u32 kSlotPictures = 2;

constexpr u32 kPressGuide = 52;
constexpr u32 kLeaveGuide = 53;

constexpr u32 kSlotCount = 10;
constexpr u32 kLastSlot = kSlotCount - 1;
constexpr u32 kRunStepMs = 100;
constexpr u32 kEffectMs = 3000;
constexpr float kEffectScale = 80;

/// Both in the order of the tabs.
constexpr std::array kCrafts{NumericalType::IntensifyLevel, NumericalType::RefineLevel, NumericalType::ForgeLevel,
                             NumericalType::GemstoneLevel};
constexpr std::array kTabDots{PromptType::IntensifyTab, PromptType::RefineTab, PromptType::FoundryTab,
                              PromptType::GemTab};

// Null when the tables hold no such row, which ShowSuit takes as the top level. At suit level 2,
// an `ahead` of 1 looks up the row of level 3.
const DCNumericalEx* SuitRow(NumericalType craft, u32 ahead = 0) {
    const u32 suit = MainNumerical(NumericalType::SuitAttr, craft);
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::SuitAttr, craft, suit + ahead);
}

}  // namespace

void FoundryPanel::Describe(ClassBuilder<FoundryPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnIntensify", &FoundryPanel::OnIntensify).Handler("OnGetMaterial", &FoundryPanel::OnGetMaterial);
}

void FoundryPanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["PanelComponent/TogglesGroup"];
    // The bar has to be bound before ShowTab below, which reads its current tab.
    _tabs.Bind(toggles, args.Get(0, FoundryTabType::Intensify), [this] { OnChangeTab(); });
    panel().OnClick("BtnSuit", this, [this] { OpenPanel(PanelEnum::SuitTipsPanel, {_numType}); });
    SoundManager::Inst().PlayNpcSound(SoundType::Intensify);
    ShowTab();

    ForEachRow(toggles, [this](Row tab, int index) { AddPromptPoint(kTabDots.at(index), tab, 0, 0); });
    GuideManager::Inst().AddGuide(kPressGuide, panel()["UpgradeGroup/OneKeyBtn"]);
    Listen<EventTypes::UpdateNumerical>(&FoundryPanel::UpdateNumerical);
}

void FoundryPanel::OnClosePanel() {
    if (MainPlayer()->guideID() == kLeaveGuide) GuideManager::Inst().FinishGuide();
    Close();
}

void FoundryPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    RemoveAllEffect();
}

u32 FoundryPanel::LevelOf(u32 slot) const {
    return MainNumerical(_numType, slot);
}

// Null when the table has no row for that level. For a slot at level 7, an `ahead` of 1 asks for
// level 8; if that is missing, ShowMaterial shows the slot as fully raised.
const DCNumericalEx* FoundryPanel::RowOf(u32 slot, u32 ahead) const {
    return DataConfigExtraFactory::GetNumericalEx(_numType, slot, LevelOf(slot) + ahead);
}

void FoundryPanel::OnChangeTab() {
    // Stops the playback before the craft changes; a step still pending would go on through the
    // slots with the new craft's levels.
    RemoveAllEffect();
    ShowTab();
}

void FoundryPanel::ShowTab() {
    const FoundryTabType tab = _tabs.current();
    // A tab without an entry in kCrafts leaves the previous craft in place.
    if (const NumericalType* craft = At(kCrafts, ToNumber(tab))) _numType = *craft;
    panel()
        .Show("IntensifyAttrGroup", tab != FoundryTabType::Gem)
        .Show("GemAttrGroup", tab == FoundryTabType::Gem)
        .Text("UpgradeGroup/OneKeyBtn/Label", TextPart(kOneKeyLabels, tab))
        .Text("PanelComponent/TitleLab", TextPart(kTitles, tab));
    ShowEquips();
    ShowSelection();
    ShowSuit();
    ShowFightPower();
}

void FoundryPanel::ShowEquips() {
    _selectIdx = 0;
    for (u32 index = 0; index < kSlotCount; ++index) {
        slot(index)
            .Hide("SelectImg")
            .Text("Level", Format("+{0}", LevelOf(index)))
            .Sprite("EquipImg", GameHelper::GetUIConfigRes(kFoundryPictures, kSlotPictures, index));
        // Finds the first of the lowest slots, where the next run goes on. With levels 5, 5, 4, 4
        // the mark moves to index 2 and stays there, as 4 is not less than 4; with equal levels
        // throughout it stays at 0.
        if (LevelOf(index) < LevelOf(_selectIdx)) _selectIdx = index;
    }
}

void FoundryPanel::ShowSelection() {
    // _selectObj still refers to the slot marked before, so its mark must go before the variable
    // is reassigned.
    _selectObj.Hide("SelectImg");
    _selectObj = slot(_selectIdx);
    _selectObj.Show("SelectImg").Text("Level", Format("+{0}", LevelOf(_selectIdx)));

    const DCNumericalEx* current = RowOf(_selectIdx);
    const DCNumericalEx* next = RowOf(_selectIdx, 1);
    // A slot whose level has no row of its own borrows the attributes of the next one. At the top
    // `next` is null and the current row is shown alone.
    const DCNumericalEx* shown = current ? current : next;
    if (!shown) return;

    if (_tabs.current() == FoundryTabType::Gem) {
        ShowGemAttrs(*shown);
    } else {
        ShowIntensifyAttrs(*shown, next);
    }
    ShowMaterial(next);
}

void FoundryPanel::ShowIntensifyAttrs(const DCNumericalEx& shown, const DCNumericalEx* next) {
    const ui::View group = panel()["IntensifyAttrGroup"];
    ForEachRow(group["CurAttrGrid"], [&](Row line, int index) {
        const ConfigAttribute* now = shown.attributes.GetAttribute(index);
        // Line i of both grids belongs to the same attribute index. At the top level there is no
        // next row, so the right-hand line is hidden.
        const ConfigAttribute* then = now && next ? next->attributes.GetAttribute(index) : nullptr;
        const Row nextLine = group["NextAttrGrid"].Child(index);
        line.Show("", now != nullptr);
        nextLine.Show("", then != nullptr);
        // At level 0 nothing has been gained yet, and `shown` may even be the next level's row, so
        // the values are asked for as zero.
        if (now) line.Text("", RawAttrText(*now, /*valueZero=*/LevelOf(_selectIdx) == 0));
        if (then) nextLine.Text("", GameHelper::GetAttrText(AttributeTypeOf(*then), then->value));
    });
}

void FoundryPanel::ShowGemAttrs(const DCNumericalEx& shown) {
    std::string name;  // All gems of a slot are of one kind.
    ForEachRow(panel()["GemAttrGroup/GemAttrGrid"], [&](Row line, int index) {
        const ConfigAttribute* gem = shown.attributes.GetAttribute(index);
        // The name carries over to the lines that follow, so that one without a gem can still name
        // the kind that fits. At level 0 the gems of the row count as not set, and their lines are
        // written as empty too.
        if (gem && name.empty()) name = GameHelper::GetAttrName(AttributeTypeOf(*gem));
        const bool isSet = gem && LevelOf(_selectIdx) != 0;
        line.Text("", isSet ? TextOf(kGemLine, name, u32{gem->value.value}) : TextOf(kEmptyGemLine, name));
    });
}

void FoundryPanel::ShowMaterial(const DCNumericalEx* next) {
    panel().Show("UpgradeGroup", next != nullptr).Show("MaxLevel", !next);
    if (!next) return;
    _material = next->materials.GetCapital();
    if (!_material) return;

    // A money cost outside the gem tab is read from the player's money; anything else is counted
    // by id as a held item.
    const bool isMoney = _material->type == CapitalType::Money && _tabs.current() != FoundryTabType::Gem;
    const ui::View group = panel()["UpgradeGroup"];
    group.Sprite("MaterialGroup/MaterialIcon", GameHelper::GetItemIcon(*_material, /*isSmall=*/true))
        .Text("LinkLab", TextOf(kObtainMaterial, GameHelper::GetItemName(*_material, /*needColor=*/false)));
    // What is held changes without a run too (coins of the field's waves, a material bought): the count follows it.
    FollowHoldings(group["MaterialGroup/MoneyLabel"], [material = *_material, isMoney] {
        // This runs again on later changes, when there may be no player: money then reads 0.
        const Ref<PlayerUnit> player = MainPlayer();
        const u64 held = !isMoney ? HeldCount(material.id) : player ? player->GetMoney(MoneyTypeOf(material)) : 0;
        const u32 need = material.count;
        // Holding exactly the cost is enough: 50 of 50 gets the colour for enough, 49 of 50 the
        // one for lacking.
        const std::string heldText =
            GameHelper::GetColorText(isMoney ? GameHelper::GetNumberStrFormat(held) : std::to_string(held),
                                     held < need ? TextColor::kLacking : TextColor::kEnough);
        return Format("{0}[{1}]/{2}[-]", heldText, TextColor::kNeutral, need);
    });
}

void FoundryPanel::ShowSuit() {
    const u32 suit = MainNumerical(NumericalType::SuitAttr, _numType);
    panel()
        .Sprite("BtnSuit", GameHelper::GetUIConfigRes(kFoundryPictures, kSuitPictures, _tabs.current()))
        .Text("SuitLevel", Format("{0}j", suit));
    GameHelper::EnableControl(panel().Find<ui::Sprite>("BtnSuit"), suit != 0);

    const DCNumericalEx* next = SuitRow(_numType, 1);
    const u32 need = next ? FirstCount(next->needNumerical) : 0;
    // Slots rise in order, so the last one is the lowest.
    panel().Text("SuitLabel", next ? Format("{0}/{1}", LevelOf(kLastSlot), need) : TextOf(CommonText::kTopLevel));
}

// Adds the craft's current suit row and the current rows of its ten slots; the other crafts are
// not part of the sum.
void FoundryPanel::ShowFightPower() {
    i64 power = PowerOf(SuitRow(_numType));
    for (u32 index = 0; index < kSlotCount; ++index) power += PowerOf(RowOf(index));
    ShowPower(panel()["FightPowerComponent"], power);
}

void FoundryPanel::OnIntensify() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Comes before the checks below, so this guide step is finished even by a press that raises
    // nothing.
    if (player->guideID() == kPressGuide) GuideManager::Inst().FinishGuide(true, panel()["PanelComponent/ReturnBtn"]);
    if (_isIntensifying) return;

    // The cost of the selected slot's next level decides whether the request goes out. How far the
    // run got is learned from the answer in UpdateNumerical.
    if (HoldsMaterials(RowOf(_selectIdx, 1), /*isPrompt=*/true)) player->UpdateNumerical(_numType, 0, 0);
}

void FoundryPanel::OnGetMaterial() {
    if (_material) OpenMaterialSources(*_material, panelType(), _tabs.current());
}

void FoundryPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // A run is reported under ClientUseUpdate with the craft as subtype and the last raised slot
    // as value. Reports for a craft other than the one shown are ignored, and the value is capped
    // at 9, the last slot's index.
    const bool isRun = type == NumericalType::ClientUseUpdate && subType == ToNumber(_numType);
    if (isRun) UpdateEquip(std::min(MainNumerical(type, subType), kLastSlot));
    if (isRun || type == NumericalType::SuitAttr) {
        ShowSuit();
        ShowFightPower();
    }
}

void FoundryPanel::UpdateEquip(u32 last) {
    // With _selectIdx at 3 and `last` at 5, the steps play slots 3, 4 and 5. The flag is true for
    // 3 and 4 and falls at 5, where the timer is set to ShowSelection instead, which marks slot 6.
    // A `last` below _selectIdx clears the flag and plays nothing.
    _isIntensifying = last > _selectIdx;
    if (last < _selectIdx) return;

    AddEffect(slot(_selectIdx));
    // Must run before _selectIdx moves on: it marks the slot just raised and writes its new level.
    // The mark follows to the next slot when the timer fires.
    ShowSelection();
    // After slot 9 the index wraps to 0, as (9 + 1) % 10 is 0, and the next run starts from the
    // first slot.
    _selectIdx = (_selectIdx + 1) % kSlotCount;
    // Keeps a single step pending: a new run that arrives while the closing ShowSelection still
    // waits replaces it.
    CancelTimer(_timer);
    _timer = _isIntensifying ? After(kRunStepMs, &FoundryPanel::UpdateEquip, last)
                             : After(kRunStepMs, &FoundryPanel::ShowSelection);
}

// Steps are 100 ms apart and an effect stays for 3000 ms, so the effects of a run overlap: ten
// slots start theirs within 900 ms. Hence each node is kept with a removal timer of its own.
void FoundryPanel::AddEffect(Row slot) {
    const Ref<Node> effect = ModelPreview(slot).ShowEffect("2020", kEffectScale);
    if (effect) _effects.push_back({effect, After(kEffectMs, &FoundryPanel::RemoveEffect, effect)});
}

void FoundryPanel::RemoveEffect(Ref<Node> effect) {
    // The entry goes before the node is destroyed, so RemoveAllEffect cannot meet it again. The
    // parameter is a reference of its own and still holds the node after the erase.
    std::erase_if(_effects, [&](const Effect& entry) { return entry.node == effect; });
    GameResManager::Inst().DestroyObject(effect);
}

void FoundryPanel::RemoveAllEffect() {
    // The list is emptied up front, and each removal timer is cancelled so that it does not
    // destroy its node a second time.
    for (Effect& effect : std::exchange(_effects, {})) {
        CancelTimer(effect.removal);
        GameResManager::Inst().DestroyObject(effect.node);
    }
    CancelTimer(_timer);
    // A playback cut short never reaches its last step, so the flag is cleared here; otherwise
    // OnIntensify would go on refusing presses.
    _isIntensifying = false;
}

}  // namespace ombrix
