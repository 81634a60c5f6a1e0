#pragma once

#include "engine/display/Stage.hpp"

// Looking at the display list as a player would. A path such as "popup/closeButton" means a node named "closeButton"
// anywhere below one named "popup".
namespace testing_support {

/// The nodes at the path, shown or not, the topmost first.
std::vector<engine::Node*> nodesAt(const engine::Stage& stage, std::string_view path);

/// Whether some of the node can be seen, were nothing drawn over it.
bool isShown(const engine::Stage& stage, const engine::Node& node);

/// A place where a touch would begin on the node or on something in it, as near to its centre as there is one.
std::optional<engine::Point> touchPointOf(const engine::Stage& stage, const engine::Node& node);

/// Says why the node has no such place.
std::string whyUntouchable(const engine::Stage& stage, const engine::Node& node);

/// The texts that are shown in and below the node, in drawing order.
std::vector<std::string> textsIn(const engine::Stage& stage, engine::Node& node);

/// The nodes in and below this one that answer a tap, as buttons do, and that a touch can reach now.
std::vector<engine::Node*> tappableButtonsIn(const engine::Stage& stage, engine::Node& node);

/// The names of all shown nodes, each once.
std::vector<std::string> shownNames(const engine::Stage& stage);

}
