# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (scripts/test --sanitize).
# Undefined behaviour aborts instead of printing and going on, so a test that hits it fails.
option(BRINDLEWICK_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(BRINDLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The host of a sanitized build never unloads a library (see tests/sanitize/KeepLibrariesLoaded.cpp),
# so that scripts/gl-driver-leaks.supp can name the GL driver's libraries. No-op otherwise.
function(brindlewick_sanitize_host target)
  if(BRINDLEWICK_SANITIZE)
    # In the program itself (an installed copy finds no libraries of the build), exported so that the
    # libraries' own calls reach it.
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitize/KeepLibrariesLoaded.cpp)
    target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
  endif()
endfunction()
