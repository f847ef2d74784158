/*
 * Answers typed lookups into the game's tables, which are all held by the one DataConfigTablePool;
 * nothing is stored here. Load prepares the pool, runs each table of ForEachTable through it and
 * then finishes it, and until that has happened the getters have no rows to give. A single-row
 * getter turns its key parts into the row type's Key and passes it to OnGet, while a whole-table
 * getter goes to OnGetAll. The row type given as template argument is what picks the table.
 */
#include "game/data/data_config_factory.h"

#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/table_list.h"

namespace ombrix {
namespace {

// V appears only inside V::Key and cannot be deduced, so each getter has to name its row type. The
// compiler does not notice a wrong name when the key types agree: an item id given to
// OnGet<DCBuff> would simply look for a buff.
template <class V>
const V* OnGet(typename V::Key key) {
    return DataConfigTablePool::Inst().GetData<V>(key);
}

template <class V>
Rows<V> OnGetAll() {
    return DataConfigTablePool::Inst().GetAllData<V>();
}

/// Loads one table, whatever became of the others; a failure leaves `result` false.
template <class V>
void LoadTable(const char* tableName, bool& result) {
    // The call stands to the left of && on purpose of order: with `result` first, one failed table
    // would short-circuit the loading of all that follow.
    result = DataConfigTablePool::Inst().Load<V>(tableName) && result;
}

}  // namespace

// False does not mean that nothing was loaded. If one table fails, the rest are still tried and
// the ones that succeed can be used.
bool DataConfigFactory::Load() {
    DataConfigTablePool& pool = DataConfigTablePool::Inst();
    // A failed Init does not end the function either; it only starts `result` at false, which no
    // later success can turn back to true.
    bool result = pool.Init();
    // The type_identity argument carries the row type as an empty tag, so that the lambda can
    // deduce V without a row object.
    ForEachTable([&]<class V>(std::type_identity<V>, const char* name) { LoadTable<V>(name, result); });
    // Runs after the last table and on failure too, as nothing above returns early.
    pool.Finish();
    return result;
}

// A key of one part needs no packing: the wrapper has already taken in the caller's integer or
// enumeration, and its value is the whole key.
const DCBadWord* DataConfigFactory::GetBadWord(Key16 id) {
    return OnGet<DCBadWord>(id.value);
}

// Keys of several parts are combined by the row type's own KeyOf. The order of arguments matters
// and differs between tables, (id, type) here but (type, index) in GetSceneRule, and swapped
// integers still compile.
const DCBattleGroup* DataConfigFactory::GetBattleGroup(Key16 id, Key8 type) {
    return OnGet<DCBattleGroup>(DCBattleGroup::KeyOf(id, type));
}

const DCBirth* DataConfigFactory::GetBirth(Key8 job) {
    return OnGet<DCBirth>(job.value);
}

const DCBroadcast* DataConfigFactory::GetBroadcast(Key16 type, Key16 subtype, Key16 subkey) {
    return OnGet<DCBroadcast>(DCBroadcast::KeyOf(type, subtype, subkey));
}

const DCBuff* DataConfigFactory::GetBuff(Key16 id) {
    return OnGet<DCBuff>(id.value);
}

const DCConstant* DataConfigFactory::GetConstant(Key16 type) {
    return OnGet<DCConstant>(type.value);
}

const DCDynamic* DataConfigFactory::GetDynamic(Key16 type, Key16 subtype) {
    return OnGet<DCDynamic>(DCDynamic::KeyOf(type, subtype));
}

const DCExchange* DataConfigFactory::GetExchange(Key16 id, Key8 type) {
    return OnGet<DCExchange>(DCExchange::KeyOf(id, type));
}

const DCFightPower* DataConfigFactory::GetFightPower(Key8 type, Key8 subtype) {
    return OnGet<DCFightPower>(DCFightPower::KeyOf(type, subtype));
}

const DCGuide* DataConfigFactory::GetGuide(Key16 id) {
    return OnGet<DCGuide>(id.value);
}

const DCItem* DataConfigFactory::GetItem(Key16 id) {
    return OnGet<DCItem>(id.value);
}

// The one table here with a 32-bit id; the other key parts are 8 or 16 bits wide.
const DCLanguage* DataConfigFactory::GetLanguage(Key32 id) {
    return OnGet<DCLanguage>(id.value);
}

const DCLevelUp* DataConfigFactory::GetLevelUp(Key16 level) {
    return OnGet<DCLevelUp>(level.value);
}

const DCMall* DataConfigFactory::GetMall(Key16 id) {
    return OnGet<DCMall>(id.value);
}

const DCMallGoods* DataConfigFactory::GetMallGoods(Key16 id) {
    return OnGet<DCMallGoods>(id.value);
}

const DCMonster* DataConfigFactory::GetMonster(Key16 id) {
    return OnGet<DCMonster>(id.value);
}

// Asking for `level + 1` at the last step finds no row, so callers that look ahead must expect
// null.
const DCNumerical* DataConfigFactory::GetNumerical(Key8 type, Key16 subtype, Key16 level) {
    return OnGet<DCNumerical>(DCNumerical::KeyOf(type, subtype, level));
}

const DCOpenFunc* DataConfigFactory::GetOpenFunc(Key16 type) {
    return OnGet<DCOpenFunc>(type.value);
}

const DCQuestionBank* DataConfigFactory::GetQuestionBank(Key16 id) {
    return OnGet<DCQuestionBank>(id.value);
}

const DCRandomName* DataConfigFactory::GetRandomName(Key16 id) {
    return OnGet<DCRandomName>(id.value);
}

// DataConfigExtraFactory::GetReferContent builds on this and turns a null into an empty text.
const DCRefer* DataConfigFactory::GetRefer(Key16 id) {
    return OnGet<DCRefer>(id.value);
}

const DCSceneRule* DataConfigFactory::GetSceneRule(Key8 type, Key16 index) {
    return OnGet<DCSceneRule>(DCSceneRule::KeyOf(type, index));
}

const DCSkill* DataConfigFactory::GetSkill(Key16 id) {
    return OnGet<DCSkill>(id.value);
}

const DCSkillUpgrade* DataConfigFactory::GetSkillUpgrade(Key16 id, Key16 level) {
    return OnGet<DCSkillUpgrade>(DCSkillUpgrade::KeyOf(id, level));
}

const DCTask* DataConfigFactory::GetTask(Key16 id) {
    return OnGet<DCTask>(id.value);
}

const DCTroops* DataConfigFactory::GetTroops(Key8 level) {
    return OnGet<DCTroops>(level.value);
}

const DCUiConfig* DataConfigFactory::GetUiConfig(Key16 type, Key16 subtype) {
    return OnGet<DCUiConfig>(DCUiConfig::KeyOf(type, subtype));
}

const DCVip* DataConfigFactory::GetVip(Key8 type, Key8 level) {
    return OnGet<DCVip>(DCVip::KeyOf(type, level));
}

// From here on the getters serve scans over a table; to find one row, the keyed getters above
// avoid the loop.
Rows<DCBadWord> DataConfigFactory::GetAllBadWord() {
    return OnGetAll<DCBadWord>();
}

Rows<DCBattleGroup> DataConfigFactory::GetAllBattleGroup() {
    return OnGetAll<DCBattleGroup>();
}

Rows<DCBirth> DataConfigFactory::GetAllBirth() {
    return OnGetAll<DCBirth>();
}

Rows<DCBroadcast> DataConfigFactory::GetAllBroadcast() {
    return OnGetAll<DCBroadcast>();
}

Rows<DCBuff> DataConfigFactory::GetAllBuff() {
    return OnGetAll<DCBuff>();
}

Rows<DCConstant> DataConfigFactory::GetAllConstant() {
    return OnGetAll<DCConstant>();
}

Rows<DCDynamic> DataConfigFactory::GetAllDynamic() {
    return OnGetAll<DCDynamic>();
}

Rows<DCExchange> DataConfigFactory::GetAllExchange() {
    return OnGetAll<DCExchange>();
}

Rows<DCFightPower> DataConfigFactory::GetAllFightPower() {
    return OnGetAll<DCFightPower>();
}

Rows<DCGuide> DataConfigFactory::GetAllGuide() {
    return OnGetAll<DCGuide>();
}

Rows<DCItem> DataConfigFactory::GetAllItem() {
    return OnGetAll<DCItem>();
}

Rows<DCLanguage> DataConfigFactory::GetAllLanguage() {
    return OnGetAll<DCLanguage>();
}

Rows<DCLevelUp> DataConfigFactory::GetAllLevelUp() {
    return OnGetAll<DCLevelUp>();
}

Rows<DCMall> DataConfigFactory::GetAllMall() {
    return OnGetAll<DCMall>();
}

Rows<DCMallGoods> DataConfigFactory::GetAllMallGoods() {
    return OnGetAll<DCMallGoods>();
}

Rows<DCMonster> DataConfigFactory::GetAllMonster() {
    return OnGetAll<DCMonster>();
}

Rows<DCNumerical> DataConfigFactory::GetAllNumerical() {
    return OnGetAll<DCNumerical>();
}

Rows<DCOpenFunc> DataConfigFactory::GetAllOpenFunc() {
    return OnGetAll<DCOpenFunc>();
}

Rows<DCQuestionBank> DataConfigFactory::GetAllQuestionBank() {
    return OnGetAll<DCQuestionBank>();
}

Rows<DCRandomName> DataConfigFactory::GetAllRandomName() {
    return OnGetAll<DCRandomName>();
}

Rows<DCRefer> DataConfigFactory::GetAllRefer() {
    return OnGetAll<DCRefer>();
}

Rows<DCSceneRule> DataConfigFactory::GetAllSceneRule() {
    return OnGetAll<DCSceneRule>();
}

Rows<DCSkill> DataConfigFactory::GetAllSkill() {
    return OnGetAll<DCSkill>();
}

Rows<DCSkillUpgrade> DataConfigFactory::GetAllSkillUpgrade() {
    return OnGetAll<DCSkillUpgrade>();
}

Rows<DCTask> DataConfigFactory::GetAllTask() {
    return OnGetAll<DCTask>();
}

Rows<DCTroops> DataConfigFactory::GetAllTroops() {
    return OnGetAll<DCTroops>();
}

Rows<DCUiConfig> DataConfigFactory::GetAllUiConfig() {
    return OnGetAll<DCUiConfig>();
}

// A further table needs its getters here and an entry in the list that Load walks. Without the
// entry the getters compile, but their table is never loaded.
Rows<DCVip> DataConfigFactory::GetAllVip() {
    return OnGetAll<DCVip>();
}

}  // namespace ombrix
