add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Werror)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  # g++ 12 at -O3 reports overlapping copies inside its own std::string code that cannot happen.
  add_compile_options(-Wno-restrict)
endif()
if(TUMBLEYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TUMBLEYARD_FUZZ)
  # Every layer carries libFuzzer's coverage counters; only the readers' programs link its main.
  # clang 14 cannot emit its function-type check for coroutines that also carry coverage ("cannot
  # represent a difference across sections"); g++ has no such check, so nothing is lost against it.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
