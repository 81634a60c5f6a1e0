/*
 * Leaves it to a derived banner to supply a skin, from which setUp lays out the layers.
 */
#pragma once

#include "games/slots/playerFeedback/FeedbackMessage.hpp"

namespace reelhaven {

/// The layers of the four machines' banners.
class RHFeedbackMessage : public FeedbackMessage {
protected:
    struct Skin {
        // Only a view: the characters must at least outlive the call of setUp.
        std::string_view background;
        double titleWidth;
        double messageWidth;
    };

    explicit RHFeedbackMessage(const Skin& skin);

    void setUp() override;

private:
    Skin _skin;
};

}
