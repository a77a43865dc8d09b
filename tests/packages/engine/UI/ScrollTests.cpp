#include <gtest/gtest.h>

#include <cmath>

#include "UiWorld.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::UI;
using Quorvel::Testing::UiWorld;

// A 200 x 300 viewport in the screen's centre with content of `contentHeight` whose top
// starts at the viewport's top.
struct ScrollWorld : UiWorld {
    explicit ScrollWorld(float contentHeight) {
        auto& canvas = MakeCanvas("Canvas");
        auto& view = Panel(canvas, "View", glm::vec2(0.0f), glm::vec2(200.0f, 300.0f));
        view.AddComponent<RectMask>();
        auto& content = Node(view, "Content", glm::vec2(0.0f), glm::vec2(200.0f, contentHeight));
        contentRect = content.GetComponent<RectTransform>();
        contentRect->SetAnchors(glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f));
        contentRect->SetPivot(glm::vec2(0.5f, 1.0f));
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->SetViewport(view.GetComponent<RectTransform>());
    }
    float Top() const { return contentRect->LayoutRect().YMax(); }
    ScrollRect* scroll;
    RectTransform* contentRect;
};

TEST(ScrollRect, ContentThatFitsTheViewportNeverMovesNorGivesAnInfinitePosition) {
    for (const float height : {300.0f, 120.0f}) {
        ScrollWorld world(height);
        const float top = world.Top();
        const glm::vec2 position = world.scroll->NormalizedPosition();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << height;
        EXPECT_EQ(world.scroll->NormalizeDistance(1, 50.0f), 0.0f) << height;
        EXPECT_EQ(world.scroll->NormalizeDistance(0, -20.0f), 0.0f) << height;
        world.scroll->SetVerticalNormalizedPosition(0.0f);
        world.Point({400, 300}, false, false, -3.0f);
        EXPECT_EQ(world.Top(), top) << height;
    }
}

TEST(ScrollRect, WheelDragAndPositionsStayWithinTheContentsEnds) {
    ScrollWorld world(1000.0f);
    const float viewTop = 450.0f - 300.0f;  // layout y of the viewport's top: 150
    ASSERT_FLOAT_EQ(world.Top(), viewTop);
    EXPECT_FLOAT_EQ(world.scroll->VerticalNormalizedPosition(), 1.0f);
    // 700 units are hidden below; a third of that is 0.333 of the way down.
    EXPECT_FLOAT_EQ(world.scroll->NormalizeDistance(1, 350.0f), 0.5f);
    world.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(world.Top(), viewTop + 350.0f);
    // The wheel turned towards the player moves on down, and stops at the content's end.
    world.Point({400, 300}, false, false, -5.0f);
    EXPECT_FLOAT_EQ(world.Top(), viewTop + 500.0f);
    world.Point({400, 300}, false, false, -100.0f);
    EXPECT_FLOAT_EQ(world.Top(), viewTop + 700.0f);
    EXPECT_FLOAT_EQ(world.scroll->VerticalNormalizedPosition(), 0.0f);
    world.scroll->SetVerticalNormalizedPosition(2.0f);
    EXPECT_FLOAT_EQ(world.Top(), viewTop);
    world.scroll->SetVerticalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(world.Top(), viewTop);
    // Dragging the content up 100 pixels shows 100 more of it; past the top it stops.
    world.Point({400, 300}, true);
    world.Point({400, 350});
    world.Point({400, 400});
    world.Point({400, 400}, false, true);
    EXPECT_FLOAT_EQ(world.Top(), viewTop + 100.0f);
    world.Point({400, 400}, true);
    world.Point({400, 100});
    world.Point({400, 100}, false, true);
    EXPECT_FLOAT_EQ(world.Top(), viewTop);
    // Outside the viewport the wheel does nothing.
    world.Point({700, 300}, false, false, -5.0f);
    EXPECT_FLOAT_EQ(world.Top(), viewTop);
}

}  // namespace
