// One change of a table, read with the table's decoders. The first line holds "history<TAB>seat<TAB>balance": 1 for a
// change of the table's history, the player's own seat (none past 11), and the balance of the document. The second
// holds the change as the status text has it, "type<TAB>detail<TAB>...".
//
// Whatever the details, a refused change has dispatched nothing. And the change, written into a status text as the
// sandbox writes one, with each detail that is a number written as that number, reads back the same.
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/TableChanges.hpp"
#include "gamemodule/data/Fields.hpp"
#include "infrastructure/game/GameStatusChangesText.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <cmath>

namespace {

using reelhaven::Change;

constexpr std::uint32_t SEATS = 11;

void checkRoundTrip(const Change& change)
{
    engine::Json::Array written{*change.type};
    for (const std::string& detail : change.details) {
        const double number = engine::textToNumber(detail);
        written.emplace_back(std::isnan(number) || detail.empty() ? engine::Json(detail) : engine::Json(number));
    }
    const std::string status = "1\t1\n100\n7\nBet\n\n" + sandbox::joined({7, sandbox::joined(written, "\t")}, "\t");
    const std::vector<Change> read = reelhaven::GameStatusChangesText(status).changes({});
    if (read.size() != 1 || read[0].increment != 7 || read[0].type != change.type ||
        read[0].details.size() != change.details.size()) {
        fuzzing::fail("a change that the sandbox wrote reads back as another");
    }
    const reelhaven::Fields before(change.details);
    const reelhaven::Fields after(read[0].details);
    for (std::size_t at = 0; at < before.size(); ++at) {
        const double number = before.amount(at);
        if (!std::isnan(number) ? after.amount(at) != number : after.text(at) != before.text(at)) {
            fuzzing::fail("a detail that the sandbox wrote into a change reads back as another");
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzzing::textOf(data, size);
    const std::size_t end = std::min(input.find('\n'), input.size());
    const reelhaven::Fields head(input.substr(0, end), "\t");
    const std::string line(input.substr(std::min(end + 1, input.size())));

    const auto fields = engine::split(line, "\t");
    const Change change{.type = fields[0],
                        .details = {fields.begin() + 1, fields.end()},
                        .balance = head.amount(2),
                        .isInitialRendering = head.text(0) == "1"};
    const std::uint32_t seat = head.whole(1);
    fuzzing::readChange(change, seat < SEATS ? std::optional(seat) : std::nullopt);

    // The sandbox writes no line breaks into a change, and a reader drops a carriage return at its end.
    if (line.find_first_of("\r\n") == std::string::npos) {
        checkRoundTrip(change);
    }
    return 0;
}
