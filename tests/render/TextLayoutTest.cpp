/*
 * Lays out strings through one shared FontLibrary and checks the result in two ways: by asking the
 * TextLayout for its size, lines, plain text and glyph counts, and by drawing it on a CairoCanvas
 * and measuring the pixels with the PixelProbe helpers. Flush comes before each pixel measurement
 * so that pending drawing has reached the bitmap. Tolerances allow for rounding, antialiasing and
 * the gap between a glyph's ink and its measured width.
 */
#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "render/PixelProbe.h"

namespace {

using namespace Engine::Render;
using RenderTest::CountPixels;

class TextLayoutTest : public ::testing::Test {
  protected:
    static FontLibrary& Fonts() {
        // Built on first use and then shared by the tests in this process, so a test must not
        // leave it changed.
        static FontLibrary fonts;
        return fonts;
    }
    static TextStyle Style(double size, FontRole role = FontRole::Body) {
        TextStyle s;
        s.font = role;
        s.sizePx = size;
        return s;
    }
};

TEST_F(TextLayoutTest, RolesResolveToTheGamesFonts) {
    EXPECT_EQ(Fonts().ResolvedFamily(FontRole::Title, true), "Comfortaa");
    EXPECT_EQ(Fonts().ResolvedFamily(FontRole::Body), "Noto Sans");
}

TEST_F(TextLayoutTest, SymbolsFallBackWithoutMissingGlyphBoxes) {
    for (const FontRole role : {FontRole::Title, FontRole::Body}) {
        for (const char* text : {"★ ✓ ❤ →", "Coins × 2 ☆ ♪ ✗ ← ↑ ↓ ●", "Gift 🎁 🚗"}) {
            const TextLayout layout = Fonts().Layout(text, Style(32, role));
            EXPECT_EQ(layout.UnknownGlyphs(), 0) << text;
            // An empty layout would also report no unknown glyphs; the width shows that something
            // was laid out.
            EXPECT_GT(layout.Measure().width, 40.0) << text;
        }
    }
}

TEST_F(TextLayoutTest, BrokenUtf8IsShownNotTrusted) {
    const TextLayout layout =
        Fonts().Layout(std::string("Player \xff\xfe name\0 end", 20), Style(20));
    // rfind from position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(layout.PlainText().rfind("Player ", 0), 0u);
    EXPECT_NE(layout.PlainText().find("name"), std::string::npos);
    EXPECT_GT(layout.Measure().width, 50.0);
}

TEST_F(TextLayoutTest, WrapsToWidthAndMeasures) {
    TextStyle style = Style(20);
    const TextLayout single = Fonts().Layout("Move the red car out of the lot", style);
    EXPECT_EQ(single.LineCount(), 1);
    style.wrapWidth = 120;
    const TextLayout wrapped = Fonts().Layout("Move the red car out of the lot", style);
    EXPECT_GT(wrapped.LineCount(), 1);
    EXPECT_LE(wrapped.Measure().width, 120.0);
    // At least two lines should double the height; 1.9 leaves room for rounding.
    EXPECT_GT(wrapped.Measure().height, 1.9 * single.Measure().height);
    EXPECT_GT(wrapped.Baseline(), 10.0);

    TextStyle bold = Style(20);
    bold.bold = true;
    EXPECT_GT(Fonts().Layout("Level 12", bold).Measure().width,
              Fonts().Layout("Level 12", Style(20)).Measure().width);
    EXPECT_NEAR(Fonts().Layout("Level 12", Style(40)).Measure().width,
                2.0 * Fonts().Layout("Level 12", Style(20)).Measure().width, 2.0);
}

TEST_F(TextLayoutTest, AlignmentPlacesTextAroundTheAnchor) {
    // wrapWidth 0 means no wrapping, and then the anchor is the text's centre, right edge or left
    // edge. With a wrap width the anchor is the left edge of the box, so 0 + 200 / 2 = 100. An
    // expectedCentre of -1 stands for a centre worked out below from the measured width.
    struct Case {
        TextAlign align;
        double wrapWidth;
        double anchorX;
        double expectedCentre;
    } cases[] = {
        {TextAlign::Center, 0, 100, 100},
        {TextAlign::Right, 0, 190, -1},  // right edge at the anchor
        {TextAlign::Left, 0, 10, -1},
        {TextAlign::Center, 200, 0, 100},  // centred inside the wrap box
    };
    for (const Case& c : cases) {
        Bitmap bitmap(200, 40);
        TextStyle style = Style(24);
        style.align = c.align;
        style.wrapWidth = c.wrapWidth;
        const TextLayout layout = Fonts().Layout("Play", style);
        CairoCanvas canvas(bitmap);
        canvas.DrawText(layout, c.anchorX, 4);
        canvas.Flush();
        const double width = layout.Measure().width;
        double expected = c.expectedCentre;
        if (expected < 0) {
            expected = c.align == TextAlign::Right ? c.anchorX - width / 2 : c.anchorX + width / 2;
        }
        // InkCentreX gives -1 for a blank bitmap, far from every expected centre, so text that was
        // not drawn fails too.
        EXPECT_NEAR(RenderTest::InkCentreX(bitmap), expected, 3.0) << static_cast<int>(c.align);
    }
}

TEST_F(TextLayoutTest, InlineSpriteTagDrawsTheRegisteredSprite) {
    auto coin = std::make_shared<Bitmap>(20, 20);
    coin->Fill(Color::FromRgb(0xFF0000));
    int asked = -1;
    double askedHeight = 0;
    const InlineSpriteSource sprites = [&](int index, double height) {
        asked = index;
        askedHeight = height;
        // Index 0 is the one sprite on offer; a null return says there is none for that index.
        return index == 0 ? std::shared_ptr<const Bitmap>(coin) : nullptr;
    };
    const TextLayout plain = Fonts().Layout("Hint  200", Style(30));
    const TextLayout tagged = Fonts().Layout("Hint <sprite=0> 200", Style(30), sprites);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(askedHeight, 30.0);
    EXPECT_EQ(tagged.InlineSpriteCount(), 1);
    // plain keeps both spaces around the tag, so the difference is the sprite's own advance: 30 *
    // 14 / 12 = 35, five more than the 30 pixels it is drawn wide.
    EXPECT_NEAR(tagged.Measure().width - plain.Measure().width, 30.0 * 14 / 12, 3.0);

    Bitmap bitmap(260, 50);
    CairoCanvas canvas(bitmap);
    canvas.DrawText(tagged, 4, 4);
    canvas.Flush();
    const int red = CountPixels(bitmap, RenderTest::IsReddish);
    EXPECT_NEAR(red, 30 * 30, 80);

    // A tag the list cannot fill stays readable text; so does a malformed one.
    const TextLayout unknown = Fonts().Layout("Hint <sprite=7> 200 <sprite=x>", Style(30), sprites);
    // Index 7 reaches the source and gets null, while "x" is no number; both end as literal text.
    EXPECT_EQ(unknown.InlineSpriteCount(), 0);
    EXPECT_EQ(unknown.PlainText(), "Hint <sprite=7> 200 <sprite=x>");
}

TEST_F(TextLayoutTest, OutlineAndShadowSurroundTheGlyphs) {
    TextStyle style = Style(40, FontRole::Title);
    style.bold = true;
    style.color = Color::White();
    style.outlineWidth = 3;
    style.outlineColor = Color::FromRgb(0x0000FF);
    style.shadowDx = 0;
    style.shadowDy = 4;
    style.shadowColor = Color::FromRgb(0x00FF00);
    Bitmap bitmap(200, 70);
    CairoCanvas canvas(bitmap);
    canvas.DrawText(Fonts().Layout("WIN", style), 10, 5);
    canvas.Flush();
    // White, blue and green stand for fill, outline and shadow. The three tests exclude one
    // another, so each count shows its own layer left visible by the others. The shadow needs
    // fewer pixels because it only peeks out from beneath.
    auto count = [&](auto test) { return CountPixels(bitmap, test); };
    EXPECT_GT(
        count([](const Color& c) { return c.a > 0.9 && c.r > 0.9 && c.g > 0.9 && c.b > 0.9; }),
        200);
    EXPECT_GT(count([](const Color& c) { return c.a > 0.9 && c.b > 0.9 && c.r < 0.1; }), 200);
    EXPECT_GT(
        count([](const Color& c) { return c.a > 0.9 && c.g > 0.9 && c.r < 0.1 && c.b < 0.1; }), 50);
}

}  // namespace
