#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/runtime/System.hpp"

namespace engine {

/// Starts xdg-open with the link as its one argument.
class XdgUrlOpener final : public UrlOpener {
private:
    void launch(const std::string& url) override;
    void reapLater(int process);

    Lifetime _lifetime;
};

}
