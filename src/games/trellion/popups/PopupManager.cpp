/*
 * Keeps the list of open popups and decides which of them is active. `open` builds a popup, adds
 * it hidden to the layer of its priority and to the back of `_popups`, and `updateActivePopup`
 * then chooses, animates the change and adjusts the dimming. Closing runs the other way: the popup
 * sends CLOSE, and `closePopup` drops it from the list and has the choice made again. A manager
 * becomes the current one in `setUp`, and `Installation` holds it together with the actions that
 * wait for one.
 */
#include "games/trellion/popups/PopupManager.hpp"

#include "engine/core/Signal.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GameVars.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("PopupManager");
constexpr engine::Seconds FADE_TIME{0.2};

// Shared through the services context, so it outlasts a single manager and can collect waiting
// actions before the first one exists.
struct Installation {
    std::shared_ptr<PopupManager> manager;
    engine::Signal<PopupManager&> waiting;
};

Installation& installation()
{
    return Services::context().instance<Installation>();
}

// Asked once, in the manager's constructor. The manager keeps the reference for good, so a later
// change of game type takes effect only with a new manager.
IComponentFactory& factoryOfGame()
{
    const bool blackjack = Services::globalVars().gameType() == GameVars::BLACKJACK;
    return Services::context().getById<IComponentFactory>(blackjack ? "BJComponentFactory" : "RHComponentFactory");
}

PopupPtr newestWhere(const std::vector<PopupPtr>& popups, const std::function<bool(const Popup&)>& matches)
{
    // The newest popup is at the back of the list, so the search runs in reverse.
    const auto found = std::find_if(popups.rbegin(), popups.rend(), [&](const PopupPtr& it) { return matches(*it); });
    return found == popups.rend() ? nullptr : *found;
}

}

PopupManager::PopupManager()
    : _componentFactory(factoryOfGame())
{
    setName("popupManager");
}

void PopupManager::setUp()
{
    Sprite::setUp();
    Installation& current = installation();
    // The new manager is in place before the old one is disposed, so code that runs during the
    // disposal already gets the new one from `getInstance`.
    if (const auto previous = std::exchange(current.manager, engine::share(*this))) {
        previous->dispose();
    }
    current.waiting.emit(*this);
    // Each waiting action runs for one installation only; without this it would run again for the
    // next manager.
    current.waiting.disconnectAll();
}

void PopupManager::onDispose()
{
    // The installation still points to this manager afterwards, so `isInstalled` stays true. That
    // is why `whenInstalled` also asks whether it is disposed.
    _popups.clear();
    _activePopup = nullptr;
    Sprite::onDispose();
}

PopupManager& PopupManager::getInstance()
{
    if (!isInstalled()) {
        throw engine::Error("No popup manager is installed yet");
    }
    return *installation().manager;
}

bool PopupManager::isInstalled()
{
    return installation().manager != nullptr;
}

void PopupManager::whenInstalled(engine::Lifetime& owner, std::function<void(PopupManager&)> action)
{
    if (isInstalled() && !getInstance().disposed()) {
        action(getInstance());
    } else {
        installation().waiting.connect(owner, std::move(action));
    }
}

PopupPtr PopupManager::createFrom(std::initializer_list<Maker> registry, std::string_view type)
{
    const Maker* found = std::ranges::find(registry, type, &Maker::type);
    return found == registry.end() ? nullptr : found->make();
}

PopupPtr PopupManager::open(std::string_view type)
{
    if (type == RATE_APP && Services::globalVars().platform() == PlatformEnum::WEB) {
        return nullptr;
    }
    // Only the newest popup counts here. With SUPPORT below SETTINGS, another SETTINGS returns the
    // open one, but another SUPPORT makes a second.
    if (!_popups.empty() && _popups.back()->type() == type) {
        return _popups.back();
    }
    PopupPtr popup = createPopup(type);
    if (!popup) {
        return nullptr;
    }
    LOG.debug("Adding popup " + std::string(type));
    popup->setType(type);
    popup->build();
    popup->setup();
    // The handler holds a plain reference, since a shared pointer in the popup's own listener
    // would make the popup keep itself alive.
    popup->on(Popup::CLOSE, lifetime(), [this, &closing = *popup] { closePopup(closing); });

    // One that has to wait for a popup of higher priority must not be seen or touched beside it.
    popup->setVisible(false);
    (popup->priority() == Popup::HIGH_PRIORITY ? _highLayer : _normalLayer)->addChild(popup);
    // It must be in the list before the next call, which picks the active popup from there.
    _popups.push_back(popup);
    updateActivePopup();
    return popup;
}

PopupPtr PopupManager::find(std::string_view type) const
{
    return newestWhere(_popups, [&](const Popup& popup) { return popup.type() == type; });
}

PopupPtr PopupManager::lastPopupWithPriority(Popup::Priority priority) const
{
    return newestWhere(_popups, [&](const Popup& popup) { return popup.priority() == priority; });
}

void PopupManager::updateActivePopup()
{
    // Priority goes before age: with a normal A, a high B and a normal C, opened in that order, B
    // is active, and once B closes C follows, then A.
    PopupPtr candidate = lastPopupWithPriority(Popup::HIGH_PRIORITY);
    if (!candidate) {
        candidate = lastPopupWithPriority(Popup::NORMAL_PRIORITY);
    }
    if (candidate && candidate != _activePopup) {
        LOG.debug("Activating popup " + candidate->type());
        candidate->updateOnReactivation();
        if (const PopupPtr previous = std::exchange(_activePopup, candidate)) {
            // A tall popup that has slid away would still reach onto the stage.
            previous->animatePopupClosing().then(previous->lifetime(), [this, &waiting = *previous] {
                // The popup may have become active again while it was shrinking, and must then
                // stay visible.
                waiting.setVisible(&waiting == _activePopup.get());
            });
        }
        candidate->setVisible(true);
        candidate->animatePopupOpening();
    }
    updateBlende();
}

void PopupManager::updateBlende()
{
    const bool wanted = _activePopup && _activePopup->showBlend();
    if (wanted && !_blende) {
        _blende = _componentFactory.getBlende();
        _blende->setSize(GameArea::stageWidth(), GameArea::stageHeight());
        addChildAt(_blende, 0);
        engine::Tween(*_blende, FADE_TIME).fromTo(ALPHA, 0, _blende->alpha()).start(lifetime());
    } else if (!wanted && _blende) {
        // The member is cleared at once, so a popup that needs dimming during the fade gets a new
        // blende instead of the vanishing one.
        Node& fading = *std::exchange(_blende, nullptr);
        engine::Tween(fading, FADE_TIME).to(ALPHA, 0).onComplete([&fading] { fading.dispose(); }).start(lifetime());
    }
}

void PopupManager::closePopup(Popup& popup)
{
    // Keeps the popup alive through this method, after its entry in the list is gone.
    const PopupPtr closed = engine::share(popup);
    // A second CLOSE from the same popup finds nothing to erase and ends here, so the closing
    // animation is not started twice.
    if (std::erase(_popups, closed) == 0) {
        return;
    }
    LOG.debug("Closing popup " + popup.type());
    if (closed != _activePopup) {
        popup.dispose();
        return;
    }
    // With no active popup left, `updateActivePopup` does not start another closing animation on
    // this one.
    _activePopup = nullptr;

    // A second tap on its way out would repeat what the button does.
    popup.setTouchable(false);
    popup.animatePopupClosing().always(popup.lifetime(), [&popup] { popup.dispose(); });
    updateActivePopup();
}

void PopupManager::closePopupByType(std::string_view type)
{
    closeWhere([type = std::string(type)](const Popup& popup) { return popup.type() == type; });
}

void PopupManager::closeAllPopups()
{
    closeWhere([](const Popup&) { return true; });
}

void PopupManager::closeWhere(const std::function<bool(const Popup&)>& matches)
{
    // Closing one popup may close others and open new ones.
    for (const PopupPtr& popup : std::vector(_popups.rbegin(), _popups.rend())) {
        // The loop walks a copy, newest first. The second test skips popups that an earlier
        // `close` has already removed, and popups opened meanwhile are not in the copy, so they
        // stay.
        if (matches(*popup) && std::ranges::find(_popups, popup) != _popups.end()) {
            popup->close();
        }
    }
}

}
