/*
 * Builds the small display pieces of the table's panels and sets up their placing, touch and
 * disposal. The picture helpers stack on one another: the centred and the nine-slice variants
 * start from the plain one and adjust the result. The animation helpers tie their callbacks to the
 * animation's own lifetime.
 */
#include "games/slots/Pieces.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

using namespace engine;

ImagePtr addPicture(Sprite& parent, std::string_view name, Point topLeft)
{
    ImagePtr image = parent.add<Image>(AssetsManager::getTexture(name));
    image->setPosition(topLeft);
    image->setTouchable(false);
    return image;
}

// The point is first set as the position; moving the pivot to the middle afterwards makes that
// same point the centre.
ImagePtr addCentredPicture(Sprite& parent, std::string_view name, Point centre)
{
    ImagePtr image = addPicture(parent, name, centre);
    image->alignPivot();
    return image;
}

ImagePtr addNineSlice(Sprite& parent, std::string_view name, const Rectangle& grid, const Rectangle& box)
{
    ImagePtr image = addPicture(parent, name, {box.x, box.y});
    image->setScale9Grid(grid);
    image->setSize(box.width, box.height);
    return image;
}

void showCentred(Image& image, TexturePtr texture)
{
    image.setTexture(std::move(texture));
    // The size must follow the new texture before the pivot is aligned, or the pivot would be the
    // middle of the old picture.
    image.readjustSize();
    image.alignPivot();
}

TextFieldPtr addCentredText(Sprite& parent, const Font& font, int size, Point centre, Point boxSize)
{
    TextFieldPtr field = parent.add<TextFieldOrvane>(font, boxSize.x, boxSize.y, size, false);
    field->center();
    // A box of 200 by 40 gets its pivot at 100, 20.
    field->setPivot(boxSize.x / 2, boxSize.y / 2);
    field->setPosition(centre);
    field->setTouchable(false);
    return field;
}

AnimationPtr addOneShot(engine::Sprite& parent, std::string_view file, engine::Point place)
{
    auto animation = parent.add<Animation>(file);
    animation->setTouchable(false);
    animation->setPosition(place);
    animation->setLooping(false);
    animation->playByIndex(0);
    // The callback holds a plain pointer, so it does not keep the animation alive by itself.
    animation->whenComplete(animation->lifetime(), [finished = animation.get()] { finished->dispose(); });
    return animation;
}

void playOnceAndVanish(Animation& animation)
{
    animation.whenComplete(animation.lifetime(), [&animation] {
        Tween(animation, 0.25s)
            .to(Node::ALPHA, 0)
            .onComplete([&animation] { animation.dispose(); })
            .start(animation.lifetime());
    });
    animation.playByIndex(0);
}

}
