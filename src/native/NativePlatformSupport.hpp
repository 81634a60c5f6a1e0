#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

/// Marks the kind of platform on which the client runs.
class PlatformSupport {
public:
    virtual ~PlatformSupport() = default;
};

class NativePlatformSupport final : public engine::Service, public PlatformSupport {};

}
