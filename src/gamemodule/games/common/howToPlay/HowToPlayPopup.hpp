#pragma once

#include "gamemodule/games/common/howToPlay/HowToPlayPages.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayStyle.hpp"
#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The pay table and the win lines of any machine, on two tabs.
class HowToPlayPopup final : public Popup {
public:
    static const HowToPlayStyle LD_STYLE;
    static const HowToPlayStyle CL_STYLE;
    static const HowToPlayStyle CQ_STYLE;
    static const HowToPlayStyle GF_STYLE;

    /// Adds the popup to the stack and builds it. Without the table's properties there is nothing to show. The popup
    /// closes when the table's end of the lifetime comes, at the latest.
    static void open(const ITableProperties* tableProperties, const HowToPlayStyle& style, engine::Lifetime& table);

    /// Builds everything and shows the pay table.
    void make(const ITableProperties& tableProperties, const HowToPlayStyle& style);

private:
    Descriptor getDescriptor() const override { return {}; }
    void onDispose() override;

    void addPillars();
    void addCloseButton();
    void showPage(const HowToPlayPage& page);
    void dropRowsIn(const HowToPlayPage& page);
    void addTab(std::string name, std::string_view label, double x, const HowToPlayPage& page, bool selected);

    HowToPlayStyle _style{};
    HowToPlayPage _payTable;
    HowToPlayPage _winLines;
    /// Holds the rows of the page on show and its tabs.
    engine::SpritePtr _sheet;
    engine::ChildLifetime _showing{lifetime()};
    /// Closes the popup when the machine that opened it goes.
    std::unique_ptr<engine::Registration> _table;
};

}
