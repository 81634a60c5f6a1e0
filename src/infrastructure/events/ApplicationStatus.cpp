/*
 * Turns the life cycle's two signals into a flag, a tracking event and a dispatched message. Both
 * connections are bound to this object's lifetime, so ending that lifetime stops the reports,
 * which is how ApplicationStatusPublisher silences a status that it replaces.
 */
#include "infrastructure/events/ApplicationStatus.hpp"

#include "engine/runtime/LifeCycle.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("ApplicationStatus");

}

ApplicationStatus::ApplicationStatus(engine::LifeCycle& lifeCycle, OrvaneMessageDispatcher& dispatcher)
    : _dispatcher(dispatcher)
{
    lifeCycle.activated.connect(lifetime(), [this] { onActivate(); });
    lifeCycle.deactivated.connect(lifetime(), [this] { onDeactivate(); });
}

void ApplicationStatus::onActivate()
{
    LOG.debug("onActivate");
    // Set before the dispatch, so a listener that asks isActive() while handling the message
    // already gets the new state.
    _active = true;
    OrvaneTrackingService::getInstance().trackEvent(OrvaneTrackingEvent::APP_ACTIVATED);
    _dispatcher.dispatch(ApplicationStatusMessage{ApplicationStatusMessage::ACTIVATE});
}

void ApplicationStatus::onDeactivate()
{
    LOG.debug("onDeactivate");
    // The old value is not compared, so two signals in a row give two tracking events and two
    // messages.
    _active = false;
    OrvaneTrackingService::getInstance().trackEvent(OrvaneTrackingEvent::APP_DEACTIVATED);
    _dispatcher.dispatch(ApplicationStatusMessage{ApplicationStatusMessage::DEACTIVATE});
}

}
