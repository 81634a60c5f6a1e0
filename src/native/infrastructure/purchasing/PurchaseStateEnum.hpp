#pragma once

#include <array>
#include <string_view>

namespace reelhaven {

/// The states of a purchase at Google Play or at Apple's store.
enum class PurchaseStateEnum {
    IDLE,
    PROCESSING_INVENTORY,
    INITIATE_PURCHASE,
    ERROR_PRODUCT_ALREADY_IN_INVENTORY,
    ERROR_FAILED_TO_PROCESS_INVENTORY,
    ERROR_FAILED_TO_INITIATE_PURCHASE,
    MAKE_PURCHASE,
    /// The store has been paid; the server has yet to credit the chips.
    PURCHASE_SUCCESSFUL,
    PURCHASE_FAILED,
    ERROR_GOOGLE_PURCHASE_FAILURE,
    LOAD_INVENTORY_PRE_PURCHASE,
    /// The server has credited the chips.
    PURCHASE_SUCCESS,
    PURCHASE_NOT_CREDITED,
    PURCHASE_COMPLETED,
};

inline std::string_view nameOf(PurchaseStateEnum state)
{
    constexpr std::array NAMES{"IDLE",
                               "PROCESSING_INVENTORY",
                               "INITIATE_PURCHASE",
                               "PRODUCT_ALREADY_IN_INVENTORY",
                               "FAILED_TO_PROCESS_INVENTORY",
                               "FAILED_TO_INITIATE_PURCHASE",
                               "MAKE_PURCHASE",
                               "PURCHASE_SUCCESSFUL",
                               "PURCHASE_FAILED",
                               "GOOGLE_PURCHASE_FAILURE",
                               "LOADING_INVENTORY",
                               "PURCHASE_SUCCESS",
                               "PURCHASE_NOT_CREDITED",
                               "PURCHASE_COMPLETED"};
    return NAMES.at(static_cast<std::size_t>(state));
}

}
