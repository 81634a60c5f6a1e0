#include "engine/core/Promise.hpp"

namespace engine {

AnyPromise::AnyPromise(std::shared_ptr<PromiseState> state)
    : _state(std::move(state))
{
}

void AnyPromise::on(PromiseStatus outcome, Lifetime& owner, std::function<void()> handler) const
{
    _state->addHandler(owner, [outcome, handler = std::move(handler)](const PromiseState& settled) {
        if (settled.status() == outcome) {
            handler();
        }
    });
}

void AnyPromise::onFailure(Lifetime& owner, FailureHandler handler) const
{
    _state->addHandler(owner, [handler = std::move(handler)](const PromiseState& settled) {
        if (settled.status() == PromiseStatus::Rejected) {
            handler(settled.error());
        }
    });
}

void AnyPromise::onProgress(Lifetime& owner, std::function<void(double)> handler) const
{
    _state->addProgressHandler(owner, std::move(handler));
}

void AnyPromise::always(Lifetime& owner, std::function<void()> handler) const
{
    _state->addHandler(owner, [handler = std::move(handler)](const PromiseState&) { handler(); });
}

Promise<> whenAll(Lifetime& owner, const std::vector<AnyPromise>& promises)
{
    if (promises.empty()) {
        return Promise<>::resolved();
    }
    const Deferred<> all;
    const auto waiting = std::make_shared<std::size_t>(promises.size());
    for (const AnyPromise& promise : promises) {
        promise.on(PromiseStatus::Resolved, owner, [all, waiting] {
            if (--*waiting == 0) {
                all.resolve();
            }
        });
        promise.onFailure(owner, [all](const ErrorPtr& error) { all.reject(error); });
        promise.on(PromiseStatus::Aborted, owner, [all] { all.abort(); });
    }
    return all.promise();
}

}
