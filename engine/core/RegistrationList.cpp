/*
 * Keeps registrations in a shared vector that may change while it is walked. Each walk shares the
 * entries and counts itself in them; cancelled entries are skipped, and erased only when no walk
 * is left.
 */
#include "engine/core/RegistrationList.hpp"

#include <algorithm>
#include <vector>

namespace engine {

struct RegistrationListBase::Entries {
    std::vector<std::shared_ptr<Registration>> all;
    int walks = 0;

    /// Walks go by position, so cancelled entries stay in their places until none is under way.
    void dropCancelled()
    {
        if (walks == 0) {
            std::erase_if(all, [](const auto& entry) { return !entry->active(); });
        }
    }
};

RegistrationListBase::~RegistrationListBase()
{
    // A walk still under way then finds no active entry and ends.
    cancelAll();
}

bool RegistrationListBase::anyActive() const
{
    return _entries && std::ranges::any_of(_entries->all, [](const auto& entry) { return entry->active(); });
}

void RegistrationListBase::cancelAll()
{
    for (Walk walk(*this); Registration* entry = walk.next();) {
        entry->cancel();
    }
}

Handle RegistrationListBase::append(std::shared_ptr<Registration> entry)
{
    if (!_entries) {
        _entries = std::make_shared<Entries>();
    }
    // Sweeping before the vector grows lets a list that is never walked shed its cancelled entries
    // too.
    if (_entries->all.size() == _entries->all.capacity()) {
        _entries->dropCancelled();
    }
    return Handle(_entries->all.emplace_back(std::move(entry)));
}

RegistrationListBase::Walk::Walk(const RegistrationListBase& list)
    : _entries(list._entries)
{
    if (_entries) {
        ++_entries->walks;
        // Entries that a visitor appends lie past this end and wait for the next walk.
        _end = _entries->all.size();
    }
}

RegistrationListBase::Walk::~Walk()
{
    if (_entries) {
        --_entries->walks;
        _entries->dropCancelled();
    }
}

Registration* RegistrationListBase::Walk::next()
{
    while (_position < _end) {
        // The pointer stays good during the visit: nothing is erased while a walk is counted, and
        // a growing vector moves only the shared pointers.
        Registration* entry = _entries->all[_position++].get();
        if (entry->active()) {
            return entry;
        }
    }
    return nullptr;
}

}
