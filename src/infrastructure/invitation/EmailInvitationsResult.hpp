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
    explicit EmailInvitationsResult(engine::Json answer);

    /// None where the answer gives no count, or one that makes no sense.
    std::optional<double> successCount() const { return _successCount; }
    bool hasRejections() const { return !_answer["rejections"].items().empty(); }

    /// A reason that is none of the known grounds is logged, and returned all the same. A list longer than any form
    /// sends is cut to its first thousand.
    std::vector<Rejection> rejections() const;

private:
    engine::Json _answer;
    std::optional<double> _successCount;
};

}
