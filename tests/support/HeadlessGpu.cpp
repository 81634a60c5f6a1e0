/*
 * Loads textures through the package's delayed answers, and opens an offscreen window with its
 * renderer only when a frame is drawn. That surface is kept from frame to frame until the frame
 * size changes or the context is thrown away.
 */
#include "tests/support/HeadlessGpu.hpp"

#include "engine/desktop/TextureFile.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/gl/GlRenderer.hpp"
#include "engine/desktop/gl/GlTexture.hpp"
#include "tests/support/HeadlessPackage.hpp"

namespace testing_support {

using namespace engine;

// The renderer is built on the window, so the window is declared first and destroyed last.
struct HeadlessGpu::Surface {
    explicit Surface(PictureSize size)
        : window(Window::offscreen(size))
    {
    }

    std::unique_ptr<Window> window;
    GlRenderer renderer{*window};
};

HeadlessGpu::HeadlessGpu(HeadlessPackage& package)
    : _package(package)
{
}

// Defined here, where `Surface` is complete, as the `unique_ptr` to it needs.
HeadlessGpu::~HeadlessGpu() = default;

Promise<std::shared_ptr<GpuTexture>> HeadlessGpu::loadTexture(Lifetime& owner, const std::string& path)
{
    return _package.answer<std::shared_ptr<GpuTexture>>(
        owner, path, [this, file = TextureFile{_package.folder(), path}] {
            // Looked up when the load answers, so a file replaced while the load is under way
            // still counts. An `engine::Error` from decoding it rejects the promise.
            const std::string* replacement = _package.replacement(file.path);
            auto texture = replacement ? std::make_shared<GlTexture>(decodeTexture(*replacement, file.path))
                                       : std::make_shared<GlTexture>(file, file.size());
            // Held weakly, so that this record does not itself keep a texture alive.
            _loaded.emplace_back(file.path, texture);
            return texture;
        });
}

std::shared_ptr<GpuTexture> HeadlessGpu::createTexture(BitmapPtr bitmap)
{
    return std::make_shared<GlTexture>(std::move(bitmap));
}

void HeadlessGpu::draw(const DrawList& frame)
{
    const PictureSize size{frame.width, frame.height};
    if (!_surface || _surface->window->size() != size) {
        // Lets the old window go before the new one opens, so that the two never exist together.
        _surface.reset();
        _surface = std::make_unique<Surface>(size);
    }
    _surface->renderer.draw(frame);
}

Bitmap HeadlessGpu::picture(const DrawList& frame)
{
    draw(frame);
    return _surface->renderer.readPixels();
}

void HeadlessGpu::loseContext()
{
    _surface.reset();
    contextRestored.emit();
}

std::vector<std::string> HeadlessGpu::loadedTextures() const
{
    std::vector<std::string> paths;
    for (const auto& [path, texture] : _loaded) {
        if (!texture.expired()) {
            paths.push_back(path);
        }
    }
    return paths;
}

}
