/*
 * Translates enumeration values to names and back through one compile-time table per enumeration.
 * The value's number is the index into its table, so nameOf is a lookup by position and valueOf a
 * linear search that casts the found index back. The tables also hold the error code and wording
 * that valueOf throws with. Parsing ignores letter case, while the isMobile, isPlatform and
 * isFamily checks compare exactly.
 */
#include "infrastructure/model/Enums.hpp"

#include "engine/core/Text.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"
#include "infrastructure/social/RegistrationStatusEnum.hpp"

#include <fmt/core.h>

#include <array>

namespace reelhaven {

namespace {

// Left undefined on purpose of the lookups: an enumeration without its own specialisation fails to
// compile rather than finding no names.
template <typename Enum>
struct Table;

template <>
struct Table<PlatformEnum> {
    // The order must follow the enumerators, which count from zero: IOS is 2, and entry 2 is
    // "IOS". Inserting a name in one place but not the other shifts each later value.
    static constexpr std::array NAMES{"WEB", "ANDROID", "IOS", "AMAZON", "FACEBOOK_CANVAS"};
    static constexpr int CODE = OrvaneErrorCodes::PLATFORM_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid Platform type";
};

template <>
struct Table<PartnerEnum> {
    static constexpr std::array NAMES{"ORVANE"};
    static constexpr int CODE = OrvaneErrorCodes::PARTNER_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid Partner type";
};

template <>
struct Table<ProviderEnum> {
    static constexpr std::array NAMES{"WHATEVER"};
    static constexpr int CODE = OrvaneErrorCodes::PROVIDER_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid Provider";
};

template <>
struct Table<SlotFamilyEnum> {
    // These spellings differ from the enumerators. The text "gummyfall" finds GUMMY_FALL, but
    // "GUMMY_FALL" matches nothing because of its underscore.
    static constexpr std::array NAMES{"Bonus", "Carnival", "GummyFall", "CavernQuest"};
    static constexpr int CODE = OrvaneErrorCodes::FAMILY_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid Family type";
};

template <>
struct Table<RelationshipStatusEnum> {
    // The enumeration is declared in its own header, so a change of order there has to be repeated
    // here.
    static constexpr std::array NAMES{"FRIEND", "INVITATION_RECEIVED"};
    static constexpr int CODE = OrvaneErrorCodes::PLATFORM_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid Relationship type";
};

template <>
struct Table<RegistrationStatusEnum> {
    static constexpr std::array NAMES{"REGISTERED", "NOT_REGISTERED", "UNKNOWN"};
    static constexpr int CODE = OrvaneErrorCodes::REGISTRATION_STATUS_UNSUPPORTED;
    static constexpr const char* COMPLAINT = "Invalid RegistrationStatus";
};

// A value cast from a number beyond the table makes at() throw std::out_of_range instead of
// reading past the end.
template <typename Enum>
std::string_view lookUpName(Enum value)
{
    return Table<Enum>::NAMES.at(static_cast<std::size_t>(value));
}

}

std::string_view nameOf(PlatformEnum platform)
{
    return lookUpName(platform);
}

std::string_view nameOf(PartnerEnum partner)
{
    return lookUpName(partner);
}

std::string_view nameOf(ProviderEnum provider)
{
    return lookUpName(provider);
}

std::string_view nameOf(SlotFamilyEnum family)
{
    return lookUpName(family);
}

std::string_view nameOf(RelationshipStatusEnum status)
{
    return lookUpName(status);
}

std::string_view nameOf(RegistrationStatusEnum status)
{
    return lookUpName(status);
}

// An absent text skips the loop and throws like an unknown one, with "null" in the message. For
// PlatformEnum, "ios" returns IOS, and "tv" throws with the message: Invalid Platform type "tv".
template <typename Enum>
Enum valueOf(std::optional<std::string_view> text)
{
    for (std::size_t index = 0; text && index < Table<Enum>::NAMES.size(); ++index) {
        if (engine::equalsIgnoringCase(*text, Table<Enum>::NAMES[index])) {
            return static_cast<Enum>(index);
        }
    }
    throw OrvaneError(Table<Enum>::CODE, fmt::format("{} \"{}\"", Table<Enum>::COMPLAINT, text.value_or("null")));
}

// The template's body is visible in this source file alone, so each enumeration that other sources
// parse needs an instantiation here as well as a Table.
template PlatformEnum valueOf(std::optional<std::string_view>);
template PartnerEnum valueOf(std::optional<std::string_view>);
template ProviderEnum valueOf(std::optional<std::string_view>);
template SlotFamilyEnum valueOf(std::optional<std::string_view>);
template RegistrationStatusEnum valueOf(std::optional<std::string_view>);
template RelationshipStatusEnum valueOf(std::optional<std::string_view>);

// Expects the spelling that nameOf returns: "ANDROID" is mobile, "android" is not.
bool isMobile(std::string_view platformName)
{
    return platformName == "ANDROID" || platformName == "IOS" || platformName == "AMAZON";
}

bool isPlatform(PlatformEnum platform, std::string_view name)
{
    return nameOf(platform) == name;
}

bool isFamily(SlotFamilyEnum family, std::string_view name)
{
    return nameOf(family) == name;
}

}
