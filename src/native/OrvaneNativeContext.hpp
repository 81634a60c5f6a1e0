#pragma once

#include "native/OrvaneNativeExtension.hpp"

namespace reelhaven {

/// What the start-up and the achievements ask of the own native extension. Without the extension they only warn.
class OrvaneNativeContext final : public engine::Service {
public:
    explicit OrvaneNativeContext(OrvaneNativeExtension& extension)
        : _extension(extension)
    {
    }

    void init() { _extension.create(); }
    bool isSupported() const { return _extension.isSupported(); }

    void publishAchievement(const std::string& achievementId);
    void displayAmazonAchievementsOverlay();
    void dispatchNativeMessage(const std::string& type, const engine::Json& message);

private:
    void callOrWarn(std::string_view function, const engine::Json::Array& arguments, std::string_view warning);

    OrvaneNativeExtension& _extension;
};

}
