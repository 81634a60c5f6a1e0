#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

/// The web page that hosts a browser build. A runtime that has one provides it to the container.
class HostPage {
public:
    virtual ~HostPage() = default;

    /// Calls the page's function of this name. May throw an Error.
    virtual engine::Json call(std::string_view function, const std::vector<std::string>& arguments) = 0;
};

/// The bridge to the host page. It tells the page nothing unless its platform has been set to "WEB".
class JavaScriptInvoker {
public:
    /// A second bridge takes the place of the first, for as long as it exists.
    JavaScriptInvoker();
    JavaScriptInvoker(const JavaScriptInvoker&) = delete;
    JavaScriptInvoker& operator=(const JavaScriptInvoker&) = delete;

    static JavaScriptInvoker& getInstance();

    void setPlatform(std::string platformName);

    void setTableIdOnWeb(const std::string& tableId) const;
    void leaveTableOnWeb() const;
    void showChipPackagesOnWeb() const;

    /// None without a host page, or if the page fails.
    engine::OptionalText getPlayerId() const;
    engine::OptionalText getFacebookId() const;
    engine::OptionalText getGameType() const;
    engine::OptionalText getUserAgent() const;

private:
    void callOnWeb(std::string_view function, const std::vector<std::string>& arguments = {}) const;

    engine::OptionalText _platformName;

    /// Expires with this object, which is how the application notices that it is gone.
    std::shared_ptr<JavaScriptInvoker*> _self = std::make_shared<JavaScriptInvoker*>(this);
};

}
