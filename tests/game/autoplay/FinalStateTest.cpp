/*
 * Checks that the fingerprint of a level's end state reacts to visible differences and ignores
 * tiny ones. A small level is built afresh for each case, described and hashed, then altered by
 * the case's function and hashed again. The two hashes are compared with each other and not with a
 * stored value, so the hash format may change without breaking the test. The readable description
 * is checked too, as it is what a failure prints.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/autoplay/FinalState.h"
#include "tests/support/GameHarness.h"

namespace {

// What a level ends with: each change below is one a broken level shows, and must change the
// hash; moves below half a point (float noise between builds) must not.
TEST(FinalState, WhatALevelEndsWithChangesTheHash) {
    struct Case {
        const char* name;
        std::function<void(engine::Node& level)> change;
        bool changes;
    };
    const Case cases[] = {
        {"nothing", [](engine::Node&) {}, false},
        {"a node hidden", [](engine::Node& l) { l.Find("Face/Mouth")->SetActive(false); }, true},
        {"a picture swapped",
         [](engine::Node& l) {
             // Nothing moves here; the sprite's name alone has to make the difference.
             l.Find("Face/Mouth")->GetComponent<engine::Image>()->SetSprite({"ui/panel"});
         },
         true},
        {"a node moved 3 points",
         [](engine::Node& l) {
             engine::Node* n = l.Find("Face");
             n->Transform().SetPosition(
                 engine::Vector2(n->Transform().position().x + 3, n->Transform().position().y));
         },
         true},
        {"a node moved a tenth of a point",
         [](engine::Node& l) {
             engine::Node* n = l.Find("Face");
             // 500.2 becomes 500.3, which is still nearest to 500, while the 3 points above lead
             // to 503.2.
             n->Transform().SetPosition(
                 engine::Vector2(n->Transform().position().x + 0.1f, n->Transform().position().y));
         },
         false},
        {"a child added", [](engine::Node& l) { l.CreateChild("Extra"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameHarness h;
        engine::Node* level = h.CreateCanvas(nullptr, "Level");
        engine::Node* face = level->CreateChild("Face");
        // Starts well away from 500.5, so a shift of 0.1 cannot cross the middle between two whole
        // points.
        face->Transform().SetPosition(engine::Vector2(500.2f, 700.0f));
        face->CreateChild("Mouth")->AddComponent<engine::Image>()->SetSprite({"ui/button"});
        const std::string before = autoplay::FinalState::Describe(level);
        // The level's root is written as "~", so its own name does not appear in the paths.
        EXPECT_NE(before.find("~/Face/Mouth @"), std::string::npos) << before;
        EXPECT_NE(before.find("img=ui/button"), std::string::npos) << before;
        const std::string hash = autoplay::FinalState::HashHex(level);
        c.change(*level);
        EXPECT_EQ(autoplay::FinalState::HashHex(level) != hash, c.changes)
            << autoplay::FinalState::Describe(level);
    }
    // A null level gives an empty text instead of a crash.
    EXPECT_EQ(autoplay::FinalState::Describe(nullptr), "");
}

}  // namespace
