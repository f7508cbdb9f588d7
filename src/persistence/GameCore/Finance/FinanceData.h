#pragma once

#include <memory>

#include "persistence/GameCore/Finance/FinanceElementData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Finance {

// The currency sub-record of the core save: one balance per currency kind. A new record has no
// elements; the currency manager fills them at start.
class FinanceData {
  public:
    using Element = std::shared_ptr<FinanceElementData>;

    int _version = 0;
    Element _coin;
    Element _gold;
    Element _gem;
    Element _ruby;
    Element _dinamond;
    Element _cash;

    // The currency manager's live record (null before it has started).
    static std::shared_ptr<FinanceData> Instance();

    int Version() const { return _version; }
    void SetVersion(int value) { _version = value; }
    const Element& Coin() const { return _coin; }
    const Element& Gold() const { return _gold; }
    const Element& Gem() const { return _gem; }
    const Element& Ruby() const { return _ruby; }
    const Element& Dinamond() const { return _dinamond; }
    const Element& Cash() const { return _cash; }

    // The element field of a currency kind; null for a value outside the six kinds.
    Element* ElementOf(FinanceType type);

    LOTRIX_RECORD_FIELDS(_version, _coin, _gold, _gem, _ruby, _dinamond, _cash)
};

}  // namespace MyManager::GameCore::Finance
