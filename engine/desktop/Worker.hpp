#pragma once

#include "engine/core/Promise.hpp"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace engine {

/// A thread for slow work, such as reading and unpacking files. Results come back on a later frame, in order.
class Worker {
public:
    Worker();

    /// The work runs on the other thread, so it must touch nothing that the loop uses, not even the log.
    template <typename T>
    Promise<T> run(Lifetime& owner, std::function<T()> work)
    {
        const Deferred<T> result;
        const auto value = std::make_shared<T>();
        enqueue(
            owner, [value, work = std::move(work)] { *value = work(); },
            [value, result](const ErrorPtr& error) {
                error ? result.reject(error) : result.resolve(std::move(*value));
            });
        return result.promise();
    }

private:
    using Task = std::packaged_task<void()>;

    struct Job {
        std::future<void> done;
        std::function<void(const ErrorPtr&)> finish;
    };

    void enqueue(Lifetime& owner, std::function<void()> work, std::function<void(const ErrorPtr&)> finish);
    void finishJobs();
    void serve(const std::stop_token& stop);

    std::deque<Job> _jobs;

    std::mutex _mutex;
    std::condition_variable_any _taskAdded;
    std::deque<Task> _tasks;

    std::jthread _thread;
    Lifetime _lifetime;
};

}
