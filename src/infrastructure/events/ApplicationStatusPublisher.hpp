#pragma once

#include "engine/container/Container.hpp"
#include "infrastructure/events/ApplicationStatus.hpp"

namespace reelhaven {

/// Holds the one ApplicationStatus that reports, as the container's published ApplicationStatusPtr.
class ApplicationStatusPublisher final : public engine::Service {
public:
    explicit ApplicationStatusPublisher(engine::Container& container)
        : _published(container.published<ApplicationStatusPtr>())
    {
    }

    const ApplicationStatusPtr& applicationStatus() const { return _published.get(); }

    /// The status published before falls silent, so that no change is announced twice.
    void publish(ApplicationStatusPtr status)
    {
        if (applicationStatus() && applicationStatus() != status) {
            applicationStatus()->lifetime().end();
        }
        _published.set(std::move(status));
    }

private:
    engine::Observable<ApplicationStatusPtr>& _published;
};

}
