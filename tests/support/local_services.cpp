/*
 * Carries the game's HTTP requests to services in the same process and back, with scripted mishaps
 * on the way. The client hands a request to `Wire`, `carry` records it and pairs it with a mishap,
 * and `proceed` moves the transfer on, at once and then with each `step`, until its completion has
 * been called. Ages are measured with `base::now()`, so delays and time-outs take effect only when
 * that clock has moved and `step` is called. While `services_` is empty, new requests get
 * `noReply()` and `step` does nothing.
 */
#include "support/local_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/net/http_client.h"
#include "service/accounts/accounts.h"
#include "service/api/user_document.h"
#include "service/storage/schema.h"
#include "support/remote_player.h"

namespace support {
namespace {

service::Request toServiceRequest(const engine::HttpRequest& sent) {
    constexpr std::string_view kAuthorization = "Authorization: ";
    const std::size_t pathStart = sent.url.find('/', sent.url.find("//") + 2);
    service::Request request{.method = sent.method == engine::HttpMethod::Post ? "POST" : "GET",
                             .target = pathStart == std::string::npos ? "/" : sent.url.substr(pathStart),
                             .body = sent.body};
    for (const std::string& header : sent.headers) {
        if (header.starts_with(kAuthorization)) request.authorization = header.substr(kAuthorization.size());
    }
    return request;
}

}  // namespace

/// The HTTP client may keep its transport for longer than the services last.
class LocalServices::Wire : public engine::HttpTransport {
public:
    explicit Wire(LocalServices* services) : services(services) {}

    void start(engine::HttpRequest request, const engine::HttpOptions& options,
               Completion complete) override {
        // The services' destructor clears the pointer, so a client that still holds this wire gets
        // a failure instead of reaching a destroyed object.
        if (!services) return complete(noReply());
        services->carry({std::move(request), options}, std::move(complete));
    }

    LocalServices* services;
};

struct LocalServices::Transfer {
    void finish(engine::HttpResponse response) {
        // Emptied before the call, so the completion runs at most once. A late answer to a
        // transfer that has timed out does nothing.
        if (complete) std::exchange(complete, nullptr)(std::move(response));
    }

    void deliverIfDue() {
        if (answer && base::now() >= answerDue) finish(*answer);
    }

    SentRequest request;
    Mishap mishap;
    engine::HttpTransport::Completion complete;  ///< Empty once it has been called.
    double sentAt = base::now();
    bool hasArrived = false;
    std::optional<engine::HttpResponse> answer;
    double answerDue = 0;
};

LocalServices::LocalServices(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)), wire_(std::make_shared<Wire>(this)) {
    // `ownFolder_` is declared before `services_`, so the folder object outlives the services that
    // work in it.
    if (dataFolder_.empty()) dataFolder_ = ownFolder_.emplace().path();
    base::Diagnostics::setEnabled(false);  // Or the robots' arranger would drown a test's own output.
    start();
    plugIn();
}

LocalServices::~LocalServices() {
    wire_->services = nullptr;
    base::Diagnostics::setEnabled(hadDiagnostics_);
}

void LocalServices::plugIn() {
    engine::HttpClient::getInstance().setTransport(wire_);
}

void LocalServices::step() {
    if (isDown()) return;
    services_->tick();
    // A `carry` during this loop appends to the list, which leaves its iterators valid. Finished
    // transfers are erased only after the loop, for the same reason.
    for (const auto& transfer : transfers_) proceed(transfer);
    for (RemotePlayer* player : players_) player->step();
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->complete; });
}

void LocalServices::restart(Ending ending) {
    goDown(ending);
    comeBack();
}

void LocalServices::goDown(Ending ending) {
    if (ending == Ending::Stop) services_->stop();
    // The list is emptied before any completion runs, so that one which sends again cannot disturb
    // the loop.
    for (const auto& transfer : std::exchange(transfers_, {})) transfer->finish(noReply());
    services_.reset();
}

void LocalServices::comeBack() {
    start();
}

std::vector<SentRequest> LocalServices::requests(std::string_view path) const {
    std::vector<SentRequest> found;
    for (const SentRequest& request : sent_) {
        // The default empty path is the end of every URL, so it selects all requests.
        if (request.url.ends_with(path)) found.push_back(request);
    }
    return found;
}

service::Chips LocalServices::balanceOf(service::UserId user) {
    // Opens the stored data directly, without going through `services_`.
    service::Database database = service::openDatabase(dataFolder());
    return service::Accounts(database).get(user).balance;
}

void LocalServices::setBalance(service::UserId id, service::Chips balance) {
    service::Database database = service::openDatabase(dataFolder());
    service::Accounts accounts(database);
    const service::User user = accounts.get(id);
    const std::string token = accounts.issueToken(id);

    // Through the services, so that a seat follows the account.
    const base::JsonObject raise = base::JsonObject().add("amount", balance - user.balance);
    // Raising posts the difference and lowering posts the new total: from 3000 to 5000 sends an
    // amount of 2000, from 3000 to 1000 sends a balance of 1000. The portrait and occupation go
    // along with their present values.
    const base::JsonObject lower =
        service::portraitDocument(user.portrait).add("occupation", user.occupation).add("balance", balance);
    const Answer answer = balance > user.balance ? post("users/add-chips", raise.text(), token)
                                                 : post("users", lower.text(), token);
    // The fallback of -1 makes an answer without a balance fail the check.
    EXPECT_EQ(answer["balance"].asInt64(-1), balance);
}

void LocalServices::send(std::string_view path, std::string body, const std::string& token,
                         const service::Reply& reply, std::string peer) {
    if (isDown()) return reply({.status = 0});
    services_->handle({.target = "/api/v1/" + std::string(path),
                       .authorization = "Bearer " + token,
                       .body = std::move(body),
                       .peer = std::move(peer)},
                      reply);
}

LocalServices::Answer LocalServices::post(std::string_view path, std::string body, const std::string& token,
                                          std::string peer) {
    // Shared because the reply may come after this has returned, as for a long-poll; the caller
    // then sees status 0.
    const auto response = std::make_shared<service::Response>(service::Response{.status = 0});
    send(
        path, std::move(body), token, [response](service::Response given) { *response = std::move(given); },
        std::move(peer));
    return {response->status, base::JsonDocument::parse(response->body).value()};
}

void LocalServices::start() {
    // Runs the work and then its follow-up on the calling thread, before returning.
    const auto inPlace = [](const auto& work, const auto& done) {
        work();
        done();
    };
    services_.emplace(dataFolder(), dealer_, inPlace, kCheapHashing);
}

void LocalServices::carry(SentRequest request, engine::HttpTransport::Completion complete) {
    // Recorded before the check, so `requests` also lists what was sent while the services were
    // down.
    sent_.push_back(request);
    if (isDown()) return complete(noReply());
    Mishap mishap = takeMishap(request.url);
    proceed(
        transfers_.emplace_back(new Transfer{std::move(request), std::move(mishap), std::move(complete)}));
}

// Moves a transfer as far as the clock allows. With a delay of 2 and a time-out of 10 the request
// arrives at age 2; with a delay of 10 it never arrives and fails at age 10. An answer that is due
// is delivered before the time-out is checked, so it wins when both fall in the same step.
void LocalServices::proceed(const std::shared_ptr<Transfer>& transfer) {
    const Mishap& mishap = transfer->mishap;
    const double age = base::now() - transfer->sentAt;
    const double timeout = transfer->request.readTimeout;

    if (!transfer->hasArrived && age >= mishap.delay && mishap.delay < timeout) {
        // Set before the request is handed over, so that no later pass hands it over again.
        transfer->hasArrived = true;
        if (mishap.answer && !mishap.reachesServices) return transfer->finish(*mishap.answer);
        // The callback owns a share of the transfer, since the answer may come after the transfer
        // has left the list.
        services_->handle(toServiceRequest(transfer->request), [transfer](service::Response response) {
            if (transfer->mishap.garble) transfer->mishap.garble(response.body);
            // A mishap's own answer is used as it stands; garbling touches only the services'
            // body.
            transfer->answer =
                transfer->mishap.answer.value_or(reply(std::move(response.body), response.status));
            transfer->answerDue = base::now() + transfer->mishap.answerDelay;
            transfer->deliverIfDue();
        });
    }
    transfer->deliverIfDue();
    if (age >= timeout) transfer->finish({.error = "The request timed out"});
}

// The list has the newest mishap first, and one that is used up is passed over for an older match.
// With `times` at 2 it befalls two requests, and the third falls through. Without a match the
// default mishap lets the request pass unchanged and undelayed.
Mishap LocalServices::takeMishap(const std::string& url) {
    for (auto& [path, mishap] : mishaps_) {
        if (!url.ends_with(path) || mishap.times == 0) continue;
        --mishap.times;
        return mishap;
    }
    return {};
}

}  // namespace support
