#pragma once

#include <memory>

namespace engine {

class Lifetime;

/// Something that stays in force until it is cancelled or its owner ends: a listener, a timer, a tween.
class Registration {
public:
    explicit Registration(Lifetime& owner);
    virtual ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    bool active() const { return _owner != nullptr; }

    /// May destroy the registration, since what it releases can hold the last reference to it.
    void cancel();

protected:
    /// Lets go of everything that was captured. Runs once, when an active registration is cancelled.
    virtual void release() = 0;

private:
    void unlink();

    Lifetime* _owner = nullptr;
    Registration* _older = nullptr;
    Registration* _newer = nullptr;
};

/// Cancels one registration early. Dropping or overwriting a handle cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration);

    bool active() const;
    void cancel();

private:
    std::weak_ptr<Registration> _registration;
};

/// Owns callbacks: whatever was registered with a lifetime never runs after the lifetime has ended.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return _alive; }

    /// Cancels everything for good: later registrations are inactive from the start.
    void end();

    /// Cancels everything registered so far and stays usable, for work that is called off and begun again.
    void cancelAll();

private:
    friend class Registration;

    Registration* _newest = nullptr;
    bool* _destroyedFlag = nullptr;
    bool _alive = true;
};

/// A lifetime for one phase of its parent's work. It can be called off by itself, and it ends with the parent.
class ChildLifetime final : public Lifetime, private Registration {
public:
    explicit ChildLifetime(Lifetime& parent);

private:
    void release() override { end(); }
};

/// Base of the objects that own a lifetime, such as nodes and services.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime& lifetime() const { return _lifetime; }

private:
    mutable Lifetime _lifetime;
};

}
