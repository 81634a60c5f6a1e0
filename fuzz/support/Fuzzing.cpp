#include "fuzz/support/Fuzzing.hpp"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void fail(std::string_view what)
{
    std::fprintf(stderr, "Fuzz target's check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}
