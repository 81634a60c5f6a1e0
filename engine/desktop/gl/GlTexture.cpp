/*
 * Holds a texture as a function that yields its pixels, and copies them into the context that
 * draws it. bindStorage() compares that context with the remembered one and makes empty storage if
 * they differ. _uploadedRows counts the rows already sent to that storage. uploadSome() advances
 * it by a slice, and bind() fetches the pixels and sends whatever is still missing.
 */
#include "engine/desktop/gl/GlTexture.hpp"

#include "engine/desktop/TextureFile.hpp"
#include "engine/desktop/gl/GlContext.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

// _size is declared before _source, so it reads the bitmap before the capture moves it away.
// Negative sizes become 0.
GlTexture::GlTexture(BitmapPtr bitmap)
    : _size{std::max(bitmap->width, 0), std::max(bitmap->height, 0)}
    , _source([bitmap = std::move(bitmap)] { return bitmap; })
{
}

GlTexture::GlTexture(TextureFile file, PictureSize size)
    : _size(size)
    , _source([file = std::move(file)] { return file.decode(); })
{
}

GlTexture::~GlTexture()
{
    // If the context is gone, the texture went with it. Otherwise it must be current, since the
    // name means nothing in another context.
    if (const auto context = _context.lock()) {
        context->makeCurrent();
        glDeleteTextures(1, &_name);
    }
}

void GlTexture::bind(const std::shared_ptr<GlContext>& context)
{
    bindStorage(context);
    if (_uploadedRows < _size.height) {
        // A budget of the whole texture covers all the remaining rows in one call.
        uploadSome(context, *fetchPixels(), _size.bytes());
    }
}

bool GlTexture::uploadSome(const std::shared_ptr<GlContext>& context, const Bitmap& bitmap, std::size_t byteBudget)
{
    bindStorage(context);
    // At least one row is sent, so a row wider than the budget still makes progress; the inner
    // limit avoids division by zero for an empty texture. A row of 2048 pixels takes 8192 bytes,
    // so a budget of 4 MiB pays for 512 rows.
    const std::size_t affordable = std::max<std::size_t>(byteBudget / std::max<std::size_t>(_size.rowBytes(), 1), 1);
    const auto rows = static_cast<int>(std::min<std::size_t>(affordable, _size.height - _uploadedRows));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _uploadedRows, _size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data() + _size.rowBytes() * _uploadedRows);
    _uploadedRows += rows;
    return _uploadedRows == _size.height;
}

void GlTexture::bindStorage(const std::shared_ptr<GlContext>& context)
{
    if (_context.lock() == context) {
        glBindTexture(GL_TEXTURE_2D, _name);
        return;
    }
    _context = context;
    // The new storage holds nothing yet, so rows sent to an earlier context no longer count.
    _uploadedRows = 0;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.width, _size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

BitmapPtr GlTexture::fetchPixels() const
{
    try {
        BitmapPtr bitmap = _source();
        // OpenGL reads as many bytes as the size calls for, and would run past the end of a
        // shorter bitmap.
        if (bitmap->pixels.size() != _size.bytes()) {
            throw Error("A texture's pixels do not match its size");
        }
        return bitmap;
    } catch (...) {
        // A clear texture draws nothing, and the failure is not met again on every frame.
        reportCurrentError("a texture's upload");
        return std::make_shared<Bitmap>(Bitmap{_size.width, _size.height, std::string(_size.bytes(), '\0')});
    }
}

}
