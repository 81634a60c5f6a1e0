/*
 * Answers calls by function name, from a table of facts or by working on the arguments. The facts
 * are looked up first, so a fact set under the name of a function such as "log" takes that
 * function's place. An unknown name throws an Error.
 */
#include "sandbox/device/IosDeviceInfo.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Log.hpp"

namespace sandbox {

using engine::Json;

namespace {

constexpr engine::Logger LOG("sandbox.IosDeviceInfo");

const char* typeNameOf(const Json& value)
{
    if (value.isText()) {
        return "string";
    }
    if (value.isNumber()) {
        return "number";
    }
    if (value.isBoolean()) {
        return "boolean";
    }
    // A list has no name of its own here and comes out as "object".
    return value.isNone() ? "null" : "object";
}

}

IosDeviceInfo::IosDeviceInfo(const std::string& deviceId)
    : _facts(Json::object({
          {"getDeviceIdFromKeyChainStore", deviceId},
          {"getDeviceId", deviceId},
          {"getDeviceCurrencyCode", "GBP"},
          {"getDeviceCurrencySymbol", "£"},
          {"getDeviceLanguageCode", "en"},
          {"getDeviceLanguageIdentifier", "en_GB"},
          {"getDeviceModel", "Sandbox Tablet"},
          {"getSystemVersion", "15.0"},
      }))
{
}

Json IosDeviceInfo::call(std::string_view function, const Json::Array& arguments)
{
    if (_facts.has(function)) {
        return _facts[function];
    }
    if (function == "as_getStringLength") {
        // Counted in UTF-16 units, not bytes: "£" is 1, and a character outside the basic plane is
        // 2.
        return engine::utf16Length(arguments.at(0).text());
    }
    if (function == "as_getArgumentType") {
        return typeNameOf(arguments.at(0));
    }
    if (function == "as_reverseArrayInPlace") {
        // The arguments are const, so the reversed list is returned as a new one.
        const Json::Array& items = arguments.at(0).items();
        return Json::Array(items.rbegin(), items.rend());
    }
    if (function == "log") {
        LOG.debug(arguments.at(0).text());
        return {};
    }
    throw engine::Error("The device-information extension has no function " + std::string(function));
}

}
