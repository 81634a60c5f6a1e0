#pragma once

#include "engine/container/Observable.hpp"

namespace reelhaven {

/// Keeps properties of a view equal to those of a model that may be replaced.
template <typename Model>
class ModelBindingManager {
public:
    explicit ModelBindingManager(engine::Lifetime& owner)
        : _watchers(owner)
    {
    }

    /// Stops the watchers of the previous model.
    void setModel(std::shared_ptr<const Model> model)
    {
        clearBindings();
        _model = std::move(model);
    }

    /// Calls the setter, which formats the value as it likes, at once and after every change along the chain. Each link
    /// gives an Observable of the object before it. Without a model it does nothing.
    template <typename Setter, typename... Links>
    void bind(Setter setter, Links... chain)
    {
        watch(_watchers, _model, setter, chain...);
    }

    void clearBindings() { _watchers.cancelAll(); }

private:
    template <typename Pointer, typename Setter, typename Link, typename... Rest>
    static void watch(engine::Lifetime& owner, const Pointer& object, Setter setter, Link link, Rest... rest)
    {
        if (!object) {
            return;
        }
        if constexpr (sizeof...(Rest) == 0) {
            std::invoke(link, *object).bind(owner, setter);
        } else {
            const auto further = std::make_shared<engine::ChildLifetime>(owner);
            std::invoke(link, *object).bind(owner, [=](const auto& next) {
                further->cancelAll();
                watch(*further, next, setter, rest...);
            });
        }
    }

    std::shared_ptr<const Model> _model;
    engine::ChildLifetime _watchers;
};

}
