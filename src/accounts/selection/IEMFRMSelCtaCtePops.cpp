/*
 * Lists payment-order requests in three modes chosen by Action, which decides the title, the
 * editable header fields and the query. AlActivar prepares the header, and Recargar runs
 * AbrirConsulta once to add up the amounts before CargarGrilla fills the grid through
 * AbrirConsulta and LlenarCelda. Modes 5 and 3 share one query built from the header's filters;
 * mode 3 can narrow it to the pairs ClavesPops collects from the order being entered. Mode 4 has a
 * query of its own that depends on the stored order's key and on none of the header's fields.
 */
#include "accounts/selection/IEMFRMSelCtaCtePops.h"

#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "security/Permisos.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <algorithm>
#include <cstdio>

namespace accounts {

namespace {

// Both queries select this list, and LlenarCelda and Recargar read the result by these names, so
// dropping one they use breaks the load. T is the alias of the joined voucher-code table.
constexpr const char* kColumnas =
    "C.CAR_CARATULA, C.CAR_SUCURSAL, C.CAR_FECHAINGRESO, C.CAR_NOMBREENTIDAD, C.CAR_REFERENCIA, "
    "C.CAR_NETOLOCAL, C.CAR_TIPCONCTACTE, C.CAR_CODCONCTACTE, C.CAR_NROEXTERNO, T.TCC_AFECTACION, "
    "C.CAR_PAGOASALDOCTACTE";

// A typed prefix matches itself only: "%" and "_" are no wildcards.
std::string literalLike(const std::string& t) {
    // Each special character gets a backslash before it, the backslash included: "A_5%" becomes
    // "A\_5\%". The query's ESCAPE clause has to name the same character.
    std::string r;
    for (char c : t) {
        if (c == '%' || c == '_' || c == '\\') r += '\\';
        r += c;
    }
    return r;
}

// Digits and blanks are the accepted characters; an empty cell, "-5" or "1.234" gives 0, which
// ClavesPops treats as no number. " 12" gives 12.
std::int32_t numeroCelda(const ui::Grid& g, int fila, int columna) {
    const std::string t = g.value(fila, columna);
    if (t.empty() || t.find_first_not_of("0123456789 ") != std::string::npos) return 0;
    return std::atoi(t.c_str());
}

}  // namespace

IEMFRMSelCtaCtePops::IEMFRMSelCtaCtePops(data::Session& s)
    : SeleccionCtaCte(s, "IEMFRMSelCtaCtePops", "SAR_SPRCTACTEPOPS", kFilasPagina, Columnas, ColSaldo, 0) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLAgrupacion, &McboAgrupacion, &SfrmMoneda})
        c->setVisible(false);
    // The inherited from-date box works as an upper limit in this dialog: AbrirConsulta passes its
    // value to fechaHasta.
    MLBLFechaDesde.setCaption("Vencimiento hasta fecha : ");
    // The column without a width takes what the others leave.
    DefinirColumnas({" ", "Vencimiento", "Uen", "Número Pop", "Beneficiario", "Comprobante", "D/H", "Saldo",
                     "Referencia", "Caratula Pop"},
                    {4, 10, 4, 10, 0, 11, 4, 10, 10, 11}, {ColVencimiento}, {ColSaldo});
    MLBLSaldo.setCaption("Saldo");
    CajasSaldo({&FdblSaldo});
    FdblSaldo.setValue("0.00");
    putInRow({&MLBLTotal, &FdblTotal, &MLBLSaldo, &FdblSaldo});
    putInRow({&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos, &ScmdSalir});
    RecargarTrasFiltro(FmskFechaDesde.onLostFocus);
    // The payee's name of the sundry kind is a filter of its own.
    FtxtNombreCuenta.onLostFocus = [this] {
        // This handler replaces the box's earlier one instead of wrapping it. Leaving the box
        // requests a reload even if the name did not change.
        RecargarGrilla = true;
        LimpiarClaves();
    };
}

// An empty kind falls back to the current-account kind, not to 0, because ClavesPops and
// AbrirConsulta treat whatever is not kPopsVarios as that kind.
bool IEMFRMSelCtaCtePops::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (AsignarPropiedadCuenta(nombre, valor)) return true;
    if (nombre == "FI_TipoPops")
        FI_TipoPops = valor.isEmpty() ? kPopsCtaCte : valor.toByte();
    else if (nombre == "FI_UenCaratula")
        FI_UenCaratula = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_NumeroCaratula")
        FI_NumeroCaratula = valor.isEmpty() ? 0 : valor.toInt32();
    else
        return false;
    return true;
}

void IEMFRMSelCtaCtePops::AlActivar() {
    filseleccionada.clear();
    RecargarGrilla = true;
    ColumnaMarca();
    // The title doubles as the mode test: a null one means that Action is none of 3, 4 and 5, and
    // Recargar refuses the same modes.
    const char* titulo = Action == 5   ? "Selección de Pedidos de Ordenes de Pagos"
                         : Action == 3 ? "Eliminación de Pedidos de Ordenes de Pagos"
                         : Action == 4 ? "Consulta de Pedidos de Ordenes de Pagos"
                                       : nullptr;
    if (!titulo) return;  // no other mode lists anything
    setCaption(titulo);
    // The header cannot be edited: the grid reads on every focus.
    if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = true;
    // UEN, code and name must all be present for the account to count as received. Otherwise the
    // number boxes are not filled, and in modes 5 and 3 the name becomes an editable filter.
    const bool completa = FI_UenCuenta > 0 && FI_CodigoCuenta > 0 && !FI_NombreCuenta.empty();
    if (completa) {
        FintUenCuenta.setText(std::to_string(FI_UenCuenta));
        FintCodigoCuenta.setText(std::to_string(FI_CodigoCuenta));
    }
    FtxtNombreCuenta.setText(FI_NombreCuenta);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta})
        c->setEnabled(false);
    const bool seleccion = Action == 5 || Action == 3;
    if (seleccion && !completa) {
        // The payee-name prefix of the sundry kind, editable.
        FtxtNombreCuenta.setReadOnly(false);
        FtxtNombreCuenta.setTabStop(true);
    }
    // A date from the opener is shown and locked; when it is empty, modes 5 and 3 leave the box to
    // the user.
    if (seleccion && !FI_FechaDesde.empty()) {
        std::string v = FI_FechaDesde;
        forms::CMAsignaControl(*this, FmskFechaDesde, false, "AAAAMMDD", v);
        FmskFechaDesde.setEnabled(false);
    }
    // The query of mode 4 ignores the date, so the box is closed to input.
    if (!seleccion) FmskFechaDesde.setEnabled(false);
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) {
        b->setVisible(seleccion);
        b->setEnabled(false);
    }
    // In mode 4 the account and date fields are disabled and the buttons hidden, so the focus goes
    // straight to the grid, and that focus brings the first read.
    if (!seleccion) Ssprtabla.setFocus();
}

std::vector<std::pair<std::int32_t, std::int32_t>> IEMFRMSelCtaCtePops::ClavesPops() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> claves;
    // The restriction needs mode 3, an order to read and the parameter at "1". The order is tested
    // before the parameter is looked up, and the code below relies on it being non-null.
    if (Action != 3 || !OrdenPago ||
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 40) != "1")
        return claves;
    auto agregar = [&](std::int32_t uen, std::int32_t numero) {
        const std::pair<std::int32_t, std::int32_t> par{uen, numero};
        // Several lines of an order can name the same request; keeping each pair once avoids
        // repeated conditions in the query.
        if (std::find(claves.begin(), claves.end(), par) == claves.end()) claves.push_back(par);
    };
    // The sundry kind takes its POPs from the sundry lines, the current-account kind from its own grid.
    const bool varios = FI_TipoPops == kPopsVarios;
    const ui::Grid& g = varios ? OrdenPago->SsprVarios() : OrdenPago->SsprCtaCte();
    // These are the positions of the UEN and the number in the two grids of the payment order.
    // They must follow any change to the column order of those grids.
    const int colUen = varios ? 23 : 35, colNumero = varios ? 24 : 36;
    for (int f = 1; f <= g.maxRows(); ++f) {
        const std::int32_t uen = numeroCelda(g, f, colUen), numero = numeroCelda(g, f, colNumero);
        // A line is skipped when both numbers are missing. (0, 0) is left out, while (3, 0) still
        // enters the list.
        if (uen < 1 && numero < 1) continue;
        agregar(uen, numero);
    }
    // The request paid "a saldo" is held in the order's own fields and not read from a line, so it
    // is added apart, provided that there is an advance payment and both parts of its key are
    // positive.
    if (OrdenPago->PagoAnticipado() > db::Currency{} && OrdenPago->CodigoUenPopASaldo() > 0 &&
        OrdenPago->NumeroCaratulaPopASaldo() > 0)
        agregar(OrdenPago->CodigoUenPopASaldo(), OrdenPago->NumeroCaratulaPopASaldo());
    return claves;
}

db::RecordSet IEMFRMSelCtaCtePops::AbrirConsulta() {
    // DISTINCT folds identical rows, which the join would give if a type and code appeared more
    // than once in T.
    std::string sql = std::string("SELECT DISTINCT ") + kColumnas +
                      " FROM IECARATULAS C JOIN IETCOMPROBTCODIGO T ON T.TCC_TIPO = C.CAR_TIPCONCTACTE AND "
                      "T.TCC_CODIGO = C.CAR_CODCONCTACTE WHERE ";
    // The placeholders are positional: each condition below must add its values in the order in
    // which its text is appended.
    db::Params p;
    // The first EXISTS takes the requests named by the order's lines, except the one in
    // CAR_PUNTOVENTARECIBO and CAR_NUMERORECIBO. The second admits that one, and requires a
    // positive CAR_PAGOASALDOCTACTE. COALESCE makes null keys 0, so the comparisons give true or
    // false and the NOT does not lose lines to a null.
    if (Action == 4) {
        // The POPs the stored order paid through its imputation lines, and the one it paid "a saldo".
        sql +=
            "EXISTS (SELECT 1 FROM IECARATULASIMPDET D JOIN IECARATULAS O ON O.CAR_SUCURSAL = D.IMD_SUCURSAL "
            "AND "
            "O.CAR_CARATULA = D.IMD_CARATULA WHERE D.IMD_SUCURSAL = ? AND D.IMD_CARATULA = ? AND "
            "O.CAR_TIPCONCTACTE = 'OP' AND COALESCE(D.IMD_POPSUCURSAL, 0) > 0 AND COALESCE(D.IMD_POPNUMERO, "
            "0) > 0 "
            "AND NOT (COALESCE(D.IMD_POPSUCURSAL, 0) = COALESCE(O.CAR_PUNTOVENTARECIBO, 0) AND "
            "COALESCE(D.IMD_POPNUMERO, 0) = COALESCE(O.CAR_NUMERORECIBO, 0)) AND C.CAR_SUCURSAL = "
            "D.IMD_POPSUCURSAL "
            "AND C.CAR_CARATULA = D.IMD_POPNUMERO) OR EXISTS (SELECT 1 FROM IECARATULAS O WHERE "
            "O.CAR_SUCURSAL = ? "
            "AND O.CAR_CARATULA = ? AND O.CAR_TIPCONCTACTE = 'OP' AND COALESCE(O.CAR_PAGOASALDOCTACTE, 0) > "
            "0 AND "
            "COALESCE(O.CAR_PUNTOVENTARECIBO, 0) > 0 AND COALESCE(O.CAR_NUMERORECIBO, 0) > 0 AND "
            "C.CAR_SUCURSAL = "
            "O.CAR_PUNTOVENTARECIBO AND C.CAR_CARATULA = O.CAR_NUMERORECIBO)";
        // The order's key goes in twice, once for each EXISTS.
        p = {db::Value(FI_UenCaratula), db::Value(FI_NumeroCaratula), db::Value(FI_UenCaratula),
             db::Value(FI_NumeroCaratula)};
        sql += " ORDER BY C.CAR_SUCURSAL, C.CAR_CARATULA";
        return treasury::conexionLectura(s_).query(sql, p);
    }
    sql += "C.CAR_TIPCONCTACTE = 'PO'";
    if (FI_TipoPops != kPopsVarios) {
        char clave[32];
        // The entity key is text of fixed width, five digits of UEN and ten of account: UEN 3 and
        // account 1250 give "000030000001250". Without the zeros the equality would find nothing.
        std::snprintf(clave, sizeof clave, "%05d%010ld", std::atoi(FintUenCuenta.text().c_str()),
                      std::atol(FintCodigoCuenta.text().c_str()));
        sql += " AND C.CAR_CODIGOENTIDAD = ?";
        p.push_back(db::Value(std::string(clave)));
    }
    const std::string hasta = FechaDesde();
    if (!hasta.empty()) {
        const treasury::Condicion c = treasury::fechaHasta("C.CAR_FECHAINGRESO", hasta);
        sql += " AND " + c.sql;
        p.insert(p.end(), c.valores.begin(), c.valores.end());
    }
    // Any other CAR_FECHABAJA excludes the row, so 1 January 1900 acts as the empty date. Together
    // with CAR_IMPUTCTACTE = 3 this is what makes a request open for modes 5 and 3.
    const treasury::Condicion baja = treasury::fechaIgual("C.CAR_FECHABAJA", "19000101");
    sql += " AND " + baja.sql + " AND C.CAR_IMPUTCTACTE = 3";
    p.insert(p.end(), baja.valores.begin(), baja.valores.end());
    // With an account code the name plays no part in the query. Without one the name is the
    // search, over the four sundry classes.
    if (FI_CodigoCuenta != 0) {
        sql += " AND C.CAR_CLASEMOV IN (19, 20)";
    } else {
        // The names' collation ignores case: so does the prefix.
        sql += " AND C.CAR_CLASEMOV IN (52, 53, 54, 55) AND " +
               treasury::conexionLectura(s_).dialect().likeInsensitive("C.CAR_NOMBREENTIDAD") +
               " ESCAPE '\\'";
        // The final "%" is added after the escaping and so remains a wildcard: "Gar" searches
        // "Gar%". An empty box searches "%", which admits every name that is not null.
        p.push_back(db::Value(literalLike(FtxtNombreCuenta.text()) + "%"));
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>> claves = ClavesPops();
    if (!claves.empty()) {
        std::string en;
        for (const auto& [uen, numero] : claves) {
            // Each pair is one alternative, and two pairs give "(...) OR (...)". The parentheses
            // put around the whole afterwards keep the OR from bypassing the earlier AND
            // conditions.
            en += en.empty() ? "(C.CAR_SUCURSAL = ? AND C.CAR_CARATULA = ?)"
                             : " OR (C.CAR_SUCURSAL = ? AND C.CAR_CARATULA = ?)";
            p.push_back(db::Value(uen));
            p.push_back(db::Value(numero));
        }
        sql += " AND (" + en + ")";
    }
    sql += " ORDER BY C.CAR_NOMBREENTIDAD, C.CAR_FECHAINGRESO, C.CAR_SUCURSAL, C.CAR_CARATULA";
    return treasury::conexionLectura(s_).query(sql, p);
}

void IEMFRMSelCtaCtePops::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    auto celda = [&](const char* c) { EscribirCelda(fila, columna, TextoCampo(rs[c]), true); };
    switch (columna) {
        case ColMarca:
            EscribirCelda(fila, columna, "");
            break;
        case ColVencimiento:
            EscribirCelda(
                fila, columna,
                rs["CAR_FECHAINGRESO"].isNull() ? std::string() : rs["CAR_FECHAINGRESO"].toDate().yyyymmdd(),
                true, "AAAAMMDD");
            break;
        case ColUen:
            celda("CAR_SUCURSAL");
            break;
        case ColNumeroPop:
            celda("CAR_NROEXTERNO");
            break;
        case ColBeneficiario:
            celda("CAR_NOMBREENTIDAD");
            break;
        case ColComprobante:
            // Type and code share one cell: "PO" with code 7 reads "PO-7".
            EscribirCelda(fila, columna,
                          TextoCampo(rs["CAR_TIPCONCTACTE"]) + "-" + TextoCampo(rs["CAR_CODCONCTACTE"]));
            break;
        case ColAfectacion:
            // The D/H letter comes from the joined voucher-code table, not from the request
            // itself.
            celda("TCC_AFECTACION");
            break;
        case ColSaldo:
            EscribirCelda(fila, columna, treasury::ctacte::importe(rs["CAR_NETOLOCAL"]).toFixed(), true);
            break;
        case ColReferencia:
            celda("CAR_REFERENCIA");
            break;
        case ColCaratula:
            celda("CAR_CARATULA");
            break;
        default:
            break;
    }
}

void IEMFRMSelCtaCtePops::Recargar() {
    if (!RecargarGrilla || (Action != 5 && Action != 3 && Action != 4)) return;
    try {
        GrillaRecargada = true;
        db::Currency suma{};
        {
            // The sum runs over the complete result, however many rows the grid shows at a time.
            // The inner block releases this record set before CargarGrilla opens its own.
            db::RecordSet rs = AbrirConsulta();
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                suma = suma + treasury::ctacte::importe(rs["CAR_NETOLOCAL"]);
        }
        CargarGrilla();
        // The total is painted after the grid has loaded, so an exception in the query or the load
        // leaves the previous figure standing.
        PintarSaldo(FdblSaldo, suma);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
