# One place for the compiler flags that every layer shares.
add_library(kestrel_flags INTERFACE)
target_compile_options(kestrel_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-missing-field-initializers -Wno-unused-parameter
  # libstdc++ 12 calls its own deprecated get_temporary_buffer from std::stable_sort.
  -Wno-deprecated-declarations
  $<$<BOOL:${KESTREL_WERROR}>:-Werror>)
# Determinism matters more than the last percent: no fast-math, no flush-to-zero.
target_compile_options(kestrel_flags INTERFACE -fno-fast-math)
target_include_directories(kestrel_flags INTERFACE ${PROJECT_SOURCE_DIR})
