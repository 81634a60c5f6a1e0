#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/runtime/Gpu.hpp"

namespace engine {

class GlContext;
struct TextureFile;

/// A texture that knows where its pixels come from, and so can enter any context that is to draw it.
class GlTexture final : public GpuTexture {
public:
    explicit GlTexture(BitmapPtr bitmap);
    GlTexture(TextureFile file, PictureSize size);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }

    /// Binds it to the active unit of the current context. If the pixels are not all there, they are fetched first.
    void bind(const std::shared_ptr<GlContext>& context);

    /// Sends the next rows of the texture's own pixels ahead of its first use. True once all are there.
    bool uploadSome(const std::shared_ptr<GlContext>& context, const Bitmap& bitmap, std::size_t byteBudget);

private:
    void bindStorage(const std::shared_ptr<GlContext>& context);
    BitmapPtr fetchPixels() const;

    PictureSize _size;
    std::function<BitmapPtr()> _source;
    std::weak_ptr<GlContext> _context;
    unsigned _name = 0;
    int _uploadedRows = 0;
};

}
