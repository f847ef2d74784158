/*
 * Lists the skins of one kind, previews the chosen one, and lets the player activate, raise or
 * wear it. `Show` loads the template into a tab once, and `Init` then fixes the kind, on which all
 * lookups depend. The selection in `_skins` is an item id that doubles as the subtype of the
 * skin's level. Buttons only send requests; the display changes when the numerical and time limit
 * events come back.
 */
#include "game/view/panels/wardrobe/metamorphose_component.h"

#include "engine/time/ombrix_time.h"
#include "engine/unit/model_component.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr std::string_view kTemplate = "MetamorphoseComponent";
constexpr TextId kTotalPower{78};
constexpr std::string_view kInactiveColor = TextColor::kInactive;

// `numType` holds the level of each single skin, by item id. `levelType` names the slot the skin
// is worn in, and keys both the worn skin and its time limit.
struct SkinKind {
    NumericalType numType{};
    NumericalType levelType{};
    ItemSubType subType{};
    ModelType modelType = ModelType::Attackers;
    HolderPose pose{.scale = 0.4f};
};

SkinKind KindOf(NumericalType type) {
    using enum NumericalType;
    using Items = ItemSubType;
    // Entries without a pose take the default scale of 0.4. An entry that gives one replaces it
    // whole, so fields it leaves out come from `HolderPose`.
    static constexpr SkinKind kKinds[]{
        {MountSkin, MountLevel, Items::Mount, ModelType::Mounts},
        {WingSkin, WingLevel, Items::Wing, ModelType::Wings, {.scale = 0.4f, .y = 250, .yaw = 0}},
        {GodWeaponSkin, GodWeaponLevel, Items::GodWeapon, ModelType::Characters, {.scale = 0.6f, .yaw = 0}},
        {GuardingSkin, GuardingLevel, Items::Guarding, ModelType::Spirits, {.scale = 0.8f, .y = 200}},
        {TitleLevel, TitleLevel, Items::Title},
        {FashionLevel, FashionLevel, Items::Fashion, ModelType::Characters, {.scale = 0.5f, .yaw = 0}},
        {GodSoulSkin, GodSoul, Items::GodSoulSkin, ModelType::Characters, {.scale = 0.5f, .yaw = 0}},
    };
    const auto kind = std::ranges::find(kKinds, type, &SkinKind::numType);
    // A type that is not in the table gets a default kind instead of an error.
    return kind != std::end(kKinds) ? *kind : SkinKind{};
}

}  // namespace

OMBRIX_COMPONENT(MetamorphoseComponent);

Ref<MetamorphoseComponent> MetamorphoseComponent::Show(NodeRef group, NumericalType numType) {
    // Has to be read before `LoadPage`, which puts the template into the group; afterwards it
    // would look present every time.
    const bool isNew = !ui::View(group).Optional(kTemplate);
    const auto page = LoadPage(group, kTemplate).Find<MetamorphoseComponent>("");
    // Once per page, so that returning to a tab does not register the handlers and listeners
    // again.
    if (page && isNew) page->Init(numType);
    return page;
}

void MetamorphoseComponent::Init(NumericalType numType) {
    // First, because the list is built from the item subtype and the numerical type set here.
    SetKind(numType);
    ShowSkins();
    OnClick("TopGroup/MetamorphoseGroup/MetamorphoseBtn", &MetamorphoseComponent::OnMetamorphose);
    OnClick("TopGroup/BtnActive", &MetamorphoseComponent::OnActive);
    OnClick("TopGroup/ItemGroup/IconItem", &MetamorphoseComponent::OpenTips);
    Listen<EventTypes::UpdateNumerical>(&MetamorphoseComponent::UpdateNumerical);
    Listen<EventTypes::UpdateTimeLimit>(&MetamorphoseComponent::UpdateTimeLimit);
}

void MetamorphoseComponent::SetKind(NumericalType numType) {
    const SkinKind kind = KindOf(numType);
    _numType = numType;
    _levelType = kind.levelType;
    _subType = kind.subType;
    _modelType = kind.modelType;
    _showModel = ModelPreview(view("ModelShow"));
    _showModel.Place(kind.pose);
}

u32 MetamorphoseComponent::LevelOf(u32 id) const {
    return MainNumerical(_numType, id);
}

bool MetamorphoseComponent::CanRaise(u32 id, bool isPrompt) const {
    // Looks at the row one above the current level, so activating is simply the raise from 0 to 1.
    return HoldsMaterials(DataConfigExtraFactory::GetNumericalEx(_numType, id, LevelOf(id) + 1), isPrompt);
}

void MetamorphoseComponent::ShowSkins() {
    _ids = MainPlayer()->GetAllItemDatas(ItemType::Item, _subType);
    // False sorts before true: skins that can be raised come first, then owned ones, then the
    // rest, each by id. If 5 is unowned but affordable, 3 is owned and 4 is neither, the order is
    // 5, 3, 4.
    std::ranges::sort(_ids, {}, [this](u32 id) { return std::tuple(!CanRaise(id), LevelOf(id) == 0, id); });

    // Selects the top row. With no skins the selection is 0, at which `ShowData` stops.
    _skins.Reset(_ids.empty() ? 0 : _ids.front(), [this] { OnSelectSkin(); });
    FillRows(top()["ScrollView/Grid"], "FashionItem", _ids, [this](Row row, u32 id) {
        row.Text("ItemName", GameHelper::GetItemName(id, 0, CapitalType::Item, /*needColor=*/false))
            .Show("RedPoint", LevelOf(id) == 0 && CanRaise(id));
        GameHelper::EnableControl(row.Find<ui::Graphic>("ActivImg"), LevelOf(id) != 0);
        _skins.Add(row, id);
    });
    ShowTotals();
    ShowData();
}

void MetamorphoseComponent::ShowTotals() {
    int activated = 0;
    i64 power = 0;
    for (const u32 id : _ids) {
        // A skin at level 0 counts neither as activated nor towards the power.
        if (LevelOf(id) == 0) continue;
        ++activated;
        // Uses the row of the level reached, unlike the details of a single skin, which show level
        // 1.
        power += PowerOf(DataConfigExtraFactory::GetNumericalEx(_numType, id, LevelOf(id)));
    }
    top()
        .Text("ActivLab", TextOf(CommonText::kLooksActivated, activated))
        .Text("FashionPower", TextOf(kTotalPower, power));
}

void MetamorphoseComponent::ShowData() {
    const u32 id = _skins.current();
    const DCNumericalEx* firstLevel = DataConfigExtraFactory::GetNumericalEx(_numType, id, 1);
    const DCItem* item = DataConfigFactory::GetItem(id);
    const DCItemEx* parsed = DataConfigExtraFactory::GetItemEx(id);
    // Everything below dereferences these rows, so a skin missing from any table leaves the
    // display unchanged.
    if (id == 0 || !firstLevel || !item || !parsed) return;

    ShowPreview(*item);
    ShowWearState();
    if (LevelOf(id) != 0) {
        ShowActiveButton(HoldsMaterials(firstLevel));
    } else {
        ShowSource(*parsed, *firstLevel);
        // For a skin not yet owned, the button depends on holding the first level's material,
        // checked without a prompt.
        ShowActiveButton(MainPlayer()->itemContainer().CheckItem(firstLevel->materials.GetCapital(), false));
    }
    ShowAttributes(*firstLevel);
    ShowLimitTimeGroup();
}

void MetamorphoseComponent::ShowPreview(const DCItem& item) {
    // Cleared before the early return, so an item without a shape does not keep the previous
    // skin's model.
    _showModel.Clear();
    const bool isTitle = _numType == NumericalType::TitleLevel;
    top().Show("TitleImg", isTitle && !item.shape.empty());
    if (item.shape.empty()) return;
    // Titles are flat images, so the model holder is hidden for them and "TitleImg" is used
    // instead.
    view().Show("ModelShow", !isTitle);

    switch (_numType) {
        case NumericalType::TitleLevel: top().SnappedSprite("TitleImg", item.shape); break;
        // Weapons, fashions and soul skins are previewed on the player's own figure, with just the
        // chosen piece given by id.
        case NumericalType::GodWeaponSkin: _showModel.ShowMainPlayer({.weaponID = item.id}); break;
        case NumericalType::FashionLevel:
            if (const Ref<Node> model = _showModel.ShowMainPlayer({.clothID = item.id})) {
                model->SetLocalEulerAngles({0, 180, 0});
            }
            break;
        case NumericalType::GodSoulSkin:
            if (const Ref<Node> model = _showModel.ShowMainPlayer({.shenHunID = item.id})) {
                const Ref<ModelComponent> settings = model->Get<ModelComponent>();
                // Turned by 180 degrees when the model has no settings or its settings say
                // `zForward`; otherwise left at 0.
                model->SetLocalEulerAngles({0, !settings || settings->zForward ? 180 : 0, 0});
            }
            break;
        default: _showModel.ShowLook(item.shape, _modelType); break;
    }
}

void MetamorphoseComponent::ShowWearState() {
    const bool isActivated = LevelOf(_skins.current()) != 0;
    // The worn skin's id is stored as the `ShowSkin` numerical under the slot type, so one
    // comparison decides between the wear button and the worn mark.
    const bool isWorn = MainNumerical(NumericalType::ShowSkin, _levelType) == _skins.current();
    top()
        .Show("ItemGroup", !isActivated)
        .Show("MetamorphoseGroup", isActivated)
        .Show("MetamorphoseGroup/MetamorphoseBtn", !isWorn)
        .Show("MetamorphoseGroup/Sprite", isWorn);
}

void MetamorphoseComponent::ShowSource(const DCItemEx& item, const DCNumericalEx& firstLevel) {
    const ui::View group = top()["ItemGroup"];
    ShowItemIcon(group["IconItem"], _skins.current());
    if (const ConfigCapital* material = firstLevel.materials.GetCapital()) {
        const std::string name = GameHelper::GetItemName(*material, /*needColor=*/false);
        const u32 held = MainPlayer()->itemContainer().GetItemCount(material->id);
        // Held amount before needed amount: a player with 3 of 5 sees the name followed by (3/5).
        group.Text("IconItemName", Format("{0}({1}/{2})", name, held, material->count.value));
    }
    group.Show("LinkLabel", !item.outputs.empty());
    if (!item.outputs.empty()) group.Text("LinkLabel", Format("[u]{0}[-]", item.outputs.front().desc));
}

void MetamorphoseComponent::ShowActiveButton(bool shown) {
    // Part 0 is the text for a skin at level 0, part 1 for one that is already activated.
    const int part = LevelOf(_skins.current()) != 0 ? 1 : 0;
    top().Show("BtnActive", shown).Text("BtnActive/Label", TextPart(CommonText::kActivateOrRaise, part));
}

// Shows the first level's attributes and power whatever level the skin has; the colour tells
// whether it is activated.
void MetamorphoseComponent::ShowAttributes(const DCNumericalEx& firstLevel) {
    const OmbrixDataFunc& attributes = firstLevel.attributes;
    ShowPower(top()["FightPowerComponent"], PowerOf(&firstLevel));

    const std::string_view color = LevelOf(_skins.current()) != 0 ? TextColor::kEnough : kInactiveColor;
    FillSlots(top()["AttrGroup/ItemAttrGroup"], attributes.attributes(), [&](Row line, const ConfigAttribute* attr) {
        line.Text("", GameHelper::GetColorText(GameHelper::GetAttrText(AttributeTypeOf(*attr), attr->value), color));
    });
}

void MetamorphoseComponent::ShowLimitTimeGroup() {
    const TimeLimitData* limit = MainPlayer()->GetNumericalTimeLimit(_levelType, _skins.current());
    // Added in 64 bits and then capped, because a wrapped sum would look long past. 4,000,000,000
    // plus 400,000,000 becomes 4,294,967,295. Without a limit the end is 0, which hides the
    // countdown.
    const u32 end = limit ? SaturateCast<u32>(u64{limit->createTime} + limit->durationTime) : 0;
    const bool isRunning = OmbrixTime::timestamp() < end;
    top().Show("LimitTime", isRunning);
    // Stops the countdown of the skin shown before, which would otherwise go on writing to the
    // shared label.
    if (!isRunning) return _limitTimer.Stop();
    _limitTimer.Show(top().Find<ui::Label>("LimitTime/Label"), end, DurationStyle::TotalClock, {},
                     [this] { top().Hide("LimitTime"); });
}

void MetamorphoseComponent::OnActive() {
    // The press asks with a prompt, unlike the quiet checks that place dots and sort the list.
    if (CanRaise(_skins.current(), /*isPrompt=*/true)) MainPlayer()->UpdateNumerical(_numType, _skins.current());
}

void MetamorphoseComponent::OnMetamorphose() {
    // A skin that is not activated cannot be worn, so no request is sent for it.
    if (LevelOf(_skins.current()) == 0) return;
    MainPlayer()->UpdateNumerical(NumericalType::ShowSkin, _levelType, _skins.current());
}

void MetamorphoseComponent::OpenTips() {
    OpenPanel(PanelEnum::TipsPanel, {_skins.current(), nullptr, 1, false});
}

void MetamorphoseComponent::UpdateNumerical(NumericalType type, u32 subType) {
    // With an empty list there is no selected skin to redraw.
    if (_ids.empty()) return;
    // For `ShowSkin` events the subtype is the slot, so a change in another slot is ignored.
    if (type == NumericalType::ShowSkin && subType == ToNumber(_levelType)) ShowWearState();
    if (type == NumericalType::ClientUseUpdate && subType == ToNumber(_numType)) OnSkinRaised();
    // A skin can also come or go without a raise here, as a lent one does when its time is up: the totals follow.
    if (type == _numType) ShowTotals();
}

// The rows keep their places, but from now on their dots also mark skins that can rise further.
void MetamorphoseComponent::OnSkinRaised() {
    ShowData();
    ShowTotals();
    for (const u32 id : _ids) {
        // Rows are found by skin id, so this does not depend on their order.
        const Row row = _skins.button(id).Show("RedPoint", CanRaise(id));
        GameHelper::EnableControl(row.Find<ui::Graphic>("ActivImg"), LevelOf(id) != 0);
    }
    // Has to come last: `ShowData` has set the button by the first level's cost, and this sets it
    // by the next level's.
    ShowActiveButton(CanRaise(_skins.current()));
}

void MetamorphoseComponent::UpdateTimeLimit(NumericalType type, u32) {
    // Time limits are kept under the slot type, not `_numType`. The event's subtype is not needed,
    // as the selected skin's limit is read again.
    if (type == _levelType) ShowLimitTimeGroup();
}

}  // namespace ombrix
