#pragma once

#include "engine/core/Lifetime.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace engine {
class HttpTransport;
}

namespace reelhaven {

/// Runs one exchange and takes its outcome through the chain. It must be held by a shared pointer, and stays alive
/// by itself until the exchange is over.
class OrvaneUrlLoader final : public std::enable_shared_from_this<OrvaneUrlLoader> {
public:
    OrvaneUrlLoader(HttpRequest request, HttpInterceptors interceptors);

    /// Throws an Error the second time.
    void load(engine::Lifetime& owner, engine::HttpTransport& transport, engine::HttpCall call);

private:
    void onComplete(const engine::HttpReply& reply) const;
    void onFailure(const engine::ErrorPtr& error) const;
    void guard(std::string_view eventKind, const std::function<void()>& handler) const;

    HttpRequest _request;
    HttpInterceptors _interceptors;
    bool _loadCalled = false;
};

}
