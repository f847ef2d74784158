/*
 * Builds the small recurring pieces of panels: prices, held counts, icons, attribute and source
 * lines, card and marker placement, name checks and reminder dialogs. `ShowMaterial` hands its
 * wording to `FollowHoldings`, which writes it at once and again on item and money events. The
 * table of followed labels is the one state kept here between calls, and it lets a label pass from
 * one count to another. Both forms of `Confirm` fill a `RemindData` and reach the reminder panel
 * through `Remind`.
 */
#include "game/view/ui/panel_parts.h"

#include <map>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/data/game_res_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "host/ui/tween.h"

namespace ombrix {

void ShowCost(ui::View icon, ui::View amount, const ConfigCapital& cost, const CostLook& look) {
    icon.Sprite("", GameHelper::GetItemIcon(cost, /*isSmall=*/true));
    const std::string words = std::to_string(look.amount.value_or(cost.count.value));
    // Lacking is judged by the cost's own count, not by `look.amount`: with a cost of 150, a shown
    // amount of 200 and 160 held, the 200 stays uncoloured.
    const bool lacking = look.markLacking && !CanPay(cost);
    amount.Text("", lacking ? GameHelper::GetColorText(words, TextColor::kLacking) : words);
}

bool CanPay(const ConfigCapital& cost) {
    // Holding exactly the cost is enough.
    return GameHelper::GetMaterialCount(cost) >= cost.count.value;
}

ConfigCapital AsMoney(const ConfigCapital& cost) {
    ConfigCapital money = cost;
    money.type = CapitalType::Money;
    return money;
}

void ShowMaterial(ui::View icon, ui::View count, const ConfigCapital& material) {
    icon.Sprite("", GameHelper::GetItemIcon(material, /*isSmall=*/true));
    // The material is captured by value, because the listeners word the text again long after this
    // call has returned.
    FollowHoldings(count, [material] {
        return GameHelper::GetHaveNeedText(GameHelper::GetMaterialCount(material), material.count);
    });
}

namespace {

/// The labels that follow the holdings, each with what it last wrote and the listeners that write it again.
struct Follower {
    Ref<ui::Label> label;
    ListenerID items{}, moneys{};
};

// Keyed by label id. Entries of labels that are gone stay until the next `FollowHoldings` call
// sweeps them out.
std::map<u32, Follower>& Followers() {
    static std::map<u32, Follower> followers;
    return followers;
}

}  // namespace

u32 HeldCount(u32 itemID, ItemContainerType bag) {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? player->itemContainer().GetItemCount(itemID, bag) : 0;
}

void FollowHoldings(ui::View view, std::function<std::string()> text) {
    const Ref<Node> node = view.node();
    const Ref<ui::Label> label = node ? node->Get<ui::Label>() : Ref<ui::Label>{};
    if (!label) return;
    auto& followers = Followers();
    // A label that is gone took its listeners with it.
    std::erase_if(followers, [](const auto& entry) { return !entry.second.label; });
    // The old listeners must go before the label changes hands. Where two materials both read
    // "3/5", the check of the text alone would not stop the former one from writing its count over
    // the new one.
    if (const auto found = followers.find(label->id()); found != followers.end()) {
        EventManager::Inst().RemoveListener(found->second.items);
        EventManager::Inst().RemoveListener(found->second.moneys);
    }
    label->SetText(text());
    // Both listeners get a copy of this lambda but share `written`. After an item update has
    // written "4/5", the money listener still recognises the text as its own; with separate copies
    // it would take it for foreign and stop. The text is read back from the label, so the
    // comparison holds even if the label changes what it is given.
    const auto rewrite = [label, text, written = std::make_shared<std::string>(label->text())] {
        if (!label || label->text() != *written) return;
        label->SetText(text());
        *written = label->text();
    };
    followers[label->id()] = {
        label,
        AddListener<EventTypes::UpdateItem>(Owner(*label), [rewrite](ItemUpdateType, u32) { rewrite(); }),
        AddListener<EventTypes::UpdateMoney>(Owner(*label), [rewrite](MoneyType) { rewrite(); }),
    };
}

void ShowItemIcon(ui::View cell, const ConfigCapital& capital, std::string_view icon) {
    cell.Sprite("", GameHelper::GetQualityRes(GameHelper::GetItemQuality(capital)));
    cell.Sprite(icon, GameHelper::GetItemIcon(capital));
}

void ShowItemIcon(ui::View cell, u32 itemID, std::string_view icon) {
    cell.Sprite("", GameHelper::GetQualityRes(GameHelper::GetItemQuality(itemID, 0, CapitalType::Item)));
    cell.Sprite(icon, GameHelper::GetItemIcon(itemID, 0, CapitalType::Item));
}

void FillAttrLines(NodeRef list, const AttrMap& attrs, std::string_view item) {
    // The bracketed colours are label markup, closed by [-]; a value of 50 reads as the name
    // followed by +50.
    FillRows(list, item, attrs, [](Row line, const AttrMap::value_type& attr) {
        line.Text("", Format("[{0}]{1}[-][{2}]+{3}[-]", TextColor::kNeutral, GameHelper::GetAttrName(attr.first),
                             TextColor::kEnough, attr.second));
    });
}

void FillOutputLinks(NodeRef list, u32 itemID) {
    // Cleared before the lookup, so that an item without an entry shows no sources of the item
    // before it. Lines are made anew, which also keeps a click handler from staying on a line that
    // is now plain text.
    ClearRows(list);
    const DCItemEx* item = DataConfigExtraFactory::GetItemEx(itemID);
    if (!item) return;
    for (const OutputData& source : item->outputs) {
        const Row line = AddRow(list, "LinkLabel", UIPrefabType::Common);
        if (source.panel == PanelEnum::None) {
            line.Text("", source.desc);
        } else {
            // The source is copied into the handler, which outlives this loop.
            line.Text("", Format("[u]{0}[-]", source.desc)).OnClick([source] { GameHelper::OpenOutput(source); });
        }
    }
}

void ShowTexture(ui::View widget, std::string_view name, PanelEnum owner) {
    // The texture is loaded only once there is a widget to take it.
    if (const auto picture = widget.Find<ui::Texture>("")) {
        picture->SetTexture(GameResManager::Inst().LoadTexture(name, owner));
    }
}

void ResizeCard(ui::View card, int height) {
    const Ref<ui::Widget> background = card.Find<ui::Widget>("Bg");
    if (!background) return;
    // Must come before `SetHeight`, as it needs the old height. From 300 to 400 the card rises by
    // 50 while "Bg" grows 100 downwards, so each edge moves out by 50. The halving is in whole
    // pixels: a difference of 5 moves the card by 2.
    card->SetLocalY(card->localPosition().y + static_cast<float>((height - background->height()) / 2));
    background->SetHeight(height);
}

void Bob(Ref<Node> mark, float fromY, float toY) {
    constexpr float kSeconds = 0.5f;
    constexpr float kDelaySeconds = 0.25f;
    // The tween itself marks a marker that bobs already; new heights are then ignored.
    if (!mark || mark->Get<ui::TweenPosition>()) return;
    mark->SetLocalY(fromY);
    const auto tween = ui::TweenPosition::Begin(mark, kSeconds, {mark->localPosition().x, toY, 0});
    tween->SetStyle(ui::TweenStyle::PingPong);
    tween->SetDelay(kDelaySeconds);
}

std::string WithLineBreaks(std::string text) {
    return StringExtension::ReplaceAll(std::move(text), "\\n", "\n");
}

bool CheckNewName(std::string_view name, TextId wrongLength) {
    constexpr int kShortestName = 2;
    constexpr int kLongestName = 6;
    constexpr TextId kBadWord{333};

    // Length comes first, so a name that fails on both counts brings up one notice, not two.
    if (!GameHelper::MeetNameLength(name, kShortestName, kLongestName)) {
        AddBroadcast(TextOf(wrongLength));
        return false;
    }
    // An asterisk in the filtered name is taken as the sign of a masked word.
    if (GameHelper::DetectionBadlWords(name).find('*') != std::string::npos) {
        AddBroadcast(TextOf(kBadWord));
        return false;
    }
    return true;
}

void OpenRecharge() {
    const bool isFirst = DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive);
    OpenPanel(isFirst ? PanelEnum::FirstRechargePanel : PanelEnum::PayPanel);
}

void Remind(RemindData data) {
    OpenPanel(PanelEnum::ReminderPanel, {Value::Of(std::move(data))});
}

void Confirm(std::string question, std::function<void()> onConfirm, IsTipsType tips) {
    // The default owner has to count as alive, or the callback would not run.
    Confirm(Owner(), std::move(question), std::move(onConfirm), tips);
}

void Confirm(Owner owner, std::string question, std::function<void()> onConfirm, IsTipsType tips) {
    RemindData data;
    data.type = ReminderType::TwoButton;
    data.msg = std::move(question);
    // The owner is tested when the player answers, not when the question opens, since the asker
    // may close in between.
    data.confirmCallback = [owner, onConfirm = std::move(onConfirm)](const Args&) {
        if (owner.alive()) onConfirm();
    };
    data.otherValue = ToNumber(tips);
    Remind(std::move(data));
}

}  // namespace ombrix
