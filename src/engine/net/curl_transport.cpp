/*
 * Carries out HTTP requests with libcurl's multi interface on one thread. `start` wraps a request
 * in a `Transfer` and leaves it in a locked list; the thread moves it into its own map, drives it,
 * and calls its completion with the answer or the reason for failure. Transfers hold the request
 * and the growing answer, because curl works with pointers into them. Those still running when the
 * transport is destroyed end without a completion.
 */
#include "engine/net/curl_transport.h"

#include <curl/curl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "base/format.h"
#include "base/log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Only an upper bound on one sleep: network activity, curl's own timers and `curl_multi_wakeup`
// end it sooner.
constexpr int kLongestPollMilliseconds = 60'000;

long milliseconds(double seconds) {
    // 2.5 seconds become 2500, while 0.0002 would round to 0 and is raised to 1.
    return std::max(1L, std::lround(seconds * 1000));  // Zero would mean no limit.
}

/// The hosts the user exempts from his proxy, and this machine, which a proxy cannot reach.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    // Curl takes the asterisk as "every host" only when it is the whole list, so it must not be
    // joined to the names below.
    if (chosen && std::string_view(chosen) == "*") return chosen;
    return base::format("localhost,127.0.0.1,::1,%s", chosen ? chosen : "");
}

/// One part of an address, or of `relative` taken from it; empty when it has none or is no address.
std::string partOfUrl(const std::string& url, CURLUPart which, const std::string& relative = {}) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    // Setting a second address on the same handle resolves it against the first, as a browser does
    // with a link. If the first was invalid, a relative one has no base and fails here.
    if (!relative.empty() && curl_url_set(parsed.get(), CURLUPART_URL, relative.c_str(), 0) != CURLUE_OK)
        return {};
    if (curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) return {};
    // Curl allocates the part, so it must be released with `curl_free` after the copy into the
    // returned string.
    const std::unique_ptr<char, void (*)(void*)> owned(part, curl_free);
    return part;
}

bool sameLetter(char one, char other) {
    // `tolower` is undefined for negative values, which a plain `char` above 127 may have, hence
    // the casts.
    return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
}

// Header lines arrive from curl with their line ending, which would otherwise become part of the
// address.
std::string trimmed(std::string_view text) {
    const auto isBlank = [](char letter) {
        return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
    };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

/// A line break inside a header would let its value add headers, or a whole request.
bool hasBrokenHeader(const HttpRequest& request) {
    return std::ranges::any_of(
        request.headers, [](const std::string& line) { return line.find_first_of("\r\n") != line.npos; });
}

/// Logs the host only: a whole address may hold a secret, and would make every line a new one.
HttpResponse failure(const std::string& url, std::string_view reason) {
    base::logErrorOnce("http",
                       base::format("request to \"%s\" failed: %s", partOfUrl(url, CURLUPART_HOST), reason));
    return {.error = std::string(reason)};
}

/// One request, and as much of its answer as has arrived.
class Transfer {
public:
    // The request is moved into its member before curl is told of it, since the options point into
    // that member. Curl also gets `this` for its callbacks, so the object must stay at one
    // address; it is kept behind a `unique_ptr` and cannot be copied.
    Transfer(HttpRequest request, const HttpOptions& options, HttpTransport::Completion complete)
        : request_(std::move(request)), complete_(std::move(complete)) {
        describeRequest();
        applyOptions(options);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
        set(CURLOPT_HEADERDATA, this);
    }
    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_; }

    // Each path calls the completion once. Both callbacks below stop a transfer with the same curl
    // code, so `lowered_` tells a refused redirect from an answer that is too long. Any status
    // that the server sends counts as success here, 404 included; judging it is left to the
    // caller.
    void finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR && lowered_)
            return complete_(failure(request_.url, "A redirect would leave https for http"));
        if (result == CURLE_WRITE_ERROR) return complete_(failure(request_.url, "The answer is too long"));
        if (result != CURLE_OK) return complete_(failure(request_.url, curl_easy_strerror(result)));
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        complete_({.succeeded = true, .status = static_cast<int>(status), .body = std::move(answer_)});
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }

    void describeRequest() {
        set(CURLOPT_URL, request_.url.c_str());
        // Appending returns the head of the list, which is new for the first line.
        for (const std::string& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        // The size is given explicitly, so a body may contain zero bytes. `CURLOPT_POSTFIELDS`
        // does not copy: the body has to stay unchanged in `request_` until the transfer is over.
        if (request_.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    // `CURLOPT_TIMEOUT_MS` limits the whole transfer, connecting included, so `readTimeout` is not
    // the time allowed for a single read.
    void applyOptions(const HttpOptions& options) {
        set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, milliseconds(options.readTimeout));
        if (!options.trustedCertificate.empty()) {
            // The file takes the place of the system's bundle, whose certificates are in its folder too.
            set(CURLOPT_CAINFO, options.trustedCertificate.c_str());
            set(CURLOPT_CAPATH, X509_get_default_cert_dir());
        }
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that is no longer wanted.
    }

    /// Stops a redirect from https to http, at any step, before anything is sent in the clear.
    static std::size_t receiveHeader(char* bytes, std::size_t, std::size_t count, void* data) {
        // Curl always passes 1 as the element size, so `count` is the length in bytes. Returning 0
        // for a line that is not empty makes curl give up with `CURLE_WRITE_ERROR`, before it
        // follows the redirect.
        auto& transfer = *static_cast<Transfer*>(data);
        transfer.lowered_ = transfer.lowersToHttp({bytes, count});
        return transfer.lowered_ ? 0 : count;
    }

    // True for a 3xx answer from an https address whose target is http. A target of "/next" takes
    // over https and passes, and so does a `Location` header on a 200. Header names match in
    // either case.
    bool lowersToHttp(std::string_view line) const {
        constexpr std::string_view kName = "location:";
        if (line.size() < kName.size() ||
            !std::ranges::equal(line.substr(0, kName.size()), kName, sameLetter))
            return false;
        long status = 0;
        const char* current = nullptr;
        // The status line comes before the headers, so this is already the status of the answer
        // being read. The effective address is that of the current step, which lets each step of a
        // chain be judged by itself.
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &current);
        if (status / 100 != 3 || !current || partOfUrl(current, CURLUPART_SCHEME) != "https") return false;
        const std::string target = trimmed(line.substr(kName.size()));
        return partOfUrl(current, CURLUPART_SCHEME, target) == "http";
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& answer = static_cast<Transfer*>(transfer)->answer_;
        // Checked before appending, so the stored answer never exceeds the limit; one of exactly
        // 16 MiB still passes.
        if (answer.size() + count > kMostHttpBodyBytes) return CURL_WRITEFUNC_ERROR;
        answer.append(bytes, count);
        return count;
    }

    const HttpRequest request_;
    const HttpTransport::Completion complete_;
    CURL* const handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string answer_;
    bool lowered_ = false;
};

// Splits its members between two sides: `arriving_` is shared under the mutex, while `running_`
// belongs to the thread until that is joined. Of the multi functions, other threads call only
// `curl_multi_wakeup` while it runs, the one that curl allows from any thread.
class CurlTransport final : public HttpTransport {
public:
    /// The thread starts last, once every member that it uses exists.
    explicit CurlTransport(long connectionsPerHost) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
        thread_ = std::thread(&CurlTransport::run, this);
    }

    ~CurlTransport() override {
        // The flag must be set before the wake-up, or the thread could see it unset and sleep
        // again. After the join nothing else uses `running_`, so it is read without a lock. The
        // handles leave the multi handle before that is freed, and are themselves freed with the
        // map afterwards.
        ending_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void start(HttpRequest request, const HttpOptions& options, Completion complete) override {
        // This refusal completes at once on the caller's thread; other outcomes are reported from
        // the transfer thread.
        if (hasBrokenHeader(request)) return complete(failure(request.url, "A header holds a line break"));
        // Built before the lock is taken, so the transfer thread is not held up by the setting of
        // options.
        auto transfer = std::make_unique<Transfer>(std::move(request), options, std::move(complete));
        const std::lock_guard lock(mutex_);
        arriving_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    void run() {
        while (!ending_) {
            admitArrivals();
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            finishCompleted();
            // A wake-up that comes while nobody polls is remembered by curl and ends the next poll
            // at once. A request arriving after `admitArrivals` therefore does not wait out the
            // sleep.
            curl_multi_poll(multi_, nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
    }

    void admitArrivals() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : arriving_) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                // From here the map owns the transfer, keyed by the handle under which curl will
                // report its end.
                running_.emplace(handle, std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
        arriving_.clear();
    }

    void finishCompleted() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            // Taking the entry out keeps the transfer alive until the end of this round: it is
            // finished, then removed from the multi handle, and only then destroyed. The message
            // is read before the removal, which makes its pointer invalid.
            const auto entry = running_.extract(message->easy_handle);
            entry.mapped()->finish(message->data.result);
            curl_multi_remove_handle(multi_, entry.key());
        }
    }

    CURLM* const multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> arriving_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;  ///< The thread's alone.
    // Atomic because the destroying thread writes it while the transfer thread reads it.
    std::atomic<bool> ending_ = false;
    std::thread thread_;
};

}  // namespace

std::shared_ptr<HttpTransport> makeCurlTransport(long connectionsPerHost) {
    // A static local runs curl's global set-up once, before the first transport exists, even if
    // several threads ask for one together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_shared<CurlTransport>(connectionsPerHost);
}

}  // namespace engine
