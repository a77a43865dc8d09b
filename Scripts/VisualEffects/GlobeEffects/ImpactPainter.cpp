/*
 * Sends each impact to two painters that may both be absent, the surface one only for a selection
 * that is a group or has a name. Hits from the stored history and direct callers meet in
 * DrawImpact; Init connects the history by subscribing to additions and then replaying the entries
 * already held.
 */
#include "VisualEffects/GlobeEffects/ImpactPainter.h"

namespace Quorvel::VisualEffects::GlobeEffects {

ImpactPainter::ImpactPainter(std::shared_ptr<GlobePainter> surface,
                             std::shared_ptr<CharredEarthPainter> charring,
                             std::shared_ptr<IBrushProvider> brushes,
                             std::shared_ptr<HitHistoryStorage> history)
    : surface_(std::move(surface)),
      charring_(std::move(charring)),
      brushes_(std::move(brushes)),
      history_(std::move(history)) {}

void ImpactPainter::DrawImpact(const glm::vec3& position, float size, const BrushSelection& impactBrush) {
    if ((impactBrush.IsGroup() || impactBrush.HasName()) && surface_) {
        // Without a brush provider the surface is still painted, using the plain red brush.
        surface_->Draw(position, size, brushes_ ? brushes_->GetBrush(impactBrush) : Brush::Red());
    }
    if (charring_) {
        charring_->Draw(position, size);
    }
}

void ImpactPainter::Init() {
    const auto history = history_ ? history_->Value() : nullptr;
    // A missing storage and a storage without a value both end here, with nothing subscribed or
    // replayed.
    if (!history) {
        return;
    }
    auto& hits = history->HitHistory();
    subscription_ = hits.ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<Rockets::Offenders::HitHistoryEntry>& added) {
            DrawImpact(added.Value.Point, added.Value.Radius, BrushSelection::Empty());
        });
    for (const auto& entry : hits.Items()) {
        DrawImpact(entry.Point, entry.Radius, BrushSelection::Empty());
    }
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
