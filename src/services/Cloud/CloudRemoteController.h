#pragma once

namespace MyManager::Plugin::Cloud {

// Turns the remote text under "Cloud_Remote_Data" into the live remote configuration record.
class CloudRemoteController {
  public:
    // Empty text changes nothing; text that is not a JSON object is logged and the last good
    // record stays; otherwise the record read from it replaces the live one and is saved.
    static void Update_GameRemoteData();
};

}  // namespace MyManager::Plugin::Cloud
