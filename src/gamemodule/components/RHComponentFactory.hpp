/*
 * Declares the factory that supplies Reelhaven's controls through the framework's
 * IComponentFactory interface. It is also a service with an ID of its own. The class has no data
 * members, so calls share no state through it. Callers must be ready for null, which getFrame and
 * getTournamentBudies return for any arguments.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "games/trellion/components/IComponentFactory.hpp"

namespace reelhaven {

/// Makes components in the look of Reelhaven, which draws no frames and has no tournament panel.
class RHComponentFactory final : public engine::Service, public IComponentFactory {
public:
    static constexpr const char* ID = "RHComponentFactory";

    // Takes a bare picture name or a path ending in .png.
    std::shared_ptr<ButtonOrvane> getButton(double width, double height, std::string_view asset) override;
    std::shared_ptr<AnimatedButton> getAnimatedButton(double width, double height, std::string_view asset) override;
    std::shared_ptr<TextFieldOrvane> getTextField(double width, double height) override;
    // Logs a deprecation warning on each call and chooses between two fixed grids; getScale9Image
    // takes the grid from the caller.
    std::shared_ptr<engine::Node> getBackground(double width, double height, std::string_view asset) override;
    std::shared_ptr<engine::Node> getFrame(double width, double height, std::string_view asset) override;
    // Gives null where there is no texture to show. A width or height of NaN keeps the texture's
    // own.
    std::shared_ptr<engine::Image> getImage(double width, double height, std::string_view asset) override;
    std::shared_ptr<engine::Node> getTournamentBudies(double width, double height, std::string_view asset) override;
    std::shared_ptr<engine::Node> getBlende() override;
    std::shared_ptr<TextBox> getTextBox(const DescriptorLayer& layer) override;
    std::shared_ptr<ChatBox> getChatBox(const DescriptorLayer& layer) override;
    std::shared_ptr<Alphabet> getAlphabet(const DescriptorLayer& layer) override;
    std::shared_ptr<engine::List> getList(double width, double height, std::string_view asset) override;
    std::shared_ptr<engine::Image> getScale9Image(std::string_view asset, double width, double height,
                                                  const Grid& grid) override;
    std::shared_ptr<ButtonOrvane> getScale9Button(std::string_view asset, double width, double height,
                                                  const Grid& grid) override;
    std::shared_ptr<engine::Node> getLoadingIndicator(const DescriptorLayer& layer) override;
    std::shared_ptr<engine::Node> getAnimation(const DescriptorLayer& layer) override;
};

}
