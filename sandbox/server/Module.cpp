/*
 * Builds the server's areas in a fixed order that also governs how they are taken down.
 * Server::module() finds only what has been added so far and throws otherwise, so a module belongs
 * below those its constructor looks up. The server removes modules from the back, so News goes
 * first and Configuration last.
 */
#include "sandbox/server/Module.hpp"

#include "sandbox/server/Server.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "sandbox/server/accounts/Housekeeping.hpp"
#include "sandbox/server/accounts/Pictures.hpp"
#include "sandbox/server/accounts/Profiles.hpp"
#include "sandbox/server/accounts/TimedBonus.hpp"
#include "sandbox/server/payments/Payments.hpp"
#include "sandbox/server/social/Chat.hpp"
#include "sandbox/server/social/Gifting.hpp"
#include "sandbox/server/social/Invitations.hpp"
#include "sandbox/server/social/News.hpp"
#include "sandbox/server/social/Relationships.hpp"
#include "sandbox/server/tables/Tables.hpp"

namespace sandbox {

// Called from the Server constructor after the players are loaded but before the state writer
// exists, so a save() from a module's constructor writes nothing.
void addModules(Server& server)
{
    // A module's constructor may look up those before it.
    server.addModule<Configuration>();
    server.addModule<Accounts>();
    server.addModule<Profiles>();
    server.addModule<Pictures>();
    server.addModule<TimedBonus>();
    server.addModule<Payments>();
    server.addModule<Housekeeping>();
    server.addModule<Tables>();
    server.addModule<Relationships>();
    server.addModule<Gifting>();
    server.addModule<Chat>();
    server.addModule<Invitations>();
    server.addModule<News>();
}

}
