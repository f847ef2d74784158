/*
 * Runs the frame of the saintess's panel: which tab may open, what the area above the pages shows,
 * her own page, and which parts each game event redraws. Opening and switching tabs both lead to
 * ShowTab, which refreshes the top area, then builds the wanted page if it doesn't exist yet and
 * draws it. Event handlers check the current tab or whether a page exists before they touch page
 * views. The kind of level last chosen by a tab is kept for the attribute view, and requests such
 * as taking off a look are sent without redrawing, as the update event does that.
 */
#include "game/view/panels/pets/saintess_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = SaintessTabType;

constexpr TextId kTitles{3012};  // one part per tab
constexpr PanelEnum kSelf = PanelEnum::SaintessPanel;

// Matched by position to the toggles, so the order has to be that of the tabs, the same as the
// page names in ShowTab.
constexpr std::array kTabDots{PromptType::XuanNvTab, PromptType::XuanNvFaQiTab, PromptType::HuaNianTab,
                              PromptType::LingQiTab, PromptType::FeiShengTab};

constexpr SkillCellOptions kSkillCell{.showName = false, .showDesc = false, .isLock = false, .isShowTips = true,
                                      .level = 1, .isBeast = false};

/// Her own first two skills are listed; the instruments add theirs after.
constexpr size_t kOwnSkills = 2;

// Gives an empty id for a tab without rules, such as the ascension; the caller then opens nothing.
TextId RulesOf(Tab tab) {
    switch (tab) {
        case Tab::Saintess: return TextId{4002};
        case Tab::FaQi: return TextId{4003};
        case Tab::HuaNian:
        case Tab::LingQi: return TextId{4000};
        default: return TextId{};
    }
}

u32 DefaultLook() {
    return GameConstant::GetValue(ConstantType::XuanNvID);
}

/// The look she wears: the default one until another is chosen.
u32 WornLook() {
    const u32 look = MainNumerical(ShowSkin, ToNumber(XuanNvLevel));
    return look != 0 ? look : DefaultLook();
}

}  // namespace

void SaintessPanel::OnStart(const Args& args) {
    const Tab tab = args.Get(0, Tab::Saintess);
    // A refused tab closes the panel before anything is bound or any event is listened to.
    if (!CheckOpenFunc(tab, /*broadcast=*/true)) return OnClosePanel();

    // UpdateItem compares each changed item with these ids, so they start from zero and not from
    // values set earlier.
    _baptizeMaterialID = _highBaptizeMaterialID = 0;
    _numType = XuanNvLevel;
    const ui::View toggles = panel()["ScrollView/TogglesGroup"];
    _tabs.Bind(toggles, tab, [this] { OnChangeTab(); });
    // Applies the test made above for the opening tab to each tab wanted later.
    _tabs.SetGuard([](Tab wanted) { return CheckOpenFunc(wanted, /*broadcast=*/true); });
    OnClick("Panel/RuleTipsBtn", &SaintessPanel::OnShowRuleTips);
    OnClick("Panel/SaintessInfo/TopGroup/ViewBtn", &SaintessPanel::OnOpenAttrPanel);
    // The first draw skips OnChangeTab, which would also stop the automatic mode of a previous
    // tab, and none has been left yet.
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    // The model belongs to the frame and not to a page: it is built here once and again when her
    // look changes, but not on a change of tab.
    ShowShengnvModel();

    Listen<EventTypes::FaqiBaptize>(&SaintessPanel::FaqiBaptize);
    Listen<EventTypes::SaveFaqiBaptize>(&SaintessPanel::SaveFaqiBaptize);
    Listen<EventTypes::UpdateNumerical>(&SaintessPanel::UpdateNumerical);
    Listen<EventTypes::UpdateEquipItem>(&SaintessPanel::UpdateEquipItem);
    Listen<EventTypes::UpdateItem>(&SaintessPanel::UpdateItem);
}

void SaintessPanel::Destroy() {
    // Ends the voice that ShowTab starts on her own tab, so that it doesn't go on after the panel
    // is gone.
    SoundManager::Inst().ClearNPCSound();
    _showModel.Clear();
}

bool SaintessPanel::CheckOpenFunc(Tab tab, bool broadcast) {
    switch (tab) {
        case Tab::FaQi: return OpenFunction(OpenFuncType::FaQi, broadcast);
        case Tab::HuaNian: return OpenFunction(OpenFuncType::HuaNian, broadcast);
        case Tab::LingQi: return OpenFunction(OpenFuncType::LingQi, /*isBroadcast=*/true);
        default: return true;  // the panel as a whole is gated where it opens
    }
}

void SaintessPanel::OnChangeTab() {
    // By now the current tab is already the new one, so the page being left has to be asked for as
    // the previous one.
    ResetAutoUpgrade(_tabs.previous());
    ShowTab();
}

void SaintessPanel::ShowTab() {
    const Tab tab = _tabs.current();
    // The chariot and the aura have no top area; the three other tabs share it.
    const bool hasTop = tab != Tab::HuaNian && tab != Tab::LingQi;
    panel().Show("SaintessInfo", hasTop).Show("RuleTipsBtn", tab != Tab::FeiSheng);
    if (tab == Tab::Saintess || tab == Tab::FaQi || tab == Tab::FeiSheng) {
        // Her own tab always has the stage badge, the ascension only at its third stage, and the
        // instruments never. At an earlier ascension stage just the fight power remains.
        const bool showStage = tab == Tab::Saintess ||
                               (tab == Tab::FeiSheng && MainPlayer()->GetXuannvFeishengStage() == XuanNvFeiShengStage::Stage3);
        panel()["SaintessInfo/TopGroup"]
            .Show("StageImg", showStage)
            .Show("ViewBtn", tab == Tab::Saintess || tab == Tab::FeiSheng);
        ShowSaintessInfo();
    }
    // The names stand in tab order, as the dots do.
    _tabs.ShowPage(panel(), {"SaintessPanelGroup", "InstrumentPanelGroup", "FlowerChariotPanelGroup",
                             "ReikiPanelGroup", "FlyingUpPanelGroup"});

    switch (tab) {
        case Tab::Saintess:
            _numType = XuanNvLevel;
            // Pages are loaded on the first visit and only redrawn afterwards, so click handlers
            // are attached once.
            if (!_saintessPanel) InitShengnvPanel();
            ShowShengnvPanel();
            SoundManager::Inst().PlayNpcSound(SoundType::ShenNv);
            break;
        case Tab::FaQi:
            if (!_faqiPanel) InitFaqiPanel();
            ShowFaqiPanel();
            break;
        case Tab::FeiSheng:
            if (!_feishengPanel) InitFeishengPanel();
            // Only her own tab and this one set the kind of level, and only these two show the
            // button that opens the attribute view, so that view never gets a value meant for
            // another page.
            _numType = XuanNvFeiShengLevel;
            ShowFeishengPanel();
            break;
        case Tab::HuaNian: ShowHuanianPanel(); break;
        case Tab::LingQi: ShowLingqiPanel(); break;
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void SaintessPanel::OnShowRuleTips() {
    const TextId rules = RulesOf(_tabs.current());
    if (rules != TextId{}) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(rules)});
}

void SaintessPanel::OnOpenAttrPanel() {
    OpenPanel(PanelEnum::GodCoupleAttributePanel, {_numType, u16{0}});
}

// The top area

void SaintessPanel::ShowSaintessInfo() {
    // On the ascension tab the number is the level within the third stage, the only one at which
    // the badge is visible there.
    const u32 level = _tabs.current() == Tab::FeiSheng
                          ? MainNumerical(XuanNvFeiShengLevel, ToNumber(XuanNvFeiShengStage::Stage3))
                          : MainNumerical(XuanNvLevel);
    panel().Text("SaintessInfo/TopGroup/StageImg/StageLab", level);
    ShowFightPower();
}

// Two tabs read a finished power value from the player, while the ascension's is added up here
// from config rows. With two stages reached, at levels 10 and 3, it is the power of row 10 of
// stage 1 plus that of row 3 of stage 2; with none reached it stays 0.
void SaintessPanel::ShowFightPower() {
    i64 power = 0;
    switch (_tabs.current()) {
        case Tab::FaQi: power = MainNumerical(FightPower, ToNumber(FaQiCount)); break;
        case Tab::FeiSheng: {
            // Each stage reached counts with the level it stands at.
            const u16 stages = ToNumber(MainPlayer()->GetXuannvFeishengStage());
            for (u16 stage = 1; stage <= stages; ++stage) {
                const u32 level = MainNumerical(XuanNvFeiShengLevel, stage);
                power += PowerOf(DataConfigExtraFactory::GetNumericalEx(XuanNvFeiShengLevel, stage, level));
            }
            break;
        }
        // Also taken on the chariot and aura tabs, where the area is hidden; ShowTab recomputes
        // the value before the area is seen again.
        default: power = MainNumerical(FightPower, ToNumber(XuanNvLevel)); break;
    }
    panel().Text("SaintessInfo/TopGroup/FightPowerComponent/PowerValue", Format("z{0}", power));
}

void SaintessPanel::ShowShengnvModel() {
    const u32 look = WornLook();
    // Checked before clearing, so a look without a config row leaves the present model standing.
    if (!DataConfigExtraFactory::GetMonsterEx(look)) return;
    _showModel.Clear();
    _showModel = ModelPreview(panel()["SaintessInfo/ModelShow"]);
    _showModel.ShowMonster(look);
    // Does nothing as long as her own page hasn't been loaded, as when the panel opens at another
    // tab.
    UpdateShapeBtn();
}

// The saintess's own page

void SaintessPanel::InitShengnvPanel() {
    _saintessPanel = LoadPage(panel()["SaintessPanelGroup"], "SaintessPanelComponent");
    LoadPage(_saintessPanel["UpgradeGroup"], "UpgradeComponent")
        .Find<UpgradeComponent>("")
        ->Init(XuanNvLevel, 0, /*isInit=*/true);
    _saintessPanel.OnClick("LingZhuangBtn", this, [this] { OnOpenLngZhuangPanel(); })
        .OnClick("AttributeDanBtn", this, [] { OpenPanel(PanelEnum::AttrDanPanel, {XuanNvLevel}); })
        .OnClick("AdvancedGiftBtn", this, [this] { OnOpenAdvanceRewardPanel(); })
        .OnClick("ShapeSelectGroup/ShapeBtn", this, [this] { OnCancelShape(); });
}

void SaintessPanel::ShowShengnvPanel() {
    const DCMonsterEx* look = DataConfigExtraFactory::GetMonsterEx(WornLook());
    if (!look) return;
    const ui::View grid = _saintessPanel["ScrollView/Grid"];
    // The page is redrawn on every visit, so the rows of the last one have to go first.
    ClearRows(grid);
    // The smaller of the two sizes guards a short list: five skills give two rows, one skill gives
    // one.
    for (size_t index = 0; index < std::min(kOwnSkills, look->skillList.size()); ++index) {
        const u32 skill = look->skillList[index];
        if (DataConfigFactory::GetSkill(skill)) GameHelper::ShowPetSkillInitiativeItem(AddRow(grid, "PetSkillInitiativeItem"), skill, kSkillCell);
    }
    // Each instrument lends her the last of its skills when that one works by itself.
    for (const auto& [slot, instrument] : MainPlayer()->faqiSkills()) {
        // Taking the last skill of an empty list would be undefined behaviour, so an instrument
        // without skills is passed over.
        if (instrument.skills.empty()) continue;
        const u16 skill = instrument.skills.back();
        const DCSkill* row = DataConfigFactory::GetSkill(skill);
        if (row && (row->passive || row->showPassive)) {
            GameHelper::ShowPetSkillInitiativeItem(AddRow(grid, "PetSkillInitiativeItem"), skill, kSkillCell);
        }
    }
    // The layout has to run after the last row is added, as the number of rows varies with the
    // instruments' skills.
    if (const Ref<ui::Grid> layout = grid.Find<ui::Grid>("")) layout->Reposition();
    ShowShengnvPrompts();
    UpdateShapeBtn();
}

void SaintessPanel::ShowShengnvPrompts() {
    if (!_saintessPanel) return;
    _saintessPanel.Show("AttributeDanBtn/Prompt", prompt::ArrtDan(XuanNvLevel))
        .Show("AdvancedGiftBtn/Prompt", prompt::AdvanceReward(XuanNvLevel));
}

void SaintessPanel::UpdateShapeBtn() {
    if (!_saintessPanel) return;
    const u32 look = MainNumerical(ShowSkin, ToNumber(XuanNvLevel));
    // Hidden both for 0, when no look was ever chosen, and for the default look itself, since
    // there is nothing to take off in either case.
    _saintessPanel.Show("ShapeSelectGroup/ShapeBtn", look != 0 && look != DefaultLook());
}

void SaintessPanel::OnCancelShape() {
    // Asks for the default look by its id. Model and button follow when the ShowSkin update
    // arrives.
    MainPlayer()->UpdateNumerical(ShowSkin, ToNumber(XuanNvLevel), DefaultLook());
}

void SaintessPanel::OnOpenLngZhuangPanel() {
    ClosePanel(kSelf, /*needReturn=*/true);
    OpenPanel(PanelEnum::SaintessLingZhuangPanel);
}

void SaintessPanel::OnOpenAdvanceRewardPanel() {
    UIManager::Inst().CloseAllPanel(false);
    OpenPanel(PanelEnum::AdvancedRewardPanel, {XuanNvLevel});
    // The tab given here is the argument that OnStart reads, so coming back from the rewards lands
    // on her own page.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::AdvancedRewardPanel, kSelf, {Tab::Saintess});
}

// Events

void SaintessPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const Tab tab = _tabs.current();
    switch (type) {
        case FightPower: ShowFightPower(); break;
        // Here the subtype tells which numerical was raised, and the tab check leaves the page
        // alone when it isn't in view; ShowTab draws it afresh on the next visit.
        case ClientUseUpdate:
            if (subType == ToNumber(XuanNvFeiShengLevel) && tab == Tab::FeiSheng) {
                ShowSaintessInfo();
                ShowFeishengPanel();
            }
            if (subType == ToNumber(XuanNvLevel) && tab == Tab::Saintess) {
                ShowSaintessInfo();
                ShowShengnvPrompts();
            }
            break;
        case XuanNvLevel:
            // Auto-buy is switched off after every level change.
            MainPlayer()->UpdateNumerical(AutoBuy, 0, 0);
            break;
        case XuanNvFeiShengLevel:
            // Needs only the page to exist, not to be in view, so a hidden ascension page is kept
            // up to date too.
            if (_feishengPanel) ShowFeishengPanel();
            break;
        case ShowSkin:
            if (subType == ToNumber(XuanNvLevel) && tab == Tab::Saintess) {
                UpdateShapeBtn();
                ShowShengnvModel();
            }
            break;
        default: break;
    }
}

void SaintessPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    // Removals are left out, and an item that can't be found ends the call below, because its id
    // is needed for the comparison with the materials.
    if (type == ItemUpdateType::RemoveType) return;
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    if (!item) return;
    // Any item gained or changed redraws the ascension page while it is in view, whatever the item
    // is.
    if (_tabs.current() == Tab::FeiSheng && _feishengPanel) ShowFeishengPanel();
    if (item->id() == _baptizeMaterialID || item->id() == _highBaptizeMaterialID) ShowMaterialCounts();
}

// The flag is ignored: putting a piece on and taking it off both redraw the slot and then the
// button.
void SaintessPanel::UpdateEquipItem(EquipType slot, bool) {
    if (_tabs.current() != Tab::FeiSheng || !_feishengPanel) return;
    ShowEquipItem(slot);
    UpdateEquipBtn();
}

}  // namespace ombrix
