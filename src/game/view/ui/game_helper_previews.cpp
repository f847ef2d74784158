/*
 * Builds the model preview of an item under a holder node. GetCanShowModelItem picks an item with
 * a shape from a list, and ShowItemModel checks the item, has BuildModel create the model that
 * suits its sub-type, and then lets TurnHolder set the viewing angle. Clothes, wings and weapons
 * face the front, while most other models are seen at an angle.
 */
#include "game/view/ui/game_helper.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/view/ui/model_preview.h"

namespace ombrix {
namespace {

constexpr i32 kChosen = PlayerUnit::kChosenLook;
constexpr float kSpiritScale = 3;
const Vec3 kFrontView{0, 0, 0};
const Vec3 kThreeQuarterView{0, 135, 0};

Ref<Node> ShowPlayer(Ref<Node> holder, i32 weapon, i32 wing, i32 clothing) {
    const Ref<PlayerUnit> player = MainPlayer();
    // The figure copies the main player's job and sex, so without a player there is none.
    if (!player) return {};
    return player->CreateShowModel(holder, player->job(), player->sex(), weapon, wing, clothing, 0);
}

Ref<Node> ShowShape(Ref<Node> holder, const DCItem& item, ModelType kind) {
    return BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Monster, item.id, item.shape, kind,
                                                     /*showParticle=*/true);
}

Ref<Node> BuildModel(Ref<Node> holder, const DCItem& item) {
    switch (item.subType) {
        // The item's own id goes in as the clothing, while weapon and wing keep the chosen look.
        case ItemSubType::Fashion: return ShowPlayer(holder, kChosen, kChosen, item.id);
        case ItemSubType::GodSoulSkin: return ShowPlayer(holder, kChosen, kChosen, kChosen);
        case ItemSubType::Mount: return ShowShape(holder, item, ModelType::Mounts);
        case ItemSubType::Wing: return ShowShape(holder, item, ModelType::Wings);
        case ItemSubType::GodWeapon: {
            // The figure starts with 0 for weapon, wing and clothing; the weapon is put on
            // afterwards by its shape, not by the item's id.
            const Ref<Node> model = ShowPlayer(holder, 0, 0, 0);
            const auto figure = NodeAs<BattleUnitComponent>(model);
            // Skipped if there is no model or it has no battle unit component; the model is
            // returned either way.
            if (figure) figure->EquipWeapon(StringExtension::ToUInt16(item.shape));
            return model;
        }
        case ItemSubType::Guarding: {
            const Ref<Node> model = ShowShape(holder, item, ModelType::Spirits);
            // Multiplies the scale the model came with: 0.5 becomes 1.5.
            if (model) model->SetLocalScale(model->localScale() * kSpiritScale);
            return model;
        }
        // Other sub-types are shown as monsters, with the shape text read as a number.
        default: return ModelPreview(holder).ShowMonster(StringExtension::ToUInt32(item.shape));
    }
}

void TurnHolder(Node& holder, ItemSubType shown) {
    // This sub-type keeps whatever rotation the holder has.
    if (shown == ItemSubType::GodSoulSkin) return;
    const bool worn = shown == ItemSubType::Fashion || shown == ItemSubType::Wing || shown == ItemSubType::GodWeapon;
    // The holder is turned and not the model, and the angle is set outright, so showing one item
    // after another doesn't add up rotations.
    holder.SetLocalEulerAngles(worn ? kFrontView : kThreeQuarterView);
}

}  // namespace

u32 GameHelper::GetCanShowModelItem(const OmbrixDataFunc& fun) {
    for (const ConfigCapital* capital : fun.capitals()) {
        const DCItem* item = capital->type == CapitalType::Item ? DataConfigFactory::GetItem(capital->id) : nullptr;
        // The first item with a shape wins, in list order; 0 means there is none.
        if (item && !item->shape.empty()) return item->id;
    }
    return 0;
}

Ref<Node> GameHelper::ShowItemModel(u32 itemID, Ref<Node> modelShowObj) {
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    // A null holder has to be turned away here, since it is dereferenced below. Titles get no
    // model even if they have a shape.
    if (!modelShowObj || !item || item->shape.empty() || item->subType == ItemSubType::Title) return {};
    const Ref<Node> model = BuildModel(modelShowObj, *item);
    TurnHolder(*modelShowObj, item->subType);
    return model;
}

}  // namespace ombrix
