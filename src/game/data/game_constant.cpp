#include "game/data/game_constant.h"

#include "engine/datacfg/data_config_table_pool.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_factory.h"
#include "host/base/log.h"

namespace ombrix {
namespace {

constexpr char kPartSeparator = ';';
const std::string kNoText;

std::string PartOf(std::string_view text, i64 idx) {
    return ValueAt(StringDataParser::Cut(text, kPartSeparator), idx);
}

}  // namespace

const std::string& GameConstant::GetText(TextId textID) {
    if (const DCLanguage* row = DataConfigFactory::GetLanguage(textID)) {
        return row->textCn;
    }
    // Id 0 stands for no text, and without the table every text is empty; anything else is a hole in the content.
    if (textID != TextId{} && DataConfigTablePool::Inst().HasRows<DCLanguage>()) {
        console::Fault(Format("missing text {0}", ToNumber(textID)));
    }
    return kNoText;
}

std::string GameConstant::GetText(TextId textID, i64 idx) {
    return PartOf(GetText(textID), idx);
}

std::vector<std::string> GameConstant::GetTexts(TextId textID) {
    return StringDataParser::Cut(GetText(textID), kPartSeparator);
}

const std::string& GameConstant::GetStr(ConstantType type) {
    const DCConstant* row = DataConfigFactory::GetConstant(type);
    return row ? row->str : kNoText;
}

std::string GameConstant::GetStr(ConstantType type, i64 idx) {
    return PartOf(GetStr(type), idx);
}

float GameConstant::GetDefaultValue(ConstantType) {
    return 0;  // no constant has a default of its own
}

float GameConstant::GetNumber(ConstantType type) {
    const DCConstant* row = DataConfigFactory::GetConstant(type);
    return row ? row->value : GetDefaultValue(type);
}

}  // namespace ombrix
