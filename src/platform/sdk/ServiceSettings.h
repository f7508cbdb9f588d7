#pragma once

#include <string>
#include <vector>

namespace Sdk {

// Where the game's online services live. Every host, address and key is a setting: the values
// below are the defaults, and "services.json" in the data folder may replace any of them
// (unknown keys and values of the wrong kind are logged and ignored). Keys are never built into
// the game: a service whose key is empty is skipped.
struct ServiceSettings {
    // Reachability: numeric "address:port" hosts, probed with a TCP connection (public DNS
    // resolvers answer on port 53).
    std::vector<std::string> internetHosts = {"8.8.8.8:53", "1.1.1.1:53", "9.9.9.9:53"};
    // Any HTTPS server whose answers carry a standard "Date" header.
    std::string timeUrl = "https://www.google.com/";
    // Country look-up services, asked in this order: B, A, C.
    std::string ipstackUrl = "https://api.ipstack.com/check";
    std::string ipstackKey;
    std::string ipinfoUrl = "https://ipinfo.io/";
    std::string ipinfoToken;
    std::string ipapiUrl = "http://ip-api.com/json";
    // Remote configuration: a JSON document fetched from this address; when empty, the file
    // "remote-config.json" in the data folder.
    std::string remoteConfigUrl;
    double remoteConfigTimeoutSeconds = 5.0;
    // Analytics batches are posted here when set; otherwise events stay in "events.jsonl".
    std::string analyticsUploadUrl;
    // How the cloud start-up ends on this desktop: "ready", "failed" or "slow" (ready after
    // cloudSlowSeconds).
    std::string cloudOutcome = "ready";
    double cloudSlowSeconds = 10.0;

    static constexpr const char* kFileName = "services.json";

    // The settings of the current data folder (read once per folder, over the base), or those
    // set by Set.
    static const ServiceSettings& Current();
    // What the file's values go over: the defaults above unless replaced (an offline run, the
    // tests' guard that keeps every request on this computer).
    static ServiceSettings Base();
    static void SetBase(const ServiceSettings& base);
    // No host and no address at all: every check and request fails at once, contacting no one.
    static ServiceSettings Offline();
    // Replaces the settings until Reset (tests, a launcher).
    static void Set(const ServiceSettings& settings);
    // Forgets what was read or set; the next Current reads the file again.
    static void Reset();
};

}  // namespace Sdk
