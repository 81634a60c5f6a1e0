#pragma once

#include "engine/runtime/SystemFont.hpp"

#include <map>
#include <vector>

namespace engine {

class PackageFolder;

/// The packaged system font by SDL_ttf. Characters that it lacks are taken from wider fonts, where they are installed.
class TtfSystemFont final : public SystemFont {
public:
    explicit TtfSystemFont(const PackageFolder& folder);
    ~TtfSystemFont() override;

    int lineHeight(int size) override;
    int measure(std::string_view line, int size) override;
    Bitmap render(std::string_view line, int size) override;

private:
    class Faces;

    const Faces& facesOf(int size);

    std::vector<std::string> _files;
    std::map<int, std::unique_ptr<Faces>> _facesBySize;
};

}
