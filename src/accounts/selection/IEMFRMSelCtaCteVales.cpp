/*
 * Lists vouchers from VALEFLETE with the balance that results from adding up their movements in
 * IECTASCTESFL. Mode 5 offers those of the header's account that still have a positive balance;
 * mode 4 shows those of one carátula, with the sign of the movements reversed. Recargar first
 * reads without the from-date to split the balance into earlier and period amounts, then
 * CargarGrilla fills the grid through AbrirConsulta, which does apply the date. Consulta builds
 * both readings, so totals and rows follow the same conditions.
 */
#include "accounts/selection/IEMFRMSelCtaCteVales.h"

#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

namespace accounts {

namespace {

// "uen-code-name" of an account, the numbers as text.
std::string textoCuenta(const char* uen, const char* codigo, const char* alias) {
    // UEN 2, code 150 and name "Sur" give "2-150-Sur". An account absent from the master table
    // keeps its numbers and an empty name, "2-150-". A null number makes the whole text null under
    // standard SQL concatenation, as just the name is covered by COALESCE.
    return std::string("CAST(") + uen + " AS VARCHAR(6)) || '-' || CAST(" + codigo +
           " AS VARCHAR(12)) || '-' || COALESCE(" + alias + ".MAE_RAZONSOCIAL, '')";
}

}  // namespace

IEMFRMSelCtaCteVales::IEMFRMSelCtaCteVales(data::Session& s)
    : SeleccionCtaCte(s, "IEMFRMSelCtaCteVales", "SAR_SPRCTACTEVALES", kFilasPagina, Columnas, ColSaldo, 0) {
    setCaption("Selección de Cuenta Corriente de Vales");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLAgrupacion, &McboAgrupacion, &SfrmMoneda})
        c->setVisible(false);
    MLBLFechaDesde.setCaption("Vales desde fecha : ");
    // The column without a width takes what the others leave.
    DefinirColumnas({" ", "Fecha", "Ent/Sal", "Uen Vale", "Número Vale", "Transportista", "Cliente", "Saldo"},
                    {4, 10, 7, 8, 11, 20, 0, 11}, {ColFecha}, {ColSaldo});
    MLBLSaldoAnterior.setCaption("Saldo Anterior");
    MLBLTotalPeriodo.setCaption("Total del Período");
    MLBLSaldo.setCaption("Saldo");
    CajasSaldo({&FdblSaldoAnterior, &FdblTotalPeriodo, &FdblSaldo});
    // Recargar returns without painting while no account is accepted, so the boxes need a figure
    // from the start.
    for (ui::DecimalBox* b : {&FdblSaldoAnterior, &FdblTotalPeriodo, &FdblSaldo}) b->setValue("0.00");
    // "Saldo Anterior" above the grid, beside the date.
    putInRow({&MLBLAgrupacion, &MLBLFechaDesde, &FmskFechaDesde, &MLBLSaldoAnterior, &FdblSaldoAnterior});
    putInRow({&MLBLTotal, &FdblTotal, &MLBLTotalPeriodo, &FdblTotalPeriodo, &MLBLSaldo, &FdblSaldo});
    putInRow({&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos, &ScmdSalir});
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintUenCuenta, &FintCodigoCuenta, &FmskFechaDesde})
        RecargarTrasFiltro(c->onLostFocus);
    RecargarTrasFiltro(ScmdAyuCuenta.onClick);
    RecargarGrilla = true;
}

// The account properties go to the base first. The carátula's key, which mode 4 queries by, is
// taken here; empty values become 0.
bool IEMFRMSelCtaCteVales::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (AsignarPropiedadCuenta(nombre, valor)) return true;
    if (nombre == "FI_UenCaratula")
        FI_UenCaratula = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_NumeroCaratula")
        FI_NumeroCaratula = valor.isEmpty() ? 0 : valor.toInt32();
    else
        return false;
    return true;
}

void IEMFRMSelCtaCteVales::AlActivar() {
    filseleccionada.clear();
    RecargarGrilla = true;
    ColumnaMarca();
    // The other modes stop with the selection cleared and load nothing, since Recargar admits the
    // same two.
    if (Action != 5 && Action != 4) return;
    setCaption(Action == 5 ? "Selección de Cuenta Corriente de Vales" : "Consulta de Vales de la Carátula");
    FijarCuentaRecibida();
    if (Action == 4) {
        // The carátula's vouchers do not depend on the header.
        if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = true;
        FmskFechaDesde.setEnabled(false);
        for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) {
            b->setVisible(false);
            b->setEnabled(false);
        }
        // With the date closed and the buttons hidden, the focus goes to the grid, which reads on
        // receiving it because the reload was enabled above.
        Ssprtabla.setFocus();
        return;
    }
    // The opener's date cannot be changed by the user; without one the box stays open as a filter.
    if (!FI_FechaDesde.empty()) {
        std::string v = FI_FechaDesde;
        forms::CMAsignaControl(*this, FmskFechaDesde, false, "AAAAMMDD", v);
        FmskFechaDesde.setEnabled(false);
    }
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) {
        b->setVisible(true);
        b->setEnabled(false);
    }
}

db::RecordSet IEMFRMSelCtaCteVales::Consulta(bool conFecha) {
    const bool consulta = Action == 4;
    // The mode decides which side adds. In mode 5, H movements of 100 and D movements of 30 leave
    // 70; in mode 4 the same movements give -70. Any other DFL_AFECTACION counts as 0.
    const char* afectacion = consulta ? "'D'" : "'H'";
    const char* contraria = consulta ? "'H'" : "'D'";
    std::string sql =
        std::string("SELECT V.VAF_FECHA, F.DFL_ENTRADASALIDA, F.DFL_CODIGOUENVALE, F.DFL_NUMEROVALE, ") +
        (consulta ? textoCuenta("F.DFL_UENTRANSPORTISTA", "F.DFL_CODIGOTRANSPORTISTA", "T")
                  : textoCuenta("V.VAF_FACTURACTAUEN", "V.VAF_FACTURACTACODIGO", "T")) +
        " AS CUENTATRANSPORTISTA, " +
        textoCuenta("F.DFL_CODIGOUENCTACLIENTE", "F.DFL_CODIGOCUENTACLIENTE", "C") + " AS CUENTACLIENTE, ";
    // The expression is kept apart because the column and the HAVING condition must be the same
    // sum, and standard SQL does not let HAVING use the column's alias.
    const std::string saldo = std::string("SUM(CASE WHEN F.DFL_AFECTACION = ") + afectacion +
                              " THEN F.DFL_IMPORTE WHEN F.DFL_AFECTACION = " + contraria +
                              " THEN -F.DFL_IMPORTE ELSE 0 END)";
    sql +=
        saldo +
        " AS SALDOVALE FROM IECTASCTESFL F JOIN VALEFLETE V ON V.VAF_ENTRADASALIDA = F.DFL_ENTRADASALIDA AND "
        "V.VAF_CODIGOUENVALE = F.DFL_CODIGOUENVALE AND V.VAF_NUMEROVALE = F.DFL_NUMEROVALE LEFT JOIN "
        "MAESTROCUENTAS T ON ";
    // The join must use the same pair of columns as the carrier's text above: the movement's
    // carrier in mode 4, the voucher's billing account in mode 5. Otherwise the numbers of one
    // account would appear with the name of another.
    sql += consulta ? "T.MAE_CODIGOUEN = F.DFL_UENTRANSPORTISTA AND T.MAE_CODIGO = F.DFL_CODIGOTRANSPORTISTA"
                    : "T.MAE_CODIGOUEN = V.VAF_FACTURACTAUEN AND T.MAE_CODIGO = V.VAF_FACTURACTACODIGO";
    // The LEFT JOINs keep movements whose accounts are not in the master table. The WHERE demands
    // a type, a concept and a voucher number above 0, while a null point of sale passes as 0.
    sql +=
        " LEFT JOIN MAESTROCUENTAS C ON C.MAE_CODIGOUEN = F.DFL_CODIGOUENCTACLIENTE AND C.MAE_CODIGO = "
        "F.DFL_CODIGOCUENTACLIENTE WHERE F.DFL_TIPOCONCTACTE IS NOT NULL AND F.DFL_TIPOCONCTACTE <> '' AND "
        "F.DFL_CONCEPTOCTACTE IS NOT NULL AND F.DFL_CONCEPTOCTACTE <> '' AND "
        "COALESCE(F.DFL_PUNTOVENTACBANTE, "
        "0) >= 0 AND COALESCE(F.DFL_NUMEROCBANTE, 0) > 0";
    db::Params p;
    if (consulta) {
        sql += " AND F.DFL_SUCURSAL = ? AND F.DFL_CARATULA = ?";
        p = {db::Value(FI_UenCaratula), db::Value(FI_NumeroCaratula)};
    } else {
        // A 0 in either number adds no condition and would widen the list to other accounts;
        // Recargar turns such a header away before it loads the grid.
        const std::int16_t uen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.text().c_str()));
        const std::int32_t cuenta = static_cast<std::int32_t>(std::atol(FintCodigoCuenta.text().c_str()));
        if (uen != 0) {
            sql += " AND F.DFL_CODIGOUEN = ?";
            p.push_back(uen);
        }
        if (cuenta != 0) {
            sql += " AND F.DFL_CODIGOMAE = ?";
            p.push_back(cuenta);
        }
        // The totals pass asks for all dates with conFecha false, since the earlier vouchers make
        // up the previous balance.
        const std::string desde = conFecha ? FechaDesde() : std::string();
        if (!desde.empty()) {
            const treasury::Condicion c = treasury::fechaDesde("V.VAF_FECHA", desde);
            sql += " AND " + c.sql;
            p.insert(p.end(), c.valores.begin(), c.valores.end());
        }
    }
    // 5 and 6 are positions in the SELECT list, the carrier's and the client's texts. A column
    // inserted before them would shift the grouping to others without changing this line.
    sql += " GROUP BY V.VAF_FECHA, F.DFL_ENTRADASALIDA, F.DFL_CODIGOUENVALE, F.DFL_NUMEROVALE, 5, 6";
    // Mode 5 leaves out settled vouchers: H 100 against D 100 sums to 0 and drops out. Mode 4
    // keeps zero and negative balances, because it shows what the carátula holds.
    if (!consulta) sql += " HAVING " + saldo + " > 0";
    sql += " ORDER BY V.VAF_FECHA, F.DFL_ENTRADASALIDA, F.DFL_CODIGOUENVALE, F.DFL_NUMEROVALE";
    return treasury::conexionLectura(s_).query(sql, p);
}

db::RecordSet IEMFRMSelCtaCteVales::AbrirConsulta() {
    return Consulta(true);
}

void IEMFRMSelCtaCteVales::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    auto vacioSiCero = [&](const char* c) { EscribirCelda(fila, columna, TextoCampo(rs[c]), true); };
    switch (columna) {
        case ColMarca:
            EscribirCelda(fila, columna, "");
            break;
        case ColFecha:
            // A null date leaves the cell empty; the others are passed as yyyymmdd text together
            // with the matching mask.
            EscribirCelda(fila, columna,
                          rs["VAF_FECHA"].isNull() ? std::string() : rs["VAF_FECHA"].toDate().yyyymmdd(),
                          true, "AAAAMMDD");
            break;
        case ColEntradaSalida:
            vacioSiCero("DFL_ENTRADASALIDA");
            break;
        case ColUenVale:
            vacioSiCero("DFL_CODIGOUENVALE");
            break;
        case ColNumeroVale:
            vacioSiCero("DFL_NUMEROVALE");
            break;
        case ColTransportista:
            vacioSiCero("CUENTATRANSPORTISTA");
            break;
        case ColCliente:
            vacioSiCero("CUENTACLIENTE");
            break;
        case ColSaldo:
            EscribirCelda(fila, columna, treasury::ctacte::importe(rs["SALDOVALE"]).toFixed(), true);
            break;
        default:
            break;
    }
}

void IEMFRMSelCtaCteVales::Recargar() {
    if (!RecargarGrilla || (Action != 5 && Action != 4)) return;
    try {
        // Without an accepted account there is nothing to read.
        if (Action == 5 &&
            (std::atoi(FintUenCuenta.text().c_str()) <= 0 || std::atol(FintCodigoCuenta.text().c_str()) <= 0))
            return;
        GrillaRecargada = true;
        db::RecordSet rs = Consulta(false);
        // Eight-digit yyyymmdd texts compare in date order. Without a from-date the zeros sort
        // before every date, so all dated vouchers fall into the period.
        const std::string desde = Action == 5 && !FechaDesde().empty() ? FechaDesde() : "00000000";
        db::Currency saldo{}, anterior{}, periodo{};
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const db::Currency s = treasury::ctacte::importe(rs["SALDOVALE"]);
            saldo = saldo + s;
            const std::string fecha =
                rs["VAF_FECHA"].isNull() ? std::string() : rs["VAF_FECHA"].toDate().yyyymmdd();
            // With 20240301 as from-date, a voucher of 20240229 goes to the previous balance and
            // one of 20240301 to the period. A null date is an empty text, smaller than any limit,
            // and so counts as previous even when no date was given.
            if (fecha < desde)
                anterior = anterior + s;
            else
                periodo = periodo + s;
        }
        PintarSaldo(FdblSaldoAnterior, anterior);
        CargarGrilla();
        FdblTotalPeriodo.setValue(db::roundHalfEven(periodo, 2).toFixed());
        // This balance covers both parts: 50 before the date and 120 from it on show 170, though
        // the grid lists just the vouchers that make up the 120.
        PintarSaldo(FdblSaldo, saldo);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
