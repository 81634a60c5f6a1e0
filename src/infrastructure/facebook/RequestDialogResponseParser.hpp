#pragma once

#include "engine/container/Service.hpp"

#include <string>
#include <vector>

namespace reelhaven {

/// Reads the answer of the social network's request dialog.
class RequestDialogResponseParser final : public engine::Service {
public:
    /// The values under keys such as "to[0]". Throws an Error if the text is not JSON.
    static std::vector<std::string> extractFacebookUserIds(std::string_view response);
};

}
