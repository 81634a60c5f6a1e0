#pragma once

namespace reelhaven {

/// The player has pressed the error popup's button after the connection came back.
struct ResumeButtonPressed {};

/// The player has pressed the error popup's button after the connection could not be made.
struct RetryButtonPressed {};

}
