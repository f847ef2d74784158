/*
 * Fills derived rows by parsing the text cells of base rows. Value-language cells go through
 * OmbrixDataFunc::Parse, which reports failure by its result, while the small list notations go
 * through the Parse functions of cell_formats.h, which throw by themselves. Builders that use the
 * Read helpers turn a false result into an exception and stop at the first bad cell. Those that
 * use the Try helpers carry on and return whether all such cells were good. The builders share no
 * state, and what they write goes into the row passed in.
 */
#include "game/data/derived_row_builders.h"

#include <stdexcept>

#include "engine/time/timer_group.h"
#include "game/data/cell_formats.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

bool TryCapitals(OmbrixDataFunc& field, std::string_view cell) {
    return field.Parse(ConfigType::Capital, cell);
}

bool TryAttributes(OmbrixDataFunc& field, std::string_view cell) {
    return field.Parse(ConfigType::Attr, cell);
}

// Throws runtime_error, whereas a bad number in a strict list cell raises invalid_argument; a
// caller that handles both has to catch a common base.
void ReturnIfError(bool result) {
    if (!result) {
        throw std::runtime_error("load extra data config fail");
    }
}

void ReadCapitals(OmbrixDataFunc& field, std::string_view cell) {
    ReturnIfError(TryCapitals(field, cell));
}

void ReadAttributes(OmbrixDataFunc& field, std::string_view cell) {
    ReturnIfError(TryAttributes(field, cell));
}

}  // namespace

// The result goes straight to the caller, so a bad cell gives false here and no exception.
bool LoadDCBirthEx(const DCBirth& cfg, DCBirthEx& ex) {
    return TryCapitals(ex.capitals, cfg.capitals);
}

// Returning true is enough, as a failure in the cell parser leaves by exception.
bool LoadDCBuffEx(const DCBuff& cfg, DCBuffEx& ex) {
    ex.affects = ParseBuffAffectData(cfg.affects);
    return true;
}

// If the second cell is bad, `ex` already holds the first one when the exception leaves; the
// caller has to discard it.
bool LoadDCDynamicEx(const DCDynamic& cfg, DCDynamicEx& ex) {
    ReadCapitals(ex.firstCapitals, cfg.firstCapitals);
    ReadCapitals(ex.secondCapitals, cfg.secondCapitals);
    return true;
}

bool LoadDCExchangeEx(const DCExchange& cfg, DCExchangeEx& ex) {
    ReadCapitals(ex.materials, cfg.materials);
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    ReadCapitals(ex.incomes, cfg.incomes);
    return true;
}

bool LoadDCGuideEx(const DCGuide& cfg, DCGuideEx& ex) {
    ex.triggerList = ParseGuideTrigger(cfg.triggers);
    return true;
}

bool LoadDCItemEx(const DCItem& cfg, DCItemEx& ex) {
    bool complete = TryCapitals(ex.saleCapitals, cfg.saleCapitals);
    // `&=` evaluates its right side even when `complete` is already false, which && would not.
    // With a bad saleCapitals cell, the remaining cells are still read and only that field stays
    // empty.
    complete &= TryCapitals(ex.decomposeCapitals, cfg.decomposeCapitals);
    complete &= TryCapitals(ex.smeltCapitals, cfg.smeltCapitals);
    complete &= TryCapitals(ex.useAffects, cfg.useAffects);
    complete &= TryAttributes(ex.attributes, cfg.attributes);
    complete &= TryCapitals(ex.needNumerical, cfg.needNumerical);
    complete &= TryCapitals(ex.needCapitals, cfg.needCapitals);
    // Not part of `complete`: an unknown panel in this cell throws, and the whole row is lost with
    // it.
    ex.outputs = ParseOutputData(cfg.outputDesc);
    return complete;
}

bool LoadDCLevelUpEx(const DCLevelUp& cfg, DCLevelUpEx& ex) {
    ReadAttributes(ex.attributes, cfg.attributes);
    return true;
}

bool LoadDCMallEx(const DCMall& cfg, DCMallEx& ex) {
    ReadCapitals(ex.refreshMaterials, cfg.refreshMaterials);
    return true;
}

bool LoadDCMallGoodsEx(const DCMallGoods& cfg, DCMallGoodsEx& ex) {
    ReadCapitals(ex.originalPrice, cfg.originalPrice);
    // The source and target names differ: the `price` cell is the discounted one, next to
    // originalPrice.
    ReadCapitals(ex.discountPrice, cfg.price);
    ReadCapitals(ex.income, cfg.income);
    ReadCapitals(ex.extraIncome, cfg.extraIncome);
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    return true;
}

bool LoadDCMonsterEx(const DCMonster& cfg, DCMonsterEx& ex) {
    bool complete = TryAttributes(ex.attributes, cfg.attributes);
    // A single character is a placeholder for "no drops".
    if (TextLength(cfg.drops) > 1) {
        // An empty cell is skipped as well as the placeholder. In both cases `drops` stays as
        // constructed and `complete` is not lowered.
        complete &= TryCapitals(ex.drops, cfg.drops);
    }
    complete &= TryCapitals(ex.showDrops, cfg.showDrops);
    complete &= TryCapitals(ex.materials, cfg.materials);
    ex.speakInterval = ParseSpeakInterval(cfg.speakInterval);
    // Ids of 0 are left out, so a position in skillList need not match the position in the cell:
    // "0;7" gives one entry, 7.
    ex.skillList = ParseSkillList(cfg.skills);
    return complete;
}

bool LoadDCNumericalEx(const DCNumerical& cfg, DCNumericalEx& ex) {
    bool complete = TryCapitals(ex.needNumerical, cfg.needNumerical);
    complete &= TryAttributes(ex.attributes, cfg.attributes);
    complete &= TryCapitals(ex.materials, cfg.materials);
    // Goes from the singular `needValue` cell to the plural field, which can hold several
    // capitals.
    complete &= TryCapitals(ex.needValues, cfg.needValue);
    complete &= TryCapitals(ex.incomes, cfg.incomes);
    complete &= TryAttributes(ex.tempAttributes, cfg.tempAttributes);
    ex.affects = ParseSkillAffectData(cfg.affects);
    return complete;
}

bool LoadDCOpenFuncEx(const DCOpenFunc& cfg, DCOpenFuncEx& ex) {
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    ReadCapitals(ex.materials, cfg.materials);
    return true;
}

bool LoadDCSceneRuleEx(const DCSceneRule& cfg, DCSceneRuleEx& ex) {
    ReadAttributes(ex.monsterAttrs, cfg.monsterAttrs);
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    ReadCapitals(ex.needMaterials, cfg.enterMaterials);
    ReadCapitals(ex.rapidMaterials, cfg.rapidMaterials);
    ReadCapitals(ex.showDrops, cfg.showDrops);
    ReadCapitals(ex.firstPassIncomes, cfg.passIncomes);
    ReadCapitals(ex.rapidIncomes, cfg.rapidIncomes);
    ReadCapitals(ex.hourIncomes, cfg.hourIncomes);
    // limitTime can be dereferenced unchecked because the constructor of DCSceneRuleEx creates its
    // TimerGroup.
    ReturnIfError(ex.limitTime->Parse(cfg.limitTime));
    ex.monsters = ParseMonsterData(cfg.monsters);
    return true;
}

bool LoadDCSkillEx(const DCSkill& cfg, DCSkillEx& ex) {
    // Despite its name this cell is no plain number; it is written in the same capital notation as
    // needNumerical.
    ReadCapitals(ex.numericalType, cfg.numericalType);
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    ReadAttributes(ex.attributes, cfg.attributes);
    // Empty pieces are kept in the three effect lists, so positions hold: "a;;b" gives three
    // entries, the middle one empty.
    ex.startEffects = ParseSkillEffect(cfg.startEffect);
    ex.flyEffects = ParseSkillEffect(cfg.flyEffect);
    ex.endEffects = ParseSkillEffect(cfg.endEffect);
    ex.affects = ParseSkillAffectData(cfg.affects);
    return true;
}

bool LoadDCSkillUpgradeEx(const DCSkillUpgrade& cfg, DCSkillUpgradeEx& ex) {
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    ReadCapitals(ex.needMaterials, cfg.needMaterials);
    ex.affects = ParseSkillAffectData(cfg.affects);
    return true;
}

bool LoadDCTaskEx(const DCTask& cfg, DCTaskEx& ex) {
    ReadCapitals(ex.rewards, cfg.rewards);
    ex.targets = ParseTaskTargetData(cfg.targets);
    // Entries that do not end in "Panel" drop out silently, so referPanels may be shorter than the
    // cell, or empty.
    ex.referPanels = ParsePanelData(cfg.referPanel);
    return true;
}

bool LoadDCTroopsEx(const DCTroops& cfg, DCTroopsEx& ex) {
    ReadCapitals(ex.materials, cfg.materials);
    ReadCapitals(ex.needMoney, cfg.needMoney);
    ReadCapitals(ex.createIncome, cfg.createIncome);
    ReadCapitals(ex.needNumerical, cfg.needNumerical);
    return true;
}

bool LoadDCUiConfigEx(const DCUiConfig& cfg, DCUiConfigEx& ex) {
    // Empty pieces are dropped here, so "a;;b" gives two names. A gap in one of these three cells
    // shifts its later entries against the other lists.
    ex.nameList = ParseNameList(cfg.name);
    ex.resList = ParseNameList(cfg.res);
    ex.descList = ParseNameList(cfg.desc);
    ex.skipList = ParsePanelData(cfg.configs);
    return true;
}

bool LoadDCVipEx(const DCVip& cfg, DCVipEx& ex) {
    // A repeated privilege throws instead of overwriting the earlier value.
    ex.privileges = ParsePrivileges(cfg.privileges);
    return true;
}

}  // namespace ombrix
