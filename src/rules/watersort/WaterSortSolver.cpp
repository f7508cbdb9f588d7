#include "rules/watersort/WaterSortSolver.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace WaterSort {

namespace {

// A tube packed into one number: `bits` bits per layer, layer 0 lowest, 0 = no layer, colours
// renumbered 1..C in the order of their ids. Comparing two codes compares the taller tube as
// greater and equal heights from the top layer down, so sorting the codes of a position gives
// one canonical order whatever the tube order was.
template <class Code>
struct Search {
    // Shape of the deal.
    int T = 0;
    int cap = 0;
    int bits = 0;
    int colours = 0;
    Code cellMask = 0;
    std::vector<Code> ones;     // ones[k]: a 1 in each of the k lowest layers
    std::vector<Code> lowMask;  // lowMask[k]: the k lowest layers
    uint64_t maxStates = 0;
    const std::atomic<bool>* cancel = nullptr;

    // Visited positions in the order they were found: T sorted codes each, the position they were
    // reached from and their hash. The table holds (fingerprint << 32 | index + 1), 0 = free.
    std::vector<Code> keys;
    std::vector<uint32_t> parent;
    std::vector<uint64_t> hashes;
    std::vector<uint64_t> table;
    uint64_t tableMask = 0;
    uint64_t count = 0;

    // The position being expanded.
    std::vector<Code> codes;
    std::vector<int> len, top, run;
    std::vector<char> uni;
    std::vector<int> head, nextT;
    uint64_t stateHash = 0;
    int incompleteCount = 0;

    // The pours found from it, in the order they are tried.
    struct Kid {
        uint64_t hash;
        Code from;  // the source's new code
        Code to;    // the target's new code
        int16_t i, j, k;
        int16_t priority;
    };
    std::vector<Kid> kids;
    std::vector<Code> child;  // sorted codes of one pour's result
    std::vector<int> order;

    static uint64_t Mix(uint64_t h) {
        h ^= h >> 31;
        h *= 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 32;
        return h;
    }
    // A position's hash is the sum of its tubes' hashes, so tube order does not matter and a pour
    // updates it from the two tubes it changes.
    static uint64_t TubeHash(Code c) {
        return Mix(static_cast<uint64_t>(c) + 0x243F6A8885A308D3ULL);
    }

    void Setup(int tubes, int capacity, int colourCount, int cellBits) {
        T = tubes;
        cap = capacity;
        colours = colourCount;
        bits = cellBits;
        cellMask = static_cast<Code>((uint64_t{1} << bits) - 1);
        ones.assign(cap + 1, 0);
        lowMask.assign(cap + 1, 0);
        for (int k = 1; k <= cap; ++k) {
            ones[k] = static_cast<Code>(ones[k - 1] | (Code{1} << (bits * (k - 1))));
            lowMask[k] = bits * k >= static_cast<int>(sizeof(Code) * 8)
                             ? static_cast<Code>(~Code{0})
                             : static_cast<Code>((Code{1} << (bits * k)) - 1);
        }
        codes.assign(T, 0);
        len.assign(T, 0);
        top.assign(T, 0);
        run.assign(T, 0);
        uni.assign(T, 0);
        head.assign(colours + 1, -1);
        nextT.assign(T, -1);
        child.assign(T, 0);
        keys.clear();
        parent.clear();
        hashes.clear();
        count = 0;
        table.assign(std::size_t{1} << 12, 0);
        tableMask = table.size() - 1;
    }

    void Grow() {
        table.assign(table.size() * 2, 0);
        tableMask = table.size() - 1;
        for (uint64_t s = 0; s < count; ++s) {
            uint64_t slot = hashes[s] & tableMask;
            while (table[slot]) {
                slot = (slot + 1) & tableMask;
            }
            table[slot] = (hashes[s] >> 32 << 32) | (s + 1);
        }
    }

    // Adds the position when it is new; true when it was.
    bool Insert(uint64_t hash, const Code* key, uint32_t from) {
        if ((count + 1) * 10 > table.size() * 6) {
            Grow();
        }
        const uint64_t fingerprint = hash >> 32;
        uint64_t slot = hash & tableMask;
        for (uint64_t e; (e = table[slot]) != 0; slot = (slot + 1) & tableMask) {
            if ((e >> 32) == fingerprint &&
                std::memcmp(&keys[((e & 0xFFFFFFFFu) - 1) * T], key, sizeof(Code) * T) == 0) {
                return false;
            }
        }
        table[slot] = (fingerprint << 32) | (count + 1);
        keys.insert(keys.end(), key, key + T);
        parent.push_back(from);
        hashes.push_back(hash);
        ++count;
        return true;
    }

    bool Incomplete(int t) const { return len[t] > 0 && !(len[t] == cap && uni[t]); }

    void Decode(uint64_t s) {
        const Code* key = &keys[s * T];
        stateHash = hashes[s];
        incompleteCount = 0;
        for (int t = 0; t < T; ++t) {
            const Code c = key[t];
            codes[t] = c;
            if (c == 0) {
                len[t] = 0;
                top[t] = 0;
                run[t] = 0;
                uni[t] = 1;
                continue;
            }
            const int L = (static_cast<int>(std::bit_width(c)) + bits - 1) / bits;
            len[t] = L;
            const Code tc = static_cast<Code>((c >> (bits * (L - 1))) & cellMask);
            top[t] = static_cast<int>(tc);
            int r = 1;
            while (r < L && static_cast<Code>((c >> (bits * (L - 1 - r))) & cellMask) == tc) {
                ++r;
            }
            run[t] = r;
            uni[t] = r == L;
            incompleteCount += Incomplete(t);
        }
    }

    // The pours worth trying from the decoded position, in the search's fixed order: sources in
    // canonical order (one per group of equal tubes); for each, the tubes with room showing its
    // colour (one per group, in canonical order), then the first empty tube. Stops at the first
    // pour that wins and returns its place in `kids`, or -1.
    int Expand() {
        kids.clear();
        for (int c = 0; c <= colours; ++c) {
            head[c] = -1;
        }
        for (int t = T - 1; t >= 0; --t) {
            if (len[t] > 0 && len[t] < cap && !(t > 0 && codes[t] == codes[t - 1])) {
                nextT[t] = head[top[t]];
                head[top[t]] = t;
            }
        }
        for (int i = 0; i < T; ++i) {
            if (len[i] == 0 || (i > 0 && codes[i] == codes[i - 1])) {
                continue;
            }
            for (int j = head[top[i]]; j >= 0; j = nextT[j]) {
                int target = j;
                if (j == i) {
                    if (i + 1 < T && codes[i + 1] == codes[i]) {
                        target = i + 1;
                    } else {
                        continue;
                    }
                }
                if (Emit(i, target, std::min(run[i], cap - len[target]))) {
                    return static_cast<int>(kids.size()) - 1;
                }
            }
            if (len[0] == 0 && !uni[i] && Emit(i, 0, run[i])) {
                return static_cast<int>(kids.size()) - 1;
            }
        }
        return -1;
    }

    // Records one pour; true when it wins.
    bool Emit(int i, int j, int k) {
        const int li = len[i] - k;
        const int lj = len[j] + k;
        const bool targetComplete = lj == cap && uni[j];
        const int after = incompleteCount - Incomplete(i) - Incomplete(j) + (li > 0 ? 1 : 0) +
                          (targetComplete ? 0 : 1);
        const Code from = static_cast<Code>(codes[i] & lowMask[li]);
        const Code to = static_cast<Code>(
            codes[j] | static_cast<Code>(ones[k] * static_cast<Code>(top[i])) << (bits * len[j]));
        const uint64_t hash =
            stateHash - TubeHash(codes[i]) - TubeHash(codes[j]) + TubeHash(from) + TubeHash(to);
        const int16_t priority = static_cast<int16_t>((len[j] == 0 ? 100 : 0) - k);
        kids.push_back(Kid{hash, from, to, static_cast<int16_t>(i), static_cast<int16_t>(j),
                           static_cast<int16_t>(k), priority});
        return after == 0;
    }

    // The sorted codes after `kid`, in `child`. Only two codes changed, so one insertion pass
    // restores the order.
    void Build(const Kid& kid) {
        std::copy(codes.begin(), codes.end(), child.begin());
        child[kid.i] = kid.from;
        child[kid.j] = kid.to;
        for (int a = 1; a < T; ++a) {
            const Code v = child[a];
            int p = a - 1;
            while (p >= 0 && child[p] > v) {
                child[p + 1] = child[p];
                --p;
            }
            child[p + 1] = v;
        }
    }

    void Prefetch() const {
        for (const Kid& kid : kids) {
            __builtin_prefetch(&table[kid.hash & tableMask]);
        }
    }

    bool Cancelled(uint64_t s) const {
        return cancel && (s & 1023) == 0 && cancel->load(std::memory_order_relaxed);
    }
};

enum class Outcome { Solved, Unsolvable, Capped, Cancelled };

// The deal as the search sees it: colours renumbered 1..C and the bits a layer needs.
struct Prepared {
    std::vector<std::vector<int>> tubes;
    int colours = 0;
    int bits = 1;
};

Prepared Prepare(const std::vector<TubeContents>& tubes) {
    Prepared p;
    std::map<int32_t, int> renumbered;
    for (const TubeContents& tube : tubes) {
        for (int32_t c : tube) {
            renumbered.emplace(c, 0);
        }
    }
    for (auto& [id, number] : renumbered) {
        number = ++p.colours;
    }
    for (const TubeContents& tube : tubes) {
        std::vector<int> v;
        for (int32_t c : tube) {
            v.push_back(renumbered[c]);
        }
        p.tubes.push_back(std::move(v));
    }
    while ((uint64_t{1} << p.bits) <= static_cast<uint64_t>(p.colours)) {
        ++p.bits;
    }
    return p;
}

template <class Code>
Code TubeCode(const std::vector<int>& tube, int bits) {
    Code c = 0;
    for (std::size_t k = 0; k < tube.size(); ++k) {
        c = static_cast<Code>(c | static_cast<Code>(static_cast<Code>(tube[k]) << (bits * k)));
    }
    return c;
}

template <class Code>
std::vector<Code> SortedCodes(const std::vector<std::vector<int>>& tubes, int bits) {
    std::vector<Code> sorted;
    for (const std::vector<int>& tube : tubes) {
        sorted.push_back(TubeCode<Code>(tube, bits));
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Turns the chain of positions into pours between the real tubes: at each step, the first pour
// (sources, then targets, by index) that reaches the next position.
template <class Code>
std::vector<Pour> RecoverPath(const Prepared& p, int cap,
                              const std::vector<std::vector<Code>>& chain) {
    std::vector<std::vector<int>> current = p.tubes;
    const int T = static_cast<int>(current.size());
    std::vector<Pour> path;
    for (std::size_t step = 1; step < chain.size(); ++step) {
        bool found = false;
        for (int i = 0; i < T && !found; ++i) {
            if (current[i].empty()) {
                continue;
            }
            for (int j = 0; j < T && !found; ++j) {
                if (j == i || static_cast<int>(current[j].size()) == cap) {
                    continue;
                }
                if (!current[j].empty() && current[j].back() != current[i].back()) {
                    continue;
                }
                std::vector<std::vector<int>> next = current;
                const int c = next[i].back();
                while (!next[i].empty() && next[i].back() == c &&
                       static_cast<int>(next[j].size()) < cap) {
                    next[j].push_back(c);
                    next[i].pop_back();
                }
                if (SortedCodes<Code>(next, p.bits) == chain[step]) {
                    path.push_back(Pour{i, j});
                    current.swap(next);
                    found = true;
                }
            }
        }
        if (!found) {
            return {};
        }
    }
    return path;
}

template <class Code>
Outcome RunSearch(Search<Code>& S, const Prepared& p, bool breadthFirst, bool wantPath,
                  WaterSolveResult& result) {
    S.Setup(static_cast<int>(p.tubes.size()), S.cap, p.colours, p.bits);
    std::vector<Code> start = SortedCodes<Code>(p.tubes, p.bits);
    uint64_t startHash = 0;
    for (Code c : start) {
        startHash += Search<Code>::TubeHash(c);
    }
    S.Insert(startHash, start.data(), 0);
    S.Decode(0);

    // A sorted start: the win test needs a pour that fills a tube, which only a complete tube
    // poured into an empty one can give.
    if (S.incompleteCount == 0) {
        result.explored = 1;
        const auto nonEmpty = [](const std::vector<int>& t) { return !t.empty(); };
        const auto source = std::find_if(p.tubes.begin(), p.tubes.end(), nonEmpty);
        const auto target = std::find_if_not(p.tubes.begin(), p.tubes.end(), nonEmpty);
        if (source == p.tubes.end() || target == p.tubes.end()) {
            result.solvable = false;
            return Outcome::Unsolvable;
        }
        result.solvable = true;
        result.minPours = breadthFirst ? std::optional<int32_t>(1) : std::nullopt;
        if (wantPath) {
            result.path = {Pour{static_cast<int32_t>(source - p.tubes.begin()),
                                static_cast<int32_t>(target - p.tubes.begin())}};
        }
        return Outcome::Solved;
    }

    bool won = false;
    uint32_t winParent = 0;
    std::vector<Code> goal;
    if (breadthFirst) {
        uint64_t layerEnd = 1;
        int32_t depth = 1;
        for (uint64_t s = 0; s < S.count && !won; ++s) {
            if (s == layerEnd) {
                layerEnd = S.count;
                ++depth;
            }
            if (S.Cancelled(s)) {
                return Outcome::Cancelled;
            }
            S.Decode(s);
            const int win = S.Expand();
            S.Prefetch();
            const int tried = win >= 0 ? win : static_cast<int>(S.kids.size());
            for (int q = 0; q < tried; ++q) {
                S.Build(S.kids[q]);
                S.Insert(S.kids[q].hash, S.child.data(), static_cast<uint32_t>(s));
                if (S.count > S.maxStates) {
                    return Outcome::Capped;
                }
            }
            if (win >= 0) {
                won = true;
                winParent = static_cast<uint32_t>(s);
                S.Build(S.kids[win]);
                goal = S.child;
                result.minPours = depth;
            }
        }
    } else {
        // Depth first; a position counts as visited when it is found. Pours onto the same colour
        // go before pours into an empty tube, bigger pours first.
        std::vector<uint32_t> stack{0};
        while (!stack.empty() && !won) {
            const uint32_t s = stack.back();
            stack.pop_back();
            if (S.Cancelled(s)) {
                return Outcome::Cancelled;
            }
            S.Decode(s);
            const int win = S.Expand();
            if (win >= 0) {
                won = true;
                winParent = s;
                S.Build(S.kids[win]);
                goal = S.child;
                break;
            }
            // Stable order by priority; the most promising pour is pushed last and taken first.
            S.order.clear();
            for (int q = 0; q < static_cast<int>(S.kids.size()); ++q) {
                int at = static_cast<int>(S.order.size());
                S.order.push_back(q);
                while (at > 0 && S.kids[S.order[at - 1]].priority > S.kids[q].priority) {
                    S.order[at] = S.order[at - 1];
                    --at;
                }
                S.order[at] = q;
            }
            S.Prefetch();
            for (int q = static_cast<int>(S.order.size()) - 1; q >= 0; --q) {
                const auto& kid = S.kids[S.order[q]];
                S.Build(kid);
                if (S.Insert(kid.hash, S.child.data(), s)) {
                    stack.push_back(static_cast<uint32_t>(S.count - 1));
                }
            }
        }
    }
    result.explored = S.count;
    result.solvable = won;
    if (!won) {
        result.minPours.reset();
        return Outcome::Unsolvable;
    }
    if (wantPath) {
        std::vector<std::vector<Code>> chain{goal};
        for (uint32_t x = winParent;; x = S.parent[x]) {
            chain.emplace_back(S.keys.begin() + static_cast<std::ptrdiff_t>(x) * S.T,
                               S.keys.begin() + static_cast<std::ptrdiff_t>(x + 1) * S.T);
            if (S.parent[x] == x) {
                break;
            }
        }
        std::reverse(chain.begin(), chain.end());
        result.path = RecoverPath<Code>(p, S.cap, chain);
    }
    return Outcome::Solved;
}

template <class Code>
WaterSolveResult SolveWith(Search<Code>& S, const Prepared& p, int cap, WaterSearch search,
                           bool wantPath, uint64_t maxStates, const std::atomic<bool>* cancel) {
    S.cap = cap;
    S.maxStates = maxStates;
    S.cancel = cancel;
    WaterSolveResult result;
    Outcome outcome = RunSearch(S, p, search == WaterSearch::MinimumPours, wantPath, result);
    if (outcome == Outcome::Capped) {
        result = WaterSolveResult();
        S.maxStates = ~uint64_t{0};
        outcome = RunSearch(S, p, false, wantPath, result);
    }
    if (outcome == Outcome::Cancelled) {
        result = WaterSolveResult();
    }
    return result;
}

}  // namespace

struct WaterSortSolver::Buffers {
    Search<uint16_t> narrow;
    Search<uint32_t> middle;
    Search<uint64_t> wide;
};

WaterSortSolver::WaterSortSolver() : buffers_(std::make_unique<Buffers>()) {}
WaterSortSolver::~WaterSortSolver() = default;

std::optional<std::string> WaterSortSolver::Unsearchable(const std::vector<TubeContents>& tubes,
                                                         int32_t capacity) {
    if (capacity < 1 || capacity > 64) {
        return "capacity " + std::to_string(capacity) + " is outside 1..64";
    }
    if (tubes.empty()) {
        return std::string("no tubes");
    }
    for (std::size_t t = 0; t < tubes.size(); ++t) {
        if (static_cast<int64_t>(tubes[t].size()) > capacity) {
            return "tube " + std::to_string(t) + " holds " + std::to_string(tubes[t].size()) +
                   " layers, more than the capacity " + std::to_string(capacity);
        }
        for (int32_t c : tubes[t]) {
            if (c < 0) {
                return "tube " + std::to_string(t) + ": colour id " + std::to_string(c) +
                       " is negative";
            }
        }
    }
    const Prepared p = Prepare(tubes);
    if (p.bits * capacity > 64) {
        return std::to_string(p.colours) + " colours do not fit a tube of capacity " +
               std::to_string(capacity);
    }
    return std::nullopt;
}

WaterSolveResult WaterSortSolver::Solve(const std::vector<TubeContents>& tubes, int32_t capacity,
                                        WaterSearch search, bool wantPath) {
    if (Unsearchable(tubes, capacity)) {
        return {};
    }
    const Prepared p = Prepare(tubes);
    const int width = p.bits * capacity;
    if (width <= 16) {
        return SolveWith(buffers_->narrow, p, capacity, search, wantPath, maxStates_, cancel_);
    }
    if (width <= 32) {
        return SolveWith(buffers_->middle, p, capacity, search, wantPath, maxStates_, cancel_);
    }
    return SolveWith(buffers_->wide, p, capacity, search, wantPath, maxStates_, cancel_);
}

}  // namespace WaterSort
