/*
 * Runs work on a second thread and finishes it on the loop's thread. enqueue() files a job in
 * _jobs and its task in _tasks; serve() takes tasks and finishJobs() takes jobs, both from the
 * front, which keeps results in the order of the requests. The mutex guards _tasks alone, since
 * _jobs is not touched by the second thread.
 */
#include "engine/desktop/Worker.hpp"

#include "engine/core/Loop.hpp"

namespace engine {
namespace {

ErrorPtr failureOf(std::future<void>& done)
{
    try {
        // This throws again whatever the work threw on the other thread.
        done.get();
        return nullptr;
    } catch (...) {
        return currentError();
    }
}

}

Worker::Worker()
    : _thread([this](const std::stop_token& stop) { serve(stop); })
{
    Loop::current().framePhase.connect(_lifetime, [this](Seconds) { finishJobs(); });
}

void Worker::enqueue(Lifetime& owner, std::function<void()> work, std::function<void(const ErrorPtr&)> finish)
{
    Task task(std::move(work));
    _jobs.push_back({task.get_future(), owned<const ErrorPtr&>(owner, std::move(finish))});

    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
    _taskAdded.notify_one();
}

void Worker::finishJobs()
{
    while (!_jobs.empty() && _jobs.front().done.wait_for(0s) == std::future_status::ready) {
        // The job leaves the queue before its callback runs, as the callback may enqueue more
        // work.
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        guarded("a finished load", [&] { job.finish(failureOf(job.done)); });
    }
}

void Worker::serve(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // The wait can also report a task after a stop was requested, hence the second test, which
    // leaves waiting tasks undone.
    while (_taskAdded.wait(lock, stop, [this] { return !_tasks.empty(); }) && !stop.stop_requested()) {
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        // Unlocked during the task, or enqueue() would hold up the loop until it ends.
        lock.unlock();
        task();
        lock.lock();
    }
}

}
