/*
 * Plays the client against the sandbox server and measures its frames. playRound() advances the
 * game one frame at a time, times the update and the batching together, and draws only a sample of
 * the frames on the GPU. Each sampled drawing is paired with one of a full-screen quad, which
 * serves as the unit for the result. Rounds and visits both end in leaveTable(), so the next one
 * starts from the lobby.
 */
#include "bench/PlayedGame.hpp"

#include "bench/Measures.hpp"
#include "engine/display/Image.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "sandbox/server/tables/Tables.hpp"

#include <algorithm>

namespace bench {

using namespace engine;

namespace {

constexpr PictureSize SCREEN{1366, 768};

/// Every frame is updated and batched. Rasterising them all in software would take many minutes.
constexpr std::size_t FRAMES_PER_DRAWING = 30;

void fillSeats(sandbox::Table& table)
{
    for (sandbox::Player* house : table.server().players().housePlayers()) {
        if (table.hasFreeSeat() && !table.seatOf(*house)) {
            table.join(*house);
        }
    }
}

BitmapPtr translucentScreen()
{
    Bitmap bitmap{.width = SCREEN.width, .height = SCREEN.height};
    // All four channels get 0x40, so alpha is about a quarter and the quad has to be blended.
    // Starting the product with a size_t keeps all of it in that type.
    bitmap.pixels.assign(std::size_t{4} * SCREEN.width * SCREEN.height, 0x40);
    return std::make_shared<Bitmap>(std::move(bitmap));
}

}

PlayedGame::PlayedGame()
    : _server({.seed = 1, .assetsFolder = _runtime.package.folder().locate("assets")})
    , _quadTexture(Texture::whole(_runtime.gpu.createTexture(translucentScreen())))
{
    _quad.begin(SCREEN.width, SCREEN.height, 1);
    _quad.drawQuad({}, _quadTexture.get(), 0xFFFFFF, quadCorners({0, 0, SCREEN.width, SCREEN.height}, {0, 0, 1, 1}));
    _game.setStageSize(SCREEN);
    _game.start();
}

PlayedGame::Round PlayedGame::playRound(Machine machine)
{
    sandbox::Table& table = _server.module<sandbox::Tables>().tableFor(machine);
    _game.enter(machine);
    // The player has entered by now, as the house players may take every seat that is still free.
    fillSeats(table);
    table.startGame();

    Round round;
    std::vector<double> cpuTimes;
    std::vector<double> frameTimes;
    std::vector<double> quadTimes;
    // Runs until a bonus has been seen and is over. The flag is updated after each frame, so the
    // frames before the bonus and those within it are all measured.
    for (bool bonusSeen = false; !bonusSeen || table.show().inBonus(); bonusSeen |= table.show().inBonus()) {
        const DrawList* frame = nullptr;
        cpuTimes.push_back(cpuMillisOf([&] {
            _game.advance(Loop::FRAME);
            // The pointer refers to the list that paint() returns by reference, so the frame is
            // drawn below before keepPlaying() touches the stage.
            frame = &Stage::current().paint();
        }));
        round.drawCalls = std::max(round.drawCalls, frame->batches.size());

        // The 30th, 60th and later such frames are drawn. A round of fewer than 30 would leave
        // both lists empty, and median() would throw.
        if (cpuTimes.size() % FRAMES_PER_DRAWING == 0) {
            frameTimes.push_back(millisOfDrawing(*frame));
            quadTimes.push_back(millisOfDrawing(_quad.frame()));
            keepPlaying();
        }
    }
    round.cpuP99Millis = percentile(cpuTimes, 0.99);
    // Dividing by the quad's time takes out most of the machine's speed: 12 ms against 3 ms gives
    // 4.
    round.fullScreenQuads = median(frameTimes) / median(quadTimes);
    leaveTable();
    return round;
}

void PlayedGame::visit(Machine machine)
{
    _game.enter(machine);
    millisOfDrawing(Stage::current().paint());
    leaveTable();
    millisOfDrawing(Stage::current().paint());
}

double PlayedGame::cpuMillisToShow(const std::function<void()>& show, const std::function<void()>& takeDown)
{
    constexpr int TRIES = 7;
    std::vector<double> times;
    for (int trial = 0; trial < TRIES; ++trial) {
        times.push_back(cpuMillisOf([&] {
            show();
            Stage::current().paint();
            takeDown();
            // The frame after the removal is timed as well, so work put off until the next update
            // still counts.
            _game.advance(Loop::FRAME);
        }));
        // What closes with an animation is gone before the next try, which would otherwise draw it too.
        _game.advance(1s);
    }
    return std::ranges::min(times);
}

void PlayedGame::keepPlaying()
{
    reelhaven::PopupManager::getInstance().closeAllPopups();

    // The touch is made here, because the harness would run frames that are not measured.
    if (_game.canTap("spinButton")) {
        // The centre is taken in global coordinates, because the touch goes to the stage and not
        // to the button.
        const Point centre = _game.node("spinButton").globalBounds().center();
        Stage::current().beginTouch(centre);
        Stage::current().endTouch(centre);
    }
}

void PlayedGame::leaveTable()
{
    _game.leaveTable();
    _game.advance(2s);
    // Popups are closed after the two seconds, so that those which came up on the way out go too.
    reelhaven::PopupManager::getInstance().closeAllPopups();
    _server.forgetRequests();
}

double PlayedGame::millisOfDrawing(const DrawList& frame)
{
    return millisToDraw([&] { _runtime.gpu.draw(frame); });
}

}
