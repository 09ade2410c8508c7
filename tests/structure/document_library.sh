#!/usr/bin/env bash
# A document of its own folder (a treasury or a grain document) is a library of its own: a miniature of
# the project (its cmake/Orvanel.cmake and the areas' order of the top CMakeLists.txt: the folder's
# library before the document kit, the documents after it) with one document, src/<folder>/<document>/.
# The document's library links the kit and the folder's library, which holds none of its code, and the
# program built from them registers the document's form at its start.
#   document_library.sh <root> [<folder> <document> <form>]   (treasury recibo MFRMRecibo)
set -euo pipefail
root=$1
folder=${2:-treasury}
document=${3:-recibo}
form=${4:-MFRMRecibo}
work=$(mktemp -d "${ORV_TEST_TMP:-${TMPDIR:-/tmp}}/${folder}_document.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/documents" "$work/src/$folder/$document" "$work/src/app"
cp "$root/src/app/RegistroDocumentos.h" "$work/src/app/"

cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Miniatura LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
add_library(orv_options INTERFACE)
target_include_directories(orv_options INTERFACE \${PROJECT_SOURCE_DIR}/src)
include($root/cmake/Orvanel.cmake)
orv_add_areas(src/$folder src/documents src/$folder/* src/app)
orv_check_library_cycles()
get_target_property(fuentes orv_$folder SOURCES)
if(fuentes MATCHES "/src/$folder/$document/")
  message(FATAL_ERROR "orv_$folder holds the document's code: \${fuentes}")
endif()
get_target_property(enlaces orv_$document LINK_LIBRARIES)
if(NOT "orv_documents" IN_LIST enlaces OR NOT "orv_$folder" IN_LIST enlaces)
  message(FATAL_ERROR "orv_$document links \${enlaces}")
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

cat >"$work/src/$folder/CMakeLists.txt" <<CMAKE
orv_library(orv_$folder)
CMAKE
cat >"$work/src/$folder/Biblioteca.cpp" <<CPP
namespace $folder {
int Biblioteca() { return 1; }
}  // namespace $folder
CPP

cat >"$work/src/$folder/$document/CMakeLists.txt" <<CMAKE
if(NOT TARGET orv_documents)
  message(FATAL_ERROR "the document is configured before the document kit")
endif()
orv_document(orv_$document DEPS orv_$folder)
CMAKE
cat >"$work/src/$folder/$document/Registro.h" <<CPP
#pragma once
namespace $folder::$document {
void RegistrarFormularios();
}
CPP
cat >"$work/src/$folder/$document/Registro.cpp" <<CPP
#include "$folder/$document/Registro.h"
#include "documents/Kit.h"
namespace $folder::$document {
void RegistrarFormularios() { documents::Registrados().push_back("$form"); }
}  // namespace $folder::$document
CPP

cat >"$work/src/app/CMakeLists.txt" <<CMAKE
orv_document_registry(\${CMAKE_CURRENT_BINARY_DIR}/RegistroDocumentos.cpp)
get_property(documentos GLOBAL PROPERTY ORV_DOCUMENTS)
add_executable(programa main.cpp \${CMAKE_CURRENT_BINARY_DIR}/RegistroDocumentos.cpp)
target_link_libraries(programa PRIVATE orv_options orv_$folder \${documentos})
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
if [[ "$salida" != "$form" ]]; then
    echo "the program registered: '$salida' (expected $form)" >&2
    exit 1
fi
echo "orv_$document: its own library, linked and registered by the program"
