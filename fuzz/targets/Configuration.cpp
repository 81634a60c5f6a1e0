// The packaged configuration, as the game reads it at its start: the XML document and every value that the client
// looks up in it. A refusal is an Error, and each value comes without the white space around it. What is read is well
// formed: one root element, after which a second root or a NUL is refused, and every name, text and value is UTF-8
// without a NUL.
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

void checkCharacters(const std::string& text)
{
    if (text.find('\0') != std::string::npos || engine::toUtf8(engine::toCodePoints(text)) != text) {
        fuzzing::fail("a name, text or value is not UTF-8 without a NUL");
    }
}

void checkElement(const engine::XmlElement& element)
{
    if (!element.text.empty() && (isSpace(element.text.front()) || isSpace(element.text.back()))) {
        fuzzing::fail("an element's text keeps the white space around it");
    }
    checkCharacters(element.name);
    checkCharacters(element.text);
    for (const auto& [name, value] : element.attributes) {
        checkCharacters(name);
        checkCharacters(value);
    }
    for (const engine::XmlElement& child : element.children) {
        checkElement(child);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view document = fuzzing::textOf(data, size);
    const bool read = fuzzing::accepts([&] {
        const engine::XmlElement configuration = engine::XmlElement::parse(document);
        checkElement(configuration);
        for (const char* path : PATHS) {
            const engine::XmlElement* found = configuration.find(path);
            if (found ? found->text != configuration.textAt(path) : !configuration.textAt(path).empty()) {
                fuzzing::fail("a value is not the text of the element that its path finds");
            }
        }
    });
    for (const std::string_view more : {std::string_view("<more/>"), std::string_view("\0", 1)}) {
        if (read && fuzzing::accepts([&] { engine::XmlElement::parse(std::string(document) + std::string(more)); })) {
            fuzzing::fail("a document is read with a second root or a NUL after it");
        }
    }
    return 0;
}
