/*
 * Raises the levels of the six ascension slots in one panel and merges their pieces into higher
 * grades in another. In the first, a press only sends a request; the reply comes as a numerical
 * update that names the last slot raised, and a chain of timers walks the selection up to that
 * slot, refreshing level, highlight and attributes at each step. In the second, the chosen grade
 * decides both the materials and the fee, and item and money updates redraw them. Closing either
 * panel reopens the saintess's panel at her ascension tab.
 */
#include "game/view/panels/pets/saintess_equip_panels.h"

#include "game/view/panels/pets/ascension_slot.h"

#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

// From the name's colour, the name, the value's colour and the value.
constexpr std::string_view kAttrLine = "[{0}]{1}[{2}]+{3}";

// The slots are walked and turned into row indices by arithmetic, so their enumerators must stay
// consecutive from the first to the last.
constexpr EquipType kFirstSlot = EquipType::XuanNv1;
constexpr EquipType kLastSlot = EquipType::XuanNv6;
constexpr auto kRaiseEffect = "2020";
constexpr float kEffectScale = 80;
constexpr u32 kEffectLife = 3000;
// Much shorter than an effect's life, so effects overlap: when all six slots are played, the last
// starts 500 ms after the first, whose effect runs for 3000 ms.
constexpr u32 kStepDelay = 100;
constexpr Vec3 kCurrentBesideNext{-113, 100, 0};
constexpr Vec3 kCurrentAlone{0, 100, 0};

constexpr TextId kGradeName{173};
// The fee table is keyed by the grade produced, and its rows also decide which grade tabs exist.
constexpr u16 kCompoundFees = ToNumber(DynamicDataType::XuanNvFeiShengEquip);
/// Grades start here; the pieces of the grade below are the materials.
constexpr u32 kFirstGrade = 4;
/// More pieces of one grade than this call for a dot.
constexpr size_t kPromptPieces = 2;

u32 LevelOf(EquipType slot) {
    return MainNumerical(XuanNvIntensify, ToNumber(slot));
}

// Null when the table has no row for the level; callers take a null at level + 1 to mean that the
// slot is at its highest.
const DCNumericalEx* LevelRow(EquipType slot, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(XuanNvIntensify, ToNumber(slot), static_cast<u16>(level));
}

/// "have/need" in green, or in red when short.
std::string HaveNeed(u64 have, u64 need) {
    // Holding exactly the amount needed counts as enough.
    const std::string_view colour = have < need ? TextColor::kLacking : TextColor::kEnough;
    return Format("{0}[{1}]/{2}[-]", GameHelper::GetColorText(std::to_string(have), colour), TextColor::kNeutral, need);
}

void ReturnToAscension() {
    OpenPanel(PanelEnum::SaintessPanel, {SaintessTabType::FeiSheng});
}

}  // namespace

// Strengthening

EquipType SaintessIntensifyPanel::WeakestSlot() {
    EquipType weakest = kFirstSlot;
    for (EquipType slot = kFirstSlot; slot <= kLastSlot; slot = SlotOf(slot, 1)) {
        // The strict comparison keeps the earlier slot on a tie: levels 3, 2, 2, 3, 3, 3 give the
        // second slot.
        if (LevelOf(slot) < LevelOf(weakest)) weakest = slot;
    }
    return weakest;
}

void SaintessIntensifyPanel::OnStart(const Args&) {
    _isIntensifying = false;
    _hasInit = false;
    _selectObj = {};
    _selectEquipType = kFirstSlot;
    _timerList.clear();
    // Must come before the attributes are drawn, since it moves the selection from the first slot
    // to the weakest one.
    ShowEquips();
    ShowIntensifyAttrs();
    OnClick("Panel/MaterialGroup/BtnIntensify", &SaintessIntensifyPanel::OnIntensify);
    OnClick("Panel/MaterialGroup/BtnSmelt", &SaintessIntensifyPanel::OnOpenSmeltPanel);
    Listen<EventTypes::UpdateNumerical>(&SaintessIntensifyPanel::UpdateNumerical);
}

void SaintessIntensifyPanel::Destroy() {
    // The effects go with the rows; their removals and a pending step must not run.
    for (TimerHandle& timer : _timerList) CancelTimer(timer);
    _timerList.clear();
}

void SaintessIntensifyPanel::OnClosePanel() {
    Close();
    ReturnToAscension();
}

Row SaintessIntensifyPanel::RowOf(EquipType slot) const {
    // The third slot is child 2 of the group, so the rows must lie in the order of the
    // enumerators.
    return ui::View(panel()["EquipGroup"]).Child(ToNumber(slot) - ToNumber(kFirstSlot));
}

void SaintessIntensifyPanel::ShowEquips() {
    ForEachRow(panel()["EquipGroup"], [this](Row row, int index) {
        const EquipType slot = SlotOf(kFirstSlot, index);
        row.Hide("SelectImg");
        // Icon and grade are drawn on the first pass only; strengthening changes neither, just the
        // level below.
        if (!_hasInit) ShowAscensionSlot(row, slot, "EquipImg", "Grade");
        row.Text("Level", Format("+{0}", LevelOf(slot)));
    });
    _hasInit = true;
    _selectEquipType = WeakestSlot();
    _selectObj = RowOf(_selectEquipType);
    _selectObj.Show("SelectImg");
}

void SaintessIntensifyPanel::ShowIntensifyAttrs() {
    const u32 level = LevelOf(_selectEquipType);
    const DCNumericalEx* current = LevelRow(_selectEquipType, level);
    const DCNumericalEx* next = LevelRow(_selectEquipType, level + 1);
    // With no row for this level or the next there is nothing to draw, and the old content stays.
    if (!current && !next) return;

    const ui::View group = panel()["PowerMsgGroup"];
    // At level 0 without a row of its own, the names come from level 1: the left column then lists
    // them with +0 while the right one gives the level 1 values.
    const std::vector<const ConfigAttribute*> shown = (current ? current : next)->attributes.attributes();
    const std::vector<const ConfigAttribute*> coming = next ? next->attributes.attributes() : shown;
    ForEachRow(group["Current"], [&](Row line, int index) {
        const bool has = index < static_cast<int>(shown.size());
        line.Show("", has);
        if (!has) return;
        const auto type = static_cast<AttributeType>(shown[index]->type);
        // Before the first level the names show with nothing yet to them.
        line.Text("", Format(kAttrLine, TextColor::kNeutral, GameHelper::GetAttrName(type), TextColor::kEnough,
                             level == 0 ? 0u : shown[index]->value.value));
        const Row nextLine = ui::View(group["Next"]).Child(index);
        nextLine.Show("", next != nullptr);
        if (next && index < static_cast<int>(coming.size())) {
            const auto nextType = static_cast<AttributeType>(coming[index]->type);
            nextLine.Text("",
                          Format(kAttrLine, TextColor::kNeutral, GameHelper::GetAttrName(nextType), TextColor::kEnough,
                                 GameHelper::GetAttrValueString(nextType, coming[index]->value.value, true)));
        }
    });
    group.Show("NextIcon", next != nullptr).Show("Next", next != nullptr);
    panel().Show("MaterialGroup", next != nullptr).Show("MaxLabel", next == nullptr);
    // The current values stand left of the centre while a next level is shown beside them, and
    // move to the centre at the highest level.
    group["Current"]->SetLocalPosition(next ? kCurrentBesideNext : kCurrentAlone);

    const ConfigCapital* cost = next ? next->materials.GetCapital() : nullptr;
    if (!cost) return;
    const ui::View materials = panel()["MaterialGroup"];
    materials.Sprite("Icon", GameHelper::GetItemIcon(cost->id, cost->subType, cost->type, true));
    // The id and the amount are copied into the callback, so it doesn't depend on the cost row or
    // on the slot selected when it runs.
    FollowHoldings(materials["Count"], [id = cost->id, need = cost->count.value] { return HaveNeed(HeldCount(id), need); });
}

// Does nothing while a raise is being played or when the selected slot has no next level. The
// materials are checked against the selected slot's next row, and the levels on screen change only
// once the reply arrives.
void SaintessIntensifyPanel::OnIntensify() {
    if (_isIntensifying) return;
    const DCNumericalEx* next = LevelRow(_selectEquipType, LevelOf(_selectEquipType) + 1);
    if (next && MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/true)) {
        MainPlayer()->UpdateNumerical(XuanNvIntensify, 0, 0);  // the server chooses the slots
    }
}

void SaintessIntensifyPanel::OnOpenSmeltPanel() {
    OpenPanel(PanelEnum::SmeltPanel);  // this panel stays open beneath
}

void SaintessIntensifyPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type != ClientUseUpdate || subType != ToNumber(XuanNvIntensify)) return;
    _isIntensifying = true;
    // The value of this update is the number of the last slot raised, which is where the playback
    // ends.
    UpdateEquip(MainNumerical(ClientUseUpdate, ToNumber(XuanNvIntensify)));
}

// Plays one slot per call. With the second slot selected and `end` at the fourth, the calls play
// slots 2, 3 and 4 at 0, 100 and 200 ms, and the highlight moves on to slot 5 at 300 ms. An `end`
// below the selected slot plays nothing and just lifts the block on pressing.
void SaintessIntensifyPanel::UpdateEquip(u32 end) {
    if (end < ToNumber(_selectEquipType)) {
        _isIntensifying = false;
        return;
    }
    if (const Ref<Node> effect = GameResManager::Inst().LoadUIEffect(kRaiseEffect)) {
        effect->SetParent(RowOf(_selectEquipType).node());
        effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
        effect->SetLocalPosition({0, 0, 0});
        _timerList.push_back(After(kEffectLife, [effect] {
            if (effect) effect->Destroy();
        }));
    }
    // Has to run before the selection advances, so that the new level is written into the row that
    // was just raised.
    UpdateSelectEquip();

    const EquipType played = _selectEquipType;
    _selectEquipType = SlotOf(played, 1);
    // The check on the played slot ends the chain at the sixth even if `end` is larger, since no
    // row follows it.
    if (end >= ToNumber(_selectEquipType) && played < kLastSlot) {
        _timerList.push_back(After(kStepDelay, [this, end] { UpdateEquip(end); }));
        return;
    }
    // After the sixth slot the selection wraps to the first, ready for the next round.
    if (played == kLastSlot) _selectEquipType = kFirstSlot;
    _timerList.push_back(After(kStepDelay, [this] { UpdateSelectEquip(); }));
    _isIntensifying = false;
}

// Moves the highlight: the old row is unmarked before the stored row is replaced, as afterwards
// nothing would point to it.
void SaintessIntensifyPanel::UpdateSelectEquip() {
    if (_selectObj) _selectObj.Hide("SelectImg");
    _selectObj = RowOf(_selectEquipType);
    _selectObj.Show("SelectImg").Text("Level", Format("+{0}", LevelOf(_selectEquipType)));
    ShowIntensifyAttrs();
}

// Compounding

void SaintessCompoundPanel::OnStart(const Args&) {
    _materialList.clear();
    // Sets the selected grade, which the materials and the fee drawn next both depend on.
    InitCompoundTab();
    ShowMaterial();
    ShowMoney();
    OnClick("Panel/StrengthenGroup/YellowBtn", &SaintessCompoundPanel::OnCompound);
    OnClick("Panel/OutputLabel", &SaintessCompoundPanel::OnOpenXunbaoPanel);
    Listen<EventTypes::UpdateMoney>([this](MoneyType type) {
        if (type == MoneyType::Money) ShowMoney();
    });
    Listen<EventTypes::UpdateItem>(&SaintessCompoundPanel::UpdateItem);
}

void SaintessCompoundPanel::OnClosePanel() {
    Close();
    ReturnToAscension();
}

void SaintessCompoundPanel::InitCompoundTab() {
    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    _selectStage = kFirstGrade;
    // Stops at the first grade without a fee row, so the fees must run on without a gap from the
    // first grade; a grade behind a gap would get no tab.
    for (u32 grade = kFirstGrade; DataConfigFactory::GetDynamic(kCompoundFees, static_cast<u16>(grade)); ++grade) {
        const Row row = AddRow(grid, "SaintessCompoundItem");
        row.Text("SelectLab", TextOf(kGradeName, grade))
            .Text("Label", TextOf(kGradeName, grade))
            .Text("EquipItem/StageLevel", Format("{0}j", grade))
            .Checked("", grade == kFirstGrade);
        // ShowPrompts reads the grade back from the row, so it has to be bound before the dots are
        // drawn.
        OmbrixParamBinder::BindParams(row, {grade});
        row.OnClick(this, [this, grade] { OnChangeTab(grade); });
    }
    ShowPrompts();
}

void SaintessCompoundPanel::ShowPrompts() {
    ForEachRow(panel()["ScrollView/Grid"], [](Row row, int) {
        const u32 grade = OmbrixParamBinder::GetParam<u32>(row);
        // Grade 4 is made from grade 3 pieces, so its dot appears from the third grade 3 piece on.
        // This threshold is fixed here, while ShowMaterial takes its count from a game constant;
        // changing one leaves the other as it was.
        row.Show("Prompt", MainPlayer()->itemContainer().GetFeishengEquipList(grade - 1).size() > kPromptPieces);
    });
}

void SaintessCompoundPanel::ShowMaterial() {
    // Rebuilt from the bag each time; without the clearing, every redraw would add the same pieces
    // again.
    _materialList.clear();
    const ItemList& pieces = MainPlayer()->itemContainer().GetFeishengEquipList(_selectStage - 1);
    // The weakest pieces come first, and fill the slots.
    ForEachRow(panel()["ItemGroup"], [&](Row slot, int index) {
        slot.Text("Stage", Format("{0}j", _selectStage - 1));
        // A piece without a config row leaves its slot looking empty and is kept out of the
        // materials.
        const bool has = index < static_cast<int>(pieces.size()) && pieces[index]->itemCfg();
        slot.Sprite("EquipImg", has ? pieces[index]->itemCfg()->icon : "Wenhao");
        GameHelper::EnableControl(slot.Find<ui::Sprite>("EquipImg"), has);
        if (has) _materialList.push_back(pieces[index]);
    });
    // Compares all the pieces held, not just those placed in slots, with the required count, and
    // lights the result's icon when they suffice.
    const bool enough = pieces.size() >= GameConstant::GetValue(ConstantType::XuanNvCompoundCount);
    panel().Text("CompoundItem/Stage", Format("{0}j", _selectStage));
    GameHelper::EnableControl(panel().Find<ui::Sprite>("CompoundItem/EquipImg"), enough);
}

void SaintessCompoundPanel::ShowMoney() {
    const DCDynamic* fee = DataConfigFactory::GetDynamic(kCompoundFees, static_cast<u16>(_selectStage));
    if (!fee) return;
    panel().Text("StrengthenGroup/CapitalGroup/Label", HaveNeed(MainPlayer()->GetMoney(MoneyType::Money), fee->dataValue));
}

void SaintessCompoundPanel::OnChangeTab(u32 grade) {
    // The dots aren't redrawn on a change of tab, since they depend on the pieces held and not on
    // the grade selected.
    if (grade == _selectStage) return;
    _selectStage = grade;
    ShowMaterial();
    ShowMoney();
}

// Sends the pieces that the last ShowMaterial put into the slots.
void SaintessCompoundPanel::OnCompound() {
    // The fee is the server's to check.
    MainPlayer()->itemContainer().XuanNvEquipCompound(_materialList);
}

void SaintessCompoundPanel::OnOpenXunbaoPanel() {
    // Closes directly instead of through OnClosePanel, which would also open the saintess's panel.
    Close();
    OpenPanel(PanelEnum::BossPanel, {BossTabType::XianShanXunBao});
}

void SaintessCompoundPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    if (item && !item->isXuannvEquip()) return;  // a piece, or one no longer held, as after a compound
    // Also drops pieces that were just used up from the list that the next compound sends.
    ShowMaterial();
    ShowPrompts();
}

}  // namespace ombrix
