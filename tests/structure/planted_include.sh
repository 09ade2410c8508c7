#!/usr/bin/env bash
# Plants one include at a time in a scratch tree, upward or sideways between document areas; the
# layering check must refuse each, and pass the legal includes.
set -u
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# scratch <document>...: an empty tree with those folders made documents (a CMakeLists.txt of their
# own): a name alone is a subfolder of src/treasury, a path one below src (grain/barter).
scratch() {
    rm -rf "$tree/src"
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
scratch receipt
mkdir -p "$tree/src/treasury/library"
write documents/Legal.cpp treasury/library/Lectura.h treasury/library/value_lines/MFRMValorEfectivo.h
write treasury/library/Legal.cpp treasury/library/Lectura.h business/Cuit.h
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
