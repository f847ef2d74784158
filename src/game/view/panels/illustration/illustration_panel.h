#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class IllustrationCard;

/// The card collection: the cards of each class, their stars, and the bag of spares. The feature is switched off, so
/// the panel closes as soon as it starts. Arguments: an `IllustrationTabType`.
class IllustrationPanel final : public OmbrixUIPanel<IllustrationPanel> {
public:
    /// Brings the screen to life. To switch the feature on, start with this in place of closing.
    void ShowCollection();

private:
    void OnStart(const Args& args) override;

    void InitRedPoint();
    void ShowTab();
    void UpdateNumerical(NumericalType type, Subtype subType);

    // The cards of one class, on the first two tabs.
    void InitIllustrationPanel();
    /// A tab of another class of cards has been chosen.
    void OnChangeIllustrationTab() { ShowIllustration(); }
    void ShowIllustration();
    void ShowCard(Row row, const IllustrationCard& card);
    void GetTuJianCount(Row tab, TuJianType type);
    void ShowTapRedPoint();
    void OnSelectItem(Row row, u32 id);
    void OnUpLevel(u32 id);
    // Cards have no sets and no summary of all classes, so neither of these has anything to show.
    void SuitAttr() {}
    void ShowAllAttr() {}

    // The bag.
    void InitResolvePanel();
    void ShowResolvePanel();
    void OnResolve();

    IllustrationTabType _firstTab = IllustrationTabType::Illustration;
    TabBar<IllustrationTabType> _tabs;
    TabBar<TuJianType> _classTabs;
    Row _selectItem;

    // The pages are empty until they are first shown.
    ui::View _illustrationPanel;
    ui::View _resolvePanel;
};

}  // namespace ombrix
