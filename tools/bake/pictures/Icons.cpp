/*
 * Hands out icon bodies by name from a JSON set that is parsed on first use and kept in memory.
 * The lock covers both the loading and the lookup, and each caller gets a copy of its own.
 */
#include "tools/bake/pictures/Icons.hpp"

#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

#include <nlohmann/json.hpp>

namespace bake {

Icons::Icons(Path file)
    : _file(std::move(file))
{
}

std::string Icons::markup(const std::string& name) const
{
    const std::lock_guard lock(_mutex);
    if (_bodies.empty()) {
        load();
    }
    const auto entry = _bodies.find(name);
    if (entry == _bodies.end()) {
        throw Error("unknown icon \"{}\"", name);
    }
    std::string body = entry->second;
    // Ids and references take the same prefix, so in the icon `cat` both `id="a"` and `url(#a)`
    // move to `icon-cat-a` and still match.
    for (const std::string mention : {" id=\"", "url(#", "href=\"#"}) {
        body = replaced(std::move(body), mention, fmt::format("{}icon-{}-", mention, name));
    }
    return body;
}

void Icons::load() const
{
    nlohmann::json set = nlohmann::json::parse(readFile(_file));
    for (const auto& [name, icon] : set["icons"].items()) {
        _bodies[name] = std::move(icon["body"].get_ref<std::string&>());
    }
}

}
