/*
 * Runs HTTP exchanges with libcurl's multi interface on one background thread. Send wraps a
 * request in a Transfer, queues it under a mutex and returns a call that shares its task and
 * cancel flag. The thread configures a curl handle for each queued transfer, drives them all
 * together, and passes each finished one to Finish, which words the error and completes the task.
 * Failures, cancellation and shutdown end the same way, with a response. The first Send starts the
 * thread, and Stop joins it.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Net {
namespace {

// One exchange from queue to completion. It is held by unique_ptr because curl keeps raw pointers
// to it and its buffers, so its address must not change while the handle is in use.
struct Transfer {
    HttpRequest request;
    Engine::TaskCompletionSource<HttpResponse> source;
    std::shared_ptr<std::atomic<bool>> cancelled;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle must have left the multi handle by now; Run removes it before calling Done.
    ~Transfer() {
        if (headerList) {
            curl_slist_free_all(headerList);
        }
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The chunk that would cross the limit is dropped whole: with a limit of 100 and 90 bytes
    // held, a chunk of 20 stops the transfer at 90.
    if (transfer->response.body.size() + bytes > transfer->request.maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->response.headers.clear();  // a new answer (after a redirect or a 100)
        return bytes;
    }
    const std::size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is skipped. The full byte count is
    // still returned, since a smaller one would make curl abort.
    if (colon == std::string::npos) {
        return bytes;
    }
    std::string value = line.substr(colon + 1);
    const std::size_t start = value.find_first_not_of(" \t");
    value = start == std::string::npos ? "" : value.substr(start);
    transfer->response.headers.emplace_back(line.substr(0, colon), std::move(value));
    return bytes;
}

// A non-zero return makes curl abort the transfer; this is how HttpCall::Cancel reaches a running
// exchange.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

void Configure(Transfer& t) {
    CURL* easy = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, r.maxRedirects);
    // Zero would mean no limit to curl, so very short times are raised to one millisecond: 0.0004
    // s becomes 0 and then 1.
    const long millis = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis);
    // Refuses a body whose announced length is over the limit; OnBody counts the bytes that really
    // arrive, for answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Lotrix");
    for (const auto& [name, value] : r.headers) {
        // The list must live as long as the transfer does, so Transfer owns it and frees it.
        t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
    }
    if (t.headerList) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    }
    if (r.method == "GET") {
        // A body set on a GET request is not sent.
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (r.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }
        // The explicit size lets a body contain zero bytes. curl does not copy the data given to
        // CURLOPT_POSTFIELDS, so request.body must stay unchanged until the exchange ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
    }
}

// What went wrong, in words; empty for a 2xx answer.
std::string ErrorOf(const Transfer& t, CURLcode code) {
    // The order matters: a cancel or an oversized body also makes curl return an error code, and
    // the specific reason must win over curl's general one.
    if (t.cancelled->load()) {
        return "cancelled";
    }
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "answer larger than " + std::to_string(t.request.maxBodyBytes) + " bytes";
    }
    if (code != CURLE_OK) {
        const std::string detail = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(code);
        return detail;
    }
    // With maxRedirects at 0 a redirect is not followed, so a 302 ends here as "HTTP 302".
    if (t.response.status < 200 || t.response.status >= 300) {
        return "HTTP " + std::to_string(t.response.status);
    }
    return "";
}

// Consumes the transfer and completes its task, whatever the outcome. A failed GET for a path /a
// with a query reads as the method, the address up to /a, then ": HTTP 404".
void Finish(std::unique_ptr<Transfer> t, CURLcode code) {
    if (t->easy) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
    }
    t->response.error = ErrorOf(*t, code);
    t->response.cancelled = t->cancelled->load();
    if (!t->response.error.empty()) {
        // The query is left out: it may hold a service key, and keys are never logged.
        const std::string where = t->request.url.substr(0, t->request.url.find('?'));
        std::string error = t->response.error;
        const std::size_t query = t->request.url.find('?');
        if (query != std::string::npos) {
            // curl's own message may quote the address too.
            for (std::size_t at; (at = error.find(t->request.url)) != std::string::npos;) {
                // The replacement has no question mark and so cannot contain the full address;
                // each pass shortens the text, and the loop ends.
                error.replace(at, t->request.url.size(), where);
            }
        }
        t->response.error = t->request.method + " " + where + ": " + error;
    }
    t->source.SetResult(std::move(t->response));
}

// Owns the worker thread and the multi handle. The mutex guards the queue, the stop flag and the
// count; the list of running transfers is local to Run and needs no lock.
class NetworkThread {
  public:
    static NetworkThread& Get() {
        static NetworkThread instance;
        return instance;
    }
    // Destroying a std::thread that is still joinable would terminate the process, so the
    // destructor stops it first.
    ~NetworkThread() { Stop(); }

    HttpCall Send(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->cancelled = std::make_shared<std::atomic<bool>>(false);
        // The call takes its task and flag before the transfer moves into the queue, where the
        // network thread may finish and destroy it.
        HttpCall call(transfer->source.task(), transfer->cancelled);
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            Start();
        }
        incoming_.push_back(std::move(transfer));
        ++active_;
        // Cuts short the wait in curl_multi_poll, so a new request need not sit out the rest of
        // the 50 ms.
        curl_multi_wakeup(multi_);
        return call;
    }

    int Active() {
        std::lock_guard lock(mutex_);
        return active_;
    }

    void Stop() {
        std::thread running;
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) {
                return;
            }
            stop_ = true;
            curl_multi_wakeup(multi_);
            // The thread is moved out so that the join happens without the mutex. Run locks it in
            // each round and in Done, so joining under the lock would deadlock.
            running = std::move(thread_);
        }
        running.join();
        std::lock_guard lock(mutex_);
        // Run uses the multi handle without the lock, so it may be freed only after the join.
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
        stop_ = false;
    }

  private:
    void Start() {
        static std::once_flag global;
        // curl's global set-up happens once per process; a thread started again after Stop does
        // not repeat it.
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> taken;
            bool stopping = false;
            {
                std::lock_guard lock(mutex_);
                taken.swap(incoming_);
                stopping = stop_;
            }
            // Newly queued transfers are set up even when stopping, so that the branch below
            // completes them with the others and no task is left waiting.
            for (auto& t : taken) {
                t->easy = curl_easy_init();
                if (!t->easy) {
                    Done(std::move(t), CURLE_FAILED_INIT);
                    continue;
                }
                Configure(*t);
                curl_multi_add_handle(multi_, t->easy);
                running.push_back(std::move(t));
            }
            if (stopping) {
                for (auto& t : running) {
                    // Setting the flag makes ErrorOf report "cancelled" and marks the response as
                    // cancelled.
                    t->cancelled->store(true);
                    curl_multi_remove_handle(multi_, t->easy);
                    Done(std::move(t), CURLE_ABORTED_BY_CALLBACK);
                }
                return;
            }
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                const auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) {
                    return t->easy == message->easy_handle;
                });
                // The result is read before the handle is removed, because curl's message does not
                // outlive that removal.
                const CURLcode code = message->data.result;
                curl_multi_remove_handle(multi_, message->easy_handle);
                if (it != running.end()) {
                    // Ownership is taken before the erase, which would otherwise destroy the
                    // transfer.
                    std::unique_ptr<Transfer> done = std::move(*it);
                    running.erase(it);
                    Done(std::move(done), code);
                }
            }
            // Cancelled calls are noticed at the next progress callback; waking often keeps
            // that quick.
            curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
        }
    }

    // The count drops after the task is completed, so ActiveCount can briefly include a request
    // whose response is already set. Finish runs without the lock.
    void Done(std::unique_ptr<Transfer> t, CURLcode code) {
        Finish(std::move(t), code);
        std::lock_guard lock(mutex_);
        --active_;
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    bool stop_ = false;
    int active_ = 0;
};

}  // namespace

HttpCall HttpClient::Send(HttpRequest request) {
    return NetworkThread::Get().Send(std::move(request));
}

int HttpClient::ActiveCount() {
    return NetworkThread::Get().Active();
}

void HttpClient::Shutdown() {
    NetworkThread::Get().Stop();
}

}  // namespace Net
