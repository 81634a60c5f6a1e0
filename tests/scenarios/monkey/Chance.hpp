#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"

#include <span>
#include <string_view>

namespace monkey {

template <typename List>
const auto& anyOf(engine::Random& random, const List& list)
{
    return list[random.below(std::size(list))];
}

/// From a frame or so up to the limit, and short more often than long.
inline engine::Seconds someTime(engine::Random& random, engine::Seconds limit)
{
    const double share = random.next();
    return engine::Seconds(0.02) + limit * share * share;
}

/// Something that an actor can do, and how often it does so in relation to the rest.
template <typename Actor>
struct Move {
    std::string_view name;
    std::size_t weight;
    void (Actor::*make)();
};

template <typename Actor>
const Move<Actor>& drawMove(engine::Random& random, std::span<const Move<Actor>> moves)
{
    std::size_t total = 0;
    for (const Move<Actor>& move : moves) {
        total += move.weight;
    }
    auto move = moves.begin();
    for (std::size_t lot = random.below(total); lot >= move->weight; ++move) {
        lot -= move->weight;
    }
    return *move;
}

}
