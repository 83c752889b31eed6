# Every outside library is imported once here, as SYSTEM, so that its headers never trip our warnings.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(CLI11 REQUIRED)

foreach(module sdl2 pangocairo librsvg-2.0 fribidi openal sndfile)
  string(MAKE_C_IDENTIFIER ${module} id)
  pkg_check_modules(${id} REQUIRED IMPORTED_TARGET ${module})
endforeach()

add_library(ext::sdl2 ALIAS PkgConfig::sdl2)
add_library(ext::pangocairo ALIAS PkgConfig::pangocairo)
add_library(ext::rsvg ALIAS PkgConfig::librsvg_2_0)
add_library(ext::fribidi ALIAS PkgConfig::fribidi)
add_library(ext::openal ALIAS PkgConfig::openal)
add_library(ext::sndfile ALIAS PkgConfig::sndfile)

foreach(target PkgConfig::sdl2 PkgConfig::pangocairo PkgConfig::librsvg_2_0 PkgConfig::fribidi
               PkgConfig::openal PkgConfig::sndfile)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${dirs}")
  endif()
endforeach()

find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
# MessagePack for C++ is header-only; it needs no library, and no Boost when told so.
add_library(ext_msgpack INTERFACE)
target_compile_definitions(ext_msgpack INTERFACE MSGPACK_NO_BOOST)
add_library(ext::msgpack ALIAS ext_msgpack)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
add_library(ext::enet ALIAS PkgConfig::enet)
# Debian builds cpp-httplib as a library; its headers must see the same options the library was built with.
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(ext::httplib ALIAS PkgConfig::httplib)
