#pragma once

#include <string>
#include <string_view>

namespace reelhaven {

/// How the player came to a table. It shows in the log and changes nothing on the wire.
struct JoinMode {
    static const JoinMode ANY_TABLE;
    static const JoinMode DIRECT_FRIEND;
    static const JoinMode DIRECT_URL;
    static const JoinMode DIRECT_RECOVER;
    static const JoinMode DIRECT_REJOIN;
    static const JoinMode TOURNAMENT;

    std::string_view joinMode;

    bool operator==(const JoinMode&) const = default;
    std::string toString() const { return "JoinMode{_joinMode=" + std::string(joinMode) + "}"; }
};

inline constexpr JoinMode JoinMode::ANY_TABLE{"any"};
inline constexpr JoinMode JoinMode::DIRECT_FRIEND{"direct/friend"};
inline constexpr JoinMode JoinMode::DIRECT_URL{"direct/url"};
inline constexpr JoinMode JoinMode::DIRECT_RECOVER{"direct/recover"};
inline constexpr JoinMode JoinMode::DIRECT_REJOIN{"direct/rejoin"};
inline constexpr JoinMode JoinMode::TOURNAMENT{"tournament"};

}
