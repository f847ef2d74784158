#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/datacfg/data_config.h"
#include "engine/datacfg/key_part.h"
#include "game/types/player_enums.h"
#include "game/types/table_enums.h"
#include "game/types/text_id.h"

// Rows of the texts, constants and other general tables.
namespace ombrix {

/// A word that is masked in what players type.
struct DCBadWord : DataConfig<u16, DCBadWord> {
    u16 id = 0;
    std::string content;
    bool isName = false;

    OMBRIX_FIELDS(id, content, isName)

    Key GetKey() const { return id; }
};

/// The wording of a notice that the server announces.
struct DCBroadcast : DataConfig<u64, DCBroadcast> {
    u16 type = 0;
    u16 subtype = 0;
    u16 subkey = 0;
    u8 systemType = 0;
    TextId languageId{};

    OMBRIX_FIELDS(type, subtype, subkey, systemType, languageId)

    static Key KeyOf(Key16 type, Key16 subtype, Key16 subkey) { return JoinKey<Key>(type, subtype, subkey); }
    Key GetKey() const { return KeyOf(type, subtype, subkey); }
};

/// A game rule that is one number or one text; see GameConstant.
struct DCConstant : DataConfig<u16, DCConstant> {
    ConstantType type{};
    float value = 0;
    std::string str;
    std::string desc;

    OMBRIX_FIELDS(type, value, str, desc)

    Key GetKey() const { return ToNumber(type); }
};

/// How much fight power one point of an attribute is worth.
struct DCFightPower : DataConfig<u16, DCFightPower> {
    u8 type = 0;  // 1 for attributes
    AttributeType subtype{};
    double value = 0;

    OMBRIX_FIELDS(type, subtype, value)

    static Key KeyOf(Key8 type, Key8 subtype) { return JoinKey<Key>(type, subtype); }
    Key GetKey() const { return KeyOf(type, subtype); }
};

/// One step of the new player's guidance.
struct DCGuide : DataConfig<u16, DCGuide> {
    u16 id = 0;
    u8 type = 0;  // 1 points at the tasks, 2 at the auto-attack button
    u16 subtype = 0;
    u16 save = 0;  // not 0: finishing the step saves the progress
    u16 nextId = 0;
    u16 skipId = 0;
    std::string triggers;
    u8 dir = 0;
    std::string speakSound;
    std::string desc;
    std::string configs;

    OMBRIX_FIELDS(id, type, subtype, save, nextId, skipId, triggers, dir, speakSound, desc, configs)

    Key GetKey() const { return id; }
};

/// A player-facing text; see GameConstant.
struct DCLanguage : DataConfig<u32, DCLanguage> {
    TextId id{};
    std::string textCn;

    OMBRIX_FIELDS(id, textCn)

    Key GetKey() const { return ToNumber(id); }
};

/// When a feature unlocks. A feature without a row is open.
struct DCOpenFunc : DataConfig<u16, DCOpenFunc> {
    OpenFuncType type{};
    std::string needNumerical;
    std::string materials;
    std::string desc;  // the notice shown while it is locked

    OMBRIX_FIELDS(type, needNumerical, materials, desc)

    Key GetKey() const { return ToNumber(type); }
};

/// A quiz question.
struct DCQuestionBank : DataConfig<u16, DCQuestionBank> {
    u16 id = 0;
    std::string desc;
    std::string option;  // the answers, separated by ';'

    OMBRIX_FIELDS(id, desc, option)

    Key GetKey() const { return id; }
};

/// Pieces from which role names are drawn.
struct DCRandomName : DataConfig<u16, DCRandomName> {
    u16 id = 0;
    std::string surname;
    std::string maleName;
    std::string femaleName;
    std::string symbol;

    OMBRIX_FIELDS(id, surname, maleName, femaleName, symbol)

    Key GetKey() const { return id; }
};

/// A value-language text that other cells splice in with ref(id).
struct DCRefer : DataConfig<u16, DCRefer> {
    u16 id = 0;
    std::string content;

    OMBRIX_FIELDS(id, content)

    Key GetKey() const { return id; }
};

/// Free-form settings of a screen: each feature owns a `type` and decides what the texts hold.
struct DCUiConfig : DataConfig<u32, DCUiConfig> {
    u16 type = 0;
    u16 subtype = 0;
    std::string name;
    std::string res;
    std::string configs;
    std::string desc;

    OMBRIX_FIELDS(type, subtype, name, res, configs, desc)

    static Key KeyOf(Key16 type, Key16 subtype) { return JoinKey<Key>(type, subtype); }
    Key GetKey() const { return KeyOf(type, subtype); }
};

}  // namespace ombrix
