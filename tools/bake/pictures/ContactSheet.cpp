/*
 * Arranges sprites in rows on pages, then draws each page as an image of its own. The layout is
 * finished before any drawing starts. Its cells point at the caller's sprites, which must stay in
 * place until the pages are drawn.
 */
#include "tools/bake/pictures/ContactSheet.hpp"

#include "tools/bake/pictures/Canvas.hpp"

#include <algorithm>

namespace bake {

namespace {

constexpr int PAGE_WIDTH = 1800;
constexpr int PAGE_HEIGHT = 1650;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 16;
constexpr uint32_t PAPER = 0x1B1826;
constexpr uint32_t PATCH = 0x4A4266;

struct Cell {
    const Sprite* sprite;
    Box box;
};

using Page = std::vector<Cell>;

std::vector<Page> layOut(const std::vector<Sprite>& sprites)
{
    std::vector<Page> pages;
    int x = GAP;
    int y = GAP;
    int bottom = 0;
    for (const Sprite& sprite : sprites) {
        const int width = std::max(sprite.image.width, Canvas::captionWidth(sprite.name));
        const int height = sprite.image.height + CAPTION_HEIGHT;
        // Three cells 800 wide start at 10, 820 and then 1630, where the third would end at 2430
        // and so wraps. The test for x > GAP keeps a cell wider than the page at the start of its
        // row; the one for y > GAP below does the same for tall cells.
        if (x > GAP && x + width > PAGE_WIDTH) {
            x = GAP;
            y = bottom + GAP;
        }
        if (pages.empty() || (y > GAP && y + height > PAGE_HEIGHT)) {
            pages.emplace_back();
            x = y = GAP;
            bottom = 0;
        }
        pages.back().push_back({&sprite, {x, y, width, height}});
        x += width + GAP;
        bottom = std::max(bottom, y + height);
    }
    return pages;
}

Image drawPage(const Page& page)
{
    Box extent;
    for (const auto& [sprite, box] : page) {
        extent.width = std::max(extent.width, box.x + box.width + GAP);
        extent.height = std::max(extent.height, box.y + box.height + GAP);
    }
    Image sheet = Image::clear(extent.width, extent.height);
    const Canvas canvas(sheet);
    canvas.fill(extent, PAPER);
    for (const auto& [sprite, box] : page) {
        // Without this reset, each cell's offset would add to the one before.
        cairo_identity_matrix(canvas.pen());
        cairo_translate(canvas.pen(), box.x, box.y);
        canvas.fill({0, 0, sprite->image.width, sprite->image.height}, PATCH);
        canvas.draw(sprite->image);
        // The baseline lies 13 pixels below the picture, inside the 16 kept for the caption.
        canvas.caption(sprite->name, 0, box.height - 3);
    }
    return sheet;
}

}

std::vector<Image> contactSheets(const std::vector<Sprite>& sprites)
{
    std::vector<Image> sheets;
    for (const Page& page : layOut(sprites)) {
        sheets.push_back(drawPage(page));
    }
    return sheets;
}

}
