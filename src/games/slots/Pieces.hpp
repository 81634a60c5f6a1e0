#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

#include <memory>
#include <string_view>

// The pictures and texts that the table's panels are made of. Each is added on top of its parent and takes no touches.
namespace reelhaven {

class Animation;
class TextFieldOrvane;
struct Font;

/// The middle of the nine-slice "roundedrectangle9".
inline constexpr engine::Rectangle ROUNDED_RECTANGLE_GRID{10, 10, 2, 2};

engine::ImagePtr addPicture(engine::Sprite& parent, std::string_view name, engine::Point topLeft = {});
engine::ImagePtr addCentredPicture(engine::Sprite& parent, std::string_view name, engine::Point centre = {});
engine::ImagePtr addNineSlice(engine::Sprite& parent, std::string_view name, const engine::Rectangle& grid,
                              const engine::Rectangle& box);

/// Gives the image another picture, at that picture's size and with the pivot in its middle.
void showCentred(engine::Image& image, engine::TexturePtr texture);

/// One white line in the middle of its box. The pivot is there too, so that it pops in place.
std::shared_ptr<TextFieldOrvane> addCentredText(engine::Sprite& parent, const Font& font, int size,
                                                engine::Point centre, engine::Point boxSize);

/// Plays the file's first animation at that place, and is disposed at its end.
std::shared_ptr<Animation> addOneShot(engine::Sprite& parent, std::string_view file, engine::Point place);

/// Plays the file's first animation, and then fades the player out and disposes it.
void playOnceAndVanish(Animation& animation);

}
