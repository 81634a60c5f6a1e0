#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The application's stack of popups. One of them is active and shown: the newest of high priority, or else the newest.
/// Popups and views that do not know each other also use it to pass events.
class PopupManager : public engine::Sprite {
public:
    static constexpr std::string_view LOGIN_ERROR_POPUP = "LOGIN_ERROR_POPUP";
    static constexpr std::string_view FORCE_UPDATE_POPUP = "FORCE_UPDATE_POPUP";
    static constexpr std::string_view RECOMMENDED_UPDATE_POPUP = "RECOMMENDED_UPDATE_POPUP";
    static constexpr std::string_view GET_CHIPS_POPUP = "GET_CHIPS_POPUP";
    static constexpr std::string_view GET_CHIPS_FEEDBACK_POPUP = "GET_CHIPS_FEEDBACK_POPUP";
    static constexpr std::string_view SETTINGS_GAME = "SETTINGS_GAME";
    static constexpr std::string_view SETTINGS_LOBBY = "SETTINGS_LOBBY";
    static constexpr std::string_view SETTINGS = "SETTINGS";
    static constexpr std::string_view SUPPORT = "SUPPORT";
    static constexpr std::string_view FOLLOW_US = "FOLLOW_US";
    static constexpr std::string_view CONFIRMATION = "CONFIRMATION";
    static constexpr std::string_view LEAVE_GAME = "LEAVE_GAME";
    static constexpr std::string_view PLAYER_PROFILE_IN_LOBBY = "PLAYER_PROFILE_IN_LOBBY";
    static constexpr std::string_view PLAYER_PROFILE_IN_GAME = "PLAYER_PROFILE_IN_GAME";
    static constexpr std::string_view LOW_ON_CHIPS = "LOW_ON_CHIPS";
    static constexpr std::string_view RATE_APP = "RATE_APP";
    static constexpr std::string_view LOGIN_GUEST = "LOGIN_GUEST";
    static constexpr std::string_view ENTER_ORVANE_PLAYER_EMAIL = "ENTER_ORVANE_PLAYER_EMAIL";
    static constexpr std::string_view ENTER_ORVANE_PLAYER_PASS = "ENTER_ORVANE_PLAYER_PASS";
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view ERROR_TABLE_NOT_FOUND = "ERROR_TABLE_NOT_FOUND";
    static constexpr std::string_view ENTER_EMAIL = "ENTER_EMAIL";
    static constexpr std::string_view GO_MOBILE = "GO_MOBILE";
    static constexpr std::string_view TUTORIAL = "TUTORIAL";
    static constexpr std::string_view OFFER_POPUP = "OFFER_POPUP";
    static constexpr std::string_view MAINTENANCE_POPUP = "MAINTENANCE_POPUP";
    static constexpr std::string_view RECONNECTING_GAME = "RECONNECTING_GAME";
    static constexpr std::string_view FYBER_VIDEO = "FYBER_VIDEO_POPUP";

    /// Making a manager installs it, and disposes the one before with all its popups.
    PopupManager();
    static void setup() { engine::make<PopupManager>(); }

    /// Throws an Error before the first installation. Code that can run so early uses `whenInstalled`.
    static PopupManager& getInstance();
    static bool isInstalled();

    /// Runs the action at once if there is a manager, and else as soon as there is one.
    static void whenInstalled(engine::Lifetime& owner, std::function<void(PopupManager&)> action);

    IComponentFactory& getComponentFactory() const { return _componentFactory; }

    /// Opens a popup, unless the newest one is of that type already. The result is null if the registry does not know
    /// the type or makes another class for it.
    template <typename T = Popup>
    std::shared_ptr<T> addPopup(std::string_view type)
    {
        return std::dynamic_pointer_cast<T>(open(type));
    }

    /// Opens a popup, unless there is one of that type anywhere in the stack.
    template <typename T = Popup>
    std::shared_ptr<T> addPopupOnce(std::string_view type)
    {
        const PopupPtr found = find(type);
        return std::dynamic_pointer_cast<T>(found ? found : open(type));
    }

    /// The newest of that type, or null.
    template <typename T = Popup>
    std::shared_ptr<T> getPopupByType(std::string_view type) const
    {
        return std::dynamic_pointer_cast<T>(find(type));
    }

    void closePopupByType(std::string_view type);
    void closeAllPopups();

    const PopupPtr& activePopup() const { return _activePopup; }

    /// From the oldest to the newest.
    const std::vector<PopupPtr>& popups() const { return _popups; }

protected:
    /// One line of a registry: `{SUPPORT, makePopup<SupportPopup>}`.
    struct Maker {
        std::string_view type;
        PopupPtr (*make)();
    };

    template <typename T>
    static PopupPtr makePopup()
    {
        return engine::make<T>();
    }

    static PopupPtr createFrom(std::initializer_list<Maker> registry, std::string_view type);

    /// Null for an unknown type. A game's registry overrides it and falls back to it.
    virtual PopupPtr createPopup(std::string_view type);

    void setUp() override;
    void onDispose() override;

private:
    PopupPtr open(std::string_view type);
    PopupPtr find(std::string_view type) const;
    PopupPtr lastPopupWithPriority(Popup::Priority priority) const;
    void updateActivePopup();
    void updateBlende();
    void closePopup(Popup& popup);
    void closeWhere(const std::function<bool(const Popup&)>& matches);

    IComponentFactory& _componentFactory;
    engine::SpritePtr _normalLayer = add<Sprite>();
    engine::SpritePtr _highLayer = add<Sprite>();
    std::vector<PopupPtr> _popups;
    PopupPtr _activePopup;
    engine::NodePtr _blende;
};

}
