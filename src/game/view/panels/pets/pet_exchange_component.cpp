/*
 * Fills a grid with one row per exchange recipe of a single kind and keeps each row in step with
 * what the player holds. The first `Init` builds the rows and stores them in `_recipes`; later
 * calls and each successful exchange walk that list through `ShowCount`, without building rows
 * again. `ShowCount` chooses between the exchange button and the link, whose clicks end in
 * `OnExchange` and `OnLink`.
 */
#include "game/view/panels/pets/pet_exchange_component.h"

#include "engine/core/string_extension.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSummonSpiritChildren{477};
constexpr TextId kObtainMaterial{478};  // takes the material's name

/// The material that a row names; null when the recipe's first cost is no item.
const ConfigCapital* MaterialOf(const DCExchangeEx& recipe) {
    const ConfigCapital* material = recipe.materials.GetCapital();
    // The type test keeps the id of another kind of capital from being looked up as an item id.
    return material && material->type == CapitalType::Item ? material : nullptr;
}

}  // namespace

OMBRIX_COMPONENT(PetExchangeComponent);

void PetExchangeComponent::Init(ExchangeType type) {
    // Building again would add every row a second time and register a second listener.
    if (_hasInit) return UpdateList();
    // Stored before `InitList`, which reads it to choose the recipes and the text of the link.
    _exchangeType = type;
    _scroll = Find<ui::ScrollView>("ScrollView");
    _grid = Find<ui::Grid>("ScrollView/Grid");
    InitList();
    if (_scroll) {
        _scroll->ResetPosition();
        _scroll->SetScrollFraction(0, 0);
    }
    Listen<EventTypes::ExchangeSuccess>(&PetExchangeComponent::UpdateList);
    _hasInit = true;
}

void PetExchangeComponent::InitList() {
    for (const DCExchange* exchange : PlayerManager::Inst().GetExchangeList(_exchangeType)) {
        const DCExchangeEx* parsed = DataConfigExtraFactory::GetExchangeEx(exchange->id, ToNumber(exchange->type));
        // Skipped here, so `parsed` is never null in `_recipes` and `ShowCount` can use it without
        // a test.
        if (!parsed) continue;
        if (!PlayerManager::IsRecipe(*exchange)) continue;
        const DCItem* product = DataConfigFactory::GetItem(exchange->id);

        const Row row = AddRow(_grid.node(), "PetExchangeItem");
        if (!row) break;
        // The reference holds only until the next `emplace_back` may move the vector's storage, so
        // the click handlers below capture plain ids instead.
        const Recipe& recipe = _recipes.emplace_back(Recipe{row.node(), exchange, parsed});
        if (const DCMonster* companion = DataConfigFactory::GetMonster(StringExtension::ToUInt16(product->shape))) {
            row.Sprite("ItemIcon", companion->icon);
        }
        const ConfigCapital* material = MaterialOf(*parsed);
        if (material) row.Text("ItemName", GameHelper::GetItemName(material->id, 0, CapitalType::Item, true));
        ShowCount(recipe);

        const u16 recipeID = exchange->id;
        row.OnClick("BtnExchange", this, [this, recipeID] { OnExchange(recipeID); });
        const bool summons = _exchangeType == ExchangeType::SoulBoy;
        row.Text("ObtainLab", summons
                                  ? TextOf(kSummonSpiritChildren)
                                  : TextOf(kObtainMaterial, material ? GameHelper::GetItemName(*material, false) : ""));
        // 0 stands for a recipe whose first cost is no item.
        const u32 materialID = material ? material->id : 0;
        row.OnClick("ObtainLab", this, [this, materialID] { OnLink(materialID); });
    }
}

void PetExchangeComponent::UpdateList() {
    for (const Recipe& recipe : _recipes) {
        if (recipe.row) ShowCount(recipe);
    }
}

void PetExchangeComponent::ShowCount(const Recipe& recipe) {
    const Row row = recipe.row;
    if (const ConfigCapital* material = MaterialOf(*recipe.parsed)) {
        FollowHoldings(row["ItemCount"], [cost = *material] {
            const std::string held = GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
            return GameHelper::GetColorText(held, TextColor::kNeutral);
        });
    }
    const Ref<PlayerUnit> player = MainPlayer();
    // The whole cost list is checked, though the row counts only its first material: with two
    // costs and only the first held, the link stays. Without a player nothing is covered.
    const bool covered = player && player->itemContainer().CheckItemByList(recipe.parsed->materials, false);
    row.Show("BtnExchange", covered).Show("ObtainLab", !covered);
}

void PetExchangeComponent::OnExchange(u16 recipeID) {
    // The row is not touched here; it changes when `ExchangeSuccess` arrives.
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->itemContainer().ExchangeItem(recipeID, _exchangeType, /*checkEquip=*/false, /*count=*/1);
    }
}

void PetExchangeComponent::OnLink(u32 materialID) {
    if (_exchangeType == ExchangeType::SoulBoy) return OpenPanel(PanelEnum::RecruitspiritPanel);
    OpenPanel(PanelEnum::MaterialObtainPanel, {materialID});
}

}  // namespace ombrix
