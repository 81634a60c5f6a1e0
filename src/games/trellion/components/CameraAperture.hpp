#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/trellion/general/ILoadingView.hpp"

namespace reelhaven {

/// The black iris behind which screens change. It moves by frames, not by time, and is hidden while it rests.
class CameraAperture final : public engine::Sprite {
public:
    using Action = std::function<void()>;

    /// Makes a loading view, for the screen that comes next.
    using LoadingViewClass = engine::NodePtr (*)(ViewClass next);

    template <std::derived_from<ILoadingView> View>
    static engine::NodePtr loadingView(ViewClass next)
    {
        const auto view = engine::make<View>();
        view->setViewClass(next);
        return view;
    }

    explicit CameraAperture(LoadingViewClass loadingViewClass);

    /// Closes, shows the loading view until the promise is resolved, if there is one, and opens again. It calls off
    /// what is left of an earlier transition. The actions are held by the iris and end with it.
    void animate(Action onClosed, std::optional<engine::AnyPromise> wait, Action onOpened, ViewClass target);

    void setLoadingViewDefinition(LoadingViewClass loadingViewClass) { _loadingViewClass = loadingViewClass; }

    /// These two jump there, and leave the visibility as it is.
    void setOpened() { moveTo(OPEN); }
    void setClosed() { moveTo(0); }

    /// These two turn a running transition around. They do not start one.
    void animateOpening(Action onOpened = {});
    void animateClosing(Action onClosed = {});

private:
    enum class Direction { None, Closing, Opening };

    /// The open amount is counted in frames. Closing runs one frame past nothing.
    static constexpr int OPEN = 25;
    static constexpr int SHUT = -1;
    static constexpr int FADE_FRAMES = 10;

    void onFrame();
    void onShut();
    void onOpen();
    void fadeLoadingView(int frames);
    void moveTo(int amount);

    engine::ImagePtr _aperture;
    std::array<engine::ImagePtr, 4> _covers;
    int _amount = OPEN;
    Direction _direction = Direction::None;

    Action _onClosed;
    Action _onOpened;
    std::optional<engine::AnyPromise> _wait;
    ViewClass _target;
    engine::ChildLifetime _transition{lifetime()};

    LoadingViewClass _loadingViewClass;
    engine::NodePtr _loadingView;
    int _fade = 0;
};

}
