#pragma once

#include "sandbox/server/tables/PickShow.hpp"

namespace sandbox {

/// Gummy Fall: up to five qualify against the clock and pick slots, and each is paid the balls that land in theirs.
class BallShow final : public PickShow {
public:
    explicit BallShow(Table& table);

private:
    void qualify(Seat& seat) override;
    void startSelection();
    void drawBalls();
};

}
