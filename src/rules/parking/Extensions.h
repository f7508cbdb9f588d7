/*
 * Small helpers for arrays and countdowns: two templates return an edited copy and leave the input
 * array untouched, and a range type counts down in a range-based for loop without storing its
 * values.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Gameplays::Lotrix::Extensions {

// A new array of every element but the one at idx, in their order.
template <typename T>
std::vector<T> ExceptElement(const std::vector<T>& arr, std::size_t idx) {
    std::vector<T> result;
    // The size is unsigned, so an empty array must not reach the subtraction. An idx past the end
    // removes nothing and gives a full copy.
    result.reserve(arr.empty() ? 0 : arr.size() - 1);
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (i != idx) {
            result.push_back(arr[i]);
        }
    }
    return result;
}

// A copy of arr whose element idx is elem.
template <typename T>
std::vector<T> ReplaceElement(const std::vector<T>& arr, std::size_t idx, const T& elem) {
    std::vector<T> result = arr;
    // Unchecked access: idx must be below the size of arr.
    result[idx] = elem;
    return result;
}

// The lazy countdown start, start - 1, ..., start - count + 1 (nothing when count <= 0).
class ReverseRange {
  public:
    // A negative count becomes 0, so begin equals end at once; left as it was, it would count away
    // from 0 and miss the end.
    ReverseRange(int32_t start, int32_t count) : start_(start), count_(count < 0 ? 0 : count) {}

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const int32_t*;
        using reference = int32_t;

        iterator() = default;
        iterator(int32_t value, int32_t left) : value_(value), left_(left) {}
        int32_t operator*() const { return value_; }
        iterator& operator++() {
            --value_;
            --left_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        // Only the steps left decide equality, so the loop ends when they reach 0, whatever the
        // value. A range from 4 with count 3 yields 4, 3, 2.
        bool operator==(const iterator& other) const { return left_ == other.left_; }

      private:
        int32_t value_ = 0;
        int32_t left_ = 0;
    };

    iterator begin() const { return {start_, count_}; }
    iterator end() const { return {start_ - count_, 0}; }

  private:
    int32_t start_;
    int32_t count_;
};

}  // namespace Gameplays::Lotrix::Extensions
