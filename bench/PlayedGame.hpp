#pragma once

#include "engine/core/Loop.hpp"
#include "engine/display/Painter.hpp"
#include "engine/display/Texture.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/scenario/Game.hpp"

namespace bench {

using testing_support::Machine;

/// The whole client at 1366 by 768, played against the sandbox on a manual clock. The sandbox runs on the same loop,
/// so its time and its memory count as the client's.
class PlayedGame {
public:
    struct Round {
        double cpuP99Millis = 0;
        std::size_t drawCalls = 0;

        /// The median drawn frame, in multiples of one blended, textured quad over the whole screen.
        double fullScreenQuads = 0;
    };

    PlayedGame();

    /// Spins at a full table from the start of a race to the end of the bonus, and goes back to the lobby.
    Round playRound(Machine machine);

    /// From the lobby to the table and back, drawing both.
    void visit(Machine machine);

    /// The processor time that it takes, in the lobby, to put up what `show` puts up, to draw it and to take it down
    /// again. The least of a few tries, as other load on the machine only lengthens them.
    double cpuMillisToShow(const std::function<void()>& show, const std::function<void()>& takeDown);

private:
    void keepPlaying();
    void leaveTable();
    double millisOfDrawing(const engine::DrawList& frame);

    engine::ManualClock _clock;
    engine::Loop _loop{_clock};
    testing_support::HeadlessRuntime _runtime;
    sandbox::TestServer _server;
    testing_support::Game _game{_clock, _runtime, _server};
    engine::TexturePtr _quadTexture;
    engine::Painter _quad;
};

}
