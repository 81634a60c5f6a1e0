/*
 * Installs an answer filter that splits answers whose path contains "lightstreamer/" at CRLF, lets
 * the callback alter each line in place, and joins them again; other answers pass unchanged.
 */
#include "tests/support/scenario/PushLines.hpp"

#include "engine/core/Text.hpp"

namespace testing_support {

void changePushLines(sandbox::TestServer& server, std::function<void(std::string& line)> change)
{
    server.setAnswerFilter([change = std::move(change)](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.path(), "lightstreamer/")) {
            return bytes;
        }
        std::vector<std::string> lines = engine::split(bytes, "\r\n");
        for (std::string& line : lines) {
            change(line);
        }
        return engine::join(lines, "\r\n");
    });
}

}
