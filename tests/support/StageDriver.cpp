/*
 * Acts as the user in tests. Paths are resolved against the current stage, touches and keys pass
 * through byThePlayer, and the manual clock then runs frames so that the application can react.
 * Lookups build on one another: touchPoint picks a reachable node, find falls back to a hidden
 * one, and requireTouchPoint joins the two to explain a failure. Unmet demands end in fail, which
 * throws, so the code after such a call can rely on its result.
 */
#include "tests/support/StageDriver.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/desktop/Bytes.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/NodeSearch.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace testing_support {

using namespace engine;

namespace {

constexpr PictureSize USUAL_STAGE{1366, 768};
// The finger stays down for two frames, and touch adds one more after the lift, so a tap takes
// three frames.
constexpr Seconds TAP_TIME = 2 * Loop::FRAME;

// Looked up on each call and not kept, since a game that is stopped and launched again makes a new
// Stage while its driver lives on.
Stage& stage()
{
    return Stage::current();
}

}

PictureSize defaultStageSize()
{
    const char* setting = std::getenv("REELHAVEN_STAGE");
    if (!setting) {
        return USUAL_STAGE;
    }
    // "1024x768" splits into "1024" and "768", the width first and the height last.
    const std::vector<std::string> sides = split(setting, "x");
    return PictureSize::checked(toUint32(textToNumber(sides.front())), toUint32(textToNumber(sides.back())));
}

// Only references are kept, so the clock and the device must outlive the driver.
StageDriver::StageDriver(ManualClock& clock, HeadlessRuntime& device)
    : _clock(clock)
    , _device(device)
{
}

void StageDriver::advance(Seconds time)
{
    // The qualifier is needed: inside the class, the plain name finds this method and hides the
    // free function.
    engine::advance(_clock, time);
}

void StageDriver::advanceUntil(const std::function<bool()>& condition, Seconds limit, Caller caller)
{
    if (!runUntil(condition, limit)) {
        fail(fmt::format("The condition did not come true within {} s.{}", limit.count(), describeScreen()), caller);
    }
}

void StageDriver::waitUntilShown(std::string_view path, Seconds limit, Caller caller)
{
    if (!runUntil([&] { return shows(path); }, limit)) {
        fail(fmt::format("\"{}\" was not shown within {} s.{}", path, limit.count(), describeScreen()), caller);
    }
}

void StageDriver::waitUntilTappable(std::string_view path, Seconds limit, Caller caller)
{
    // The result is dropped on purpose, as the next call looks again and can say why the node is
    // out of reach, not just that time ran out.
    runUntil([&] { return canTap(path); }, limit);
    requireTouchPoint(path, caller);
}

bool StageDriver::canTap(std::string_view path) const
{
    return touchPoint(path).has_value();
}

void StageDriver::tap(std::string_view path, Caller caller)
{
    hold(path, TAP_TIME, caller);
}

void StageDriver::tapAt(Point point)
{
    touch(point, TAP_TIME);
}

void StageDriver::hold(std::string_view path, Seconds time, Caller caller)
{
    // The point is worked out once, before the touch begins, so the finger does not follow a node
    // that moves while it is held.
    touch(requireTouchPoint(path, caller), time);
}

void StageDriver::drag(std::string_view path, Point way, Seconds time, Caller caller)
{
    const Point start = requireTouchPoint(path, caller);
    // The lower bound of 1 makes even a drag of no time move once, and keeps the division by steps
    // below from dividing by zero.
    const int steps = clampToInt(roundHalfUp(time / Loop::FRAME), 1);
    beginTouch(start);
    for (int step = 1; step <= steps; ++step) {
        // Each position is worked out from the start, so rounding errors do not add up. A way of
        // -480 in 4 steps gives offsets of -120, -240, -360 and -480. Without the cast, the
        // integer division would give 0 until the last step.
        moveTouch(start + way * (static_cast<double>(step) / steps));
        advance(Loop::FRAME);
    }
    endTouch(start + way);
    advance(Loop::FRAME);
}

void StageDriver::type(std::string_view text)
{
    // The whole text goes out in one signal, not key by key.
    byThePlayer([&] { _device.keyboard.textTyped.emit(text); });
    advance(Loop::FRAME);
}

void StageDriver::press(Key key)
{
    byThePlayer([&] { _device.press(key); });
    advance(Loop::FRAME);
}

void StageDriver::beginTouch(Point point)
{
    byThePlayer([&] { stage().beginTouch(point); });
}

void StageDriver::moveTouch(Point point)
{
    byThePlayer([&] { stage().moveTouch(point); });
}

void StageDriver::endTouch(Point point)
{
    byThePlayer([&] { stage().endTouch(point); });
}

void StageDriver::cancelTouch()
{
    byThePlayer([] { stage().cancelTouch(); });
}

bool StageDriver::shows(std::string_view path) const
{
    // Several nodes can match the path, and a shown one counts even if the topmost is hidden.
    return std::ranges::any_of(nodesAt(stage(), path), [](const Node* node) { return isShown(stage(), *node); });
}

std::vector<std::string> StageDriver::texts() const
{
    return textsIn(stage(), stage().root());
}

std::vector<std::string> StageDriver::texts(std::string_view path, Caller caller) const
{
    return textsIn(stage(), find(path, caller));
}

std::string StageDriver::text(std::string_view path, Caller caller) const
{
    return join(texts(path, caller), " ");
}

double StageDriver::number(std::string_view path, Caller caller) const
{
    // "1,250,000" is read as "1250000". Several texts below the node would be joined by blanks
    // first, so the path should lead to the number alone.
    return textToNumber(replaceAll(text(path, caller), ",", ""));
}

bool StageDriver::showsText(std::string_view part) const
{
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return contains(shown, part); });
}

Bitmap StageDriver::picture()
{
    return _device.gpu.picture(stage().paint());
}

void StageDriver::screenshot(const std::string& name)
{
    const char* root = std::getenv("REELHAVEN_SCREENSHOTS");
    if (!root) {
        // Painting anyway runs the drawing code even when no picture is kept.
        stage().paint();
        return;
    }
    // The size is a folder of its own, as in "1366x768/lobby.png", so runs at different stage
    // sizes do not overwrite each other's pictures.
    const std::filesystem::path file = fmt::format("{}/{}x{}/{}.png", root, stage().width(), stage().height(), name);
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(std::ofstream(file, std::ios::binary) << _device.pictures.encodePng(picture()))
        << "Cannot write " << file;
}

// The failure is recorded at the caller's line. GoogleTest takes this exception type as a failure
// already reported, so throwing it ends the test without a second report, even from methods that
// return a value.
void StageDriver::fail(const std::string& message, Caller caller)
{
    const auto line = static_cast<int>(caller.line());
    ADD_FAILURE_AT(caller.file_name(), line) << message;
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, caller.file_name(), line, message.c_str()});
}

Node& StageDriver::find(std::string_view path, Caller caller) const
{
    const std::vector<Node*> nodes = nodesAt(stage(), path);
    if (nodes.empty()) {
        fail(fmt::format("There is no node \"{}\" on the stage.{}", path, describeScreen()), caller);
    }
    const auto shown = std::ranges::find_if(nodes, [](const Node* node) { return isShown(stage(), *node); });
    // With nothing shown, the topmost hidden node is still returned, which lets whyUntouchable
    // explain it.
    return shown != nodes.end() ? **shown : *nodes.front();
}

std::optional<Point> StageDriver::touchPoint(std::string_view path) const
{
    // Goes on past nodes that cannot be touched, so a covered node does not keep one of the same
    // name from being found.
    for (const Node* node : nodesAt(stage(), path)) {
        if (const auto point = touchPointOf(stage(), *node)) {
            return point;
        }
    }
    return std::nullopt;
}

Point StageDriver::requireTouchPoint(std::string_view path, Caller caller) const
{
    const auto point = touchPoint(path);
    if (!point) {
        const std::string reason = whyUntouchable(stage(), find(path, caller));
        fail(fmt::format("Cannot touch \"{}\": {}.{}", path, reason, describeScreen()), caller);
    }
    return *point;
}

// The condition is checked before the clock is, so one that already holds runs no frame, a limit
// of zero still gives one check, and one that comes true on the last frame counts.
bool StageDriver::runUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (const Seconds end = now() + limit; !condition(); advance(Loop::FRAME)) {
        if (now() >= end) {
            return false;
        }
    }
    return true;
}

void StageDriver::touch(Point point, Seconds time)
{
    beginTouch(point);
    advance(time);
    endTouch(point);
    advance(Loop::FRAME);
}

std::string StageDriver::describeScreen() const
{
    return fmt::format("\n  Texts: {}\n  Names: {}", join(texts(), " | "), join(shownNames(stage()), " "));
}

std::uint32_t colorAt(const Bitmap& picture, int x, int y)
{
    // Pixels lie row by row: at a width of 100, x 5 and y 2 give pixel 205. Three bytes are read,
    // so 0x12, 0x34, 0x56 become 0x123456. Both coordinates must lie inside the picture.
    return bigEndianAt(picture.pixels, static_cast<std::size_t>(y * picture.width + x) * PictureSize::BYTES_PER_PIXEL,
                       3);
}

}
