/*
 * Builds a row of 27 buttons, each around a text field from the factory, and reports a press
 * through onLetterPress.
 */
#include "games/trellion/components/Alphabet.hpp"

#include "engine/core/Numbers.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {
namespace {

constexpr int LETTERS = 26;
constexpr double CELLS = 27.3;

}

Alphabet::Alphabet(double width, double /*height*/, IComponentFactory& factory)
{
    // A width of 546 gives cells of 20; the height argument plays no part.
    const double cell = width / CELLS;
    for (int index = 0; index <= LETTERS; ++index) {
        // The last round, index 26, has no letter: the empty text makes the field two cells wide,
        // labels it ALL and is what its press reports.
        const std::string letter = index < LETTERS ? std::string(1, static_cast<char>('A' + index)) : "";
        const TextFieldPtr field = factory.getTextField(letter.empty() ? 2 * cell : cell, cell);
        field->setFontSize(engine::toInt32(cell));
        field->setAutoScale(true);
        field->setText(letter.empty() ? "ALL" : letter);
        field->setTouchable(true);

        const auto button = add<ButtonOrvane>(field->width(), field->height(), "", &factory);
        button->setName(field->text());
        button->setX(cell * index);
        button->content().addChild(field);
        button->on(engine::TRIGGERED, lifetime(), [this, letter] { onLetterPress(letter); });
    }
}

}
