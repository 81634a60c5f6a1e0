/*
 * Shows the logo layer and loading text, and sweeps a gradient across the text again and again.
 * Setup builds the layers and starts a timer whose callback keeps renewing itself for as long as
 * the view's lifetime lasts.
 */
#include "gamemodule/components/LoadingViewForLobby.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/localisation/Language.hpp"

namespace reelhaven {
namespace {

constexpr engine::Seconds FIRST_SHIMMER = 1.2s;
// It must stay longer than the sweep, or two sweeps would move the same layer at once. Sweeps
// start at 1.2, 2.9 and 4.6 seconds, with 1.1 seconds hidden between them.
constexpr engine::Seconds SHIMMER_INTERVAL = 1.7s;
constexpr engine::Seconds SHIMMER_TIME = 0.6s;
constexpr double SHIMMER_FROM = 450;
constexpr double SHIMMER_TO = 900;

// The middle of the text: its box is 50 high and starts at 595.
constexpr double TEXT_Y = 620;

// clang-format off
constexpr DescriptorLayer DESCRIPTOR[]{
    {.layerName = "logo", .type = TYPE_IMAGE, .assetName = "ReelhavenLogo", .x = LoadingView::CENTRE, .y = 310,
     .alignPivot = true, .visible = false},
    {.layerName = "loading_text", .type = TYPE_TEXT, .x = LoadingView::CENTRE - 300, .y = TEXT_Y - 25, .width = 600,
     .height = 50, .text = T(Language::LOADING), .fontSize = 30, .hAlign = HAlign::Center, .vAlign = VAlign::Center},
    {.layerName = "shimmer", .type = TYPE_IMAGE, .assetName = "loadgradient", .y = TEXT_Y, .height = 35,
     .alignPivot = true, .visible = false},
};
// clang-format on

}

void LoadingViewForLobby::setUp()
{
    LoadingView::setUp();
    setName("loadingViewForLobby");
    buildWithDescriptor(DESCRIPTOR);
    engine::after(lifetime(), FIRST_SHIMMER, [this] { shimmer(); });
}

void LoadingViewForLobby::shimmer()
{
    engine::after(lifetime(), SHIMMER_INTERVAL, [this] { shimmer(); });
    setVisible("shimmer", true);
    engine::Tween(component("shimmer"), SHIMMER_TIME)
        .fromTo(X, SHIMMER_FROM, SHIMMER_TO)
        .ease(engine::ease::linear)
        .onComplete([this] { setVisible("shimmer", false); })
        .start(lifetime());
}

}
