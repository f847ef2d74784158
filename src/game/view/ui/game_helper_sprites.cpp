/*
 * Turns game values into sprite names. The table lookups go through GetUIConfigRes, which finds a
 * row by type and subtype and picks one name from its list; the short getters fix the type and
 * settle which argument is the subtype and which the index. Head, role and lock names are built
 * without the table. GetUIConfigData instead hands out all rows of a type from a static index that
 * is rebuilt after the tables reload.
 */
#include "game/view/ui/game_helper.h"

#include "engine/core/debug.h"
#include "engine/core/format.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_factory.h"

namespace ombrix {
namespace {

// Types of the UI table.
constexpr u16 kTroopsJobIcons = 29;
constexpr u16 kQualityFrames = 102;
constexpr u16 kEmptySlots = 103;
constexpr u16 kPetTypes = 107;
constexpr u16 kCrossBattleCamps = 133;

}  // namespace

std::string GameHelper::GetUIConfigRes(Subtype type, Subtype subType, Subtype index) {
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(type, subType);
    if (!row) return "";
    const auto names = StringDataParser::Cut(row->res, ';');
    // With "a;b;c", index 1 gives "b" and index 3 gives the same empty text as a missing row.
    return index < names.size() ? std::string(names[index]) : "";
}

std::string GameHelper::GetQualityRes(Subtype quality, Subtype subtype) {
    return GetUIConfigRes(kQualityFrames, subtype, quality);
}

std::string GameHelper::GetUnEquipResName(EquipType type) {
    return GetUIConfigRes(kEmptySlots, 0, type);
}

std::string GameHelper::GetPetTypeResName(Subtype type) {
    return GetUIConfigRes(kPetTypes, 0, type);
}

std::string GameHelper::GetTroopsJobIcon(Subtype job) {
    return GetUIConfigRes(kTroopsJobIcons, 0, job);
}

std::string GameHelper::GetCrossBattleCampRes(u32 camp, bool bigIcon) {
    return GetUIConfigRes(kCrossBattleCamps, bigIcon ? 1 : 0, camp);
}

std::string GameHelper::GetHeadIconRes(SexType sex, JobType job) {
    // Only the server names other players' jobs, and a record that its message cut short reads as job 0: that player
    // shows no head rather than one that the art lacks.
    if (job == JobType::None || job >= JobType::Max || sex >= SexType::Max) {
        OmbrixDebug::Warning("GameHelper: the server named job {0} and sex {1}, which have no head", ToNumber(job),
                             ToNumber(sex));
        return "";
    }
    // The factor keeps job and sex apart in one number: job 2 with sex 1 gives HeadIcon2001.
    return Format("HeadIcon{0}", ToNumber(sex) + ToNumber(job) * 1000);
}

std::string GameHelper::GetRoleImage(JobType job, SexType sex) {
    if (job == JobType::Max || sex == SexType::Max) return "ImgEnemy";
    return Format("ImgRole{0}{1}", ToNumber(job), ToNumber(sex));
}

std::string GameHelper::GetLockRes(bool locked) {
    return locked ? "LockClose" : "LockOpen";
}

std::span<const DCUiConfig* const> GameHelper::GetUIConfigData(Subtype type) {
    static std::map<u32, std::vector<const DCUiConfig*>> rowsByType;
    static u32 listedTables = 0;
    if (DataConfigTablePool::Inst().ReloadedSince(listedTables)) {
        // The index holds pointers to config rows, so the old ones must go before the new are
        // listed; otherwise rows of the replaced tables would stay beside them.
        rowsByType.clear();
        for (const DCUiConfig* row : DataConfigFactory::GetAllUiConfig()) rowsByType[row->type].push_back(row);
    }
    const auto found = rowsByType.find(type);
    if (found == rowsByType.end()) return {};
    // The span views the vector inside the static map, so it holds only until the next rebuild and
    // is not to be stored.
    return found->second;
}

}  // namespace ombrix
