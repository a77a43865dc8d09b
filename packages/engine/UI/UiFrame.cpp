/*
 * Walks the node trees of the active canvases and builds two lists in one traversal: the quads to
 * draw, in screen pixels, and the targets the pointer can hit. Build picks the canvases, and
 * VisitCanvas passes each node's rectangle, group effect and clip index down to its children. An
 * Input pass also refreshes the controls and a Draw pass adds the quads, while targets and clips
 * are collected in both. Raycast searches the targets of the latest Build and looks up their clips
 * in the draw list, so the two lists must come from the same Build.
 */
#include "engine/UI/UiFrame.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Inside a convex quadrilateral given in either winding, edges included.
bool InQuad(const glm::vec2 (&q)[4], const glm::vec2& p) {
    // A point inside lies on the same side of all four edges, so the cross products do not differ
    // in sign; zero, on an edge, counts for neither side. For the unit square, (0.5, 0.5) gives
    // 0.5 four times, while (2, 0.5) gives 0.5 for the bottom edge and -1 for the right one and is
    // outside.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive = anyPositive || c > 0.0f;
        anyNegative = anyNegative || c < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

bool InRect(const Geometry::Rect& r, const glm::vec2& p) {
    return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

}  // namespace

// What a canvas's nodes share while it is visited: how layout points reach the screen.
struct UiFrame::Visit {
    Canvas* canvas;
    Camera* camera;
    bool world;
    float scale;
    glm::vec2 centre;

    glm::vec2 ToScreen(const glm::vec2& p) const {
        if (!world) {
            // The layout origin is the middle of the screen: at 1920 x 1080 with scale 2, the
            // point (100, 50) lands on (1160, 640).
            return centre + p * scale;
        }
        const glm::vec3 s = camera->WorldToScreenPoint(canvas->LayoutToWorld(p));
        return glm::vec2(s.x, s.y);
    }
    // World-space points behind the camera cannot be placed on the screen.
    bool InFront(const glm::vec2& p) const {
        return !world || camera->WorldToScreenPoint(canvas->LayoutToWorld(p)).z > 0.0f;
    }
};

void UiFrame::Build(int screenWidth, int screenHeight, Pass pass) {
    pass_ = pass;
    width_ = screenWidth;
    height_ = screenHeight;
    drawList_.Clear();
    targets_.clear();
    // A copy: a handler run during the frame may enable or disable canvases.
    const auto& all = Canvas::AllCanvases();
    canvases_.assign(all.begin(), all.end());
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsActiveAndEnabled()) {
            continue;
        }
        Camera* camera = nullptr;
        if (canvas->Mode() == Canvas::RenderMode::WorldSpace) {
            camera = canvas->WorldCamera();
            // VisitCanvas takes a null camera to mean a screen canvas, so a world canvas without
            // one has to be skipped here. One that faces away is neither drawn nor hit.
            if (!camera || !canvas->IsFacing(*camera)) {
                continue;
            }
        }
        VisitCanvas(*canvas, camera);
    }
}

void UiFrame::VisitCanvas(Canvas& canvas, Camera* camera) {
    const Visit visit{&canvas, camera, camera != nullptr, canvas.ScaleFactor(width_, height_),
                      glm::vec2(static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f)};
    const GameObject& root = canvas.GetGameObject();
    const Geometry::Rect canvasRect = canvas.LayoutRect(width_, height_);
    CanvasGroup::Effect effect;
    if (const GameObject* parent = root.Parent()) {
        // The walk starts at the canvas, so the effect of the groups above it is gathered here;
        // the canvas's own group is applied later.
        effect = CanvasGroup::Combined(*parent);
    }

    // The nodes of the tree, depth first; a nested canvas is its own root.
    auto visitNode = [&](auto& self, const RectTransform& node, const Geometry::Rect& parentRect,
                         CanvasGroup::Effect effect, int clip, bool isRoot) -> void {
        const GameObject& object = node.GetGameObject();
        if (!object.ActiveSelf()) {
            return;
        }
        const RectTransform::Node& cached = node.CachedNode();
        if (cached.canvas && !isRoot) {
            return;
        }
        // Fitting comes before RectIn, so that the rectangle below is worked out from the fitted
        // node.
        if (cached.layout && cached.layout->Enabled() && cached.layout->FitContent()) {
            cached.layout->Fit(const_cast<RectTransform&>(node));
        }
        const Geometry::Rect rect = isRoot ? parentRect : node.RectIn(parentRect);
        node.SetLastRect(rect);
        if (cached.group) {
            effect = cached.group->Apply(effect);
        }
        // The effect already includes this node's own group, so the control need not search its
        // ancestors again.
        if (pass_ == Pass::Input && cached.selectable && cached.selectable->IsActiveAndEnabled()) {
            cached.selectable->RefreshInFrame(effect.Interactable, cached.graphic);
        }
        if (cached.scroll && cached.scroll->IsActiveAndEnabled()) {
            // Done before the children are visited, so content moved by the clamp is placed
            // correctly in this same frame.
            cached.scroll->Clamp();
        }
        const glm::vec2 corners[4] = {visit.ToScreen({rect.x, rect.y}), visit.ToScreen({rect.XMax(), rect.y}),
                                      visit.ToScreen({rect.XMax(), rect.YMax()}),
                                      visit.ToScreen({rect.x, rect.YMax()})};
        if (Graphic* graphic = cached.graphic; graphic && graphic->IsActiveAndEnabled()) {
            glm::vec4 color = graphic->Color() * graphic->Tint();
            color.a *= effect.Alpha;
            // A fully transparent graphic adds no quads but can still become a pointer target
            // below.
            if (pass_ == Pass::Draw && color.a > 0.0f) {
                // The graphic adds its quads to the draw list in layout space; they are placed
                // on the screen where they lie.
                const std::size_t first = drawList_.Quads.size();
                graphic->Populate(sink_, rect, color);
                // Quads with a corner behind the camera are dropped by closing the gaps in place.
                // With first at 10 and quad 11 dropped out of 10 to 12, quad 12 moves to 11 and
                // the list is cut to 12 entries.
                std::size_t kept = first;
                for (std::size_t i = first; i < drawList_.Quads.size(); ++i) {
                    UiQuad& q = drawList_.Quads[i];
                    bool inFront = true;
                    for (auto& corner : q.Corners) {
                        // Must test the corner before the next line overwrites its layout position
                        // with the screen one.
                        inFront = inFront && visit.InFront(corner);
                        corner = visit.ToScreen(corner);
                    }
                    if (!inFront) {
                        continue;
                    }
                    q.Clip = clip;
                    if (q.FallbackText >= 0) {
                        // Texts is not compacted along with the quads, so the indices held by the
                        // remaining quads stay valid.
                        UiFallbackText& text = drawList_.Texts[static_cast<std::size_t>(q.FallbackText)];
                        const glm::vec2 a = q.Corners[0], b = q.Corners[2];
                        // Minimum and absolute difference keep the box's size from going negative,
                        // whichever way round the two corners land on the screen.
                        text.Box = Geometry::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                                  std::abs(b.y - a.y)};
                        text.PixelSize *= visit.scale;
                    }
                    if (kept != i) {
                        drawList_.Quads[kept] = q;
                    }
                    ++kept;
                }
                drawList_.Quads.resize(kept);
            }
            if (graphic->RaycastTarget() && effect.BlocksRaycasts) {
                bool inFront = true;
                for (const glm::vec2 p : {glm::vec2(rect.x, rect.y), glm::vec2(rect.XMax(), rect.YMax())}) {
                    inFront = inFront && visit.InFront(p);
                }
                if (inFront) {
                    targets_.push_back(Target{
                        graphic, {corners[0], corners[1], corners[2], corners[3]}, clip, visit.scale, rect});
                }
            }
        }
        // Comes after the node's own graphic has used clip, so a mask cuts its descendants and not
        // itself. World canvases are left out: their projected corners need not form the upright
        // rectangle a clip is.
        if (cached.mask && cached.mask->Enabled() && !visit.world) {
            Geometry::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                                corners[2].y - corners[0].y};
            if (clip >= 0) {
                const Geometry::Rect& outer = drawList_.Clips[static_cast<std::size_t>(clip)];
                const float x0 = std::max(area.x, outer.x), y0 = std::max(area.y, outer.y);
                const float x1 = std::min(area.XMax(), outer.XMax()),
                            y1 = std::min(area.YMax(), outer.YMax());
                // Intersecting with the enclosing clip lets one index stand for all the masks
                // above. Areas that do not meet get size zero: 150..200 inside 0..100 gives a
                // width of max(0, 100 - 150) = 0.
                area = Geometry::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            clip = static_cast<int>(drawList_.Clips.size());
            drawList_.Clips.push_back(area);
        }
        if (cached.layout && cached.layout->Enabled()) {
            // Runs ahead of the loop, so what it changes on the children counts when their
            // rectangles are computed.
            cached.layout->Arrange(node, rect);
        }
        for (const RectTransform* child : cached.children) {
            // Effect and clip are passed by value, so this node's changes reach its descendants
            // but not its siblings.
            self(self, *child, rect, effect, clip, false);
        }
    };

    if (const auto* rootNode = root.GetComponent<RectTransform>()) {
        visitNode(visitNode, *rootNode, canvasRect, effect, -1, true);
        return;
    }
    // Without a RectTransform the canvas object is not visited as a node, so its group is applied
    // here and its children are placed straight in the canvas rectangle.
    if (const auto* group = root.GetComponent<CanvasGroup>()) {
        effect = group->Apply(effect);
    }
    for (const auto& child : root.Children()) {
        if (const auto* node = child->GetComponent<RectTransform>()) {
            visitNode(visitNode, *node, canvasRect, effect, -1, false);
        }
    }
}

Graphic* UiFrame::Raycast(const glm::vec2& screenPoint, float* scale) const {
    // Backwards, because later targets are drawn over earlier ones and the topmost has to win.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (it->Clip >= 0 && !InRect(drawList_.Clips[static_cast<std::size_t>(it->Clip)], screenPoint)) {
            continue;
        }
        if (InQuad(it->Corners, screenPoint)) {
            // The point in the graphic's layout space, for graphics shaped inside their rectangle.
            const glm::vec2 span = it->Corners[2] - it->Corners[0];
            // The point's share of the way between opposite corners, carried over to the layout
            // rectangle. With corners (100, 100) and (300, 200), the point (150, 175) gives (0.25,
            // 0.75), which in a 100 x 50 layout at the origin is (25, 37.5). A zero span gives 0
            // instead of a division by zero.
            const glm::vec2 share{span.x != 0.0f ? (screenPoint.x - it->Corners[0].x) / span.x : 0.0f,
                                  span.y != 0.0f ? (screenPoint.y - it->Corners[0].y) / span.y : 0.0f};
            const glm::vec2 layout{it->Layout.x + share.x * it->Layout.width,
                                   it->Layout.y + share.y * it->Layout.height};
            if (!it->Hit->IsRaycastLocationValid(layout, it->Layout)) {
                // A graphic that refuses the location lets the search go on to whatever lies
                // beneath it.
                continue;
            }
            // The caller may pass null; on a miss the value is left untouched.
            if (scale) {
                *scale = it->Scale;
            }
            return it->Hit;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::Engine::UI
