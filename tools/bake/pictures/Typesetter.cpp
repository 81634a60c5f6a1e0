/*
 * Turns one line of text into a width or into SVG path data, with Pango choosing and placing the
 * glyphs and cairo tracing them. Both public functions get their line from `setLine`, which works
 * at the size of `EM`, and bring its numbers down to the wanted size themselves. All layouts share
 * one Pango context, which is touched only while `setLine` holds its lock. A size below 1, an
 * unknown or missing font or a missing character throws, so no substitute gets into a picture.
 */
#include "tools/bake/pictures/Typesetter.hpp"

#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Handle.hpp"

#include <pango/pangocairo.h>

#include <cmath>
#include <mutex>

namespace bake {

namespace {

/// Lines are set this large and then scaled, which keeps rounding out of the outlines.
constexpr double EM = 1000;

struct Font {
    std::string_view name;
    const char* family;
    PangoWeight weight;
    PangoStyle style;
    // In the units of `EM`, so these numbers must change along with it. `textOutline` halves it to
    // find the middle of the capitals.
    double capitalHeight;
};

constexpr Font FONTS[] = {
    {"text", "Roboto Condensed", PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL, 711},
    {"display", "Open Sans", PANGO_WEIGHT_ULTRABOLD, PANGO_STYLE_NORMAL, 714},
    {"logo", "Lobster Two", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC, 720},
};

using Description = Handle<PangoFontDescription, pango_font_description_free>;

const Font& fontNamed(std::string_view name)
{
    for (const Font& font : FONTS) {
        if (font.name == name) {
            return font;
        }
    }
    throw Error("unknown font \"{}\"; there are text, display and logo", name);
}

PangoContext* sharedContext()
{
    // Made on first use and kept until the process ends. `setLine` calls this under its lock.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting would fit shapes and advances to whole pixels at the size of `EM`, and scaling
        // would carry those shifts into the result.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        // Otherwise Pango would take the language from the locale, and shaping could differ
        // between machines.
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

Description describe(const Font& font)
{
    Description wanted(pango_font_description_new());
    pango_font_description_set_family(wanted.get(), font.family);
    pango_font_description_set_weight(wanted.get(), font.weight);
    pango_font_description_set_style(wanted.get(), font.style);
    // An absolute size is in device units, so one em is 1000 of them whatever the resolution. A
    // size in points would depend on it.
    pango_font_description_set_absolute_size(wanted.get(), EM * PANGO_SCALE);

    // Pango answers a request for a missing family with another one, so the font it really loads
    // is asked for its family and compared.
    const Handle<PangoFont, g_object_unref> loaded(pango_context_load_font(sharedContext(), wanted.get()));
    const Description found(loaded ? pango_font_describe(loaded.get()) : nullptr);
    if (!found || std::string_view(pango_font_description_get_family(found.get())) != font.family) {
        throw Error("the font \"{}\" is not installed", font.family);
    }
    return wanted;
}

/// A line at the size of `EM`, starting on the baseline at the origin.
struct Line {
    double width;
    Handle<cairo_path_t, cairo_path_destroy> outline;
};

Line setLine(const std::string& text, const TypeStyle& style)
{
    // Written as a negation so that NaN is refused too. The spacing below is divided by this size.
    if (!(style.size >= 1)) {
        throw Error("the size of \"{}\" is below 1", text);
    }

    // A Pango context serves one thread at a time.
    static std::mutex mutex;
    // Held until the return, so it also covers `describe` and the copying of the path. What is
    // returned no longer needs the context.
    const std::lock_guard lock(mutex);

    const Handle<PangoLayout, g_object_unref> layout(pango_layout_new(sharedContext()));
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Spacing is given at the final size, so it is enlarged to match: 2 at size 40 becomes 2 / 40
    // * 1000 = 50, then Pango's units.
    const auto spacing = static_cast<int>(std::lround(style.spacing / style.size * EM * PANGO_SCALE));
    // The list takes ownership of the attributes put into it, so they need no handles.
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    // Without this, Pango would borrow a missing character from another font, and the count of
    // unknown glyphs below would stay zero.
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(false));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_font_description(layout.get(), describe(fontNamed(style.font)).get());
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw Error("the font \"{}\" lacks a character of \"{}\"", style.font, text);
    }

    // On a surface with bounds, cairo would leave out the glyphs that lie far outside them.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Handle<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    pango_cairo_layout_line_path(pen.get(), pango_layout_get_line_readonly(layout.get(), 0));
    int width = 0;
    // This is the logical width, made up of advances rather than ink, so blanks at the ends count.
    pango_layout_get_size(layout.get(), &width, nullptr);
    return {pango_units_to_double(width), decltype(Line::outline)(cairo_copy_path(pen.get()))};
}

}

double textWidth(const std::string& text, const TypeStyle& style)
{
    return setLine(text, style).width * style.size / EM;
}

std::string textOutline(const std::string& text, const TypeStyle& style)
{
    const Line line = setLine(text, style);
    const double scale = style.fit > 0 ? std::min(style.size / EM, style.fit / line.width) : style.size / EM;
    const double middle = fontNamed(style.font).capitalHeight / 2;

    const auto point = [&](const cairo_path_data_t& data) {
        double along = (data.point.x - line.width * style.anchor) * scale;
        double down = (data.point.y + middle) * scale;
        // The line is bent round a centre at (0, `arc`), with the distance along it as arc length.
        // With `arc` 100, the point (157.08, 0) has the angle 1.5708 and lands at (100, 100),
        // while points at x = 0 stay put. A negative `arc` puts the centre above, and the signs
        // cancel so that the text still runs left to right.
        if (style.arc != 0) {
            const double angle = along / style.arc;
            const double radius = style.arc - down;
            along = radius * std::sin(angle);
            down = style.arc - radius * std::cos(angle);
        }
        return fmt::format("{:.2f} {:.2f} ", along, down);
    };

    std::string path;
    // Each step is a header followed by its points, and the header's length counts itself.
    for (int at = 0; at < line.outline->num_data; at += line.outline->data[at].header.length) {
        const cairo_path_data_t* step = &line.outline->data[at];
        // Cairo numbers its steps move, line, curve and close from 0, which is the order of these
        // letters. A close has no points, so the inner loop adds none.
        path += "MLCZ"[step->header.type];
        for (int index = 1; index < step->header.length; ++index) {
            path += point(step[index]);
        }
    }
    return path;
}

}
