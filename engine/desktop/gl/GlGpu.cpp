/*
 * Brings textures to the GPU bit by bit and draws a frame when there is something new to show.
 * loadTexture() has the worker decode the file and then queues an upload; continueUploads() sends
 * one slice of the first upload per frame and resolves the promise after the last. draw() skips a
 * frame equal to the one shown unless invalidate() has forced it. While loseContext() has no new
 * renderer, drawing and uploading pause and the queue is kept.
 */
#include "engine/desktop/gl/GlGpu.hpp"

#include "engine/core/Loop.hpp"
#include "engine/desktop/TextureFile.hpp"
#include "engine/desktop/gl/GlContext.hpp"
#include "engine/desktop/gl/GlTexture.hpp"

namespace engine {
namespace {

/// A few milliseconds' worth of copying.
constexpr std::size_t UPLOAD_BYTES_PER_FRAME = std::size_t{4} * 1024 * 1024;

constexpr Seconds CONTEXT_RETRY_DELAY = 1s;

}

GlGpu::GlGpu(const Window& window, PackageFolder folder)
    : _window(window)
    , _folder(std::move(folder))
    , _renderer(std::in_place, window)
{
    Loop::current().framePhase.connect(_lifetime, [this](Seconds) { continueUploads(); });
}

Promise<std::shared_ptr<GpuTexture>> GlGpu::loadTexture(Lifetime& owner, const std::string& path)
{
    const Deferred<std::shared_ptr<GpuTexture>> result;
    const TextureFile file{_folder, path};
    const auto upload = [this, &owner, file, result](const BitmapPtr& pixels) {
        // The texture remembers the file, not the pixels, so a later context decodes it again. The
        // pixels stay with the queue entry until they are sent.
        const auto texture = std::make_shared<GlTexture>(file, PictureSize{pixels->width, pixels->height});
        _uploads.push_back({texture, pixels, owned<>(owner, [result, texture] { result.resolve(texture); })});
    };
    _worker.run<BitmapPtr>(owner, [file] { return file.decode(); })
        .then(owner, upload, [result](const ErrorPtr& error) { result.reject(error); });
    return result.promise();
}

std::shared_ptr<GpuTexture> GlGpu::createTexture(BitmapPtr bitmap)
{
    // A new texture may have the address of one that the last frame drew, which would make two frames look equal.
    invalidate();
    return std::make_shared<GlTexture>(std::move(bitmap));
}

void GlGpu::draw(const DrawList& frame)
{
    if (!_renderer || (_forcedFrames == 0 && frame == _shown)) {
        return;
    }
    _shown = frame;
    // After invalidate() the count goes 2, 1, 0, so two frames are drawn even if they are equal.
    _forcedFrames = std::max(_forcedFrames - 1, 0);
    _renderer->draw(frame);
    SDL_GL_SwapWindow(_window.handle());
}

void GlGpu::loseContext()
{
    invalidate();
    try {
        // The old renderer is destroyed before the new one is built. If that throws, the optional
        // stays empty, which is what draw() and continueUploads() test for, and another try
        // follows a second later.
        _renderer.emplace(_window);
    } catch (const Error&) {
        after(_lifetime, CONTEXT_RETRY_DELAY, [this] { loseContext(); });
        surfaceError.emit(CONTEXT_NOT_AVAILABLE);
        return;
    }
    contextRestored.emit();
}

void GlGpu::continueUploads()
{
    if (_uploads.empty() || !_renderer) {
        return;
    }
    _renderer->context()->makeCurrent();
    // A copy, because finish() is called after the entry has been popped. If the context was
    // replaced halfway, uploadSome() starts again at the first row, for which the pixels are still
    // here.
    const Upload upload = _uploads.front();
    if (upload.texture->uploadSome(_renderer->context(), *upload.pixels, UPLOAD_BYTES_PER_FRAME)) {
        _uploads.pop_front();
        invalidate();
        upload.finish();
    }
}

}
