// The quality purchase orders' lines catalogue (ORDENCOMPRACALIDADRENGLON: one article of an order with
// its quantity, rate, price, ledger account, own farm and order-document line) and its procedures (see
// CatalogosGranos.h). Parameters are named after their columns without the prefix; texts are cut to
// their width (the article group and subgroup to the articles' two characters). The lines are inserted
// and deleted, never updated; the delete sends the key and the branch, no operation.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

std::vector<Columna> columnasOCCRenglones() {
    return {
        ColumnaSinPrefijo("UenOrden", "OCR_UENORDEN", Tipo::Corto, 0, kClave),
        ColumnaSinPrefijo("NumeroOrden", "OCR_NUMEROORDEN", Tipo::Entero, 0, kClave),
        ColumnaSinPrefijo("NUMERORENGLON", "OCR_NUMERORENGLON", Tipo::Corto, 0, kClave),
        ColumnaSinPrefijo("RUBRO", "OCR_RUBRO", Tipo::Texto, 2),
        ColumnaSinPrefijo("SUBRUBRO", "OCR_SUBRUBRO", Tipo::Texto, 2),
        ColumnaSinPrefijo("ARTICULO", "OCR_ARTICULO", Tipo::Entero),
        ColumnaSinPrefijo("DESCRIPCIONARTICULO", "OCR_DESCRIPCIONARTICULO", Tipo::Texto, 80),
        ColumnaSinPrefijo("Cantidad", "OCR_CANTIDAD", Tipo::Doble, 0, kNoNegativo),
        ColumnaSinPrefijo("ALICUOTAIVA", "OCR_ALICUOTAIVA", Tipo::Doble, 0, kPorcentaje),
        ColumnaSinPrefijo("PRECIO", "OCR_PRECIO", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("IMPUTACIONCONTABLE", "OCR_IMPUTACIONCONTABLE", Tipo::Texto, 35),
        ColumnaSinPrefijo("EXCCODIGOUENCTA", "OCR_EXCCODIGOUENCTA", Tipo::Corto),
        ColumnaSinPrefijo("EXCCODIGOMAE", "OCR_EXCCODIGOMAE", Tipo::Entero),
        ColumnaSinPrefijo("EXCCODIGOEXP", "OCR_EXCCODIGOEXP", Tipo::Corto),
        ColumnaSinPrefijo("RPERENGLON", "OCR_RPERENGLON", Tipo::Corto),
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, 0, Nulo::Ninguno, 0, "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

const Catalogo& CatalogoOrdenCompraCalidadRenglon() {
    static const Catalogo cat{
        .clase = "CLS_OCCRenglones",
        .registro = "OCCRenglones",
        .tabla = "ORDENCOMPRACALIDADRENGLON",
        .columnas = columnasOCCRenglones(),
        .alta = "Alta_ORDENCOMPRACALIDADRENGLON",
        .modi = "Modi_ORDENCOMPRACALIDADRENGLON",
        .baja = "Baja_ORDENCOMPRACALIDADRENGLON",
        .metodoAlta = "Alta_OCCRenglon",
        .metodoBaja = "Baja_OCCRenglon",
        .mensajeLectura = "No se Puede Leer el Registro de ORDENCOMPRACALIDADRENGLON Seleccionado",
        .nombreEscritura = "OCCRenglon",
        .accionBaja = "Baja"};
    return cat;
}

namespace {

const Registracion kOrdenCompraCalidadRenglon{CatalogoOrdenCompraCalidadRenglon()};

}  // namespace

}  // namespace registros
