#pragma once

#include "engine/core/Numbers.hpp"
#include "games/trellion/social/SocialLayer.hpp"
#include "infrastructure/social/AskAgain.hpp"

namespace reelhaven {

class GiftList;
struct GiftLists;

/// The side panel's gifts. Its tab counts those that wait, and its title the collections that the period still allows.
class GiftLayer final : public SocialLayer {
public:
    GiftLayer();

    /// Showing it clears away the gifts that were collected or have expired.
    void setContentVisible(bool visible) override;

    /// Asks for everything again.
    void resetOnTextureLoss();

private:
    void onUpdateGifts(const GiftLists& gifts);
    void onGiftsWaiting(int count);
    void onRemainingCollections(int count);
    void onRollOverTime(double time);
    void askForTheCountIn(engine::Seconds delay);
    bool askingWithin(engine::Seconds delay) const;
    void askForTheCount();
    void updateTitle();
    double secondsToRollOver() const;

    std::shared_ptr<GiftList> _gifts;
    int _giftsRemainingToCollectToday = 0;

    /// The end of the period, in milliseconds since 1970.
    double _rollOverTime = engine::NOT_A_NUMBER;

    /// The one ask for the count that an end of the period has scheduled, and when it falls due.
    engine::Handle _rollOver;
    engine::Seconds _rollOverDue{};

    /// An end of the period that comes back past is asked for again after a pause that grows while it does.
    AskAgain _overdue;

    /// An end that the answer crossed on its way is followed at once, but only the first answer that gives the end
    /// past does so until a new period begins or a future end comes: a server that keeps giving an end just past is
    /// asked as calmly as one that gives it long past.
    bool _endPast = false;
};

}
