/*
 * Turns a picture's tree of tags into one SVG document that carries all its definitions. The tree
 * is walked recursively: plain SVG tags keep their form while their references are resolved, and
 * the other tags become groups around paths, uses, nested pictures or masked content. Whatever is
 * referred to gets written at that moment and joins a set of definitions under an id made from its
 * content. The current picture, stroke width and depth are kept in the writer and put back after
 * nested content.
 */
#include "tools/bake/pictures/SvgWriter.hpp"

#include "tools/bake/pictures/Shorthands.hpp"
#include "tools/bake/pictures/Typesetter.hpp"
#include "tools/bake/support/Error.hpp"

#include <set>
#include <utility>

namespace bake {

namespace {

constexpr int DEEPEST_NESTING = 100;

const Texts PLAIN_TAGS = words("path rect circle ellipse line polyline polygon use svg symbol linearGradient "
                               "radialGradient stop pattern clipPath mask marker filter");
// Their values are resolved word by word, while those of other attributes, links and ids aside,
// are merely escaped.
const Texts REFERRING_ATTRIBUTES = words("fill stroke filter clip-path mask");

/// What the tags of our own pass on to SVG. Anything else on them is a mistake, often a misspelt parameter.
const std::string PRESENTATION = "id transform opacity filter clip-path mask color style paint-order fill fill-opacity "
                                 "fill-rule stroke stroke-width stroke-opacity stroke-linejoin stroke-linecap "
                                 "stroke-dasharray stroke-dashoffset stroke-miterlimit";
// This must stay below `PRESENTATION`, as constants in one file are initialised from top to
// bottom.
const Texts PRESENTATION_NAMES = words(PRESENTATION);
const std::string GROUP_ATTRIBUTES = PRESENTATION + " x y rotate scale";

std::string escaped(const std::string& text)
{
    // Ampersands go first. Otherwise `<` would turn into `&lt;` and then into `&amp;lt;`.
    return replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

double anchorOf(const Element& text)
{
    const std::string anchor = text.get("anchor", "middle");
    if (anchor != "start" && anchor != "middle" && anchor != "end") {
        throw Error("unknown anchor \"{}\" at {}", anchor, text.origin);
    }
    return anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
}

// Serves a single document, because the definitions pile up over its whole life.
class Writer {
public:
    Writer(const Catalogue& catalogue, const Icons& icons)
        : _catalogue(catalogue)
        , _icons(icons)
    {
    }

    std::string document(const Picture& picture)
    {
        // The body has to be written first, since writing it is what fills `_definitions`.
        const std::string body = content(picture);
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                           picture.width, picture.height, fmt::join(_definitions, ""), body);
    }

private:
    /// The picture whose tags are being written, which decides what an id means.
    struct Subject {
        const Picture* picture;
        ElementsByName definitions;
    };

    std::string content(const Picture& picture)
    {
        Subject subject{&picture};
        collectDefinitions(*picture.element, subject.definitions);
        // After the swap the local variable holds the outer subject, and the second swap brings it
        // back. A copy can thus be written in the middle of another picture without changing what
        // that one's ids mean. The stroke width is left alone, as nested content inherits it.
        std::swap(_subject, subject);
        std::string markup = children(*picture.element);
        std::swap(_subject, subject);
        return markup;
    }

    std::string children(const Element& parent, size_t first = 0)
    {
        std::string markup;
        for (size_t index = first; index < parent.children.size(); ++index) {
            markup += write(parent.children[index]);
        }
        return markup;
    }

    std::string write(const Element& element)
    {
        // Copies and references come back through here too, so one that leads to itself ends in
        // this error and not in a stack overflow. Plain nesting counts towards the same limit.
        if (++_depth > DEEPEST_NESTING) {
            throw Error("<{}> at {} contains itself", element.tag, element.origin);
        }
        const double outerStroke = _strokeWidth;
        // Follows SVG's inheritance: a tag without a readable width of its own takes the one
        // around it. The value serves to measure filters and masks, and is put back for the tags
        // that follow.
        _strokeWidth = parseNumber(element.get("stroke-width", "")).value_or(outerStroke);
        std::string markup = translate(element);
        _strokeWidth = outerStroke;
        --_depth;
        return markup;
    }

    std::string translate(const Element& element)
    {
        const std::string& tag = element.tag;
        // Definitions are written only when something refers to them.
        if (tag == "defs") {
            return {};
        }
        if (tag == "g") {
            return group(element, "", children(element));
        }
        if (tag == "text") {
            return text(element);
        }
        if (tag == "icon") {
            return icon(element);
        }
        if (tag == "copy") {
            return copy(element);
        }
        if (tag == "clip") {
            return masked(element);
        }
        // librsvg draws nothing at all for an element that uses feDropShadow.
        if (!contains(PLAIN_TAGS, tag) && (!tag.starts_with("fe") || tag == "feDropShadow")) {
            throw Error("<{}> at {} is not supported", tag, element.origin);
        }
        std::string attributes;
        for (const auto& [name, value] : element.attributes) {
            attributes += attribute(element, name, value);
        }
        return fmt::format("<{0}{1}>{2}</{0}>", tag, attributes, children(element));
    }

    std::string group(const Element& element, const std::string& ownAttributes, const std::string& body)
    {
        // Attributes that the tag uses up itself, such as `size`, are allowed here but never reach
        // the output, since the loop passes on presentation attributes alone.
        element.allowOnly(GROUP_ATTRIBUTES + " " + ownAttributes);
        std::string attributes;
        for (const auto& [name, value] : element.attributes) {
            // `transform` is left out because `transformOf` has already worked it in.
            if (name != "transform" && contains(PRESENTATION_NAMES, name)) {
                attributes += attribute(element, name, value);
            }
        }
        return fmt::format(R"(<g transform="{}"{}>{}</g>)", escaped(transformOf(element)), attributes, body);
    }

    std::string text(const Element& element)
    {
        const TypeStyle style{.font = element.get("font", "text"),
                              .size = element.number("size"),
                              .spacing = element.number("spacing", 0),
                              .anchor = anchorOf(element),
                              .fit = element.number("fit", 0),
                              .arc = element.number("arc", 0)};
        const std::string outline = textOutline(trimmed(element.text), style);
        // The round join is only a default. Set on the path, it would override one that the tag
        // puts on the group, so it is dropped when the tag has its own.
        return group(element, "font size spacing anchor fit arc",
                     fmt::format(R"(<path{} d="{}"/>)",
                                 element.find("stroke-linejoin") ? "" : R"( stroke-linejoin="round")", outline));
    }

    std::string icon(const Element& element)
    {
        // The group gives `define` a tag to put the id on. An icon used twice yields the same
        // markup and so a single definition.
        const std::string id = define("<g>" + _icons.markup(element.get("name")) + "</g>");
        // The shift comes first and moves the icon's centre to 0, 0. At size 64 the scale is 64 /
        // 128 = 0.5, so the icon covers -32 to 32 both ways.
        return group(element, "name size",
                     fmt::format(R"svg(<use href="#{0}" transform="scale({1}) translate({2} {2})"/>)svg", id,
                                 element.number("size") / Icons::SIZE, -Icons::SIZE / 2));
    }

    std::string copy(const Element& element)
    {
        const Picture& original = _catalogue.original(element.get("of"), *_subject.picture);
        const Extent frame = frameOf(element);
        // The nested `svg` places the original and, by SVG's default, clips it to its size.
        return group(element, "of centred",
                     fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}">{}</svg>)", frame.left, frame.top,
                                 original.width, original.height, content(original)));
    }

    Extent frameOf(const Element& copy) const
    {
        const Picture& original = _catalogue.original(copy.get("of"), *_subject.picture);
        const double reachX = original.width / 2.0;
        const double reachY = original.height / 2.0;
        // An original of 200 by 100 covers 0, 0 to 200, 100, or -100, -50 to 100, 50 when centred.
        return copy.flag("centred") ? Extent::about(0, 0, reachX, reachY)
                                    : Extent::about(reachX, reachY, reachX, reachY);
    }

    Surroundings surroundings() const
    {
        // The callback holds `this` and reads the current subject, so it must be used while both
        // still apply.
        return {_strokeWidth, [this](const Element& copy) { return frameOf(copy); }};
    }

    /// The first child is the stencil, and the others show where it has paint.
    std::string masked(const Element& element)
    {
        if (element.children.empty()) {
            throw Error("<{}> at {} needs a shape", element.tag, element.origin);
        }
        // The mask is used on the group around the shape, so the shape is measured in its parent's
        // coordinates.
        const Extent extent = outerExtent(element.children.front(), surroundings());
        // A mask goes by brightness times alpha. Painting the stencil white leaves alpha alone to
        // decide, whatever its colours are.
        const std::string white = define(*expandShorthand("tint(#fff)", extent));
        const std::string stencil =
            define(fmt::format(R"svg(<mask maskUnits="userSpaceOnUse" {}><g filter="url(#{})">{}</g></mask>)svg",
                               extent.attributes(), white, write(element.children.front())));
        return group(element, "", fmt::format(R"svg(<g mask="url(#{})">{}</g>)svg", stencil, children(element, 1)));
    }

    std::string attribute(const Element& element, const std::string& name, const std::string& value)
    {
        // Definitions get ids from their content. An id copied from the source would appear twice
        // whenever its tag is written twice.
        if (name == "id") {
            return {};
        }
        if (name == "href" || name == "xlink:href") {
            return fmt::format(R"( href="#{}")", defineNamed(value.substr(value.starts_with('#') ? 1 : 0)));
        }
        if (!contains(REFERRING_ATTRIBUTES, name)) {
            return fmt::format(R"( {}="{}")", name, escaped(value));
        }
        // Only a filter needs the tag's measure, taken in the coordinates the filter is applied
        // in.
        const Extent extent = name == "filter" ? innerExtent(element, surroundings()) : Extent();
        Texts references = words(value);
        for (std::string& reference : references) {
            reference = within(element.origin, [&] { return resolve(reference, extent); });
        }
        return references.empty() ? "" : fmt::format(R"( {}="{}")", name, fmt::join(references, " "));
    }

    std::string resolve(const std::string& reference, const Extent& extent)
    {
        constexpr std::string_view URL = "url(#";
        const auto url = [](const std::string& id) { return "url(#" + id + ")"; };
        if (reference.starts_with('@')) {
            return url(defineNamed(reference.substr(1)));
        }
        if (reference.starts_with(URL)) {
            // `url(#sun)` has 9 characters: 5 before the name and 1 after it leave 3.
            return url(defineNamed(reference.substr(URL.size(), reference.size() - URL.size() - 1)));
        }
        if (const auto markup = expandShorthand(reference, extent)) {
            return url(define(*markup));
        }
        // Known calls were expanded above, so any bracket left is a mistake unless it belongs to
        // an `rgb` or `rgba` colour.
        if (reference.find('(') != std::string::npos && !reference.starts_with("rgb")) {
            throw Error("unknown gradient or filter \"{}\"", reference);
        }
        return escaped(reference);
    }

    std::string defineNamed(const std::string& name)
    {
        // The picture's own tags come first and the shared definitions last, so a nearer id hides
        // a farther one.
        for (const ElementsByName* definitions :
             {&std::as_const(_subject.definitions), _subject.picture->definitions, &_catalogue.sharedDefinitions()}) {
            if (const auto entry = definitions->find(name); entry != definitions->end()) {
                // Written afresh at each use, because the extent of a filter inside can depend on
                // the stroke width there. Equal results still share one definition.
                return define(write(*entry->second));
            }
        }
        throw Error("nothing has the id \"{}\"", name);
    }

    /// Adds an element to the document's definitions. Its id comes from its content, so ids never clash.
    std::string define(std::string markup)
    {
        // The letter in front keeps the id a valid XML name even if the digest starts with a
        // digit.
        std::string id = "d" + digest(markup).substr(0, 12);
        // The id goes right behind the tag's name, so `<g>` becomes `<g id="...">`.
        markup.insert(std::min(markup.find_first_of(" >"), markup.size()), fmt::format(R"( id="{}")", id));
        _definitions.insert(std::move(markup));
        return id;
    }

    const Catalogue& _catalogue;
    const Icons& _icons;
    Subject _subject{};
    // Being a set, it drops repeats and keeps a fixed order. The same content thus gives the same
    // text, on which the digest in `Painter` depends.
    std::set<std::string> _definitions;
    // SVG's own initial stroke width.
    double _strokeWidth = 1;
    int _depth = 0;
};

}

std::string writeSvg(const Picture& picture, const Catalogue& catalogue, const Icons& icons)
{
    return Writer(catalogue, icons).document(picture);
}

}
