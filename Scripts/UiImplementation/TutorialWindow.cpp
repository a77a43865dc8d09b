/*
 * Steps through one sequence of tutorial pages in a popup. Receiving the properties pauses the
 * game, takes over the sequence and shows its first page; NextSlide then moves the index on and
 * redraws through ShowSlide. BindNodes must have run by then, since the pages are written onto the
 * nodes it found. Back lifts the pause before it closes the window.
 */
#include "UiImplementation/TutorialWindow.h"

#include "UiImplementation/ScreenNodes.h"

namespace Quorvel::UiImplementation {

void TutorialWindow::BindNodes(Engine::GameObject& root) {
    title_ = &RequiredNode(root, "Title");
    description_ = &RequiredNode(root, "Description");
    image_ = &RequiredNode(root, "Image");
    next_ = &RequiredNode(root, "Next");
}

void TutorialWindow::OnPropertiesSet() {
    if (pause_) {
        pause_->Pause();
    }
    sequence_ = Properties().StepsSequence();
    current_ = 0;
    ShowSlide();
}

void TutorialWindow::ShowSlide() {
    if (next_) {
        // With three pages it shows at indices 0 and 1 and hides at 2; an empty sequence hides it
        // as well.
        next_->SetActive(current_ + 1 < sequence_.size());
    }
    if (current_ >= sequence_.size() || !steps_) {
        return;
    }
    const auto* step = steps_->GetStep(sequence_[current_]);
    if (!step) {
        return;
    }
    ShowTerm(title_, step->TitleText, localization_);
    ShowTerm(description_, step->DescriptionText, localization_);
    if (image_) {
        // Pages without a picture leave its frame empty.
        image_->SetActive(!step->Sprite.empty());
    }
}

void TutorialWindow::NextSlide() {
    if (current_ + 1 < sequence_.size()) {
        ++current_;
        ShowSlide();
    }
}

void TutorialWindow::Back() {
    if (pause_) {
        pause_->Unpause();
    }
    Close();
}

bool TutorialWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"NextSlide", &TutorialWindow::NextSlide}, {"Back", &TutorialWindow::Back}});
}

}  // namespace Quorvel::UiImplementation
