/*
 * Keeps the list of observed views and attaches the stored request handlers to each new one.
 * Handlers must be registered before a view is observed, as later ones are not added to it. Dead
 * and disposed views are removed whenever the list is read.
 */
#include "games/trellion/mediators/SocialMediator.hpp"

#include <algorithm>

namespace reelhaven {

void SocialMediator::startObserving(engine::Node& view)
{
    if (std::ranges::count(observedViews(), view.shared_from_this()) > 0) {
        return;
    }
    // The listeners are tied to the Lifetime inside this entry, so removing the entry ends them. A
    // std::list never moves its entries.
    Observation& observation = _observed.emplace_back();
    observation.view = view.weak_from_this();
    for (const ListenerDetails& addListener : _listenerDetails) {
        addListener(view, observation.listeners);
    }
}

void SocialMediator::stopObserving(const engine::Node& view)
{
    _observed.remove_if([&view](const Observation& observation) { return observation.view.lock().get() == &view; });
}

std::vector<engine::NodePtr> SocialMediator::observedViews()
{
    _observed.remove_if([](const Observation& observation) {
        const engine::NodePtr view = observation.view.lock();
        return !view || view->disposed();
    });

    // The strong pointers keep the views alive during a broadcast, and a handler may change
    // _observed without disturbing the caller's loop.
    std::vector<engine::NodePtr> views;
    for (const Observation& observation : _observed) {
        views.push_back(observation.view.lock());
    }
    return views;
}

}
