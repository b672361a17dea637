/*
 * Writes a node tree as text by recursion and hashes that text, so two end states can be compared
 * by one number. Describe starts Walk at the root, Walk appends one line per node to a shared
 * string, and HashHex runs Describe and Hash in turn. Any change to the line format, even a space,
 * changes every hash.
 */
#include "game/autoplay/FinalState.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/SkeletonView.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace autoplay {

namespace {

// NaN and infinity become 0, because lround gives no defined result for them.
long Rounded(float v) {
    return std::isfinite(v) ? std::lround(v) : 0;
}

// Paths grow from "~": a child Panel of the root is "~/Panel". An inactive node writes " -" and
// ends its branch there.
void Walk(const engine::Node& n, const std::string& path, std::string& out) {
    out += path;
    if (!n.ActiveInHierarchy()) {
        out += " -\n";
        return;
    }
    const engine::Vector3 p = n.Transform().position();
    out += " @" + std::to_string(Rounded(p.x)) + "," + std::to_string(Rounded(p.y));
    if (const auto* img = n.GetComponent<engine::Image>(); img && !img->spriteName().empty())
        out += " img=" + img->spriteName();
    if (const auto* view = n.GetComponent<engine::SkeletonView>(); view && view->IsValid()) {
        const engine::Skeleton& sk = view->Skeleton();
        out += " skel=" + view->skeletonDataName() + " skin=" + sk.SkinName();
        const engine::AnimationState& state = view->AnimationState();
        // Every track gets an entry, also an idle one: "-" means nothing is playing, "<empty>" an
        // empty animation.
        for (int t = 0; t < state.TrackCount(); ++t) {
            engine::TrackEntry e = state.GetCurrent(t);
            out += " t" + std::to_string(t) + "=" +
                   (e ? (e->IsEmptyAnimation() ? "<empty>" : e->AnimationName()) : "-");
        }
        const engine::SkeletonData* data = sk.Data();
        // One index serves both the skeleton's slots and the data's slots, which must therefore be
        // in the same order.
        for (std::size_t s = 0; s < sk.Slots().size(); ++s) {
            const engine::AttachmentData* a = sk.ShownAttachment(s);
            out += " " + data->slots[s].name + "=" + (a ? a->name : "-");
        }
    }
    out += "\n";
    for (const auto& c : n.Children()) Walk(*c, path + "/" + c->Name(), out);
}

}  // namespace

std::string FinalState::Describe(const engine::Node* root) {
    std::string out;
    if (root) Walk(*root, "~", out);
    return out;
}

std::uint64_t FinalState::Hash(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The unsigned type matters: a signed char above 127 would be sign-extended and flip the upper
    // bits of h.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string FinalState::HashHex(const engine::Node* root) {
    // Sixteen digits and the terminating zero; %016llx keeps leading zeros, so the length is
    // constant.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Hash(Describe(root))));
    return buf;
}

}  // namespace autoplay
