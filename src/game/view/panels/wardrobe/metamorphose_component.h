#pragma once

#include <vector>

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct DCItem;
struct DCItemEx;
struct DCNumericalEx;

/// The page of one kind of skins (fashions, titles, mount skins...), where they are browsed, activated and worn.
/// A skin is an item, and its level the numerical of the kind with the item's id as subtype.
/// The page is 656 x 800, the body of a `Window` less a `TabBar`, and lies centred on its group.
class MetamorphoseComponent final : public UIComponent {
public:
    /// The page in `group`, which the first call loads and sets up for the kind.
    static Ref<MetamorphoseComponent> Show(NodeRef group, NumericalType numType);

    /// Once per page, with the numerical of the kind's skin levels, such as `MountSkin` or `FashionLevel`.
    void Init(NumericalType numType);

private:
    ui::View top() const { return view("TopGroup"); }
    u32 LevelOf(u32 id) const;
    /// Whether the skin has a next level, and its materials are held.
    bool CanRaise(u32 id, bool isPrompt = false) const;

    void SetKind(NumericalType numType);
    void ShowSkins();
    void ShowTotals();
    void ShowData();
    void ShowPreview(const DCItem& item);
    void ShowWearState();
    void ShowSource(const DCItemEx& item, const DCNumericalEx& firstLevel);
    void ShowActiveButton(bool shown);
    void ShowAttributes(const DCNumericalEx& firstLevel);
    void ShowLimitTimeGroup();

    /// A row of another skin has been chosen.
    void OnSelectSkin() { ShowData(); }
    void OnActive();
    void OnMetamorphose();
    void OpenTips();

    void UpdateNumerical(NumericalType type, u32 subType);
    void OnSkinRaised();
    void UpdateTimeLimit(NumericalType type, u32 subType);

    NumericalType _numType{};
    NumericalType _levelType{};  // names the kind in the worn look and in time limits
    ItemSubType _subType{};
    ModelType _modelType = ModelType::Attackers;
    std::vector<u32> _ids;  // in the order of the rows
    TabBar<u32> _skins;     // the selection, by item id; 0 for none
    ModelPreview _showModel;
    Countdown _limitTimer{this};
};

}  // namespace ombrix
