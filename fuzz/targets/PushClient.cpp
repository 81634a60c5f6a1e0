// The push client against a server that answers anything: every stream and control request gets a status and text of
// the input's choosing, in pieces, between steps of time, subscriptions and receivers that close the client, let go of
// a subscription or refuse an update from inside their own call. The client lets nothing escape its handlers, every
// update carries one value for each field, and once closed it stays quiet.
#include "engine/net/push/PushClient.hpp"

#include "engine/net/HttpTransport.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/ManualLoop.hpp"

#include <deque>

namespace {

constexpr int MAX_STEPS = 64;

/// Holds every request until the input answers it.
class ScriptedTransport final : public engine::HttpTransport {
public:
    std::deque<std::shared_ptr<Exchange>> pending;
    std::vector<std::string> urls;

    /// Says a little more to the oldest exchange that is still of interest: its head, a piece of text, or its end.
    void answer(FuzzedDataProvider& input)
    {
        std::erase_if(pending, [](const auto& exchange) { return !exchange->active(); });
        if (pending.empty()) {
            return;
        }
        const std::size_t index = input.ConsumeIntegralInRange<std::size_t>(0, pending.size() - 1);
        const std::shared_ptr<Exchange> exchange = pending[index];
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            exchange->report(engine::HttpHead{.status = input.ConsumeBool() ? 200 : input.ConsumeIntegral<int>()});
            break;
        case 1:
            exchange->report(engine::HttpEnd{});
            break;
        case 2:
            exchange->report(engine::HttpFailure(engine::HttpFailure::Kind::Io, "broken"));
            break;
        default: {
            const std::string text = input.ConsumeRandomLengthString(512);
            exchange->report(engine::HttpChunk{text});
        }
        }
    }

private:
    void start(engine::HttpCall call, std::shared_ptr<Exchange> exchange) override
    {
        urls.push_back(std::move(call.url));
        pending.push_back(std::move(exchange));
    }
};

/// What a receiver does besides taking note.
enum class Mischief { None, Close, Unsubscribe, Forget, Refuse };

struct Session {
    Session(fuzzing::ManualLoop& run, Mischief mischief)
        : run(run)
        , mischief(mischief)
    {
    }

    void subscribe(FuzzedDataProvider& input)
    {
        std::vector<std::string> fields;
        for (auto count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
            fields.push_back(input.ConsumeBool() ? "body" : "contentType");
        }
        const std::vector<std::string> names = fields;
        auto subscription = std::make_shared<engine::PushSubscription>("PLAYER.7", std::move(fields), "TABLE");
        subscription->setDropsUpdatesAfterALoss(input.ConsumeBool());
        const engine::PushSubscription* address = subscription.get();
        subscription->updated.connect(run.owner, [this, names](const engine::PushSubscription& update) {
            if (closed) {
                fuzzing::fail("an update came after the client was closed");
            }
            for (const std::string& name : names) {
                values += update.value(name).value_or("").size();
            }
            if (mischief == Mischief::Refuse && client) {
                client->resubscribe(update);
            }
            misbehave();
        });
        subscription->confirmed.connect(run.owner, [this] { misbehave(); });
        const auto forget = [this, address] {
            std::erase_if(subscriptions, [&](const auto& held) { return held.get() == address; });
        };
        subscription->refused.connect(run.owner, [this, forget](const std::string&) {
            forget();
            misbehave();
        });
        subscription->unsubscribed.connect(run.owner, forget);
        client->subscribe(subscription);
        subscriptions.push_back(std::move(subscription));
    }

    void misbehave()
    {
        switch (mischief) {
        case Mischief::Close:
            close();
            break;
        case Mischief::Unsubscribe:
            unsubscribeOne();
            break;
        case Mischief::Forget:
            client.reset();
            break;
        case Mischief::None:
        case Mischief::Refuse:
            break;
        }
    }

    /// A client that gave up has let go of its subscriptions without a word, and refuses to end them.
    void unsubscribeOne()
    {
        if (!subscriptions.empty() && !closed && client) {
            fuzzing::accepts([&] { client->unsubscribe(*subscriptions.back()); });
        }
    }

    void close()
    {
        if (client) {
            client->close();
        }
        closed = true;
        subscriptions.clear();
    }

    fuzzing::ManualLoop& run;
    Mischief mischief;
    ScriptedTransport transport;
    std::shared_ptr<engine::PushClient> client = std::make_shared<engine::PushClient>(run.owner, transport);
    std::vector<std::shared_ptr<engine::PushSubscription>> subscriptions;
    bool closed = false;

    /// The length of every value that was read, so that each is looked at.
    std::size_t values = 0;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    fuzzing::ManualLoop run;
    Session session(run, static_cast<Mischief>(input.ConsumeIntegralInRange(0, 4)));
    session.client->statusChanged.connect(run.owner, [&](engine::PushStatus status, engine::PushStatus) {
        if (session.closed && status != engine::PushStatus::Disconnected) {
            fuzzing::fail("a closed client changed its status");
        }
    });
    session.client->errorOccurred.connect(run.owner, [&](const engine::PushError&) { session.misbehave(); });
    session.client->open({.server = "push.example", .port = 80, .adapterSet = "REELHAVEN", .retryTimeout = 2s});
    session.subscribe(input);

    for (int step = 0; step < MAX_STEPS && input.remaining_bytes() > 0 && session.client; ++step) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            run.advance(engine::Milliseconds(input.ConsumeIntegralInRange(0, 20'000)));
            break;
        case 1:
            if (!session.closed) {
                session.subscribe(input);
            }
            break;
        case 2:
            session.unsubscribeOne();
            break;
        case 3:
            session.close();
            break;
        default:
            run.advance(engine::Loop::FRAME);
            session.transport.answer(input);
        }
    }
    if (session.client && session.closed && session.client->status() != engine::PushStatus::Disconnected) {
        fuzzing::fail("a closed client is not disconnected");
    }
    return 0;
}
