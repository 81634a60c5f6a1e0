#pragma once

#include "engine/runtime/Gpu.hpp"

namespace testing_support {

class HeadlessPackage;

/// A GPU that costs nothing until a frame is drawn: only then is a context opened and are textures unpacked. A texture
/// whose file a test has replaced is unpacked as it loads, so that a damaged one is refused as it would be on a device.
class HeadlessGpu final : public engine::Gpu {
public:
    explicit HeadlessGpu(HeadlessPackage& package);
    ~HeadlessGpu() override;

    engine::Promise<std::shared_ptr<engine::GpuTexture>> loadTexture(engine::Lifetime& owner,
                                                                     const std::string& path) override;
    std::shared_ptr<engine::GpuTexture> createTexture(engine::BitmapPtr bitmap) override;
    void draw(const engine::DrawList& frame) override;

    /// Draws the frame and reads it back.
    engine::Bitmap picture(const engine::DrawList& frame);

    /// Throws the context away. The next frame is drawn in a new one.
    void loseContext();

    /// The paths of the loaded textures that somebody still holds.
    std::vector<std::string> loadedTextures() const;

private:
    struct Surface;

    HeadlessPackage& _package;
    std::unique_ptr<Surface> _surface;
    std::vector<std::pair<std::string, std::weak_ptr<engine::GpuTexture>>> _loaded;
};

}
