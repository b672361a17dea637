/*
 * Turns the JSON of a skeleton's rig into SkeletonData and evaluates the easing curves that its
 * keys carry. Names are resolved to indices while reading, so bones must be read before slots, and
 * slots before skins and slot timelines; an animation's duration must be set before its timelines,
 * because keys are checked against it. ReadKeys walks the key list for both timeline readers and
 * leaves the values of a key to a callback. CheckAttachments comes last, as it compares slots and
 * animations with the finished skins. A curve is prepared as it is read, after which Apply can use
 * its table.
 */
#include "engine/assets/SkeletonRig.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonValues.h"

namespace engine {

// Input outside 0..1 is clamped, so a time before or after the span gives an end value. A stepped
// curve holds 0 for the whole span and gives 1 only when t reaches 1.
float CurveData::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Unprepared covers both a curve that never went through Prepare and one that Prepare found
    // too steep for its table.
    if (!prepared) return Solve(t);
    // Between two of the table's even fractions the curve is close to straight.
    float f = t * kTableSteps;
    // The minimum keeps i + 1 inside the table at the end of the span: t = 1 gives f = 32, i = 31
    // and a fraction of 1, which yields table[32]. At t = 0.5, f is 16 and the result is table[16]
    // itself.
    int i = std::min(static_cast<int>(f), kTableSteps - 1);
    return table[i] + (table[i + 1] - table[i]) * (f - static_cast<float>(i));
}

// Samples the curve at 33 even fractions, both ends included. The control points must be final by
// now: changing them later leaves a table that Apply would still read.
void CurveData::Prepare() {
    if (kind != Kind::Bezier) return;
    for (int i = 0; i <= kTableSteps; ++i) table[i] = Solve(static_cast<float>(i) / kTableSteps);
    // A curve that jumps somewhere (a control point at x 0 or 1 makes it almost vertical there)
    // is not straight between samples: it keeps being solved exactly.
    prepared = true;
    // A straight line rises by 1/32 per step, so the limit is twice that, 0.0625. One step beyond
    // it, up or down, sends the whole curve back to Solve.
    for (int i = 0; i < kTableSteps; ++i)
        if (std::fabs(table[i + 1] - table[i]) > 2.0f / kTableSteps) prepared = false;
}

// Finds the curve parameter u whose x equals t, then returns y at that u. For [0.25, 0, 0.75, 1]
// and t = 0.25, the first guess u = 0.25 has x of about 0.227; one Newton step moves u to about
// 0.273, where x is about 0.25 and y about 0.18.
float CurveData::Solve(float t) const {
    // x(u) of the cubic from (0,0) through (cx1,cy1), (cx2,cy2) to (1,1) rises with u (control x
    // clamped to 0..1 at load). Newton's steps from u = t find the u whose x is t in a few steps;
    // where the slope is flat, halving the range does it.
    auto bez = [](float u, float p1, float p2) {
        float iu = 1 - u;
        // The end points are fixed at 0 and 1, so the start point's term vanishes and the end
        // point's is plain u cubed. The same formula serves x and y, and `slope` is its derivative
        // in u.
        return 3 * iu * iu * u * p1 + 3 * iu * u * u * p2 + u * u * u;
    };
    auto slope = [](float u, float p1, float p2) {
        float iu = 1 - u;
        return 3 * iu * iu * p1 + 6 * iu * u * (p2 - p1) + 3 * u * u * (1 - p2);
    };
    float u = t;
    bool done = false;
    for (int i = 0; i < 6; ++i) {
        float dx = bez(u, cx1, cx2) - t;
        if (std::fabs(dx) < 1e-5f) {
            done = true;
            break;
        }
        float d = slope(u, cx1, cx2);
        // Dividing by a slope near zero would throw u far off, so the search is left to the
        // halving below. That also runs when six steps end without the check above succeeding.
        if (std::fabs(d) < 1e-4f) break;
        // A step that overshoots is pulled back into the curve's range.
        u = std::clamp(u - dx / d, 0.0f, 1.0f);
    }
    if (!done) {
        float lo = 0, hi = 1;
        // Twenty halvings narrow the range to about a millionth. This relies on x rising with u:
        // if x at the middle is below t, the answer lies in the upper half.
        for (int i = 0; i < 20; ++i) {
            float mid = (lo + hi) / 2;
            (bez(mid, cx1, cx2) < t ? lo : hi) = mid;
        }
        u = (lo + hi) / 2;
    }
    return bez(u, cy1, cy2);
}

// Looking at the last key of each timeline is enough because ReadKeys keeps keys in ascending
// time. Timelines without keys are passed over, since back() on an empty vector is undefined.
float AnimationData::LastKeyTime() const {
    float last = 0;
    for (const auto& t : boneTimelines)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    for (const auto& t : colorTimelines)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    for (const auto& t : attachmentTimelines)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    return last;
}

namespace skeleton_rig {

namespace {

using json_values::Describe;

// A member that must be a number when present.
bool Number(const Json& o, const char* key, float& out, const std::string& where, const Fault& fault) {
    auto it = o.find(key);
    // A missing member counts as success and leaves `out` alone, so the caller's initial value
    // acts as the default. A malformed one also leaves `out` alone but returns false.
    if (it == o.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        fault(where + ": " + key + " must be a number, not " + Describe(*it));
        return false;
    }
    out = it->get<float>();
    return true;
}

// Complains about members outside the list.
void OnlyMembers(const Json& o, std::initializer_list<const char*> known, const std::string& where,
                 const Fault& fault) {
    // Unknown members are only reported; the element that holds them is still read.
    std::string names;
    for (const char* k : known) names += (names.empty() ? "" : ", ") + std::string(k);
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            fault(where + ": unknown member '" + it.key() + "' (members: " + names + ")");
}

// Without a "curve" member the key keeps its initial linear curve. The return value becomes part
// of the key's verdict, so a malformed curve drops the whole key.
bool ReadCurve(const Json& key, CurveData& out, const std::string& where, const Fault& fault) {
    auto it = key.find("curve");
    if (it == key.end()) return true;
    if (it->is_string() && (*it == "linear" || *it == "stepped")) {
        out.kind = *it == "linear" ? CurveData::Kind::Linear : CurveData::Kind::Stepped;
        return true;
    }
    if (it->is_array() && it->size() == 4 &&
        std::all_of(it->begin(), it->end(), [](const Json& n) { return n.is_number(); })) {
        out.kind = CurveData::Kind::Bezier;
        // Control x is held to 0..1 so that x never runs backwards over the span, which Solve
        // depends on. Control y is left as written, so the eased value may go below 0 or above 1
        // for an overshoot.
        out.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
        out.cy1 = (*it)[1].get<float>();
        out.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
        out.cy2 = (*it)[3].get<float>();
        // Must follow the four assignments and the kind, because Prepare samples them and returns
        // early for other kinds.
        out.Prepare();
        return true;
    }
    fault(where + ": curve must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2], not " + Describe(*it));
    return false;
}

// Reads the key list of one timeline: objects with a time, in order, within the duration; `value`
// reads the rest of a key and says whether it is well formed.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& list, float duration, const std::string& where, const Fault& fault,
                          ReadValue&& value) {
    // A faulty key is left out and reading goes on with the next. The result is empty when the
    // list itself is malformed or no key survives, and callers then add no timeline.
    std::vector<Key> keys;
    if (!list.is_array() || list.empty()) {
        fault(where + " must be a non-empty array of keys, not " + Describe(list));
        return keys;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& k = list[i];
        std::string kw = where + " key " + std::to_string(i);
        if (!k.is_object()) {
            fault(kw + " must be an object, not " + Describe(k));
            continue;
        }
        Key key;
        auto t = k.find("time");
        if (t != k.end() && (!t->is_number() || t->get<double>() < 0)) {
            fault(kw + ": time must be a number of seconds (0 or more), not " + Describe(*t));
            continue;
        }
        // A key without a time counts as time 0. After a key at 0.5 it therefore fails the order
        // check below.
        key.time = t == k.end() ? 0.0f : t->get<float>();
        // The small tolerance lets a key sit on the animation's end despite float rounding.
        if (key.time > duration + 1e-4f) {
            fault(kw + ": time " + std::to_string(key.time) + " lies after the animation's end (" +
                  std::to_string(duration) + ")");
            continue;
        }
        // The comparison is with the last key kept, not the last one listed: times 0, 0.8, 0.5,
        // 0.9 keep 0, 0.8 and 0.9. Equal times pass.
        if (!keys.empty() && key.time < keys.back().time) {
            fault(kw + ": time " + std::to_string(key.time) + " comes before the previous key's (" +
                  std::to_string(keys.back().time) + "); keys must be in time order");
            continue;
        }
        // The callback has already reported what is wrong, so the key is dropped without another
        // message.
        if (!value(k, key, kw)) continue;
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace

// Bones are appended only once accepted, so an index is a position in sk.bones and may be lower
// than the position in the file. A bone whose parent was rejected is rejected too.
void ReadBones(const Json& v, SkeletonData& sk, const Fault& fault) {
    if (!v.is_array()) {
        fault("bones must be an array, not " + Describe(v));
        return;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Json& b = v[i];
        std::string where = "bones[" + std::to_string(i) + "]";
        auto n = b.is_object() ? b.find("name") : b.end();
        if (!b.is_object() || n == b.end() || !n->is_string() || n->get<std::string>().empty()) {
            fault(where + " must be an object with a non-empty name");
            continue;
        }
        BoneData bone;
        bone.name = n->get<std::string>();
        where = "bone '" + bone.name + "'";
        // The first definition wins; a later one with the same name is skipped.
        if (sk.FindBone(bone.name) >= 0) {
            fault(where + " is defined twice");
            continue;
        }
        OnlyMembers(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where, fault);
        if (auto p = b.find("parent"); p != b.end()) {
            // The search sees only bones already accepted, and this one is not among them yet. So
            // a parent's index is lower than its child's, and neither a cycle nor a bone that is
            // its own parent can arise.
            bone.parent = p->is_string() ? sk.FindBone(p->get<std::string>()) : -1;
            if (bone.parent < 0) {
                fault(where + ": parent " + Describe(*p) + " is no bone listed before it");
                continue;
            }
        } else if (!sk.bones.empty()) {
            // This tests the accepted bones, not the array position: if the first element was
            // rejected, the next one without a parent becomes the root.
            fault(where + ": only the first bone may lack a parent");
            continue;
        }
        // The results are ignored on purpose: a malformed number is reported, and the bone still
        // loads with its default for that member.
        Number(b, "x", bone.x, where, fault);
        Number(b, "y", bone.y, where, fault);
        Number(b, "rotation", bone.rotation, where, fault);
        Number(b, "scaleX", bone.scaleX, where, fault);
        Number(b, "scaleY", bone.scaleY, where, fault);
        sk.bones.push_back(std::move(bone));
    }
}

// As with bones, the index of a slot is its place among the accepted ones. Skins and timelines
// store that index, so sk.slots must not be reordered after they are read.
void ReadSlots(const Json& v, SkeletonData& sk, const Fault& fault) {
    if (!v.is_array()) {
        fault("slots must be an array, not " + Describe(v));
        return;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Json& s = v[i];
        std::string where = "slots[" + std::to_string(i) + "]";
        auto n = s.is_object() ? s.find("name") : s.end();
        if (!s.is_object() || n == s.end() || !n->is_string() || n->get<std::string>().empty()) {
            fault(where + " must be an object with a non-empty name");
            continue;
        }
        SlotData slot;
        slot.name = n->get<std::string>();
        where = "slot '" + slot.name + "'";
        if (sk.FindSlot(slot.name) >= 0) {
            fault(where + " is defined twice");
            continue;
        }
        OnlyMembers(s, {"name", "bone", "attachment", "color"}, where, fault);
        auto b = s.find("bone");
        // A missing, non-string or unknown bone all end as -1, and the message below tells them
        // apart.
        slot.bone = b != s.end() && b->is_string() ? sk.FindBone(b->get<std::string>()) : -1;
        if (slot.bone < 0) {
            fault(where + ": bone " +
                  (b == s.end() ? std::string("is missing")
                                : (b->is_string() ? "'" + b->get<std::string>() + "'" : Describe(*b)) +
                                      " is not a bone"));
            continue;
        }
        // Null means the same as leaving the member out: the slot starts with no attachment. A
        // wrong type is reported, but the slot is still added.
        if (auto a = s.find("attachment"); a != s.end() && !a->is_null()) {
            if (!a->is_string())
                fault(where + ": attachment must be a name or null, not " + Describe(*a));
            else
                slot.attachment = a->get<std::string>();
        }
        // The value is written out as text and parsed again to turn the ordered JSON used here
        // into the plain nlohmann::json type. A bad colour is reported without dropping the slot.
        if (auto c = s.find("color");
            c != s.end() && !json_values::ReadColor(nlohmann::json::parse(c->dump()), slot.color))
            fault(where + ": color must be \"#RRGGBB[AA]\" or [r, g, b(, a)], not " + Describe(*c));
        sk.slots.push_back(std::move(slot));
    }
}

// `v` must be a JSON object, since key() throws on the elements of an array. Skin names are
// rebuilt from the file, and a skin with faulty slots or attachments is still added with whatever
// could be read.
void ReadSkins(const Json& v, SkeletonData& sk, const Fault& fault) {
    sk.skins.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        std::string where = "skin '" + it.key() + "'";
        if (it.key().empty() || !it->is_object()) {
            fault(where + " must be a named object of slot -> attachments");
            continue;
        }
        SkinData skin;
        skin.name = it.key();
        for (auto s = it->begin(); s != it->end(); ++s) {
            int slot = sk.FindSlot(s.key());
            std::string sw = where + ": slot '" + s.key() + "'";
            if (slot < 0) {
                fault(sw + " is not a slot");
                continue;
            }
            if (!s->is_object()) {
                fault(sw + " must be an object of attachment name -> attachment");
                continue;
            }
            for (auto a = s->begin(); a != s->end(); ++a) {
                std::string aw = sw + ": attachment '" + a.key() + "'";
                if (!a->is_object()) {
                    fault(aw + " must be an object, not " + Describe(*a));
                    continue;
                }
                OnlyMembers(*a, {"sprite", "x", "y", "rotation", "width", "height"}, aw, fault);
                AttachmentData at;
                at.name = a.key();
                auto sp = a->find("sprite");
                if (sp == a->end() || !sp->is_string() || sp->get<std::string>().empty()) {
                    fault(aw + ": sprite (a sprite catalogue name) is missing");
                    continue;
                }
                at.sprite = sp->get<std::string>();
                Number(*a, "x", at.x, aw, fault);
                Number(*a, "y", at.y, aw, fault);
                // The angle goes through a local so that SetRotation can store it together with
                // its cosine and sine; writing at.rotation directly would leave those two at their
                // values for 0 degrees.
                float rotation = 0;
                Number(*a, "rotation", rotation, aw, fault);
                at.SetRotation(rotation);
                Number(*a, "width", at.width, aw, fault);
                Number(*a, "height", at.height, aw, fault);
                skin.attachments.emplace_back(slot, std::move(at));
            }
        }
        sk.skins.push_back(skin.name);
        // Only skinData moves the default skin to the front; the name list keeps file order. A
        // file with "ad" then "default" gives skins [ad, default] but skinData [default, ad], so
        // an index into one must not be used on the other.
        if (skin.name == "default")
            sk.skinData.insert(sk.skinData.begin(), std::move(skin));
        else
            sk.skinData.push_back(std::move(skin));
    }
    // The name "default" is listed even when the file has no such skin. FindSkinData("default")
    // still returns null then, as no attachment set is added.
    if (!sk.HasSkin("default")) sk.skins.insert(sk.skins.begin(), "default");
}

// Each rotate, translate or scale list becomes its own timeline, tied to the bone by index.
// anim.duration must already be set, or keys would be measured against the wrong end.
void ReadBoneTimelines(const Json& v, const SkeletonData& sk, AnimationData& anim, const std::string& where,
                       const Fault& fault) {
    if (!v.is_object()) {
        fault(where + ": bones must be an object of bone -> timelines, not " + Describe(v));
        return;
    }
    for (auto b = v.begin(); b != v.end(); ++b) {
        std::string bw = where + ": bone '" + b.key() + "'";
        int bone = sk.FindBone(b.key());
        if (bone < 0) {
            fault(bw + " is not a bone");
            continue;
        }
        if (!b->is_object()) {
            fault(bw + " must be an object of rotate / translate / scale keys");
            continue;
        }
        for (auto t = b->begin(); t != b->end(); ++t) {
            BoneTimelineData tl;
            tl.bone = bone;
            bool rotate = t.key() == "rotate";
            if (rotate)
                tl.kind = BoneTimelineData::Kind::Rotate;
            else if (t.key() == "translate")
                tl.kind = BoneTimelineData::Kind::Translate;
            else if (t.key() == "scale")
                tl.kind = BoneTimelineData::Kind::Scale;
            else {
                fault(bw + ": unknown timeline '" + t.key() + "' (timelines: rotate, translate, scale)");
                continue;
            }
            // The neutral value of each kind: a scale key that gives only y keeps x at factor 1
            // instead of shrinking the bone to nothing, while a missing offset or angle adds 0.
            float dflt = tl.kind == BoneTimelineData::Kind::Scale ? 1.0f : 0.0f;
            tl.keys = ReadKeys<KeyData>(*t, anim.duration, bw + " " + t.key(), fault,
                                        [&](const Json& k, KeyData& key, const std::string& kw) {
                                            key.a = key.b = dflt;
                                            bool ok = ReadCurve(k, key.curve, kw, fault);
                                            if (rotate) {
                                                OnlyMembers(k, {"time", "value", "curve"}, kw, fault);
                                                // The call stands before `&& ok` so that it runs
                                                // even after an earlier failure, and all faults of a
                                                // key are reported in one pass.
                                                ok = Number(k, "value", key.a, kw, fault) && ok;
                                            } else {
                                                OnlyMembers(k, {"time", "x", "y", "curve"}, kw, fault);
                                                ok = Number(k, "x", key.a, kw, fault) && ok;
                                                ok = Number(k, "y", key.b, kw, fault) && ok;
                                            }
                                            return ok;
                                        });
            // Timelines added here have at least one key, since a list that yielded none is
            // dropped.
            if (!tl.keys.empty()) anim.boneTimelines.push_back(std::move(tl));
        }
    }
}

// Attachment keys and colour keys have different types, so each goes to a list of its own.
// Attachment keys take no curve: a name cannot be blended, and "curve" is reported as unknown
// there.
void ReadSlotTimelines(const Json& v, const SkeletonData& sk, AnimationData& anim, const std::string& where,
                       const Fault& fault) {
    if (!v.is_object()) {
        fault(where + ": slots must be an object of slot -> timelines, not " + Describe(v));
        return;
    }
    for (auto s = v.begin(); s != v.end(); ++s) {
        std::string sw = where + ": slot '" + s.key() + "'";
        int slot = sk.FindSlot(s.key());
        if (slot < 0) {
            fault(sw + " is not a slot");
            continue;
        }
        if (!s->is_object()) {
            fault(sw + " must be an object of attachment / color keys");
            continue;
        }
        for (auto t = s->begin(); t != s->end(); ++t) {
            if (t.key() == "attachment") {
                SlotAttachmentTimelineData tl;
                tl.slot = slot;
                tl.keys = ReadKeys<AttachmentKeyData>(
                    *t, anim.duration, sw + " attachment", fault,
                    [&](const Json& k, AttachmentKeyData& key, const std::string& kw) {
                        OnlyMembers(k, {"time", "name"}, kw, fault);
                        auto n = k.find("name");
                        // Unlike a slot's setup attachment, the name may not be left out: hiding
                        // the slot takes an explicit null.
                        if (n == k.end() || !(n->is_null() || n->is_string())) {
                            fault(kw + ": name must be an attachment name or null");
                            return false;
                        }
                        // For null the name stays empty, which stands for showing nothing.
                        if (n->is_string()) key.name = n->get<std::string>();
                        return true;
                    });
                if (!tl.keys.empty()) anim.attachmentTimelines.push_back(std::move(tl));
            } else if (t.key() == "color") {
                SlotColorTimelineData tl;
                tl.slot = slot;
                tl.keys = ReadKeys<KeyData>(
                    *t, anim.duration, sw + " color", fault,
                    [&](const Json& k, KeyData& key, const std::string& kw) {
                        OnlyMembers(k, {"time", "color", "curve"}, kw, fault);
                        Color c = Color::white();
                        auto cm = k.find("color");
                        if (cm == k.end() || !json_values::ReadColor(nlohmann::json::parse(cm->dump()), c)) {
                            fault(kw + ": color must be \"#RRGGBB[AA]\" or [r, g, b(, a)]");
                            return false;
                        }
                        // The four general values of a key carry red, green, blue and alpha here,
                        // in that order.
                        key.a = c.r, key.b = c.g, key.c = c.b, key.d = c.a;
                        return ReadCurve(k, key.curve, kw, fault);
                    });
                if (!tl.keys.empty()) anim.colorTimelines.push_back(std::move(tl));
            } else {
                fault(sw + ": unknown timeline '" + t.key() + "' (timelines: attachment, color)");
            }
        }
    }
}

// Only reports and changes nothing, so a slot or key with an unknown attachment stays in the data.
// With no attachment sets at all, each non-empty name is reported.
void CheckAttachments(const SkeletonData& sk, const Fault& fault) {
    // One skin having the attachment on that slot is enough. A name found only in "ad" passes,
    // although FindAttachment returns null for it under the default skin.
    auto inSomeSkin = [&](int slot, const std::string& name) {
        for (const SkinData& k : sk.skinData)
            if (k.Find(slot, name)) return true;
        return false;
    };
    for (std::size_t i = 0; i < sk.slots.size(); ++i) {
        const SlotData& s = sk.slots[i];
        if (!s.attachment.empty() && !inSomeSkin(static_cast<int>(i), s.attachment))
            fault("slot '" + s.name + "': setup attachment '" + s.attachment + "' is in no skin");
    }
    // tl.slot can index sk.slots directly because ReadSlotTimelines stores only slots it has
    // found. An empty name is a deliberate hide and is not looked up.
    for (const AnimationData& a : sk.animations)
        for (const auto& tl : a.attachmentTimelines)
            for (const auto& k : tl.keys)
                if (!k.name.empty() && !inSomeSkin(tl.slot, k.name))
                    fault("animation '" + a.name + "': slot '" + sk.slots[tl.slot].name + "' attachment '" +
                          k.name + "' is in no skin");
}

}  // namespace skeleton_rig
}  // namespace engine
