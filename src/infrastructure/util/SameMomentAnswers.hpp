#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Promise.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace reelhaven {

/// One answer for the same question asked several times at one moment, as when one piece of news reaches several
/// listeners that each ask. By default only the same moment shares: the server answers a question after every push
/// that the client had read when it asked, and one asked later may follow news that the answer on the way does not
/// hold. An answer that only time changes, such as when a day's period ends, may be shared a while longer once it has
/// come, for as long as `holds` says that time has not overtaken it. One still on its way is shared only at its moment,
/// since it may come when it holds no more, and a failed one neither, since the question asked again may be answered.
template <typename T>
class SameMomentAnswers {
public:
    SameMomentAnswers() = default;
    SameMomentAnswers(engine::Seconds sharedFor, std::function<bool(const T&)> holds)
        : _sharedFor(sharedFor)
        , _holds(std::move(holds))
    {
    }

    /// The answer to `question` if it was asked at this moment or is still shared, or else the one that `begin` starts.
    engine::Promise<T> ask(std::string question, const std::function<engine::Promise<T>()>& begin)
    {
        const engine::Seconds now = engine::now();
        std::erase_if(_asked, [this, now](const auto& entry) {
            const Asked& asked = entry.second;
            return asked.askedAt != now && (asked.askedAt + _sharedFor < now || !stillHolds(asked));
        });
        if (const auto found = _asked.find(question); found != _asked.end()) {
            return found->second.answer;
        }
        engine::Promise<T> answer = begin();
        Asked asked{.answer = answer, .askedAt = now, .value = std::make_shared<std::optional<T>>()};
        if (_holds) {
            answer.then(_answers, [value = asked.value](const T& given) { *value = given; });
        }
        _asked.emplace(std::move(question), std::move(asked));
        return answer;
    }

    /// Forgets the questions on the way, as when the player who asked them has gone.
    void clear() { _asked.clear(); }

private:
    struct Asked {
        engine::Promise<T> answer;
        engine::Seconds askedAt;
        std::shared_ptr<std::optional<T>> value;
    };

    bool stillHolds(const Asked& asked) const
    {
        switch (asked.answer.status()) {
        case engine::PromiseStatus::Resolved:
            return *asked.value && _holds && _holds(**asked.value);
        default:
            return false;
        }
    }

    engine::Seconds _sharedFor{};
    std::function<bool(const T&)> _holds;
    engine::Lifetime _answers;
    std::map<std::string, Asked, std::less<>> _asked;
};

}
