/*
 * Tests whether a TCP port answers, without blocking the caller. Start parses a numeric address
 * and begins a non-blocking connect; Poll is then called repeatedly until the state is no longer
 * Pending. The object owns its socket: a failure closes it at once, while an answered probe keeps
 * it until Release, which runs on destruction, on a new Start and on being assigned to. No time
 * limit is set here, so the caller decides when to give up, for which ElapsedMs can serve.
 */
#include "platform/net/TcpProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Net {
namespace {

// Splits "host:port", "[v6]:port" or a bare host; false for a port that is not a number.
bool SplitAddress(const std::string& address, int defaultPort, std::string& host, int& port) {
    // Stands when the address names no port.
    port = defaultPort;
    std::string rest;
    if (!address.empty() && address.front() == '[') {
        const std::size_t close = address.find(']');
        if (close == std::string::npos) {
            return false;
        }
        host = address.substr(1, close - 1);
        rest = address.substr(close + 1);
    } else {
        // Exactly one colon separates host and port, so "h:80" splits into "h" and ":80". With two
        // or more the whole text is a bare v6 host.
        const std::size_t colon = address.find(':');
        const bool single =
            colon != std::string::npos && address.find(':', colon + 1) == std::string::npos;
        host = single ? address.substr(0, colon) : address;
        rest = single ? address.substr(colon) : "";
    }
    if (rest.empty()) {
        return true;
    }
    // A colon and one to five digits: the value stays at or below 99999, which cannot overflow an
    // int, and the last check then limits it to 1 to 65535.
    if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) {
        return false;
    }
    port = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') {
            return false;
        }
        port = port * 10 + (rest[i] - '0');
    }
    return port > 0 && port < 65536;
}

}  // namespace

TcpProbe::~TcpProbe() {
    Release();
}

// The assignment releases this object's own socket first, so fd_ must already start out negative
// here.
TcpProbe::TcpProbe(TcpProbe&& other) noexcept {
    *this = std::move(other);
}

TcpProbe& TcpProbe::operator=(TcpProbe&& other) noexcept {
    if (this != &other) {
        Release();
        // The source gives up the descriptor, so only one of the two objects will close it.
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Idle);
        error_ = std::move(other.error_);
        started_ = other.started_;
        answered_ = other.answered_;
    }
    return *this;
}

void TcpProbe::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    state_ = State::Idle;
}

// Closes the socket, stops the clock and returns Failed, so that callers can end with it in one
// statement.
TcpProbe::State TcpProbe::Fail(std::string why) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    error_ = std::move(why);
    answered_ = std::chrono::steady_clock::now();
    state_ = State::Failed;
    return state_;
}

TcpProbe::State TcpProbe::Start(const std::string& address, int defaultPort) {
    // Drops any earlier attempt, which lets one probe be used again.
    Release();
    error_.clear();
    started_ = std::chrono::steady_clock::now();
    std::string host;
    int port = 0;
    if (!SplitAddress(address, defaultPort, host, port)) {
        return Fail("not an address with a port: '" + address + "'");
    }
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Numeric only: a name would need a blocking look-up.
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        return Fail("not a numeric address: '" + host + "'");
    }
    fd_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        ::freeaddrinfo(found);
        return Fail(std::string("no socket: ") + std::strerror(errno));
    }
    const int result = ::connect(fd_, found->ai_addr, found->ai_addrlen);
    // errno is saved at once, because freeing the address list may change it.
    const int code = errno;
    ::freeaddrinfo(found);
    state_ = State::Pending;
    // A connect can succeed immediately; the usual result for a non-blocking socket is
    // EINPROGRESS, which leaves the probe Pending.
    if (result == 0) {
        answered_ = std::chrono::steady_clock::now();
        state_ = State::Answered;
    } else if (code != EINPROGRESS) {
        return Fail(address + ": " + std::strerror(code));
    }
    return state_;
}

TcpProbe::State TcpProbe::Poll() {
    if (state_ != State::Pending) {
        return state_;
    }
    pollfd entry{fd_, POLLOUT, 0};
    // A zero time-out makes this a quick look. The socket becomes writable when the connect has
    // ended, whether well or badly.
    if (::poll(&entry, 1, 0) <= 0) {
        return state_;
    }
    // SO_ERROR tells the two apart: 0 means connected, while a refused connection gives its error
    // code here.
    int code = 0;
    socklen_t length = sizeof code;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &code, &length);
    if (code != 0) {
        return Fail(std::strerror(code));
    }
    answered_ = std::chrono::steady_clock::now();
    state_ = State::Answered;
    return state_;
}

int TcpProbe::ElapsedMs() const {
    // The time runs on while idle or pending and is frozen afterwards: a probe answered after 35
    // ms keeps saying 35.
    const auto end = state_ == State::Pending || state_ == State::Idle
                         ? std::chrono::steady_clock::now()
                         : answered_;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(end - started_).count());
}

}  // namespace Net
