// DisabledLook: the stand-in picture of a switched-off component (a scratch card that takes no
// rubbing yet and is not drawn while off) follows that component frame by frame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/companion/DisabledLook.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

// Each test gets a fresh harness holding a card that is already switched off and a separate image
// to stand in for it. The test attaches DisabledLook through Watch, changes or destroys the card,
// steps the harness, and reads the result from the image's enabled flag.
class DisabledLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
        card = canvas->CreateChild("Card")->AddComponent<engine::ScratchSurface>();
        card->SetEnabled(false);
        engine::Node* lookNode = canvas->CreateChild("Look");
        look = lookNode->AddComponent<engine::Image>();
    }
    DisabledLook* Watch(engine::Component* target) {
        engine::Node* n = &look->GetNode();
        // The node is inactive while the component is added and its field is written, so the
        // target is in place before activation. With a null target the field is left untouched.
        n->SetActive(false);
        auto* d = n->AddComponent<DisabledLook>();
        if (target) EXPECT_TRUE(coretest::SetField(*d, "_target", target));
        n->SetActive(true);
        return d;
    }

    std::unique_ptr<support::GameHarness> harness;
    engine::Node* canvas = nullptr;
    engine::ScratchSurface* card = nullptr;
    engine::Image* look = nullptr;
};

TEST_F(DisabledLookTest, TheLookShowsExactlyWhileTheCardIsOff) {
    Watch(card);
    EXPECT_TRUE(look->IsEnabled()) << "the card starts off: its look shows from the first frame";
    struct Change {
        const char* what;
        bool cardOn;
        bool lookShown;
    };
    // The rows share one card and run in order, each starting from the state the last one left.
    const Change changes[] = {
        {"the card is switched on", true, false},
        {"off again", false, true},
        {"on once more", true, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        card->SetEnabled(c.cardOn);
        harness->Step();
        EXPECT_EQ(look->IsEnabled(), c.lookShown);
    }
    card->SetEnabled(false);
    // The card is off when it is destroyed, a state that by itself shows the look, so only the
    // loss of the target can hide it.
    engine::Destroy(&card->GetNode());
    harness->Step(2);
    EXPECT_FALSE(look->IsEnabled()) << "a card that is gone leaves no stand-in behind";
}

TEST_F(DisabledLookTest, WithoutATargetTheLookHidesAndOneErrorIsLogged) {
    Watch(nullptr);
    // Three frames, so an error repeated per frame would push the count above one.
    harness->Step(3);
    EXPECT_FALSE(look->IsEnabled());
    EXPECT_EQ(harness->Logs().Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
