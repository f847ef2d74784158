#pragma once

#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/item_records.h"
#include "host/scene/ref.h"

namespace ombrix {

/// Short notices inside the broadcast panel, which is opened on demand: texts and gains that float up from the middle
/// of the screen, and horn messages that scroll across it one after another.
class BroadcastManager : public OmbrixSingleton<BroadcastManager> {
public:
    /// Floats a line of text. `color` is six hex digits. Notices always start from the middle, whatever `isMousePos`.
    void AddBroadcast(std::string_view text, bool isMousePos = true, std::string_view color = {});

    /// Announces a gain, unless its trigger is one that has a display of its own.
    void CheckItemTrigger(TriggerType trigger, u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality);
    /// Announces a gain, unless the screen is already full of notices.
    void AddItemBroadcast(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality);
    /// Announces a batch with like gains added up, then raises `UpdateMoney` for the last money in it.
    void AddItemListBroadcast(const std::vector<BroadcastCapitalData>& list);

    void AddHornBroadcast(std::string_view msg);
    /// Drops the horn message that is scrolling and starts the next.
    void RefreshBroadcast();

private:
    bool FindFontTipsGroup();
    void AddTweenObject(Node& item);
    void TweenObjectMoveSpot();
    static void RemoveBroadcast(Ref<Node> item);
    void AddHornTweenObject(Node& item);
    void RemoveHornBroadcast(Ref<Node> item);

    Ref<Node> _fontTipsGroup;
    Ref<Node> _hornGroup;
    Ref<Node> _hornItemGroup;
};

/// Short form of the call that is made everywhere: `AddBroadcast(TextOf(kSoldOut));`
inline void AddBroadcast(std::string_view text) {
    BroadcastManager::Inst().AddBroadcast(text);
}

}  // namespace ombrix
