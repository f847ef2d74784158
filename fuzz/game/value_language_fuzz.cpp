#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is the kind of a cell and its text. Reference 1 is that same text, so references can loop.
class ValueLanguageTarget : public Target {
    Corpus Seeds() override {
        return Texts({
            "\0031001|3-5|2|1;$1|500;#2|5;@7|1;&3",
            "\0021|100;2|20-30|5%",
            "\010mutex(1001|1;30, rand($1|5;2500, ref(2);500);70)",
            "\010and(or(capital(1001, 2, 3, 4, attr(1, 2, 3)), ref(1)), exec(2-3, $2|1))",
            "\004drop(#1|30, 1001|1)",
            "\007reward(1001|1, #1|30, $1|5)",
            "\005time(\"[*][*][w1-5][20:00-21:00]\")",
            "\006stime(\"o1-o7\")",
        });
    }

    void Run(sys::ByteView input) override {
        const auto kind = static_cast<ConfigType>(TakeByte(input) % ToNumber(ConfigType::Max));
        const std::string text(sys::AsText(input));
        OmbrixDataFunc::RegisterCallback([text](u16 id) { return id == 1 ? text : "1002|2;$1|9"; },
                                         DataConfigExtraFactory::ParseCapitalData);
        OmbrixDataFunc value;
        try {
            value.Parse(kind, text);
        } catch (const std::invalid_argument&) {
            return;  // as promised for a bad number
        }
        value.Clone();
        value.capitals();
        value.attributes();
        // Nested repeats take as long as their author asks for.
        if (text.find("exec") == text.rfind("exec") && text.find("ref") == text.npos) {
            for (const bool accepts : {false, true}) value.Exec([accepts](const ConfigData&) { return accepts; });
        }
    }
};

OMBRIX_FUZZ_TARGET(ValueLanguageTarget)

}  // namespace ombrix::fuzz
