#pragma once

#include <string>

/// The stage's geometry. Views lay out in design units and scale themselves, so that the design height fills the stage.
namespace reelhaven::GameArea {

inline constexpr double DESIGNED_GAME_WIDTH = 1024;
inline constexpr double DESIGNED_GAME_HEIGHT = 768;

/// In pixels. The stage keeps its size for the whole run.
double stageWidth();
double stageHeight();

/// Pixels per design unit, to two decimals. The two are always equal.
double scaleX();
double scaleY();

/// The stage's width in design units: more than the designed width on a screen that is wider than 4:3.
double visibleWidth();

bool is4to3AspectRatio();
bool isExtraWideScreen();

const std::string& platform();
void setPlatform(std::string name);

}
