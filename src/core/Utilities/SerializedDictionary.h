#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/JsonFields.h"

namespace MyManager::Utilities::ObjectsHelper {

// A dictionary that is saved as two parallel lists, `_keyData` and `_valueData`, for JSON
// writers that do not write dictionaries. The entries enumerate in key order.
template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue> {
  public:
    // Refills both lists from the entries, in enumeration order. The JSON writer calls it.
    void OnBeforeSerialize() const {
        _keyData.clear();
        _valueData.clear();
        for (const auto& [key, value] : *this) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }

    // Refills the entries pair by pair from the lists, up to the shorter one; a repeated key
    // overwrites the earlier entry. The JSON reader calls it.
    void OnAfterDeserialize() {
        this->clear();
        const auto pairs = std::min(_keyData.size(), _valueData.size());
        for (std::size_t index = 0; index < pairs; ++index) {
            this->insert_or_assign(_keyData[index], _valueData[index]);
        }
    }

    // The lists are only a saving form of the entries, hence mutable: refilling them before a
    // write does not change the dictionary.
    mutable std::vector<TKey> _keyData;
    mutable std::vector<TValue> _valueData;

    LOTRIX_RECORD_FIELDS(_keyData, _valueData)
};

}  // namespace MyManager::Utilities::ObjectsHelper
