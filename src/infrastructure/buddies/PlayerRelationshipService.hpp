#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/model/Enums.hpp"

#include <cstdint>

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneWebApi;

struct Buddy {
    static constexpr std::string_view NONE = "NONE";
    static constexpr std::string_view REQUESTED_BUDDY = "REQUESTED_BUDDY";
    static constexpr std::string_view BUDDY = "BUDDY";

    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string relationship;
};

template <typename Item>
struct Page {
    std::int32_t pageSize = 0;
    std::int32_t pageIndex = 0;
    std::int32_t pageCount = 0;
    std::vector<Item> items;
};

/// Loads the buddies' names page by page, and tells the server who the player's friends at a provider are.
class PlayerRelationshipService final : public engine::Service {
public:
    PlayerRelationshipService(OrvaneWebApi& webApi, ManagedPromiseFactory& promises)
        : _webApi(webApi)
        , _promises(promises)
    {
    }

    engine::Promise<Page<Buddy>> loadPageOfBuddies(const std::string& filter, std::uint32_t pageIndex,
                                                   std::uint32_t pageSize);
    void synchroniseBuddies(std::vector<std::string> externalIds, ProviderEnum provider);

    /// Reads one page of the buddies' names. It never fails.
    static Page<Buddy> readPage(const engine::Json& reply);

private:
    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
};

}
