/*
 * Wraps Dear ImGui for developer windows: the class owns the ImGui context and the frame, and the
 * gui functions are thin calls into that context. The constructor hooks Begin and End to the
 * phases around the OnGui hooks, so controls are issued while a frame is open. With SDL and GL
 * backends and a window, input and drawing go through them; otherwise frames are built at a given
 * screen size and never drawn. Control values belong to the caller, who passes them in again each
 * frame.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

#if KESTREL_IMGUI_BACKENDS
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#endif

namespace engine {
namespace {

ImVec4 Im(Vec4 c) { return {c.x, c.y, c.z, c.w}; }
ImU32 Packed(Vec4 c) { return ImGui::ColorConvertFloat4ToU32(Im(c)); }

// ImGui's recovery reports each window it closes; the text names it.
void ReportUnclosed(void*, const char* text, ...) {
    log::ErrorFolded(std::string("developer window left open: ") + text);
}

}  // namespace

// In the body `world` is the reference parameter, not the member pointer of the same name.
ImmediateGui::ImmediateGui(World& world, void* window, void* glContext, bool chineseFont) : world(&world) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // windows start where the code puts them
    if (chineseFont)
        io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 18.0f, nullptr,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    // The style lives in the ImGui context, so this must follow CreateContext.
    gui::UseSkin({});
#if KESTREL_IMGUI_BACKENDS
    if (window) {
        ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window), glContext);
        ImGui_ImplOpenGL3_Init("#version 300 es");
        drawing = true;
    }
#else
    (void)glContext;
#endif
    // With no render backend to build the font atlas it has to be built here, since NewFrame
    // requires it.
    if (!drawing) io.Fonts->Build();
    world.AddPhase(Phase::BeforeGui, *this, [this] { Begin(); });
    world.AddPhase(Phase::AfterGui, *this, [this] { End(); });
}

ImmediateGui::~ImmediateGui() {
    // Covers destruction between the two phases, when a frame is still open.
    if (inFrame) ImGui::EndFrame();
#if KESTREL_IMGUI_BACKENDS
    if (drawing) {
        // The backends keep their state in the ImGui context, so they shut down before it is
        // destroyed.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
#endif
    ImGui::DestroyContext();
    MarkDestroyed();
}

bool ImmediateGui::ProcessEvent(const void* sdlEvent) {
#if KESTREL_IMGUI_BACKENDS
    if (drawing && sdlEvent) return ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
#endif
    (void)sdlEvent;
    return false;
}

// ImGui works out both capture flags in NewFrame, so the answers date from the latest Begin.
bool ImmediateGui::WantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImmediateGui::WantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

void ImmediateGui::Begin() {
    ImGuiIO& io = ImGui::GetIO();
#if KESTREL_IMGUI_BACKENDS
    if (drawing) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    }
#endif
    // Headless there is no SDL backend to fill in the display size, which NewFrame needs.
    if (!drawing) {
        auto* ui = world->Service<UiSystem>();
        Vec2 size = ui ? ui->ScreenSize() : Vec2(1280, 720);
        io.DisplaySize = {size.x, size.y};
    }
    // Set after the SDL backend's own value to replace it. The floor matters because NewFrame
    // asserts on a zero time step once the first frame has passed.
    io.DeltaTime = std::max(1e-4f, Time::UnscaledDeltaTime());
    ImGui::NewFrame();
    inFrame = true;
}

void ImmediateGui::End() {
    if (!inFrame) return;
    // A hook that threw between BeginWindow and EndWindow leaves windows open: close them here,
    // so that one failed hook costs a log line and not the process.
    ImGui::ErrorCheckEndFrameRecover(ReportUnclosed);
    // Render also closes the frame, so headless runs need it as well.
    ImGui::Render();
    inFrame = false;
#if KESTREL_IMGUI_BACKENDS
    if (drawing) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
#endif
    ++frames;
}

namespace gui {

void UseSkin(const Skin& skin) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = style.GrabRounding = skin.Rounding;
    style.Colors[ImGuiCol_WindowBg] = Im(skin.Window);
    style.Colors[ImGuiCol_Text] = Im(skin.Text);
    style.Colors[ImGuiCol_FrameBg] = Im(skin.Frame);
    // The button is darker at rest than under the pointer: red 0.851 * 0.8 = 0.681, then 0.851
    // hovered and 0.664 pressed. The last factor of 1 leaves alpha alone.
    style.Colors[ImGuiCol_Button] = Im(skin.Accent * Vec4(0.8f, 0.8f, 0.8f, 1));
    style.Colors[ImGuiCol_ButtonHovered] = Im(skin.Accent);
    style.Colors[ImGuiCol_ButtonActive] = Im(skin.Accent * Vec4(0.78f, 0.78f, 0.78f, 1));
    style.Colors[ImGuiCol_CheckMark] = Im(skin.Accent);
    style.Colors[ImGuiCol_SliderGrab] = Im(skin.Accent);
    style.Colors[ImGuiCol_TitleBgActive] = Im(skin.Frame);
}

bool Available() { return ImGui::GetCurrentContext() != nullptr; }

bool BeginWindow(const char* title, Rect rect, bool* open) {
    // The rectangle counts only on a window's first appearance; afterwards the user's own moves
    // and resizes stand.
    ImGui::SetNextWindowPos({rect.X, rect.Y}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({rect.Width, rect.Height}, ImGuiCond_FirstUseEver);
    return ImGui::Begin(title, open);
}
void EndWindow() { ImGui::End(); }

// The visibility result is dropped, as EndScrollView must be called in either case.
void BeginScrollView(const char* id, Vec2 size) { ImGui::BeginChild(id, {size.x, size.y}, true); }
void EndScrollView() { ImGui::EndChild(); }

void Box(Rect rect, Vec4 color) {
    ImGui::GetForegroundDrawList()->AddRectFilled({rect.X, rect.Y}, {rect.X + rect.Width, rect.Y + rect.Height},
                                                  Packed(color), ImGui::GetStyle().FrameRounding);
}

void Label(std::string_view text, Vec4 color, float size) {
    if (size > 0) {
        // Text added to the draw list does not move the layout cursor, so a Dummy of the same size
        // reserves the room. Its width is scaled from the current font: 90 pixels at size 18
        // become 180 at size 36.
        ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::GetWindowDrawList()->AddText(nullptr, size, at, Packed(color), text.data(), text.data() + text.size());
        ImGui::Dummy(
            {ImGui::CalcTextSize(text.data(), text.data() + text.size()).x * size / ImGui::GetFontSize(), size});
        return;
    }
    ImGui::PushStyleColor(ImGuiCol_Text, Im(color));
    // Passing both ends allows a view without a terminator, and percent signs are not read as a
    // format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void LabelAt(Vec2 topLeft, std::string_view text, Vec4 color, float size) {
    ImGui::GetForegroundDrawList()->AddText(nullptr, size > 0 ? size : ImGui::GetFontSize(), {topLeft.x, topLeft.y},
                                            Packed(color), text.data(), text.data() + text.size());
}

bool Button(const char* label) { return ImGui::Button(label); }
bool Toggle(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }
bool Slider(const char* label, float& value, float min, float max) {
    bool changed = ImGui::SliderFloat(label, &value, min, max);
    // ImGui lets a typed value leave the range, so it is clamped here. Ordering the bounds first
    // permits a reversed slider: with min 10 and max 0, 12 becomes 10. The result reports the
    // user's edits only, not a change made by the clamp.
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    return changed;
}
bool Slider(const char* label, int& value, int min, int max) {
    bool changed = ImGui::SliderInt(label, &value, min, max);
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    return changed;
}

bool TextField(const char* label, std::string& text) {
    char buffer[512] = {};
    // copy writes no terminator; the zeroed buffer supplies it. Text beyond 511 bytes is not
    // shown, and an edit stores the shortened text.
    text.copy(buffer, sizeof buffer - 1);
    if (!ImGui::InputText(label, buffer, sizeof buffer)) return false;
    text = buffer;
    return true;
}

bool List(const char* label, int& selected, std::span<const std::string> items) {
    bool changed = false;
    // EndListBox may be called only when BeginListBox returned true.
    if (ImGui::BeginListBox(label)) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (ImGui::Selectable(items[i].c_str(), i == selected)) selected = i, changed = true;
        ImGui::EndListBox();
    }
    return changed;
}

bool SelectionGrid(const char* id, int& selected, std::span<const std::string> items, int columns) {
    bool changed = false;
    ImGui::PushID(id);
    columns = std::max(1, columns);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // With three columns, items 0, 3 and 6 each start a row.
        if (i % columns != 0) ImGui::SameLine();
        // Remembered before the button, because a click changes `selected` and the style pop must
        // still match the push.
        bool on = i == selected;
        if (on) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyle().Colors[ImGuiCol_ButtonActive]);
        // The index as id keeps items with equal text apart.
        ImGui::PushID(i);
        if (ImGui::Button(items[i].c_str())) selected = i, changed = true;
        ImGui::PopID();
        if (on) ImGui::PopStyleColor();
    }
    ImGui::PopID();
    return changed;
}

void Texture(unsigned texture, Vec2 size, float aspect) {
    // The tighter side decides: in 200 x 100, aspect 1 gives 100 x 100 and aspect 4 gives 200 x
    // 50. The aspect must be above 0.
    Vec2 fit =
        size.x / std::max(1e-4f, size.y) > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    // GL textures are stored bottom row first.
    ImGui::Image(
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)),  // NOLINT(performance-no-int-to-ptr)
        {fit.x, fit.y}, {0, 1}, {1, 0});
}

// ImGui answers for the item submitted last, so this must directly follow the control it asks
// about.
bool LastHot() { return ImGui::IsItemHovered() || ImGui::IsItemActive(); }
bool AnyActive() { return ImGui::IsAnyItemActive(); }

}  // namespace gui
}  // namespace engine
