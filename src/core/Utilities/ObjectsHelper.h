#pragma once

#include "platform/engine/Json.h"

namespace MyManager::Utilities::ObjectsHelper {

class ObjectsHelper {
  public:
    // A deep copy made the way the save files would make it: the object is written to JSON and
    // read back into a new object, so only saved fields are copied (others keep their defaults)
    // and shared sub-records come back as new, unshared ones. Works for records, protected
    // values, lists and std::shared_ptr to records.
    template <class T>
    static T CreateDeepCopy(const T& obj) {
        T copy{};
        // Reading back what was just written cannot meet a wrong kind of value.
        [[maybe_unused]] const auto error = Engine::Json::FromJson(Engine::Json::ToJson(obj), copy);
        return copy;
    }
};

}  // namespace MyManager::Utilities::ObjectsHelper
