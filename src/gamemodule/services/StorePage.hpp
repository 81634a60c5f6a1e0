#pragma once

/// The game's page in the platform's app store.
namespace reelhaven::StorePage {

/// A platform without a store of its own gets Google Play's page.
void open();

/// Does nothing on the web, where there is no application to rate.
void openForRating();

}
