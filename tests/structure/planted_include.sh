#!/usr/bin/env bash
# Plants one include at a time, upward or sideways between document areas, first in a clone of the
# project's tree, then in scratch trees; the layering check must refuse each, and pass the legal
# includes.
set -u
check=$1
root=$(cd "$(dirname "$check")/.." && pwd)
tree=$(mktemp -d)
clone=$(mktemp -d)
trap 'rm -rf "$tree" "$clone"' EXIT
# The clone links the tree's files (a copy where the links cannot be made): a planted file is always
# a new one, never a write through a link into the tree.
cp -rlL "$root/src" "$root/database" "$clone/" 2>/dev/null ||
    { rm -rf "${clone:?}"/*; cp -rL "$root/src" "$root/database" "$clone/"; }
# plant_in_clone <file below the root> <include line>: the check refuses the clone with that file.
plant_in_clone() {
    local file=$clone/$1
    if [[ -e $file ]]; then
        echo "the planted file is in the tree already: $1"
        exit 1
    fi
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$2" >"$file"
    if "$check" "$clone" 2>/dev/null; then
        echo "not refused in the project's tree: $1 with $2"
        exit 1
    fi
    rm -f "$file"
}
"$check" "$clone" || { echo "refused the clone of the tree as it stands"; exit 1; }
plant_in_clone src/business/Plantado.cpp '#include "grain/library/CertificacionAFIP.h"'
plant_in_clone src/business/Plantado.h '#include "treasury/library/Lectura.h"'
plant_in_clone src/treasury/library/Plantado.cpp '#include "grain/records/ObjetoRegistro.h"'
plant_in_clone database/procedures/Plantado.cpp '#include "documents/GrabacionComprobante.h"'
plant_in_clone src/treasury/payment_order/Plantado.cpp '#include "../receipt/IEMFRMRecibos.h"'
# A sideways include written from the including file's folder, an upward one in angle brackets, a Qt
# header outside the Qt host, or a file in a folder the layers do not name.
plant_in_clone src/grain/Plantado.cpp '#include "barter_note/MFRMNotaCanjeRenglon.h"'
plant_in_clone src/business/Plantado.cpp '#include <grain/library/CertificacionAFIP.h>'
plant_in_clone src/forms/Plantado.cpp '#include <QWidget>'
plant_in_clone src/extras/Plantado.cpp '#include "data/Session.h"'
plant_in_clone src/treasury/Plantado.cpp '#include "treasury/library/Lectura.h"'
# scratch <document>...: an empty tree with those folders made documents (a CMakeLists.txt of their
# own): a name alone is a subfolder of src/treasury, a path one below src (grain/barter).
scratch() {
    rm -rf "$tree/src" "$tree/database"
    mkdir -p "$tree/src"
    local document
    for document in "$@"; do
        [[ $document == */* ]] || document=treasury/$document
        mkdir -p "$tree/src/$document"
        touch "$tree/src/$document/CMakeLists.txt"
    done
}
# write <file below src> <included header>...
write() {
    local file=$tree/src/$1
    shift
    mkdir -p "$(dirname "$file")"
    printf '#include "%s"\n' "$@" >> "$file"
}
# plant <file> <included header> [treasury document]...
plant() {
    local file=$1 header=$2
    shift 2
    scratch "$@"
    write "$file" "$header"
    if "$check" "$tree" 2>/dev/null; then
        echo "not refused: src/$file including $header"
        exit 1
    fi
}
plant business/Uno.cpp app/menu/Menu.h
plant security/Dos.h app/security/Registro.h
plant platform/db/Tres.cpp data/Session.h
plant platform/ui/Cuatro.h forms/Aperturas.h
# A document area never includes another, and the kit and the layers below it include none.
plant accounts/edit/Cinco.cpp vouchers/NotaAjuste.h
plant catalogs/Seis.h accounting/Registro.h
plant documents/Siete.cpp accounts/Registro.h
plant documents/posting/Ocho.cpp vouchers/received/MFRMComprobantesRecibidos.h
plant lookups/Nueve.cpp documents/RenglonesItems.h
plant business/Diez.h catalogs/Registro.h
# A treasury document is an area of its own; the treasury library sits below the kit (in a tree
# without src/treasury/library, as these scratch trees, the check takes the rest of src/treasury).
plant treasury/receipt/Once.cpp treasury/payment_order/MFRMOrdenPago.h receipt payment_order
plant treasury/receipt/Doce.cpp vouchers/NotaAjuste.h receipt
plant accounts/Trece.cpp treasury/receipt/MFRMRecibo.h receipt
plant documents/Catorce.cpp treasury/receipt/MFRMRecibo.h receipt
plant treasury/Quince.cpp treasury/receipt/MFRMRecibo.h receipt
plant treasury/value_lines/Dieciseis.h documents/GrabacionComprobante.h receipt
plant treasury/Diecisiete.cpp accounts/Registro.h
# A grain document is an area of its own as well; the grain library (the rest of src/grain) sits below
# the kit.
plant grain/barter/Dieciocho.cpp grain/agreement/MFRMConvenioGranos.h grain/barter grain/agreement
plant grain/Diecinueve.cpp grain/barter/MFRMCanjeGranos.h grain/barter
plant grain/records/Veinte.cpp documents/GrabacionComprobante.h grain/barter
plant treasury/receipt/Veintiuno.cpp grain/barter/MFRMCanjeGranos.h receipt grain/barter
# With the treasury library in a folder of its own (src/treasury/library), as the tree has it, each
# folder is one layer: the kit and the layers below it include nothing of src/treasury itself, which
# holds the documents, and the library includes no document.
plant_with_library() {
    scratch receipt
    mkdir -p "$tree/src/treasury/library"
    write "$1" "$2"
    if "$check" "$tree" 2>/dev/null; then
        echo "not refused with the library in its folder: src/$1 including $2"
        exit 1
    fi
}
plant_with_library documents/Veintidos.cpp treasury/Lectura.h
plant_with_library lookups/Veintitres.cpp treasury/LineaValor.h
plant_with_library treasury/library/Veinticuatro.cpp treasury/receipt/MFRMRecibo.h
# The same rules in a scratch tree with the library in its folder: the treasury library sits below
# the grain library, the layers below them include neither, the database none of the program, and no
# include goes up a folder.
plant_with_library business/Veinticinco.cpp grain/services/ServiciosGranos.h
plant_with_library business/Veintiseis.h treasury/library/Lectura.h
plant_with_library treasury/library/Veintisiete.cpp grain/records/ObjetoRegistro.h
plant_with_library treasury/receipt/Veintiocho.cpp ../payment_order/MFRMOrdenPago.h
plant_with_library treasury/receipt/Veintinueve.cpp ./MFRMRecibo.h
scratch receipt
write ../database/procedures/Treinta.cpp documents/GrabacionComprobante.h
if "$check" "$tree" 2>/dev/null; then
    echo "not refused: database/procedures/Treinta.cpp including documents/GrabacionComprobante.h"
    exit 1
fi
scratch receipt
mkdir -p "$tree/src/treasury/library"
write documents/Legal.cpp treasury/library/Lectura.h treasury/library/value_lines/MFRMValorEfectivo.h
write treasury/library/Legal.cpp treasury/library/Lectura.h business/Cuit.h lookups/Ayuda.h
write grain/services/Legal.cpp treasury/library/Lectura.h grain/records/CLS_BusLogic.h lookups/Ayuda.h
write ../database/procedures/Legal.cpp platform/db/Value.h database/procedures/Procedures.h
"$check" "$tree" || { echo "refused a legal include with the library in its folder"; exit 1; }
# A program file may include its own area, the layers below it and the platform; a document area the
# kit and the treasury library; a document of its own folder that folder, its library and the kit;
# the kit the treasury library.
scratch receipt grain/barter
write app/menu/Legal.cpp app/login/Login.h platform/ui/Form.h documents/RenglonesItems.h
write accounts/edit/Legal.cpp accounts/Registro.h documents/RenglonesItems.h treasury/Lectura.h
write treasury/receipt/Legal.cpp treasury/receipt/MFRMRecibo.h documents/RenglonesItems.h treasury/Lectura.h
write treasury/value_lines/Legal.cpp treasury/Lectura.h business/Cuit.h
write grain/barter/Legal.cpp grain/barter/MFRMCanjeGranos.h grain/records/ObjetoRegistro.h \
    documents/GrabacionComprobante.h treasury/Lectura.h
write grain/services/Legal.cpp grain/records/CLS_BusLogic.h business/Cuit.h
write documents/Legal.cpp treasury/Lectura.h lookups/Ayuda.h documents/wsfe/SolicitarCAE.h
"$check" "$tree" || { echo "refused a legal include"; exit 1; }
