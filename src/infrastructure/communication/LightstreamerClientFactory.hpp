#pragma once

#include "engine/container/Service.hpp"

#include <memory>

namespace engine {
class HttpTransport;
class PushClient;
}

namespace reelhaven {

/// Makes a new push client for each connect.
class LightstreamerClientFactory final : public engine::Service {
public:
    explicit LightstreamerClientFactory(engine::HttpTransport& transport);

    std::shared_ptr<engine::PushClient> create();

private:
    engine::HttpTransport& _transport;
};

/// Closes the client. A failure to do so is logged and goes no further.
void closeQuietly(engine::PushClient& client);

}
