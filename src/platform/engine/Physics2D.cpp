/*
 * Keeps the list of enabled colliders, answers ray and point queries by testing them in turn, and
 * turns overlaps into enter, stay and exit callbacks. Register and Unregister maintain the list;
 * Step pairs up its entries, stores the touching pairs, and gets each pair's phase by comparing
 * them with the pairs of the step before. Callbacks pass through TellObject to the components of
 * both objects and through Notify to the matching method. The shared lists and the layer table
 * have no lock, so calls must not overlap between threads.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "platform/engine/Collision2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
namespace {
std::vector<Collider2D*> colliders;       // enabled colliders on active objects, oldest first
std::array<uint32_t, 32> ignoredPairs{};  // bit b of entry a: layers a and b ignore each other

// Holds Refs because a contact outlives the step that found it, and either collider may be gone by
// the next one. The trigger flag is the one seen at that step, so an exit is reported as the same
// kind as the last enter or stay.
struct Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
};
using ContactKey = std::pair<uint64_t, uint64_t>;
// Touching pairs of the latest step, keyed by (smaller id, larger id). Ids are never reused, so a
// new collider cannot be mistaken for an old contact.
std::map<ContactKey, Contact> contacts;

constexpr int kEnter = 0;
constexpr int kStay = 1;
constexpr int kExit = 2;

bool InMask(const Collider2D* collider, int layerMask) {
    const int layer = collider->gameObject()->layer();
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool ContactsIgnored(const Collider2D* a, const Collider2D* b) {
    const int la = a->gameObject()->layer();
    const int lb = b->gameObject()->layer();
    return la >= 0 && la < 32 && lb >= 0 && lb < 32 && (ignoredPairs[la] & (1u << lb)) != 0;
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector2 unit = direction.normalized();
    // A zero direction has no ray to follow, so it finds nothing, as does a negative distance.
    if (unit.sqrMagnitude() == 0.0f || distance < 0.0f) {
        return hits;
    }
    for (Collider2D* collider : colliders) {
        if (!InMask(collider, layerMask)) {
            continue;
        }
        if (auto hit = collider->Cast(origin, unit, distance)) {
            hits.push_back(*hit);
        }
    }
    // Stable, so hits at equal distance keep the list's order and Raycast returns the one enabled
    // earliest.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& x, const auto& y) { return x.distance < y.distance; });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Walks from the back, where Register appends, so the latest enabled collider wins.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        if (InMask(*it, layerMask) && (*it)->OverlapPoint(point)) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders) {
        if (InMask(collider, layerMask) && collider->OverlapPoint(point)) {
            found.push_back(collider);
        }
    }
    return found;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        return;
    }
    if (ignore) {
        // Both entries are written so that a look-up works in either order: ignoring layers 3 and
        // 5 sets bit 5 of entry 3 and bit 3 of entry 5.
        ignoredPairs[layerA] |= 1u << layerB;
        ignoredPairs[layerB] |= 1u << layerA;
    } else {
        ignoredPairs[layerA] &= ~(1u << layerB);
        ignoredPairs[layerB] &= ~(1u << layerA);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        return false;
    }
    return (ignoredPairs[layerA] & (1u << layerB)) != 0;
}

void Physics2D::Notify(Component* component, Collider2D* self, Collider2D* other, bool trigger,
                       int phase) {
    if (!component->awoken_ || component->destroying_) {
        return;
    }
    if (trigger) {
        if (phase == kEnter) {
            component->OnTriggerEnter2D(other);
        } else if (phase == kStay) {
            component->OnTriggerStay2D(other);
        } else {
            component->OnTriggerExit2D(other);
        }
        return;
    }
    const Collision2D collision{other, self};
    if (phase == kEnter) {
        component->OnCollisionEnter2D(collision);
    } else if (phase == kStay) {
        component->OnCollisionStay2D(collision);
    } else {
        component->OnCollisionExit2D(collision);
    }
}

void Physics2D::TellObject(Collider2D* self, Collider2D* other, bool trigger, int phase) {
    const Ref<Collider2D> selfRef = self;
    const Ref<Collider2D> otherRef = other;
    // A copy, so a callback that adds or removes components does not disturb this loop.
    const std::vector<Component*> components = self->gameObject()->components();
    for (Component* component : components) {
        if (!selfRef || !otherRef) {
            return;  // a callback destroyed one of the pair
        }
        Notify(component, self, other, trigger, phase);
    }
}

void Physics2D::Step() {
    std::map<ContactKey, Contact> current;
    const std::vector<Collider2D*> live = colliders;
    std::vector<Collider2D::WorldShape> shapes;
    shapes.reserve(live.size());
    for (Collider2D* collider : live) {
        // Shapes are taken once per collider, at the same index as in `live`, rather than once per
        // pair: 10 colliders need 10 shapes for 45 pairs.
        shapes.push_back(collider->worldShape());
    }
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (ContactsIgnored(live[i], live[j]) || !Collider2D::Overlaps(shapes[i], shapes[j])) {
                continue;
            }
            Collider2D* a = live[i];
            Collider2D* b = live[j];
            // List order changes when a collider is enabled again, id order does not. With ids 4
            // and 9 listed as 9, 4 the key is still (4, 9); without the swap the pair would get a
            // false enter and exit.
            if (a->GetInstanceID() > b->GetInstanceID()) {
                std::swap(a, b);
            }
            current[{a->GetInstanceID(), b->GetInstanceID()}] =
                Contact{a, b, a->isTrigger() || b->isTrigger()};
        }
    }

    std::map<ContactKey, Contact> previous;
    previous.swap(contacts);
    // Stored before any callback runs, and the loops below use local maps, so a callback that
    // calls Reset neither breaks them nor has its clearing undone.
    contacts = current;
    for (auto& [key, contact] : current) {
        const int phase = previous.count(key) != 0 ? kStay : kEnter;
        if (contact.a && contact.b) {
            TellObject(contact.a.Get(), contact.b.Get(), contact.trigger, phase);
        }
        // Tested again because the callbacks just made may have destroyed either collider.
        if (contact.a && contact.b) {
            TellObject(contact.b.Get(), contact.a.Get(), contact.trigger, phase);
        }
    }
    // Pairs that were touching and no longer are, whether they moved apart, left the list or had
    // their layers ignored. Exits come after all enters and stays of the step.
    for (auto& [key, contact] : previous) {
        if (current.count(key) != 0) {
            continue;
        }
        if (contact.a && contact.b) {
            TellObject(contact.a.Get(), contact.b.Get(), contact.trigger, kExit);
        }
        if (contact.a && contact.b) {
            TellObject(contact.b.Get(), contact.a.Get(), contact.trigger, kExit);
        }
    }
}

void Physics2D::Reset() {
    contacts.clear();
    colliders.clear();
    ignoredPairs.fill(0);
}

void Physics2D::Register(Collider2D* collider) {
    // A second entry would make Step pair the collider with itself.
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) {
        colliders.push_back(collider);
    }
}

void Physics2D::Unregister(Collider2D* collider) {
    // Stored contacts stay, so the next Step finds the pair missing and sends its exit.
    std::erase(colliders, collider);
}

size_t Physics2D::colliderCount() {
    return colliders.size();
}

}  // namespace Engine
