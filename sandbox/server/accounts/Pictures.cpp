/*
 * Serves player pictures and stock avatars and accepts uploads. An upload is cut out of its
 * multipart body, checked and kept on the player, where pictureOfPlayer finds it before any stock
 * avatar. Stock avatars are PNG files read from the assets folder at each request, and all routes
 * to them end in stockAvatar, which checks the name before touching the disk.
 */
#include "sandbox/server/accounts/Pictures.hpp"

#include "sandbox/server/Files.hpp"
#include "sandbox/server/Server.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::string_view DEFAULT_AVATAR = "default";
constexpr std::string_view PNG_EXTENSION = ".png";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";
// 524288 bytes; a picture of exactly this size is still accepted.
constexpr std::size_t MAX_UPLOAD_BYTES = std::size_t{512} * 1024;

Reply pictureReply(const char* contentType, std::string bytes)
{
    return {status::OK, {{"Content-Type", contentType}}, std::move(bytes)};
}

/// The name becomes part of a path, so it may hold nothing that leads out of the folder.
bool isPlainName(std::string_view name)
{
    // Taking the letter as unsigned char matters: std::isalnum is undefined for the negative
    // values a plain char can have.
    return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

/// The bytes of the first part of a multipart body; empty if there is none.
std::string_view firstPartOf(const Request& request)
{
    constexpr std::string_view END_OF_HEADERS = "\r\n\r\n";
    // A type such as "multipart/form-data; boundary=abc" splits into two pieces, the second being
    // "abc", and the part then ends at "\r\n--abc". The result is a view into request.body and
    // must not outlive the request.
    const auto contentType = engine::split(request.header("Content-Type").value_or(""), "boundary=");
    const std::string_view body = request.body;
    const auto headersEnd = body.find(END_OF_HEADERS);
    if (contentType.size() != 2 || headersEnd == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = body.substr(headersEnd + END_OF_HEADERS.size());
    const auto end = rest.find("\r\n--" + contentType[1]);
    return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

Reply upload(Player& player, const Request& request)
{
    const std::string_view picture = firstPartOf(request);
    // A body that could not be taken apart comes back empty, so it fails here as well and gets
    // 400.
    if (!picture.starts_with(JPEG_SIGNATURE)) {
        return textReply("A JPEG file is expected", status::BAD_REQUEST);
    }
    if (picture.size() > MAX_UPLOAD_BYTES) {
        return textReply("The picture is too large", status::PAYLOAD_TOO_LARGE);
    }
    player.picture = picture;
    return jsonReply();
}

}

Pictures::Pictures(Server& server)
    : Module(server)
{
    Router& routes = server.routes();
    routes.add("GET api/1.0/player/picture", std::bind_front(&Pictures::pictureOfPlayer, this));
    routes.add("GET content/images/gloss/friend-bar-none-photo.png",
               [this](const Request&) { return stockAvatar(DEFAULT_AVATAR); });
    routes.add("GET content/avatars/{}", [this](const Request& request) {
        const std::string_view file = request.arguments[0];
        // "Male_03.png" becomes "Male_03". The extension has to go, because isPlainName refuses
        // the dot and stockAvatar adds it again.
        return stockAvatar(file.ends_with(PNG_EXTENSION) ? file.substr(0, file.size() - PNG_EXTENSION.size()) : "");
    });
    // Stands in for the social network's picture service.
    routes.add("GET social-network/graph/{}/picture", [this](const Request&) { return stockAvatar("Male_03"); });
    server.addPlayerRoute("POST api/1.0/player/picture", upload);
}

// Prefers the uploaded picture, then the player's chosen avatar, then the default. An unknown id
// also gets the default avatar rather than an error.
Reply Pictures::pictureOfPlayer(const Request& request) const
{
    const Player* player = server().players().find(request.text("playerid"));
    if (player && !player->picture.empty()) {
        return pictureReply("image/jpeg", player->picture);
    }
    return stockAvatar(player && !player->avatar.empty() ? player->avatar : DEFAULT_AVATAR);
}

Reply Pictures::stockAvatar(std::string_view name) const
{
    const std::string path = fmt::format("{}/avatars/{}{}", server().options().assetsFolder, name, PNG_EXTENSION);
    // The file is read only if the name passes; a refused name and a missing file both end in 404.
    engine::OptionalText bytes = isPlainName(name) ? readFile(path) : std::nullopt;
    return bytes ? pictureReply("image/png", std::move(*bytes)) : textReply("No such picture", status::NOT_FOUND);
}

}
