#pragma once

#include "games/slots/reels/ReelsWithSpinEffect.hpp"
#include "games/trellion/components/Font.hpp"

namespace reelhaven {

/// Spinning reels as the machines dress them: a backdrop, a frame with the lines plate, the poor-connection notice,
/// the spin's sounds, and a tap that asks for a spin.
class FramedReels : public ReelsWithSpinEffect {
public:
    struct Skin {
        std::string_view backTexture;
        double backAlpha = 1;
        Font labelFont;
        int labelSize = 17;
    };

    FramedReels(const IGameConfig& config, const Skin& skin);

    void onTableProperties(const ITableProperties& properties) override;
    void startSpin() override;
    void poorNetworkConnection(bool visible) override;

protected:
    /// Lays the frame's pieces out, with x 0 on the window's left edge and y 0 at the top of the frame. The group is
    /// then stretched to 20 more than the window's width and 15 more than its height.
    virtual void createFrameArt(engine::Sprite& group) = 0;
    virtual void createReelsFront();

    /// Around the window's centre.
    engine::Rectangle frameBounds() const;

    void onReelsPress() override;
    void onReelStop(const ReelSpinEvent& event) override;
    void onDispose() override;

private:
    void createReelsBackground();
    void createLinesPlate();

    Skin _skin;
    engine::NodePtr _poorConnectionNotice;
};

}
