/*
 * Gives the game one set of named text keys for its sounds, on top of the shared SoundManager that
 * it derives from. The keys are compile-time constants that belong to the class, so code can name
 * one without having a manager at hand, while getInstance hands out the manager itself as the base
 * type. The class adds no data members, so what state there is lies in the base. With one
 * exception among the Cavern Quest keys, the text of a key equals the name of its constant.
 */
#pragma once

#include "games/trellion/sound/SoundManager.hpp"

namespace reelhaven {

/// The game's sound manager, with its keys.
class RHSoundManager final : public SoundManager {
public:
    // Reels and bets
    static constexpr std::string_view WHEEL_SPIN = "WHEEL_SPIN";
    // The views point at string literals, which live as long as the program, so a key may be
    // stored or captured without copying its text. Being constexpr, the constants also need no
    // definition in a source file.
    static constexpr std::string_view SPIN_CLICK = "SPIN_CLICK";
    static constexpr std::string_view REELS_SPIN_LOOP = "REELS_SPIN_LOOP";
    static constexpr std::string_view BUTTON_CLICK = "BUTTON_CLICK";
    static constexpr std::string_view BUTTON_DECREASE_BET = "BUTTON_DECREASE_BET";
    static constexpr std::string_view BUTTON_INCREASE_BET = "BUTTON_INCREASE_BET";
    // Numbered from 1 to 5 with no underscore before the digit. Code that counts reels from 0 has
    // to add one: index 0 belongs to REEL_LANDS1 and index 4 to REEL_LANDS5.
    static constexpr std::string_view REEL_LANDS1 = "REEL_LANDS1";
    static constexpr std::string_view REEL_LANDS2 = "REEL_LANDS2";
    static constexpr std::string_view REEL_LANDS3 = "REEL_LANDS3";
    static constexpr std::string_view REEL_LANDS4 = "REEL_LANDS4";
    static constexpr std::string_view REEL_LANDS5 = "REEL_LANDS5";
    // Numbered from 01 to 10 with two digits, so a key built from a number needs the leading zero
    // below ten: 7 gives WIN_LINES_07, whereas WIN_LINES_7 is no key here.
    static constexpr std::string_view WIN_LINES_01 = "WIN_LINES_01";
    static constexpr std::string_view WIN_LINES_02 = "WIN_LINES_02";
    static constexpr std::string_view WIN_LINES_03 = "WIN_LINES_03";
    static constexpr std::string_view WIN_LINES_04 = "WIN_LINES_04";
    static constexpr std::string_view WIN_LINES_05 = "WIN_LINES_05";
    static constexpr std::string_view WIN_LINES_06 = "WIN_LINES_06";
    static constexpr std::string_view WIN_LINES_07 = "WIN_LINES_07";
    static constexpr std::string_view WIN_LINES_08 = "WIN_LINES_08";
    static constexpr std::string_view WIN_LINES_09 = "WIN_LINES_09";
    static constexpr std::string_view WIN_LINES_10 = "WIN_LINES_10";

    // Game-show round
    static constexpr std::string_view PLAYER_BONUS_HIGHLIGHT = "PLAYER_BONUS_HIGHLIGHT";
    static constexpr std::string_view PLAYER_BONUS_CENTER_FLY_IN = "PLAYER_BONUS_CENTER_FLY_IN";
    static constexpr std::string_view PLAYER_BONUS_CENTER_COMBINE = "PLAYER_BONUS_CENTER_COMBINE";
    static constexpr std::string_view PLAYER_BONUS_WIN_ROTATE = "PLAYER_BONUS_WIN_ROTATE";
    // Spelled CENTRE, while the fly-in and combine keys above have CENTER. The text carries the
    // same spelling, so changing the constant alone would not change the key.
    static constexpr std::string_view PLAYER_BONUS_WIN_ROTATE_CENTRE = "PLAYER_BONUS_WIN_ROTATE_CENTRE";
    // This text is also the beginning of the LOOP_END key below, so the two can be told apart only
    // by comparing whole keys, not by a prefix.
    static constexpr std::string_view REELHAVEN_REVEAL_DECISION_LOOP = "REELHAVEN_REVEAL_DECISION_LOOP";
    static constexpr std::string_view REELHAVEN_REVEAL_DECISION_LOOP_END = "REELHAVEN_REVEAL_DECISION_LOOP_END";
    static constexpr std::string_view REELHAVEN_REVEAL = "REELHAVEN_REVEAL";
    static constexpr std::string_view BONUS_ROUND = "BONUS_ROUND";
    static constexpr std::string_view BONUS_DL_BANK = "BONUS_DL_BANK";
    static constexpr std::string_view BONUS_ROUND_TRANSITION = "BONUS_ROUND_TRANSITION";
    static constexpr std::string_view WHEEL_INTRO_TITLE_APPEAR = "WHEEL_INTRO_TITLE_APPEAR";
    static constexpr std::string_view WHEEL_INTRO_ARROW_IN = "WHEEL_INTRO_ARROW_IN";
    static constexpr std::string_view WHEEL_ARROW_ILLUMINATE = "WHEEL_ARROW_ILLUMINATE";
    static constexpr std::string_view WHEEL_INTRO_PLAYER_TO_THRONE = "WHEEL_INTRO_PLAYER_TO_THRONE";
    static constexpr std::string_view WHEEL_INTRO_PLAYERS_ASSEMBLE = "WHEEL_INTRO_PLAYERS_ASSEMBLE";
    static constexpr std::string_view WHEEL_INTRO_CHIP_SPIN_IN = "WHEEL_INTRO_CHIP_SPIN_IN";
    static constexpr std::string_view WHEEL_INTRO_CHIP_TO_TICK = "WHEEL_INTRO_CHIP_TO_TICK";
    static constexpr std::string_view WHEEL_INTRO_CHIP_SPIN_OUT = "WHEEL_INTRO_CHIP_SPIN_OUT";
    static constexpr std::string_view PRESENTER_APPEAR = "PRESENTER_APPEAR";
    static constexpr std::string_view PRESENTER_DISAPPEAR = "PRESENTER_DISAPPEAR";

    // Gummy Fall
    static constexpr std::string_view GUMMY_FALL_BONUS_BALL_RATTLE_LOOP = "GUMMY_FALL_BONUS_BALL_RATTLE_LOOP";
    static constexpr std::string_view GUMMY_FALL_BONUS_BALL_SPIT = "GUMMY_FALL_BONUS_BALL_SPIT";
    static constexpr std::string_view GUMMY_FALL_BONUS_MACHINE_FALL = "GUMMY_FALL_BONUS_MACHINE_FALL";
    // The selection keys count from 0 to 5, unlike the reel and win line keys above, which start
    // at 1.
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_0 = "GUMMY_FALL_BONUS_SELECTION_0";
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_1 = "GUMMY_FALL_BONUS_SELECTION_1";
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_2 = "GUMMY_FALL_BONUS_SELECTION_2";
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_3 = "GUMMY_FALL_BONUS_SELECTION_3";
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_4 = "GUMMY_FALL_BONUS_SELECTION_4";
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_5 = "GUMMY_FALL_BONUS_SELECTION_5";
    // Shares the prefix of the numbered selection keys but has a word in place of the number, so
    // code that reads a number from the end of such a key must leave this one out.
    static constexpr std::string_view GUMMY_FALL_BONUS_SELECTION_START = "GUMMY_FALL_BONUS_SELECTION_START";
    static constexpr std::string_view GUMMY_FALL_COINS = "GUMMY_FALL_COINS";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_0 = "GUMMY_FALL_GLOCKENSPIEL_0";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_1 = "GUMMY_FALL_GLOCKENSPIEL_1";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_2 = "GUMMY_FALL_GLOCKENSPIEL_2";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_3 = "GUMMY_FALL_GLOCKENSPIEL_3";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_4 = "GUMMY_FALL_GLOCKENSPIEL_4";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_5 = "GUMMY_FALL_GLOCKENSPIEL_5";
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL_6 = "GUMMY_FALL_GLOCKENSPIEL_6";
    // Has no underscore before its number, in the constant and in the text alike. Joining
    // "GUMMY_FALL_GLOCKENSPIEL_" and a number therefore reaches 0 to 6 but not this key, which has
    // to be named outright.
    static constexpr std::string_view GUMMY_FALL_GLOCKENSPIEL7 = "GUMMY_FALL_GLOCKENSPIEL7";
    static constexpr std::string_view GUMMY_FALL_REELS_FALL_IN = "GUMMY_FALL_REELS_FALL_IN";
    static constexpr std::string_view GUMMY_FALL_REELS_FALL_IN_ALT = "GUMMY_FALL_REELS_FALL_IN_ALT";
    static constexpr std::string_view GUMMY_FALL_REELS_FALL_OUT = "GUMMY_FALL_REELS_FALL_OUT";
    // The bounces count from 1 to 4, although the glockenspiel, win and winline keys of the same
    // game start at 0. An index shared between these groups needs an offset of one here.
    static constexpr std::string_view GUMMY_FALL_TINY_BOUNCE_1 = "GUMMY_FALL_TINY_BOUNCE_1";
    static constexpr std::string_view GUMMY_FALL_TINY_BOUNCE_2 = "GUMMY_FALL_TINY_BOUNCE_2";
    static constexpr std::string_view GUMMY_FALL_TINY_BOUNCE_3 = "GUMMY_FALL_TINY_BOUNCE_3";
    static constexpr std::string_view GUMMY_FALL_TINY_BOUNCE_4 = "GUMMY_FALL_TINY_BOUNCE_4";
    // Three keys, 0 to 2, apart from the five WINLINE keys that follow. An index that is valid
    // there, such as 4, has no counterpart here, so a range check for one group does not serve the
    // other.
    static constexpr std::string_view GUMMY_FALL_WIN_0 = "GUMMY_FALL_WIN_0";
    static constexpr std::string_view GUMMY_FALL_WIN_1 = "GUMMY_FALL_WIN_1";
    static constexpr std::string_view GUMMY_FALL_WIN_2 = "GUMMY_FALL_WIN_2";
    // Numbered 0 to 4 with a single digit and WINLINE as one word, so neither the prefix nor the
    // padding of the general WIN_LINES keys carries over.
    static constexpr std::string_view GUMMY_FALL_WINLINE_0 = "GUMMY_FALL_WINLINE_0";
    static constexpr std::string_view GUMMY_FALL_WINLINE_1 = "GUMMY_FALL_WINLINE_1";
    static constexpr std::string_view GUMMY_FALL_WINLINE_2 = "GUMMY_FALL_WINLINE_2";
    static constexpr std::string_view GUMMY_FALL_WINLINE_3 = "GUMMY_FALL_WINLINE_3";
    static constexpr std::string_view GUMMY_FALL_WINLINE_4 = "GUMMY_FALL_WINLINE_4";

    // Cavern Quest
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_FIRE = "CAVERN_QUEST_BONUS_BOULDER_FIRE";
    // The rock keys run from 1 to 3; a random choice among them has to draw from that range, as
    // there is no key with 0.
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_ROCK_1 = "CAVERN_QUEST_BONUS_BOULDER_ROCK_1";
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_ROCK_2 = "CAVERN_QUEST_BONUS_BOULDER_ROCK_2";
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_ROCK_3 = "CAVERN_QUEST_BONUS_BOULDER_ROCK_3";
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_WATER = "CAVERN_QUEST_BONUS_BOULDER_WATER";
    static constexpr std::string_view CAVERN_QUEST_BONUS_CHALICE_ACID_BUBBLES =
        "CAVERN_QUEST_BONUS_CHALICE_ACID_BUBBLES";
    // The text ends in "_1", which the constant's name lacks. Anything that looks the sound up by
    // text must use this value, since the bare name would be a different key.
    static constexpr std::string_view CAVERN_QUEST_BONUS_CROCODILE_WATER_DROP =
        "CAVERN_QUEST_BONUS_CROCODILE_WATER_DROP_1";
    static constexpr std::string_view CAVERN_QUEST_BONUS_CROCODILE_WATER = "CAVERN_QUEST_BONUS_CROCODILE_WATER";
    static constexpr std::string_view CAVERN_QUEST_BONUS_SPIKES_SMASH = "CAVERN_QUEST_BONUS_SPIKES_SMASH";
    static constexpr std::string_view CAVERN_QUEST_BONUS_TOMBS_OPENING = "CAVERN_QUEST_BONUS_TOMBS_OPENING";
    static constexpr std::string_view CAVERN_QUEST_BONUS_TOMBS_CLOSING = "CAVERN_QUEST_BONUS_TOMBS_CLOSING";
    static constexpr std::string_view CAVERN_QUEST_BONUS_COMMON_WIN = "CAVERN_QUEST_BONUS_COMMON_WIN";
    // Extends the text of the plain win key above, so a match by prefix would take one for the
    // other.
    static constexpr std::string_view CAVERN_QUEST_BONUS_COMMON_WIN_WITH_COINS =
        "CAVERN_QUEST_BONUS_COMMON_WIN_WITH_COINS";
    static constexpr std::string_view CAVERN_QUEST_BONUS_COMMON_LOSE = "CAVERN_QUEST_BONUS_COMMON_LOSE";
    // Carries no BONUS after CAVERN_QUEST, unlike the other keys of this group, so a filter on
    // "CAVERN_QUEST_BONUS_" passes it over.
    static constexpr std::string_view CAVERN_QUEST_COMMON_SELECT = "CAVERN_QUEST_COMMON_SELECT";
    static constexpr std::string_view CAVERN_QUEST_BONUS_SPIKES_INTRO = "CAVERN_QUEST_BONUS_SPIKES_INTRO";
    static constexpr std::string_view CAVERN_QUEST_BONUS_CROCODILE_INTRO = "CAVERN_QUEST_BONUS_CROCODILE_INTRO";
    static constexpr std::string_view CAVERN_QUEST_BONUS_CHALICE_INTRO = "CAVERN_QUEST_BONUS_CHALICE_INTRO";
    static constexpr std::string_view CAVERN_QUEST_BONUS_TOMBS_INTRO = "CAVERN_QUEST_BONUS_TOMBS_INTRO";
    static constexpr std::string_view CAVERN_QUEST_BONUS_BOULDER_INTRO = "CAVERN_QUEST_BONUS_BOULDER_INTRO";
    static constexpr std::string_view CAVERN_QUEST_BONUS_CROCODILE_WRECKING_CAGE =
        "CAVERN_QUEST_BONUS_CROCODILE_WRECKING_CAGE";

    // Announcements and lobby
    static constexpr std::string_view FIRST_TO_20_ANNOUNCEMENT = "FIRST_TO_20_ANNOUNCEMENT";
    static constexpr std::string_view STAR_PLAYER_ANNOUNCEMENT = "STAR_PLAYER_ANNOUNCEMENT";
    static constexpr std::string_view LOBBY_MUSIC = "LOBBY_MUSIC";

    // Public, so a manager can also be constructed directly and not just reached through
    // getInstance.
    RHSoundManager();

    // Returns the base type, so callers get the SoundManager interface and still take the keys
    // from this class by name. Being static, it hides a base function of the same name when called
    // through RHSoundManager.
    static SoundManager& getInstance();
};

}
