/*
 * Keeps the current language code and builds phrases and numbers for it from the text table.
 * Whichever way a code arrives, from the device or the server, it passes through setLanguage, so
 * the current language is one of the known codes. Phrases are looked up at each call and follow a
 * later change of language.
 */
#include "games/trellion/localisation/Language.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/runtime/System.hpp"
#include "games/trellion/localisation/TextTable.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("Language");

}

Language& Language::getInstance()
{
    return Services::context().instance<Language>();
}

void Language::setLanguage(const engine::OptionalText& code)
{
    // A missing code equals no entry and so takes the default too. The list starts with the
    // default alone, so "de" also ends as "en".
    if (std::ranges::find(_languages, code) == _languages.end()) {
        LOG.warn(fmt::format("Attempted to set Language to unknown {} - defaulting to {}", code.value_or("null"),
                             DEFAULT_LANGUAGE));
        _currentLanguage = DEFAULT_LANGUAGE;
        return;
    }
    // A code found in the list holds a text, so it can be read without a check.
    _currentLanguage = *code;
    LOG.debug("language set to: " + _currentLanguage);
}

void Language::setLanguageForDevice()
{
    LOG.debug("setLanguageForDevice invoked");
    setLanguage(Services::context().get<engine::SystemFacts>().language);
}

void Language::sendLanguageToServer(OrvaneWebApi& webApi)
{
    // Either outcome is only logged; the language in effect here does not depend on the answer.
    webApi.execute(
        lifetime(), HttpRequest::POST, "api/1.0/language/set", {{"language", _currentLanguage}},
        [](const engine::Json&) { LOG.debug("onLanguageSent invoked."); },
        [](const engine::ErrorPtr&) { LOG.debug("onLanguageNotSent invoked."); });
}

engine::Promise<> Language::requestLanguageForWeb(OrvaneWebApi& webApi)
{
    LOG.debug("requestLanguageForWeb invoked.");
    // Both callbacks hold a copy that settles the one promise returned below.
    const engine::Deferred<> confirmed;
    webApi.execute(
        lifetime(), HttpRequest::GET, "api/1.0/language/current", {},
        [this, confirmed](const engine::Json& answer) {
            LOG.debug("onLanguageReturned invoked. language: " + answer["language"].text());
            setLanguage(answer["language"].optionalText());
            confirmed.resolve();
        },
        [this, confirmed](const engine::ErrorPtr&) {
            LOG.error(fmt::format("onLanguageRefused invoked. Defaulting to {}", DEFAULT_LANGUAGE));
            setLanguage(DEFAULT_LANGUAGE);
            // Resolves instead of failing because ViewNavigator waits for this promise on the web:
            // a failure would keep the lobby from being shown.
            confirmed.resolve();
        });
    return confirmed.promise();
}

std::string Language::getPhrase(std::string_view key, const engine::Json::Array& arguments) const
{
    const TextEntry* entry = findTextEntry(key);
    if (!entry) {
        LOG.warn(fmt::format("Language {} has no such phrase ({}) ... unable to default, returning raw key.",
                             _currentLanguage, key));
        // The arguments are not filled in here, as there is no text to hold them.
        return std::string(key);
    }
    const auto translated = entry->in(_currentLanguage);
    if (!translated) {
        LOG.warn(fmt::format("Language {} has no such phrase ({}) ... defaulting to {}.", _currentLanguage, key,
                             DEFAULT_LANGUAGE));
    }
    // Only a missing translation falls back to English; an empty one stays empty.
    std::string phrase(translated.value_or(entry->en));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Doubled braces stand for literal ones, so i = 0 searches for "{0}". With the arguments 5
        // and 20, "{0} of {1}" becomes "5 of {1}" and then "5 of 20".
        phrase = engine::replaceAll(phrase, fmt::format("{{{}}}", i), arguments[i].text());
    }
    return phrase;
}

std::string Language::formatNumberForLanguage(double value) const
{
    const std::string digits = engine::numberToText(std::floor(value));
    // For 1234567.8 the digits are "1234567": German keeps them so, and other languages get
    // "1,234,567".
    return _currentLanguage == "de" ? digits : StringUtils::insertCommaToThousands(digits);
}

}
