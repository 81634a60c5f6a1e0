#include "infrastructure/invitation/EmailInvitationsResult.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/RangeTable.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("EmailInvitationsResult");

constexpr engine::Range INVITATION_FIELDS[]{
    // Invitations go to the addresses of one form, and no form holds a thousand.
    {.field = "successful", .lowest = 0, .highest = 1'000, .whole = true},
    {.field = "rejections", .lowest = 0, .highest = 1'000, .whole = true},
};
const RangeTable INVITATION_RANGES = INVITATION_FIELDS;

}

EmailInvitationsResult::EmailInvitationsResult(engine::Json answer)
    : _answer(std::move(answer))
{
    checkedMemberIfGiven(INVITATION_RANGES, _answer, "successful");
    rangeOf(INVITATION_RANGES, "rejections").checked(static_cast<double>(_answer["rejections"].items().size()));
}

std::vector<Rejection> EmailInvitationsResult::rejections() const
{
    using namespace EmailInvitationRejectionGrounds;

    std::vector<Rejection> rejections;
    for (const engine::Json& entry : _answer["rejections"].items()) {
        const std::string reason = entry["resultCode"].textOr("");
        if (reason != INVALID_ADDRESS && reason != ALREADY_REGISTERED && reason != LIMIT_EXCEEDED) {
            LOG.error("Unsupported result code \"" + reason + "\"");
        }
        rejections.push_back({.emailAddress = entry["email"].textOr(""), .reason = reason});
    }
    return rejections;
}

}
