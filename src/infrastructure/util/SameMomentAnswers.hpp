#pragma once

#include "engine/core/Loop.hpp"
#include "engine/core/Promise.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace reelhaven {

/// One answer for the same question asked several times at one moment, as when one piece of news reaches several
/// listeners that each ask. Only the same moment shares: the server answers a question after every push that the
/// client had read when it asked, and one asked later may follow news that the answer on the way does not hold.
template <typename T>
class SameMomentAnswers {
public:
    /// The answer to `question` if it was asked at this moment, or else the one that `begin` starts.
    engine::Promise<T> ask(std::string question, const std::function<engine::Promise<T>()>& begin)
    {
        const engine::Seconds now = engine::now();
        std::erase_if(_asked, [now](const auto& entry) { return entry.second.askedAt != now; });
        if (const auto found = _asked.find(question); found != _asked.end()) {
            return found->second.answer;
        }
        engine::Promise<T> answer = begin();
        _asked.emplace(std::move(question), Asked{answer, now});
        return answer;
    }

    /// Forgets the questions on the way, as when the player who asked them has gone.
    void clear() { _asked.clear(); }

private:
    struct Asked {
        engine::Promise<T> answer;
        engine::Seconds askedAt;
    };
    std::map<std::string, Asked, std::less<>> _asked;
};

}
