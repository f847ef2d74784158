// Draw and fight records, other players' profiles, and the role's own name.

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/messages.h"
#include "game/player/display_player.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kNameChanged{345};

/// Null for a type that has no record class.
std::shared_ptr<RecordData> MakeRecord(RecordType type, u16 subType, const StRecordData& row) {
    // CreateRecord may give null, so Init runs behind the check and both callers have to test the
    // result.
    const auto record = PlayerManager::CreateRecord(type, subType);
    if (record) record->Init(row.names, row.values, row.rewards);
    return record;
}

}  // namespace

// Rows without a record class are skipped one by one. SetRecords is still called if none are left,
// so an empty reply hands over an empty list.
void PlayerMsgRecver::OnQueryRecordMsg(const S2CQueryRecordMsg& msg) {
    RecordList records;
    for (const StRecordData& row : msg.records) {
        if (const auto record = MakeRecord(msg.type, msg.subType, row)) records.push_back(record);
    }
    // The event carries the type and subtype but not the rows, so the list has to be stored before
    // the dispatch. After the move, `records` must not be read again.
    PlayerManager::Inst().SetRecords(msg.type, msg.subType, std::move(records));
    Dispatch<EventTypes::QueryRecord>(msg.type, msg.subType);
}

void PlayerMsgRecver::OnAddRecordMsg(const S2CAddRecordMsg& msg) {
    const auto record = MakeRecord(msg.type, msg.subType, msg.record);
    // An unknown type ends here, with no event sent.
    if (!record) return;
    PlayerManager::Inst().UpdateRecord(record);
    Dispatch<EventTypes::AddRecord>(msg.type, msg.subType, record);
}

void PlayerMsgRecver::OnQueryPlayerMsg(const S2CQueryPlayerMsg& msg) {
    if (MainPlayer()) Dispatch<EventTypes::SuccessQueryPlayer>(std::make_shared<DisplayPlayer>(msg.data));
}

void PlayerMsgRecver::OnPlayerGameSatusMsg(const S2CPlayerGameSatusMsg& msg) {
    // Passes the id and the online flag straight on, and needs no main player for it.
    Dispatch<EventTypes::WhisperPlayer>(msg.playerID, msg.online);
}

void PlayerMsgRecver::OnChangeNameMsg(const S2CChangeNameMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // ChangeNameEvent carries no name, so the player is renamed before it goes out.
    player->SetName(msg.name);
    player->UpdateName(msg.name);
    AddBroadcast(TextOf(kNameChanged));
    ClosePanel(PanelEnum::PlayChangeNamePanel);
    Dispatch<EventTypes::ChangeNameEvent>();
}

}  // namespace ombrix
