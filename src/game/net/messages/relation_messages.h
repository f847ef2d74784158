#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/net/records/social_records.h"
#include "game/types/player_enums.h"

// Main protocol `Player`: marriage, mentors and apprentices, flowers and red packets.
namespace ombrix {

struct C2SMarriageProposalMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MarriageProposal);

    u32 targetID = 0;
    bool isWife = false;
    u8 type = 0;  ///< The wedding grade, from 1.

    void Fields(auto& io) { io(targetID, isWife, type); }
};

struct C2SResponseProposalMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ResponseProposal);

    u32 targetID = 0;
    bool agree = false;

    void Fields(auto& io) { io(targetID, agree); }
};

/// Sends a wedding gift.
struct C2SGiveWeddingMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::GiveWedding);

    u32 marriageID = 0;
    u8 type = 0;  ///< The gift, from 1.

    void Fields(auto& io) { io(marriageID, type); }
};

/// Asks who is looking for a mentor.
struct C2SLookForMentorMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::LookForMentor);
};

/// Invites a player into a mentor relation.
struct C2SRecruitNotifyMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::RecruitNotify);

    u32 targetID = 0;

    void Fields(auto& io) { io(targetID); }
};

struct C2SResponseRecruitMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ResponseRecruit);

    u32 targetID = 0;
    bool agree = false;

    void Fields(auto& io) { io(targetID, agree); }
};

/// A proposal to the role.
struct S2CMarriageProposalMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MarriageProposal);

    u32 playerID = 0;
    JobType job{};
    SexType sex{};
    std::string name;
    u16 level = 0;
    u32 fightPower = 0;
    u8 type = 0;  ///< The wedding grade.

    void Fields(auto& io) { io(playerID, job, sex, name, level, fightPower, type); }
};

/// The spouse's card.
struct S2CMarriagePartnerDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MarriagePartnerData);

    std::string name;
    JobType job{};
    SexType sex{};
    u8 flyUpLevel = 0;
    u16 titleID = 0;
    u16 weaponShowID = 0;
    u16 mountShowID = 0;
    u16 guardingShowID = 0;
    u16 fashionShowID = 0;

    void Fields(auto& io) {
        io(name, job, sex, flyUpLevel, titleID, weaponShowID, mountShowID, guardingShowID, fashionShowID);
    }
};

/// An invitation to a wedding.
struct S2CInvitationCardsMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::InvitationCards);

    u32 marriageID = 0;
    std::string name1;
    JobType job1{};
    SexType sex1{};
    std::string name2;
    JobType job2{};
    SexType sex2{};
    u8 type = 0;  ///< The wedding grade.

    void Fields(auto& io) { io(marriageID, name1, job1, sex1, name2, job2, sex2, type); }
};

struct S2CLookForMentorListMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::LookForMentorList);

    std::vector<StLookForMentorData> datas;

    void Fields(auto& io) { io(Counted<u16>(datas)); }
};

/// The role received flowers.
struct S2CGiveFlowerMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::GiveFlower);

    u16 itemID = 0;
    u16 count = 0;

    void Fields(auto& io) { io(itemID, count); }
};

struct S2CPartnerLoginMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::PartnerLogin);

    JobType job{};
    SexType sex{};

    void Fields(auto& io) { io(job, sex); }
};

struct S2CUpdateHouseExpMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateHouseExp);

    std::vector<u32> partnerUpgradeTimes;  ///< One date per upgrade of the house; 0 has none.

    void Fields(auto& io) { io(Counted<u16>(partnerUpgradeTimes)); }
};

/// A player invites the role into a mentor relation.
struct S2CRecruitNotifyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RecruitNotify);

    u32 playerID = 0;
    std::string name;
    u16 level = 0;

    void Fields(auto& io) { io(playerID, name, level); }
};

struct S2CUpdateLookForMentorMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateLookForMentor);

    bool remove = false;
    u32 playerID = 0;
    std::string name;
    u16 level = 0;

    void Fields(auto& io) { io(remove, playerID, name, level); }
};

/// The card of the role's mentor or apprentice.
struct S2CMentorOrPupilDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MentorOrPupilData);

    u32 playerID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u8 flyUpLevel = 0;
    u16 titleID = 0;
    u16 weaponShowID = 0;
    u16 mountShowID = 0;
    u16 guardingShowID = 0;
    u16 fashionShowID = 0;
    u16 wingShowID = 0;
    std::vector<StMentorOrPupilTask> tasks;

    void Fields(auto& io) {
        io(playerID, name, job, sex, level, flyUpLevel, titleID, weaponShowID, mountShowID, guardingShowID,
           fashionShowID, wingShowID, Counted<u8>(tasks));
    }
};

struct S2CSyncPupilDataTaskMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncPupilDataTask);

    u32 playerID = 0;
    u16 taskID = 0;
    u8 value = 0;

    void Fields(auto& io) { io(playerID, taskID, value); }
};

/// A red packet flies across the screen.
struct S2CRechargeRedPacketMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RechargeRedPacket);

    u16 redPacketID = 0;
    std::string name;  ///< Who paid for it.

    void Fields(auto& io) { io(redPacketID, name); }
};

/// The role opened a red packet.
struct S2COpenRechargeRedPacketMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::OpenRechargeRedPacket);

    u16 redPacketID = 0;
    std::string name;
    u16 value = 0;

    void Fields(auto& io) { io(redPacketID, name, value); }
};

}  // namespace ombrix
