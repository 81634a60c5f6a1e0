/*
 * Gives each test a temporary art folder, the settings to bake it and access to the baked assets.
 * The constructor writes the icons and the screens, a test adds its own sources and calls `bake`,
 * and the destructor deletes everything.
 */
#pragma once

#include "tools/bake/Bake.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {

/// A tiny art folder with two screens and one icon, which a test fills and bakes.
class BakeFixture : public testing::Test {
protected:
    BakeFixture()
    {
        write("icons.json", R"({"icons": {"dot": {"body": "<circle cx='64' cy='64' r='60' fill='#00f'/>"}}})");
        write("screens.xml", R"(<screens>
            <screen name="hall" atlases="common hall">wave</screen>
            <screen name="cave" atlases="common cave">wave</screen>
        </screens>)");
    }

    ~BakeFixture() override { std::filesystem::remove_all(root); }

    void write(const std::string& file, const std::string& text) const { writeFile(root / "art" / file, text); }
    // The root tag added here lets a source hold several elements side by side.
    void writeSource(const std::string& file, const std::string& tags) const { write(file, "<a>" + tags + "</a>"); }

    Settings settings(const std::string& cache = "cache") const
    {
        return {root / "art", root / cache, "test", root / "art/icons.json", BAKE_SYSTEM_FONT, BAKE_SOUND_FONT};
    }

    void bake() const { bakeAssets(settings(), root / "assets"); }
    Bytes asset(const std::string& name) const { return readFile(root / "assets" / name); }

    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    const Path root = Path(testing::TempDir()) / ("reelhaven-bake-" + std::to_string(getpid()));
};

}
