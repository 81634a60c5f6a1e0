#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

namespace EmailInvitationRejectionGrounds {

inline constexpr std::string_view INVALID_ADDRESS = "INVALID_ADDRESS";
inline constexpr std::string_view ALREADY_REGISTERED = "ALREADY_REGISTERED";
inline constexpr std::string_view LIMIT_EXCEEDED = "LIMIT_EXCEEDED";

}

/// An address that the server would not invite.
struct Rejection {
    std::string emailAddress;
    std::string reason;
};

/// The server's answer to an invitation by e-mail.
class EmailInvitationsResult {
public:
    /// Throws an OutOfRange for a count of invitations sent, or of rejections, that makes no sense.
    explicit EmailInvitationsResult(engine::Json answer);

    double successCount() const { return _answer["successful"].number(); }
    bool hasRejections() const { return !_answer["rejections"].items().empty(); }

    /// A reason that is none of the known grounds is logged, and returned all the same.
    std::vector<Rejection> rejections() const;

private:
    engine::Json _answer;
};

}
