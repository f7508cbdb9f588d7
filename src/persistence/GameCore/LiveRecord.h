#pragma once

#include <memory>

namespace MyManager::GameCore {

// The sub-record a domain manager is editing, for the record's own static `Instance()`. The
// manager hands its record down when it starts and takes it back when it goes, so a record never
// has to reach up to its manager. Only the manager that handed a record in can take it back.
template <class T>
class LiveRecord {
  public:
    static std::shared_ptr<T> Get() { return slot().record.lock(); }
    static void Set(const std::shared_ptr<T>& record, const void* owner) {
        slot() = {record, owner};
    }
    static void Release(const void* owner) {
        if (slot().owner == owner) {
            slot() = {};
        }
    }

  private:
    struct Slot {
        std::weak_ptr<T> record;
        const void* owner = nullptr;
    };
    static Slot& slot() {
        static Slot live;
        return live;
    }
};

}  // namespace MyManager::GameCore
