#!/usr/bin/env bash
# A treasury document is a library of its own folder: a miniature of the project (its cmake/Orvanel.cmake
# and the areas' order of the top CMakeLists.txt: the treasury library before the document kit, the
# documents after it) with one document, src/treasury/recibo/. The document's library links the
# kit, the treasury library holds none of its code, and the program built from them registers the
# document's form at its start.
set -euo pipefail
root=$1
work=$(mktemp -d "${ORV_TEST_TMP:-${TMPDIR:-/tmp}}/treasury_document.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/documents" "$work/src/treasury/recibo" "$work/src/app"
cp "$root/src/app/RegistroDocumentos.h" "$work/src/app/"

cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Miniatura LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
add_library(orv_options INTERFACE)
target_include_directories(orv_options INTERFACE \${PROJECT_SOURCE_DIR}/src)
include($root/cmake/Orvanel.cmake)
orv_add_areas(src/treasury src/documents src/treasury/* src/app)
orv_check_library_cycles()
get_target_property(fuentes orv_treasury SOURCES)
if(fuentes MATCHES "/src/treasury/recibo/")
  message(FATAL_ERROR "orv_treasury holds the document's code: \${fuentes}")
endif()
get_target_property(enlaces orv_recibo LINK_LIBRARIES)
if(NOT "orv_documents" IN_LIST enlaces OR NOT "orv_treasury" IN_LIST enlaces)
  message(FATAL_ERROR "orv_recibo links \${enlaces}")
endif()
CMAKE

cat >"$work/src/documents/CMakeLists.txt" <<'CMAKE'
orv_library(orv_documents)
CMAKE
cat >"$work/src/documents/Kit.h" <<'CPP'
#pragma once
#include <string>
#include <vector>
namespace documents {
std::vector<std::string>& Registrados();
}
CPP
cat >"$work/src/documents/Kit.cpp" <<'CPP'
#include "documents/Kit.h"
namespace documents {
std::vector<std::string>& Registrados() {
    static std::vector<std::string> r;
    return r;
}
}  // namespace documents
CPP

cat >"$work/src/treasury/CMakeLists.txt" <<'CMAKE'
orv_library(orv_treasury)
CMAKE
cat >"$work/src/treasury/Tesoreria.cpp" <<'CPP'
namespace treasury {
int Tesoreria() { return 1; }
}  // namespace treasury
CPP

cat >"$work/src/treasury/recibo/CMakeLists.txt" <<'CMAKE'
if(NOT TARGET orv_documents)
  message(FATAL_ERROR "the document is configured before the document kit")
endif()
orv_document(orv_recibo DEPS orv_treasury)
CMAKE
cat >"$work/src/treasury/recibo/Registro.h" <<'CPP'
#pragma once
namespace treasury::recibo {
void RegistrarFormularios();
}
CPP
cat >"$work/src/treasury/recibo/Registro.cpp" <<'CPP'
#include "treasury/recibo/Registro.h"
#include "documents/Kit.h"
namespace treasury::recibo {
void RegistrarFormularios() { documents::Registrados().push_back("MFRMRecibo"); }
}  // namespace treasury::recibo
CPP

cat >"$work/src/app/CMakeLists.txt" <<'CMAKE'
orv_document_registry(${CMAKE_CURRENT_BINARY_DIR}/RegistroDocumentos.cpp)
get_property(documentos GLOBAL PROPERTY ORV_DOCUMENTS)
add_executable(programa main.cpp ${CMAKE_CURRENT_BINARY_DIR}/RegistroDocumentos.cpp)
target_link_libraries(programa PRIVATE orv_options orv_treasury ${documentos})
CMAKE
cat >"$work/src/app/main.cpp" <<'CPP'
#include "app/RegistroDocumentos.h"
#include "documents/Kit.h"
#include <cstdio>
int main() {
    app::RegistrarDocumentos();
    for (const std::string& f : documents::Registrados()) std::printf("%s\n", f.c_str());
}
CPP

unset CMAKE_CXX_COMPILER_LAUNCHER
cmake -S "$work" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
salida=$("$work/build/src/app/programa")
if [[ "$salida" != "MFRMRecibo" ]]; then
    echo "the program registered: '$salida' (expected MFRMRecibo)" >&2
    exit 1
fi
echo "orv_recibo: its own library, linked and registered by the program"
