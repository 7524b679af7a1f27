/*
 * Shows the registered sections in an ImGui window over the frame. The section list is shared by
 * the whole process, while a panel's constructor and destructor set up and tear down the ImGui
 * context. Events reach ImGui only while the panel is open, and Update toggles it and then runs
 * one complete ImGui frame.
 */
#include "render_gl/debug_panel.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/keyboard.h"
#include "render_gl/window.h"

namespace render_gl {

namespace {

std::vector<DebugSection>& Registry() {
    // Made on the first call, so a section can be added during static initialisation, whatever the
    // order of the files.
    static std::vector<DebugSection> sections;
    return sections;
}

}  // namespace

void DebugPanel::AddSection(std::string name, std::function<void()> draw) {
    Registry().push_back({std::move(name), std::move(draw)});
}

const std::vector<DebugSection>& DebugPanel::sections() {
    return Registry();
}

DebugPanel::DebugPanel(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugPanel::~DebugPanel() {
    // The backends go before the context, as they keep their state in it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugPanel::TakeEvent(const SDL_Event& event) {
    if (!open_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Only presses are kept from the game, so that a press it saw always gets its release.
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) &&
           ImGui::GetIO().WantCaptureMouse;
}

void DebugPanel::Update() {
    using engine::KeyCode;
    if (engine::Keyboard::GetKeyDown(KeyCode::BackQuote) ||
        engine::Keyboard::GetKeyDown(KeyCode::F1))
        open_ = !open_;
    if (!open_) return;
    // The backends come first: they supply the display size, time and input that ImGui::NewFrame
    // reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 240), ImGuiCond_FirstUseEver);
    // The window's close button clears open_; this frame is still finished. Begin returns false
    // when the window is collapsed, yet End must be called either way.
    if (ImGui::Begin("Debug options", &open_)) {
        for (const DebugSection& section : Registry())
            if (ImGui::CollapsingHeader(section.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen) &&
                section.draw)
                section.draw();
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace render_gl
