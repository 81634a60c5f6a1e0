#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Node.hpp"
#include "engine/display/Texture.hpp"

#include <vector>

namespace engine {

struct TextFormat {
    double size = 12;
    Color color = BLACK;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    /// Breaks lines between words at the box's width, and not only at line feeds.
    bool wordWrap = true;

    /// Lowers the size until the text fits the box.
    bool autoScale = false;
};

/// Text in the device's own font, laid out in a box. It is drawn sharp at whatever scale it is shown.
class SystemText : public Node {
public:
    SystemText(double width, double height, std::string text = {}, const TextFormat& format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    /// These change the box and lay the text out again.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// What the lines take up, in the node's coordinates.
    Rectangle textBounds() const;

    /// The width of one line in the present format.
    double measure(std::string_view line) const;

    std::string shownText() const override { return _text; }
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }

protected:
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    struct Line {
        std::string text;
        Rectangle place;
        TexturePtr picture;
    };

    struct Layout {
        double size = 0;
        std::vector<Line> lines;
        Rectangle bounds;
        int pixelSize = 0;
    };

    Layout& layout() const;
    Layout layOut(double size) const;

    Rectangle _box;
    std::string _text;
    TextFormat _format;
    mutable std::optional<Layout> _layout;
};

}
