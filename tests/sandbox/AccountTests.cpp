/*
 * Drives a whole sandbox server through HTTP requests in memory and checks accounts, sessions, the
 * timed bonus, player details and pictures. A test usually registers a guest, whose session the
 * fixture keeps and sends with each later request, then reads the JSON or the status that comes
 * back. The state file and the assets lie in a temporary folder that outlives the server, so a
 * test can restart the server and see what was really stored.
 */
#include "sandbox/server/Files.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/TimedBonus.hpp"
#include "sandbox/server/testing/MemoryTransport.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/LoopTest.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace sandbox {
namespace {

using engine::Form;
using engine::Json;
using testing::HasSubstr;
using testing::Not;

constexpr const char* DEVICE_ID = "device-0451";
constexpr const char* CONFIGURATION = "/api/1.1/configuration/ANDROID/SLOTS/app";

class SandboxAccounts : public testing_support::LoopTest {
protected:
    SandboxAccounts() { restart(); }

    // The old server is destroyed before the new one is built on the same state file, so what a
    // test sees afterwards has been through that file. The session stays in the fixture and is
    // sent to the new server too. If the new server throws while it is built, the optional stays
    // empty and call must not be used.
    void restart()
    {
        server.reset();
        server.emplace(ServerOptions{.stateFile = stateFile, .assetsFolder = folder.path()});
    }

    // Sends one request and runs the loop for three frames, in which the callback fills the local
    // reply. An answer that has not come by then leaves the reply as it was constructed. The path
    // is simply appended to the server's address, and the tests pass it with or without a leading
    // slash.
    Reply call(std::string method, const std::string& path, std::string body = "",
               std::string contentType = "application/x-www-form-urlencoded")
    {
        MemoryTransport network(*server);
        Reply reply;
        network
            .send(owner, {std::move(method),
                          server->url() + path,
                          {{"Content-Type", std::move(contentType)}, {"O-Session", session}},
                          std::move(body)})
            .then(owner, [&](const Reply& answer) { reply = answer; });
        advanceFrames(3);
        return reply;
    }

    Json get(const std::string& path) { return Json::parse(call("GET", path).body); }
    Json post(const std::string& path, const Form& form) { return Json::parse(call("POST", path, form.encode()).body); }

    Json registerGuest()
    {
        Json reply = post("api/1.1/registration/guest/create",
                          {{"displayName", "GUEST"}, {"emailAddress", guestAddress}, {"password", DEVICE_ID}});
        // A refused registration brings no session, and the fallback then keeps the one in use, so
        // registering twice does not log the fixture out.
        session = reply["sessionDetails"]["encodedSession"].textOr(session);
        return reply;
    }

    // Returns the result alone and leaves the session member as it is, so later calls still act
    // for the registered guest.
    Json logIn(const std::string& address, const std::string& password)
    {
        return post("web-login/login/SLOTS/ANDROID/ORVANE",
                    {{"email", address}, {"password", password}})["authenticationResult"];
    }

    const std::string guestAddress = std::string(DEVICE_ID) + "@SLOTS.x";
    testing_support::TemporaryFolder folder;
    // Initialised from folder, which must therefore be declared above it. The server comes after
    // both and so is destroyed before the folder is.
    std::string stateFile = folder.path() + "/state/sandbox.json";
    std::optional<TestServer> server;
    std::string session;
};

TEST_F(SandboxAccounts, PlayersAndSessionsOutliveARestartAndNoSecretIsWritten)
{
    registerGuest();
    get("api/1.0/bonus/collect");
    post("/mobile/playerProfile/displayName", {{"displayName", "Zoë"}});
    restart();

    EXPECT_EQ(get(CONFIGURATION)["player-name"].text(), "Zoë");
    EXPECT_EQ(get("api/1.0/player/balance")["balance"].number(), Players::STARTING_BALANCE + TimedBonus::CHIPS);
    EXPECT_GT(get("api/1.0/bonus/status")["milliesToNextBonus"].number(), 0);
    // The guest's address was stored as well, so registering it again is refused with code 200
    // instead of making a second player.
    EXPECT_EQ(registerGuest()["errors"][0]["code"].number(), 200);
    EXPECT_TRUE(logIn(guestAddress, DEVICE_ID)["authenticated"].truthy());
    // An empty session would fail here, as every text contains the empty one, so this also shows
    // that the registration gave a session.
    EXPECT_THAT(readFile(stateFile).value(), testing::AllOf(Not(HasSubstr(DEVICE_ID)), Not(HasSubstr(session))));
}

TEST_F(SandboxAccounts, ADamagedStateFileIsNeverOverwritten)
{
    // The server goes first, so that nothing it still has to write can replace the damage.
    server.reset();
    replaceFile(stateFile, "{\"players\":[");
    EXPECT_THROW(restart(), engine::Error);
    EXPECT_EQ(readFile(stateFile), "{\"players\":[");
}

TEST_F(SandboxAccounts, AnEndedSessionIsRefusedAndTheConfigurationTellsTheClientToDropIt)
{
    EXPECT_FALSE(registerGuest()["sessionDetails"].has("maintenanceStartsAtMillis"));
    EXPECT_EQ(get(CONFIGURATION)["player-id"].text(), "1001");

    get("public/logout/ANDROID/SLOTS");
    EXPECT_EQ(call("GET", "api/1.0/player/balance").status, 401);
    // Unlike the balance, which answers 401, the configuration still answers an ended session. The
    // header tells the client to forget it, and the player's number is left out.
    const Reply reply = call("GET", CONFIGURATION);
    EXPECT_THAT(reply.headers, testing::Contains(engine::HttpHeader{"O-Session", "no_session"}));
    EXPECT_FALSE(Json::parse(reply.body).has("player-id"));
}

TEST_F(SandboxAccounts, OnlyTheRightPasswordLogsIn)
{
    EXPECT_TRUE(logIn(Accounts::DEMO_ADDRESS, Accounts::DEMO_PASSWORD)["authenticated"].truthy());
    EXPECT_FALSE(logIn(Accounts::DEMO_ADDRESS, "guess")["authenticated"].truthy());
    EXPECT_FALSE(logIn("", "")["authenticated"].truthy());
}

TEST_F(SandboxAccounts, AConvertedGuestKeepsItsAccountAndEachIdentityHasOnlyOne)
{
    const auto convert = [this] {
        registerGuest();
        return post("api/1.0/registration/guest/convert/FACEBOOK", {{"accessToken", "token"}});
    };
    EXPECT_TRUE(convert()["successful"].truthy());
    // The first conversion freed the device's guest address, so this call registers a second
    // guest, 1002, and fails only because the token already belongs to 1001.
    EXPECT_EQ(convert()["errors"][0]["code"].number(), 500);
    const Json social = post("web-login/login/SLOTS/ANDROID/FACEBOOK", {{"accessToken", "token"}});
    EXPECT_EQ(social["authenticationResult"]["loggedInPlayer"]["playerId"].text(), "1001");

    const auto convertTo = [this](const char* address) {
        return post("api/1.0/registration/guest/convert/ORVANE",
                    {{"displayName", "Ann"}, {"emailAddress", address}, {"password", "secret"}});
    };
    EXPECT_EQ(convertTo(Accounts::DEMO_ADDRESS)["errors"][0]["code"].number(), 501);
    EXPECT_TRUE(convertTo("ann@example.com")["successful"].truthy());
    // The session is still that of the second guest, so the address went to 1002, and the failed
    // attempts before it did no harm.
    EXPECT_EQ(logIn("ann@example.com", "secret")["loggedInPlayer"]["playerId"].text(), "1002");
}

TEST_F(SandboxAccounts, TheTimedBonusPaysOnceForEachPause)
{
    registerGuest();
    EXPECT_EQ(get("api/1.0/bonus/collect")["chipsAvailable"].number(), TimedBonus::CHIPS);
    EXPECT_EQ(get("api/1.0/bonus/collect")["chipsAvailable"].number(), 0);
    // Exactly one pause is enough for the next payment. The refused collection in between neither
    // pays nor starts the pause anew.
    clock.advance(TimedBonus::PAUSE);
    get("api/1.0/bonus/collect");
    EXPECT_EQ(server->player().balance, Players::STARTING_BALANCE + 2 * TimedBonus::CHIPS);
}

TEST_F(SandboxAccounts, DetailsHoldWhatWasAskedForAndLevelsFollowExperience)
{
    registerGuest();
    std::vector<int> levels;
    server->players().levelReached.connect(owner, [&](Player&, int level) { levels.push_back(level); });
    server->players().addExperience(server->player(), 6000);

    // One gain that passes two levels reports each of them in order, not just the last.
    EXPECT_THAT(levels, testing::ElementsAre(2, 3));
    // Number 9 is no player and is left out without an error, while the others keep the order of
    // the request. The whole text is compared, so the order of the fields counts too.
    EXPECT_EQ(call("GET", "api/1.0/social/players?playerIds=1001,9,101&details=name,level,online").body,
              R"([{"playerId":"1001","nickname":"GUEST","level":3,"online":false},)"
              R"({"playerId":"101","nickname":"Rosa","level":14,"online":true}])");
}

TEST_F(SandboxAccounts, AnUploadReplacesTheDefaultPictureAndNoPathLeavesTheAvatars)
{
    folder.write("avatars/default.png", "nobody");
    folder.write("avatars/Cat.png", "cat");
    folder.write("private.png", "private");
    registerGuest();
    const auto upload = [this](const std::string& bytes) {
        return call("POST", "api/1.0/player/picture",
                    "--7\r\nContent-Type: image/jpeg\r\n\r\n" + bytes + "\r\n--7--\r\n",
                    "multipart/form-data; boundary=7")
            .status;
    };

    EXPECT_EQ(call("GET", "content/avatars/Cat.png").body, "cat");
    // The escaped slash would lead to private.png, which does exist one folder up, so the 404
    // comes from the path and not from a missing file.
    EXPECT_EQ(call("GET", "content/avatars/..%2Fprivate.png").status, 404);
    EXPECT_EQ(upload("no picture"), 400);
    EXPECT_EQ(call("GET", "api/1.0/player/picture?playerid=1001").body, "nobody");
    // Both uploads claim to be JPEG, but only this one starts with the bytes of such a file. The
    // blank line inside it must not be taken for the end of the part's headers.
    EXPECT_EQ(upload("\xFF\xD8\xFF\r\n\r\nface"), 200);
    restart();
    EXPECT_EQ(call("GET", "api/1.0/player/picture?playerid=1001").body, "\xFF\xD8\xFF\r\n\r\nface");
}

}
}
