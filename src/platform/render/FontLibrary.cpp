/*
 * Turns text and a style into a Pango layout wrapped in a TextLayout, with small bitmaps set
 * inline among the glyphs. Layout first swaps the sprite tags it can fill for placeholder
 * characters and notes their byte positions, then covers each placeholder with a shape attribute
 * that reserves room and points to the bitmap. When the text is painted, Pango calls
 * DrawInlineSprite for those shapes through the renderer registered on the context in the
 * constructor. The layouts share that context and its font map.
 */
#include "platform/render/FontLibrary.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/TextLayout.h"

namespace Engine::Render {

namespace {

// U+FFFC OBJECT REPLACEMENT CHARACTER: stands in the text where an inline sprite goes.
constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";
constexpr std::string_view kSpriteTag = "<sprite=";

// Draws the sprite of a shape attribute; the current point is the shape's origin on the
// baseline. Outline and shadow passes ask for a path, which sprites do not add to.
void DrawInlineSprite(cairo_t* cr, PangoAttrShape* attr, gboolean doPath, gpointer /*data*/) {
    // The pointer was stored by Layout without a reference of its own; the bitmaps handed to the
    // TextLayout keep it valid.
    const auto* bitmap = static_cast<const Bitmap*>(attr->data);
    if (doPath || bitmap == nullptr || bitmap->Width() == 0 || bitmap->Height() == 0) {
        return;
    }
    double x = 0.0;
    double y = 0.0;
    cairo_get_current_point(cr, &x, &y);
    const PangoRectangle& ink = attr->ink_rect;
    const double w = static_cast<double>(ink.width) / PANGO_SCALE;
    const double h = static_cast<double>(ink.height) / PANGO_SCALE;
    // Pango measures in units of 1/PANGO_SCALE, and ink.y is negative for a box that starts above
    // the baseline, so this moves to the sprite's top-left corner.
    cairo_translate(cr, x + static_cast<double>(ink.x) / PANGO_SCALE,
                    y + static_cast<double>(ink.y) / PANGO_SCALE);
    cairo_scale(cr, w / bitmap->Width(), h / bitmap->Height());
    cairo_set_source_surface(cr, bitmap->Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

struct SpriteSlot {
    // Offset in the text after replacement, not in the text that came in.
    std::size_t byteIndex;
    std::shared_ptr<const Bitmap> bitmap;
};

// Replaces each "<sprite=N>" the source can fill with a placeholder character.
std::string ReplaceSpriteTags(std::string_view text, const InlineSpriteSource& sprites,
                              double height, std::vector<SpriteSlot>& slots) {
    // For "Hi <sprite=3>!" the tag is at 3 and its digit at 11. If the source has sprite 3, the
    // slot records byte 3, the 3-byte placeholder is added, and reading goes on at 13 with "!".
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Without a sprite source no tag is looked for, so the text is copied whole.
        const std::size_t tag = sprites ? text.find(kSpriteTag, pos) : std::string_view::npos;
        if (tag == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, tag - pos));
        std::size_t digits = tag + kSpriteTag.size();
        int index = 0;
        const std::size_t first = digits;
        // At most 6 digits are read, so index cannot overflow. A seventh digit stands where '>' is
        // expected, and the tag stays as text.
        while (digits < text.size() && digits - first < 6 && text[digits] >= '0' &&
               text[digits] <= '9') {
            index = index * 10 + (text[digits] - '0');
            ++digits;
        }
        std::shared_ptr<const Bitmap> bitmap;
        if (digits > first && digits < text.size() && text[digits] == '>') {
            bitmap = sprites(index, height);
        }
        if (bitmap == nullptr) {
            // Not a tag we can fill: keep its characters as written.
            out.append(text.substr(tag, kSpriteTag.size()));
            // Skips only the opening part; the digits and '>' are copied as ordinary text by the
            // next pass, and the loop still moves forward.
            pos = tag + kSpriteTag.size();
            continue;
        }
        // Recorded before the append, while out.size() is still the placeholder's first byte.
        slots.push_back({out.size(), std::move(bitmap)});
        out.append(kObjectReplacement);
        pos = digits + 1;
    }
    return out;
}

}  // namespace

FontLibrary::FontLibrary() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics keep a label's size the same at every scale of the canvas.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // Whole-pixel glyph positions would make the spacing uneven once the canvas scales the text.
    pango_context_set_round_glyph_positions(context_, FALSE);
    pango_cairo_context_set_shape_renderer(context_, DrawInlineSprite, nullptr, nullptr);
}

FontLibrary::~FontLibrary() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

// The result is a list in order of preference: Pango tries the families from left to right.
std::string_view FontLibrary::FamiliesFor(FontRole role) {
    switch (role) {
        case FontRole::Title:
            return "Comfortaa, Noto Sans, DejaVu Sans";
        case FontRole::Body:
            break;
    }
    return "Noto Sans, DejaVu Sans";
}

std::string FontLibrary::ResolvedFamily(FontRole role, bool bold) const {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, std::string(FamiliesFor(role)).c_str());
    pango_font_description_set_absolute_size(desc, 20 * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    std::string family;
    // Loads the font to learn which family is really used, as the preferred one may not be
    // installed. The result stays empty if no font can be loaded.
    if (PangoFont* font = pango_font_map_load_font(fontMap_, context_, desc)) {
        PangoFontDescription* actual = pango_font_describe(font);
        if (const char* name = pango_font_description_get_family(actual)) {
            // Copied into the string now, because the name belongs to the description freed just
            // below.
            family = name;
        }
        pango_font_description_free(actual);
        g_object_unref(font);
    }
    pango_font_description_free(desc);
    return family;
}

TextLayout FontLibrary::Layout(std::string_view text, const TextStyle& style,
                               const InlineSpriteSource& sprites) const {
    const double size = std::max(style.sizePx, 1.0);
    std::vector<SpriteSlot> slots;
    const std::string plain = ReplaceSpriteTags(text, sprites, size, slots);

    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* desc = pango_font_description_new();
    const std::string families =
        style.family.empty() ? std::string(FamiliesFor(style.font)) : style.family;
    pango_font_description_set_family(desc, families.c_str());
    // An absolute size is in pixels times PANGO_SCALE and does not depend on the screen's DPI; 24
    // pixels become 24576 units.
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    if (style.wrapWidth > 0.0) {
        pango_layout_set_width(layout,
                               static_cast<int>(std::lround(style.wrapWidth * PANGO_SCALE)));
        // Breaks between words where possible and inside a word only when it is too long for a
        // line. With no wrap width, lines end only at breaks in the text.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    switch (style.align) {
        case TextAlign::Left:
            pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
            break;
        case TextAlign::Center:
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
            break;
        case TextAlign::Right:
            pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
            break;
    }
    if (style.lineSpacing > 0.0 && style.lineSpacing != 1.0) {
        pango_layout_set_line_spacing(layout, static_cast<float>(style.lineSpacing));
    }
    // Text can come from saves, remote settings or the player; broken UTF-8 shows as
    // replacement marks instead of upsetting the layout.
    gchar* valid = g_utf8_make_valid(plain.data(), static_cast<gssize>(plain.size()));
    // Pango keeps its own copy of the text, so the repaired string can be freed at once.
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);

    std::vector<std::shared_ptr<const Bitmap>> kept;
    if (!slots.empty()) {
        PangoAttrList* attrs = pango_attr_list_new();
        // The sprite is one em tall, sitting a little below the baseline like a capital with
        // a descender, with a small gap on each side.
        const int height = static_cast<int>(std::lround(size * PANGO_SCALE));
        for (SpriteSlot& slot : slots) {
            const Bitmap& bitmap = *slot.bitmap;
            // A bitmap without height counts as square, which avoids a division by 0; its space is
            // kept although nothing is drawn there.
            const double aspect =
                bitmap.Height() > 0 ? static_cast<double>(bitmap.Width()) / bitmap.Height() : 1.0;
            const int width = static_cast<int>(std::lround(aspect * height));
            // For a square sprite at size 24, height and width are 24576 units and gap is 2048, or
            // 2 pixels. The box starts 20644 units above the baseline, and the text advances by
            // 28672 units, or 28 pixels.
            const int gap = height / 12;
            PangoRectangle logical{gap, -static_cast<int>(std::lround(height * 0.84)), width,
                                   height};
            PangoRectangle ink = logical;
            // Only the logical box, which sets the advance, grows by both gaps; the ink box keeps
            // the sprite's own size and is shifted right by one gap.
            logical.width += 2 * gap;
            logical.x = 0;
            ink.x = gap;
            PangoAttribute* shape = pango_attr_shape_new_with_data(
                &ink, &logical, const_cast<Bitmap*>(slot.bitmap.get()), nullptr, nullptr);
            // The range covers all 3 bytes of the placeholder, so the shape takes the place of
            // that one character.
            shape->start_index = static_cast<guint>(slot.byteIndex);
            shape->end_index = static_cast<guint>(slot.byteIndex + kObjectReplacement.size());
            pango_attr_list_insert(attrs, shape);
            // The attribute holds a bare pointer and no release function, so the shared pointer
            // must live as long as the layout. Moving it does not move the bitmap.
            kept.push_back(std::move(slot.bitmap));
        }
        pango_layout_set_attributes(layout, attrs);
        // The layout has its own reference to the list, so only ours is dropped.
        pango_attr_list_unref(attrs);
    }
    // The layout is not released here, and the bitmaps go along with it because its shapes still
    // point to them.
    return TextLayout(layout, style, std::move(kept));
}

}  // namespace Engine::Render
