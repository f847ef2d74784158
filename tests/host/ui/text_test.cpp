/*
 * Text is tested from the inside out: markup parsing first, then line breaking, then labels that
 * use both. The first two are pure functions and need no host, so their tests do without the
 * fixture; LabelTest adds one label to the usual window. The sizes follow from the font: a Chinese
 * character is as wide as the font size, and a line of size 20 is 24 high.
 */
#include <random>

#include "host/base/utf8.h"
#include "screen_test_base.h"

namespace ombrix::ui {
namespace {

using testing::ElementsAre;

/// One letter a character: r and g for the two colours, '.' for none; upper case or '_' when underlined.
std::string StylesOf(std::string_view text) {
    std::string letters;
    // Naming the data member directly keeps the temporary result alive for the whole loop. Reached
    // through a function returning a reference, it could be destroyed before the first pass.
    for (const CharStyle& style : ParseMarkup(text).styles) {
        const std::string_view choices = style.underline ? "_RG" : ".rg";
        // No colour picks index 0, opaque red 1, and any other colour 2, so blue would also read
        // as "g". Underlined red gives "_RG"[1], which is "R".
        letters += choices[!style.rgba ? 0 : *style.rgba == 0xFF0000FF ? 1 : 2];
    }
    return letters;
}

// [-] closes the latest tag still open, be it a colour or an underline, while [/u] ends the
// underline even below a newer colour: in "RGgr." c stays green. Closing tags with nothing to
// close vanish, and brackets that form no tag are shown. `styles` has one letter for each shown
// character, not for each typed one.
TEST(Markup, TagsNestStayOpenOrStayLiteral) {
    const struct {
        const char* text;
        const char* shown;
        const char* styles;
    } cases[] = {
        {"a[ff0000]b[00FF00]c[-]d[-]e", "abcde", ".rgr."},
        {"[ff0000]a[00ff00]b", "ab", "rg"},
        {"[-]a[/u]b", "ab", ".."},
        {"[ff0000][u]a[-]b[-]c", "abc", "Rr."},
        {"[ff0000][u]a[00ff00]b[/u]c[-]d[-]e", "abcde", "RGgr."},
        {"[World] [12345][-12345][]", "[World] [12345][-12345][]", "........................."},
        {"[[ff0000]a[-]]", "[a]", ".r."},
        {"a[ff00", "a[ff00", "......"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(StripMarkup(each.text), each.shown) << each.text;
        EXPECT_EQ(StylesOf(each.text), each.styles) << each.text;
    }
}

std::vector<std::string> Wrap(std::string_view text, float widthInCharacters) {
    const std::u32string chars = DecodeUtf8(text);
    const TextStyle style;
    std::vector<std::string> lines;
    // The width is given in Chinese characters. Widths such as 3.1 leave a little over, so
    // rounding cannot push the third character to the next line.
    for (const TextLine& line : LayOutText(chars, style, widthInCharacters * style.Advance(U'中')).lines) {
        lines.push_back(EncodeUtf8(chars.substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndChineseCharacters) {
    EXPECT_THAT(Wrap("one two   three", 4.1f), ElementsAre("one two", "three"));
    EXPECT_THAT(Wrap("a\n\nb\n", 4.1f), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Wrap("一二三四五", 3.1f), ElementsAre("一二三", "四五"));
    // The full stop may not begin a line, so 三 moves down with it although it would have fitted.
    // In the next case the opening bracket may not end a line and moves down too.
    EXPECT_THAT(Wrap("一二三。四", 3.1f), ElementsAre("一二", "三。四"));
    EXPECT_THAT(Wrap("一二（三）", 3.1f), ElementsAre("一二", "（三）"));
    EXPECT_THAT(Wrap("88888", 1.7f), ElementsAre("888", "88"));
    // Even with no width at all a line takes one character; otherwise the layout could not get
    // ahead.
    EXPECT_THAT(Wrap("ab", 0), ElementsAre("a", "b"));
}

class LabelTest : public ScreenTest {
protected:
    Ref<Label> PutLabel(Attributes attributes) { return Put(window, "Label", {}, "Label", attributes)->Get<Label>(); }
};

TEST_F(LabelTest, SizeFollowsTheTextAtOnce) {
    const Ref<Label> label = PutLabel({{"fontSize", "20"}});
    label->SetText("[ff0000]一二三四五六[-]");
    // Six characters of 20 give 120; the tags add nothing.
    EXPECT_THAT(label->size(), IsAt(120, 24));

    label->SetSpacing({0, 6});
    label->SetWidth(70);
    // A width of 70 holds three characters, so there are two lines: 24 + 6 + 24 = 54. Measuring
    // seven characters gives three lines, 3 * 24 + 2 * 6 = 84, and reports the widest line, 60,
    // not the limit of 70.
    EXPECT_THAT(label->size(), IsAt(70, 54));
    EXPECT_THAT(label->Measure("一二三四五六七", 70), IsAt(60, 84));

    label->SetOverflow(Overflow::GrowFreely);
    label->SetMarkup(false);
    EXPECT_EQ(label->plainText(), "[ff0000]一二三四五六[-]");
    EXPECT_GT(label->width(), 200);
}

TEST_F(LabelTest, ShrinksToFitAndOwnsUpWhenItCannot) {
    const Ref<Label> label = PutLabel({{"size", "100 30"}, {"text", "一二三四五"}});
    // At the usual size of 24 the five characters would need 120. At 20 they take exactly the 100
    // there is.
    EXPECT_EQ(label->printedFontSize(), 20);
    EXPECT_FALSE(label->overflowed());

    label->SetText("一二三四五六七八九十");
    EXPECT_TRUE(TextOverflows(label->node()));

    label->SetOverflow(Overflow::Wrap);
    EXPECT_EQ(label->printedFontSize(), 24);
    // Wrap keeps the full size: four characters fit across 100, and a height of 30 has room for
    // one line of 28.8. The rest is left out and reported as overflow.
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_TRUE(label->overflowed());
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
    const Ref<Label> label = PutLabel({{"fontSize", "20"}, {"size", "80 0"}, {"pivot", "TopLeft"}});
    // The width of 80 holds four characters, so 五 wraps to a second line, and its link, which has
    // no closing tag, must carry over the break.
    label->SetText("一[url=PlayerID@7]二[/url]三[u][url=ItemID@1|2]四五");
    label->node().SetLocalPosition({100, 100, 0});

    EXPECT_EQ(label->GetUrlAtPosition(UiToScreen({110, 90})), "");
    EXPECT_EQ(label->GetUrlAtPosition(UiToScreen({130, 90})), "PlayerID@7");
    // The label's top is at y = 100, so the first line reaches down to 76 and the second to 52. At
    // x = 110 this hits 五; at 130 there is no character on that line and so no link.
    EXPECT_EQ(label->GetUrlAtPosition(UiToScreen({110, 65})), "ItemID@1|2");
    EXPECT_EQ(label->GetUrlAtPosition(UiToScreen({130, 65})), "");
}

TEST_F(LabelTest, AnyBytesAreSafeToShow) {
    const std::vector<std::string> pieces{"[", "]", "[-]", "[u]", "[/u]", "[url=", "[ff0000]", "\n", " ", "中", "z"};
    const Ref<Label> label = PutLabel({{"size", "90 60"}, {"font", "Figure"}, {"effect", "Outline"}});
    // The fixed seed yields the same texts on every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        while (text.size() < 60) {
            // About a third of the additions are single random bytes, which mostly break the
            // UTF-8; the others are whole or unfinished tags. Whatever goes in, the plain text
            // must come out as valid UTF-8, which repairing leaves unchanged.
            text += random() % 3 == 0 ? std::string(1, static_cast<char>(random())) : pieces[random() % pieces.size()];
        }
        label->SetText(text);
        host.Step();
        EXPECT_EQ(RepairUtf8(label->plainText()), label->plainText());
        EXPECT_LE(label->textRect().width, 90);
    }
}

}  // namespace
}  // namespace ombrix::ui
