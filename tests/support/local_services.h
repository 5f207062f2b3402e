#pragma once

#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/temporary_folder.h"
#include "service/services.h"
#include "support/scripted_peer.h"
#include "support/stacked_dealer.h"

namespace support {

class RemotePlayer;

/// The least that Argon2id accepts.
inline constexpr service::HashCost kCheapHashing{.passes = 1, .bytes = 8192};

/// What befalls the game's requests to one path.
struct Mishap {
    /// Given in place of the services' answer: `noReply()`, `reply("", 500)`, `reply("<html>")`...
    std::optional<engine::HttpResponse> answer;
    /// Whether the services act on the request although their answer is replaced.
    bool reachesServices = false;
    /// Seconds before the request goes on. Past the read time-out it fails then, and never arrives.
    double delay = 0;
    /// Seconds for which the services' answer is held up, so that later ones overtake it.
    double answerDelay = 0;
    /// Changes the body of the services' answer.
    std::function<void(std::string&)> garble;
    int times = std::numeric_limits<int>::max();
};

/// The real services in place of the network, without a socket or a thread. Make it after the `Sandbox`, and
/// call `step()` whenever the clock has moved. Answers reach the game with the next run of the main thread's
/// queue. Paths are picked by their end, as with `ScriptedPeer`.
class LocalServices {
public:
    struct Answer {
        base::Json operator[](std::string_view name) const { return document[name]; }
        base::Json root() const { return document.root(); }

        int status = 0;
        base::JsonDocument document;
    };

    /// Their data is in a temporary folder, unless one is given.
    explicit LocalServices(std::string dataFolder = {});
    ~LocalServices();

    /// Becomes the HTTP client's transport. Needed again only after the game has restarted.
    void plugIn();

    /// Runs what is due: delayed requests, the tables' timers, long-polls, the client's time-outs, and the
    /// moves of those who play along.
    void step();

    /// How the services end before they start again.
    enum class Ending {
        Kill,  ///< At once, as a kill would end them.
        Stop,  ///< Gracefully.
    };

    /// Ends the services and starts them on the same data. Requests under way fail.
    void restart(Ending ending = Ending::Kill);
    /// Ends the services. Until they `comeBack`, every request fails and their clocks stand still, as
    /// for a process that is not running.
    void goDown(Ending ending = Ending::Stop);
    /// Starts them on the same data.
    void comeBack();
    bool isDown() const { return !services_; }

    StackedDealer& dealer() { return dealer_; }
    /// Where "coupons.json" goes. Ends in a separator.
    const std::string& dataFolder() const { return dataFolder_; }

    /// The newest mishap that fits a request, and is not used up, befalls it.
    void befall(std::string_view path, Mishap mishap) { mishaps_.emplace_front(path, std::move(mishap)); }
    void fail(std::string_view path, int times = Mishap().times) {
        befall(path, {.answer = noReply(), .times = times});
    }
    void endMishaps() { mishaps_.clear(); }

    /// What the game has sent, oldest first.
    std::vector<SentRequest> requests(std::string_view path = {}) const;
    std::size_t count(std::string_view path = {}) const { return requests(path).size(); }
    void forgetRequests() { sent_.clear(); }

    /// Reads and sets any account's chips, behind the game's back.
    service::Chips balanceOf(service::UserId user);
    void setBalance(service::UserId user, service::Chips balance);

    /// Straight to the services, past every mishap. The path is the part after "/api/v1/"; `peer` is the
    /// caller's network address.
    void send(std::string_view path, std::string body, const std::string& token, const service::Reply& reply,
              std::string peer = {});
    /// The same for a request that is answered at once.
    Answer post(std::string_view path, std::string body = {}, const std::string& token = {},
                std::string peer = {});

private:
    friend class RemotePlayer;
    class Wire;
    struct Transfer;

    void start();
    void carry(SentRequest request, engine::HttpTransport::Completion complete);
    void proceed(const std::shared_ptr<Transfer>& transfer);
    Mishap takeMishap(const std::string& url);

    std::optional<base::TemporaryFolder> ownFolder_;
    std::string dataFolder_;
    StackedDealer dealer_;
    std::optional<service::Services> services_;
    std::shared_ptr<Wire> wire_;
    std::list<std::pair<std::string, Mishap>> mishaps_;
    std::list<std::shared_ptr<Transfer>> transfers_;
    std::vector<SentRequest> sent_;
    std::vector<RemotePlayer*> players_;
    bool hadDiagnostics_ = base::Diagnostics::enabled();
};

}  // namespace support
