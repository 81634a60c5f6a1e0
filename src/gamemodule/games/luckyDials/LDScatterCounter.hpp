/*
 * Declares the badge names that tie LDGizmo to the badge table, and the overrides that choose
 * texture, colour and animation.
 */
#pragma once

#include "games/slots/leaderboard/ScatterCounter.hpp"

namespace reelhaven {

/// A seat's badge in Lucky Dials, which has a look of its own for each kind of bonus wheel.
class LDScatterCounter final : public ScatterCounter {
public:
    // The gizmo passes on the wheel type it is given unchanged, so these five must equal the
    // incoming names, capitals included.
    static constexpr std::string_view WHEELTYPE_FOURWAY = "FourWay";
    static constexpr std::string_view WHEELTYPE_QUATTRO = "Quattro";
    static constexpr std::string_view WHEELTYPE_TRIPLETTO = "Tripletto";
    static constexpr std::string_view WHEELTYPE_TWINTOP = "TwinTop";
    static constexpr std::string_view WHEELTYPE_ULTIMO = "Ultimo";
    // LDGizmo builds these from role type, underscore and wheel type, so each ending must repeat a
    // plain name above.
    static constexpr std::string_view WHEELTYPE_STARPLAYER_FOURWAY = "type_starplayer_FourWay";
    static constexpr std::string_view WHEELTYPE_STARPLAYER_QUATTRO = "type_starplayer_Quattro";
    static constexpr std::string_view WHEELTYPE_STARPLAYER_TRIPLETTO = "type_starplayer_Tripletto";
    static constexpr std::string_view WHEELTYPE_STARPLAYER_TWINTOP = "type_starplayer_TwinTop";
    static constexpr std::string_view WHEELTYPE_STARPLAYER_ULTIMO = "type_starplayer_Ultimo";

    LDScatterCounter();

private:
    bool updateWithAnimation() const override;
    std::string_view getBackgroundTextureName() const override;
    engine::Color fontColour() const override;
};

}
