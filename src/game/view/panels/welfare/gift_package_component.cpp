/*
 * Builds one tab per gift pack of a theme and shows the selected pack with its rewards, prices,
 * model and countdown. `Init` reads the theme's entries and passes each pack found to `AddTab`,
 * the first of them becoming the selection; `ShowPanelInfo` then draws from `_dynTaskData`, which
 * is also what the purchase and the update event work on. A tab carries its pack as a bound
 * parameter, and `OnChangeTab` takes the new selection from there. Buying does not redraw: the
 * page waits for `UpdateDynTask`.
 */
#include "game/view/panels/welfare/gift_package_component.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/derived_rows.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kPayPrice{497};
constexpr TextId kConditionsUnmet{891};
constexpr u16 kThemeConfig = 800;
constexpr u32 kBuyOne = 1;

// `icon`: the full price, then the model.
constexpr size_t kFullPricePart = 0;
constexpr size_t kModelPart = 1;
// `configs` of the theme: the panel's title, then the page's.
constexpr size_t kPageTitlePart = 1;

// Real-money prices stand closer to their group's left edge, since they have no currency icon.
constexpr float kPayPriceX = 35;
constexpr float kPriceX = 70;

bool IsPay(const DynTaskData& pack) {
    return pack.type == DynTaskType::Pay;
}

// The tab number is kept as text in the pack's `desc`. Packs with the same number count as the
// same tab: they light together, and `OnChangeTab` does not switch between them.
PackageTapType TabOf(const DynTaskData& pack) {
    return static_cast<PackageTapType>(StringExtension::ToInt32(pack.desc));
}

}  // namespace

OMBRIX_COMPONENT(PackageComponent);

void PackageComponent::Init(PackageType type) {
    _tabType = PackageTapType::One;
    _packageType = type;
    // `AddTab` selects the first pack it meets while this is null, so it has to be cleared before
    // the tabs are built.
    _dynTaskData = nullptr;
    _showModel = ModelPreview(view("ModelShow"));
    // Read before `ShowModel` first moves the holder, since every later placement is reckoned from
    // this height.
    _standY = _showModel.holder() ? _showModel.holder()->localPosition().y : 0;
    OnClick("BottomGroup/BuyBtn", &PackageComponent::OnOpenPayPanel);

    const DCUiConfig* theme = DataConfigFactory::GetUiConfig(kThemeConfig, ToNumber(type));
    if (!theme) return;
    if (const auto title = PackageTextPart(theme->configs, kPageTitlePart))
        ShowTexture(bottom()["TitleImg"], *title, PanelEnum::PackagePanel);

    // The first entry names a series of activities; every later one a real-money product.
    const DynTaskManager& activities = DynTaskManager::Inst();
    const std::vector<std::string> entries = StringDataParser::Cut(theme->res, ';');
    // Counts the tabs placed, not the entries read, so skipped entries leave no gaps. A series of
    // two packs followed by two products, one of them not found, fills positions 0 to 2, and rows
    // from 3 on are hidden.
    int position = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        const u32 entry = StringExtension::ToUInt32(entries[index]);
        if (entry == 0) continue;
        if (index == 0) {
            for (const DynTaskPtr& pack : activities.GetSeries(static_cast<DynTaskType>(entry))) AddTab(position++, pack);
        } else if (const DynTaskPtr pack = activities.GetDynTask(DynTaskType::Pay, entry)) {
            AddTab(position++, pack);
        }
    }
    const ui::View grid = tabGrid();
    HideRowsFrom(grid, position, Unbind(""));  // tabs that this theme does not fill lead nowhere
    // The mark goes to the last tab. `AddTab` hides it on each tab it fills, which also clears it
    // from reused ones.
    if (position > 0) grid.Child(position - 1).Show("ReCommend");
    // Laid out last, once it is settled which tabs are visible.
    if (const auto layout = grid.Find<ui::Grid>("")) layout->Reposition();

    Listen<EventTypes::UpdateDynTask>(&PackageComponent::UpdateDynTask);
    ShowPanelInfo();
}

void PackageComponent::Destroy() {
    _timerObj.Stop();
    _showModel.Clear();
}

void PackageComponent::AddTab(int position, const DynTaskPtr& pack) {
    if (!_dynTaskData) {
        _dynTaskData = pack;
        // The first pack is the one shown, so its tab is the one lit.
        _tabType = TabOf(*pack);
    }
    // A reused tab may still hold another pack's texts, mark and binding, so all of them are set
    // again here.
    const Row tab = ReuseRow(tabGrid(), position, "PackageTabItem");
    tab->SetLocalScale(1);
    tab.Text("Lab", pack->name).Text("SelectLab", pack->name).Hide("ReCommend");
    OmbrixParamBinder::BindParams(tab, {pack});
    // Compared after the first pack has set `_tabType` above; the other way round, its own tab
    // could start unlit.
    tab.Checked("", TabOf(*pack) == _tabType);
    tab.OnClick(this, [this](Ref<Node> clicked) { OnChangeTab(clicked); });
}

void PackageComponent::OnChangeTab(Ref<Node> tab) {
    const DynTaskPtr pack = OmbrixParamBinder::GetParam<DynTaskPtr>(tab);
    // Tabs that were unbound in `Init` carry no pack.
    if (!pack) return;
    const PackageTapType number = TabOf(*pack);
    if (number == _tabType) return;
    _tabType = number;
    _dynTaskData = pack;
    ShowPanelInfo();
}

void PackageComponent::ShowPanelInfo() {
    if (!_dynTaskData) return;
    const DynTaskData& pack = *_dynTaskData;
    // Cleared before the new preview is chosen, because some branches of `ShowModel` end without
    // showing a model and the previous pack's would stay.
    _showModel.Clear();
    const std::vector<std::string> icon = PackageTextParts(pack.icon);
    // An `icon` of "500;321" gives the full price 500 and the model 321; with the price alone, the
    // model is 0.
    const u32 modelID = icon.size() > kModelPart ? StringExtension::ToUInt32(icon[kModelPart]) : 0;
    if (_packageType != PackageType::GodEquip) ShowModel(modelID);
    bottom().Show("RewardShape", _packageType == PackageType::GodEquip);

    // One reward taken counts as bought: the label then replaces the button and both prices.
    const bool bought = pack.task()->rewardCount != 0;
    bottom().Show("LabDesc", bought).Show("BuyBtn", !bought).Show("OriginalPrice", !bought).Show("CurrentPrice", !bought);
    GameHelper::ShowCapitalData(bottom()["PackageContent/Grid"], pack.taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    ShowPrices(pack);
    // The grid is laid out after its rewards are filled in, and only then is the scroll view,
    // perhaps moved under the previous pack, put back to its start.
    if (const auto grid = bottom().Find<ui::Grid>("PackageContent/Grid")) grid->Reposition();
    if (const auto scroll = bottom().Find<ui::ScrollView>("PackageContent")) scroll->ResetPosition();

    _timerObj.Show(_dynTaskData, bottom().Find<ui::Label>("ActivationTime"));
}

void PackageComponent::ShowPrices(const DynTaskData& pack) {
    const bool isPay = IsPay(pack);
    // Real-money figures are set into the price text, in-game ones stay bare numbers.
    const auto price = [isPay](std::string_view figure) {
        return isPay ? TextOf(kPayPrice, figure) : std::string(figure);
    };
    const ui::View page = bottom();
    if (const auto full = PackageTextPart(pack.icon, kFullPricePart)) page.Text("OriginalPrice/CapitalCount", price(*full));
    // The current price comes from the capitals the pack needs, whereas the full price is only
    // display text from `icon`. A price that is absent leaves its label as it was.
    const ConfigCapital* current = pack.taskEx->needCapitals.GetCapital();
    if (current) page.Text("CurrentPrice/CapitalCount", price(std::to_string(current->count.value)));

    const Vec3 at{isPay ? kPayPriceX : kPriceX, 0, 0};
    for (const std::string_view group : {"OriginalPrice", "CurrentPrice"}) {
        const ui::View prices = page[group];
        prices["CapitalCount"]->SetLocalPosition(at);
        // The full price names no currency of its own, so both groups take the icon of the current
        // one.
        if (current) prices.Sprite("CapitalIcon", isPay ? "" : GameHelper::GetItemIcon(*current, /*isSmall=*/true));
    }
}

void PackageComponent::ShowModel(u32 modelID) {
    const ui::View page = bottom();
    // Undoes what an earlier pack's fallback to a picture left behind: picture hidden, holder
    // visible.
    page.Hide("ShapeSprite");
    view().Show("ModelShow");
    const Ref<Node> holder = view("ModelShow");
    switch (_packageType) {
        case PackageType::ShenHun:
            // The god soul packs show their picture instead.
            page.Show("ShowImg").Hide("ShapeSprite");
            view().Hide("ModelShow");
            return;
        case PackageType::Rise:
            // The shape comes from the monster named by the constant, while the id is the pack's
            // own. Without that monster the stage stays empty.
            if (const DCMonster* saintess =
                    DataConfigFactory::GetMonster(GameConstant::GetValue<u16>(ConstantType::XuanNvID))) {
                _showModel.Show(BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Monster, modelID,
                                                                          saintess->shape, ModelType::Max,
                                                                          /*showParticle=*/true));
            }
            return;
        default: {
            // The holder stands at the foot of the stage, where figures stand; wings, drawn about their middle, are
            // raised into it, clear of the countdown at its foot.
            constexpr float kWingLift = 90;
            const DCItem* item = DataConfigFactory::GetItem(modelID);
            const bool wings = item && item->subType == ItemSubType::Wing;
            // The height is set for every item, not only for wings, as the holder keeps its place
            // between packs. With a `_standY` of -200, wings go to -110 and the next figure
            // returns to -200.
            _showModel.Place({.y = wings ? _standY + kWingLift : _standY});
            const Ref<Node> model = _showModel.Show(GameHelper::ShowItemModel(modelID, holder));
            // With no model but a known item, the item's icon takes the stage and the holder is
            // hidden.
            if (model || !item) return;
            page.Show("ShapeSprite").Sprite("ShapeSprite", item->icon);
            view().Hide("ModelShow");
        }
    }
}

void PackageComponent::UpdateDynTask(DynTaskType type, Subtype subtype) {
    // Other packs' changes can be ignored: their tabs show just a name, and selecting one draws it
    // from its current data.
    if (_dynTaskData && type == _dynTaskData->type && subtype == _dynTaskData->subtype) ShowPanelInfo();
}

void PackageComponent::OnOpenPayPanel() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_dynTaskData || !player) return;
    const DynTaskData& pack = *_dynTaskData;
    // The pack's conditions are checked without the container's own prompt, because the message
    // below is given in its place.
    if (!player->itemContainer().CheckItemByList(pack.taskEx->needNumerial, /*isPrompt=*/false)) {
        return BroadcastManager::Inst().AddBroadcast(TextOf(kConditionsUnmet), /*isMousePos=*/true);
    }
    // Real-money packs go to the platform by product subtype; in-game packs are bought from the
    // activity manager, one at a time.
    if (IsPay(pack)) return PlatformManager::Inst().BuyProduct(DynTaskType::Pay, pack.subtype);
    DynTaskManager::Inst().DynTaskBuy(pack.type, pack.subtype, kBuyOne);
}

}  // namespace ombrix
