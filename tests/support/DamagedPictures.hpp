#pragma once

#include <string>

namespace testing_support {

/// A PNG that once froze the game: the signature, a whole header of a picture of 5 by 3 pixels, and then a chunk cut
/// off after its length and name. 41 bytes in all.
inline std::string pngCutAfterAChunkName()
{
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1A\n"s + "\0\0\0\x0DIHDR"s + "\0\0\0\x05\0\0\0\x03\x08\x06\0\0\0"s + "\x5B\x36\xC5\xF8"s +
           "\0\0\0\x04gAMA"s;
}

}
