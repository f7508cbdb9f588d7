/*
 * Keeps process-wide application state in file-scope variables: the two folder overrides and the
 * link opener share one mutex, while quit, focus and frame rate are separate atomics. The folder
 * getters prefer an override and otherwise work the path out from the environment at each call, so
 * nothing computed is cached. A link must pass CheckUrl before it reaches an opener, which is
 * either the installed one or a freshly spawned xdg-open.
 */
#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"

extern char** environ;

namespace Engine {
namespace {
// Guards the two path overrides and urlOpener. It is not recursive, so code holding it must not
// call another function here that locks it.
std::mutex stateMutex;
std::optional<std::filesystem::path> dataPathOverride;
std::optional<std::filesystem::path> cachePathOverride;
std::function<UrlError(const std::string&)> urlOpener;
std::atomic<bool> quitRequested{false};
std::atomic<int> frameRateTarget{-1};
std::atomic<bool> focused{true};

// An empty result means only that the process started; what xdg-open then does with the link is
// not reported back.
UrlError SpawnOpener(const std::string& url) {
    // posix_spawnp wants non-const char pointers, so the program name and the link are held in
    // local strings whose buffers can be handed over.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror is given that value and not errno.
    if (error != 0) {
        return std::string("cannot start xdg-open: ") + std::strerror(error);
    }
    // The opener returns quickly; reap it so it does not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return std::nullopt;
}
}  // namespace

std::filesystem::path Application::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME counts; when it is unset, empty or relative, HOME is tried
    // next.
    if (xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "lotrix";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "lotrix";
    }
    return std::filesystem::current_path() / "lotrix-data";
}

std::filesystem::path Application::persistentDataPath() {
    std::lock_guard lock(stateMutex);
    return dataPathOverride ? *dataPathOverride : DefaultDataPath();
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
    std::lock_guard lock(stateMutex);
    // An empty folder clears the override, so the environment decides again.
    if (folder.empty()) {
        dataPathOverride.reset();
    } else {
        dataPathOverride = std::move(folder);
    }
}

std::filesystem::path Application::temporaryCachePath() {
    {
        // This scope releases the lock before the last fallback calls persistentDataPath, which
        // takes the same mutex and would otherwise deadlock.
        std::lock_guard lock(stateMutex);
        if (cachePathOverride) {
            return *cachePathOverride;
        }
    }
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "lotrix";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".cache" / "lotrix";
    }
    return persistentDataPath() / "cache";
}

void Application::SetTemporaryCachePath(std::filesystem::path folder) {
    std::lock_guard lock(stateMutex);
    if (folder.empty()) {
        cachePathOverride.reset();
    } else {
        cachePathOverride = std::move(folder);
    }
}

// Options apply as they are met: the last folder given wins, and one applied earlier stays in
// force even if a later option makes this return false.
bool Application::ApplyCommandLine(int argc, const char* const* argv) {
    const std::string_view option = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == option) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                Debug::LogError("--data-dir needs a folder");
                return false;
            }
            SetPersistentDataPath(argv[i + 1]);
            ++i;
        } else if (arg.starts_with("--data-dir=")) {
            // The extra 1 drops the equals sign: "--data-dir=/tmp/x" loses 11 characters and
            // leaves "/tmp/x".
            const std::string_view folder = arg.substr(option.size() + 1);
            if (folder.empty()) {
                Debug::LogError("--data-dir needs a folder");
                return false;
            }
            SetPersistentDataPath(std::filesystem::path(folder));
        }
    }
    return true;
}

std::string Application::identifier() {
    return LOTRIX_APP_ID;
}
std::string Application::version() {
    return LOTRIX_APP_VERSION;
}

UrlError Application::CheckUrl(std::string_view url) {
    if (url.empty()) {
        return std::string("empty link");
    }
    for (const char c : url) {
        // Without the cast, bytes of 0x80 and above would be negative where char is signed and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') {
            return "refused link with blank or control characters: " + std::string(url);
        }
    }
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return "refused link without a scheme: " + std::string(url);
    }
    // Schemes are case-insensitive, so "HTTPS" is lowered to "https" before the comparison.
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "market") {
        return "refused link with scheme '" + scheme + "': " + std::string(url);
    }
    return std::nullopt;
}

UrlError Application::OpenURL(std::string_view url) {
    if (UrlError refused = CheckUrl(url)) {
        return refused;
    }
    std::function<UrlError(const std::string&)> opener;
    {
        // The opener is copied under the lock and called after its release, so it may itself use
        // Application functions that lock.
        std::lock_guard lock(stateMutex);
        opener = urlOpener;
    }
    return opener ? opener(std::string(url)) : SpawnOpener(std::string(url));
}

void Application::SetUrlOpener(std::function<UrlError(const std::string&)> opener) {
    std::lock_guard lock(stateMutex);
    urlOpener = std::move(opener);
}

bool Application::isFocused() {
    return focused.load();
}
void Application::SetFocused(bool value) {
    focused.store(value);
}

void Application::Quit() {
    quitRequested.store(true);
}
bool Application::isQuitRequested() {
    return quitRequested.load();
}
void Application::ClearQuitRequest() {
    quitRequested.store(false);
}

int Application::targetFrameRate() {
    return frameRateTarget.load();
}
void Application::SetTargetFrameRate(int value) {
    frameRateTarget.store(value);
}

Event<>& Application::lowMemory() {
    // Constructed on the first call, so subscribers need not care about static initialisation
    // order between source files.
    static Event<> event;
    return event;
}

}  // namespace Engine
