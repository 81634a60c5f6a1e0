/*
 * Makes push clients that share one HTTP transport, and closes them without letting an exception
 * out, so that a caller can still settle its promise after a close that failed.
 */
#include "infrastructure/communication/LightstreamerClientFactory.hpp"

#include "engine/net/push/PushClient.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("LightstreamerClientFactory");

}

LightstreamerClientFactory::LightstreamerClientFactory(engine::HttpTransport& transport)
    : _transport(transport)
{
}

std::shared_ptr<engine::PushClient> LightstreamerClientFactory::create()
{
    return std::make_shared<engine::PushClient>(lifetime(), _transport);
}

void closeQuietly(engine::PushClient& client)
{
    try {
        client.close();
    } catch (...) {
        LOG.error("unable to close connection", engine::currentError());
    }
}

}
