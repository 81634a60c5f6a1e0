/*
 * Finds an item's values by field name and works out, from refusal counts kept per kind of update,
 * the highest that still stands.
 */
#include "engine/net/push/PushSubscription.hpp"

#include "engine/core/Loop.hpp"

#include <algorithm>

namespace engine {

// The sizes come from the member because the parameter is already moved from, so _fields must stay
// declared before _values and _unknown.
PushSubscription::PushSubscription(std::string item, std::vector<std::string> fields, std::string dataAdapter)
    : _item(std::move(item))
    , _fields(std::move(fields))
    , _dataAdapter(std::move(dataAdapter))
    , _values(_fields.size())
    , _unknown(_fields.size())
{
}

OptionalText PushSubscription::value(std::string_view field) const
{
    const auto found = std::ranges::find(_fields, field);
    return found == _fields.end() ? std::nullopt : _values[static_cast<std::size_t>(found - _fields.begin())];
}

void PushSubscription::setKindField(std::string_view field)
{
    const auto found = std::ranges::find(_fields, field);
    // A name that is not among the fields clears any earlier choice.
    _kindField =
        found == _fields.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - _fields.begin()));
}

unsigned PushSubscription::refusalsInARow() const
{
    unsigned most = 0;
    for (const auto& [kind, refusals] : _refusals) {
        if (!lapsed(refusals)) {
            most = std::max(most, refusals.inARow);
        }
    }
    // The highest count, not the sum: kinds at 2 and 3 give 3.
    return most;
}

unsigned PushSubscription::refusalsInARowOnceTaken() const
{
    unsigned most = 0;
    for (const auto& [kind, refusals] : _refusals) {
        // Leaves out the kind in hand, whose count taking the update would end: with it at 3 and
        // another at 1, the result is 1.
        if (kind != _kind && !lapsed(refusals)) {
            most = std::max(most, refusals.inARow);
        }
    }
    return most;
}

bool PushSubscription::lapsed(const Refusals& refusals) const
{
    // Until the kind is refused on the present subscription, the time since its confirmation is time without it.
    return !refusals.sinceConfirmation && _confirmedAt && now() - *_confirmedAt >= REFUSALS_LAPSE;
}

// Must run before _confirmedAt or sinceConfirmation changes, since either change would make a
// lapsed count stand again.
void PushSubscription::forgetLapsedRefusals()
{
    std::erase_if(_refusals, [this](const auto& entry) { return lapsed(entry.second); });
}

}
