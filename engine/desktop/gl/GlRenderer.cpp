/*
 * Turns a DrawList into OpenGL calls. The constructor sets what stays the same for the life of the
 * context: two buffers, the vertex layout and the blend function. draw() clears the window,
 * refills both buffers with the whole frame, and then goes through the batches in order. OpenGL
 * state outlasts a batch, and even a frame, so each batch sets its scissor, blending, stencil,
 * textures and program anew.
 */
#include "engine/desktop/gl/GlRenderer.hpp"

#include "engine/desktop/Viewport.hpp"
#include "engine/desktop/gl/GlContext.hpp"
#include "engine/desktop/gl/GlTexture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr GLuint ALL_STENCIL_BITS = 0xFF;

// With a buffer bound, OpenGL takes the pointer argument as a number of bytes from the buffer's
// start.
const void* bufferOffset(std::size_t bytes)
{
    return std::bit_cast<const void*>(bytes);
}

void describeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The attribute also remembers the array buffer bound at this moment, so that must be bound
    // beforehand.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex), bufferOffset(offset));
}

// The name is not kept: the buffer stays bound, and it goes when the context does.
void bindNewBuffer(GLenum target)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

template <typename Element>
void fillBuffer(GLenum target, const std::vector<Element>& elements)
{
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

bool writesStencil(const DrawBatch& batch)
{
    return batch.state.mode == DrawMode::RaiseStencil || batch.state.mode == DrawMode::LowerStencil;
}

bool usesStencil(const DrawBatch& batch)
{
    return writesStencil(batch) || batch.state.stencilLevel != 0;
}

// Masks are counted in the stencil buffer. Raising at level 0 turns 0 into 1 inside the shape,
// without touching colour; content at level 1 then appears just where the value is 1; lowering at
// level 1 brings it back to 0. A mask within a mask is raised at level 1, and so reaches 2 only
// where both shapes overlap.
void setBlendingAndStencil(const DrawBatch& batch)
{
    const GLboolean writesColor = writesStencil(batch) ? GL_FALSE : GL_TRUE;
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    setEnabled(GL_BLEND, batch.state.mode == DrawMode::Blended);
    setEnabled(GL_STENCIL_TEST, usesStencil(batch));
    if (usesStencil(batch)) {
        const GLenum change = batch.state.mode == DrawMode::RaiseStencil ? GL_INCR : GL_DECR;
        glStencilFunc(GL_EQUAL, batch.state.stencilLevel, ALL_STENCIL_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, writesStencil(batch) ? change : GL_KEEP);
    }
}

/// Calls glViewport or glScissor, which count rows from the bottom.
void setArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const ClipRectangle& area, PictureSize window)
{
    // In a window 600 high, an area 200 high that begins 100 below the top gets 600 - 100 - 200 =
    // 300 as its lowest row.
    setter(area.x, window.height - area.y - area.height, area.width, area.height);
}

void clear(const DrawList& frame)
{
    // glClear obeys the scissor and the colour mask, which the last batch may have left on.
    // Without these two lines, parts of the old picture could remain.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The stencil is cleared just for frames with a batch that tests or changes it.
    glClear(GL_COLOR_BUFFER_BIT | (std::ranges::any_of(frame.batches, usesStencil) ? GL_STENCIL_BUFFER_BIT : 0));
}

}

GlRenderer::GlRenderer(const Window& window)
    : _context(std::make_shared<GlContext>(window))
{
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    describeAttribute(GlPrograms::Position, 3, GL_FLOAT, offsetof(DrawVertex, x));
    describeAttribute(GlPrograms::TextureCoordinates, 2, GL_FLOAT, offsetof(DrawVertex, u));
    describeAttribute(GlPrograms::Color, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    describeAttribute(GlPrograms::TextureSlot, 1, GL_FLOAT, offsetof(DrawVertex, textureSlot));
    glDisable(GL_DITHER);
    // This is the blending for premultiplied colours: the source is added as it is, and alpha
    // weakens what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlRenderer::draw(const DrawList& frame)
{
    _context->makeCurrent();
    // Asked for at every frame, so a resized window gets a new scale and new bars at once.
    const PictureSize window = _context->window().size();
    const Viewport viewport({frame.width, frame.height}, window);
    setArea(glViewport, viewport.area(), window);
    clear(frame);
    fillBuffer(GL_ARRAY_BUFFER, frame.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, frame.indices);

    for (const DrawBatch& batch : frame.batches) {
        setEnabled(GL_SCISSOR_TEST, batch.state.clip.has_value());
        if (batch.state.clip) {
            setArea(glScissor, viewport.toWindow(*batch.state.clip), window);
        }
        drawBatch(batch, frame);
    }
}

void GlRenderer::drawBatch(const DrawBatch& batch, const DrawList& frame)
{
    setBlendingAndStencil(batch);
    for (GLenum slot = 0; slot < batch.textureCount; ++slot) {
        // The unit must be chosen first, since bind() acts on whichever is active. A texture still
        // lacking pixels is uploaded here, in the middle of the frame.
        glActiveTexture(GL_TEXTURE0 + slot);
        dynamic_cast<GlTexture&>(*batch.textures.at(slot)).bind(_context);
    }
    const auto& matrix = batch.state.colorMatrix;
    // The batch holds an index into the frame's matrices, not a matrix.
    _programs.use(batch.textureCount, matrix ? &frame.colorMatrices.at(*matrix) : nullptr, frame);
    // OpenGL wants the start in bytes: a batch that begins at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

Bitmap GlRenderer::readPixels() const
{
    _context->makeCurrent();
    const PictureSize size = _context->window().size();
    std::string fromBottom(size.bytes(), '\0');
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.data());

    Bitmap picture{size.width, size.height};
    picture.pixels.reserve(size.bytes());
    // OpenGL delivers the bottom row first, so the rows are copied in reverse. The counter is one
    // above the row because it is unsigned and could not go below zero: a height of 3 copies rows
    // 2, 1 and 0.
    for (std::size_t row = size.height; row > 0; --row) {
        picture.pixels.append(fromBottom, (row - 1) * size.rowBytes(), size.rowBytes());
    }
    return picture;
}

}
