#include "rules/parking/CarOverlaps.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <set>

namespace Gameplays::Lotrix {

namespace {

// A car as the cells it covers: on line `line` (its row when horizontal, its column when
// vertical), from `low` to `high` along the line. Wide enough that no sum overflows.
struct Span {
    int64_t line;
    int64_t low;
    int64_t high;
    std::size_t car;
};

class Finder {
  public:
    Finder(std::size_t limit, CarOverlaps& out) : limit_(limit), out_(out) {}

    void Name(std::size_t a, std::size_t b) {
        if (out_.named.size() < limit_) {
            out_.named.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    bool Full() const { return out_.named.size() >= limit_; }

    // Cars along the same axis overlap when they share a line and their spans meet.
    void SameAxis(std::vector<Span> spans) {
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
            if (a.line != b.line) {
                return a.line < b.line;
            }
            return a.low != b.low ? a.low < b.low : a.car < b.car;
        });
        for (std::size_t first = 0; first < spans.size();) {
            std::size_t end = first;
            while (end < spans.size() && spans[end].line == spans[first].line) {
                ++end;
            }
            OneLine(spans.begin() + static_cast<std::ptrdiff_t>(first),
                    spans.begin() + static_cast<std::ptrdiff_t>(end));
            first = end;
        }
    }

    // A horizontal and a vertical car overlap when the vertical one's column lies within the
    // horizontal one's columns and the horizontal one's row within the vertical one's rows: a
    // sweep over the columns with the horizontal cars under way counted by row.
    void Across(const std::vector<Span>& horizontal, const std::vector<Span>& vertical) {
        if (horizontal.empty() || vertical.empty()) {
            return;
        }
        std::vector<int64_t> rows;
        for (const Span& h : horizontal) {
            rows.push_back(h.line);
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        std::vector<uint64_t> counts(rows.size() + 1, 0);  // a Fenwick tree over the rows
        const auto rank = [&](int64_t row) {
            return static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), row) -
                                            rows.begin());
        };
        const auto add = [&](std::size_t at, int64_t delta) {
            for (std::size_t i = at + 1; i < counts.size(); i += i & (~i + 1)) {
                counts[i] += static_cast<uint64_t>(delta);
            }
        };
        const auto below = [&](std::size_t at) {  // horizontal cars under way on rows < at
            uint64_t sum = 0;
            for (std::size_t i = at; i > 0; i -= i & (~i + 1)) {
                sum += counts[i];
            }
            return sum;
        };
        // Events by column; at one column removals first, then arrivals, then the queries.
        enum Kind { kLeave = 0, kArrive = 1, kQuery = 2 };
        struct Event {
            int64_t column;
            Kind kind;
            const Span* span;
        };
        std::vector<Event> events;
        for (const Span& h : horizontal) {
            events.push_back({h.low, kArrive, &h});
            events.push_back({h.high + 1, kLeave, &h});
        }
        for (const Span& v : vertical) {
            events.push_back({v.line, kQuery, &v});
        }
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.column != b.column ? a.column < b.column : a.kind < b.kind;
        });
        std::set<std::pair<int64_t, std::size_t>> underWay;  // (row, car), for naming the pairs
        for (const Event& e : events) {
            const Span& s = *e.span;
            if (e.kind == kArrive || e.kind == kLeave) {
                add(rank(s.line), e.kind == kArrive ? 1 : -1);
                if (e.kind == kArrive) {
                    underWay.emplace(s.line, s.car);
                } else {
                    underWay.erase({s.line, s.car});
                }
                continue;
            }
            const std::size_t from = rank(s.low);
            const std::size_t to = static_cast<std::size_t>(
                std::upper_bound(rows.begin(), rows.end(), s.high) - rows.begin());
            if (to <= from) {
                continue;
            }
            out_.total += below(to) - below(from);
            for (auto it = underWay.lower_bound({s.low, 0});
                 !Full() && it != underWay.end() && it->first <= s.high; ++it) {
                Name(it->second, s.car);
            }
        }
    }

  private:
    using Iterator = std::vector<Span>::iterator;

    // Spans of one line, by their low end. A pair is apart when one ends before the other
    // begins; every other pair overlaps.
    void OneLine(Iterator first, Iterator last) {
        const auto count = static_cast<uint64_t>(last - first);
        std::vector<int64_t> highs;
        for (Iterator it = first; it != last; ++it) {
            highs.push_back(it->high);
        }
        std::sort(highs.begin(), highs.end());
        uint64_t apart = 0;
        for (Iterator it = first; it != last; ++it) {
            apart += static_cast<uint64_t>(std::lower_bound(highs.begin(), highs.end(), it->low) -
                                           highs.begin());
        }
        out_.total += count * (count - 1) / 2 - apart;
        if (Full()) {
            return;
        }
        // The spans still under way when the next one begins all overlap it.
        using Open = std::pair<int64_t, std::size_t>;  // high end, car
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        std::vector<Open> seen;
        for (Iterator it = first; it != last && !Full(); ++it) {
            while (!open.empty() && open.top().first < it->low) {
                open.pop();
            }
            // Walked through a copy: a queue cannot be iterated.
            seen.clear();
            while (!open.empty() && !Full()) {
                seen.push_back(open.top());
                Name(open.top().second, it->car);
                open.pop();
            }
            for (const Open& o : seen) {
                open.push(o);
            }
            open.push({it->high, it->car});
        }
    }

    std::size_t limit_;
    CarOverlaps& out_;
};

}  // namespace

CarOverlaps FindCarOverlaps(const std::vector<Car>& cars, std::size_t limit) {
    CarOverlaps out;
    std::vector<Span> horizontal;
    std::vector<Span> vertical;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const Car& car = cars[i];
        if (car.length < 1) {
            continue;
        }
        const int64_t from = car.SlidingCoordinate();
        const Span span{car.IsHorizontal() ? car.row : car.column, from,
                        from + static_cast<int64_t>(car.length) - 1, i};
        (car.IsHorizontal() ? horizontal : vertical).push_back(span);
    }
    Finder finder(limit, out);
    finder.SameAxis(horizontal);
    finder.SameAxis(vertical);
    finder.Across(horizontal, vertical);
    std::sort(out.named.begin(), out.named.end());
    return out;
}

}  // namespace Gameplays::Lotrix
