#include "tests/scenarios/monkey/Vandal.hpp"

#include <fmt/core.h>

namespace monkey {
namespace {

/// One damage in fifty: a run meets a few, of each length now and then.
constexpr double LONG_TEXTS = 0.02;

/// A command reads "table|game|word|arguments", and its answer means little without the word.
std::string placeOf(const sandbox::Request& request)
{
    std::string place(request.path());
    if (engine::contains(place, "send-command")) {
        const auto fields = engine::split(request.body.substr(0, request.body.find('\n')), "|");
        place += fields.size() > 2 ? " " + fields[2] : "";
    }
    return place;
}

}

Vandal::Vandal(std::uint64_t seed, double share, sandbox::TestServer& server, sandbox::MemoryTransport& network)
    : _random(seed)
    , _garble(seed, longTextShare(LONG_TEXTS))
    , _share(share)
    , _server(server)
    , _network(network)
{
    _server.setAnswerFilter(std::bind_front(&Vandal::filter, this));
    // A stream that is open already was asked for before the filter, and would pass it by. The game opens a new one at
    // once, as after any break.
    _server.dropStream();
}

Vandal::~Vandal()
{
    _server.setAnswerFilter(nullptr);
    _network.mend();
    _server.mend();
}

std::string Vandal::account() const
{
    int total = 0;
    std::vector<std::string> kinds;
    for (const std::string_view kind : DAMAGE_KINDS) {
        const int count = _kinds.contains(kind) ? _kinds.at(kind) : 0;
        total += count;
        kinds.push_back(fmt::format("{} {}", count, kind));
    }
    std::vector<std::string> lengths;
    for (const auto& [length, count] : _longTexts) {
        lengths.push_back(fmt::format("{}: {}", length, count));
    }
    return fmt::format("{} damages: {} ({})", total, engine::join(kinds, ", "), engine::join(lengths, ", "));
}

std::string Vandal::filter(const sandbox::Request& request, std::string bytes)
{
    if (!engine::contains(request.path(), "lightstreamer/")) {
        return _random.chance(_share) ? damaged(placeOf(request), std::move(bytes)) : bytes;
    }
    std::vector<std::string> lines = engine::split(bytes, "\r\n");
    for (std::string& line : lines) {
        if (line.starts_with("U,")) {
            line = filterPush(line);
        }
    }
    return engine::join(lines, "\r\n");
}

/// An update reads "U,subscription,item,contentType|body".
std::string Vandal::filterPush(const std::string& line)
{
    const std::size_t values = line.find(',', line.find(',', 2) + 1) + 1;
    const std::size_t bodyStart = line.rfind('|') + 1;
    if (values == 0 || bodyStart <= values) {
        return line;
    }
    const std::string subscription = line.substr(2, line.find(',', 2) - 2);
    if (const std::string type = line.substr(values, bodyStart - 1 - values); !type.empty()) {
        _contentTypes[subscription] = engine::percentDecode(type);
    }
    // An empty body is unchanged, and "#", "$" and "^" stand for no value, the empty text and unchanged fields.
    const std::string body = line.substr(bodyStart);
    if (body.empty() || std::string_view("#$^").find(body.front()) != std::string_view::npos ||
        !_random.chance(_share)) {
        return line;
    }
    const std::string text = damaged("push " + _contentTypes[subscription], engine::percentDecode(body));
    return line.substr(0, bodyStart) + (text.empty() ? "$" : engine::percentEncode(text));
}

std::string Vandal::damaged(const std::string& where, std::string text)
{
    Damage damage = _garble(_random, text);
    if (damage.text == text) {
        // Such as wild numbers for an answer without a digit.
        return damage.text;
    }
    ++_kinds[damage.kind];
    if (damage.longText > 0) {
        ++_longTexts[damage.longText];
    }
    fmt::print("{:.2f} s: {}: {}: {}\n", engine::now().count(), where, damage.kind, damage.detail);
    std::fflush(stdout);
    return std::move(damage.text);
}

}
