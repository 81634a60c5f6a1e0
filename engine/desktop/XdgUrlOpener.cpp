/*
 * Starts xdg-open as a child process and looks every two seconds whether it has ended, so that it
 * does not stay behind as a zombie and the loop does not have to wait for it.
 */
#include "engine/desktop/XdgUrlOpener.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace engine {
namespace {

constexpr Logger LOG("engine.UrlOpener");
constexpr Seconds REAP_INTERVAL = 2s;

}

void XdgUrlOpener::launch(const std::string& url)
{
    // The argument list wants writable characters, so both strings are local copies that outlive
    // the spawn call.
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};

    // The browser must not hold on to the game's sockets and files.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps descriptors 0 to 2, and all from 3 upwards are closed in it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0) {
        reapLater(process);
    } else {
        LOG.warn("Cannot open a link without xdg-open");
    }
    posix_spawn_file_actions_destroy(&actions);
}

void XdgUrlOpener::reapLater(int process)
{
    after(_lifetime, REAP_INTERVAL, [this, process] {
        // Zero means that the process still runs. Its id or an error ends the polling.
        if (waitpid(process, nullptr, WNOHANG) == 0) {
            reapLater(process);
        }
    });
}

}
