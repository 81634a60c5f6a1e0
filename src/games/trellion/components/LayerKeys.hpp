#pragma once

namespace engine {
class Node;
}

namespace reelhaven {

struct DescriptorLayer;

/// Gives a newly made component the keys of its record that mean something to its class.
void applyLayerKeys(engine::Node& component, const DescriptorLayer& layer);

/// Writes the keys that the overlay names over those of the layer.
void mergeLayerKeys(DescriptorLayer& layer, const DescriptorLayer& overlay);

}
