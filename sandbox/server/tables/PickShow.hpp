#pragma once

#include "sandbox/server/tables/Show.hpp"

namespace sandbox {

/// A show in whose bonus the players pick among options against a clock.
class PickShow : public Show {
public:
    void pick(const Seat& seat, double option) final;

protected:
    struct Picking {
        std::vector<BonusPlayer*> players;
        int options = 0;
        std::size_t picksOfStar = 1;
        std::size_t picksOfOthers = 1;
        engine::Seconds timeLimit{};

        /// Clients need this long to put the options up; house players wait for it, and so does the result.
        engine::Seconds introduction{};

        /// Runs shortly after everybody has picked, or has been picked for.
        std::function<void()> onDone;
    };

    explicit PickShow(Table& table);

    /// Sets the time-out of this type. The caller announces the step next.
    void startPicking(const std::string& timeoutType, Picking picking);

private:
    bool mayPick(const BonusPlayer& player) const;
    void record(BonusPlayer& player, int option);
    void pickFor(BonusPlayer& player);
    void finishIfAllHavePicked();

    std::optional<Picking> _picking;
    engine::Seconds _earliestFinish{};
    engine::Handle _timeLimit;
};

}
