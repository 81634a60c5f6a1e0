#include "engine/core/Lifetime.hpp"

#include <utility>

namespace engine {

Registration::Registration(Lifetime& owner)
{
    if (!owner.alive()) {
        return;
    }
    _owner = &owner;
    _older = std::exchange(owner._newest, this);
    if (_older) {
        _older->_newer = this;
    }
}

Registration::~Registration()
{
    if (active()) {
        unlink();
    }
}

void Registration::cancel()
{
    if (active()) {
        unlink();
        release();
    }
}

void Registration::unlink()
{
    (_newer ? _newer->_older : _owner->_newest) = _older;
    if (_older) {
        _older->_newer = _newer;
    }
    _owner = nullptr;
}

Handle::Handle(std::weak_ptr<Registration> registration)
    : _registration(std::move(registration))
{
}

bool Handle::active() const
{
    const auto registration = _registration.lock();
    return registration && registration->active();
}

void Handle::cancel()
{
    if (const auto registration = _registration.lock()) {
        registration->cancel();
    }
}

Lifetime::~Lifetime()
{
    end();
    if (_destroyedFlag) {
        *_destroyedFlag = true;
    }
}

void Lifetime::end()
{
    _alive = false;
    cancelAll();
}

void Lifetime::cancelAll()
{
    // A cancelled callback may have held the last reference to the object that this lifetime is part of.
    bool destroyed = false;
    bool* const outerFlag = std::exchange(_destroyedFlag, &destroyed);
    while (!destroyed && _newest) {
        _newest->cancel();
    }
    if (!destroyed) {
        _destroyedFlag = outerFlag;
    } else if (outerFlag) {
        *outerFlag = true;
    }
}

ChildLifetime::ChildLifetime(Lifetime& parent)
    : Registration(parent)
{
    if (!parent.alive()) {
        end();
    }
}

}
