#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "games/trellion/localisation/LanguageKeys.hpp"
#include "games/trellion/localisation/LocalisedString.hpp"

namespace reelhaven {

class OrvaneWebApi;

/// Turns a text key into what the player reads, in the current language.
class Language final : public engine::Owner, public LanguageKeys {
public:
    static Language& getInstance();

    const std::string& language() const { return _currentLanguage; }

    /// A code that is not one of the known languages gives the default language.
    void setLanguage(const engine::OptionalText& code);
    void setLanguageForDevice();
    const std::vector<std::string>& getLanguageCodes() const { return _languages; }

    void sendLanguageToServer(OrvaneWebApi& webApi);

    /// Takes the language that the server names. The promise resolves even if the request fails.
    engine::Promise<> requestLanguageForWeb(OrvaneWebApi& webApi);

    /// The arguments, texts or numbers, fill "{0}", "{1}" and so on. A key without a text is returned as it is.
    std::string getPhrase(std::string_view key, const engine::Json::Array& arguments = {}) const;

    /// Rounds down, and groups the thousands where the language does.
    std::string formatNumberForLanguage(double value) const;

private:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    std::vector<std::string> _languages{DEFAULT_LANGUAGE};
    std::string _currentLanguage = DEFAULT_LANGUAGE;
};

}
