/*
 * Gathers files and turns them into a ready HTTP call, which holds just the files added before it
 * was built.
 */
#pragma once

#include "engine/net/Http.hpp"

namespace engine {
class Random;
}

namespace reelhaven {

/// Builds the POST that uploads files as multipart/form-data.
class Multipart {
public:
    static constexpr const char* IMAGE = "image/jpeg";

    Multipart(std::string url, engine::Random& random);

    void addFile(std::string name, std::string bytes, std::string contentType, std::string fileName);
    // Changes nothing here; a second call draws a new boundary.
    engine::HttpCall request() const;

private:
    struct File {
        std::string name;
        std::string bytes;
        std::string contentType;
        std::string fileName;
    };

    std::string chooseBoundary() const;

    std::string _url;
    // Not owned, so it must outlive this object.
    engine::Random& _random;
    std::vector<File> _files;
};

}
