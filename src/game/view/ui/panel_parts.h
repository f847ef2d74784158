#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/types/panel_enum.h"
#include "game/types/remind_data.h"
#include "game/types/text_id.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/view.h"

// The small arrangements of widgets that recur from panel to panel. Whole item cells, reward grids and the standard
// attribute lines are `GameHelper`'s.
namespace ombrix {

/// How a price reads beside its icon.
struct CostLook {
    /// The amount in the lacking colour while the player holds less than it.
    bool markLacking = false;
    /// The number shown, where it is not the cost's own count (a list price beside the selling price's icon).
    std::optional<u64> amount;
};

/// A price: its small icon, and its amount in plain digits, coloured as `look` asks. Every window that
/// shows what something costs shows it through here; a template places the pair with the theme's `Price` piece.
void ShowCost(ui::View icon, ui::View amount, const ConfigCapital& cost, const CostLook& look = {});
/// Whether the player holds as much as the cost.
bool CanPay(const ConfigCapital& cost);
/// The same price paid in the money that its subtype names, for rows that give a money by its subtype alone.
ConfigCapital AsMoney(const ConfigCapital& cost);
/// A material: its small icon, and "have/need" in the colour of enough or of lacking. The count follows the bag and
/// the moneys for as long as the label shows it (`FollowHoldings`).
void ShowMaterial(ui::View icon, ui::View count, const ConfigCapital& material);
/// Keeps a label that shows what the player holds as `text` words it: each item or money update writes it again, so
/// that a count shown beside a cost does not wait for the step's own update, which comes only with a step. Writing
/// the label otherwise, or showing another count in it, ends the following.
void FollowHoldings(ui::View label, std::function<std::string()> text);
/// How many of an item the main player holds in a bag; none without a main player.
u32 HeldCount(u32 itemID, ItemContainerType bag = ItemContainerType::ItemBag);
/// Only the pictures of a cell: the quality frame on the node itself and the icon on its child.
void ShowItemIcon(ui::View cell, const ConfigCapital& capital, std::string_view icon = "ItemIcon");
void ShowItemIcon(ui::View cell, u32 itemID, std::string_view icon = "ItemIcon");

/// One line for each attribute, its name in the neutral colour and its plain value in that of enough; rows are reused.
void FillAttrLines(NodeRef list, const AttrMap& attrs, std::string_view item = "AttrLabel");

/// One line for each way to obtain an item. Those that name a panel are links, which close the open windows.
void FillOutputLinks(NodeRef list, u32 itemID);

/// Puts a picture of UI/Textures on a texture widget; it is released when `owner` closes.
void ShowTexture(ui::View widget, std::string_view name, PanelEnum owner);
/// Gives a card's child "Bg", which hangs from its top edge, another height, and keeps the card centred.
void ResizeCard(ui::View card, int height);
/// Makes a marker bob between two heights, a quarter second after it appears. A marker that bobs already goes on as
/// it is, so that redrawing does not make it wander.
void Bob(Ref<Node> mark, float fromY, float toY);
/// Descriptions spell a line break as a backslash and an 'n'.
std::string WithLineBreaks(std::string text);

/// Whether a role or a pet may be called so. If not, a notice says why; `wrongLength` is the one about the length.
bool CheckNewName(std::string_view name, TextId wrongLength);
/// Leads to the first-recharge offer while that is still to be had, else to the recharge panel.
void OpenRecharge();

/// Opens the reminder panel.
void Remind(RemindData data);
/// Asks a question; `onConfirm` may run after the asker has closed. With `tips` the player is offered not to be asked
/// again.
void Confirm(std::string question, std::function<void()> onConfirm, IsTipsType tips = IsTipsType::None);
/// The same, but `onConfirm` is skipped once `owner` is gone.
void Confirm(Owner owner, std::string question, std::function<void()> onConfirm, IsTipsType tips = IsTipsType::None);

}  // namespace ombrix
