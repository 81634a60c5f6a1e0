#pragma once

#include "engine/core/Lifetime.hpp"

#include <memory>

namespace engine {

/// What RegistrationList does without knowing the type of its entries, compiled once.
class RegistrationListBase {
public:
    RegistrationListBase() = default;
    ~RegistrationListBase();
    RegistrationListBase(const RegistrationListBase&) = delete;
    RegistrationListBase& operator=(const RegistrationListBase&) = delete;

    bool anyActive() const;
    void cancelAll();

protected:
    struct Entries;

    /// One pass over the entries that were there when it began. It outlives the list if a visitor destroys that.
    class Walk {
    public:
        explicit Walk(const RegistrationListBase& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        /// The next entry that is still active, or null at the end.
        Registration* next();

    private:
        std::shared_ptr<Entries> _entries;
        std::size_t _position = 0;
        std::size_t _end = 0;
    };

    Handle append(std::shared_ptr<Registration> entry);

private:
    std::shared_ptr<Entries> _entries;
};

/// Registrations in the order in which they were made, safe to change or destroy while they are being walked.
/// Walking allocates nothing.
template <typename Entry>
class RegistrationList : public RegistrationListBase {
public:
    Handle add(std::shared_ptr<Entry> entry) { return append(std::move(entry)); }

    template <typename Visitor>
    void forEach(Visitor&& visit) const
    {
        for (Walk walk(*this); Registration* entry = walk.next();) {
            visit(static_cast<Entry&>(*entry));
        }
    }
};

}
