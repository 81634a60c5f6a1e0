/*
 * Turns the texts of an exported layer into typed fields, all in the constructor. The source map
 * is kept beside them, so duplicate() can run the same reading again.
 */
#include "games/trellion/resources/AssetData.hpp"

#include "engine/core/Numbers.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {

AssetData::AssetData(Source source)
    : _source(std::move(source))
{
    const auto text = [this](const std::string& key) { return _source.contains(key) ? _source.at(key) : ""; };
    // A missing or unreadable number gives the fallback: not-a-number for position and size, but 0
    // for rotation and 1 for the scales.
    const auto number = [&](const std::string& key, double otherwise = engine::NOT_A_NUMBER) {
        const double value = engine::leadingNumber(text(key));
        return std::isnan(value) ? otherwise : value;
    };

    folder = text("folder_name");
    layer = text("layer_name");
    // The name ends before its first dot, so "card.v2.png" becomes "card". Without a dot the whole
    // text is kept.
    name = text("asset_name").substr(0, text("asset_name").find('.'));
    x = number("x");
    y = number("y");
    width = number("width");
    height = number("height");
    rotation = number("rotation", 0);
    scaleX = number("scaleX", 1);
    scaleY = number("scaleY", 1);
    fontName = text("font_name");
    fontSize = text("font_size");
    color = text("color");
    hAlign = text("h_align");
    vAlign = text("v_align");
}

std::string AssetData::toString() const
{
    return fmt::format("[AssetData name={} x={} y={} width={} height={} rotation={} scaleX={} scaleY={}]", name, x, y,
                       width, height, rotation, scaleX, scaleY);
}

}
