#pragma once

#include <optional>
#include <vector>

#include "game/data/data_config_extra_factory.h"
#include "game/types/panel_enum.h"
#include "host/ui/view.h"

namespace ombrix {

/// A collection card, as far as the main player has raised it. Level 1 activates it; its stars begin at level 2.
class IllustrationCard {
public:
    /// Nothing for an id that the item table does not have.
    static std::optional<IllustrationCard> Find(u32 id);
    /// In table order.
    static std::vector<IllustrationCard> OfClass(TuJianType type);

    u32 id() const { return _item->id; }
    TuJianType type() const { return static_cast<TuJianType>(_item->subType); }
    u32 level() const { return _level; }
    bool isActive() const { return _level != 0; }
    bool hasStars() const { return _level > 1; }
    /// Not yet activated, but in the bag.
    bool CanActivate() const;

    /// What the card gives at its level, and what the next one costs; null beyond the table.
    const DCNumericalEx* starRow() const { return RowAt(_level); }
    const DCNumericalEx* nextRow() const { return RowAt(_level + 1); }
    const OmbrixDataFunc& ownAttributes() const;
    i64 ownPower() const;
    /// With that of its level.
    i64 power() const;

    /// The picture, name and class on an "IllustrationItem". The picture stays loaded until `owner` closes.
    void ShowFace(ui::View widget, bool isLit, PanelEnum owner) const;
    void ShowStars(ui::View widget) const;
    static void ShowPower(ui::View label, i64 power);

private:
    explicit IllustrationCard(const DCItem& item);
    const DCNumericalEx* RowAt(u32 level) const;

    const DCItem* _item;
    u32 _level;
};

}  // namespace ombrix
