#include "sandbox/device/Device.hpp"

#include "engine/core/Crypto.hpp"
#include "engine/core/Random.hpp"
#include "engine/runtime/Storage.hpp"
#include "sandbox/device/AndroidExtension.hpp"
#include "sandbox/device/IosDeviceInfo.hpp"
#include "sandbox/device/StandInAmazonStore.hpp"
#include "sandbox/device/StandInAppleStore.hpp"
#include "sandbox/device/StandInGooglePlay.hpp"
#include "sandbox/device/StandInOfferWall.hpp"
#include "sandbox/device/StandInPush.hpp"
#include "sandbox/device/StandInRewardedVideo.hpp"
#include "sandbox/device/StandInSocialNetwork.hpp"

#include <fmt/core.h>

namespace sandbox {

namespace {

constexpr std::string_view IDENTITY_STORE = "device.identity";
constexpr std::size_t STORE_ACCOUNT_LENGTH = 12;

/// Random digits that are drawn once for each installation.
std::string lastingSecret(std::string_view key, engine::Storage& storage, engine::Random& random)
{
    engine::OptionalText secret = storage.read(IDENTITY_STORE, key);
    if (!secret) {
        // Padded with zeros to at least sixteen hexadecimal digits: 255 would give
        // 00000000000000ff.
        secret = fmt::format("{:016x}", random.nextBits());
        storage.write(IDENTITY_STORE, key, secret);
    }
    return *secret;
}

}

Device::Device(std::string_view platform, engine::Storage& storage, engine::Random& random)
    : _deviceId(lastingSecret("deviceId", storage, random))
{
    const bool ios = engine::equalsIgnoringCase(platform, "IOS");
    // A platform that is neither of these two is treated as Android with Google Play.
    const bool amazon = engine::equalsIgnoringCase(platform, "AMAZON");

    if (ios) {
        install<IosDeviceInfo>(_deviceId);
    } else {
        install<AndroidExtension>(storage, _deviceId, amazon ? "Amazon" : "Sandbox");
    }

    // The device's id is a secret, and order ids are not.
    const std::string storeAccount = engine::sha1Hex("store" + _deviceId).substr(0, STORE_ACCOUNT_LENGTH);
    if (ios) {
        install<StandInAppleStore>(storage, storeAccount);
    } else if (amazon) {
        install<StandInAmazonStore>(storage, storeAccount);
    } else {
        install<StandInGooglePlay>(storage, storeAccount);
    }

    // On Amazon no push token is drawn or stored either, since the secret is made only when it is
    // asked for.
    if (!amazon) {
        install<StandInRewardedVideo>();
        install<StandInOfferWall>();
        install<StandInPush>("push-" + lastingSecret("pushToken", storage, random));
    }
    install<StandInSocialNetwork>("social-" + lastingSecret("socialToken", storage, random));
}

engine::Extension* Device::find(std::string_view id)
{
    const auto found = _extensions.find(id);
    return found == _extensions.end() ? nullptr : found->second.get();
}

}
