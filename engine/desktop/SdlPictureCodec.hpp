#pragma once

#include "engine/runtime/PictureCodec.hpp"

namespace engine {

/// PNG and JPEG by SDL_image. It may be used from any thread.
class SdlPictureCodec final : public PictureCodec {
public:
    Bitmap decode(std::string_view bytes) const override;
    std::string encodeJpeg(const Bitmap& bitmap, int quality) const override;
    std::string encodePng(const Bitmap& bitmap) const override;
};

}
