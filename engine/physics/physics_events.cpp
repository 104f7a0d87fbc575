// Contacts and triggers: pairs are read from Bullet's manifolds after the step, compared with the
// last step's, and delivered to both sides once the solver is done.

#include <algorithm>

#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::ContactWriter;
using detail::FromBt;
using detail::Proxy;

namespace {

constexpr btScalar ContactReach = 0.01;  // m: points closer than this count as touching

bool Resting(const Collider* c) {
    Rigidbody* body = c->AttachedRigidbody();
    return !body || body->IsSleeping();
}

Vec3 PreSolveVelocity(const Collider* c, Vec3 point) {
    Rigidbody* body = c->AttachedRigidbody();
    if (!body || !body->Native()->inWorld) return Vec3(0);
    const auto& n = *body->Native();
    if (body->IsKinematic()) return FromBt(n.body->getLinearVelocity());
    return n.preVelocity + glm::cross(n.preAngular, point - n.preCom);
}

bool PairLess(const PhysicsWorld::Impl::PairRecord& x, const PhysicsWorld::Impl::PairRecord& y) {
    return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
}

}  // namespace

Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    auto* proxy = static_cast<const Proxy*>(object->getUserPointer());
    if (!proxy) return nullptr;
    if (proxy->collider) return proxy->collider;

    if (!proxy->body) return nullptr;
    const auto& solids = proxy->body->Native()->solids;
    if (solids.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= int(solids.size())) childIndex = 0;
    return solids[static_cast<std::size_t>(childIndex)];
}

void PhysicsWorld::Impl::ReadManifold(const ManifoldKey& key, PairRecord& into) const {
    Contact read;
    const btPersistentManifold& manifold = *key.manifold;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        if (p.getDistance() > (key.trigger ? 0 : ContactReach)) continue;
        ContactWriter::Add(read, ContactPoint{FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5),
                                              FromBt(p.m_normalWorldOnB), static_cast<float>(p.getDistance())});
        read.Impulse += FromBt(p.m_normalWorldOnB * p.getAppliedImpulse());
    }
    if (key.flipped) {
        ContactWriter::FlipNormals(read);
        read.Impulse *= -1.0f;
    }
    for (const ContactPoint& point : read.Points()) ContactWriter::Add(into.contact, point);
    into.contact.Impulse += read.Impulse;
}

void PhysicsWorld::Impl::CollectPairs() {
    std::swap(pairs, previous);
    pairs.clear();
    // First only who touches whom, from each manifold's first touching point; points are read
    // below, and not at all for a pair that was at rest last step and still is (a hundred
    // sleeping props on the ground would otherwise be read and sorted every step).
    manifoldKeys.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        ManifoldKey key;
        key.manifold = manifold;
        key.order = m;
        key.trigger =
            (object0->getCollisionFlags() | object1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        key.resting = !object0->isActive() && !object1->isActive();
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            if (p.getDistance() > (key.trigger ? 0 : ContactReach)) continue;
            key.a = ColliderOf(object0, p.m_index0);
            key.b = ColliderOf(object1, p.m_index1);
            break;
        }
        if (!key.a || !key.b || key.a == key.b) continue;
        std::uint64_t sa = key.a->Native()->serial, sb = key.b->Native()->serial;
        if (sa > sb) {
            // Keep each pair under one key, seen from the lower serial.
            std::swap(key.a, key.b);
            std::swap(sa, sb);
            key.flipped = true;
        }
        key.keyA = sa;
        key.keyB = sb;
        manifoldKeys.push_back(key);
    }
    // Several manifolds of one pair (a mesh against a compound) keep Bullet's order.
    std::sort(manifoldKeys.begin(), manifoldKeys.end(), [](const ManifoldKey& x, const ManifoldKey& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        return x.keyB != y.keyB ? x.keyB < y.keyB : x.order < y.order;
    });
    std::size_t last = 0;  // walks `previous`, which is sorted the same way
    for (std::size_t k = 0; k < manifoldKeys.size();) {
        std::size_t end = k + 1;
        bool resting = manifoldKeys[k].resting;
        while (end < manifoldKeys.size() && manifoldKeys[end].keyA == manifoldKeys[k].keyA &&
               manifoldKeys[end].keyB == manifoldKeys[k].keyB)
            resting &= manifoldKeys[end++].resting;
        const ManifoldKey& first = manifoldKeys[k];
        while (last < previous.size() && (previous[last].keyA < first.keyA ||
                                          (previous[last].keyA == first.keyA && previous[last].keyB < first.keyB)))
            ++last;
        const bool seen =
            last < previous.size() && previous[last].keyA == first.keyA && previous[last].keyB == first.keyB;
        if (resting && seen && previous[last].frozen) {
            // Nothing of it moved since it was read: it reads the same.
            pairs.push_back(previous[last]);
        } else {
            PairRecord record;
            record.keyA = first.keyA;
            record.keyB = first.keyB;
            record.a = first.a;
            record.b = first.b;
            record.trigger = first.trigger;
            for (std::size_t i = k; i < end; ++i) ReadManifold(manifoldKeys[i], record);
            record.frozen = Resting(record.a) && Resting(record.b);
            const Vec3 point = record.contact.Points()[0].Point;
            record.contact.RelativeVelocity = PreSolveVelocity(record.b, point) - PreSolveVelocity(record.a, point);
            record.contact.ThisCollider = record.a;
            record.contact.Other = record.b;
            record.contact.OtherBody = record.b->AttachedRigidbody();
            pairs.push_back(record);
        }
        k = end;
    }

    // Compare with the last step, both lists sorted by key.
    events.clear();
    std::size_t i = 0, j = 0;
    auto push = [this](Event::Kind kind, const PairRecord& r) {
        events.push_back(Event{kind, Ref<Collider>(r.a), Ref<Collider>(r.b), r.contact});
    };
    while (i < pairs.size() || j < previous.size()) {
        if (j == previous.size() || (i < pairs.size() && PairLess(pairs[i], previous[j]))) {
            push(pairs[i].trigger ? Event::Enter : Event::Begin, pairs[i]);
            ++i;
        } else if (i == pairs.size() || PairLess(previous[j], pairs[i])) {
            PairRecord ended = previous[j];
            ContactWriter::Clear(ended.contact);
            ended.contact.Impulse = Vec3(0);
            push(ended.trigger ? Event::Exit : Event::End, ended);
            ++j;
        } else {
            // Stay stops between a sleeper and scenery or another sleeper, without an end.
            if (!pairs[i].frozen) push(pairs[i].trigger ? Event::StayTrigger : Event::Stay, pairs[i]);
            ++i;
            ++j;
        }
    }
}

void PhysicsWorld::Impl::PurgePairs(const Collider& collider) {
    auto gone = [&collider](const PairRecord& r) { return r.a == &collider || r.b == &collider; };
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), gone), pairs.end());
    previous.erase(std::remove_if(previous.begin(), previous.end(), gone), previous.end());
}

namespace {

Contact Flipped(const Contact& c) {
    Contact out = c;
    std::swap(out.ThisCollider, out.Other);
    out.OtherBody = out.Other ? out.Other->AttachedRigidbody() : nullptr;
    ContactWriter::FlipNormals(out);
    out.Impulse = -c.Impulse;
    out.RelativeVelocity = -c.RelativeVelocity;
    return out;
}

// A contact reaches the collider's object and, when different, its body's object.
template <class F>
void ToBothObjects(Collider& receiver, F&& send) {
    SceneObject& own = receiver.Owner();
    send(own);
    if (Rigidbody* body = receiver.AttachedRigidbody())
        if (&body->Owner() != &own) send(body->Owner());
}

// The first side's handler may destroy either collider: look both up again before the second side.
template <class E>
bool Refresh(const E& event, Collider*& a, Collider*& b) {
    b = event.b.Get();
    a = event.a.Get();
    return a && b;
}

}  // namespace

void PhysicsWorld::Impl::DeliverEvents() {
    // Handlers may add colliders or end the world's objects; work through a stable copy.
    for (std::size_t k = 0; k < events.size(); ++k) {
        Event event = events[k];
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (!a || !b) continue;
        const Contact forA = event.contact;
        switch (event.kind) {
            case Event::Begin:
                ToBothObjects(*a, [&](SceneObject& o) { o.SendContactBegin(forA); });
                if (Refresh(event, a, b)) ToBothObjects(*b, [&](SceneObject& o) { o.SendContactBegin(Flipped(forA)); });
                break;
            case Event::Stay:
                ToBothObjects(*a, [&](SceneObject& o) { o.SendContactStay(forA); });
                if (Refresh(event, a, b)) ToBothObjects(*b, [&](SceneObject& o) { o.SendContactStay(Flipped(forA)); });
                break;
            case Event::End:
                ToBothObjects(*a, [&](SceneObject& o) { o.SendContactEnd(forA); });
                if (Refresh(event, a, b)) ToBothObjects(*b, [&](SceneObject& o) { o.SendContactEnd(Flipped(forA)); });
                break;
            case Event::Enter:
                a->Owner().SendTriggerEnter(*b);
                if (Refresh(event, a, b)) b->Owner().SendTriggerEnter(*a);
                break;
            case Event::StayTrigger:
                a->Owner().SendTriggerStay(*b);
                if (Refresh(event, a, b)) b->Owner().SendTriggerStay(*a);
                break;
            case Event::Exit:
                a->Owner().SendTriggerExit(*b);
                if (Refresh(event, a, b)) b->Owner().SendTriggerExit(*a);
                break;
        }
    }
    events.clear();
}

void PhysicsWorld::RaiseTriggerEnter(Collider& trigger, Collider& other) { trigger.Owner().SendTriggerEnter(other); }

}  // namespace engine
