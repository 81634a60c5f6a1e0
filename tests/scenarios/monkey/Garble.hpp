#pragma once

#include "engine/core/Random.hpp"

#include <string>

namespace monkey {

/// What one garbling made of a text, and an account of it short enough for a line of output.
struct Damage {
    std::string text;
    /// One of `DAMAGE_KINDS`.
    std::string_view kind;
    /// Where, and what became of it.
    std::string detail;
    /// The length of the long text, where that is the damage.
    std::size_t longText = 0;
};

inline constexpr std::string_view DAMAGE_KINDS[]{"cut short", "a field missing", "a wild number", "another type",
                                                 "a long text"};

/// Damages a text in one way: cuts it short, puts wild numbers in it, leaves out a field, gives a value another type,
/// or puts a text of 1,000, 100,000 or 1,000,000 characters in place of a text value.
class Garble {
public:
    /// `longTexts` is the share of the damage that is a long text. Whether a damage is one, and which, comes from luck
    /// of its own, drawn from the seed: what else a seed damages stays as it was before long texts were added, up to
    /// its first long text.
    Garble(std::uint64_t seed, double longTexts);

    Damage operator()(engine::Random& random, std::string text);

private:
    engine::Random _luck;
    double _longTexts;
};

/// The share of long texts that REELHAVEN_LONG_TEXTS asks for, from 0 to 1, or else the caller's own.
double longTextShare(double fallback);

}
