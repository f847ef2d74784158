// The instruments: each one's skills are re-rolled with a normal or a high material, some rows kept by paid locks,
// and the result is saved or left.
#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/pets/saintess_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kSlotLocked{175};
constexpr TextId kKeepGoodSkill{737};
constexpr u16 kSlotNames = 109;          // UI configuration: the instruments' names, by slot
constexpr u16 kLockCosts = 9;            // dynamic rows: the price of k locks
constexpr u16 kBaptizeMaterials = 7;     // dynamic rows of the re-roll materials
constexpr u16 kInstrumentMaterials = 3;  // their subtype for the instruments
constexpr auto kOpenColor = TextColor::kSlotOpen;
constexpr auto kClosedColor = TextColor::kClaimed;
constexpr auto kLockedSprite = "ImgSuoGuan";
constexpr auto kOpenSprite = "ImgSuoKai";

/// Skills of this quality and above are worth a question before they are rolled away.
constexpr EquipQuality kFineSkill = EquipQuality::Orange;

/// The row that opens the slot: null where there is none.
const DCNumericalEx* OpenRowOf(int slot) {
    return DataConfigExtraFactory::GetNumericalEx(FaQiCount, static_cast<u16>(slot), 0);
}

// A slot without an opening row counts as closed. The check runs while the page is drawn, so it
// must not prompt the player.
bool IsOpen(int slot) {
    const DCNumericalEx* row = OpenRowOf(slot);
    return row && MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/false);
}

// An unknown skill gives an empty name, so callers can put the result straight into a label.
std::string SkillName(u16 skill, bool dark) {
    const DCSkill* row = DataConfigFactory::GetSkill(skill);
    return row ? GameHelper::GetQualityText(row->name, row->quality, dark) : std::string();
}

/// Fills the rows of a skill list; the last row tells its skill's description in `desc`.
void ShowSkillRows(ui::View grid, const std::vector<u16>& skills, ui::View desc,
                   const std::function<void(Row, int)>& extra = {}) {
    // Rows are counted first because the second pass has to recognise the last one.
    int rows = 0;
    ForEachRow(grid, [&](Row, int) { ++rows; });
    ForEachRow(grid, [&](Row row, int index) {
        if (index >= static_cast<int>(skills.size())) {
            row.Text("AttrLab", "");
            // `extra` also marks which list this is: the current skills pass it and have lock
            // images, the re-rolled ones do not.
            if (extra) row.Hide("lockImg");  // no skill to lock
            return;
        }
        const DCSkill* skill = DataConfigFactory::GetSkill(skills[index]);
        if (!skill) return;
        row.Text("AttrLab", SkillName(skills[index], /*dark=*/true));
        if (extra) extra(row, index);
        // A list shorter than the grid never reaches this line for the last row, so the
        // description keeps its old text unless the caller clears it beforehand, as ShowSelectFaqi
        // does.
        if (index == rows - 1) desc.Text("", skill->desc);
    });
}

}  // namespace

// Packs the locks into one bit per row, row 0 lowest: rows 0 and 1 locked give 1 + 2 = 3. The
// result is a u8, so kLockRows must not exceed 8.
u8 SaintessPanel::LockMask(const std::array<bool, kLockRows>& locks) {
    u8 mask = 0;
    for (int row = 0; row < kLockRows; ++row) {
        if (locks[row]) mask |= static_cast<u8>(1u << row);
    }
    return mask;
}

// Tells whether `row` may be locked while at least one lockable skill stays open. With three
// skills and as many lock rows, a second lock passes (1 < 2) and a third fails (2 < 2). A single
// skill can't be locked (0 < 0), nor can anything in an empty list.
bool SaintessPanel::CanLock(const std::array<bool, kLockRows>& locks, int row, int skillCount) {
    // Skills beyond kLockRows have no lock, so they don't count as the one left open.
    const int rows = std::min(skillCount, kLockRows);
    int othersLocked = 0;
    for (int other = 0; other < rows; ++other) {
        if (other != row && locks[other]) ++othersLocked;
    }
    return othersLocked < rows - 1;
}

void SaintessPanel::InitFaqiPanel() {
    _faqiPanel = LoadPage(panel()["InstrumentPanelGroup"], "SaintessFaqiPanelComponent");
    ForEachRow(_faqiPanel["FaqiItemGroup"], [this](Row slot, int index) {
        // The index given to each row is the slot number used for the names, the opening rows and
        // the player's instrument data.
        OmbrixParamBinder::BindParams(slot, {index});
        slot.Checked("", index == _selectFaqiIdx);
        slot.OnClick(this, [this, index] { OnSelectFaqi(index); });
    });
    _faqiPanel.OnClick("BtnXiLian", this, [this] { OnPressBaptize(IsTipsType::Baptize); })
        .OnClick("DetailedBtn", this, [this] { OnShowBaptizeTips(); })
        .OnClick("BtnGaoJiXiLian", this, [this] { OnPressBaptize(IsTipsType::HighBaptize); })
        .OnClick("ChangeBtn", this, [this] { OnChange(); });
    // Locks live in this panel alone until SendBaptize packs them into a request, so a newly built
    // page starts with none.
    _lockArr = {};
}

void SaintessPanel::ShowFaqiPanel() {
    ForEachRow(_faqiPanel["FaqiItemGroup"], [this](Row, int index) { ShowFaqiItem(index); });
    ShowFightPower();
    ShowSelectFaqi();
    ShowFaqiMaterial();
}

// Draws one entry of the instrument list from the saved skills. A closed instrument keeps its name
// and a disabled icon, while its skill grid is hidden and its skills are not read.
void SaintessPanel::ShowFaqiItem(int slot) {
    const Row row = _faqiPanel["FaqiItemGroup"].Child(slot);
    if (!row) return;
    const DCUiConfig* name = DataConfigFactory::GetUiConfig(kSlotNames, static_cast<u16>(slot));
    const bool open = IsOpen(slot);
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), open);
    GameHelper::SetTextColor(row.Find<ui::Label>("Name"), open ? kOpenColor : kClosedColor, name ? name->name : "");
    row.Show("AttrBg", open).Show("Grid", open);
    if (!open) return;
    const std::vector<u16>& skills = MainPlayer()->GetFaQiSkill(slot).skills;
    ForEachRow(row["Grid"], [&](Row label, int index) {
        const bool has = index < static_cast<int>(skills.size());
        label.Show("", has);
        if (has) label.Text("", SkillName(skills[index], /*dark=*/false));
    });
}

// Draws the selected instrument: current skills with their locks, the re-rolled skills waiting to
// be saved, the stars and the lock price. It reads _selectFaqiIdx and _lockArr, so both must be up
// to date before the call.
void SaintessPanel::ShowSelectFaqi() {
    const FaQiBaptizeSkillData& instrument = MainPlayer()->GetFaQiSkill(_selectFaqiIdx);
    _faqiPanel.Text("CurDescLab", "").Text("NextDescLab", "");
    ShowSkillRows(_faqiPanel["CurAttrGropup/AttrGrid"], instrument.skills, _faqiPanel["CurDescLab"],
                  [this](Row row, int index) {
                      // The grid may have more rows than there are locks; the bound check keeps
                      // the array access in range, and such rows show the open sprite.
                      const bool locked = index < kLockRows && _lockArr[index];
                      row.Show("lockImg").Sprite("lockImg", locked ? kLockedSprite : kOpenSprite);
                      OmbrixParamBinder::BindParams(row["lockImg"], {index});
                      row.OnClick("lockImg", this, [this, index] { OnLock(index); });
                  });
    ShowSkillRows(_faqiPanel["NextAttrGropup/AttrGrid"], instrument.baptizeSkillList, _faqiPanel["NextDescLab"]);

    const u32 stars = GameHelper::GetXilianStars(MainNumerical(FaQiCount, static_cast<u32>(_selectFaqiIdx)),
                                                 BapitzeStarType::XuanNv);
    // The row index is signed and the star count unsigned, hence std::cmp_less. With 3 stars,
    // indices 0 to 2 are lit.
    ForEachRow(_faqiPanel["StarsGrid"],
               [stars](Row star, int index) { GameHelper::EnableControl(star.node(), std::cmp_less(index, stars)); });
    ShowLockMoney();
}

// Besides showing the price this stores it in _lockCost, which SendBaptize checks. It therefore
// has to run after each change to _lockArr, or the check would use the price of the old number of
// locks.
void SaintessPanel::ShowLockMoney() {
    // The number of locks is itself the key of the price row: two locks read row 2. Without such a
    // row the cost is null and the label shows 0.
    const auto locks = static_cast<u16>(std::ranges::count(_lockArr, true));
    const DCDynamicEx* price = DataConfigExtraFactory::GetDynamicEx(kLockCosts, locks);
    _lockCost = price ? price->firstCapitals.GetCapital() : nullptr;
    _faqiPanel.Text("LockCost/Count", _lockCost ? _lockCost->count.value : 0u);
}

void SaintessPanel::ShowFaqiMaterial() {
    // The two materials come from configuration and are looked up until both are known; their
    // icons are set at the same time. The counts depend on the bag and are refreshed on each call.
    if (!_baptizeMaterial || !_highBaptizeMaterial) {
        const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(kBaptizeMaterials, kInstrumentMaterials);
        if (!row) return;
        _baptizeMaterial = row->firstCapitals.GetCapital();
        _highBaptizeMaterial = row->secondCapitals.GetCapital();
        const auto icon = [](const ConfigCapital* material) {
            return material ? GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, /*isSmall=*/true) : "";
        };
        _faqiPanel.Sprite("MaterialIcon", icon(_baptizeMaterial))
            .Sprite("AdvancedMaterialIcon", icon(_highBaptizeMaterial));
    }
    ShowMaterialCounts();
}

void SaintessPanel::ShowMaterialCounts() {
    if (!_faqiPanel) return;
    const ItemContainer& bag = MainPlayer()->itemContainer();
    const auto show = [&](std::string_view label, const ConfigCapital* material, u32& id) {
        if (!material) return;
        // The label reads held/needed, for example 3/5. The material's id is recorded along with
        // it.
        _faqiPanel.Text(label, Format("{0}/{1}", bag.GetItemCount(material->id), material->count.value));
        id = material->id;
    };
    show("MaterialCount", _baptizeMaterial, _baptizeMaterialID);
    show("AdvancedMaterialCount", _highBaptizeMaterial, _highBaptizeMaterialID);
}

// Toggles one lock. Opening a lock is always allowed; closing one must pass CanLock.
void SaintessPanel::OnLock(int row) {
    if (row < 0 || row >= kLockRows) return;
    const int skills = static_cast<int>(MainPlayer()->GetFaQiSkill(_selectFaqiIdx).skills.size());
    if (!_lockArr[row] && !CanLock(_lockArr, row, skills)) {
        AddBroadcast(TextOf(CommonText::kOneSkillStaysOpen));
        return;
    }
    _lockArr[row] = !_lockArr[row];
    // One sprite and the price are all that change, so the skill lists need no redraw.
    _faqiPanel["CurAttrGropup/AttrGrid"].Child(row).Sprite("lockImg", _lockArr[row] ? kLockedSprite : kOpenSprite);
    ShowLockMoney();
}

void SaintessPanel::OnSelectFaqi(int slot) {
    if (slot == _selectFaqiIdx) return;
    const DCNumericalEx* row = OpenRowOf(slot);
    if (row && !MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/false)) {
        // The selection has not changed, so the toggles are set back to it one frame after the
        // click. The index is read when the callback runs.
        NextFrame([this] {
            ForEachRow(_faqiPanel["FaqiItemGroup"],
                       [this](Row toggle, int index) { toggle.Checked("", index == _selectFaqiIdx); });
        });
        // Names the slot that must be raised first, and how far.
        const ConfigCapital* need = row->needNumerical.GetCapital();
        // In this requirement `level` holds the number of another slot, which gives the name, and
        // `count` the figure that slot has to reach.
        const DCUiConfig* first = need ? DataConfigFactory::GetUiConfig(kSlotNames, need->level.value) : nullptr;
        if (first) AddBroadcast(TextOf(kSlotLocked, first->name, need->count.value));
        return;
    }
    _selectFaqiIdx = slot;
    // The locks referred to rows of the former instrument. They are cleared before the redraw,
    // which derives the lock sprites and the price from them.
    _lockArr = {};
    ShowSelectFaqi();
}

// True means the re-roll may go ahead at once. False means a question has been opened, and its
// confirmation calls OnConfirmBaptize, so the caller must not do so as well.
bool SaintessPanel::IsTips(IsTipsType kind) {
    const FaQiBaptizeSkillData& instrument = MainPlayer()->GetFaQiSkill(_selectFaqiIdx);
    // Looks at the result waiting to be saved, not at the current skills, since the next re-roll
    // replaces that result.
    const bool holdsFine = std::ranges::any_of(instrument.baptizeSkillList, [](u16 skill) {
        const DCSkill* row = DataConfigFactory::GetSkill(skill);
        return row && row->quality >= kFineSkill;
    });
    if (!holdsFine) return true;
    Confirm(this, TextOf(kKeepGoodSkill), [this, kind] { OnConfirmBaptize(kind); }, kind);
    return false;
}

void SaintessPanel::OnPressBaptize(IsTipsType kind) {
    // A non-zero reminder value for this kind skips the question altogether: the short circuit
    // keeps IsTips, which opens the dialog, from being called.
    if (PlayerManager::Inst().GetReminderTipsValue(kind) != 0 || IsTips(kind)) OnConfirmBaptize(kind);
}

void SaintessPanel::OnConfirmBaptize(IsTipsType kind) {
    if (kind == IsTipsType::HighBaptize) {
        OnHighBaptize();
    } else {
        OnBaptize();
    }
}

// Both costs are checked before anything is sent, the locks first and then the material, and the
// first one missing ends the attempt with a prompt.
void SaintessPanel::SendBaptize(bool high) {
    const ItemContainer& bag = MainPlayer()->itemContainer();
    if (!bag.CheckItem(_lockCost, /*isPrompt=*/true)) return;
    if (!bag.CheckItem(high ? _highBaptizeMaterial : _baptizeMaterial, /*isPrompt=*/true)) return;
    MainPlayer()->FaQiBaptize(_selectFaqiIdx, LockMask(_lockArr), high, /*isSave=*/false);
}

void SaintessPanel::OnChange() {
    // Saving takes neither locks nor a material choice, so the mask is 0 and `isHigh` is false;
    // `isSave` is what sets this request apart from a re-roll.
    MainPlayer()->FaQiBaptize(_selectFaqiIdx, 0, /*isHigh=*/false, /*isSave=*/true);
}

void SaintessPanel::OnShowBaptizeTips() {
    // The re-roll explained for this instrument: its name, its re-roll count and the two materials.
    Remind({.type = ReminderType::BaptizaTips, .value = static_cast<u32>(_selectFaqiIdx), .otherValue = 1});
}

void SaintessPanel::FaqiBaptize(i32 slot) {
    if (_tabs.current() != SaintessTabType::FaQi || !_faqiPanel) return;
    // For another slot the list entry is enough. For the selected one the detail view is redrawn,
    // along with the material counts.
    if (slot != _selectFaqiIdx) return ShowFaqiItem(slot);
    ShowSelectFaqi();
    ShowFaqiMaterial();
}

void SaintessPanel::SaveFaqiBaptize(i32 slot) {
    if (_tabs.current() != SaintessTabType::FaQi || !_faqiPanel) return;
    if (slot == _selectFaqiIdx) {
        ShowSelectFaqi();
        ShowFaqiMaterial();
    }
    // The list entry shows saved skills, which a save changes, so it is redrawn whether or not the
    // slot is selected.
    ShowFaqiItem(slot);
}

}  // namespace ombrix
