#pragma once

#include "engine/tween/Tween.hpp"

#include <memory>

namespace engine {

/// One tween on its way, moved by the loop or by a timeline. It is cancelled when its owner or its target ends.
class TweenRun final : public Registration, public std::enable_shared_from_this<TweenRun> {
public:
    /// Lets a time that falls a rounding error short of a boundary count as reaching it.
    static constexpr Seconds TOLERANCE{1e-6};

    TweenRun(Lifetime& owner, Tween tween);
    ~TweenRun() override;

    static std::vector<std::shared_ptr<TweenRun>> runsOn(const Owner& target);

    Lifetime& whileActive() { return _whileActive; }
    bool running() const { return _phase == Phase::Running; }

    /// Applies the values for this time since the start of the delay. Returns whether nothing is left to do.
    bool showAt(Seconds time);

    /// Makes it play again, from the start values of its first time.
    void rewind() { _phase = Phase::Waiting; }

private:
    enum class Phase { Waiting, Running, Done };

    /// Cancels the run when its target ends.
    class TargetWatch final : public Registration {
    public:
        TargetWatch(Lifetime& target, TweenRun& run);

    private:
        void release() override { _run.cancel(); }

        TweenRun& _run;
    };

    void release() override;
    void forget();
    void begin();
    void surrender(const std::vector<Tween::Channel>& taken);
    void apply(double ratio);
    void call(const std::function<void()>& action);

    Tween _tween;
    Phase _phase = Phase::Waiting;
    TargetWatch _targetWatch;
    Lifetime _whileActive;
};

}
