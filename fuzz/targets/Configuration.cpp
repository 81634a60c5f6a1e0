// The packaged configuration, as the game reads it at its start: the XML document and every value that the client
// looks up in it. A refusal is an Error, and each value comes without the white space around it.
#include "engine/core/Text.hpp"
#include "engine/core/Xml.hpp"
#include "fuzz/support/Fuzzing.hpp"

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

bool isSpace(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

void checkText(const engine::XmlElement& element)
{
    if (!element.text.empty() && (isSpace(element.text.front()) || isSpace(element.text.back()))) {
        fuzzing::fail("an element's text keeps the white space around it");
    }
    for (const engine::XmlElement& child : element.children) {
        checkText(child);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::accepts([&] {
        const engine::XmlElement configuration = engine::XmlElement::parse(fuzzing::textOf(data, size));
        checkText(configuration);
        for (const char* path : PATHS) {
            const engine::XmlElement* found = configuration.find(path);
            if (found ? found->text != configuration.textAt(path) : !configuration.textAt(path).empty()) {
                fuzzing::fail("a value is not the text of the element that its path finds");
            }
        }
    });
    return 0;
}
