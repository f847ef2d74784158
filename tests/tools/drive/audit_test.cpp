#include "drive/audit.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "host/assets/atlas.h"
#include "host/render/figure.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "host/ui/hit_area.h"
#include "host/ui/label.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"
#include "support/host/widget_sampler.h"

namespace ombrix::drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AuditTest : public testing::Test {
protected:
    AuditTest() {
        ProvideSamplerSprites();
        ProvideSprite("Card", *TryFindSprite("Box"));
        ProvideSprite("Dialog", *TryFindSprite("Box"));
        ProvideSprite("Well", *TryFindSprite("Box"));
        ProvideSprite("Glow", *TryFindSprite("Disc"));
        ProvideSprite("RedDot", *TryFindSprite("Disc"));
    }

    static Ref<Node> PutButton(Ref<Node> parent, std::string name, Vec2 position, std::string size = "100 60") {
        const Ref<Node> button = Put(parent, name, position, "Sprite Button", {{"sprite", "Box"}, {"size", size}});
        ui::View(button).OnClick([] {});
        return button;
    }

    std::vector<std::string> Findings() {
        host.Step();
        return Audit(*window);
    }

    Host host{OnVirtualTime()};
    Ref<Node> window = ui::Root::CreateWindow("W");
};

TEST_F(AuditTest, FindsEachKindOfFlaw) {
    Put(window, "Cut", {0, 500}, "Label", {{"text", "one two three"}, {"size", "60 30"}, {"overflow", "Wrap"}});
    Put(window, "Tiny", {0, 400}, "Label", {{"text", "Constellations"}, {"size", "98 20"}});
    Put(window, "Long", {340, 300}, "Label", {{"text", "Constellations"}});
    Put(window, "Raw", {0, 200}, "Label", {{"text", "Lv.[009500]{0:00}[-]"}});
    Put(window, "Under", {0, 100}, "Label", {{"text", "Attack"}});
    Put(window, "Over", {30, 105}, "Label", {{"text", "1,500"}});
    PutButton(window, "Dead", {0, 0})->SetOnClick(nullptr);
    PutButton(window, "Outside", {0, -630});
    Put(window, "Small", {0, -200}, "Label", {{"text", "19 px"}, {"fontSize", "19"}});
    Put(window, "Shrunk", {200, -300}, "Label", {{"text", "Lv.12"}, {"fontSize", "24"}})->SetLocalScale(0.75f);
    PutButton(window, "Thin", {200, -100}, "200 55");
    PutButton(window, "Narrow", {0, -400}, "55 100");

    EXPECT_THAT(
        Findings(),
        ElementsAre(R"(W/Cut: "one two three" does not fit)", R"(W/Tiny: "Constellations" is 15 px high, under 20)",
                    R"(W/Long: "Constellations" runs off the screen)", R"(W/Raw: "Lv.{0:00}" has a placeholder left)",
                    "W/Dead: does nothing when tapped", "W/Outside: lies off the screen",
                    R"(W/Small: "19 px" is 19 px high, under 20)", R"(W/Shrunk: "Lv.12" is 18 px high, under 20)",
                    "W/Thin: is 200 x 55 px, under 56 to touch", "W/Narrow: is 55 x 100 px, under 56 to touch",
                    "W/Under: overlaps W/Over"));
}

TEST_F(AuditTest, PassesWhatIsHiddenScrolledAwayOrUnderASheet) {
    PutButton(window, "Backdrop", {}, "2000 2000")->Get<ui::Sprite>()->SetColor(Color::FromRgb(0x17494A));
    // What stands exactly on the floors passes: 20 px text, a 56 px square to touch.
    Put(window, "Least", {0, -300}, "Label", {{"text", "Lv.12"}, {"fontSize", "20"}});
    PutButton(window, "Square", {200, -300}, "56 56");
    Put(window, "Scaled", {0, -500}, "Label", {{"text", "Lv.12"}, {"fontSize", "40"}})->SetLocalScale(0.5f);
    // A line of running text is tapped where its links stand.
    ui::View(Put(window, "ChatLine", {0, -560}, "Label", {{"text", "[Kai] Level 86"}})).OnClick([] {});
    Put(window, "Hidden", {}, "Label Button", {{"text", "{0}"}})->SetActive(false);
    Put(window, "Faded", {}, "Label Button", {{"text", "{0}"}, {"alpha", "0"}});

    const Ref<Node> list = Put(window, "List", {0, 400}, "Panel", {{"size", "300 100"}, {"clip", "true"}});
    PutButton(list, "FarRow", {0, -2000});
    Put(list, "ClippedAway", {0, -400}, "Label", {{"text", "Row 5"}});

    Put(window, "Page", {}, "Label", {{"text", "Attack"}, {"effect", "Outline"}});
    const Ref<Node> sheet = Put(window, "Sheet", {}, "Sprite", {{"sprite", "Box"}, {"size", "400 400"}});
    Put(sheet, "Question", {}, "Label", {{"text", "Sure?"}, {"textColor", "006080"}});
    EXPECT_THAT(Findings(), IsEmpty());

    sheet->Get<ui::Sprite>()->SetSize({60, 60});
    EXPECT_THAT(Findings(), ElementsAre("W/Page: overlaps W/Sheet/Question"));
}

TEST_F(AuditTest, PassesAControlWithoutAHandlerOnlyWhileItIsGreyedAndTakesNoClicks) {
    const auto control = [this](std::string name, float y) {
        return ui::View(Put(window, std::move(name), {0, y}, "Sprite Button Label",
                            {{"sprite", "Box"}, {"size", "200 60"}, {"text", "Bought"}, {"effect", "Outline"}}));
    };
    const Color greyed{0.4f, 0.4f, 0.4f, 1};
    control("BoughtUp", 400).Touchable("", false).Tint("", greyed);
    control("Rolling", 300)->Get<ui::Button>()->SetInteractable(false);
    control("Drained", 200).Touchable("", false).Grey("", true);
    // Greyed but still clicking, or out of use but looking live: a tap that seems to be taken and does nothing.
    control("GreyOnly", 100).Tint("", greyed);
    control("OffOnly", 0).Touchable("", false);
    control("Live", -100);
    // The greying must cover what the control draws, not one picture of it.
    const ui::View halfGrey = control("HalfGrey", -200).Touchable("", false).Tint("", greyed);
    Put(halfGrey, "Icon", {}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});

    EXPECT_THAT(Findings(), ElementsAre("W/GreyOnly: does nothing when tapped", "W/OffOnly: does nothing when tapped",
                                        "W/Live: does nothing when tapped", "W/HalfGrey: does nothing when tapped"));
}

TEST_F(AuditTest, FindsABackdropThatClosesATipOnATapButLeavesPartOfTheScreenUncovered) {
    PutButton(window, "Covers", {0, 0}, "720 1280");
    PutButton(window, "Raised", {0, 31}, "720 1280");
    PutButton(window, "Larger", {0, 10}, "760 1320");

    EXPECT_THAT(Findings(), ElementsAre("W/Raised: leaves 31 px of the screen uncovered"));
}

TEST_F(AuditTest, FindsWhatRunsOutOfItsCard) {
    const Ref<Node> card = Put(window, "Card", {0, 300}, "Sprite", {{"sprite", "Card"}, {"size", "400 200"}});
    Put(card, "Fits", {-100, 0}, "Label", {{"text", "Lv.1"}, {"textColor", "006080"}});
    Put(card, "Badge", {190, 90}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});
    const Ref<Node> row = Put(card, "Row", {0, -60}, "Widget", {{"size", "400 60"}});
    Put(row, "Join", {200, 0}, "Label", {{"text", "Join"}});
    // What draws nothing, and a pointer raised over the window, may stand anywhere.
    Put(card, "TapArea", {}, "Sprite", {{"sprite", "Box"}, {"size", "500 300"}, {"color", "FFFFFF00"}});
    Put(Put(card, "Guide", {}, "Panel", {{"depth", "90"}}), "Hand", {0, 150}, "Sprite",
        {{"sprite", "Disc"}, {"size", "72"}});
    // A list clips its rows to the card.
    const Ref<Node> list = Put(card, "List", {}, "Panel", {{"size", "380 180"}, {"clip", "true"}});
    Put(list, "FarRow", {0, -300}, "Label", {{"text", "Row 9"}});

    EXPECT_THAT(Findings(),
                ElementsAre("W/Card/Badge: runs 10 px out of W/Card", "W/Card/Row/Join: runs 20 px out of W/Card"));
}

TEST_F(AuditTest, HoldsWhatStandsOnACardInsideTheFrameThatTheArtDrawsRoundIt) {
    // A card's frame is 2 px wide, and as wide again under a scale of two; a well has none.
    const Ref<Node> card = Put(window, "Card", {0, 300}, "Sprite", {{"sprite", "Card"}, {"size", "400 200"}});
    Put(card, "OnTheCorner", {180, 80}, "Label", {{"text", "Lv.1"}, {"size", "40 40"}, {"textColor", "006080"}});
    Put(card, "InsideTheCorner", {-178, 78}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});
    Put(card, "Join", {0, -80}, "Sprite", {{"sprite", "Box"}, {"size", "100 40"}});
    // A small picture is measured where it is drawn, not by the box that widens its touch target.
    Put(card, "Help", {-172, -72}, "Sprite", {{"sprite", "Disc"}, {"size", "56"}, {"spriteSize", "36"}});
    // A glow fades out before its edge, and a red dot marks the corner.
    Put(card, "Glow", {100, 0}, "Sprite", {{"sprite", "Glow"}, {"size", "200"}});
    Put(card, "Dot", {188, -88}, "Sprite", {{"sprite", "RedDot"}, {"size", "24"}});
    const Ref<Node> scaled = Put(window, "Scaled", {0, -100}, "Sprite", {{"sprite", "Card"}, {"size", "200 100"}});
    scaled->SetLocalScale(2);
    Put(scaled, "Inside", {-78, 0}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});
    Put(scaled, "OnTheEdge", {79, 0}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});
    const Ref<Node> well = Put(window, "Well", {0, -400}, "Sprite", {{"sprite", "Well"}, {"size", "200 100"}});
    Put(well, "Flush", {80, 0}, "Sprite", {{"sprite", "Disc"}, {"size", "40"}});

    EXPECT_THAT(Findings(), ElementsAre("W/Card/OnTheCorner: lies 2 px on the frame of W/Card",
                                        "W/Card/Join: lies 2 px on the frame of W/Card",
                                        "W/Scaled/OnTheEdge: lies 2 px on the frame of W/Scaled"));
}

TEST_F(AuditTest, FindsWhatRunsOffTheCardLaidBehindIt) {
    const Ref<Node> stage = Put(window, "Stage", {0, 300}, "Widget", {{"size", "200 300"}});
    Put(stage, "Backdrop", {}, "Sprite", {{"sprite", "Card"}, {"size", "200 300"}});
    Put(stage, "Rewards", {0, -120}, "Sprite", {{"sprite", "Box"}, {"size", "192 40"}});
    Put(stage, "Glow", {0, 20}, "Sprite", {{"sprite", "Disc"}, {"size", "240"}});
    Put(stage, "Beside", {200, 0}, "Label", {{"text", "Next"}});
    // A choice laid over the whole page, with its own card, stands above the backdrop.
    Put(stage, "Mask", {}, "Sprite", {{"sprite", "Box"}, {"size", "720 1280"}, {"color", "0C2124A0"}});
    Put(stage, "Choice", {0, 200}, "Sprite", {{"sprite", "Box"}, {"size", "600 200"}});

    EXPECT_THAT(Findings(), ElementsAre("W/Stage/Glow: runs 20 px out of W/Stage/Backdrop"));
}

TEST_F(AuditTest, MeasuresAButtonByItsPictureAndAModelByItsUprightPictures) {
    const Ref<Node> card = Put(window, "Card", {0, 300}, "Sprite", {{"sprite", "Card"}, {"size", "400 200"}});
    // The caption fits on the card; the button's picture does not.
    ui::View(Put(card, "Join", {170, 0}, "Sprite Button Label",
                 {{"sprite", "Box"}, {"size", "100 60"}, {"text", "Go"}, {"textColor", "006080"}}))
        .OnClick([] {});
    const auto figure = [&card](std::string name, Vec2 at, float degrees) {
        const Ref<Node> bone = Put(card, std::move(name), at, "Widget");
        bone->SetLocalEulerAngles({0, 0, degrees});
        const Ref<gfx::CutoutRenderer> picture = bone->Add<gfx::CutoutRenderer>();
        picture->sprite = gfx::Sprite::Named("Box");
        picture->height = 120;
    };
    figure("Body", {-100, 0}, 0);
    // A held weapon is tilted, and the corners of its box are empty.
    figure("Weapon", {100, 0}, 30);

    EXPECT_THAT(Findings(),
                ElementsAre("W/Card/Join: runs 20 px out of W/Card", "W/Card/Body: runs 20 px out of W/Card"));
}

TEST_F(AuditTest, HoldsWhatADialogHoldsToItsBorderButNotTheMaskLaidOverIt) {
    const Ref<Node> dialog = Put(window, "Dialog", {}, "Sprite", {{"sprite", "Dialog"}, {"size", "400 300"}});
    Put(dialog, "Toggle", {0, -160}, "Label", {{"text", "Don't ask me again"}, {"textColor", "006080"}});
    Put(dialog, "CloseMask", {}, "Sprite", {{"sprite", "Box"}, {"size", "720 1280"}, {"color", "00000001"}});

    EXPECT_THAT(Findings(), ElementsAre("W/Dialog/Toggle: runs 24 px out of W/Dialog"));
}

/// Text called "Text", put on what a case draws behind it, and what the audit finds of it: nothing, or that it cannot
/// be read on the named picture.
struct InkCase {
    std::string_view what;
    std::function<void(Ref<Node> window)> put;
    std::string finding;
    /// The colour of the field drawn under the windows, where the audit is shown a picture of it.
    std::optional<u32> field = {};
};

Ref<Node> PutText(Ref<Node> parent, std::string_view ink, std::string text = "Arena rank 100") {
    return Put(parent, "Text", {}, "Label", {{"text", std::move(text)}, {"textColor", std::string(ink)}});
}

Ref<Node> PutGround(Ref<Node> parent, std::string name, std::string_view color, std::string size = "400 80") {
    return Put(parent, std::move(name), {}, "Sprite",
               {{"sprite", "Box"}, {"size", std::move(size)}, {"color", std::string(color)}});
}

TEST_F(AuditTest, FindsTextThatCannotBeToldFromWhatIsDrawnBehindIt) {
    const std::vector<InkCase> cases{
        {"white on a light card", [](Ref<Node> w) { PutText(PutGround(w, "Card", "FFFBF0"), "FFFFFF"); },
         R"(W/Card/Text: "Arena rank 100" in FFFFFF cannot be read on W/Card)"},
        {"ink on a light card", [](Ref<Node> w) { PutText(PutGround(w, "Card", "FFFBF0"), "006080"); }, ""},
        {"the green of enough on a well, the weakest pairing of the look",
         [](Ref<Node> w) { PutText(PutGround(w, "Well", "EEE1BF"), "009500"); }, ""},
        {"a pale mark inside a dark line",
         [](Ref<Node> w) { PutText(PutGround(w, "Card", "FFFBF0"), "6B4A2B", "Bought [FFFF66]1[-] of 5"); },
         R"(W/Card/Text: "Bought 1 of 5" in FFFF66 cannot be read on W/Card)"},
        {"a white label wholly in the lacking red",
         [](Ref<Node> w) { PutText(PutGround(w, "Card", "FFFBF0"), "FFFFFF", "[DB0000]Arena rank 100[-]"); }, ""},
        {"white with an outline on a light card",
         [](Ref<Node> w) {
             PutText(PutGround(w, "Card", "FFFBF0"), "FFFFFF")->Get<ui::Label>()->SetEffect(ui::TextEffect::Outline);
         },
         ""},
        {"dark red on a dark pill", [](Ref<Node> w) { PutText(PutGround(w, "Pill", "3A2A2A"), "7A1A1A"); },
         R"(W/Pill/Text: "Arena rank 100" in 7A1A1A cannot be read on W/Pill)"},
        {"white on a teal stage", [](Ref<Node> w) { PutText(PutGround(w, "Stage", "1E8C8C"), "FFFFFF"); }, ""},
        {"a dark caption on a dark button", [](Ref<Node> w) { PutText(PutGround(w, "Button", "2A2A2A"), "5A3A1A"); },
         R"(W/Button/Text: "Arena rank 100" in 5A3A1A cannot be read on W/Button)"},
        {"a light caption on a dark button",
         [](Ref<Node> w) { PutText(PutGround(w, "Button", "2A2A2A"), "FBE9A8"); }, ""},
        // A picture laid before the text is its ground too, and a faint glow lets the card show through.
        {"a pale caption on a faint glow over a card",
         [](Ref<Node> w) {
             const Ref<Node> card = PutGround(w, "Card", "FFFBF0");
             Put(card, "Glow", {}, "Sprite", {{"sprite", "Glow"}, {"size", "300 60"}, {"color", "FFFFFF10"}});
             PutText(card, "FFF3CC");
         },
         R"(W/Card/Text: "Arena rank 100" in FFF3CC cannot be read on W/Card)"},
        // A dark picture that a list clips away from under the text is not its ground.
        {"white over a dark picture clipped away",
         [](Ref<Node> w) {
             const Ref<Node> card = PutGround(w, "Card", "FFFBF0", "640 360");
             const Ref<Node> strip = Put(card, "Strip", {280, -150}, "Panel", {{"size", "60 40"}, {"clip", "true"}});
             PutGround(strip, "Portrait", "0C2124", "640 360")->SetLocalPosition({-280, 150, 0});
             PutText(card, "FFFFFF");
         },
         R"(W/Card/Text: "Arena rank 100" in FFFFFF cannot be read on W/Card)"},
        {"a backdrop behind the text is not known",
         [](Ref<Node> w) {
             Put(w, "Text", {}, "Label Background",
                 {{"text", "Speed+72"}, {"background", "Box"}, {"backgroundColor", "0C2124"}});
         },
         ""},
        {"text hidden under a picture laid over it",
         [](Ref<Node> w) { PutGround(PutText(PutGround(w, "Card", "FFFBF0"), "FFFFFF"), "Sheet", "FFFFFF", "400 40"); },
         ""},
        // A veil dims the text with its ground: a dark one washes a cream caption out, a light one keeps it.
        {"a cream caption under a dark veil",
         [](Ref<Node> w) { PutGround(PutText(PutGround(w, "Button", "2C756E"), "FFE9A8"), "Veil", "0C212499"); },
         R"(W/Button/Text: "Arena rank 100" in FFE9A8 cannot be read on W/Button)"},
        {"a cream caption dimmed",
         [](Ref<Node> w) { PutGround(PutText(PutGround(w, "Button", "2C756E"), "FFE9A8"), "Veil", "0C21244D"); }, ""},
        // A small mask that takes taps, over a setting out of use, is seen through; one as large as a sheet, round a
        // tip, sets what lies below it aside.
        {"a setting under a small mask that takes taps",
         [](Ref<Node> w) {
             const Ref<Node> well = PutGround(w, "Well", "EEE1BF");
             PutText(well, "006080");
             PutGround(well, "Mask", "06100FB8")->Add<ui::HitArea>();
         },
         R"(W/Well/Text: "Arena rank 100" in 006080 cannot be read on W/Well)"},
        {"a card under the mask round a tip",
         [](Ref<Node> w) {
             PutText(PutGround(w, "Card", "FFFBF0"), "006080");
             PutGround(w, "Mask", "06100FB8", "720 1280")->Add<ui::HitArea>();
         },
         ""},
        // Faded text shows its ground through it.
        {"faded ink", [](Ref<Node> w) { ui::SetAlpha(*PutText(PutGround(w, "Card", "FFFBF0"), "006080"), 0.3f); },
         R"(W/Card/Text: "Arena rank 100" in 006080 cannot be read on W/Card)"},
        {"ink on a faded card over a dark stage",
         [](Ref<Node> w) {
             const Ref<Node> card = PutGround(PutGround(w, "Stage", "17494A", "600 200"), "Card", "FFFBF0");
             ui::SetAlpha(*card, 0.3f);
             PutText(card, "006080");
         },
         R"(W/Stage/Card/Text: "Arena rank 100" in 006080 cannot be read on W/Stage)"},
        // A pill that covers the text's ground in part lets the field under the windows show through: the light field
        // lifts a dark pill under the lacking red, a dark one does not. Without a picture of it, the field may be
        // anything from black to white.
        {"the lacking red on a dark pill over a light field",
         [](Ref<Node> w) { PutText(PutGround(w, "Pill", "0C2124D9"), "DB0000"); },
         R"(W/Pill/Text: "Arena rank 100" in DB0000 cannot be read on W/Pill)", 0xA0C4B6},
        {"the lacking red on a dark pill over a dark field",
         [](Ref<Node> w) { PutText(PutGround(w, "Pill", "0C2124D9"), "DB0000"); }, "", 0x0E2426},
        {"the lacking red on a dark pill over a field not pictured",
         [](Ref<Node> w) { PutText(PutGround(w, "Pill", "0C2124D9"), "DB0000"); },
         R"(W/Pill/Text: "Arena rank 100" in DB0000 cannot be read on W/Pill)"},
        {"white on a dark pill over a field not pictured",
         [](Ref<Node> w) { PutText(PutGround(w, "Pill", "0C2124D9"), "FFFFFF"); }, ""},
    };
    for (const InkCase& ink : cases) {
        SCOPED_TRACE(ink.what);
        window->DestroyNow();
        window = ui::Root::CreateWindow("W");
        ink.put(window);
        host.Step();
        std::optional<gfx::Texture> field;
        if (ink.field) {
            field.emplace(Screen::kWidth, Screen::kHeight);
            const std::span<u8> pixels = field->EditPixels();
            for (size_t at = 0; at < pixels.size(); at += 4) {
                pixels[at] = static_cast<u8>(*ink.field >> 16);
                pixels[at + 1] = static_cast<u8>(*ink.field >> 8);
                pixels[at + 2] = static_cast<u8>(*ink.field);
                pixels[at + 3] = 0xFF;
            }
        }
        const std::vector<std::string> findings = Audit(*window, field ? &*field : nullptr);
        if (ink.finding.empty()) {
            EXPECT_THAT(findings, IsEmpty());
        } else {
            EXPECT_THAT(findings, ElementsAre(ink.finding));
        }
    }
}

}  // namespace
}  // namespace ombrix::drive
