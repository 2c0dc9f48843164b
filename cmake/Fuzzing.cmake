# libFuzzer targets under fuzz/ (scripts/fuzz). Needs clang; everything is built with AddressSanitizer,
# UndefinedBehaviorSanitizer and coverage instrumentation, so use a build directory of its own.
option(BRINDLEWICK_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(BRINDLEWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRINDLEWICK_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # clang 14 cannot assemble its function-type check together with coverage in some coroutines
  # ("Cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
