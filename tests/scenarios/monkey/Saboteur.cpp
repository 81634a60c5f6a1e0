/*
 * Sets a chain of timers going, each of which draws one move, makes it and starts the next timer.
 * Most moves place a rule on the server for a few requests, while others disturb the stream, the
 * transport or the sessions. Answers also pass through the filter, which repeats or garbles them.
 * Moves and filter draw from the same random source, so the traffic itself affects what a seed
 * does next. The destructor takes all of it back.
 */
#include "tests/scenarios/monkey/Saboteur.hpp"

#include "tests/scenarios/monkey/Chance.hpp"

#include <fmt/core.h>

namespace monkey {
namespace {

constexpr engine::Logger LOG("Saboteur");

constexpr engine::Seconds LONGEST_PEACE = 30s;
constexpr engine::Seconds LONGEST_TROUBLE = 25s;
constexpr double GARBLED_SHARE = 0.2;

/// One garbled text in fifty is a long one. The choice has luck of its own, so that a seed goes on doing what it did
/// until its first long text.
constexpr double LONG_TEXTS = 0.02;

// The command path stands here twice, so an even draw picks it two times in eight.
constexpr const char* PATHS[]{
    "", "api/", "game/send-command", "game/send-command", "table/locate", "lightstreamer/", "control.txt", "picture",
};

}

Saboteur::Saboteur(std::uint64_t seed, Data data, sandbox::TestServer& server, sandbox::MemoryTransport& network)
    : _random(seed)
    , _garble(seed, longTextShare(LONG_TEXTS))
    , _data(data)
    , _server(server)
    , _network(network)
{
    _server.setAnswerFilter(std::bind_front(&Saboteur::filter, this));
    strikeSoon();
}

Saboteur::~Saboteur()
{
    // The filter is bound to this object, so the server must let go of it before the object is
    // gone.
    _server.setAnswerFilter(nullptr);
    _network.mend();
    _server.mend();
}

void Saboteur::strikeSoon()
{
    static constexpr Move<Saboteur> MOVES[]{
        {"fail requests", 3, &Saboteur::failRequests},
        {"refuse requests", 2, &Saboteur::refuseRequests},
        {"delay requests", 4, &Saboteur::delayRequests},
        {"hang requests", 2, &Saboteur::hangRequests},
        {"lose answers", 2, &Saboteur::loseAnswers},
        {"repeat requests", 2, &Saboteur::repeatRequests},
        {"swallow commands", 1, &Saboteur::swallowCommands},
        {"drop the stream", 3, &Saboteur::dropStream},
        {"end the stream", 1, &Saboteur::endStream},
        {"mute the stream", 2, &Saboteur::muteStream},
        {"go offline", 1, &Saboteur::goOffline},
        {"splinter answers", 1, &Saboteur::splinterAnswers},
        {"repeat pushes", 2, &Saboteur::repeatPushes},
        {"forget the sessions", 1, &Saboteur::forgetSessions},
        {"behave", 4, &Saboteur::behave},
    };
    // The next wait does not depend on how long a trouble lasts, so a delay of 20 s can still be
    // running when the next moves come. An extra draw before this one would shift the first move
    // that QUIET_SEED is chosen for.
    engine::after(lifetime(), someTime(_random, LONGEST_PEACE), [this] {
        const auto& move = drawMove<Saboteur>(_random, MOVES);
        LOG.info(fmt::format("{:.2f} s: {}", engine::now().count(), move.name));
        (this->*move.make)();
        strikeSoon();
    });
}

void Saboteur::failRequests()
{
    // The path is drawn before the count, as the call chain fixes the order, so a seed repeats
    // both.
    _server.fail(anyPath()).times(aFew());
}

void Saboteur::refuseRequests()
{
    constexpr int STATUSES[]{400, 401, 404, 500, 502};
    const int status = anyOf(_random, STATUSES);
    _server.answer(anyPath(), "<html>No</html>", status).times(aFew());
}

void Saboteur::delayRequests()
{
    const engine::Seconds time = someTime(_random, LONGEST_TROUBLE);
    _server.delay(anyPath(), time).times(aFew());
}

void Saboteur::hangRequests()
{
    _server.hang(anyPath()).times(aFew());
}

void Saboteur::loseAnswers()
{
    _server.loseAnswer(anyPath()).times(aFew());
}

void Saboteur::repeatRequests()
{
    _server.repeat(anyPath()).times(aFew());
}

void Saboteur::swallowCommands()
{
    _server.answer("game/send-command", "OK").times(aFew());
}

void Saboteur::dropStream()
{
    _server.dropStream();
}

void Saboteur::endStream()
{
    _server.endStream();
}

void Saboteur::muteStream()
{
    _server.muteStream(true);
    // Muting is a flag and not a count: when a mute of 25 s is followed 10 s later by one of 5 s,
    // the stream speaks again after 15 s.
    engine::after(lifetime(), someTime(_random, LONGEST_TROUBLE), [this] { _server.muteStream(false); });
}

void Saboteur::goOffline()
{
    _network.setOffline(true);
    engine::after(lifetime(), someTime(_random, 2 * LONGEST_TROUBLE), [this] { _network.setOffline(false); });
}

void Saboteur::splinterAnswers()
{
    _network.setChunkSize(1 + _random.below(200));
}

void Saboteur::repeatPushes()
{
    // Sets the count anew instead of adding to what is left: 4, 8, 12 or 16 pushes.
    _pushesToRepeat = 4 * aFew();
}

void Saboteur::forgetSessions()
{
    _server.players().forgetSessions();
}

void Saboteur::behave()
{
    // The largest size there is, so no answer gets split any more.
    _network.setChunkSize(std::string::npos);
    _server.behave();
    _server.release();
}

std::string Saboteur::anyPath()
{
    return anyOf(_random, PATHS);
}

int Saboteur::aFew()
{
    return 1 + static_cast<int>(_random.below(4));
}

std::string Saboteur::filter(const sandbox::Request& request, std::string bytes)
{
    if (!engine::contains(request.path(), "lightstreamer/")) {
        // A damaged start would end the run before it has shown anything.
        const bool damage = _data == Data::Garbled && engine::now() > 5s && _random.chance(GARBLED_SHARE);
        return damage ? _garble(_random, std::move(bytes)).text : bytes;
    }
    std::vector<std::string> lines = engine::split(bytes, "\r\n");
    for (std::string& line : lines) {
        if (line.starts_with("U,")) {
            line = filterPush(line);
        }
    }
    return engine::join(lines, "\r\n");
}

/// The last value of an update is its body.
std::string Saboteur::filterPush(const std::string& line)
{
    if (_pushesToRepeat > 0) {
        --_pushesToRepeat;
        // The copy brings its own line break, so the joined answer holds two whole updates, both
        // undamaged.
        return line + "\r\n" + line;
    }
    if (_data == Data::Intact || !_random.chance(GARBLED_SHARE)) {
        return line;
    }
    const std::size_t start = line.rfind('|') + 1;
    // Decoded first, so that the damage hits the text the game reads: "%7B" is garbled as "{".
    // Encoding it again keeps a damaged line break from splitting the update.
    const Damage damage = _garble(_random, engine::percentDecode(line.substr(start)));
    LOG.info(fmt::format("garbled a push: {}, {}", damage.kind, damage.detail));
    return line.substr(0, start) + engine::percentEncode(damage.text);
}

}
