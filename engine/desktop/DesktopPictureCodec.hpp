#pragma once

#include "engine/runtime/PictureCodec.hpp"

namespace engine {

/// PNG by libspng and JPEG by libjpeg, both of which refuse a damaged file with an Error rather than patch it up or
/// print about it. It may be used from any thread.
class DesktopPictureCodec final : public PictureCodec {
public:
    Bitmap decode(std::string_view bytes) const override;
    std::string encodeJpeg(const Bitmap& bitmap, int quality) const override;
    std::string encodePng(const Bitmap& bitmap) const override;
};

}
