/*
 * Gives the loaders and views one spelling for each atlas and animation file, as constants that
 * hold the exact text used to look it up. Declaring a name here loads nothing: an atlas has to be
 * listed in a call in RHAssetsManager.cpp, and an animation in one of the sets in
 * RHAnimationManager.cpp that the screen joins. Names of Gummy Fall and Cavern Quest files carry a
 * folder prefix, which keeps them distinct from files of the same name elsewhere. The constants
 * are inline, so all sources that include them share one object for each.
 */
#pragma once

#include <string_view>

/// The names of the game's atlases and animation files.
namespace reelhaven::RHGameAssets {

// Atlases
inline constexpr std::string_view COMMON = "common";
// Asked for twice: by the shell as a group of its own, and again whenever the lobby screen is
// loaded, since this atlas does not stay for good.
inline constexpr std::string_view LOBBY = "lobby";
inline constexpr std::string_view REELS_LD = "reels_LD";
// Serves Carnival Loops as well as Lucky Dials, despite the suffix. Carnival Loops has its own
// reels and background atlases but takes its bonus atlas from here, so a change to this name
// affects both machines.
inline constexpr std::string_view BONUS_LD = "bonus_LD";
inline constexpr std::string_view REELS_CL = "reels_CL";
// Gummy Fall loads this and BONUS_GF alone, with no separate background atlas; Cavern Quest does
// the same with its own pair.
inline constexpr std::string_view REELS_GF = "reels_GF";
inline constexpr std::string_view BONUS_GF = "bonus_GF";
inline constexpr std::string_view REELS_CQ = "reels_CQ";
inline constexpr std::string_view BONUS_CQ = "bonus_CQ";

// Lobby and social panel
inline constexpr std::string_view LOBBY_SHEEN = "icon_shine";
// Loaded by the lobby through LOBBY_SET and by Lucky Dials and Carnival Loops through REEL_SET.
// The value mixes upper and lower case, unlike most names here, and has to be kept letter for
// letter.
inline constexpr std::string_view RH_SIGN_ANIM = "RHReveal_Sign";
inline constexpr std::string_view SOCIAL_CHIPWIN = "social_chipwin";
// Loaded for the lobby alone, while the other two social files are also loaded with all four
// machines.
inline constexpr std::string_view SOCIAL_TABFX = "social_tabfx";
inline constexpr std::string_view SOCIAL_WAIT_RING = "social_wait_ring";

// Reel symbols of Lucky Dials and Carnival Loops
inline constexpr std::string_view ACE_SYMBOL = "ace";
inline constexpr std::string_view BOAT_SYMBOL = "boat";
inline constexpr std::string_view CAR_SYMBOL = "car";
inline constexpr std::string_view CASH_SYMBOL = "cash";
inline constexpr std::string_view HOLIDAY_SYMBOL = "holiday";
inline constexpr std::string_view JACK_SYMBOL = "jack";
inline constexpr std::string_view QUEEN_SYMBOL = "queen";
inline constexpr std::string_view KING_SYMBOL = "king";
inline constexpr std::string_view SEVEN_SYMBOL = "seven";
inline constexpr std::string_view RH_SYMBOL = "rh";
inline constexpr std::string_view RH_FOURWAY_SYMBOL = "rh_fourway";
inline constexpr std::string_view RH_QUATTRO_SYMBOL = "rh_quattro";
inline constexpr std::string_view RH_TRIPLETTO_SYMBOL = "rh_tripletto";
inline constexpr std::string_view RH_TWINTOP_SYMBOL = "rh_twintop";
inline constexpr std::string_view RH_ULTIMO_SYMBOL = "rh_ultimo";
// Differs from the wilds of the other machines by prefix: this is "wild", next to "carnival_wild"
// and "cavern_quest/wild". Carnival Loops loads the first two together, so the bare name would not
// select its own symbol.
inline constexpr std::string_view WILD_SYMBOL = "wild";
// Comes with REEL_SET. Gummy Fall and Cavern Quest do not join that set and list GF_SYMBOL_FX and
// CQ_SYMBOL_WINLINE_FX in their own.
inline constexpr std::string_view WINLINE_SYMBOL_FX = "winline_symbol_fx";

// Carnival Loops only
inline constexpr std::string_view CARNIVAL_WILD_SYMBOL = "carnival_wild";
inline constexpr std::string_view TOKYO_SYMBOL = "tokyo";
inline constexpr std::string_view LONDON_SYMBOL = "london";
inline constexpr std::string_view MELBOURNE_SYMBOL = "melbourne";
inline constexpr std::string_view SHANGHAI_SYMBOL = "shanghai";
inline constexpr std::string_view VEGAS_SYMBOL = "vegas";
inline constexpr std::string_view CARNIVAL_BACKGROUND = "carnival_background";
// Not to be confused with RH_REVEAL_ANIM, whose value is the bare "wheel". Carnival Loops loads
// both files, so mixing up the constants would pick the wrong animation without a failed lookup to
// show it.
inline constexpr std::string_view CARNIVAL_WHEEL = "carnival_wheel";

// Game show, leaderboard and bonus round
inline constexpr std::string_view RH_REVEAL_ANIM = "wheel";
inline constexpr std::string_view BONUS_BANK_ANIM = "bonusbank";
inline constexpr std::string_view GIZMO = "gizmo";
inline constexpr std::string_view GIZMO_FRAME_FX = "gizmo_fx";
// The one gizmo file that the lobby loads too; the machines get it through GIZMO_SET.
inline constexpr std::string_view GIZMO_FIND_PLAYER = "gizmo_findplayer";
inline constexpr std::string_view GIZMO_STAR_PLAYER = "gizmo_starplayer";
// Three values differ by little: "starplayer" here, "gizmo_starplayer" for GIZMO_STAR_PLAYER and
// "star_player" for BONUS_STAR_PLAYER. Lucky Dials and Carnival Loops load all three, so use the
// constants and not the text.
inline constexpr std::string_view GIZMO_BANNER_STAR_PLAYER = "starplayer";
// The banner is "seated2" and the seat, SEATED_SEAT, is "seated". Gummy Fall and Cavern Quest
// follow the same pattern, with the 2 on the banner's file. Of the four machines, Carnival Loops
// alone loads this pair.
inline constexpr std::string_view GIZMO_BANNER_SEATED = "seated2";
inline constexpr std::string_view SMALL_STAR = "smallstar";
inline constexpr std::string_view SEATED_SEAT = "seated";
inline constexpr std::string_view TIMER_NUMBERS = "numbers";
inline constexpr std::string_view TIMER = "timer";
inline constexpr std::string_view COIN_GLINT = "coin_glint";
inline constexpr std::string_view BONUS_ARROW = "arrow";
inline constexpr std::string_view BONUS_CHAIR = "chair";
inline constexpr std::string_view BONUS_STAR_PLAYER = "star_player";
inline constexpr std::string_view BONUS_STAT_PANEL_SHEEN = "stat_panel_sheen";
inline constexpr std::string_view BONUS_CONFETTI_BLUE = "confetti_blue";
inline constexpr std::string_view BONUS_CONFETTI_GREEN = "confetti_green";
inline constexpr std::string_view BONUS_CONFETTI_RED = "confetti_red";
inline constexpr std::string_view BONUS_FIREWORKS_RED = "firework_red";
inline constexpr std::string_view BONUS_FIREWORKS_GREEN = "firework_green";
inline constexpr std::string_view BONUS_FIREWORKS_BLUE = "firework_blue";
inline constexpr std::string_view BONUS_FIREWORKS_MIX = "firework_mix";
// This and FRAME_WIN begin with a capital letter, unlike the other names in this group.
inline constexpr std::string_view FRAME_PHASE2 = "Frame_phase2";
inline constexpr std::string_view FRAME_WIN = "Frame_win";
inline constexpr std::string_view MSG_HEAD_BACKROUND = "message_symbol_bg_fx";

// Gummy Fall
inline constexpr std::string_view GF_GUMMY = "gummy_fall/gummy";
inline constexpr std::string_view GF_CAPSULE = "gummy_fall/capsule";
inline constexpr std::string_view GF_BEAN_CYAN = "gummy_fall/bean_cyan";
inline constexpr std::string_view GF_BEAN_GREEN = "gummy_fall/bean_green";
inline constexpr std::string_view GF_BEAN_PINK = "gummy_fall/bean_pink";
inline constexpr std::string_view GF_BEAN_PURPLE = "gummy_fall/bean_purple";
inline constexpr std::string_view GF_BEAN_YELLOW = "gummy_fall/bean_yellow";
inline constexpr std::string_view GF_GUMMY_HEART = "gummy_fall/heart";
inline constexpr std::string_view GF_GUMMY_LOLLI = "gummy_fall/lolli";
inline constexpr std::string_view GF_SYMBOL_COLA = "gummy_fall/cola";
// The file's name says nothing of its role: the wild of this machine is "hardcandy", so a search
// for "wild" among the values does not find it.
inline constexpr std::string_view GF_WILD_GUMMY = "gummy_fall/hardcandy";
inline constexpr std::string_view GF_SYMBOL_FX = "gummy_fall/symbol_fx";
inline constexpr std::string_view GF_COLLECT_GUMMY = "gummy_fall/collect_gummy";
inline constexpr std::string_view GF_GUMMY_ARROW = "gummy_fall/gummy_arrow";
inline constexpr std::string_view GF_BALL_MACHINE_BACK = "gummy_fall/ball_machine_back";
inline constexpr std::string_view GF_BALL_MACHINE_FRONT = "gummy_fall/ball_machine_front";
inline constexpr std::string_view GF_SLOT_SELECT = "gummy_fall/slot_select";
inline constexpr std::string_view GF_SPINBUTTON_GUMMY = "gummy_fall/spinbutton_gummy";
inline constexpr std::string_view GF_SEATED_SEAT = "gummy_fall/gummy_seated";
inline constexpr std::string_view GF_SEATED_BANNER = "gummy_fall/gummy_seated2";
inline constexpr std::string_view GF_SMALL_STAR = "gummy_fall/gummy_smallstar";
inline constexpr std::string_view GF_BONUS_STAR_PLAYER = "gummy_fall/gummy_starplayer";

// Cavern Quest
inline constexpr std::string_view CQ_SPIN_BUTTON = "cavern_quest/spinbutton";
inline constexpr std::string_view CQ_SEATED_SEAT = "cavern_quest/cavy_seated";
inline constexpr std::string_view CQ_SEATED_BANNER = "cavern_quest/cavy_seated2";
inline constexpr std::string_view CQ_SMALL_STAR = "cavern_quest/cavy_smallstar";
inline constexpr std::string_view CQ_BONUS_STAR_PLAYER = "cavern_quest/cavy_starplayer";
// Ends in "chalis", as does CQ_BONUS_E_CHALICE; the "bonus/" folder is all that tells the reel
// symbol from the bonus round's file. Both are loaded together.
inline constexpr std::string_view CQ_SYMBOL_CHALIS = "cavern_quest/chalis";
inline constexpr std::string_view CQ_SYMBOL_COIN = "cavern_quest/coin";
inline constexpr std::string_view CQ_SYMBOL_COMPASS = "cavern_quest/compass";
inline constexpr std::string_view CQ_SYMBOL_GEMSTONE = "cavern_quest/gemstone";
inline constexpr std::string_view CQ_SYMBOL_HAT = "cavern_quest/hat";
inline constexpr std::string_view CQ_SYMBOL_QUEST = "cavern_quest/quest";
inline constexpr std::string_view CQ_SYMBOL_MAP = "cavern_quest/map";
inline constexpr std::string_view CQ_SYMBOL_MASK_SILVER = "cavern_quest/mask_silver";
inline constexpr std::string_view CQ_SYMBOL_MASK_GOLD = "cavern_quest/mask_gold";
inline constexpr std::string_view CQ_SYMBOL_RING = "cavern_quest/ring";
inline constexpr std::string_view CQ_SYMBOL_SKULL = "cavern_quest/skull";
inline constexpr std::string_view CQ_SYMBOL_WILD = "cavern_quest/wild";
inline constexpr std::string_view CQ_SYMBOL_WINLINE_FX = "cavern_quest/fx_02";
inline constexpr std::string_view CQ_BONUS_SAND_TIMER = "cavern_quest/bonus/sandtimer2";
inline constexpr std::string_view CQ_BONUS_A_CHEST_LEFT = "cavern_quest/bonus/chest_left";
// The word order turns round from "chest_left" to "left_chest_selected", and likewise for the
// right chest. Appending "_selected" to the plain name therefore does not give the selected file,
// though it does for the platform and the chalice below.
inline constexpr std::string_view CQ_BONUS_A_CHEST_LEFT_SELECTED = "cavern_quest/bonus/left_chest_selected";
inline constexpr std::string_view CQ_BONUS_A_CHEST_RIGHT = "cavern_quest/bonus/chest_right";
inline constexpr std::string_view CQ_BONUS_A_CHEST_RIGHT_SELECTED = "cavern_quest/bonus/right_chest_selected";
inline constexpr std::string_view CQ_BONUS_A_WATER_RIPPLE = "cavern_quest/bonus/water_ripple";
inline constexpr std::string_view CQ_BONUS_A_WATER_SPLASH = "cavern_quest/bonus/splash";
inline constexpr std::string_view CQ_BONUS_B_CROC = "cavern_quest/bonus/croc2";
inline constexpr std::string_view CQ_BONUS_B_CAGE_SELECT = "cavern_quest/bonus/cage_fx";
inline constexpr std::string_view CQ_BONUS_C_DUST = "cavern_quest/bonus/bonus_dust";
inline constexpr std::string_view CQ_BONUS_C_GOLD_STATUE = "cavern_quest/bonus/gold_statue";
inline constexpr std::string_view CQ_BONUS_D_BOULDER = "cavern_quest/bonus/bonus_boulder";
inline constexpr std::string_view CQ_BONUS_D_PLATFORM = "cavern_quest/bonus/boulder_platform";
inline constexpr std::string_view CQ_BONUS_D_PLATFORM_SELECTED = "cavern_quest/bonus/boulder_platform_selected";
inline constexpr std::string_view CQ_BONUS_D_TORCH = "cavern_quest/bonus/torch";
inline constexpr std::string_view CQ_BONUS_E_CHALICE = "cavern_quest/bonus/chalis";
inline constexpr std::string_view CQ_BONUS_E_CHALICE_SELECTED = "cavern_quest/bonus/chalis_selected";

}
