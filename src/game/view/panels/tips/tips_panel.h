#pragma once

#include <memory>
#include <optional>

#include "game/player/item_data.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/text_input.h"

namespace ombrix {

struct ShowItemData;

/// Describes the one thing that the player has tapped, and offers what can be done with it.
///
/// Arguments, all but the first optional:
///  0. the id of an item, skill or monster, or a currency's `capitalType | subType << 8`;
///  1. the `ItemPtr`; with a monster's id, that of the material which summons it;
///  2. an amount, a skill's level, or a talisman's slot;
///  3. whether the item is worn;
///  4. the `TipsType`;
///  5. whether a talisman may be put on from here;
///  6. the `ShowItemData` of an item that a player has shown in the chat.
class TipsPanel final : public OmbrixUIPanel<TipsPanel> {
public:
    static void Describe(ClassBuilder<TipsPanel> type);

private:
    // Choosing the layout, and what layouts share (tips_panel.cpp)
    void OnStart(const Args& args) override;
    void Show();
    ItemPtr MakeTempItem() const;
    void ShowItemTipsData();
    void ShowNumericalTipsData();
    void UpdateEquipItem() { Close(); }
    /// Shows one of the template's layouts, which all start hidden.
    ui::View Card(std::string_view name) const { return panel()[name].Show(""); }
    std::string ColoredName() const;
    static std::string CountText(u32 count);
    void ShowIcon(ui::View cell, std::string_view icon) const;
    void ShowBanner(ui::View card) const;
    static void ShowPower(ui::View card, i64 power, i64 score);
    void OnShow();

    // Plain, usable and look items (tips_panel_items.cpp)
    void ShowItemData(ui::View card) const;
    void ShowUseItemData();
    void ShowUseCount(i64 count);
    void OnSubMin() { ShowUseCount(1); }
    void OnSubOne() { ShowUseCount(_selectUseCount - 1); }
    void OnAddOne() { ShowUseCount(_selectUseCount + 1); }
    void OnAddMax();
    void OnChange();
    void OnUseItem();
    void ShowShapeTips();

    // Equipment and runes (tips_panel_equipment.cpp). Each `Show...Attr` gives the fight power of what it lists.
    void ShowEquipData();
    void ShowRuneData();
    ui::View ShowEquipHeader() const;
    void ShowEquipFacts(ui::View card) const;
    i32 ShowBasicsqAttr(ui::View card) const;
    i32 ShowAdditionAttr(ui::View section) const;
    i32 ShowExtraAttr(ui::View section, NumericalType type, int title) const;
    u32 GrowthLevel(NumericalType type) const;
    void ShowEquipButtons(ui::View card);
    /// The better piece that this one can be exchanged for right now, or 0.
    u32 ExchangeTarget() const;
    void OnOpenMallPanel();
    void OnOpenAwakePanel();
    void OnOpenEquipMallPanel(u32 targetID);

    // Talismans, fate stones, atlas cards and pets (tips_panel_collections.cpp)
    void ShowTalismanData();
    std::optional<AttrMap> TalismanAttrs() const;
    /// Gives the height of the list.
    int ShowTalismanSkills(ui::View list) const;
    /// False when there is no button to show.
    bool ShowTalismanButtons(ui::View buttons) const;
    void OnWear();
    void ShowMingGeData();
    void ShowTuJianData();
    void ShowTuJianAttrs(ui::View card) const;
    void ShowPetFateData();

    // Skills (tips_panel_skills.cpp)
    bool IsGrowingCompanionSkill() const;
    void ShowSkillTipsData();
    void ShowHolyBeastSkillTipsData();
    std::string SkillDesc(u32 level) const;

    u32 _itemID = 0;
    ItemPtr _itemData;
    u32 _count = 0;
    bool _isWear = false;
    TipsType _tipsType = TipsType::ItemTips;
    bool _isCanWear = false;
    std::shared_ptr<const ombrix::ShowItemData> _showData;

    Ref<ui::TextInput> _countLab;
    i64 _selectUseCount = 1;
};

}  // namespace ombrix
