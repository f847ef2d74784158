/*
 * Builds the fixed forest of red-dot nodes and finds the root under which a requested type stands.
 * Small functions return one branch each, Roots gathers them into a list, and the helpers at the
 * top set the flags that say how a node takes part in a sweep. A type written bare inside the
 * braces becomes a leaf through the implicit constructor. The nodes hold neither the lit values
 * nor the checks; they only give the shape and the rules for passing a dot upwards. PromptRootOf
 * keeps one forest for all its callers.
 */
#include "game/social/prompts/prompt_tree.h"

#include <algorithm>

namespace ombrix {
namespace {

using P = PromptType;
using F = OpenFuncType;

PromptNode Group(PromptType type, std::vector<PromptNode> children) {
    return {type, std::move(children)};
}

// The gate covers the whole branch. A child needs one of its own only where it opens by another
// function, as Totem does inside MainCity; both must then be open before its tabs can change.
PromptNode Gated(PromptType type, OpenFuncType gate, std::vector<PromptNode> children) {
    PromptNode node(type, std::move(children));
    node.gate = gate;
    return node;
}

/// Evaluated with its parent, without lighting it.
PromptNode Aside(PromptNode node) {
    // The node comes by value, so the flag is set on a copy and the helpers can be nested, as in
    // OnRequest(Aside(...)).
    node.lightsParent = false;
    return node;
}

/// Left out when an ancestor is requested.
PromptNode OnRequest(PromptNode node) {
    // lightsParent is not touched, so a node that a sweep leaves out can still light its parent
    // with the value it last had.
    node.joinsSweeps = false;
    return node;
}

/// Requesting it merely sums up its children's last values.
PromptNode Summary(PromptNode node) {
    // Only a request for this very type stops short. One for an ancestor still goes on down to the
    // children.
    node.startsSweep = false;
    return node;
}

// clang-format off
PromptNode PlayerTab() {
    // The gates sit on single branches because these open by different functions. Within ShenHun,
    // a locked GodSoul freezes ShenHunTab and ShenHunShape, while ShenQiTab goes on changing.
    return Summary(Group(P::PlayerTab, {
        Gated(P::GodEquip, F::GodEquip,
              {P::GodEquipCuiLianTab, P::GodEquipZhuLingTab, P::GodEquipBingHunTab, P::TaoZhuangTab}),
        Gated(P::FaBao, F::FaBao, {P::FaBaoTab, P::FaBaoShengJiTab, P::FaBaoDaZaoTab, P::FaBaoFenJieTab}),
        Gated(P::Fashion, F::Fashion, {P::FashionTab, P::TitleTab}),
        Group(P::Guarding, {P::GuardingTab, P::GodWeaponTab}),
        Gated(P::JinMai, F::JingMai, {P::DanYaoTab, P::JinMaiTab, P::FuWenTab}),
        Group(P::ShenHun, {Gated(P::ShenHunTab, F::GodSoul, {P::ShenHunShape}), P::ShenQiTab}),
    }));
}

PromptNode DailyTask() {
    // ExperienceTab has a condition of its own, a claimable activity task, next to its three
    // children.
    return Gated(P::DailyTask, F::DailyTask, {
        Summary(Group(P::ExperienceTab, {P::Experience, P::ResourceFind, P::ExperienceFind})),
        P::MaskTaskTab,
        P::PingDingAnBangTab,
        P::XianWeiTab,
    });
}

PromptNode TroopsPrompt() {
    // A sweep evaluates all four children of the hall, but only TroopsGuard and TroopsBoss can
    // light it. The dots of the map and the war stay on their own nodes.
    return Gated(P::Troops, F::Troops, {
        Group(P::TroopsHallTab, {Group(P::TroopsGuard, {P::TroopsGroudTab, P::TroopsDailyReward}),
                                 Aside(P::TroopsMap), P::TroopsBoss, Aside(P::TroopsWar)}),
        P::TroopsPassTab,
        P::TroopsSkillTab,
        P::TroopsOrchardTab,
    });
}

PromptNode MainCity() {
    // The last four entries are skipped when MainCity is swept and wait for a request by their own
    // type. Friend, Boss and Arena are swept with the rest, yet their dots do not reach MainCity.
    return Gated(P::MainCity, F::MainCity, {
        P::Mail,
        Aside(Group(P::Friend, {P::FansTab})),
        Gated(P::Totem, F::Totem, {P::TotemTab, P::TotemZhenLingTab, P::ZhenLingTab, P::ZhenQiTab}),
        Gated(P::MingGe, F::MingGe, {P::MingGeTab}),
        P::EquipMall,
        Gated(P::CopyMap, F::MaterialCopymap, {P::MaterialTab, P::CangBaoTuTab, P::LingLongBaoTaTab,
                                               P::YongChuangTianYaTab, P::XiangYaoChuMoTab, P::XingXiuHuanJingTab}),
        P::GrowthPackage,
        P::XiangFuShenShou,
        Aside(Group(P::Boss, {P::GeRenBossTab, P::QuanMinBossTab, P::YeWaiBossTab, P::ZhiZunBossTab,
                              P::XianShanXunBaoTab})),
        Aside(Gated(P::Arena, F::Arena, {P::ArenaTab, P::XianDaoHuiTab, P::WangZheZhengBaTab})),
        TroopsPrompt(),
        Gated(P::MaoXian, F::YuanZheng, {P::YuanZhengTab}),
        P::GodBeastComing,
        Group(P::Across, {P::AcrossTeamTab, P::BaShiYiNanTab}),
        OnRequest(P::Treasure),
        OnRequest(P::ZhaoLing),
        OnRequest(P::SkyGodComing),
        OnRequest(Aside(P::XingJunLinShi)),
    });
}

PromptNode LingTong() {
    // A dot on YuHunSubTab climbs through YuLingTab and LingTong up to ZhuZhan, since no node on
    // that way is aside.
    return Gated(P::LingTong, F::LingTong, {
        Group(P::LingTongTab, {P::LingTongAttrSubTab, P::LingTongSkillSubTab}),
        Group(P::YuLingTab, {P::YuLingSubTab, P::YuHunSubTab, P::YuHunTianFuSubTab}),
        P::LingTongHeChengTab,
    });
}

// The talent tabs of the sky gods and the aptitude tabs of the star lords have no conditions: the checks of a single
// companion write them, for whichever companion was looked at last.

PromptNode SkyGod() {
    // SkyGodTab already takes the talent dots into account: its check calls SkyGodTalent, which
    // writes three of them and reads them back.
    return Gated(P::SkyGod, F::TianShen, {
        P::SkyGodTab, P::GodBreakThroughTab, P::SkyGodBaoQiTab, P::SkyGodShengShouTab,
        Aside(P::SkyGodTalent), Aside(P::SkyGodTalentTab), Aside(P::SkyGodDestinyTab), Aside(P::SkyGodAwakenTab),
    });
}

PromptNode XingJun() {
    // No child of XingJunTab lights it, and ZhuZhan takes this whole branch aside, so a dot in
    // here climbs no higher than XingJun.
    return Gated(P::XingJun, F::XingJun, {
        Group(P::XingJunTab, {Aside(P::XingJunZiZhi), Aside(P::XingJunZiZhiTab), Aside(P::XingJunJueWuTab),
                              Aside(P::XingJunYuanMaiTab)}),
        P::XingJunShengXingTab,
        P::XingJunXianQiTab,
    });
}

PromptNode ZhuZhan() {
    return Summary(Group(P::ZhuZhan, {
        LingTong(),
        Gated(P::XuanNv, F::XuanNv, {P::XuanNvTab, P::XuanNvFaQiTab, P::HuaNianTab, P::LingQiTab, P::FeiShengTab}),
        Gated(P::XianLv, F::XianLv, {P::XianLvTab, P::ShengXingTab, P::FaZhenTab, P::XianLvXianWeiTab}),
        SkyGod(),
        Aside(XingJun()),
    }));
}

PromptNode OpenSever() {
    // A request for OpenSever evaluates the five values below FirstTuanGou; one for FirstTuanGou
    // itself only reads what they last were.
    return Group(P::OpenSever, {
        P::AdvanceReward, P::DiscountMall, P::LeijiCharge, P::LianXuCharge, P::AllPeopleLevel, P::PowerTarget,
        P::PlayMethodTarget,
        Summary(Group(P::FirstTuanGou, {P::FirstTuanGou10, P::FirstTuanGou20, P::FirstTuanGou60, P::FirstTuanGou100,
                                        P::FirstTuanGou200})),
    });
}

PromptNode PetPrompt() {
    return Group(P::Pet, {P::PetUpTab, P::PetSkillTab, P::TongLingTab, P::ShouHunTab});
}

PromptNode YuanFenTab() {
    return Group(P::YuanFen, {P::BeiDouQiXing, P::TianBingTianJiang, P::DaNaoTianGong});
}

PromptNode HaoLiChongZhi() {
    return Group(P::HaoLiChongZhi, {P::ChongZhiTab, P::ChengZhangTab, P::TouZiJiHuaTab});
}

PromptNode FuLiDaTing() {
    return Group(P::FuLiDaTing, {P::MeiRiQianDaoTab, P::FuLiQianDaoTab, P::BaiWanYuanBaoTab, P::DengJiLiBaoTab,
                                 P::YaoQianShuTab, P::XiYouFuLiTab});
}

PromptNode OnShiTu() {
    return Group(P::ShiTu, {P::MyMaster, P::LookMaster});
}

PromptNode PeachActivation() {
    return Group(P::PeachActivation, {P::Watering, P::SaucerPeach, P::PeachExchange});
}

PromptNode BeiMeingKun() {
    return Group(P::BeiMeingKun, {P::JiKunTab, P::JiKunTaskTab});
}

PromptNode TestBtn() {
    return Group(P::TextBtn, {P::TextLogin, P::TextOnLine});
}

PromptNode TuJian() {
    return Group(P::TuJian, {P::TuJianActive, P::TuJianStar, P::TuJianResolve});
}

// The groups of a single value, each a root of its own.
PromptNode SevenDayLogin() { return P::SevenLogin; }
PromptNode ShowZeroGift() { return P::ZeroGift; }
PromptNode ShowEveryFirst() { return P::EveryDayFirst; }
PromptNode ShowPayFeedback() { return P::PayFeedback; }
PromptNode OnStrengthen() { return P::Strengthen; }
PromptNode ZhiShengYiJie() { return P::ZhiShengYiJie; }
PromptNode TodayBigGift() { return P::TodayBigGift; }

// A braced list hands out its elements as const, so each branch is copied here with everything
// below it. PromptRootOf pays for that once. A type placed under two roots would be found only
// under the earlier one.
std::vector<PromptNode> Roots() {
    return {
        Group(P::Player, {PlayerTab(), P::SkillTab, P::MountTab, P::WingTab}),
        Group(P::Foundry, {P::IntensifyTab, P::RefineTab, P::FoundryTab, P::GemTab}),
        DailyTask(),
        Group(P::Bag, {P::EquipBagTab, P::ItemBagTab}),
        Group(P::Achievement, {P::AchievementTab}),
        P::Vip, P::ExchangeMoney, P::Ranking, P::Map,
        MainCity(),
        ZhuZhan(),
        PetPrompt(),
        YuanFenTab(),
        OpenSever(),
        SevenDayLogin(),
        HaoLiChongZhi(),
        FuLiDaTing(),
        ShowZeroGift(),
        ShowEveryFirst(),
        ShowPayFeedback(),
        OnShiTu(),
        OnStrengthen(),
        PeachActivation(),
        ZhiShengYiJie(),
        TodayBigGift(),
        BeiMeingKun(),
        TestBtn(),
        TuJian(),
    };
}
// clang-format on

}  // namespace

PromptNode::PromptNode(PromptType type, std::vector<PromptNode> children) : type(type), children(std::move(children)) {
    subtree.set(static_cast<size_t>(type));
    // The parameter hides the member of the same name and has been moved from by now, hence
    // this->children. Children are complete before their parent is built, so one level of merging
    // is enough: ShenHun gets the bits of ShenHunTab, ShenHunShape and ShenQiTab besides its own.
    for (const PromptNode& child : this->children) subtree |= child.subtree;
}

// The range test has to come first: Holds calls bitset::test, which throws for a position past the
// end, whereas a bad type is meant to give null here.
const PromptNode* PromptRootOf(PromptType type) {
    // The god soul's look is evaluated only as a part of its tab.
    if (static_cast<size_t>(type) >= kPromptTypeCount || type == P::ShenHunShape) return nullptr;

    // Built at the first call that gets this far and never changed afterwards, so the pointers
    // handed out stay good until the program ends.
    static const std::vector<PromptNode> roots = Roots();
    // One bit test for each root; no tree is walked to find the type.
    const auto root = std::ranges::find_if(roots, [type](const PromptNode& node) { return node.Holds(type); });
    return root != roots.end() ? &*root : nullptr;
}

}  // namespace ombrix
