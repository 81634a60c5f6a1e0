#include "infrastructure/invitation/EmailInvitationsResult.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <algorithm>
#include <span>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("EmailInvitationsResult");

/// Invitations go to the addresses of one form, and no form holds a thousand.
constexpr engine::Range INVITATION_FIELDS[]{{.field = "successful", .lowest = 0, .highest = 1'000, .whole = true}};
const RangeTable INVITATION_RANGES = INVITATION_FIELDS;

/// More refused addresses than one form sends. Those after them are not read, nor logged.
constexpr std::size_t MOST_REJECTIONS = 1'000;

}

EmailInvitationsResult::EmailInvitationsResult(engine::Json answer)
    : _answer(std::move(answer))
{
    // A count that makes no sense is none: the invitations were sent all the same, and the rejections say which not.
    const engine::Json& successful = _answer["successful"];
    if (!successful.isNone() && rangeOf(INVITATION_RANGES, "successful").holds(successful.number())) {
        _successCount = successful.number();
    } else if (!successful.isNone()) {
        LOG.warn("Passing over the count of invitations sent, successful, which makes no sense: " + successful.dump());
    }
}

std::vector<Rejection> EmailInvitationsResult::rejections() const
{
    using namespace EmailInvitationRejectionGrounds;

    std::vector<Rejection> rejections;
    const engine::Json::Array& entries = _answer["rejections"].items();
    for (const engine::Json& entry : std::span(entries).first(std::min(entries.size(), MOST_REJECTIONS))) {
        const std::string reason = entry["resultCode"].textOr("");
        if (reason != INVALID_ADDRESS && reason != ALREADY_REGISTERED && reason != LIMIT_EXCEEDED) {
            LOG.error("Unsupported result code \"" + reason + "\"");
        }
        rejections.push_back({.emailAddress = entry["email"].textOr(""), .reason = reason});
    }
    return rejections;
}

}
