/*
 * Reads and writes texts by key, choosing the store anew on each call: the native preferences if
 * the extension is supported, else the fallback.
 */
#include "native/NativeStorageService.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/OrvaneNativeExtension.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("NativeStorageService");

}

void NativeStorageService::init(const std::string& storeId)
{
    LOG.info("init invoked. id=" + storeId);
    // Only the fallback gets the id; the native calls below do not carry it.
    _fallback.init(storeId);
}

void NativeStorageService::store(const std::string& key, const engine::OptionalText& value)
{
    LOG.info("store invoked. key=" + key);
    if (needsFallback("store", key)) {
        _fallback.store(key, value);
    } else {
        _extension.callNative("setPreference", {key, value});
    }
}

engine::OptionalText NativeStorageService::retrieve(const std::string& key) const
{
    LOG.info("retrieve invoked. key=" + key);
    return needsFallback("retrieve", key) ? _fallback.retrieve(key) : _extension.callForText("getPreference", {key});
}

// True means the caller must use the fallback; the warning is then logged for each call.
bool NativeStorageService::needsFallback(std::string_view action, const std::string& key) const
{
    if (_extension.isSupported()) {
        return false;
    }
    LOG.warn(fmt::format("Unable to {} '{}' natively (native extension not supported). Using fallback storage.", action,
                         key));
    return true;
}

}
