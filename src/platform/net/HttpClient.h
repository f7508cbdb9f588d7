#pragma once

#include "platform/net/HttpCall.h"
#include "platform/net/HttpRequest.h"

namespace Net {

// The game's HTTP client (libcurl). Every request runs on one network thread shared by all
// requests, so a host that hangs never holds a frame; the response arrives through the task of
// the returned call, whose continuations run on the main thread.
class HttpClient {
  public:
    static HttpCall Send(HttpRequest request);
    // Requests on the network thread right now (waiting, connecting or transferring).
    static int ActiveCount();
    // Cancels every request and stops the network thread (it starts again on the next Send).
    static void Shutdown();
};

}  // namespace Net
