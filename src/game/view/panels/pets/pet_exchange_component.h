#pragma once

#include <vector>

#include "game/types/item_enums.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct DCExchange;
struct DCExchangeEx;
namespace ui {
class Grid;
class ScrollView;
}  // namespace ui

/// The exchange recipes of one kind, each turning a material into a companion's token: the token's picture, the
/// material held and needed, and an exchange button or, while the bag falls short, a link to where the material is
/// found. A host loads or includes the template "PetExchangeComponent" and calls `Init` once it exists.
class PetExchangeComponent final : public UIComponent {
public:
    /// The first call builds the list of that kind, which stays the page's kind; later calls only refresh the rows.
    void Init(ExchangeType type);

private:
    struct Recipe {
        Ref<Node> row;
        const DCExchange* exchange;
        const DCExchangeEx* parsed;
    };

    void InitList();
    void UpdateList();
    void ShowCount(const Recipe& recipe);
    void OnExchange(u16 recipeID);
    void OnLink(u32 materialID);

    ExchangeType _exchangeType = ExchangeType::None;
    Ref<ui::ScrollView> _scroll;
    Ref<ui::Grid> _grid;
    std::vector<Recipe> _recipes;  // the rows built, in list order
    bool _hasInit = false;
};

}  // namespace ombrix
