#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpRequest.hpp"

namespace reelhaven {

class ConfigurationService;
class OrvaneMessageDispatcher;

/// Turns a path and parameters into a JSON request on the bus, which is sent with or without a session.
class OrvaneWebServer final : public engine::Service {
public:
    using OnSuccess = HttpRequest::SuccessHandler;
    using OnError = HttpRequest::FailureHandler;

    OrvaneWebServer(ConfigurationService& configuration, OrvaneMessageDispatcher& dispatcher);

    void doGet(std::string_view path, engine::Form parameters = {}, OnSuccess onSuccess = {}, OnError onError = {});
    void doPost(std::string_view path, engine::Form parameters = {}, OnSuccess onSuccess = {}, OnError onError = {});
    void doPut(std::string_view path, engine::Form parameters = {}, OnSuccess onSuccess = {}, OnError onError = {});

private:
    void send(const char* method, std::string_view path, engine::Form parameters, OnSuccess onSuccess, OnError onError);

    ConfigurationService& _configuration;
    OrvaneMessageDispatcher& _dispatcher;
};

}
