/*
 * Unfolds loops, tables, conditions, variables and component calls into plain elements. expandAll
 * opens a new scope for a list of siblings, expandSiblings decides by tag what becomes of each,
 * and the helpers it calls come back to expandAll for the children. A Context travels down with
 * the variables and components in sight, while results are appended to `out` in source order. The
 * constructor prepares the shared components and global variables, which each later expand builds
 * on.
 */
#include "tools/bake/source/Templates.hpp"

#include "tools/bake/support/Error.hpp"

#include <cctype>

namespace bake {

namespace {

// Counts component calls within each other, not nested tags: 40 are fine, and the next one throws.
constexpr int DEEPEST_CALL = 40;
constexpr double LONGEST_RANGE = 10000;
// As a parameter's default, this marks the parameter as one that the call must give.
constexpr std::string_view REQUIRED = "?";

using Elements = std::vector<Element>;
using Row = std::vector<std::pair<std::string, std::string>>;

/// Where a run of tags is being unfolded.
struct Context {
    // A Context owns nothing. Its pointers lead to scopes, maps and contexts held further up the
    // call stack or in Templates, so it must not be kept beyond the call it was made for.
    const Scope* scope;
    const ElementsByName* ownComponents;
    const ElementsByName* sharedComponents;
    /// Inside a component: the tag that called it and where that stands, for `<children/>`.
    const Element* call = nullptr;
    const Context* caller = nullptr;
    int depth = 0;

    Context with(const Scope& inner) const
    {
        Context context = *this;
        context.scope = &inner;
        return context;
    }
};

void expandAll(const Elements& sources, const Context& context, Elements& out);

std::string fill(std::string_view text, const Element& source, const Scope& scope)
{
    return within(source.origin, [&] { return interpolate(text, scope); });
}

void collectComponents(const Element& root, ElementsByName& components)
{
    // Only direct children of the root count as definitions. The map points into the root, which
    // must therefore stay in place while the map is in use.
    for (const Element& child : root.children) {
        if (child.tag == "component") {
            addUnique(components, child.get("tag"), child);
        }
    }
}

/// "a b c", "two words | more words", or whole numbers as in "1..5 8 10..12".
Texts listItems(const std::string& list)
{
    // One bar anywhere switches the whole list to splitting at bars, and ranges are then plain
    // text.
    if (list.find('|') != std::string::npos) {
        return split(list, '|');
    }
    Texts items;
    for (const std::string& word : words(list)) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            items.push_back(word);
            continue;
        }
        const double first = toNumber(word.substr(0, dots));
        const double span = toNumber(word.substr(dots + 2)) - first;
        if (span > LONGEST_RANGE) {
            throw Error("the range {} is too long", word);
        }
        // Both ends are included: "1..5" has a span of 4 and gives five items. A range that runs
        // backwards has a negative span and gives none.
        for (int step = 0; step <= span; ++step) {
            items.push_back(toText(first + step));
        }
    }
    return items;
}

std::vector<Row> rowsOfLoop(const Element& loop, const Scope& scope)
{
    std::vector<Row> rows;
    for (const auto& [name, list] : loop.attributes) {
        // Each list is worked out in the scope around the loop, so it cannot use the loop's own
        // variables.
        const Texts items = listItems(interpolate(list, scope));
        // The first attribute sets the number of rows and the others must match it. Lists "1..3"
        // and "a b c" pair up as 1 a, 2 b, 3 c.
        if (name == loop.attributes.front().first) {
            rows.resize(items.size());
        } else if (items.size() != rows.size()) {
            throw Error("\"{}\" has {} values instead of {}", name, items.size(), rows.size());
        }
        for (size_t index = 0; index < items.size(); ++index) {
            rows[index].emplace_back(name, items[index]);
        }
    }
    return rows;
}

std::vector<Row> rowsOfTable(const Element& table, const Scope& scope)
{
    Texts heading;
    std::vector<Row> rows;
    // Variables are filled in before the text is cut up, so a value with line breaks or bars in it
    // adds rows or cells.
    for (const std::string& line : split(interpolate(table.text, scope), '\n')) {
        if (line.empty()) {
            continue;
        }
        // Decided line by line: a line with a bar is split at bars, which allows cells of several
        // words.
        const Texts cells = line.find('|') == std::string::npos ? words(line) : split(line, '|');
        // The first line that is not empty names the columns and yields no row itself.
        if (heading.empty()) {
            heading = cells;
            continue;
        }
        if (cells.size() != heading.size()) {
            throw Error("the row \"{}\" has {} cells instead of {}", line, cells.size(), heading.size());
        }
        Row& row = rows.emplace_back();
        for (size_t column = 0; column < cells.size(); ++column) {
            row.emplace_back(heading[column], cells[column]);
        }
    }
    return rows;
}

void expandLoop(const Element& loop, const Context& context, Elements& out)
{
    const auto readRows = loop.tag == "for" ? rowsOfLoop : rowsOfTable;
    const std::vector<Row> rows = within(loop.origin, [&] { return readRows(loop, *context.scope); });
    for (size_t index = 0; index < rows.size(); ++index) {
        Scope scope{context.scope, {rows[index].begin(), rows[index].end()}};
        // Counts from 0. As emplace does not overwrite, a loop variable or column that is itself
        // called "index" keeps its value.
        scope.variables.emplace("index", std::to_string(index));
        expandAll(loop.children, context.with(scope), out);
    }
}

const Element* findIn(const ElementsByName& components, const std::string& tag)
{
    const auto entry = components.find(tag);
    return entry == components.end() ? nullptr : entry->second;
}

/// Defaults are worked out in order, so each may use the parameters before it.
Scope bindParameters(const Element& component, const Element& call, const Scope& outer)
{
    // The caller's scope lies behind the parameters, so a component also sees the variables in
    // sight where it is called.
    Scope scope{&outer};
    for (const auto& [name, fallback] : component.attributes) {
        if (const std::string* given = call.find(name)) {
            // A given value is worked out in the caller's scope, so a call may pass on a variable
            // under the same name without meeting the parameter being set.
            scope.variables[name] = fill(*given, call, outer);
        } else if (fallback == REQUIRED) {
            throw Error("{}: <{}> needs \"{}\"", call.origin, call.tag, name);
        } else {
            scope.variables[name] = fill(fallback, call, scope);
        }
    }
    // Set last, so it replaces a parameter called "content", and defaults do not see it.
    scope.variables["content"] = trimmed(fill(call.text, call, outer));
    return scope;
}

void expandCall(const Element& call, const Context& context, Elements& out)
{
    const Element* own = findIn(*context.ownComponents, call.tag);
    // A component of the file itself hides a shared one of the same name.
    const Element* component = own ? own : findIn(*context.sharedComponents, call.tag);
    if (!component) {
        throw Error("{}: unknown component <{}>", call.origin, call.tag);
    }
    if (context.depth == DEEPEST_CALL) {
        throw Error("{}: <{}> calls itself without end", call.origin, call.tag);
    }

    Element group{.tag = "g", .origin = call.origin};
    for (const auto& [name, value] : call.attributes) {
        // Attributes that the component does not declare as parameters go to a group around its
        // content.
        if (!component->find(name)) {
            group.attributes.emplace_back(name, fill(value, call, *context.scope));
        }
    }

    const Scope scope = bindParameters(*component, call, *context.scope);
    // The body of a shared component sees shared components only, whatever the calling file
    // defines. The body of a file's own component sees both kinds.
    const Context inside{.scope = &scope,
                         .ownComponents = own ? context.ownComponents : context.sharedComponents,
                         .sharedComponents = context.sharedComponents,
                         .call = &call,
                         .caller = &context,
                         .depth = context.depth + 1};
    expandAll(component->children, inside, group.children);
    // Without such attributes no group is needed, and the content joins the caller's siblings
    // directly.
    if (!group.attributes.empty()) {
        out.push_back(std::move(group));
        return;
    }
    for (Element& element : group.children) {
        // An error should point to where the component is used.
        element.origin = call.origin;
        out.push_back(std::move(element));
    }
}

Element expandPlain(const Element& source, const Context& context)
{
    Element element{.tag = source.tag, .text = fill(source.text, source, *context.scope), .origin = source.origin};
    for (const auto& [name, value] : source.attributes) {
        element.attributes.emplace_back(name, fill(value, source, *context.scope));
    }
    if (source.tag == "picture" || source.tag == "animation" || source.tag == "sound") {
        // The finished attributes of these three tags become variables for their content, so a
        // picture with a width of 64 can use {width} inside. Other tags do not do this.
        Scope scope{context.scope, {element.attributes.begin(), element.attributes.end()}};
        // The name is mostly made from a variable called "name", which must stay in sight.
        scope.variables.erase("name");
        within(element.place(), [&] { expandAll(source.children, context.with(scope), element.children); });
    } else {
        expandAll(source.children, context, element.children);
    }
    return element;
}

void expandSiblings(const Elements& sources, const Context& around, Scope& scope, Elements& out)
{
    // The context points at `scope` itself, so a variable set by a "let" is visible to the
    // siblings after it and to their children.
    const Context context = around.with(scope);
    for (const Element& source : sources) {
        if (source.tag == "let") {
            for (const auto& [name, value] : source.attributes) {
                // Values are set one by one, so each may use those before it, or the old value of
                // the same name.
                scope.variables[name] = fill(value, source, scope);
            }
        } else if (source.tag == "for" || source.tag == "table") {
            expandLoop(source, context, out);
        } else if (source.tag == "if") {
            // The test is filled in like any text and then judged by its spelling, so a condition
            // has to stand in braces to be evaluated.
            if (Value(fill(source.get("test"), source, scope)).isTrue()) {
                // The body gets a scope of its own, so a "let" inside the condition ends with it.
                expandAll(source.children, context, out);
            }
        } else if (source.tag == "children" && context.call) {
            // The call's children unfold in the context where they were written: they see the
            // caller's variables and components, not the component's parameters. A "children" tag
            // among them refers to the next call further out.
            expandAll(context.call->children, *context.caller, out);
        } else if (std::isupper(static_cast<unsigned char>(source.tag.front()))) {
            // A capital first letter marks a component call, so an unknown name is an error here
            // and not passed on as a plain tag.
            expandCall(source, context, out);
        } else if (source.tag != "component") {
            // Definitions leave nothing in the output; collectComponents has picked them up
            // beforehand.
            out.push_back(expandPlain(source, context));
        }
    }
}

void expandAll(const Elements& sources, const Context& context, Elements& out)
{
    // Variables set among these siblings disappear when the list is done.
    Scope scope{context.scope};
    expandSiblings(sources, context, scope, out);
}

}

Templates::Templates(std::vector<Element> shared)
    : _shared(std::move(shared))
{
    // All components are collected before anything is unfolded, so a shared file may call those of
    // a later one. The map points into `_shared`, which must not change afterwards.
    for (const Element& root : _shared) {
        collectComponents(root, _components);
    }
    for (const Element& root : _shared) {
        // Calling expandSiblings directly puts the top-level variables into `_globals` rather than
        // a passing scope. They remain for the shared files that follow and for expand.
        expandSiblings(root.children, {&_globals, &_components, &_components}, _globals, _sharedElements);
    }
}

std::vector<Element> Templates::expand(const Element& root) const
{
    // Lives for this one call, so the components of one file stay out of sight in the others.
    ElementsByName own;
    collectComponents(root, own);
    Elements elements;
    expandAll(root.children, {&_globals, &own, &_components}, elements);
    return elements;
}

}
