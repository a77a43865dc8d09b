/*
 * Draws pacts with line objects that move between an idle pool and a list kept for each pact id.
 * DrawTreaty first returns the pact's earlier lines and then takes one per pair of members, so
 * calling it again redraws the pact. RemoveTreaty returns the lines without destroying them; that
 * happens only in the destructor.
 */
#include "Diplomacy/View/DiplomacyLineRenderer.h"

#include "Diplomacy/ITreaty.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Diplomacy {

DiplomacyLineRenderer::DiplomacyLineRenderer(
    LineTemplate lineTemplate, std::shared_ptr<IGlobeLineRenderer> globeLines,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries)
    : template_(std::move(lineTemplate)),
      globeLines_(std::move(globeLines)),
      countries_(std::move(countries)) {
    // Tests template_ and not the parameter, which has already been moved from. An empty template
    // leaves the pool empty.
    for (int i = 0; template_ && i < INITIAL_POOL_SIZE; ++i) {
        if (auto line = template_()) {
            line->SetActive(false);
            pool_.push_back(std::move(line));
        }
    }
}

DiplomacyLineRenderer::~DiplomacyLineRenderer() {
    for (auto& [id, lines] : treatyLines_) {
        for (auto& line : lines) {
            line->Destroy();
        }
    }
    for (auto& line : pool_) {
        line->Destroy();
    }
}

// Takes an idle line first and makes a new one only when the pool is empty. The result is null if
// there is no template or it makes nothing.
std::shared_ptr<Engine::GameObject> DiplomacyLineRenderer::Spawn() {
    std::shared_ptr<Engine::GameObject> line;
    if (!pool_.empty()) {
        line = std::move(pool_.back());
        pool_.pop_back();
    } else if (template_) {
        line = template_();
    }
    if (line) {
        line->SetActive(true);
    }
    return line;
}

// Searches the countries one by one and returns a borrowed pointer, or null when no graph id
// matches.
const Countries::ICountry* DiplomacyLineRenderer::CountryOf(int graphId) const {
    if (countries_) {
        for (const auto& country : countries_->Entities()) {
            if (country && country->GraphId() == graphId) {
                return country.get();
            }
        }
    }
    return nullptr;
}

void DiplomacyLineRenderer::DrawTreaty(const ITreaty& treaty, const glm::vec4& treatyColor) {
    const auto& members = treaty.ParticipatingPowers().Items();
    const std::size_t n = members.size();
    auto& lines = treatyLines_[treaty.Id()];
    for (auto& line : lines) {
        line->SetActive(false);
        pool_.push_back(std::move(line));
    }
    // The moves above leave null pointers behind, so the list is emptied before new lines are
    // added.
    lines.clear();
    // Four members need 4 * 3 / 2 = 6 lines: 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3.
    lines.reserve(n > 1 ? n * (n - 1) / 2 : 0);
    const auto capital = [this](const std::shared_ptr<Superpowers::ISuperpower>& member) {
        const auto& data = member ? member->StaticData() : nullptr;
        return data ? CountryOf(data->CapitalCountry()) : nullptr;
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            auto object = Spawn();
            if (!object) {
                continue;
            }
            // Recorded before the component is checked, so even an object without a line renderer
            // finds its way back to the pool.
            lines.push_back(object);
            auto* line = object->GetComponent<Engine::LineRenderer>();
            if (!line) {
                continue;
            }
            // A pooled line may still carry another pact's colour, so every key is recoloured on a
            // copy, which is then set back.
            Engine::Gradient gradient = line->ColorGradient();
            for (auto& key : gradient.Keys) {
                key.Color = glm::vec4(treatyColor.r, treatyColor.g, treatyColor.b, key.Color.a);
            }
            line->SetColorGradient(std::move(gradient));
            const auto* from = capital(members[i]);
            const auto* to = capital(members[j]);
            if (from && to && globeLines_) {
                globeLines_->DrawLine(*line, from->Position(), to->Position());
            }
        }
    }
}

// A pact that was never drawn is ignored, so removing one twice does no harm.
void DiplomacyLineRenderer::RemoveTreaty(const ITreaty& treaty) {
    const auto found = treatyLines_.find(treaty.Id());
    if (found == treatyLines_.end()) {
        return;
    }
    for (auto& line : found->second) {
        line->SetActive(false);
        pool_.push_back(std::move(line));
    }
    treatyLines_.erase(found);
}

// The pointers belong to the line objects, which may serve another pact once this one is removed
// or redrawn.
std::vector<Engine::LineRenderer*> DiplomacyLineRenderer::LinesOf(const ITreaty& treaty) const {
    std::vector<Engine::LineRenderer*> drawn;
    if (const auto found = treatyLines_.find(treaty.Id()); found != treatyLines_.end()) {
        for (const auto& line : found->second) {
            drawn.push_back(line->GetComponent<Engine::LineRenderer>());
        }
    }
    return drawn;
}

// Counts lines held by pacts, not idle ones: pacts of three and two members give 3 + 1 = 4 when
// every line could be made.
std::size_t DiplomacyLineRenderer::DrawnCount() const {
    std::size_t count = 0;
    for (const auto& [id, lines] : treatyLines_) {
        count += lines.size();
    }
    return count;
}

}  // namespace Quorvel::Diplomacy
