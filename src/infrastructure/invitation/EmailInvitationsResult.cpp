#include "infrastructure/invitation/EmailInvitationsResult.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("EmailInvitationsResult");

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
