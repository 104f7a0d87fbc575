/*
 * Keeps the platform's cursor state in step with the wanted state in LockCursor, which the keys or
 * the static Lock and Unlock calls may change.
 */
#include "game/controls/utils/cursor_locking.h"

#include "engine/input/input.h"
#include "game/controls/utils/object_debug.h"
#include "game/core/objects/registered_instance.h"

namespace game::controls {

CursorLocking* CursorLocking::Instance() { return core::RegisteredInstance<CursorLocking>().Get(); }

bool CursorLocking::IsLocked() { return Compatibility::IsCursorLocked(); }

void CursorLocking::Lock() {
    Compatibility::LockCursor(true);
    Compatibility::SetCursorVisible(false);
    // Without this, the next OnFrame would see a mismatch and undo the lock.
    if (CursorLocking* instance = Instance()) instance->LockCursor = true;
}

void CursorLocking::Unlock() {
    Compatibility::LockCursor(false);
    Compatibility::SetCursorVisible(true);
    if (CursorLocking* instance = Instance()) instance->LockCursor = false;
}

void CursorLocking::OnCreate() { core::RegisteredInstance<CursorLocking>() = this; }

void CursorLocking::OnFrame() {
    // With one key for both, a press flips the state instead of locking and unlocking at once.
    const bool lockPressed = LockKey && engine::Input::GetKeyDown(LockKey);
    const bool unlockPressed = UnlockKey && engine::Input::GetKeyDown(UnlockKey);
    if (lockPressed && !(unlockPressed && LockCursor))
        LockCursor = true;
    else if (unlockPressed)
        LockCursor = false;
    // Compares with the platform's actual state, so a lock lost elsewhere is applied again on the
    // next frame.
    if (LockCursor != Compatibility::IsCursorLocked()) LockCursor ? Lock() : Unlock();
    // Lock hides the cursor; if the lock did not take, it is shown again here.
    if (!Compatibility::IsCursorLocked()) Compatibility::SetCursorVisible(true);
}

}  // namespace game::controls
