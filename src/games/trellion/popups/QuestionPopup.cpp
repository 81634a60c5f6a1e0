#include "games/trellion/popups/QuestionPopup.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

void QuestionPopup::onConfirm()
{
    _result = Answer::Confirm;
    dispatchEvent(CONFIRM);
    close();
}

void QuestionPopup::onDeny()
{
    _result = Answer::Deny;
    dispatchEvent(DENY);
    close();
}

engine::Promise<> QuestionPopup::slideOutOrLinger()
{
    // An unanswered question that makes way for another popup must not stay in sight behind it.
    if (_animateOnConfirm || _result != Answer::Confirm) {
        return slideOut();
    }
    const engine::Deferred<> over;
    after(lifetime(), SlidingPopup::SLIDING_DOWN_TIME, [over] { over.resolve(); });
    return over.promise();
}

}
