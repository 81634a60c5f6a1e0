#pragma once

#include "games/trellion/popups/GetChipsPopup.hpp"

namespace reelhaven {

/// The chips store under the game's own title.
class RHGetChipsPopup final : public GetChipsPopup {
public:
    RHGetChipsPopup();

protected:
    Descriptor getDescriptor() const override { return _descriptor; }

private:
    std::vector<DescriptorLayer> _descriptor;
};

}
