#pragma once

#include "engine/core/Json.hpp"

namespace sandbox {

/// The table at which a player sits.
struct Location {
    std::string tableId;
    std::string name;

    /// The machine's family, by which a buddy's client picks the machine to join.
    std::string family;
};

/// An account, or one of the house players. Everything but the location is kept in the state file.
struct Player {
    std::string id;
    std::string name;
    bool house = false;
    bool guest = false;
    std::string provider = "ORVANE";

    /// The id on the social network, for an account of that provider.
    std::string externalId;

    /// A guest's address contains its password, so addresses are kept as digests too.
    std::string addressDigest;
    std::string passwordHash;
    std::vector<std::string> sessionDigests;

    /// The name of a stock avatar, and the uploaded JPEG that takes its place. Either may be empty.
    std::string avatar;
    std::string picture;

    /// Change these two through `Players`, which tells the client.
    double balance = 0;
    double experience = 0;

    std::vector<std::string> buddies;
    std::optional<Location> location;

    /// What the modules keep for this player, each under a key of its own.
    engine::Json state = engine::Json::object();

    engine::Json toJson() const;
    static Player fromJson(const engine::Json& saved);
};

}
