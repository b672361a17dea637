/*
 * Walks the tree depth first and hands one counter to the Fields method of each component. The
 * counter answers for event lists by adding matches, and steps into lists and records itself, so
 * nested events land in the same total.
 */
#include "engine/data/WiredCalls.h"

#include "engine/core/EventList.h"

namespace engine {

namespace {

class CallCounter : public NullFieldVisitor {
public:
    // The name is kept as a view, so the caller's string has to outlive the counter.
    CallCounter(ObjectId target, std::string_view method) : _target(target), _method(method) {}

    void Events(const char*, EventListBase& events) override {
        // Target and name must both match. Two identical entries in one event count as two.
        for (const PersistentCall& call : events.PersistentCalls())
            if (call.target == _target && call.method == _method) ++count;
    }
    void List(const char*, ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    }
    void Record(const char*, RecordAccess& rec) override { rec.VisitFields(*this); }

    std::size_t count = 0;

private:
    ObjectId _target;
    std::string_view _method;
};

void CountIn(const Node& node, CallCounter& counter) {
    // Fields only reads through the counter; the visitor interface is shared with the builders.
    for (const auto& c : node.Components()) c->Fields(counter);
    for (const auto& child : node.Children()) CountIn(*child, counter);
}

}  // namespace

std::size_t CountWiredCalls(const Node& root, const Component& target, std::string_view method) {
    CallCounter counter(target.Id(), method);
    CountIn(root, counter);
    return counter.count;
}

}  // namespace engine
