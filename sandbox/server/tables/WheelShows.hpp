#pragma once

#include "sandbox/server/tables/Show.hpp"

namespace sandbox {

/// A show that ends at the wheel of fortune. Each edge winner gets the multiplier in front of their seat, and the star
/// player the sum of those.
class WheelShow : public Show {
public:
    /// The segment that stands in front of a seat when the wheel has stopped.
    static std::size_t segmentAt(int stop, int seat);

protected:
    explicit WheelShow(Table& table);

    /// Drawn when it is first asked for.
    const WheelType& wheel();
    void announceWheelType(std::size_t edgeWinners);

    /// Pays the bonus players. The introduction is what the client shows before the wheel.
    void spinWheel(engine::Seconds introduction);

private:
    const WheelType* _wheel = nullptr;
    int _stop = 0;
};

/// The wheel is revealed after the race. The first to qualify is the star, and the best collectors take the edge.
class LuckyDialsShow final : public WheelShow {
public:
    explicit LuckyDialsShow(Table& table);

private:
    engine::Seconds unlock(Seat& winner) override;
    void qualify(Seat& star) override;
};

/// Everybody who qualifies before the clock runs out gets a place, and only then is the wheel revealed.
class CarnivalShow final : public WheelShow {
public:
    explicit CarnivalShow(Table& table);

private:
    void qualify(Seat& seat) override;
};

}
