#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Bitmap.hpp"
#include "engine/runtime/Keyboard.hpp"

#include <source_location>

namespace testing_support {

struct HeadlessRuntime;

/// 1366 by 768, unless REELHAVEN_STAGE in the environment gives another size, as in "1024x768".
engine::PictureSize defaultStageSize();

/// A player's eyes and hands. Nodes are found by name, and a path such as "popup/closeButton" narrows the search to
/// what lies anywhere below "popup". A step that cannot be taken ends the test and says why.
class StageDriver {
public:
    using Caller = std::source_location;

    /// Drives the current stage.
    StageDriver(engine::ManualClock& clock, HeadlessRuntime& device);
    virtual ~StageDriver() = default;

    void advance(engine::Seconds time);

    /// Runs frames until the condition holds. It must do so within the limit.
    void advanceUntil(const std::function<bool()>& condition, engine::Seconds limit = 30s,
                      Caller caller = Caller::current());
    void waitUntilShown(std::string_view path, engine::Seconds limit = 30s, Caller caller = Caller::current());
    void waitUntilTappable(std::string_view path, engine::Seconds limit = 30s, Caller caller = Caller::current());

    /// Whether a touch can reach such a node.
    bool canTap(std::string_view path) const;

    /// Real touches, which take a few frames.
    void tap(std::string_view path, Caller caller = Caller::current());
    void tapAt(engine::Point point);
    void hold(std::string_view path, engine::Seconds time, Caller caller = Caller::current());

    /// The way is in stage pixels. The finger is lifted while still moving, so a short time throws a list.
    void drag(std::string_view path, engine::Point way, engine::Seconds time = 0.5s, Caller caller = Caller::current());

    /// Both go to whatever has the focus.
    void type(std::string_view text);
    void press(engine::Key key);

    /// A finger's steps one by one, for touches that the methods above do not make, such as two taps between frames.
    void beginTouch(engine::Point point);
    void moveTouch(engine::Point point);
    void endTouch(engine::Point point);
    void cancelTouch();

    /// Whether such a node is visible and on the stage. It may be covered.
    bool shows(std::string_view path) const;

    /// The texts that are shown, on the whole stage or in one node, in drawing order.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(std::string_view path, Caller caller = Caller::current()) const;

    /// The texts in one node, joined by blanks.
    std::string text(std::string_view path, Caller caller = Caller::current()) const;

    /// The number that the node shows, read without its thousands separators.
    double number(std::string_view path, Caller caller = Caller::current()) const;

    /// Whether any shown text contains this one.
    bool showsText(std::string_view part) const;

    /// The topmost node at the path, a shown one if there is one.
    template <typename T = engine::Node>
    T& node(std::string_view path, Caller caller = Caller::current()) const
    {
        T* typed = dynamic_cast<T*>(&find(path, caller));
        if (!typed) {
            fail("The node \"" + std::string(path) + "\" is of another type", caller);
        }
        return *typed;
    }

    /// Draws the stage.
    engine::Bitmap picture();

    /// Writes SIZE/NAME.png into the folder that REELHAVEN_SCREENSHOTS names. Without that, it only walks the tree.
    void screenshot(const std::string& name);

protected:
    [[noreturn]] static void fail(const std::string& message, Caller caller);

    /// Every touch and key goes to the stage through here, so that a driver of the whole game can tell what the
    /// player's input sent from what the game asks by itself.
    virtual void byThePlayer(const std::function<void()>& input) { input(); }

private:
    engine::Node& find(std::string_view path, Caller caller) const;
    std::optional<engine::Point> touchPoint(std::string_view path) const;
    engine::Point requireTouchPoint(std::string_view path, Caller caller) const;
    bool runUntil(const std::function<bool()>& condition, engine::Seconds limit);
    void touch(engine::Point point, engine::Seconds time);
    std::string describeScreen() const;

    engine::ManualClock& _clock;
    HeadlessRuntime& _device;
};

/// The colour of one pixel, as 0xRRGGBB.
std::uint32_t colorAt(const engine::Bitmap& picture, int x, int y);

}
