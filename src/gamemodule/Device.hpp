#pragma once

namespace reelhaven::Device {

/// Whether this is one of the iPhones with a notch, which covers the screen's left edge.
bool isiPhoneX();

}
