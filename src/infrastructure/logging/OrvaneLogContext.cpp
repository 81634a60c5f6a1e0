#include "infrastructure/logging/OrvaneLogContext.hpp"

#include "engine/container/Container.hpp"
#include "infrastructure/logging/ILogContextContributor.hpp"

namespace reelhaven {

engine::Json OrvaneLogContext::parameters() const
{
    LogContextBuilder builder;
    for (const ILogContextContributor* contributor : _container.getAll<ILogContextContributor>()) {
        try {
            contributor->contribute(builder);
        } catch (...) {
            // The entry that is being reported matters more than one of its facts.
        }
    }
    return builder.parameters();
}

}
