// What the own-farm distribution tests share: the received-voucher save company with the internal
// voucher codes "DI" (EGEP and INEP with the sales document "DVEP", DEP without document, DAS of the
// journal entries), the "DI" book of branch 1, the document's model ("DEUDORES_POR_VENTAS" on the
// debit side, "VENTAS" on the credit side), a bridge account with two exploitations of the farm
// account 1-300, and an expense concept of rubro "EX".
#pragma once

#include "documents/distribution/GrabacionDistribucionEP.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"

#include <string>
#include <vector>

namespace facturavariostest {

// Base fixture that seeds the data once per test and offers builders: linea() and documento() give
// valid inputs that a test can alter, and grabar() passes them to the writer inside one
// transaction.
class DistribucionEP : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        // After a skip in the base there is no prepared database, so nothing may be inserted.
        if (IsSkipped()) return;
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('DI', 'Internos')");
        codigo("EGEP", "Egresos a Explotaciones", "DVEP");
        codigo("INEP", "Ingresos de Explotaciones", "DVEP");
        codigo("DEP", "Debitos a Explotaciones", nullptr);
        codigo("CEP", "Creditos a Explotaciones", nullptr);
        codigo("DAS", "Debitos de Asientos", "DVEP");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('DI', 1, 'I', 0, 99999999, 1, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'DVEP', 'Ventas a Explotaciones', 0, 0)");
        int secuencia = 0;
        // std::pair turns the literals into pointers, which gives both elements the same type
        // although the texts differ in length.
        for (auto [columna, clave] : {std::pair{"D", "DEUDORES_POR_VENTAS"}, std::pair{"H", "VENTAS"}})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("DVEP")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(++secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t{0})},
                          {"CTM_GRUPOCONTABLE", Value(std::int16_t{-1})},
                          {"CTM_CONCONTABLE", Value(std::int32_t{0})}});
        prueba::cuenta(*admin, 1, 300, "30711111119");
        // Must follow the creation of account 300: an UPDATE that finds no row changes nothing and
        // raises no error.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'RUTA 5', MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 300");
        // 11 and 12 share the bridge account and 13 sits on another, which lets tests tell
        // filtered lists from full ones. The NULL in 12's EXC_DESHABILITADO counts as enabled,
        // just like 0.
        admin->execute(
            "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
            "EXC_DESCRIPCION, "
            "EXC_IMPUTACION, EXC_DESHABILITADO) VALUES (1, 300, 11, 'Lote Norte', ?, 0), (1, 300, 12, 'Lote "
            "Sur', ?, NULL), (1, 300, 13, 'Tambo', ?, 0)",
            {Value(kPuente), Value(kPuente), Value(kOtraCuenta)});
        admin->execute(
            "INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_DESCRIPCION) VALUES ('EX', 'Explotaciones')");
        // The article's purchase account is the one the dialog shows as the concept's ledger
        // account.
        admin->execute(
            "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
            "ART_IMPUTACIONCOMPRA, ART_TIPOINSUMO) VALUES ('EX', 'EX', 40000, 'Semillas', ?, 'E')",
            {Value(kSemillas)});
    }

    // Adds one code under type "DI". A null `documento` is stored as SQL NULL, meaning a code
    // without an accounting document, as for DEP and CEP.
    void codigo(const char* c, const char* nombre, const char* documento) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("DI")},
                      {"TCC_CODIGO", Value(c)},
                      {"TCC_DENOMINACION", Value(nombre)},
                      {"TCC_CLASEMOV", Value(std::int16_t{1})},
                      {"TCC_DOCCONTABLE", documento ? Value(documento) : Value()}});
    }

    // A line of grid row `fila` as the dialog leaves it.
    static data::DistribucionEP linea(std::int32_t fila, const char* codigo, const char* importe,
                                      const char* observacion = "Siembra") {
        data::DistribucionEP l;
        // Ties the line to its grid row; the dialog leaves 0 here when it releases a line.
        l.TEP_LINEA = fila;
        l.TEP_NOMBRECUENTA = "1-300-Cuenta 300";
        l.TEP_NOMBRECONCEPTO = "(11)-Lote Norte";
        l.TEP_IMPUTACIONCONCEPTO = kPuenteMostrado;
        l.TEP_COMPROBANTE = std::string("DI-") + codigo + "-";
        l.TEP_NOMBREARTICULO = "EX-40000-Semillas";
        l.TEP_IMPUTACIONARTICULO = kSemillasMostrado;
        l.TEP_IMPORTE = monto(importe);
        l.TEP_TIPOCOMPROBANTE = "DI";
        l.TEP_CODIGOCOMPROBANTE = codigo;
        l.TEP_UEN = 1;
        // The codes from here on must agree with the display texts above: 1-300 is the account,
        // EX-40000 the article and (11) the exploitation. Change one and its pair has to change
        // too.
        l.TEP_CUENTA = 300;
        l.TEP_RUBRO = "EX";
        l.TEP_ARTICULO = 40000;
        l.TEP_AGRUPACION = 11;
        l.TEP_OBSERVACIONES = observacion;
        return l;
    }

    // The received voucher's document: branch 1, id 40, issued 15/03/2021 for the VAT month `periodo`.
    static documents::DocumentoDistribucionEP documento(const std::string& periodo = "202104") {
        documents::DocumentoDistribucionEP d;
        d.Sucursal = 1;
        d.IdComprobante = 40;
        d.SucursalAuditoria = 1;
        d.PuntoVenta = 1;
        d.UenAsiento = 1;
        // The date falls in March while the default VAT period is April (202104), so a result that
        // took the period from the date would differ.
        d.Fecha = db::DateTime::date(2021, 3, 15);
        d.PeriodoIva = periodo;
        d.moneda.modo = documents::MonedaDistribucionEP::Modo::SegunSesion;
        // Carries the same id, 40, as IdComprobante; a test that changes one should change the
        // other.
        d.InformacionBaja = "CT.FACPR-C:40-N:A 4 1234";
        return d;
    }

    // The writer inside one save of Graba_conexion; false when it raised (the save rolled back).
    bool grabar(const std::vector<data::DistribucionEP>& lineas,
                const documents::DocumentoDistribucionEP& d = documento(), bool borrarAntes = false) {
        // Opened outside the try so that the commit below can reach it, and before the writer so
        // that all its work belongs to this transaction.
        data::TransaccionGrabacion t(s());
        try {
            documents::GrabacionDistribucionEP g(s(), documents::OrigenComprobanteRecibido(), d);
            // Deletes what the document had distributed before writing again, as when it is saved
            // a second time. It is in the same transaction, so a failed write also brings the
            // deleted lines back.
            if (borrarAntes) g.BorrarEP();
            g.GrabarDistribucion(lineas);
        } catch (const std::exception&) {
            // Leaves without committing, so `t` is destroyed with the save still open. Only the
            // result is kept; the exception's text is lost to the test.
            return false;
        }
        // The result is the commit's own, so false does not always mean that the writer raised.
        return t.CommitTrans();
    }

    // For queries that return a single number, such as a COUNT, run over the administrator's
    // connection and not the session's.
    int contarCon(const std::string& sql, const db::Params& p) { return admin->scalar(sql, p).toInt32(); }

    // Stored accounts are seven groups of five digits: 00001, 00002, 00003 and four of zeros. The
    // display form keeps the first five groups and shortens them, giving 1.02.03.00.00, so each
    // pair of constants must be changed together.
    static constexpr const char* kPuente = "00001000020000300000000000000000000";
    static constexpr const char* kPuenteMostrado = "1.02.03.00.00";
    // Differs from kPuente only in the third group, 00004 against 00003, so a match on the first
    // two groups alone would wrongly let exploitation 13 in.
    static constexpr const char* kOtraCuenta = "00001000020000400000000000000000000";
    static constexpr const char* kSemillas = "00005000020000100000000000000000000";
    static constexpr const char* kSemillasMostrado = "5.02.01.00.00";
};

}  // namespace facturavariostest
