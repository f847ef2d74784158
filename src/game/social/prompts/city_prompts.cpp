// The red dots of the lone buttons of the main screen and the main city.

#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using P = PromptType;

/// Under `FriendCorrelation`.
constexpr u32 kGiftsReceivedToday = 0;
/// The row of the treasure draws that prices the taming of a beast.
constexpr u32 kTamingPrice = 3701;

bool ExchangeMoney() {
    const u32 limit = PlayerManager::GetVipPrivilege(PrivilegeType::MoneyExchangeCount, MainPlayer()->vipLevel());
    const DCConstant* price = DataConfigFactory::GetConstant(ConstantType::ChangeMoneyID);
    // The VIP level sets the limit: with a limit of 10, the tenth exchange puts out the dot. The
    // price must be present before its text is parsed below.
    if (!price || Misc(MiscType::ExchangeMoneyCount) >= limit) return false;

    OmbrixDataFunc cost;
    // A price that cannot be parsed leaves the dot dark, because the bags are asked only after a
    // successful parse.
    return cost.Parse(ConfigType::Capital, price->str) && Bags().CheckItem(cost.GetCapital(), false);
}

// Lit until the worship mask is set. The WorshipReward row of the trigger table has this evaluated
// again when the mask changes.
bool Ranking() {
    return OpenFunction(OpenFuncType::RankList) &&
           !Has(NumericalType::NumericalMask, NumericalMaskSubType::WorshipReward);
}

bool Mail() {
    return std::ranges::any_of(MailManager::Inst().GetAllMail(), [](const auto& entry) {
        const MailData& mail = *entry.second;
        // Either reason is enough, so a mail that has been read still counts while HaveAttachGet
        // holds.
        return mail.CheckFlag(MailFlag::UnRead) || mail.HaveAttachGet();
    });
}

bool FansTab() {
    const u32 received = MainNumerical(NumericalType::FriendCorrelation, kGiftsReceivedToday);
    // At the daily limit waiting gifts no longer count, and the list of fans need not be searched.
    if (received >= GameConstant::GetValue(ConstantType::MaxGetCount)) return false;
    return std::ranges::any_of(FriendManager::Inst().GetFriendList(FriendType::Fans),
                               [](const auto& fan) { return fan.second->giveStatus == FriendGiveType::CanGet; });
}

/// Lit until the day's first draw.
Condition TreasurePrompt(MiscType draws) {
    // The counter's name is captured by value, since the condition outlives this call.
    return [draws] { return Misc(draws) == 0; };
}

bool XiangFuShenShou() {
    const DCDynamicEx* price = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::Treasure, kTamingPrice);
    // A missing price row leaves the dot dark and keeps the null pointer from being read.
    return price && IsHeld(price->firstCapitals.GetCapital());
}

const Conditions kConditions{
    {P::ExchangeMoney, ExchangeMoney},
    {P::Ranking, Ranking},
    {P::Mail, Mail},
    {P::FansTab, FansTab},
    {P::EquipMall, WhileOpen(OpenFuncType::EquipMall, [] { return !Bags().GetOrangeEquipDic().empty(); })},
    {P::Treasure, TreasurePrompt(MiscType::Treasure)},
    {P::ZhaoLing, TreasurePrompt(MiscType::SummonSoulBoy)},
    {P::SkyGodComing, TreasurePrompt(MiscType::TianShenJiangLin)},
    {P::XingJunLinShi, TreasurePrompt(MiscType::XingJunLinShi)},
    {P::XiangFuShenShou, XiangFuShenShou},
    {P::LookMaster, [] { return !MainPlayer()->recruitNotifylist().empty(); }},
};

}  // namespace

}  // namespace ombrix::prompt
