#pragma once

#include "engine/core/Promise.hpp"
#include "tests/support/LoopTest.hpp"

#include <thread>

namespace testing_support {

/// A test that waits for sockets or other threads.
class RealTimeTest : public LoopTest {
protected:
    /// Runs frames until the condition holds. The limit only keeps a broken test from hanging.
    void pumpUntil(const std::function<bool()>& condition)
    {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == 30'000) {
                throw engine::Error("Waited in vain");
            }
            std::this_thread::sleep_for(1ms);
            advanceFrames(1);
        }
    }

    /// The promise's value. Its failure is thrown.
    template <typename T>
    T await(const engine::Promise<T>& promise)
    {
        EXPECT_TRUE(promise.pending()) << "Answered inside the call";
        pumpUntil([&] { return !promise.pending(); });
        T result{};
        engine::ErrorPtr failure;
        promise.then(
            owner, [&](const T& value) { result = value; }, [&](const engine::ErrorPtr& error) { failure = error; });
        if (failure) {
            throw engine::Error(failure->message());
        }
        return result;
    }
};

inline auto failsWith(const std::string& text)
{
    return testing::ThrowsMessage<engine::Error>(testing::HasSubstr(text));
}

}
