// The one place that compiles the Vorbis decoder; everyone else includes it header-only.

#include <stb_vorbis.h>
