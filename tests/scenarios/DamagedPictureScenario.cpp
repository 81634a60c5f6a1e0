#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "tests/support/DamagedPictures.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <set>

namespace reelhaven {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Pictures from outside that cannot be decoded: each is one warning, and the game goes on without it.
struct DamagedPictureScenario : testing_support::Scenario {
    DamagedPictureScenario()
    {
        engine::Log::addObserver(owner, [this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Warn && entry.text.find("The PNG is damaged") != std::string::npos) {
                warnings.emplace_back(entry.text);
                warnedAt.insert(engine::now());
            }
        });
    }

    /// Those that give the decoder's reason.
    std::vector<std::string> warnings;

    /// The moments at which they came.
    std::set<engine::Seconds> warnedAt;
};

TEST_F(DamagedPictureScenario, APlayersPictureCutShortIsOneWarningAndTheDefaultPictureTakesItsPlace)
{
    server.answer("api/1.0/player/picture", testing_support::pngCutAfterAChunkName());
    game.start();
    game.advance(2s);
    const int pictures = server.count("player/picture");
    EXPECT_GT(pictures, 0);
    EXPECT_THAT(warnings, SizeIs(pictures));
    EXPECT_THAT(warnings, Each(HasSubstr("Unable to load a player's picture. Using the default one.")));
    // The pictures that fail at one moment share one fetch of the default picture.
    EXPECT_LT(warnedAt.size(), warnings.size());
    EXPECT_EQ(server.count("friend-bar-none-photo"), static_cast<int>(warnedAt.size()));
    EXPECT_NE(game.node<GizmoAvatar>("avatarPicture").texture()->name, "gizmo_none");
    EXPECT_TRUE(game.canTap("icon_bonus"));
}

TEST_F(DamagedPictureScenario, ALoaderPictureCutShortIsOneWarningAndTheGameStartsWithoutIt)
{
    runtime.package.setFile("assets/loader.png", testing_support::pngCutAfterAChunkName());
    game.start();
    game.advance(2s);
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("Unable to show the loader picture: Cannot use the texture assets/loader.png")));
    EXPECT_TRUE(game.canTap("icon_bonus"));
}

}
}
