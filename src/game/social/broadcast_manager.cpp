/*
 * Shows floating notices and scrolling horn messages, both as items loaded under a group node of
 * the broadcast panel and removed when their tween finishes. Floating notices are on screen
 * together, and a new one pushes the earlier ones up. Horn messages take turns: the first child of
 * their group scrolls while the others wait hidden, and its removal starts the next. The child
 * order of the two groups is thus the queue itself, with no separate list.
 */
#include "game/social/broadcast_manager.h"

#include <algorithm>

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/data/game_res_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/render/screen.h"
#include "host/ui/widgets.h"

namespace ombrix {
namespace {

constexpr TextId kGained{32};
// Limits item notices alone. Text notices share the group and count towards it, but are not
// refused by it.
constexpr int kMaxNoticesForItems = 50;

// In pixels.
constexpr int kTextMargins = 100;
constexpr int kItemMargins = 150;
constexpr int kIconOffset = 25;
constexpr float kNewestHeight = 100;
constexpr float kNoticeSpacing = 50;
constexpr float kHornSpeed = 120;

// In seconds.
constexpr float kRiseTime = 0.5f;
// The fade starts after 1.5 seconds and takes 0.5, so a notice lasts two seconds, the first half
// second of which it spends rising.
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeTime = 0.5f;

/// Opens the broadcast panel if need be.
Ref<Node> FindInPanel(std::string_view path) {
    if (!HasPanelOpened(PanelEnum::BroadcastPanel)) OpenPanel(PanelEnum::BroadcastPanel);
    const Ref<Node> panel = UIManager::Inst().GetBroadcastPanel();
    return panel ? panel->Find(path) : Ref<Node>();
}

/// The item ends with the panel, being its descendant.
ui::View LoadItem(std::string_view name, Ref<Node> group) {
    const Ref<Node> item = GameResManager::Inst().LoadUIComponent(name, UIPrefabType::Item, PanelEnum::None);
    if (!item) return {};
    // Scale and position are relative to the parent, so they are set after it.
    item->SetParent(group);
    item->SetLocalScale(1);
    item->SetLocalPosition(Vec3(0));
    return item;
}

/// Sets a notice's text and fits the background around it.
Ref<ui::Label> WriteNotice(const ui::View& item, std::string_view text, int margins) {
    // The text goes in before the width is read, because the width follows from it. A label 300
    // wide with margins of 100 gets a background of 400. The item must have a LabDes label and a
    // sprite of its own.
    const Ref<ui::Label> label = item.Text("LabDes", text).Find<ui::Label>("LabDes");
    item->Get<ui::Sprite>()->SetWidth(label->width() + margins);
    return label;
}

bool IsSilent(TriggerType trigger, CapitalType type) {
    switch (trigger) {
        case TriggerType::Drop:
        case TriggerType::PassLevel:
        case TriggerType::SmeltItem:
        case TriggerType::PassCopymap:
        case TriggerType::Equip:
        case TriggerType::ExchangeItem:
        case TriggerType::DecomposeItem:
        case TriggerType::MergeItem:
        case TriggerType::XianShanBox: return true;
        // Offline income is silent for items alone; its other gains are announced.
        case TriggerType::OfflineIncome: return type == CapitalType::Item;
        // A trigger that is not listed announces its gain, so a new one with its own display has
        // to be added above.
        default: return false;
    }
}

std::string GainText(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality) {
    const std::string name = GameHelper::GetItemName(id, subType, type, true);
    // Numerical values and money read as name +count on their own; other gains read as name x
    // count inside the kGained text.
    if (type == CapitalType::Numerical || type == CapitalType::Money) {
        return GameHelper::GetQualityText(Format("{0} +{1}", name, count), quality);
    }
    return TextOf(kGained, GameHelper::GetQualityText(Format("{0} x{1}", name, count), quality));
}

std::vector<BroadcastCapitalData> MergeGains(const std::vector<BroadcastCapitalData>& gains) {
    const auto kindOf = [](const BroadcastCapitalData& gain) {
        // Gains are alike when these four fields match. Three of A, two of B and four of A become
        // seven of A and two of B, in order of first appearance.
        return std::tuple(gain.itemID(), gain.type(), gain.subType(), gain.quality());
    };
    std::vector<BroadcastCapitalData> merged;
    for (const BroadcastCapitalData& gain : gains) {
        if (const auto same = std::ranges::find(merged, kindOf(gain), kindOf); same != merged.end()) {
            same->SetCount(same->count() + gain.count());
        } else {
            merged.push_back(gain);
        }
    }
    return merged;
}

}  // namespace

void BroadcastManager::AddBroadcast(std::string_view text, bool /*isMousePos*/, std::string_view color) {
    if (!FindFontTipsGroup()) return;
    const ui::View item = LoadItem("BroadcastItem", _fontTipsGroup);
    if (!item) return;

    // The same item prefab serves for gains, which do show an icon.
    item.Hide("Icon");
    if (color.empty()) {
        WriteNotice(item, text, kTextMargins);
    } else {
        // The given colour travels inside the text, so the label itself is set to white.
        item.TextColor("LabDes", kWhite);
        WriteNotice(item, GameHelper::GetColorText(text, color), kTextMargins);
    }
    AddTweenObject(*item.node());
}

void BroadcastManager::CheckItemTrigger(TriggerType trigger, u32 id, u32 subType, CapitalType type, u64 count,
                                        EquipQuality quality) {
    if (!IsSilent(trigger, type)) AddItemBroadcast(id, subType, type, count, quality);
}

void BroadcastManager::AddItemBroadcast(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality) {
    // FindFontTipsGroup has to run first, since it sets the group whose children are counted.
    if (!FindFontTipsGroup() || _fontTipsGroup->childCount() >= kMaxNoticesForItems) return;
    const ui::View item = LoadItem("BroadcastItem", _fontTipsGroup);
    if (!item) return;

    const Ref<ui::Label> label = WriteNotice(item, GainText(id, subType, type, count, quality), kItemMargins);
    item.Show("Icon").Sprite("Icon", GameHelper::GetItemIcon(id, subType, type, true));
    // Puts the icon left of the text: a label 200 wide centred at 0 gets it at -125. This needs
    // the width of the finished text.
    item["Icon"]->SetLocalPosition(label.node()->localPosition() - Vec3(label->width() / 2 + kIconOffset, 0, 0));
    AddTweenObject(*item.node());
}

void BroadcastManager::AddItemListBroadcast(const std::vector<BroadcastCapitalData>& list) {
    for (const BroadcastCapitalData& gain : MergeGains(list)) {
        AddItemBroadcast(gain.itemID(), gain.subType(), gain.type(), gain.count(), gain.quality());
    }
    // Searches the list as given, not the merged one, whose order can differ. With money kinds A,
    // B, A the last is A, while merging would leave B at the end.
    const auto lastMoney =
        std::ranges::find(list.rbegin(), list.rend(), CapitalType::Money, &BroadcastCapitalData::type);
    if (lastMoney != list.rend()) Dispatch<EventTypes::UpdateMoney>(static_cast<MoneyType>(lastMoney->subType()));
}

bool BroadcastManager::FindFontTipsGroup() {
    // The stored group is good only while the panel is open; otherwise it is looked up again,
    // which opens the panel.
    if (!_fontTipsGroup || !HasPanelOpened(PanelEnum::BroadcastPanel)) _fontTipsGroup = FindInPanel("Panel/FontGroup");
    return static_cast<bool>(_fontTipsGroup);
}

void BroadcastManager::AddTweenObject(Node& item) {
    const Ref<ui::TweenAlpha> fade = ui::TweenAlpha::Begin(item, kFadeTime, 0);
    fade->SetDelay(kFadeDelay);
    fade->SetFinishCallback({}, [notice = Ref<Node>(item)] { RemoveBroadcast(notice); });
    // The new item is already a child of the group, so it gets its place along with the older
    // ones.
    TweenObjectMoveSpot();
}

void BroadcastManager::TweenObjectMoveSpot() {
    for (const Ref<Node>& notice : _fontTipsGroup->children()) {
        // Notices that have climbed half a screen height above the group's origin go at once,
        // without waiting for their fade.
        if (notice->localPosition().y >= Screen::height() / 2) RemoveBroadcast(notice);
    }
    // Counted after the removals. The children run from oldest to newest: with three of them the
    // heights are 200, 150 and 100.
    int newerNotices = _fontTipsGroup->childCount();
    for (const Ref<Node>& notice : _fontTipsGroup->children()) {
        const float height = kNewestHeight + kNoticeSpacing * static_cast<float>(--newerNotices);
        ui::TweenPosition::Begin(notice, kRiseTime, Vec3(0, height, 0));
    }
}

void BroadcastManager::RemoveBroadcast(Ref<Node> item) {
    if (!item) return;
    // Detaching first takes the item out of the child count and the queue at once, which both the
    // heights and the choice of the next horn message depend on.
    item->SetParent({});
    GameResManager::Inst().DestroyObject(item);
}

void BroadcastManager::AddHornBroadcast(std::string_view msg) {
    _hornGroup = FindInPanel("Panel/HornGroup/ScrollView");
    if (!_hornGroup) return;
    // The strip lies over every screen, and must not keep the buttons under it from a tap while it scrolls.
    ui::SetHittable(*_hornGroup, false);
    _hornItemGroup = _hornGroup->Find("HornBg");
    const ui::View item = _hornItemGroup ? LoadItem("HornBroadcastItem", _hornItemGroup) : ui::View();
    if (!item) return;

    _hornGroup->SetActive(true);
    // The empty path means the item itself. It stays hidden until its turn.
    item.Text("", msg).Hide("");
    // A count of one means that nothing else is scrolling. Otherwise the message waits until
    // RemoveHornBroadcast reaches it.
    if (_hornItemGroup->childCount() == 1) AddHornTweenObject(*item.node());
}

void BroadcastManager::RefreshBroadcast() {
    // With an empty queue there is no item to remove, and the call just hides the strip.
    if (_hornItemGroup) RemoveHornBroadcast(_hornItemGroup->Child(0));
}

void BroadcastManager::AddHornTweenObject(Node& item) {
    item.SetActive(true);
    // The way is one screen plus the text, so the message starts and ends just out of sight. A
    // label of 480 on a screen of 1920 goes from 1200 to -1200 in 20 seconds; longer texts take
    // longer at the same speed.
    const auto distance = static_cast<float>(item.Get<ui::Label>()->width() + Screen::width());
    item.SetLocalX(distance / 2);
    ui::TweenPosition::Begin(item, distance / kHornSpeed, Vec3(-distance / 2, 0, 0))
        ->SetFinishCallback({}, [this, message = Ref<Node>(item)] { RemoveHornBroadcast(message); });
}

void BroadcastManager::RemoveHornBroadcast(Ref<Node> item) {
    RemoveBroadcast(item);
    // The groups can be gone together with the panel, and then the queue ends here.
    if (!_hornGroup || !_hornItemGroup) return;
    if (const Ref<Node> next = _hornItemGroup->Child(0)) {
        AddHornTweenObject(*next);
    } else {
        _hornGroup->SetActive(false);
    }
}

}  // namespace ombrix
