#pragma once

#include "engine/core/Clock.hpp"
#include "engine/display/Geometry.hpp"

#include <string_view>
#include <typeinfo>

namespace engine {

class Node;

struct NoData {};

enum class Bubbles : bool { No, Yes };

/// Names an event and says what it carries: `inline constexpr EventType<int> PAGE_TURNED{"page_turned"};`
template <typename Data = NoData>
struct EventType {
    std::string_view name;
    Bubbles bubbles = Bubbles::No;
};

/// What every event has, whatever it carries.
struct AnyEvent {
    std::string_view name;
    const std::type_info& dataType;

    /// The node that dispatched the event, and the one whose listener is running.
    Node& target;
    Node* currentTarget = nullptr;

    /// Set by a listener to keep the event from the node's ancestors.
    bool propagationStopped = false;
};

template <typename Data = NoData>
struct Event : AnyEvent {
    const Data& data;
};

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    /// The touch is over for this node without having been released, as when a scroller takes it.
    Cancelled,
};

/// A finger or the mouse. Positions are stage pixels.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
};

/// Goes to the node on which the touch began, wherever the finger is now, and bubbles from there.
inline constexpr EventType<Touch> TOUCH{"touch", Bubbles::Yes};
inline constexpr EventType<Touch> TRIGGERED{"triggered", Bubbles::Yes};
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

/// Comes only while the node is on the stage, with the time since the previous frame.
inline constexpr EventType<Seconds> ENTER_FRAME{"enterFrame"};

}
