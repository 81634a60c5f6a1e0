#pragma once

namespace reelhaven {

enum class NetworkStatus : unsigned { NETWORK_UNAVAILABLE = 0, NETWORK_AVAILABLE = 1000 };

/// Sent once for each change of the network's availability.
struct NetworkAvailable {};
struct NetworkUnavailable {};

/// Tells whether the network can be reached.
class ConnectivityService {
public:
    virtual ~ConnectivityService() = default;

    virtual NetworkStatus checkNetworkConnection() = 0;
};

}
