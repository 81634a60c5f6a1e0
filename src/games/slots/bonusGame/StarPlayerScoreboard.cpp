#include "games/slots/bonusGame/StarPlayerScoreboard.hpp"

#include "games/slots/Pieces.hpp"
#include "games/slots/bonusGame/ScoreFigures.hpp"

namespace reelhaven {

StarPlayerScoreboard::StarPlayerScoreboard(std::string_view type)
{
    const bool showsChips = type == CHIPS_TYPE;
    const engine::Point centre = addPicture(*this, "starplayer_bar_large")->bounds().center();
    setPivot(centre.x, centre.y);
    // The bar is 208 wide, so a wider box would let long figures run past its right end.
    _amount = ScoreFigures::addAmount(*this, {54, centre.y - 20, 142, 40}, 32,
                                      showsChips ? ScoreFigures::CHIPS_GOLD : ScoreFigures::BONUS_BANK_LILAC);
    addCentredPicture(*this, showsChips ? "starplayer_chip" : "starplayer_bbank", {24, centre.y});
}

}
