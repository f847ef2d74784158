// The role's numerical values, and all that follows from a change of one.
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/gains.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/platform_manager.h"
#include "game/net/records/player_records.h"
#include "game/player/player_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kTotemResonance{193};
constexpr TextId kAscensionFailed{723};
constexpr TextId kMentorFound{819};
constexpr TextId kPupilFound{820};
// Each of these has two parts: by the player's own doing, and by the other side's.
constexpr TextId kMentorLeft{800};
constexpr TextId kPupilLeft{801};
constexpr TextId kGraduated{828};

constexpr u16 kTotemResonanceSubtype = 100;
constexpr u64 kBonusPerResonance = 10;
/// A spirit child's slot travels as slot * 1000 + level.
constexpr u32 kSlotFactor = 1000;
/// A new apprentice's card comes in a message of its own, right behind the id.
constexpr u32 kPupilCardDelay = 200;

/// One value on its way into the store.
struct Change {
    // A reference, so a Change must not outlive the handler's hold on the player. This is why the
    // pupil timer captures the place alone.
    PlayerUnit& player;
    TriggerType trigger;
    NumericalType type;
    Subtype subtype;
    // The value in the store when the message arrived, which stays readable here after Store has
    // replaced it.
    u32 before;
    u32 value;

    void Store() const { player.SetNumerical(type, subtype, value); }
    // Only sends a request and changes nothing on the role itself. The look is redrawn when a
    // ShowSkin value arrives and AfterStoring calls RedrawLook.
    void Wear(u32 look) const { PlayerMsgSender::UpdateNumerical(NumericalType::ShowSkin, type, look); }
};

// Takes the full 64-bit experience, not the shortened value in a Change. Only a rise is a gain,
// and the test keeps the subtraction from wrapping: 900 to 1500 reports 600, while a fall is
// stored without a report.
void SetExp(PlayerUnit& player, u64 exp, TriggerType trigger) {
    if (exp > player.exp()) {
        const Gain gain(0, 0, CapitalType::Numerical, exp - player.exp(), EquipQuality::Purple, trigger);
        // AnnounceGain is the fallback for when SummarizeGain returns false.
        if (!SummarizeGain(gain)) AnnounceGain(gain);
    }
    player.SetExp(exp);
    Dispatch<EventTypes::UpdateExp>();
}

void SetLevel(PlayerUnit& player, u32 level) {
    // The level is set first, so that the equipment comparison, the listeners and the prompts
    // which follow work with the new one.
    player.SetLevel(level);
    player.itemContainer().UpdateAllBetterEquip();
    Dispatch<EventTypes::UpdateLevel>();
    UpdatePrompt(PromptType::SkillTab);
    PromptManager::Inst().LevelUpdatePrompt();
    SoundManager::Inst().Play(SoundGroup::UI, SoundType::LevelUp);
    player.SetLevelUpTime(OmbrixTime::timestamp());
    PlatformManager::Inst().Report(OmbrixReportType::LevelUp);
}

// Level and experience share this path because both end in the same event.
void SetVip(const Change& change) {
    if (change.type == NumericalType::VIPExp) {
        change.player.SetVipExp(change.value);
    } else {
        change.player.SetVipLevel(change.value);
    }
    Dispatch<EventTypes::UpdateVip>();
}

void ShowFightPower(i32 before, i32 after) {
    if (after > before) {
        // A rise while the panel is already showing is sent to it as an event, so that it isn't
        // opened a second time. A fall opens nothing and leads only to the update event.
        if (HasPanelOpened(PanelEnum::FightPowerJumpPanel)) {
            Dispatch<EventTypes::FightPowerJump>(before, after);
        } else {
            OpenPanel(PanelEnum::FightPowerJumpPanel, {before, after});
        }
    }
    Dispatch<EventTypes::UpdateFightPower>();
}

/// A growth line has reached another stage.
void Advance(const Change& change, bool hasLook) {
    // Only a climb is heard: 3 to 4 plays the sound, 4 to 3 doesn't, but either way a line with a
    // look asks to wear the new stage.
    if (change.value > change.before) SoundManager::Inst().Play(SoundGroup::UI, SoundType::UpgradeStage);
    // Stage 0 has nothing to wear, and lines without a look stop after the sound.
    if (change.value == 0 || !hasLook) return;
    change.Wear(change.value);
    change.player.itemContainer().UpdateAllBetterEquip();
}

// For ShowSkin the subtype is itself a numerical type, naming the line whose look has changed,
// just as Wear sends it. A mount touches the most: the shape, the title and the AI are all
// renewed. Lines not named here redraw nothing.
void RedrawLook(PlayerUnit& player, Subtype line) {
    if (line == NumericalType::MountLevel) {
        player.UpdateShape();
        player.UpdateTitle();
        player.StartAI();
    } else if (line == NumericalType::WingLevel || line == NumericalType::GodWeaponLevel ||
               line == NumericalType::GuardingLevel || line == NumericalType::GodSoul) {
        player.UpdateShape();
    } else if (line == NumericalType::TitleLevel) {
        player.UpdateTitle();
    } else if (line == NumericalType::FashionLevel) {
        player.UpdateFashion();
    }
}

/// A new title or fashion is put on, and one that has expired is taken off.
void Dress(const Change& change, u32 worn) {
    // Here the subtype is the title or fashion and the value says whether it is held, unlike in
    // Advance, where the value is the look. If title 12 comes with 1, 12 is put on; if it comes
    // with 0, the title is taken off only if 12 is the one worn.
    if (change.value != 0) {
        change.Wear(change.subtype);
    } else if (change.subtype == worn) {
        change.Wear(0);
    }
}

// Runs from a timer, so the player is fetched anew and may be gone by then. If the pupil's card
// still isn't there, nothing is announced, as there is no name to show.
void AnnouncePupil(MentorAndPupiltype place) {
    const Ref<PlayerUnit> player = MainPlayer();
    const MentorOrPupilPtr pupil = player ? player->GetMentorOrPuilData(place) : nullptr;
    if (pupil) AddBroadcast(TextOf(kPupilFound, pupil->name));
}

void AnnounceRelation(const Change& change) {
    // The player can end a relation only in this panel.
    const bool byOther = !HasPanelOpened(PanelEnum::ShiTuPanel);
    const auto place = change.subtype.As<MentorAndPupiltype>();
    if (place == MentorAndPupiltype::MentorID) {
        // An id other than 0 is a new mentor. At 0 the trigger tells a broken relation from a
        // graduation, and with other triggers the loss passes without a broadcast.
        if (change.value != 0) {
            AddBroadcast(TextOf(kMentorFound));
        } else if (change.trigger == TriggerType::CancelRelationship) {
            AddBroadcast(TextPart(kMentorLeft, byOther));
        } else if (change.trigger == TriggerType::Apprenticeship) {
            AddBroadcast(TextPart(kGraduated, byOther));
        }
    } else if (place == MentorAndPupiltype::BigPupil || place == MentorAndPupiltype::LittlePupil) {
        if (change.value != 0) {
            // The place is captured by value, because the Change is gone when the timer fires. The
            // last argument makes it fire once.
            TimerManager::Inst().AddListener([place] { AnnouncePupil(place); }, kPupilCardDelay, 1);
        } else {
            AddBroadcast(TextPart(kPupilLeft, byOther));
        }
    }
    // Reached for all places and triggers, including those that broadcast nothing.
    UpdatePrompt(PromptType::ShiTu);
}

/// The treasure box holds one prize; while it has openings left, the player may try for another.
void OfferBoxPrize(u32 prize, u32 openingsLeft) {
    if (prize == 0) return;
    if (openingsLeft != 0) {
        OpenPanel(PanelEnum::XianShanBoxSelectPanel);
    } else {
        OpenPanel(PanelEnum::XianShanBoxRewardPanel, {prize});
    }
}

/// The best arena place held so far, the new one included: 1 is the best and 0 is no place. The place before the
/// change alone would show a best place worse than the current one after every climb.
u32 BestRank(const Change& change) {
    // Zeros are skipped, or "no place" would win as the lowest number. A history of 10, a place of
    // 50 before and 20 now give 10; with no history the same change gives 20; three zeros give 0.
    u32 best = 0;
    for (const u32 rank : {change.player.arenaHistoryRank(), change.before, change.value}) {
        if (rank != 0 && (best == 0 || rank < best)) best = rank;
    }
    return best;
}

/// What is to happen while the store still holds the old value.
void BeforeStoring(const Change& change) {
    switch (change.type) {
        case NumericalType::FightPower:
            // Only subtype 0 is shown as the role's fight power; others go straight to the store.
            if (change.subtype == 0u) ShowFightPower(static_cast<i32>(change.before), static_cast<i32>(change.value));
            break;
        case NumericalType::EscortsRelated:
            // Only the step from a running end time to 0 counts as the end of an escort; a start,
            // or a 0 sent again, is passed over. The stored result is cleared before the event, so
            // listeners no longer find it.
            if (change.subtype != EscortsSubType::EndTime || change.before == 0 || change.value != 0) break;
            PlayerManager::Inst().ClearEscortCompleteData();
            Dispatch<EventTypes::EscortCompleteReward>();
            break;
        case NumericalType::MiscNumerical:
            if (change.subtype == MiscType::ArenaRank) change.player.SetArenaHistoryRank(BestRank(change));
            // The last opening has been used up, so the prize already in the store is final.
            // Passing 0 openings makes OfferBoxPrize show it as the reward instead of offering a
            // choice.
            if (change.subtype == MiscType::XianShanBox && change.value == 0) {
                OfferBoxPrize(change.player.GetNumerical(change.type, MiscType::XianShanAcquared), 0);
            }
            break;
        default: break;
    }
}

// Runs once the store holds the new value, so the player's methods called here can read it. The
// old value is still at hand in the Change.
void AfterStoring(const Change& change) {
    using enum NumericalType;
    const auto& [player, trigger, type, subtype, before, value] = change;
    switch (type) {
        case MountLevel:
        case WingLevel:
        case GodWeaponLevel:
        case GuardingLevel:
        case FaZhenLevel:
        case XianWeiLevel:
        case TongLingLevel:
        case ShouHunLevel:
        case HuaNianLevel:
        // These lines have a look that follows the stage, so they ask to wear it.
        case LingQiLevel: Advance(change, true); break;
        case XianLvLevel:
        case PetLevel:
        // No look goes with these stages, so a climb only plays the sound.
        case SoulBoyLevel: Advance(change, false); break;
        case ShowSkin: RedrawLook(player, subtype); break;
        case TitleLevel: Dress(change, player.titleID()); break;
        case FashionLevel: Dress(change, player.GetChosenLook(FashionLevel)); break;
        case BattleInSetting1: player.UpdateFollower(subtype.As<NumericalType>(), value); break;
        // A value of 5003 means slot 5 at level 3. The item is null because this message brings
        // only the level; the item itself comes through OnEquipItemMsg, which passes level 0 in
        // turn.
        case SoulBoyYuHun: player.UpdateYuhunData(subtype, value / kSlotFactor, nullptr, value % kSlotFactor); break;
        case SoulBoyYuLing: player.UpdateYulingData(subtype, value / kSlotFactor, value % kSlotFactor); break;
        case MentorAndPupilData: AnnounceRelation(change); break;
        case PassLevelWaveCount: BattleManager::Inst().UpdateAutoChallenge(); break;
        case ClientSaveValues:
            // Not scaled back from thousandths: an accepted speed is saved again, and would echo for ever.
            if (subtype != ClientSaveType::BattleoubleSpeed) break;
            BattleManager::Inst().SetBattleSpeed(static_cast<float>(value));
            break;
        case XuanNvFeiShengLevel:
            // Only the third stage leads to a new comparison of the equipment.
            if (subtype == XuanNvFeiShengStage::Stage3) player.itemContainer().UpdateAllBetterEquip();
            break;
        case TotemLevel:
            if (subtype != kTotemResonanceSubtype || value == 0) break;
            // Resonance 4 is announced with a bonus of 40.
            AddBroadcast(TextOf(kTotemResonance, value, value * kBonusPerResonance));
            break;
        case MarriageData:
            // Only the loss of the partner is handled here: the partner's data is dropped when the
            // id becomes 0.
            if (subtype == MarriageSubtype::MarriagePartnerID && value == 0) player.SetMarriageTargetPlayer(nullptr);
            break;
        case TodayRuleEntered:
            if (trigger == TriggerType::Rapid) UpdatePrompt(PromptType::BaShiYiNanTab);
            break;
        default: break;
    }
}

}  // namespace

void PlayerMsgRecver::OnUpdateNumericalMsg(const S2CUpdateNumericalMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // The old value has to be read here, before anything is stored. The new one is cut to 32 bits,
    // so experience is passed on below from the message itself.
    const Change change{.player = *player,
                        .trigger = msg.trigger,
                        .type = msg.type,
                        .subtype = msg.subtype,
                        .before = player->GetNumerical(msg.type, msg.subtype),
                        .value = static_cast<u32>(msg.value)};
    if (msg.type == NumericalType::MiscNumerical && change.subtype == MiscType::XianShanAcquared) {
        // The prize is stored before it is offered, since the choice panel is opened without
        // arguments. Whether a choice remains depends on the openings in the store; if they run
        // out later, BeforeStoring offers the prize again as final.
        change.Store();
        OfferBoxPrize(change.value, player->GetNumerical(msg.type, MiscType::XianShanBox));
        return;  // neither the red dots nor the panels hear of the prize
    }

    // Experience, level and VIP standing live in the role's record, not in the store.
    if (msg.type == NumericalType::Exp) {
        SetExp(*player, msg.value, msg.trigger);
    } else if (msg.type == NumericalType::Level) {
        SetLevel(*player, change.value);
    } else if (msg.type == NumericalType::VIPExp || msg.type == NumericalType::VIPLevel) {
        SetVip(change);
    } else if (msg.type == NumericalType::XuanNvFeiShengLevel && msg.value == 0) {
        // A value of 0 is taken as a failed attempt and not as a level, so it is not stored and
        // the level reached before stands.
        AddBroadcast(TextOf(kAscensionFailed));
    } else {
        // The order matters: the first step may read other values and the old one from the store,
        // and the last relies on the new one being there.
        BeforeStoring(change);
        change.Store();
        AfterStoring(change);
    }
    // All the branches above meet here, so experience, level and VIP changes, and even a failed
    // ascension, also reach the prompts and the general event.
    PromptManager::Inst().UpdateNumericalPrompt(msg.type, msg.subtype);
    Dispatch<EventTypes::UpdateNumerical>(msg.type, change.subtype);
}

void PlayerMsgRecver::OnUpdateTimeNumericalsMsg(const S2CUpdateTimeNumericalsMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // A duration of 0 ends the limit. Otherwise an existing limit is changed in place through the
    // pointer, so that a renewal doesn't add a second entry for the same type and subtype. The
    // event follows in all three cases.
    if (msg.durationTime == 0) {
        player->ClearNumericalTimeLimit(msg.type, msg.subType);
    } else if (TimeLimitData* limit = player->GetNumericalTimeLimit(msg.type, msg.subType)) {
        limit->createTime = msg.createTime;
        limit->durationTime = msg.durationTime;
    } else {
        player->AddTimeLimitData({msg.type, msg.subType, msg.createTime, msg.durationTime});
    }
    Dispatch<EventTypes::UpdateTimeLimit>(msg.type, Subtype(msg.subType));
}

}  // namespace ombrix
