/*
 * Names the kinds of support request and declares the service that answers them. A caller passes
 * one kind to onSupportRequest(), which builds its answer from the services given to the
 * constructor and keeps nothing between calls.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"

namespace engine {
// References and parameters need no more than these declarations, so the full headers are included
// only where the methods are defined.
class UrlOpener;
struct SystemFacts;
}

namespace reelhaven {

class DevicePropertyService;
class GlobalVars;
class PlayerService;
class TableService;

/// Opens the device's mail program with a mail that tells support about this player and device, or one of the game's
/// pages.
class SupportMediator final : public engine::Service {
public:
    // Kinds are compared by their text, so callers should pass these constants and not a spelling
    // of their own.
    static constexpr std::string_view CONTACT_BY_EMAIL_FOR_CONNECTION_ISSUE = "CONTACT_BY_EMAIL_FOR_CONNECTION_ISSUE";
    static constexpr std::string_view CONTACT_BY_EMAIL_FOR_PURCHASE_ISSUE = "CONTACT_BY_EMAIL_FOR_PURCHASE_ISSUE";
    static constexpr std::string_view CONTACT_BY_EMAIL_FOR_OTHER_PROBLEM = "CONTACT_BY_EMAIL_FOR_OTHER_PROBLEM";
    static constexpr std::string_view CONTACT_BY_EMAIL_FOR_FEEDBACK = "CONTACT_BY_EMAIL_FOR_FEEDBACK";
    static constexpr std::string_view GUEST_ERROR = "GUEST_ERROR";
    static constexpr std::string_view CONTACT_BY_FACEBOOK = "CONTACT_BY_FACEBOOK";
    static constexpr std::string_view CONTACT_BY_TWEETER = "CONTACT_BY_TWEETER";

    SupportMediator(GlobalVars& globalVars, PlayerService& players, TableService& tables, DevicePropertyService& device,
                    engine::SystemFacts& system, engine::UrlOpener& urlOpener);

    /// An unknown kind does nothing.
    void onSupportRequest(std::string_view kind) const;

private:
    std::string generatedMailBody() const;

    // The mediator owns none of these, so they all have to outlive it.
    GlobalVars& _globalVars;
    PlayerService& _players;
    TableService& _tables;
    DevicePropertyService& _device;
    engine::SystemFacts& _system;
    engine::UrlOpener& _urlOpener;
};

}
