#pragma once

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {

/// The usual callbacks of one web call around one managed promise. Give the three settings first: the promise is made
/// when it or a callback is first asked for. The callbacks outlive the template.
template <typename T = void>
class PromiseTemplate {
public:
    explicit PromiseTemplate(ManagedPromiseFactory& factory)
        : _factory(factory)
    {
    }

    PromiseTemplate& withLabel(std::string label)
    {
        _label = std::move(label);
        return *this;
    }

    PromiseTemplate& withOrvaneError(int code, std::string message)
    {
        _code = code;
        _message = std::move(message);
        return *this;
    }

    PromiseTemplate& withLogger(const OrvaneLogger& logger)
    {
        _logger = logger;
        return *this;
    }

    engine::Promise<T> promise() { return deferred().promise(); }

    /// Wraps the cause in the template's error, logs that and rejects with it.
    auto reject()
    {
        return
            [result = deferred(), code = _code, message = _message, logger = _logger](const engine::ErrorPtr& cause) {
                const engine::ErrorPtr error = makeError(code, message, cause);
                logger.error(message, error);
                result.reject(error);
            };
    }

    auto resolveWithNoArgs()
    {
        return [result = deferred()](const auto&...) { result.resolve(); };
    }

    auto resolveWithArgFromDelegate()
    {
        return [result = deferred()](const auto& value) { result.resolve(value); };
    }

    template <typename Transform>
    auto resolveWithTransformedArg(Transform transform)
    {
        return [result = deferred(), transform = std::move(transform)](const auto& value) {
            result.resolve(transform(value));
        };
    }

    /// The transform returns a promise, whose outcome is passed on as it is.
    template <typename Transform>
    auto resolveWithDeferredTransformedArg(Transform transform)
    {
        return [result = deferred(), &owner = _factory.lifetime(),
                transform = std::move(transform)](const auto& value) { result.follow(owner, transform(value)); };
    }

    template <typename Value>
    auto resolveWith(Value value)
    {
        return [result = deferred(), value = std::move(value)](const auto&...) { result.resolve(value); };
    }

private:
    engine::Deferred<T> deferred()
    {
        if (!_deferred) {
            _deferred = _factory.create<T>(_label);
        }
        return *_deferred;
    }

    ManagedPromiseFactory& _factory;
    std::string _label;
    int _code = 0;
    std::string _message;
    OrvaneLogger _logger{"PromiseTemplate"};
    std::optional<engine::Deferred<T>> _deferred;
};

}
