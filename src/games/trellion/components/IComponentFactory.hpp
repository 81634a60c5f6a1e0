#pragma once

#include "engine/display/Geometry.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Image;
class List;
class Node;
}

namespace reelhaven {

class Alphabet;
class AnimatedButton;
class ButtonOrvane;
class ChatBox;
class TextBox;
class TextFieldOrvane;
struct DescriptorLayer;

/// Makes components in the game's own look. Sizes are design units, and NaN asks for the picture's own size. The
/// frame, the image and the tournament panel may be null.
class IComponentFactory {
public:
    using Grid = std::optional<engine::Rectangle>;

    virtual ~IComponentFactory() = default;

    virtual std::shared_ptr<ButtonOrvane> getButton(double width, double height, std::string_view asset) = 0;
    virtual std::shared_ptr<AnimatedButton> getAnimatedButton(double width, double height, std::string_view asset) = 0;
    virtual std::shared_ptr<TextFieldOrvane> getTextField(double width, double height) = 0;
    virtual std::shared_ptr<engine::Node> getBackground(double width, double height, std::string_view asset) = 0;
    virtual std::shared_ptr<engine::Node> getFrame(double width, double height, std::string_view asset) = 0;

    /// Folders in front of the texture's name are ignored.
    virtual std::shared_ptr<engine::Image> getImage(double width, double height, std::string_view asset) = 0;
    virtual std::shared_ptr<engine::Node> getTournamentBudies(double width, double height, std::string_view asset) = 0;

    /// The layer that dims the screen under a popup.
    virtual std::shared_ptr<engine::Node> getBlende() = 0;
    virtual std::shared_ptr<TextBox> getTextBox(const DescriptorLayer& layer) = 0;
    virtual std::shared_ptr<ChatBox> getChatBox(const DescriptorLayer& layer) = 0;
    virtual std::shared_ptr<Alphabet> getAlphabet(const DescriptorLayer& layer) = 0;
    virtual std::shared_ptr<engine::List> getList(double width, double height, std::string_view asset) = 0;
    virtual std::shared_ptr<engine::Image> getScale9Image(std::string_view asset, double width, double height,
                                                          const Grid& grid) = 0;
    virtual std::shared_ptr<ButtonOrvane> getScale9Button(std::string_view asset, double width, double height,
                                                          const Grid& grid) = 0;
    virtual std::shared_ptr<engine::Node> getLoadingIndicator(const DescriptorLayer& layer) = 0;
    virtual std::shared_ptr<engine::Node> getAnimation(const DescriptorLayer& layer) = 0;
};

}
