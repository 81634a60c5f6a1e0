#pragma once

#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <utility>

namespace reelhaven {

/// The call that a step of a state machine is working on. Its promise always resolves, with the context that it was
/// given: a failure shows in that context's state.
template <typename Context>
class PendingStep {
public:
    using ContextPtr = std::shared_ptr<Context>;

    explicit PendingStep(ManagedPromiseFactory& promises)
        : _promises(promises)
    {
    }

    engine::Promise<ContextPtr> begin(std::string label, ContextPtr context)
    {
        _context = std::move(context);
        _result = _promises.create<ContextPtr>(std::move(label));
        return _result.promise();
    }

    /// Lets the action change the context, and resolves. An answer that nobody waits for is dropped.
    template <typename Action>
    void finish(Action action)
    {
        if (const ContextPtr context = std::exchange(_context, nullptr)) {
            // Resolving may begin this step again.
            const engine::Deferred<ContextPtr> result = _result;
            action(*context);
            result.resolve(context);
        }
    }

    /// A listener that finishes the step by giving its outcome to the handler.
    template <typename Handler>
    auto finishBy(Handler& handler)
    {
        return [this, &handler](const auto& outcome) {
            this->finish([&](Context& context) { handler.handle(context, outcome); });
        };
    }

private:
    ManagedPromiseFactory& _promises;
    ContextPtr _context;
    engine::Deferred<ContextPtr> _result;
};

}
