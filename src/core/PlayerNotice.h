#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace MyManager::PlayerNotice {

// Things the player must be told in plain words (a save that could not be read, progress that
// will not be kept). Any layer posts here; the notification popup shows them, oldest first,
// and takes those posted before it existed from Pending(). Each notice is also logged as a
// warning, so that a run without a screen still says it.
void Post(std::string_view text);

// Notices not yet taken, oldest first; taking them empties the list.
std::vector<std::string> TakePending();

// Raised on the posting thread for every notice, after it joined the pending list.
Engine::Event<const std::string&>& OnPosted();

}  // namespace MyManager::PlayerNotice
