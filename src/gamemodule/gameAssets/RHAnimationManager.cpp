/*
 * Turns fixed groups of animation names into one list per screen and hands it to loadAnimations
 * with the caller's owner and completion callback. The groups are compile-time arrays, kept apart
 * so that screens with files in common can share them, and joined() flattens the ones a screen
 * needs. Since a load takes the place of the previous screen's files, a list has to be complete in
 * itself, which is why the social files recur for the lobby and all four machines. RHAssetsManager
 * passes the lobby and machine methods as function pointers and calls one after the screen's
 * atlases have loaded, provided no other screen was asked for meanwhile.
 */
#include "gamemodule/gameAssets/RHAnimationManager.hpp"

#include "gamemodule/gameAssets/RHAssetsEnum.hpp"

#include <span>

namespace reelhaven {
namespace {

using namespace RHAssetsEnum;

// SOCIAL_TABFX stands here and not in SOCIAL_SET, so the machines do not load it.
// GIZMO_FIND_PLAYER and RH_SIGN_ANIM are also in GIZMO_SET and REEL_SET, so a screen that joined
// this set with either would list a name twice.
constexpr std::string_view LOBBY_SET[]{RH_SIGN_ANIM, GIZMO_FIND_PLAYER, LOBBY_SHEEN, SOCIAL_TABFX};
constexpr std::string_view SOCIAL_SET[]{SOCIAL_WAIT_RING, SOCIAL_CHIPWIN};
constexpr std::string_view GIZMO_SET[]{GIZMO, GIZMO_FIND_PLAYER, GIZMO_FRAME_FX, GIZMO_STAR_PLAYER,
                                       GIZMO_BANNER_STAR_PLAYER};
constexpr std::string_view FRAME_SET[]{MSG_HEAD_BACKROUND, FRAME_PHASE2, FRAME_WIN};
constexpr std::string_view TIMER_SET[]{TIMER, TIMER_NUMBERS};
constexpr std::string_view CELEBRATION_SET[]{BONUS_FIREWORKS_RED, BONUS_FIREWORKS_GREEN, BONUS_FIREWORKS_BLUE,
                                             BONUS_FIREWORKS_MIX, COIN_GLINT};

// Shared by Lucky Dials and Carnival Loops. Besides symbols it carries the reveal, bonus bank and
// sign files, so a machine that leaves this set out goes without those three too.
constexpr std::string_view REEL_SET[]{RH_REVEAL_ANIM,    BONUS_BANK_ANIM,   RH_SIGN_ANIM,      ACE_SYMBOL,
                                      BOAT_SYMBOL,       CAR_SYMBOL,        CASH_SYMBOL,       HOLIDAY_SYMBOL,
                                      JACK_SYMBOL,       QUEEN_SYMBOL,      KING_SYMBOL,       SEVEN_SYMBOL,
                                      RH_SYMBOL,         RH_FOURWAY_SYMBOL, RH_QUATTRO_SYMBOL, RH_TRIPLETTO_SYMBOL,
                                      RH_TWINTOP_SYMBOL, RH_ULTIMO_SYMBOL,  WILD_SYMBOL,       WINLINE_SYMBOL_FX};

constexpr std::string_view BONUS_ROUND_SET[]{
    SMALL_STAR,          BONUS_ARROW,          BONUS_CHAIR,       BONUS_STAR_PLAYER, BONUS_STAT_PANEL_SHEEN,
    BONUS_CONFETTI_BLUE, BONUS_CONFETTI_GREEN, BONUS_CONFETTI_RED};

// Added on top of REEL_SET, so WILD_SYMBOL and CARNIVAL_WILD_SYMBOL are both loaded. The two
// seated files are kept out of GIZMO_SET because Lucky Dials, Gummy Fall and Cavern Quest join
// that set as well and would load them too.
constexpr std::string_view CARNIVAL_LOOPS_SET[]{
    SEATED_SEAT,      GIZMO_BANNER_SEATED, CARNIVAL_WILD_SYMBOL, TOKYO_SYMBOL,        LONDON_SYMBOL,
    MELBOURNE_SYMBOL, SHANGHAI_SYMBOL,     VEGAS_SYMBOL,         CARNIVAL_BACKGROUND, CARNIVAL_WHEEL};

// Replaces both REEL_SET and BONUS_ROUND_SET for this machine, which is why it has its own seated,
// small star and star player files.
constexpr std::string_view GUMMY_FALL_SET[]{
    GF_GUMMY,         GF_CAPSULE,          GF_BEAN_CYAN,         GF_BEAN_GREEN,
    GF_BEAN_PINK,     GF_BEAN_PURPLE,      GF_BEAN_YELLOW,       GF_GUMMY_HEART,
    GF_GUMMY_LOLLI,   GF_SYMBOL_COLA,      GF_WILD_GUMMY,        GF_SYMBOL_FX,
    GF_COLLECT_GUMMY, GF_GUMMY_ARROW,      GF_BALL_MACHINE_BACK, GF_BALL_MACHINE_FRONT,
    GF_SLOT_SELECT,   GF_SPINBUTTON_GUMMY, GF_SEATED_SEAT,       GF_SEATED_BANNER,
    GF_SMALL_STAR,    GF_BONUS_STAR_PLAYER};

constexpr std::string_view CAVERN_QUEST_SET[]{CQ_SPIN_BUTTON,
                                              CQ_SEATED_SEAT,
                                              CQ_SEATED_BANNER,
                                              CQ_SMALL_STAR,
                                              CQ_BONUS_STAR_PLAYER,
                                              CQ_SYMBOL_CHALIS,
                                              CQ_SYMBOL_COIN,
                                              CQ_SYMBOL_COMPASS,
                                              CQ_SYMBOL_GEMSTONE,
                                              CQ_SYMBOL_HAT,
                                              CQ_SYMBOL_QUEST,
                                              CQ_SYMBOL_MAP,
                                              CQ_SYMBOL_MASK_SILVER,
                                              CQ_SYMBOL_MASK_GOLD,
                                              CQ_SYMBOL_RING,
                                              CQ_SYMBOL_SKULL,
                                              CQ_SYMBOL_WILD,
                                              CQ_SYMBOL_WINLINE_FX,
                                              CQ_BONUS_SAND_TIMER,
                                              CQ_BONUS_A_CHEST_LEFT,
                                              CQ_BONUS_A_CHEST_LEFT_SELECTED,
                                              CQ_BONUS_A_CHEST_RIGHT,
                                              CQ_BONUS_A_CHEST_RIGHT_SELECTED,
                                              CQ_BONUS_A_WATER_RIPPLE,
                                              CQ_BONUS_A_WATER_SPLASH,
                                              CQ_BONUS_B_CROC,
                                              CQ_BONUS_B_CAGE_SELECT,
                                              CQ_BONUS_C_DUST,
                                              CQ_BONUS_C_GOLD_STATUE,
                                              CQ_BONUS_D_BOULDER,
                                              CQ_BONUS_D_PLATFORM,
                                              CQ_BONUS_D_PLATFORM_SELECTED,
                                              CQ_BONUS_D_TORCH,
                                              CQ_BONUS_E_CHALICE,
                                              CQ_BONUS_E_CHALICE_SELECTED};

// Copies the views in the order of the sets and, within a set, in array order. The result does not
// depend on the temporary list of spans, and its views point at string literals, which last as
// long as the program.
std::vector<std::string_view> joined(std::initializer_list<std::span<const std::string_view>> sets)
{
    std::vector<std::string_view> names;
    for (const auto& set : sets) {
        // Nothing is filtered: a name found in two of the sets appears twice in the result, so
        // sets joined for one screen should not overlap.
        names.insert(names.end(), set.begin(), set.end());
    }
    return names;
}

}

void RHAnimationManager::createShellAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    // The shell names no animation files, but its owner and callback take the same route as those
    // of the other screens.
    loadAnimations({}, owner, std::move(onComplete));
}

void RHAnimationManager::createLobbyAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    // Gives 4 + 2 = 6 names, from RH_SIGN_ANIM to SOCIAL_CHIPWIN.
    loadAnimations(joined({LOBBY_SET, SOCIAL_SET}), owner, std::move(onComplete));
}

void RHAnimationManager::createLuckyDialsAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    loadAnimations(joined({REEL_SET, GIZMO_SET, BONUS_ROUND_SET, CELEBRATION_SET, FRAME_SET, SOCIAL_SET}), owner,
                   std::move(onComplete));
}

void RHAnimationManager::createCarnivalLoopsAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    // The six sets of Lucky Dials, 43 names, plus 2 for the timer and 10 of its own make 55. A
    // file added to one of the shared sets therefore reaches both machines.
    loadAnimations(joined({REEL_SET, GIZMO_SET, BONUS_ROUND_SET, CELEBRATION_SET, FRAME_SET, SOCIAL_SET, TIMER_SET,
                           CARNIVAL_LOOPS_SET}),
                   owner, std::move(onComplete));
}

void RHAnimationManager::createGummyFallAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    loadAnimations(joined({GUMMY_FALL_SET, TIMER_SET, GIZMO_SET, FRAME_SET, CELEBRATION_SET, SOCIAL_SET}), owner,
                   std::move(onComplete));
}

void RHAnimationManager::createCavernQuestAnimations(engine::Lifetime& owner, std::function<void()> onComplete)
{
    // CELEBRATION_SET is left out, so the fireworks and the coin glint are not loaded on this
    // machine, unlike on the other three.
    loadAnimations(joined({GIZMO_SET, CAVERN_QUEST_SET, FRAME_SET, TIMER_SET, SOCIAL_SET}), owner,
                   std::move(onComplete));
}

}
