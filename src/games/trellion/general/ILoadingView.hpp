#pragma once

#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

/// Names a screen: the machine of a family, or the lobby.
using ViewClass = std::optional<SlotFamilyEnum>;
inline constexpr ViewClass LOBBY_VIEW;

/// What the closed iris shows while the next screen gets ready.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;

    virtual void setViewClass(ViewClass next) = 0;
};

}
