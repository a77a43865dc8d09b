/*
 * Draws the developer overlay with ImGui: a console, a button that sends logs and a panel of main
 * menu actions. It is immediate-mode code, so it has to run once per frame between ImGui's
 * NewFrame and Render. Each part locks a weak handle to its model and draws nothing once that
 * model is gone; clicks and keys go straight back to the model. What must outlast a frame on this
 * side, such as text buffers and the panel's open state, sits in function-local statics, so the
 * code belongs on a single thread.
 */
#include "DeveloperConsoleView.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "Development/GameConsole.h"
#include "Development/MainMenuCheat.h"
#include "Development/SendLogsUI.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"

namespace Quorvel::Apps {

namespace {

using Development::ConsoleKey;
using Development::GameConsole;

constexpr ImGuiWindowFlags PANEL_FLAGS =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// One displayed line "<color=#RRGGBB>text</color>" in its colour.
void DrawLine(std::string_view line) {
    ImVec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    constexpr std::string_view open = "<color=#";
    constexpr std::string_view close = "</color>";
    // The 7 is six hex digits plus ">". A line without this wrapping is drawn whole, in white.
    if (line.starts_with(open) && line.size() > open.size() + 7 && line.ends_with(close)) {
        const unsigned value =
            static_cast<unsigned>(std::stoul(std::string(line.substr(open.size(), 6)), nullptr, 16));
        colour = ImVec4(static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                        static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                        static_cast<float>(value & 0xFF) / 255.0f, 1.0f);
        // For "<color=#FF8000>Hi</color>" (25 characters) this keeps 25 - 15 - 8 = 2 characters
        // from index 15, "Hi", drawn in (1.0, 0.502, 0.0).
        line = line.substr(open.size() + 7, line.size() - open.size() - 7 - close.size());
    }
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // The end pointer is needed because a string_view has no terminator; being unformatted, a "%"
    // in the text stays literal.
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
    ImGui::PopStyleColor();
}

// The send-logs button in the bottom left corner, clear of the match's buttons.
void DrawSendLogsButton() {
    const auto button = Development::SendLogsUI::Current().lock();
    if (!button || !button->Shown()) {
        return;
    }
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ImVec2 size(0.16f * screen.x, 0.07f * screen.y);
    // The window grows to the button plus its padding above and below. At height 1000 with padding
    // 8, y = 1000 - 70 - 16 = 914 and the 86 high window ends exactly at the bottom edge.
    ImGui::SetNextWindowPos(ImVec2(0.0f, screen.y - size.y - 2.0f * ImGui::GetStyle().WindowPadding.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("SendLogs", nullptr,
                 PANEL_FLAGS | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    if (ImGui::Button("Send logs", size)) {
        button->SendLogs();
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

// The main menu's developer actions, in the free space right of the globe.
void DrawMainMenuCheats() {
    static bool shown = false;
    static std::array<char, 65536> text{};
    static std::string done;
    const auto cheat = Development::MainMenuCheat::Current().lock();
    if (!cheat || !cheat->Window() || !cheat->MenuShown()) {
        // Away from the menu: what was done there is old news when it shows again.
        done.clear();
        return;
    }
    // Tab is left alone while a text field has the keyboard, so typing never folds the panel away.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab), false) && !ImGui::GetIO().WantTextInput) {
        shown = !shown;
    }
    if (!shown) {
        return;
    }
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float width = 0.25f * screen.x;
    const ImVec2 button(width, 0.055f * screen.y);
    // Two of the three paddings are the window's own and the third is the margin. At width 1000
    // with padding 8, x = 1000 - 250 - 24 = 726 and the 266 wide window ends at 992.
    ImGui::SetNextWindowPos(
        ImVec2(screen.x - width - 3.0f * ImGui::GetStyle().WindowPadding.x, 0.03f * screen.y));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Developer", nullptr, PANEL_FLAGS | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextUnformatted("Developer actions");
    const auto& window = cheat->Window();
    if (ImGui::Button("Unlock all", button)) {
        window->UnlockAll();
        done = "Everything unlocked";
    }
    if (ImGui::Button("Reset progress", button)) {
        window->ResetProgress();
        done = "Progress reset";
    }
    ImGui::SetNextItemWidth(width);
    ImGui::InputTextWithHint("##save", "Saved match (Base64)", text.data(), text.size());
    // The button stands left of the && so that it is drawn even while the field is empty.
    if (ImGui::Button("Load saved match", button) && text[0] != '\0') {
        done = "Loading the saved match";
        // Copied out before the buffer is cleared, since the load needs the text after that.
        const std::string entered(text.data());
        text[0] = '\0';
        window->CheatGameSave(entered);
    }
    if (!done.empty()) {
        ImGui::TextUnformatted(done.c_str());
    }
    ImGui::End();
}

}  // namespace

// The console takes its Tab press first, but ImGui does not consume it, so the menu panel can
// react to the same press.
void DrawDeveloperTools() {
    DrawDeveloperConsole();
    DrawSendLogsButton();
    DrawMainMenuCheats();
}

void DrawDeveloperConsole() {
    const auto console = GameConsole::Current().lock();
    if (!console) {
        return;
    }
    static std::array<char, 512> entry{};
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float b = 0.3f * screen.x;
    const float c = 0.1f * screen.y;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab), false)) {
        console->HandleKeyDown(ConsoleKey::Tab);
    }
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    // While closed, the window is a transparent strip just tall enough for the toggle button.
    ImGui::SetNextWindowSize(ImVec2(screen.x, console->Shown() ? screen.y : c));
    ImGui::SetNextWindowBgAlpha(console->Shown() ? 0.85f : 0.0f);
    ImGui::Begin("Console", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    if (!console->Disable()) {
        if (console->Stealth()) {
            // Zero alpha hides the button but leaves it clickable.
            ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.0f);
        }
        if (ImGui::Button(GameConsole::BUTTON_LABEL, ImVec2(b, c))) {
            console->ToggleShown();
        }
        // Stealth() must answer as it did before the button, or the style stack ends up
        // unbalanced.
        if (console->Stealth()) {
            ImGui::PopStyleVar();
        }
    }
    // Read again after the button, so a click takes effect in this frame, though the window keeps
    // the size chosen above until the next.
    if (console->Shown()) {
        ImGui::SameLine();
        // Leaves room for a button of width b on either side: at width 1000 with spacing 8, 1000 -
        // 600 - 32 = 368.
        ImGui::SetNextItemWidth(screen.x - 2.0f * b - 4.0f * ImGui::GetStyle().ItemSpacing.x);
        // Takes over text the console changed itself, cut to 511 characters to leave space for the
        // terminator.
        if (console->Entry() != entry.data()) {
            const std::string& text = console->Entry();
            const std::size_t size = std::min(text.size(), entry.size() - 1);
            std::memcpy(entry.data(), text.data(), size);
            entry[size] = '\0';
        }
        bool submit =
            ImGui::InputText("##entry", entry.data(), entry.size(), ImGuiInputTextFlags_EnterReturnsTrue);
        // Passed on before the keys and Submit() below, so both work on this frame's text.
        console->SetEntry(entry.data());
        // Refers to the last ImGui item, so no other widget may come between the field and this
        // check.
        if (ImGui::IsItemActive()) {
            for (const auto& [key, mapped] : {std::pair{ImGuiKey_UpArrow, ConsoleKey::Up},
                                              std::pair{ImGuiKey_DownArrow, ConsoleKey::Down},
                                              std::pair{ImGuiKey_Escape, ConsoleKey::Escape}}) {
                if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(key))) {
                    console->HandleKeyDown(mapped);
                }
            }
        }
        ImGui::SameLine();
        // The button comes first in the || because otherwise Enter would skip drawing it for that
        // frame.
        submit = ImGui::Button(GameConsole::COMMIT, ImVec2(b, c)) || submit;
        if (submit) {
            console->Submit();
            entry[0] = '\0';
            ImGui::SetKeyboardFocusHere(-1);
        }
        ImGui::BeginChild("Lines");
        std::string_view lines = console->Lines();
        while (!lines.empty()) {
            // Splitting at the closing tag rather than at each newline keeps a message of several
            // lines in one piece and one colour.
            const std::size_t end = lines.find("</color>\n");
            const std::size_t cut = end == std::string_view::npos ? lines.size() : end + 8;
            DrawLine(lines.substr(0, cut));
            // The extra 1 skips the newline: for "<color=#FFFFFF>a</color>\n", end is 16, cut 24
            // and 25 characters go. The min covers a last line without a newline.
            lines.remove_prefix(std::min(lines.size(), cut + 1));
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

}  // namespace Quorvel::Apps
