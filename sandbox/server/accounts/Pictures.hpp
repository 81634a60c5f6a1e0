#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

/// Players' pictures: the stock avatars, the default picture, and what players upload.
class Pictures final : public Module {
public:
    explicit Pictures(Server& server);

private:
    Reply pictureOfPlayer(const Request& request) const;
    Reply stockAvatar(std::string_view name) const;
};

}
