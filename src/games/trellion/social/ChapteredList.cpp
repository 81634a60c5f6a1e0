/*
 * Stacks rows in one column under section bands. The constructor makes one hidden band per label,
 * and showNewOrder renumbers the rows before placeRows slides everything into place. Rows of one
 * section must already be adjacent, because a band is placed only once, above the first of them.
 */
#include "games/trellion/social/ChapteredList.hpp"

#include "engine/tween/Tween.hpp"

namespace reelhaven {

Chapter::Chapter(std::string_view label)
{
    setName("chapter");
    add<engine::Quad>(SocialListElement::WIDTH, HEIGHT, engine::BLACK);
    addSocialPicture(*this, "social_chapter")->setSize(SocialListElement::WIDTH, HEIGHT);
    addSocialText(*this, {5, 2, 300, 30}, 25, label)->setName("label");
}

ChapteredList::ChapteredList(std::initializer_list<std::string_view> labels)
    : ScrollComponent(SocialListElement::WIDTH, HEIGHT, BACKGROUND_COLOR)
{
    for (const std::string_view label : labels) {
        _chapters.push_back(container().add<Chapter>(label));
        _chapters.back()->setVisible(false);
    }
}

void ChapteredList::showNewOrder()
{
    for (std::size_t index = 0; const RowPtr& row : _elements) {
        row->updateIndex(index++);
    }
    updateVisible();
    placeRows();
}

void ChapteredList::placeRows()
{
    for (const auto& chapter : _chapters) {
        chapter->setVisible(false);
        container().setChildIndex(*chapter, container().numChildren() - 1);
    }

    _totalHeight = 0;
    const auto append = [this](Node& node, double height) {
        // A tween left from an earlier placement would go on pulling the node towards its old
        // place.
        engine::killTweensOf(node);
        engine::Tween(node, MOVE_TIME).to(Y, _totalHeight).start(lifetime());
        _totalHeight += height;
    };
    for (const RowPtr& row : _elements) {
        // Visibility marks the bands already placed in this pass: the first row finds its band
        // hidden, so the band goes to 0 and the row to 40.
        if (Chapter& chapter = *_chapters.at(chapterOf(*row)); !chapter.visible()) {
            chapter.setVisible(true);
            append(chapter, Chapter::HEIGHT);
        }
        append(*row, row->height());
    }
}

}
