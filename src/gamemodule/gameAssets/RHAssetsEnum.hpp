#pragma once

#include "gamemodule/gameAssets/RHGameAssets.hpp"

/// The names as the loaders know them: those that the views use, and the atlases that no view asks for by name.
namespace reelhaven::RHAssetsEnum {

using namespace RHGameAssets;

inline constexpr std::string_view BACKGROUND_LD = "background_LD";
inline constexpr std::string_view BACKGROUND_CL = "background_CL";

}
