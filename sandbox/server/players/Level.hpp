#pragma once

namespace sandbox {

/// Where an amount of experience stands on the ladder of levels.
struct Level {
    int number = 1;

    /// The points earned within this level, and the points that it takes to leave it.
    double points = 0;
    double toNextLevel = 0;

    static Level of(double experience);

    /// The experience with which this level is reached.
    static double experienceFor(int number);
};

}
