#pragma once

#include <cassert>
#include <string_view>
#include <vector>

// The field list of a saved record, written once. A record names its saved fields in declaration
// order with LOTRIX_RECORD_FIELDS(_coin, _gem); the one visitor that the JSON writer and reader
// both walk then sees the same names in the same order, so the keys in a save file cannot drift
// from the fields. This header is light on purpose: records include it without pulling in the
// JSON library.

namespace Engine::Json::Detail {

// Splits "_coin, _gem" into {"_coin", "_gem"}. The views point into the literal.
std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visitor, const std::vector<std::string_view>& names, Fields&... fields) {
    assert(names.size() == sizeof...(Fields));
    std::size_t index = 0;
    (visitor(names[index++], fields), ...);
}

}  // namespace Engine::Json::Detail

// Declares the saved fields of a record, in declaration order, under their own names. A record
// whose keys differ from its field names writes VisitFields by hand instead:
//   template <class V> void VisitFields(V& v) { v("_coin", _coin); }
#define LOTRIX_RECORD_FIELDS(...)                                                              \
    template <class LotrixVisitor>                                                             \
    void VisitFields(LotrixVisitor& lotrixVisitor) {                                           \
        static const auto lotrixNames = ::Engine::Json::Detail::SplitFieldNames(#__VA_ARGS__); \
        ::Engine::Json::Detail::VisitNamed(lotrixVisitor, lotrixNames, __VA_ARGS__);           \
    }                                                                                          \
    template <class LotrixVisitor>                                                             \
    void VisitFields(LotrixVisitor& lotrixVisitor) const {                                     \
        static const auto lotrixNames = ::Engine::Json::Detail::SplitFieldNames(#__VA_ARGS__); \
        ::Engine::Json::Detail::VisitNamed(lotrixVisitor, lotrixNames, __VA_ARGS__);           \
    }
