/*
 * Loads lists of animation files, decodes them and finds them by name. The static functions
 * forward to one Library, where load starts a new set of files and a new queue, and serve starts
 * loads while slots are free. Each file ends in finish, which frees its slot and calls serve
 * again, until the queue is drained and the completion runs. To survive a new list, a set must be
 * kept before loadAnimations is called again.
 */
#include "games/trellion/spriter/AnimationManager.hpp"

#include "engine/runtime/Package.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"

#include <deque>
#include <map>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("AnimationManager");

class Library final : public engine::Service {
public:
    void load(const std::vector<std::string_view>& names, std::function<void()> onComplete)
    {
        forgetEndedScreens();
        // A new map rather than a cleared one, because a Kept may still share the old one.
        _files = std::make_shared<Files>();
        // Each list has its own queue object, so loads of a replaced list go on counting in theirs
        // and can't upset the new count.
        _queue = std::make_shared<Queue>(Queue{.waiting = {names.begin(), names.end()}});
        _onComplete = std::move(onComplete);
        serve(_queue);
    }

    void keep(engine::Lifetime& screen)
    {
        forgetEndedScreens();
        // Shares the current map instead of copying it, so files that still join this set are kept
        // too.
        _kept.push_back(std::make_unique<Kept>(screen, _files));
    }

    AnimationData find(std::string_view name) const
    {
        // The current set wins over the kept ones, and among those the oldest is asked first.
        if (AnimationData data = findIn(*_files, name)) {
            return data;
        }
        for (const auto& kept : _kept) {
            // An ended screen has already dropped its map, so files() may only be called while the
            // entry is active.
            if (AnimationData data = kept->active() ? findIn(kept->files(), name) : nullptr) {
                return data;
            }
        }
        return nullptr;
    }

private:
    using Files = std::map<std::string, AnimationData, std::less<>>;

    /// The files that a screen still on show was built with, held until that screen ends.
    class Kept final : public engine::Registration {
    public:
        Kept(engine::Lifetime& screen, std::shared_ptr<const Files> files)
            : Registration(screen)
            , _files(active() ? std::move(files) : nullptr)
        {
        }

        const Files& files() const { return *_files; }

    private:
        // Lets go of the files as soon as this is called; the empty entry stays in the list until
        // the next load or keep.
        void release() override { _files.reset(); }

        std::shared_ptr<const Files> _files;
    };

    void forgetEndedScreens()
    {
        std::erase_if(_kept, [](const std::unique_ptr<Kept>& kept) { return !kept->active(); });
    }

    static AnimationData findIn(const Files& files, std::string_view name)
    {
        const auto found = files.find(name);
        return found == files.end() ? nullptr : found->second;
    }

    struct Queue {
        std::deque<std::string> waiting;
        int running = 0;
    };

    using QueuePtr = std::shared_ptr<Queue>;

    void serve(QueuePtr queue)
    {
        // Of 20 names, 16 start at once, and the other four follow as slots become free.
        while (!queue->waiting.empty() && queue->running < AnimationManager::MAX_PARALLEL_LOADS) {
            ++queue->running;
            loadFile(queue, queue->waiting.front(), 1);
            queue->waiting.pop_front();
        }
        // Only the queue of the latest list may complete. An empty list gets here straight from
        // load and completes at once.
        if (queue->running == 0 && queue == _queue) {
            std::exchange(_onComplete, nullptr)();
        }
    }

    void loadFile(const QueuePtr& queue, const std::string& name, int attempt)
    {
        // Runs once per file, not per attempt, so a file holds its slot through its retries.
        const auto finish = [this, queue] {
            --queue->running;
            serve(queue);
        };
        const auto onFailed = [=, this](const engine::ErrorPtr& error) {
            LOG.error("Cannot load animation: " + name, error);
            // Attempts count from 1, so the third failure gives the file up and still calls
            // finish; otherwise the list would never complete.
            attempt < AnimationManager::MAX_ATTEMPTS ? loadFile(queue, name, attempt + 1) : finish();
        };
        const auto onLoaded = [=, this](const std::string& bytes) {
            // A file that arrives but can't be decoded is treated like a failed load and requested
            // again.
            const engine::ErrorPtr error = store(name, bytes);
            error ? onFailed(error) : finish();
        };
        _package.load(lifetime(), AssetsManager::getGamePath(name, AssetsManager::ANIMATIONS))
            .then(lifetime(), onLoaded, onFailed);
    }

    engine::ErrorPtr store(const std::string& name, const std::string& bytes)
    {
        try {
            // A name listed twice is decoded once, and the first result stays.
            if (!_files->contains(name)) {
                _files->emplace(name, decodeAnimationFile(bytes));
            }
            return nullptr;
        } catch (const engine::Error&) {
            return engine::currentError();
        }
    }

    engine::Package& _package = Services::context().get<engine::Package>();
    std::shared_ptr<Files> _files = std::make_shared<Files>();
    std::vector<std::unique_ptr<Kept>> _kept;
    QueuePtr _queue;
    std::function<void()> _onComplete;
};

}

void AnimationManager::loadAnimations(const std::vector<std::string_view>& names, engine::Lifetime& owner,
                                      std::function<void()> onComplete)
{
    // The owner is tied to the callback alone; the loads themselves run on the library's lifetime.
    Services::context().instance<Library>().load(names, engine::owned<>(owner, std::move(onComplete)));
}

void AnimationManager::keepLoadedFilesWhile(engine::Lifetime& screen)
{
    Services::context().instance<Library>().keep(screen);
}

AnimationData AnimationManager::getAnimationData(std::string_view name)
{
    return Services::context().instance<Library>().find(name);
}

}
