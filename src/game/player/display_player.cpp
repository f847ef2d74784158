#include "game/player/display_player.h"

#include "game/net/records/social_records.h"
#include "game/player/player_unit.h"

namespace ombrix {

DisplayPlayer::DisplayPlayer(const StDisplayPlayer& record)
    : playerID(record.id),
      name(record.name),
      troopsName(record.troopsName),
      partnerName(record.partnerName),
      job(record.job),
      sex(record.sex),
      vipLevel(record.vipLevel),
      level(record.level),
      fightPower(record.fightPower),
      titleID(record.titleID) {
    for (const StNumericalUpData& entry : record.numericals) {
        numericals[NumericalKey(entry.type, entry.subtype)] = entry.value;
    }
    for (const StEquipData& entry : record.equips) {
        if (ItemPtr item = ItemContainer::CreateOtherItem(entry.equipData)) equips[entry.gridType] = std::move(item);
    }
}

u32 DisplayPlayer::GetNumerical(NumericalType type, Subtype subtype) const {
    return numericals.Get(NumericalKey(type, subtype));
}

}  // namespace ombrix
