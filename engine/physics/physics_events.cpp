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

void PhysicsWorld::Impl::CollectPairs() {
    std::swap(pairs, previous);
    pairs.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        const bool trigger =
            (object0->getCollisionFlags() | object1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        PairRecord record;
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            if (p.getDistance() > (trigger ? 0 : ContactReach)) continue;
            if (!record.a) {
                record.a = ColliderOf(object0, p.m_index0);
                record.b = ColliderOf(object1, p.m_index1);
                if (!record.a || !record.b || record.a == record.b) break;
            }
            ContactWriter::Add(record.contact,
                               ContactPoint{FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5),
                                            FromBt(p.m_normalWorldOnB), static_cast<float>(p.getDistance())});
            record.contact.Impulse += FromBt(p.m_normalWorldOnB * p.getAppliedImpulse());
        }
        if (!record.a || !record.b || record.a == record.b || record.contact.PointCount() == 0) continue;
        record.trigger = trigger;
        std::uint64_t sa = record.a->Native()->serial, sb = record.b->Native()->serial;
        if (sa > sb) {
            // Keep each pair under one key, seen from the lower serial.
            std::swap(record.a, record.b);
            std::swap(sa, sb);
            ContactWriter::FlipNormals(record.contact);
            record.contact.Impulse *= -1.0f;
        }
        record.keyA = sa;
        record.keyB = sb;
        pairs.push_back(record);
    }
    std::sort(pairs.begin(), pairs.end(), PairLess);
    // Several manifolds of one collider pair (a mesh against a compound) merge into one record.
    std::size_t out = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (out > 0 && pairs[out - 1].keyA == pairs[i].keyA && pairs[out - 1].keyB == pairs[i].keyB) {
            auto& into = pairs[out - 1].contact;
            const auto& from = pairs[i].contact;
            for (const ContactPoint& point : from.Points()) ContactWriter::Add(into, point);
            into.Impulse += from.Impulse;
            continue;
        }
        pairs[out++] = pairs[i];
    }
    pairs.resize(out);
    for (auto& p : pairs) {
        p.frozen = Resting(p.a) && Resting(p.b);
        const Vec3 point = p.contact.Points()[0].Point;
        p.contact.RelativeVelocity = PreSolveVelocity(p.b, point) - PreSolveVelocity(p.a, point);
        p.contact.ThisCollider = p.a;
        p.contact.Other = p.b;
        p.contact.OtherBody = p.b->AttachedRigidbody();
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
