#pragma once

#include "games/slots/reels/ReelSymbolWithSpinEffect.hpp"

namespace reelhaven {

struct ReelSpinEvent {
    std::size_t reelIndex = 0;
};

inline constexpr engine::EventType<ReelSpinEvent> REEL_STOPPED{"REEL_STOPPED"};

/// One spinning reel: five symbol views, of which the one that leaves at the bottom comes back at the top with the
/// tape's previous symbol.
class ReelStrip final : public engine::Sprite {
public:
    /// From the top: one above the window, the three rows, and one below.
    using Symbols = std::array<std::shared_ptr<ReelSymbolWithSpinEffect>, ROW_COUNT + 2>;
    static constexpr std::size_t TOP_ROW = 1;

    /// The tape must not be empty.
    ReelStrip(std::vector<std::string> tape, const IGameConfig& config, engine::Sprite& effectsContainer);

    void startSpinAnimation();

    /// Comes to rest with this position of the tape in the top row. A reel that is at rest keeps its pictures, but
    /// sounds and reports its stop all the same.
    void stopSpinAnimation(std::uint32_t stopPosition);

    /// The pictures on show stay.
    void updateReelSymbolTape(std::vector<std::string> tape) { _tape = std::move(tape); }
    void refreshReelsSymbols();

    const Symbols& symbolsOnStage() const { return _symbols; }
    std::size_t reelIndex() const { return _reelIndex; }
    void setReelIndex(std::size_t index) { _reelIndex = index; }
    void setWheelType(std::string_view type);

    /// The centre of one of the five views, on the stage.
    engine::Point getGlobalSymbolPosition(std::size_t index) const;

    /// The stop's movement is written here, and read back as the distance that the next frame will cover.
    double offset() const { return _pendingDelta; }
    void setOffset(double offset);

private:
    enum class State { Resting, SpinUp, Spinning, Stopping };

    void onEnterFrame(engine::Seconds passed);
    double advance(engine::Seconds passed);
    void recycleSymbol();
    void snapToRest();
    void finishStop(std::int64_t stopPosition);

    /// Any position is on the tape, which is a loop.
    std::string symbolAt(std::int64_t position) const;

    std::vector<std::string> _tape;
    const IGameConfig& _config;
    Symbols _symbols;
    std::size_t _reelIndex = 0;
    std::string _wheelType;

    State _state = State::Resting;
    double _speed = 0;

    /// The tape position of the next symbol to come in at the top.
    std::int64_t _firstIndex = 1;
    double _pendingDelta = 0;
    double _lastOffset = 0;
    engine::Handle _frames;
    engine::ChildLifetime _stop{lifetime()};
};

using ReelStrips = std::vector<std::shared_ptr<ReelStrip>>;

}
