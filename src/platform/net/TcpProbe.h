#pragma once

#include <chrono>
#include <string>

namespace Net {

// A reachability probe: a TCP connection attempt to a numeric address, made without blocking.
// The caller polls it once per frame; the probe needs no privileges and sends no data.
class TcpProbe {
  public:
    enum class State { Idle, Pending, Answered, Failed };

    TcpProbe() = default;
    ~TcpProbe();
    TcpProbe(const TcpProbe&) = delete;
    TcpProbe& operator=(const TcpProbe&) = delete;
    TcpProbe(TcpProbe&& other) noexcept;
    TcpProbe& operator=(TcpProbe&& other) noexcept;

    // Starts connecting to "host" or "host:port" (IPv4 "1.2.3.4:53" or IPv6 "[::1]:53"); the
    // port defaults to 53. Failed at once, with `error()` set, for an address that is not a
    // numeric one or a connection that is refused straight away.
    State Start(const std::string& address, int defaultPort = 53);
    // Looks (without waiting) whether the connection has been made or refused.
    State Poll();
    // Closes the attempt; the probe can be started again.
    void Release();

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    // Milliseconds from Start to the answer (or to now while pending).
    int ElapsedMs() const;

  private:
    State Fail(std::string why);

    int fd_ = -1;
    State state_ = State::Idle;
    std::string error_;
    std::chrono::steady_clock::time_point started_{};
    std::chrono::steady_clock::time_point answered_{};
};

}  // namespace Net
