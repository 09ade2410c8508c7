#!/usr/bin/env bash
# Plants one upward include at a time in a scratch tree; the layering check must refuse each.
set -u
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
plant() {
    rm -rf "$tree/src"
    mkdir -p "$tree/src/$(dirname "$1")"
    printf '#include "%s"\n' "$2" > "$tree/src/$1"
    if "$check" "$tree" 2>/dev/null; then
        echo "not refused: src/$1 including $2"
        exit 1
    fi
}
plant business/Uno.cpp app/menu/Menu.h
plant security/Dos.h app/security/Registro.h
plant platform/db/Tres.cpp data/Session.h
plant platform/ui/Cuatro.h forms/Aperturas.h
# A program file may include its own area and the platform.
rm -rf "$tree/src"
mkdir -p "$tree/src/app/menu"
printf '#include "app/login/Login.h"\n#include "platform/ui/Form.h"\n' > "$tree/src/app/menu/Cinco.cpp"
"$check" "$tree" || { echo "refused a legal include"; exit 1; }
