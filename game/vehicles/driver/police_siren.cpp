/*
 * Runs a police car's siren and two pairs of alternating lamps and marks. Init schedules a search
 * for a seated figure, and finding one starts the sound, the mark routine and the stepped lights.
 * The same search hooks the figure's exit event, which leads back through DeInit to ResetSiren,
 * the single place where everything is switched off.
 */
#include "game/vehicles/driver/police_siren.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/driver/dummy_driver.h"

namespace game::vehicles {

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void PoliceSiren::OnCreate() {
    // The lights run on this timer, which OnStep advances, while the marks count frames in their
    // own routine.
    slowUpdateProc.emplace([this] { LightStep(); }, ChangeLightTime);
    ResetSiren();
}

void PoliceSiren::ResetSiren() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        // The clip is dropped with the sound, so Init has to set it again each time the car is
        // lent.
        SirenAudioSource->SetClip(nullptr);
    }
    Show(BlueLight, false);
    Show(RedLight, false);
    Show(BlueMark, false);
    Show(RedMark, false);
    currentDummyDriver = nullptr;
    working = false;
    if (markRoutine) StopRoutine(markRoutine);
    // The emptied id keeps a repeated reset from stopping the same routine twice.
    markRoutine = {};
    // Drops a search that is still pending. Otherwise a car returned within 0.2 s of Init would
    // start its siren afterwards.
    CancelInvoke("InitDummyDriver");
}

void PoliceSiren::Init() {
    if (SirenSound && SirenAudioSource) SirenAudioSource->SetClip(SirenSound);
    Invoke(0.2f, [this] { InitDummyDriver(); }, "InitDummyDriver");
}

void PoliceSiren::DeInit() { ResetSiren(); }

void PoliceSiren::InitDummyDriver() {
    DummyDriver* figure = Owner().GetInChildren<DummyDriver>();
    // No figure means no siren: the search is not repeated until Init is called again.
    if (!figure) return;
    currentDummyDriver = figure;
    // The siren stops when the driver gets out.
    figure->DummyExitEvent.push_back([self = engine::Ref<PoliceSiren>(*this)] {
        if (auto* siren = self.Get()) siren->DeInit();
    });
    if (SirenAudioSource) {
        SirenAudioSource->Loop = true;
        SirenAudioSource->Play();
    }
    markRoutine = StartRoutine(MarkRoutine());
    working = true;
}

void PoliceSiren::OnStep() {
    if (working && slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void PoliceSiren::LightStep() {
    // Flipped before it is shown, so the first step from false lights red. ResetSiren leaves the
    // flag alone, so a later run carries on from the last colour.
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

// Never ends by itself; ResetSiren stops it through markRoutine. A swap every 15 frames is four a
// second at 60 frames per second.
engine::Routine PoliceSiren::MarkRoutine() {
    for (;;) {
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
        for (int i = 0; i < ChangeMarkerWaitingFrame; ++i) co_await engine::NextFrame{};
    }
}

}  // namespace game::vehicles
