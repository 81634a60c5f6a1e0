#pragma once

#include <optional>
#include <string_view>

namespace reelhaven {

enum class PlatformEnum { WEB, ANDROID, IOS, AMAZON, FACEBOOK_CANVAS };
enum class PartnerEnum { ORVANE };
enum class ProviderEnum { WHATEVER };

/// The four machines. BONUS is Lucky Dials and CARNIVAL is Carnival Loops.
enum class SlotFamilyEnum { BONUS, CARNIVAL, GUMMY_FALL, CAVERN_QUEST };

/// The name under which the server knows the value.
std::string_view nameOf(PlatformEnum platform);
std::string_view nameOf(PartnerEnum partner);
std::string_view nameOf(ProviderEnum provider);
std::string_view nameOf(SlotFamilyEnum family);

/// The value of one of these enumerations that has the name, in any letter case. Throws an OrvaneError if none has.
template <typename Enum>
Enum valueOf(std::optional<std::string_view> text);

/// These compare names exactly.
bool isMobile(std::string_view platformName);
bool isPlatform(PlatformEnum platform, std::string_view name);
bool isFamily(SlotFamilyEnum family, std::string_view name);

inline bool isMobile(PlatformEnum platform)
{
    return isMobile(nameOf(platform));
}

}
