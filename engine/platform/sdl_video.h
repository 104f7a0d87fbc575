#pragma once
// Reference-counted start of the window system's video part, shared by the window and the
// display queries. Private to engine/platform.

namespace engine::detail {

/// True when video runs (started now or before). Each true answer needs one ReleaseVideo.
bool AcquireVideo();
void ReleaseVideo();

}  // namespace engine::detail
