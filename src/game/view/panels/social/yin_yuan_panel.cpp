/*
 * Runs the marriage panel, which shows a proposal page, a married page or the house page depending
 * on the tab and on _marriageTargetID. ShowTab makes that choice, loads the proposal or married
 * page on its first need and hands over to the page's own Show method. On the proposal page the
 * grade, the role and the target are gathered in members until OnMarriage checks and sends them.
 * Events bring later changes: a new partner id goes back through ShowTab, while other updates
 * redraw within a page.
 */
#include "game/view/panels/social/yin_yuan_panel.h"

#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/relation_records.h"
#include "game/view/panels/social/marriage_parts.h"
#include "game/view/panels/social/yin_yuan_tips_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNeedSpouse{176};
constexpr TextId kProposalSent{826};
constexpr TextId kMarriedToday{830};
constexpr TextId kRules{4013};

}  // namespace

void YinYuanPanel::Describe(ClassBuilder<YinYuanPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnCloseTips", &YinYuanPanel::OnCloseTips);
}

void YinYuanPanel::OnStart(const Args& args) {
    _marriageNum = 1;
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, YinyuanTabType::YinYuan), [this] { ShowTab(); });
    _tabs.SetGuard([this](YinyuanTabType tab) { return CanOpenTab(tab); });
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    _marriageTargetID = Marriage(MarriageSubtype::MarriagePartnerID);
    // The id can be known before the spouse's data is. The call passes the id on, and
    // ShowHunhouPanel draws nothing until an UpdateMarriageTarget event finds the data in place.
    if (_marriageTargetID != 0 && !player->marriageTargetPlayer()) {
        player->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID, _marriageTargetID);
    }
    _isWife = false;
    panel().OnClick("RuleTipsBtn", this, [] { OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)}); });
    ShowTab();
    SoundManager::Inst().PlayNpcSound(SoundType::Marriage);

    Listen<EventTypes::SelectMarriageTarget>(&YinYuanPanel::ShowMarriageTarget);
    Listen<EventTypes::UpdateNumerical>(&YinYuanPanel::UpdateNumerical);
    Listen<EventTypes::UpdateMarriageTarget>(&YinYuanPanel::ShowHunhouPanel);
}

void YinYuanPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    _showModel1.Clear();
    _showModel2.Clear();
}

bool YinYuanPanel::CanOpenTab(YinyuanTabType tab) const {
    if (tab != YinyuanTabType::House || _marriageTargetID != 0) return true;
    AddBroadcast(TextOf(kNeedSpouse));
    return false;
}

void YinYuanPanel::ShowTab() {
    const bool isMarriage = _tabs.current() == YinyuanTabType::YinYuan;
    // Exactly one of the three groups is visible: with partner id 0 the first tab shows
    // QiuhunGroup, with any other id HunhouGroup, and the other tab shows HouseGroup.
    panel().Show("RuleTipsBtn", isMarriage).Show("QiuhunGroup", isMarriage && _marriageTargetID == 0)
        .Show("HunhouGroup", isMarriage && _marriageTargetID != 0).Show("HouseGroup", !isMarriage);
    if (!isMarriage) return ShowHousePanel();
    if (_marriageTargetID != 0) {
        // Loading and binding happen once; later visits reuse the page and its handlers, and only
        // ShowHunhouPanel runs again.
        if (!_hunhouPanel) {
            _hunhouPanel = LoadPage(panel()["HunhouGroup"], "HunhouPanelComponent");
            _showModel1 = ModelPreview(_hunhouPanel["ModelShow1"]);
            _showModel2 = ModelPreview(_hunhouPanel["ModelShow2"]);
            // The spouse is looked up at the click, not captured here, since this handler can
            // outlive a change of partner.
            _hunhouPanel.OnClick("FlowerBtn", this, [] {
                OpenPanel(PanelEnum::GiveFlowersPanel, {MainPlayer()->marriageTargetPlayer()});
            });
            _hunhouPanel.OnClick("CertificateBtn", this, [] {
                OpenPanel(PanelEnum::JieHunZhengShuPanel, {MainPlayer()->marriageTargetPlayer()});
            });
            _hunhouPanel.OnClick("DivorceBtn", this, [] { OpenPanel(PanelEnum::DivorcePanel); });
        }
        return ShowHunhouPanel();
    }
    if (!_qiuHunPanel) {
        _qiuHunPanel = LoadPage(panel()["QiuhunGroup"], "QiuhunPanelComponent");
        _qiuHunPanel.OnClick("LastBtn", this, [this] { OnChangeGrade(-1); });
        _qiuHunPanel.OnClick("NextBtn", this, [this] { OnChangeGrade(1); });
        _qiuHunPanel.OnClick("TargetBtn", this, [] { OpenPanel(PanelEnum::QiuHunDuiXiangPanel); });
        _qiuHunPanel.OnClick("MarriageBtn", this, [this] { OnMarriage(); });
    }
    ShowQiuhunPanel();
}

void YinYuanPanel::ShowQiuhunPanel() {
    ForEachRow(_qiuHunPanel["RoleGroup"], [this](Row role, int index) {
        role.Checked("", index == 0).OnClick(this, [this, index] { OnSelectManOrWife(index); });
    });
    // Matches the first role, checked above. Each return to this page resets the role, while the
    // grade and the target chosen before are kept.
    _isWife = false;
    ShowMarriageReweard();
    _qiuHunPanel.Text("TodayLab", MarriagesLeftText());
}

void YinYuanPanel::ShowMarriageReweard() {
    const DCDynamicEx* row = GradeRow(static_cast<u32>(_marriageNum));
    if (!row) return;
    // Kept for OnMarriage, so the materials checked there are those of the grade on display.
    _materialFun = row->firstCapitals;
    if (const ConfigCapital* cost = _materialFun.GetCapital()) {
        ShowCost(_qiuHunPanel["CostGroup/Icon"], _qiuHunPanel["CostGroup/Count"], *cost);
    }
    if (!row->secondCapitals.GetCapital()) return;
    ShowGradeRewards(_qiuHunPanel["RewardGroup"], static_cast<u32>(_marriageNum), static_cast<u32>(_marriageNum), this, [this](int slot) { OnOpenTips(slot); });
}

void YinYuanPanel::OnChangeGrade(int step) {
    // Keeps the grade between 1 and kTopGrade: LastBtn at grade 1 gives 0, which is raised back to
    // 1.
    _marriageNum = std::clamp(_marriageNum + step, 1, kTopGrade);
    // The pictures count from 0, so grade 1 uses ImgHunli0.
    _qiuHunPanel.Sprite("GradeImg", Format("ImgHunli{0}", _marriageNum - 1));
    ShowMarriageReweard();
}

void YinYuanPanel::ShowMarriageTarget(const FriendPtr& data) {
    // A married player may not have loaded the proposal page; the choice is then dropped and
    // _qiuhunID stays as it was.
    if (!data || !_qiuHunPanel) return;
    _qiuHunPanel.Sprite("TargetBtn/Icon", GameHelper::GetHeadIconRes(data->sex, data->job))
        .Text("TargetBtn/NameLab", data->name);
    _qiuhunID = data->id;
}

void YinYuanPanel::OnMarriage() {
    if (_qiuhunID == 0) return;
    // The day's limit is tested before the materials, so a player who has married today hears of
    // that first.
    if (Marriage(MarriageSubtype::TodayMarriageCount) != 0) return AddBroadcast(TextOf(kMarriedToday));
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player->itemContainer().CheckItemByList(_materialFun, /*isPrompt=*/true)) return;
    player->MarriageProposal(_qiuhunID, _isWife, static_cast<u8>(_marriageNum));
    // Says that the proposal went out, not that it was accepted; a new partner shows up later as a
    // MarriagePartnerID update.
    AddBroadcast(TextOf(kProposalSent));
}

void YinYuanPanel::ShowHunhouPanel() {
    const Ref<PlayerUnit> player = MainPlayer();
    const std::shared_ptr<MarriageTargetData> spouse = player ? player->marriageTargetPlayer() : nullptr;
    if (!spouse || !_hunhouPanel) return;
    // Each replaces the model that its holder showed.
    _showModel1.Show(player->CreateShowModel(_showModel1.holder(), player->job(), player->sex(),
                                             static_cast<i32>(player->godWeaponShape()),
                                             static_cast<i32>(player->wingShape()),
                                             static_cast<i32>(player->fashionShape()), 0));
    _showModel2.Show(player->CreateShowModel(_showModel2.holder(), spouse->job, spouse->sex, spouse->weaponShowID,
                                             spouse->wingShowID, spouse->fashionShowID, 0));
}

void YinYuanPanel::OnOpenTips(int slot) {
    // Loaded at the first click and only hidden by OnCloseTips, so later clicks refill the same
    // component with the slot and the current grade.
    if (!_tipsComponent) _tipsComponent = YinYuanTipsComponent::LoadInto(panel()["TipsGroup"]);
    panel().Show("TipsGroup");
    _tipsComponent->Init(slot, static_cast<u32>(_marriageNum), true);
}

void YinYuanPanel::OnCloseTips() {
    panel().Hide("TipsGroup");
}

void YinYuanPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type != NumericalType::MarriageData) return;
    switch (subType.As<MarriageSubtype>()) {
        case MarriageSubtype::MarriagePartnerID:
            // Taken afresh before ShowTab, so that gaining or losing a partner swaps the proposal
            // and married pages.
            _marriageTargetID = Marriage(MarriageSubtype::MarriagePartnerID);
            MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID, 0);
            ShowTab();
            break;
        case MarriageSubtype::HouseExp:
            _autoUpgrade.Continue();
            ShowHousePanel();
            break;
        case MarriageSubtype::HouseLevel:
            // A level change touches only this label, and there is nothing to update while the
            // house page has not been loaded.
            if (_housePanel) _housePanel.Text("LevelLab", TextOf(CommonText::kStage, Marriage(MarriageSubtype::HouseLevel)));
            break;
        case MarriageSubtype::Intimacy: ShowHousePanel(); break;
        default: break;
    }
}

}  // namespace ombrix
