// The packaged configuration, as the game reads it at its start: the XML document and every value that the client
// looks up in it. A refusal is an Error, and what is read is well formed, as every reader of XML checks it.
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/Xml.hpp"

#include <array>

namespace {

constexpr std::array PATHS{
    "shell/billingKey",
    "variables/baseConfigurationUrl",
    "variables/gameType",
    "variables/version",
    "variables/platform",
    "variables/partner",
    "variables/logLevel",
    "variables/sosHost",
    "variables/termsOfServiceUrl",
    "variables/privacyPolicyUrl",
    "variables/orvaneTrackerUrl",
    "variables/orvaneTrackerEnabled",
    "facebookApp/appHomeUrl",
    "facebookApp/appName",
    "facebookApp/appId",
    "fyber/appId",
    "fyber/token",
    "fyber/placementId",
    "tapjoy/token",
    "google/appId",
    "google/pushId",
    "ios/appId",
    "ios/pushId",
    "deployment/encryptorKey",
    "deployment/giftingUrl",
    "deployment/supportEmail",
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<engine::XmlElement> configuration = fuzzing::readWellFormedXml(fuzzing::textOf(data, size));
    if (!configuration) {
        return 0;
    }
    for (const char* path : PATHS) {
        const engine::XmlElement* found = configuration->find(path);
        if (found ? found->text != configuration->textAt(path) : !configuration->textAt(path).empty()) {
            fuzzing::fail("a value is not the text of the element that its path finds");
        }
    }
    return 0;
}
