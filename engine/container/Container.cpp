/*
 * Creates objects on demand, hands them out by type and destroys them in reverse order. Registered
 * singletons and sole instances both go through objectOf(), which runs the recipe. A constructor
 * that asks for a collaborator re-enters it, so the collaborator is finished and listed before its
 * user. Set-up follows that order once no constructor is running.
 */
#include "engine/container/Container.hpp"

#include <deque>
#include <map>

namespace engine {

struct Container::Entry {
    Recipe recipe;
    TypeKey type;
    std::shared_ptr<void> object;
    bool underConstruction = false;

    Service* service() const { return recipe.asService && object ? recipe.asService(object.get()) : nullptr; }
};

struct Container::Entries {
    struct Match {
        Entry* entry;
        void* (*cast)(void* object);
    };

    // Has to keep its elements in place as it grows, because byType and inCreationOrder hold
    // pointers to them.
    std::deque<Entry> registered;
    std::multimap<TypeKey, Match> byType;
    std::map<TypeKey, Entry> instances;
    std::vector<Entry*> inCreationOrder;
    std::size_t setUpCount = 0;
    int runningConstructors = 0;
    bool closing = false;
};

Container::Container()
    : _entries(std::make_unique<Entries>())
{
    provide(*this);
    provide(_bus);
}

Container::~Container()
{
    // Nothing may call into a service any more once the first one is gone.
    _entries->closing = true;
    // Handlers listed through Wiring hang on this lifetime, so they end before any service does.
    _lifetime.end();
    std::vector<Entry*>& created = _entries->inCreationOrder;
    for (const Entry* entry : std::vector(created)) {
        if (Service* service = entry->service()) {
            service->lifetime().end();
        }
    }
    while (!created.empty()) {
        // A collaborator is older than its user, so starting from the newest keeps it there while
        // the user's destructor runs.
        Entry* newest = created.back();
        created.pop_back();
        newest->object.reset();
    }
}

void Container::add(Recipe recipe)
{
    // Read before the recipe is moved away; a recipe without facets throws here.
    const TypeKey type = recipe.facets.at(0).type;
    Entry& entry = _entries->registered.emplace_back(Entry{std::move(recipe), type});
    for (const Recipe::Facet& facet : entry.recipe.facets) {
        _entries->byType.insert({facet.type, {&entry, facet.cast}});
    }
}

void Container::build()
{
    for (Entry& entry : _entries->registered) {
        if (entry.recipe.creation == Creation::Eager) {
            objectOf(entry);
        }
    }
}

void* Container::lookUp(TypeKey type, std::string_view id)
{
    const Entries::Match* found = nullptr;
    for (auto [match, end] = _entries->byType.equal_range(type); match != end; ++match) {
        // An empty id matches each entry of the type, so two implementations with different ids
        // make get() throw while getById() still finds one.
        if (id.empty() || match->second.entry->recipe.id == id) {
            if (found) {
                throw Error("More than one " + type.name() + " is registered");
            }
            found = &match->second;
        }
    }
    if (!found) {
        throw Error("No " + type.name() + " is registered");
    }
    return found->cast(objectOf(*found->entry));
}

std::vector<void*> Container::lookUpAll(TypeKey type)
{
    std::vector<void*> all;
    for (auto [match, end] = _entries->byType.equal_range(type); match != end; ++match) {
        all.push_back(match->second.cast(objectOf(*match->second.entry)));
    }
    return all;
}

void* Container::soleInstance(TypeKey type, Recipe recipe)
{
    return objectOf(_entries->instances.try_emplace(type, Entry{std::move(recipe), type}).first->second);
}

void* Container::objectOf(Entry& entry)
{
    if (entry.object.get()) {
        return entry.object.get();
    }
    if (_entries->closing) {
        throw Error(entry.type.name() + " was asked for while the application ends");
    }
    if (entry.underConstruction) {
        throw Error("The constructor of " + entry.type.name() + " depends on itself");
    }

    const auto markConstruction = [&](bool running) {
        entry.underConstruction = running;
        _entries->runningConstructors += running ? 1 : -1;
    };
    markConstruction(true);
    try {
        entry.object = entry.recipe.create();
    } catch (...) {
        // Without this, a later request would be reported as a cycle, and set-up would wait for
        // ever.
        markConstruction(false);
        throw;
    }
    markConstruction(false);

    _entries->inCreationOrder.push_back(&entry);
    setUpNewServices();
    return entry.object.get();
}

void Container::setUpNewServices()
{
    // Waiting for the outermost constructor lets a set-up step look up the very service that asked for its own.
    while (_entries->runningConstructors == 0 && _entries->setUpCount < _entries->inCreationOrder.size()) {
        // The count rises before the call, since setUp() may create objects and come back here; no
        // service is set up twice. If A's constructor takes B, the list is B, A: B is finished
        // while A's constructor still runs, so both are set up after A.
        if (Service* service = _entries->inCreationOrder[_entries->setUpCount++]->service()) {
            service->setUp();
        }
    }
}

}
