#pragma once

#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {

/// Loads what each screen needs: its atlases, then its animation files. The owner's end calls a load off.
class RHAssetsManager : public AssetsManager {
public:
    static void configure(std::string contentUrl, std::string gameType, std::string platform);

    /// The common and the lobby's atlas, as a group each, since only the first stays for good.
    static void createShellAssets(engine::Lifetime& owner, std::function<void()> onComplete,
                                  const std::function<void(double)>& onProgress = {});

    static void createLobbyAssets(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createLuckyDialsGameAssets(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createCarnivalLoopsGameAssets(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createGummyFallGameAssets(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createCavernQuestGameAssets(engine::Lifetime& owner, std::function<void()> onComplete);
};

}
