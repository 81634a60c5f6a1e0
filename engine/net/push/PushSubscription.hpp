#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Text.hpp"

#include <map>

namespace engine {

/// One item of a push server with named fields. Every update is delivered as it was sent, and there is no snapshot.
class PushSubscription {
public:
    PushSubscription(std::string item, std::vector<std::string> fields, std::string dataAdapter);

    /// The field's value in the latest update.
    OptionalText value(std::string_view field) const;

    /// The item's updates come in kinds, named by the value of this field, and a refusal of one kind that keeps coming
    /// back is not forgotten because the item brings good updates of another kind. Without it every update is of one
    /// kind.
    void setKindField(std::string_view field);

    /// A kind that is not refused again for this long after a fresh subscription, the longest that an item waits for
    /// one, has stopped coming or comes whole again, and its refusals are forgotten. A server that repeats it sends it
    /// soon after each fresh subscription, so its count is kept, however long the item waited for that subscription.
    static constexpr Seconds REFUSALS_LAPSE = 120s;

    /// Through how many subscriptions in a row the receiver has refused what the item brought, of the kind that has
    /// been refused most, since it last took an update of that kind, the connection was made afresh, or the kind's
    /// refusals lapsed. A line that was too long, or that could not be read, counts as a refusal of its kind.
    unsigned refusalsInARow() const;

    /// While `updated` is being emitted: what `refusalsInARow` will be once the receiver has taken the update.
    unsigned refusalsInARowOnceTaken() const;

    /// Once an update of the item has been lost or refused, its later ones are dropped until it has been subscribed
    /// afresh. A receiver that asks for what it missed from the last update that it took needs that: one taken after
    /// the loss would make it ask from beyond what it missed.
    void setDropsUpdatesAfterALoss(bool drops) { _dropsAfterALoss = drops; }

    /// While `resubscribed` is being emitted: whether updates were dropped since the loss.
    bool droppedUpdates() const { return _dropped; }

    /// Comes again each time that the client has restored its connection by itself.
    Signal<> confirmed;

    /// Follows a confirmation that is not the first: the client has subscribed the item afresh, on a restored
    /// connection or because it could no longer trust its copy of the item's values. What was pushed in between is
    /// lost, so whatever the item keeps up to date must be asked for anew.
    Signal<> resubscribed;

    /// The server turned down the subscription, or the request to end it, with this message.
    Signal<const std::string&> refused;
    Signal<> unsubscribed;
    Signal<> snapshotEnded;
    Signal<int> updatesLost;
    Signal<const PushSubscription&> updated;

private:
    friend class PushClient;

    std::string _item;
    std::vector<std::string> _fields;
    std::string _dataAdapter;
    std::vector<OptionalText> _values;
    bool _confirmed = false;
    bool _wasConfirmed = false;
    bool _leaving = false;

    /// An update was lost or a value could not be used: the item is to be subscribed afresh, and until then an update
    /// that leaves out an unknown value cannot be read.
    bool _outOfStep = false;
    std::vector<bool> _unknown;

    bool _dropsAfterALoss = false;
    /// An update was lost or refused since the item was last confirmed.
    bool _lossSinceConfirmation = false;
    bool _dropped = false;

    /// Which values the latest update set, as opposed to leaving them unchanged.
    std::vector<bool> _brought;

    /// The refusals of one kind of update.
    struct Refusals {
        unsigned inARow = 0;
        bool sinceConfirmation = false;
    };
    std::map<std::string, Refusals, std::less<>> _refusals;
    /// When the item was last confirmed, which is when a kind that the server repeats comes back.
    std::optional<Seconds> _confirmedAt;

    bool lapsed(const Refusals& refusals) const;
    /// Forgets the refusals that have lapsed, before a new refusal or confirmation is counted.
    void forgetLapsedRefusals();
    std::optional<std::size_t> _kindField;
    /// The kind of the update being handed over, or of the latest one.
    std::string _kind;
    /// Whether a receiver refused the update being handed over.
    bool _refusedNow = false;
    std::optional<Seconds> _lastFresh;
    /// The receiver awaits an answer pushed on the item, so no pause for refusals holds back its fresh subscription.
    bool _awaited = false;

    /// Stands for a number that the client has given up for a fresh one, whose item is the successor.
    bool _retired = false;
    std::weak_ptr<PushSubscription> _successor;
};

}
