#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/CrashLog.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/sdk/AddressLoader.h"

namespace MyManager::GameCore {

// Descriptions loaded by address and kept: the first description loaded for an address stays
// until the cache is emptied. Loads complete on the main thread; the dictionary is locked
// because other threads read it. A load that ends after its cache is gone stores nothing but
// still hands the description to its callback.
template <class Info>
class DescriptionCache {
  public:
    using Callback = std::function<void(std::shared_ptr<Info>)>;
    // Makes a description from a content asset; null (or a throw) when the asset is not one.
    using Parse = std::function<std::shared_ptr<Info>(const Engine::Json::Value&)>;

    explicit DescriptionCache(Parse parse) : state_(std::make_shared<State>()) {
        state_->parse = std::move(parse);
    }

    // The cached description of a valid address, or null.
    std::shared_ptr<Info> Find(const std::string& address) const {
        if (!Sdk::AddressLoader::IsValidKey(address)) {
            return nullptr;
        }
        std::lock_guard lock(state_->mutex);
        const auto it = state_->infos.find(address);
        return it != state_->infos.end() ? it->second : nullptr;
    }

    // Loads one description; the task completes (never faults: a failed load is logged in debug
    // mode and the callback is not called) once it is done.
    Engine::Task<void> Load(const std::string& address, Callback action) {
        Engine::TaskCompletionSource<void> done;
        std::weak_ptr<State> weak = state_;
        Sdk::AddressLoader::LoadAssetAsync(address).ContinueWith(
            [weak, address, action, done](const Engine::Task<Engine::Json::Value>& task) mutable {
                std::shared_ptr<Info> info;
                const std::shared_ptr<State> state = weak.lock();
                try {
                    if (state) {
                        info = state->parse(task.Result());
                    }
                } catch (const std::exception& error) {
                    if (Engine::Debug::diagnosticsEnabled()) {
                        CrashLog::LogCrash_Exception(error);
                    }
                }
                if (info && state) {
                    std::lock_guard lock(state->mutex);
                    if (state->infos.emplace(address, info).second) {
                        state->references.push_back(address);
                    }
                }
                if (info && action) {
                    try {
                        action(info);
                    } catch (const std::exception& error) {
                        CrashLog::LogCrash_Exception(error);
                    }
                }
                done.SetResult();
            });
        return done.task();
    }

    // Releases every loaded asset and forgets the descriptions.
    void Unload() {
        std::lock_guard lock(state_->mutex);
        for (const std::string& address : state_->references) {
            Sdk::AddressLoader::Release(address);
        }
        state_->references.clear();
        state_->infos.clear();
    }

    // Forgets the descriptions without releasing anything (a fresh start).
    void Clear() {
        std::lock_guard lock(state_->mutex);
        state_->infos.clear();
        state_->references.clear();
    }

    std::map<std::string, std::shared_ptr<Info>> Infos() const {
        std::lock_guard lock(state_->mutex);
        return state_->infos;
    }

  private:
    struct State {
        mutable std::mutex mutex;
        std::map<std::string, std::shared_ptr<Info>> infos;
        std::vector<std::string> references;
        Parse parse;
    };
    std::shared_ptr<State> state_;
};

}  // namespace MyManager::GameCore
