#include "rules/watersort/WaterSortSolver.h"

#include <algorithm>
#include <array>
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

    // Scratch of the expansion.
    std::vector<uint64_t> colourTargets;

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
        info.assign(T, TubeInfo{});
        colourTargets.assign(colours + 1, 0);
        child.assign(T, 0);
        PrepareDescriptions();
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
        if ((count + 1) * 10 > table.size() * 4) {
            Grow();
        }
        const uint64_t fingerprint = hash >> 32;
        uint64_t slot = hash & tableMask;
        for (uint64_t e; (e = table[slot]) != 0; slot = (slot + 1) & tableMask) {
            if ((e >> 32) == fingerprint && SameKey(&keys[((e & 0xFFFFFFFFu) - 1) * T], key, T)) {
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

    // What the expansion needs of one tube.
    struct TubeInfo {
        int len;         // layers
        int top;         // top colour (0 when empty)
        int run;         // layers in the top run
        int oneColour;   // 1 when every layer has the top colour (and for an empty tube)
        int incomplete;  // 1 when it holds liquid and is not full of one colour
    };
    TubeInfo Describe(Code c) const {
        if (c == 0) {
            return TubeInfo{0, 0, 0, 1, 0};
        }
        const int L = lenOfBits[std::bit_width(c)];
        const Code tc = static_cast<Code>((c >> (bits * (L - 1))) & cellMask);
        int r = 1;
        while (r < L && static_cast<Code>((c >> (bits * (L - 1 - r))) & cellMask) == tc) {
            ++r;
        }
        const int one = r == L ? 1 : 0;
        return TubeInfo{L, static_cast<int>(tc), r, one, (L == cap && one) ? 0 : 1};
    }

    // Narrow codes are described and hashed by table, made once per layer width and capacity
    // (deals of a set mostly share a few). A description packs height | top << 5 | run << 10 |
    // one colour << 15 | incomplete << 16: a narrow code has at most 16 layers of 15 colours.
    struct NarrowTables {
        std::vector<uint32_t> described;
        std::vector<uint64_t> hashes;
    };
    std::map<std::pair<int, int>, NarrowTables> narrowTables;
    const uint32_t* described = nullptr;
    const uint64_t* tubeHashes = nullptr;
    std::vector<int> lenOfBits;
    void PrepareDescriptions() {
        lenOfBits.assign(sizeof(Code) * 8 + 1, 0);
        for (std::size_t w = 0; w < lenOfBits.size(); ++w) {
            lenOfBits[w] = static_cast<int>((w + bits - 1) / bits);
        }
        if constexpr (sizeof(Code) == 2) {
            NarrowTables& tables = narrowTables[{bits, cap}];
            if (tables.described.empty()) {
                const std::size_t size = std::size_t{1} << (bits * cap);
                tables.described.resize(size);
                tables.hashes.resize(size);
                for (std::size_t c = 0; c < size; ++c) {
                    const TubeInfo d = Describe(static_cast<Code>(c));
                    tables.described[c] = static_cast<uint32_t>(d.len) |
                                          static_cast<uint32_t>(d.top) << 5 |
                                          static_cast<uint32_t>(d.run) << 10 |
                                          static_cast<uint32_t>(d.oneColour) << 15 |
                                          static_cast<uint32_t>(d.incomplete) << 16;
                    tables.hashes[c] = TubeHash(static_cast<Code>(c));
                }
            }
            described = tables.described.data();
            tubeHashes = tables.hashes.data();
        }
    }
    std::vector<TubeInfo> info;
    std::size_t kidCount = 0;
    uint64_t HashOf(Code c) const {
        if constexpr (sizeof(Code) == 2) {
            return tubeHashes[c];
        } else {
            return TubeHash(c);
        }
    }

    int IncompleteTubes(uint64_t s) const {
        int incomplete = 0;
        for (int t = 0; t < T; ++t) {
            incomplete += Describe(keys[s * T + t]).incomplete;
        }
        return incomplete;
    }

    // Appends the pours worth trying from position `s` to `kids`, in the search's fixed order:
    // sources in canonical order (one per group of equal tubes); for each, the tubes with room
    // showing its colour (one per group, in canonical order), then the first empty tube. Stops at
    // the first pour that wins and returns its place in `kids`, or -1.
    int Expand(uint64_t s) {
        const Code* key = &keys[s * T];
        const uint64_t stateHash = hashes[s];
        const int n = T;
        const int capacity = cap;
        TubeInfo* tube = info.data();
        // One pass describes every tube and sorts them into sources (one per group of equal
        // tubes) and, by colour, targets with room, as bit sets in canonical order.
        uint64_t* targetsOf = colourTargets.data();
        std::fill(targetsOf, targetsOf + colours + 1, uint64_t{0});
        uint64_t sources = 0;
        int incompleteCount = 0;
        for (int t = 0; t < n; ++t) {
            if constexpr (sizeof(Code) == 2) {
                const uint32_t d = described[key[t]];
                tube[t] = TubeInfo{static_cast<int>(d & 31), static_cast<int>((d >> 5) & 31),
                                   static_cast<int>((d >> 10) & 31),
                                   static_cast<int>((d >> 15) & 1), static_cast<int>(d >> 16)};
            } else {
                tube[t] = Describe(key[t]);
            }
            incompleteCount += tube[t].incomplete;
            const uint64_t first = t == 0 || key[t] != key[t - 1] ? 1 : 0;
            const uint64_t filled = tube[t].len > 0 ? 1 : 0;
            const uint64_t room = filled & (tube[t].len < capacity ? 1 : 0);
            sources |= (first & filled) << t;
            targetsOf[tube[t].top] |= (first & room) << t;
        }
        if (kids.size() < kidCount + static_cast<std::size_t>(n) * (n + 1)) {
            kids.resize(kidCount + static_cast<std::size_t>(n) * (n + 1));
        }
        Kid* out = kids.data() + kidCount;
        const Code* one = ones.data();
        const Code* low = lowMask.data();
        // Records one pour; true when it wins.
        const auto emit = [&](int i, int j, int k) {
            const TubeInfo& src = tube[i];
            const TubeInfo& dst = tube[j];
            const int li = src.len - k;
            const int lj = dst.len + k;
            const int targetComplete = (lj == capacity) & dst.oneColour;
            const int after =
                incompleteCount - src.incomplete - dst.incomplete + (li > 0) + (1 - targetComplete);
            const Code from = static_cast<Code>(key[i] & low[li]);
            const Code to =
                static_cast<Code>(key[j] | static_cast<Code>(one[k] * static_cast<Code>(src.top))
                                               << (bits * dst.len));
            const uint64_t hash =
                stateHash - HashOf(key[i]) - HashOf(key[j]) + HashOf(from) + HashOf(to);
            *out++ = Kid{hash,
                         from,
                         to,
                         static_cast<int16_t>(i),
                         static_cast<int16_t>(j),
                         static_cast<int16_t>(k),
                         static_cast<int16_t>((dst.len == 0 ? 100 : 0) - k)};
            return after == 0;
        };
        int win = -1;
        for (; sources && win < 0; sources &= sources - 1) {
            const int i = std::countr_zero(sources);
            uint64_t targets = targetsOf[tube[i].top];
            if (targets >> i & 1) {
                // Onto itself only when another tube holds the same; that one comes next.
                targets &= ~(uint64_t{1} << i);
                if (i + 1 < n && key[i + 1] == key[i]) {
                    targets |= uint64_t{1} << (i + 1);
                }
            }
            for (; targets; targets &= targets - 1) {
                const int target = std::countr_zero(targets);
                if (emit(i, target, std::min(tube[i].run, capacity - tube[target].len))) {
                    win = static_cast<int>(out - kids.data()) - 1;
                    break;
                }
            }
            if (win < 0 && tube[0].len == 0 && !tube[i].oneColour && emit(i, 0, tube[i].run)) {
                win = static_cast<int>(out - kids.data()) - 1;
            }
        }
        kidCount = static_cast<std::size_t>(out - kids.data());
        return win;
    }

    // The sorted codes after `kid` of the position `parentKey`, in `child`. Only two codes
    // changed: the source's got smaller (it lost layers), so it moves towards the front; the
    // target's got larger and moves towards the back. Placing the source's first is safe: it can
    // only stop beside the target's code when every code before that is smaller than both.
    void Build(const Kid& kid, const Code* parentKey) {
        const int n = T;
        Code* out = child.data();
        std::copy(parentKey, parentKey + n, out);
        out[kid.j] = kid.to;
        int p = kid.i;
        for (; p > 0 && out[p - 1] > kid.from; --p) {
            out[p] = out[p - 1];
        }
        out[p] = kid.from;
        int q = kid.j + (p <= kid.j && kid.i > kid.j ? 1 : 0);
        for (; q + 1 < n && out[q + 1] < kid.to; ++q) {
            out[q] = out[q + 1];
        }
        out[q] = kid.to;
    }
    const Code* Key(uint64_t s) const { return &keys[s * T]; }

    static bool SameKey(const Code* a, const Code* b, int n) {
        for (int k = 0; k < n; ++k) {
            if (a[k] != b[k]) {
                return false;
            }
        }
        return true;
    }

    void Prefetch(std::size_t from) const {
        for (std::size_t q = from; q < kidCount; ++q) {
            __builtin_prefetch(&table[kids[q].hash & tableMask]);
        }
    }

    // Fetches the stored positions the pours will be compared with (a pour that reaches a known
    // position matches its fingerprint), once the table lines themselves are in.
    void PrefetchKeys() const {
        for (std::size_t q = 0; q < kidCount; ++q) {
            const uint64_t fingerprint = kids[q].hash >> 32;
            for (uint64_t slot = kids[q].hash & tableMask, e; (e = table[slot]) != 0;
                 slot = (slot + 1) & tableMask) {
                if ((e >> 32) == fingerprint) {
                    __builtin_prefetch(&keys[((e & 0xFFFFFFFFu) - 1) * T]);
                    break;
                }
            }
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

    // A sorted start: the win test needs a pour that fills a tube, which only a complete tube
    // poured into an empty one can give.
    if (S.IncompleteTubes(0) == 0) {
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
        // Positions are expanded a batch at a time and their pours looked up afterwards in the
        // same order, so the table lines of a whole batch are fetched while it is expanded.
        constexpr uint64_t kBatch = 64;
        std::array<std::size_t, kBatch + 1> kidsEnd{};
        std::array<int, kBatch> wins{};
        uint64_t layerEnd = 1;
        int32_t depth = 1;
        for (uint64_t first = 0; first < S.count && !won;) {
            const uint64_t last = std::min(S.count, first + kBatch);
            S.kidCount = 0;
            for (uint64_t s = first; s < last; ++s) {
                if (S.Cancelled(s)) {
                    return Outcome::Cancelled;
                }
                const std::size_t begin = S.kidCount;
                wins[s - first] = S.Expand(s);
                S.Prefetch(begin);
                kidsEnd[s - first + 1] = S.kidCount;
            }
            S.PrefetchKeys();
            for (uint64_t s = first; s < last && !won; ++s) {
                if (s == layerEnd) {
                    layerEnd = S.count;
                    ++depth;
                }
                const int win = wins[s - first];
                const std::size_t begin = kidsEnd[s - first];
                const std::size_t end =
                    win >= 0 ? static_cast<std::size_t>(win) : kidsEnd[s - first + 1];
                for (std::size_t q = begin; q < end; ++q) {
                    S.Build(S.kids[q], S.Key(s));
                    S.Insert(S.kids[q].hash, S.child.data(), static_cast<uint32_t>(s));
                    if (S.count > S.maxStates) {
                        return Outcome::Capped;
                    }
                }
                if (win >= 0) {
                    won = true;
                    winParent = static_cast<uint32_t>(s);
                    S.Build(S.kids[win], S.Key(s));
                    goal.assign(S.child.begin(), S.child.begin() + S.T);
                    result.minPours = depth;
                }
            }
            first = last;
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
            S.kidCount = 0;
            const int win = S.Expand(s);
            if (win >= 0) {
                won = true;
                winParent = s;
                S.Build(S.kids[win], S.Key(s));
                goal.assign(S.child.begin(), S.child.begin() + S.T);
                break;
            }
            // Stable order by priority; the most promising pour is pushed last and taken first.
            S.order.clear();
            for (int q = 0; q < static_cast<int>(S.kidCount); ++q) {
                int at = static_cast<int>(S.order.size());
                S.order.push_back(q);
                while (at > 0 && S.kids[S.order[at - 1]].priority > S.kids[q].priority) {
                    S.order[at] = S.order[at - 1];
                    --at;
                }
                S.order[at] = q;
            }
            S.Prefetch(0);
            for (int q = static_cast<int>(S.order.size()) - 1; q >= 0; --q) {
                const auto& kid = S.kids[S.order[q]];
                S.Build(kid, S.Key(s));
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
    if (tubes.size() > 64) {
        return std::to_string(tubes.size()) + " tubes are more than the 64 a search can hold";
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
