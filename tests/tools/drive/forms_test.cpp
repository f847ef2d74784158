/*
 * Feeds script lines to the static check and reads what it reports, with no driver created and so
 * no line played. One helper turns a list of lines into the text written to standard error, and
 * the first three tests compare that text with the reasons they expect. The last test calls the
 * ranking of near names directly, which supplies the suggestions in those reasons.
 */
#include "drive/forms.h"

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace ombrix::drive {
namespace {

using testing::HasSubstr;

/// What checking a script of these lines reports; empty when it holds no mistake.
std::string MistakesIn(const std::vector<std::string>& lines) {
    // Only one capture of standard error can be active at a time, so it has to be ended before the
    // next call begins one.
    testing::internal::CaptureStderr();
    const bool isSound = Driver::CheckScript(lines, "s.play");
    const std::string reported = testing::internal::GetCapturedStderr();
    // The verdict and the report must agree: a refusal without a reason, or a report about a
    // script that passed, fails here whatever the caller looks for.
    EXPECT_EQ(isSound, reported.empty()) << reported;
    return reported;
}

TEST(FormsTest, EveryLineIsCheckedAgainstItsCommandBeforeAnyPlays) {
    for (const char* line :
         {"", "# a comment", "login", "wait 0", "until open MainPanel", "until text MainPanel/B \"Lv.*\" 500",
          "until riding 1048 2000", "open BuyPanel 3 true \"two words\"", "open TotemPanel",
          "tap MainPanel/Grid/#2/~Jade", "drag MapPanel/Map -40 25", "push 00 0 6 ff", "expect-sent 00 06 * c0 *",
          "silence off", "dump", "dump BagPanel", "audit TotemPanel Stars", "monkey 30", "monkey-tour 3"}) {
        // Each line is a whole script by itself, so a command such as `open BuyPanel` has to pass
        // without a login before it.
        EXPECT_EQ(MistakesIn({line}), "") << line;
    }

    // The reasons are fragments matched anywhere in the report, so those ending in a comma leave
    // the further suggestions open. The `*` that `expect-sent` accepts as a word is refused by
    // `push`, which needs actual bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"tpa MainPanel/Bag", "there is no command 'tpa'; the nearest are tap,"},
        {"open TotemPanle", "there is no panel 'TotemPanle'; the nearest are TotemPanel,"},
        {"tap Totempanel/Panel/BtnUp", "there is no panel 'Totempanel'; the nearest are TotemPanel,"},
        {"expect-hidden MainPanel/Grid/#x", "'x' is not a number"},
        {"wait 2s", "'2s' is not a number"},
        {"wait", "a word is missing; the form is: MS"},
        {"wait 100 200", "'200' is one word too many"},
        {"drag MainPanel/Map 5", "usage: drag PATH DX DY"},
        {"login now", "'now' is one word too many"},
        {"until opne MainPanel", "'opne' is not open, closed, shown, hidden, text, riding"},
        {"until", "a word is missing; the forms are: open|closed"},
        {"until text MainPanel/Name", "a word is missing; the form is: text PATH TEXT [MS]"},
        {"until open MainPanel soon", "'soon' is not a number"},
        {"until closed MainPanel 100 200", "one word too many"},
        {"silence maybe", "'maybe' is not on or off"},
        {"push 00 0", "'0' is not a hexadecimal pair"},
        {"push 00 *", "is not a hexadecimal pair"},
        {"expect-sent 00 * 1", "'1' is not a hexadecimal pair"},
        {"type MainPanel/Name \"open", "a quote is not closed"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(MistakesIn({line}), HasSubstr(reason)) << line;
}

TEST(FormsTest, EachMistakeIsReportedWithItsLine) {
    const std::string reported = MistakesIn({"login", "wiat 100", "open MainPanel", "close Nowhere"});
    EXPECT_THAT(reported, HasSubstr("s.play:2: wiat 100\n  there is no command 'wiat'; the nearest are wait,"));
    EXPECT_THAT(reported, HasSubstr("s.play:4: close Nowhere\n  there is no panel 'Nowhere'"));
    EXPECT_THAT(reported, testing::Not(HasSubstr("s.play:3")));
}

TEST(FormsTest, TheNearestNamesComeFirstWhateverTheirCase) {
    const std::vector<std::string_view> names{"BagPanel", "TotemPanel", "TalismanPanel", "TipsPanel", "MapPanel"};
    // ElementsAre checks order too: TipsPanel has to rank ahead of BagPanel although it stands
    // later in the list.
    EXPECT_THAT(NearestNames("totempanel", names), testing::ElementsAre("TotemPanel", "TipsPanel", "BagPanel"));
    EXPECT_THAT(NearestNames("Talisman", names, 1), testing::ElementsAre("TalismanPanel"));
    EXPECT_THAT(NearestNames("X", {}), testing::IsEmpty());
}

}  // namespace
}  // namespace ombrix::drive
