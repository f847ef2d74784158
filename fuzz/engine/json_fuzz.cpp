/*
 * Parses arbitrary text as JSON, walks the result recursively while asking each value for every
 * scalar type, then writes it out and requires that the output parses again.
 */
#include "engine/network/ombrix_json.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a reply of the web service; every value in it is read as every type.
class JsonTarget : public Target {
    Corpus Seeds() override {
        return Texts({
            R"({"resURL":" http://127.0.0.1/ ","resVersion":"7"})",
            R"({"serverList":[{"server_id":1,"id":"1","name":"\u7389","status":true,"login_port":9000}],"records":[]})",
            R"({"result":0,"account":"abc","price":-1.5e300,"count":18446744073709551615,"extra":null})",
        });
    }

    void Run(sys::ByteView input) override {
        const std::optional<OmbrixJson> reply = OmbrixJson::Parse(sys::AsText(input));
        if (!reply) return;
        ReadAll(*reply);
        // Only that the output parses is required, not that it gives equal values.
        Require(OmbrixJson::Parse(reply->ToJson()).has_value(), "what was read can be written as JSON");
    }

    // The results are dropped, since a value of another type is no failure here. The recursion
    // goes as deep as the input is nested.
    static void ReadAll(const OmbrixJson& value) {
        value.TryScalar<bool>();
        value.TryScalar<u8>();
        value.TryScalar<i32>();
        value.TryScalar<u32>();
        value.TryScalar<i64>();
        value.TryScalar<u64>();
        value.TryScalar<double>();
        value.ToText();
        for (const std::string& key : value.keys()) Require(value.Contains(key), "an object holds its keys");
        for (const OmbrixJson& item : value.items()) ReadAll(item);
    }
};

OMBRIX_FUZZ_TARGET(JsonTarget)

}  // namespace ombrix::fuzz
