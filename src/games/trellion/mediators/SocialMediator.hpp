#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Node.hpp"
#include "infrastructure/social/AskAgain.hpp"

#include <list>

namespace reelhaven {

/// Base of the mediators between the social views and the services. A view asks with a bubbling event, and the answer
/// is an event on the node that asked, unless that is gone by then. News goes to every observed view.
class SocialMediator : public engine::Service {
public:
    /// Observing twice does nothing, and a view's disposal ends its observation.
    void startObserving(engine::Node& view);
    void stopObserving(const engine::Node& view);

protected:
    /// The handler is given the node that asked and, if it takes that, the request's data.
    template <typename Data, typename Handler>
    void listenFor(const engine::EventType<Data>& request, Handler handler)
    {
        _listenerDetails.push_back([request, handler](engine::Node& view, engine::Lifetime& owner) {
            view.on(request, owner, [handler](engine::Event<Data>& event) {
                if constexpr (std::is_invocable_v<Handler, engine::Node&>) {
                    handler(event.target);
                } else {
                    handler(event.target, event.data);
                }
            });
        });
    }

    template <typename Data>
    void broadcast(const engine::EventType<Data>& type, const std::type_identity_t<Data>& data)
    {
        for (const engine::NodePtr& view : observedViews()) {
            view->dispatchEvent(type, data);
        }
    }

private:
    /// Adds the listener for one request to a view.
    using ListenerDetails = std::function<void(engine::Node&, engine::Lifetime&)>;

    struct Observation {
        std::weak_ptr<engine::Node> view;
        engine::Lifetime listeners;
    };

    std::vector<engine::NodePtr> observedViews();

    std::vector<ListenerDetails> _listenerDetails;
    std::list<Observation> _observed;
};

}
