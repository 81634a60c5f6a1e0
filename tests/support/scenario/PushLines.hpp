#pragma once

#include "sandbox/server/testing/TestServer.hpp"

#include <functional>
#include <string>

namespace testing_support {

/// Hands each line of the push streams that are asked for from now on to `change`, which may spoil or replace it, as
/// damage on the way would.
void changePushLines(sandbox::TestServer& server, std::function<void(std::string& line)> change);

}
