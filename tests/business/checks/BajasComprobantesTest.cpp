/*
 * Runs the deletion routines on a test database and checks which rows go, which stay and which
 * boxes appear. The Bajas tests open a data::TransaccionGrabacion on the shared session s, call
 * routines, and keep the work only through CommitTrans; leaving the scope without it restores the
 * rows. OrdenParametros points the session at recording procedures, so its tests compare argument
 * lists and not rows. Aplicaciones covers the question asked before a deletion, where true means
 * refused. In each test the box is announced to host before the call that shows it.
 */
#include "business/BajasComprobantes.h"
#include "data/Grabacion.h"
#include "tests/business/checks/Fixture.h"
#include "tests/support/Filas.h"

namespace {

using checkstest::clave;

// Holds the two halves the voucher tests share: voucherCompleto fills four tables for one key, and
// borrar takes them away the way the form does.
class Bajas : public checkstest::Chequeos {
  protected:
    // A voucher with two due dates, a tax item, a freight movement and a pending note.
    void voucherCompleto(const business::ClaveDocumento& k) {
        // Two calls give two IECTASCTES rows: movimiento counts the rows already stored for the
        // key, so April becomes instalment 1 and May instalment 2.
        movimiento(k, db::DateTime::date(2024, 4, 10));
        movimiento(k, db::DateTime::date(2024, 5, 10));
        // The eight key values follow the column order of the next two inserts: account first,
        // then voucher, then date.
        db::Params p{db::Value(k.UenCuenta), db::Value(k.CodigoCuenta), db::Value(k.Tipo),
                     db::Value(k.Codigo),    db::Value(k.Letra),        db::Value(k.Sucursal),
                     db::Value(k.Numero),    db::Value(k.Fecha)};
        con().execute(
            "INSERT INTO IECTASCTESIM (DIM_CODIGOUEN, DIM_CODIGOMAE, DIM_TIPOCONCTACTE, DIM_CONCEPTOCTACTE, "
            "DIM_LETRACBANTE, DIM_PUNTOVENTACBANTE, DIM_NUMEROCBANTE, DIM_FECHACBANTE, DIM_IMPUESTO, "
            "DIM_IMPORTE) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 21)",
            p);
        // The ninth value is the due date the freight row needs. It can be added only after the
        // tax insert, which has eight placeholders, and it repeats the first instalment's date.
        p.push_back(db::Value(db::DateTime::date(2024, 4, 10)));
        con().execute(
            "INSERT INTO IECTASCTESFL (DFL_CODIGOUEN, DFL_CODIGOMAE, DFL_TIPOCONCTACTE, DFL_CONCEPTOCTACTE, "
            "DFL_LETRACBANTE, DFL_PUNTOVENTACBANTE, DFL_NUMEROCBANTE, DFL_FECHACBANTE, DFL_FECHADEUDA, "
            "DFL_IMPORTE) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 5)",
            p);
        // This table's columns are listed voucher first and account last, so p cannot be reused
        // and the values are bound again in that order.
        con().execute(
            "INSERT INTO NODEBCREPENDIENTES (DCP_TIPOCOMPROBANTE, DCP_CODIGOCOMPROBANTE, "
            "DCP_LETRACOMPROBANTE, "
            "DCP_SUCURSALCOMPROBANTE, DCP_NUMEROCOMPROBANTE, DCP_FECHA, DCP_CODIGOUENCTA, DCP_CODIGOMAE) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
             db::Value(k.Numero), db::Value(k.Fecha), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta)});
    }
    // The form's deletion: each routine only while the previous ones gave True, then the commit.
    bool borrar(const business::ClaveDocumento& k) {
        // The guard must exist before the first routine runs. Each early return below destroys it
        // without CommitTrans, which is what undoes the steps already done.
        data::TransaccionGrabacion grabacion(*s);
        if (!business::BajaCtaCteIm(*s, k, s->GLO_CodigoUEN)) return false;
        if (!business::BajaNoDebCrePendientes(*s, k, s->GLO_CodigoUEN)) return false;
        if (!business::BajaCtaCte(*s, 1, k, s->GLO_CodigoUEN)) return false;
        // True therefore means that the three routines agreed and that the commit itself went
        // through.
        return grabacion.CommitTrans();
    }
};

TEST_P(Bajas, DeletesTheVoucherAndEverythingItProduced) {
    // The option is stored for UEN 1, the UEN borrar passes on from the session. With it, the last
    // routine also clears the freight rows.
    opcion(1, 20, "1");
    voucherCompleto(clave());
    // This voucher differs from the first in its number alone, so a deletion that ignored the
    // number would empty the tables and break the counts below.
    voucherCompleto(clave("CC", "FCV", 101));  // another voucher stays
    ASSERT_TRUE(borrar(clave()));
    // The two rows left are the instalments of voucher 101. The other three tables hold one row
    // per voucher, hence 1 in each.
    EXPECT_EQ(contar("IECTASCTES"), 2);
    EXPECT_EQ(contar("IECTASCTESIM"), 1);
    EXPECT_EQ(contar("IECTASCTESFL"), 1);
    EXPECT_EQ(contar("NODEBCREPENDIENTES"), 1);
}

// Same deletion with option 20 never stored: the instalments still go, but the freight row remains
// and the routine reports no failure.
TEST_P(Bajas, WithoutOption20TheFreightMovementsAreLeft) {
    voucherCompleto(clave());
    ASSERT_TRUE(borrar(clave()));
    EXPECT_EQ(contar("IECTASCTES"), 0);
    EXPECT_EQ(contar("IECTASCTESFL"), 1);
}

// Shows that the three routines form one unit: a failure in the last one brings back what the
// first two deleted.
TEST_P(Bajas, AFailureHalfWayLeavesEveryRowInPlace) {
    opcion(1, 20, "1");
    voucherCompleto(clave());
    // The freight step, the last one, cannot run: the steps before it have deleted their rows.
    con().execute("DROP TABLE IECTASCTESFL");
    // The reply has to be queued before borrar, because the box comes up while the call is
    // running.
    host.expectMessage("Ha Ocurrido un Error al Intentar Grabar", ui::MsgResult::OK);
    EXPECT_FALSE(borrar(clave()));
    // Full counts for one voucher again: two instalments, one tax row and one pending note. The
    // freight table is gone, so it is not counted.
    EXPECT_EQ(contar("IECTASCTES"), 2);
    EXPECT_EQ(contar("IECTASCTESIM"), 1);
    EXPECT_EQ(contar("NODEBCREPENDIENTES"), 1);
}

// A routine whose procedure is missing throws and does not return false, so a caller has to expect
// both kinds of failure.
TEST_P(Bajas, AProcedureThatCannotBePreparedNamesTheRoutineAndReachesTheCaller) {
    voucherCompleto(clave());
    bool lanzado = false;
    {
        // The inner block matters: the guard has to be destroyed, and the transaction undone,
        // before the rows are counted.
        data::TransaccionGrabacion grabacion(*s);
        // A deletion that succeeds comes first, so that there is something to roll back when the
        // next call throws.
        ASSERT_TRUE(business::BajaCtaCteIm(*s, clave(), 1));
        try {
            business::BajaFinalCompra(*s, clave(), 1);  // no such procedure in this database
        } catch (const std::exception&) {
            lanzado = true;
        }
    }
    EXPECT_TRUE(lanzado);
    // The routine's name is still in the session after the exception, so a handler further up can
    // tell which step failed.
    EXPECT_EQ(s->ProcesoGrabacion, "BajaFinalCompra");
    EXPECT_EQ(contar("IECTASCTESIM"), 1);  // rolled back with the save
}

// A stored voucher's header goes with its deletion; one another station deleted first is no deletion:
// its header's procedure answers 1, which the save's box shows, and the routine fails the save.
TEST_P(Bajas, AHeaderGoesWithItsDeletionAndOneNotThereIsNone) {
    using Baja = bool (*)(data::Session&, const business::ClaveDocumento&, std::int16_t);
    // One round per header table. The routines share a signature, so a plain function pointer is
    // enough to choose between them.
    struct Caso {
        const char *procedimiento, *tabla, *prefijo;
        Baja baja;
    };
    const Caso casos[] = {{"BAJA_FACTURAVENTA", "FACTURAVENTACABEZA", "FVE_", &business::BajaFacturaVenta},
                          {"BAJA_FACTURACOMPRA", "FACTURACOMPRACABEZA", "FCO_", &business::BajaFacturaCompra},
                          {"BAJA_LIQUIDACIONCTAORDEN", "LIQUIDACIONCTAORDENCABEZA", "LCA_",
                           &business::BajaLiquidacionCtaOrden}};
    const business::ClaveDocumento k = clave();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        // Column names are built from the prefix: FVE_ and NUMEROCOMPROBANTE give
        // FVE_NUMEROCOMPROBANTE. The three headers share these eight key columns.
        const std::string x = c.prefijo;
        prueba::Columnas cabeza{{x + "TIPOCOMPROBANTE", db::Value(k.Tipo)},
                                {x + "CODIGOCOMPROBANTE", db::Value(k.Codigo)},
                                {x + "LETRACOMPROBANTE", db::Value(k.Letra)},
                                {x + "SUCURSALCOMPROBANTE", db::Value(k.Sucursal)},
                                {x + "NUMEROCOMPROBANTE", db::Value(k.Numero)},
                                {x + "FECHA", db::Value(k.Fecha)},
                                {x + "CODIGOUENCTA", db::Value(k.UenCuenta)},
                                {x + "CODIGOMAE", db::Value(k.CodigoCuenta)}};
        // The settlement header also gets a UEN and a settlement number of its own, columns the
        // other two tables are not given here.
        if (x == "LCA_")
            cabeza.insert(cabeza.end(),
                          {{"LCA_CODIGOUEN", db::Value(1)}, {"LCA_NUMEROLIQUIDACION", db::Value(1)}});
        prueba::fila(con(), c.tabla, cabeza);
        {
            // The first deletion is committed and its guard closed within this block, so the
            // second one below starts from a table that is really empty.
            data::TransaccionGrabacion grabacion(*s);
            EXPECT_TRUE(c.baja(*s, k, 1));
            EXPECT_TRUE(grabacion.CommitTrans());
        }
        EXPECT_EQ(contar(c.tabla), 0);
        // The text carries the procedure's call with nine placeholders, eight for the key and one
        // for the UEN, and then the answer 1 as the internal error.
        host.expectMessage(
            std::string(c.procedimiento) + "(?,?,?,?,?,?,?,?,?)}\r\rError: (0) - \rError Interno: 1\r",
            ui::MsgResult::OK);
        // Nothing commits this second transaction; it ends with the loop round, before the next
        // table's row is inserted.
        data::TransaccionGrabacion grabacion(*s);
        EXPECT_FALSE(c.baja(*s, k, 1));
    }
    // Unhooking a withholding voucher or a freight settlement that is not there, or a kind of link the
    // tables do not keep, is no unhooking either.
    for (const char* enganche : {"RETENCIONESCABEZA", "FACTURAVENTACABEZA", "OTRO"}) {
        SCOPED_TRACE(enganche);
        // One box is announced per round. The unknown kind OTRO shows the same text as the two
        // table names, so its refusal also arrives as the procedure's answer 1.
        host.expectMessage(
            "MODI_DESENGANCHACOMPROBANTEASOCIADO(?,?,?,?,?,?,?,?,?,?)}\r\rError: (0) - \rError Interno: 1\r",
            ui::MsgResult::OK);
        data::TransaccionGrabacion grabacion(*s);
        EXPECT_FALSE(business::MODI_DesenganchaComprobanteAsociado(*s, enganche, k, 1));
    }
}

// The settlements a withholding voucher closed, through the company's own procedures: deleted with the
// voucher, or passed to the linked voucher (or from it to this one) or left closed by none. Rows tagged
// by their partial number; those of another account, account UEN or voucher number stay as they were.
TEST_P(Bajas, TheSettlementsTheVoucherClosedAreDeletedOrPassedOn) {
    // The tipo is the kind handed to the routine, codigo the code of the deleted voucher, marca
    // the flag, and filas the whole table expected afterwards as one text.
    struct Caso {
        const char *nombre, *tipo, *codigo;
        std::int16_t marca;
        std::string filas;
    };
    // Rows 3 to 5 must come through unchanged in each case, so they are written once. A row reads
    // tag:type|code|letter|branch|number|operation, and C marks where the case's code goes.
    const std::string otras = "3:CC|C|A|1|100|A 4:CC|C|A|1|100|A 5:CC|C|A|1|101|A ";
    auto con_codigo = [](std::string t, const std::string& c) {
        // Replaces each mark in turn: with FCV, "3:CC|C|A|1|100|A" becomes "3:CC|FCV|A|1|100|A".
        // The code given must not itself be C, or the search would keep finding its own
        // replacement.
        for (std::size_t i; (i = t.find("|C|")) != std::string::npos;) t.replace(i, 3, "|" + c + "|");
        return t;
    };
    // Row 1 starts closed by the deleted voucher and row 2 by the linked one, OL OL X 4-55. OC
    // drops row 1; OCP hands row 1 to the linked voucher; OFB hands row 2 to the deleted voucher's
    // key. For code LF the flag decides: 1 blanks row 1's closing voucher, 0 deletes the row. A
    // row passed on or blanked changes its operation from A to M.
    const Caso casos[] = {
        {"OC deleted", "OC", "FCV", 0, "2:OL|OL|X|4|55|A " + con_codigo(otras, "FCV")},
        {"OCP passed to the linked voucher", "OCP", "FCV", 0,
         "1:OL|OL|X|4|55|M 2:OL|OL|X|4|55|A " + con_codigo(otras, "FCV")},
        {"OFB taken from the linked voucher", "OFB", "FCV", 0,
         "1:CC|FCV|A|1|100|A 2:CC|FCV|A|1|100|M " + con_codigo(otras, "FCV")},
        {"LF with a flag left closed by none", "XX", "LF", 1,
         "1:|||0|0|M 2:OL|OL|X|4|55|A " + con_codigo(otras, "LF")},
        {"LF without a flag deleted", "XX", "LF", 0, "2:OL|OL|X|4|55|A " + con_codigo(otras, "LF")},
    };
    auto certificado = [&](int tag, int uen, int cuenta, const std::string& tipo, const std::string& codigo,
                           const std::string& letra, int sucursal, int numero) {
        // The tag goes into the partial number, which the routine leaves alone, so a row can be
        // recognised after its closing voucher has changed. The operation starts as A so that a
        // later M stands out.
        con().execute(
            "INSERT INTO CERTIFICADOSFINAL (CYF_UENPRODUCTOR, CYF_CODIGOPRODUCTOR, "
            "CYF_NUMEROCOMPROBANTEPARCIAL, CYF_TIPOCOMPROBANTEFINAL, CYF_CODIGOCOMPROBANTEFINAL, "
            "CYF_LETRACOMPROBANTEFINAL, CYF_SUCURSALCOMPROBANTEFINAL, CYF_NUMEROCOMPROBANTEFINAL, "
            "TRA_OPERACION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A')",
            {db::Value(std::int16_t(uen)), db::Value(std::int32_t(cuenta)), db::Value(std::int32_t(tag)),
             db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(std::int16_t(sucursal)),
             db::Value(std::int32_t(numero))});
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Earlier rounds commit their work, so each case has to clear the table before storing its
        // five rows.
        con().execute("DELETE FROM CERTIFICADOSFINAL");
        certificado(1, 1, 500, "CC", c.codigo, "A", 1, 100);
        certificado(2, 1, 500, "OL", "OL", "X", 4, 55);
        // Rows 3, 4 and 5 each differ from row 1 in one part only: account 501, UEN 2 and number
        // 101. A condition missing from the procedure would change exactly one of them.
        certificado(3, 1, 501, "CC", c.codigo, "A", 1, 100);
        certificado(4, 2, 500, "CC", c.codigo, "A", 1, 100);
        certificado(5, 1, 500, "CC", c.codigo, "A", 1, 101);
        auto k = clave("CC", c.codigo);
        // Only branch 4 and number 55 of the linked voucher are passed in. Its type, code and
        // letter, OL, OL and X in the expected rows, are supplied by the routine.
        std::int16_t marca = c.marca, pv = 4, valor = 9;
        std::int32_t numero = 55;
        std::string tipo = c.tipo;
        {
            data::TransaccionGrabacion grabacion(*s);
            ASSERT_TRUE(business::BajaCertificadoFinal(*s, k, 3, marca, pv, numero, valor, tipo));
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        // Ordering by the tag fixes the sequence, without which the joined text could not be
        // compared.
        db::RecordSet rs = con().query(
            "SELECT CYF_NUMEROCOMPROBANTEPARCIAL, CYF_TIPOCOMPROBANTEFINAL, CYF_CODIGOCOMPROBANTEFINAL, "
            "CYF_LETRACOMPROBANTEFINAL, CYF_SUCURSALCOMPROBANTEFINAL, CYF_NUMEROCOMPROBANTEFINAL, "
            "TRA_OPERACION FROM CERTIFICADOSFINAL ORDER BY CYF_NUMEROCOMPROBANTEPARCIAL");
        std::string filas;
        // Each row ends in a space, as in the expected text. Blanked texts add nothing between the
        // bars, so a row left closed by none reads "1:|||0|0|M ".
        for (; !rs.eof(); rs.moveNext())
            filas += std::to_string(rs[0].toInt32()) + ":" + rs[1].toText() + "|" + rs[2].toText() + "|" +
                     rs[3].toText() + "|" + std::to_string(rs[4].toInt32()) + "|" +
                     std::to_string(rs[5].toInt32()) + "|" + rs[6].toText() + " ";
        // Comparing the table as one text catches a missing, an extra and a changed row alike.
        EXPECT_EQ(filas, c.filas);
    }
}

// A withholding voucher's deletion takes its header, its lines and its QR row; another withholding
// voucher of the account stays, also the one whose header names the deleted voucher as the voucher it
// refers to.
TEST_P(Bajas, AWithholdingVoucherGoesWithItsLinesAndQrRowOnly) {
    // Stores one withholding voucher in its three tables: k is its own key, and de is the voucher
    // its header refers to.
    auto retencion = [&](const business::ClaveDocumento& k, const business::ClaveDocumento& de) {
        // Inside this lambda the name clave hides the fixture's function. It builds the eight key
        // columns under a table's prefix, so header, line and QR row carry the same key.
        auto clave = [&](const std::string& x, const std::string& fecha) {
            return prueba::Columnas{{x + "TIPOCOMPROBANTE", db::Value(k.Tipo)},
                                    {x + "CODIGOCOMPROBANTE", db::Value(k.Codigo)},
                                    {x + "LETRACOMPROBANTE", db::Value(k.Letra)},
                                    {x + "SUCURSALCOMPROBANTE", db::Value(k.Sucursal)},
                                    {x + "NUMEROCOMPROBANTE", db::Value(k.Numero)},
                                    {x + fecha, db::Value(k.Fecha)},
                                    {x + "CODIGOUENCTA", db::Value(k.UenCuenta)},
                                    {x + "CODIGOMAE", db::Value(k.CodigoCuenta)}};
        };
        prueba::Columnas cabeza = clave("REC_", "FECHA");
        // The reference goes into columns of its own, apart from the voucher's key. A deletion
        // that matched on these would take the wrong header.
        cabeza.insert(cabeza.end(), {{"REC_COMPROBANTETIPO", db::Value(de.Tipo)},
                                     {"REC_COMPROBANTECODIGO", db::Value(de.Codigo)},
                                     {"REC_COMPROBANTELETRA", db::Value(de.Letra)},
                                     {"REC_COMPROBANTESUCURSAL", db::Value(de.Sucursal)},
                                     {"REC_COMPROBANTENUMERO", db::Value(de.Numero)},
                                     {"REC_COMPROBANTEFECHA", db::Value(de.Fecha)}});
        prueba::fila(con(), "RETENCIONESCABEZA", cabeza);
        prueba::fila(con(), "RETENCIONESRENGLON", clave("RER_", "FECHA"));
        prueba::fila(con(), "FACTURAVENTAQR", clave("QR_", "FECHA"));
    };
    // Numbers 7 and 8 are the only difference between the two vouchers once the lines below have
    // run. Against the default key of clave(), every part but account 500 is different.
    auto k = clave("RS", "RET", 7), otra = clave("RS", "RET", 8);
    k.Letra = otra.Letra = "X";
    k.Sucursal = otra.Sucursal = 4;
    k.UenCuenta = otra.UenCuenta = 2;
    k.Fecha = otra.Fecha = db::DateTime::date(2024, 3, 12);
    retencion(k, clave());
    // The second voucher refers to the first, the one about to be deleted, which makes it the row
    // a loose condition would take along.
    retencion(otra, k);
    {
        data::TransaccionGrabacion grabacion(*s);
        ASSERT_TRUE(business::BajaRetencion(*s, k, 1));
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    // The three tables are read the same way, and in each only number 8 may be left.
    for (const char* numero : {"SELECT REC_NUMEROCOMPROBANTE FROM RETENCIONESCABEZA",
                               "SELECT RER_NUMEROCOMPROBANTE FROM RETENCIONESRENGLON",
                               "SELECT QR_NUMEROCOMPROBANTE FROM FACTURAVENTAQR"}) {
        SCOPED_TRACE(numero);
        db::RecordSet rs = con().query(numero);
        std::string quedan;
        for (; !rs.eof(); rs.moveNext()) quedan += std::to_string(rs[0].toInt32()) + " ";
        EXPECT_EQ(quedan, "8 ");
    }
}

// Procedures that record the arguments they were called with, in a catalogue of the test's own.
class OrdenParametros : public checkstest::Chequeos {
  protected:
    void SetUp() override {
        Chequeos::SetUp();
        // On a skipped test the base set-up returns before it creates the session, so s must not
        // be touched.
        if (IsSkipped()) return;
        // Each name is paired with the number of parameters to declare: eleven to delete a final
        // certificate, seventeen to modify one, nine for the others.
        for (auto [nombre, n] :
             {std::pair{"BAJA_CERTIFICADOFINAL", 11}, std::pair{"MODI_CERTIFICADOFINAL", 17},
              std::pair{"BAJA_FACTURAVENTA", 9}, std::pair{"BAJA_RETENCION", 9}}) {
            // The recorder keeps its own std::string of the name, because it runs long after this
            // loop variable is gone.
            db::Procedure p{
                nombre, {}, db::adInteger, [this, nombre = std::string(nombre)](db::ProcedureCall& c) {
                    llamado = nombre;
                    // Cleared on each call, so the text describes the latest call only and a test
                    // has to compare it before calling another routine.
                    argumentos.clear();
                    // A bar follows each argument, so an empty one still shows as two bars in a
                    // row and the positions can be counted.
                    for (int i = 0; i < c.argumentCount(); ++i) argumentos += c.arg(i).toText() + "|";
                    c.setReturn(db::Value(std::int32_t{0}));
                }};
            for (int i = 0; i < n; ++i) p.parameters.push_back({"P" + std::to_string(i), db::adVarChar});
            catalogo.add(std::move(p));
        }
        // From here on the routines find the recorders, which answer 0, the value they take as
        // success. No rows are involved.
        s->Catalogo = &catalogo;
    }
    db::Catalogue catalogo;
    std::string llamado, argumentos;
};

TEST_P(OrdenParametros, EachRoutineSendsTheKeyInItsProceduresOrder) {
    auto k = clave();
    k.Fecha = db::DateTime::date(2024, 3, 10);
    // The date is turned into text by the same toText the recorder uses, so the comparison does
    // not depend on how dates are written.
    std::string fecha = db::Value(k.Fecha).toText();
    ASSERT_TRUE(business::BajaFacturaVenta(*s, k, 3));
    // The sale invoice sends the account before the date, while the withholding voucher below
    // sends the date before the account. Swapping them would still fill nine parameters, so only
    // the order gives it away.
    EXPECT_EQ(argumentos, "CC|FCV|A|1|100|1|500|" + fecha + "|3|");
    ASSERT_TRUE(business::BajaRetencion(*s, k, 3));
    EXPECT_EQ(argumentos, "CC|FCV|A|1|100|" + fecha + "|1|500|3|");

    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* codigo;
        std::int16_t marca;
        const char* procedimiento;
        std::string argumentos;
    };
    // The delete call ends with 9, the kind and the UEN 3; the modify call ends with 9, the kind,
    // 0 and 1, and does not carry the 3. OCP sends the deleted voucher first and its replacement
    // second, and OFB the other way round. With code LF and a flag, the replacement is three empty
    // texts and two zeros.
    const Caso casos[] = {
        {"withholding voucher: kind RS and zeros", "RS", "FCV", 0, "BAJA_CERTIFICADOFINAL",
         "1|500|CC|FCV|A|1|100|" + fecha + "|9|RS|3|"},
        {"OC", "OC", "FCV", 0, "BAJA_CERTIFICADOFINAL", "1|500|CC|FCV|A|1|100|" + fecha + "|9|OC|3|"},
        {"OCP", "OCP", "FCV", 0, "MODI_CERTIFICADOFINAL",
         "1|500|CC|FCV|A|1|100|" + fecha + "|OL|OL|X|4|55|9|OCP|0|1|"},
        {"OFB: the linked certificate first", "OFB", "FCV", 0, "MODI_CERTIFICADOFINAL",
         "1|500|OL|OL|X|4|55|" + fecha + "|CC|FCV|A|1|100|9|OFB|0|1|"},
        {"LF with a flag", "XX", "LF", 1, "MODI_CERTIFICADOFINAL",
         "1|500|CC|LF|A|1|100|" + fecha + "||||0|0|9|XX|0|1|"},
        {"LF without a flag", "XX", "LF", 0, "BAJA_CERTIFICADOFINAL",
         "1|500|CC|LF|A|1|100|" + fecha + "|9|XX|3|"},
    };
    for (const auto& c : casos) {
        // A copy per case keeps the code set for one case out of the shared key.
        auto kc = k;
        kc.Codigo = c.codigo;
        std::int16_t marca = c.marca, pv = 4, valor = 9;
        std::int32_t numero = 55;
        std::string tipo = c.tipo;
        ASSERT_TRUE(business::BajaCertificadoFinal(*s, kc, 3, marca, pv, numero, valor, tipo)) << c.nombre;
        EXPECT_EQ(llamado, c.procedimiento) << c.nombre;
        EXPECT_EQ(argumentos, c.argumentos) << c.nombre;
    }
}

// Classes: 1 invoice, 9 remittance, 2 none tested.
class Aplicaciones : public checkstest::Chequeos {
  protected:
    void SetUp() override {
        Chequeos::SetUp();
        if (IsSkipped()) return;
        // The type and code pair leads to the class, and the class decides what is checked. CC-XX
        // is left out on purpose for the test of unknown codes.
        con().execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_CLASEMOV) VALUES ('CC', 'FCV', 1), "
            "('RE', 'RP', 9), ('RE', 'PP', 9), ('CC', 'NCV', 2)");
    }
    // Links an invoice to a remittance. A null remito stores nulls in the six remittance columns.
    void aplicacion(int id, const business::ClaveDocumento& factura, const business::ClaveDocumento* remito) {
        con().execute(
            "INSERT INTO APLIFACVTAREMITO (ARF_IDENTIFICACION, ARF_CODIGOUEN, ARF_CODIGOMAE, "
            "ARF_FACTURATIPO, "
            "ARF_FACTURACODIGO, ARF_FACTURALETRA, ARF_FACTURASUCURSAL, ARF_FACTURANUMERO, ARF_FACTURAFECHA, "
            "ARF_REMITOTIPO, ARF_REMITOCODIGO, ARF_REMITOLETRA, ARF_REMITOSUCURSAL, ARF_REMITONUMERO, "
            "ARF_REMITOFECHA) VALUES (?, 1, 500, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value(std::int32_t(id)), db::Value(factura.Tipo), db::Value(factura.Codigo),
             db::Value(factura.Letra), db::Value(factura.Sucursal), db::Value(factura.Numero),
             db::Value(factura.Fecha), remito ? db::Value(remito->Tipo) : db::Value(),
             remito ? db::Value(remito->Codigo) : db::Value(),
             remito ? db::Value(remito->Letra) : db::Value(),
             remito ? db::Value(remito->Sucursal) : db::Value(),
             remito ? db::Value(remito->Numero) : db::Value(),
             remito ? db::Value(remito->Fecha) : db::Value()});
    }
    // Tells the check the kind of a remittance: E for code PP and D for the rest. The first
    // argument plays no part.
    business::LectorClaseRemito clases = [](const std::string&, const std::string& codigo) {
        return codigo == "PP" ? std::string("E") : std::string("D");
    };
};

TEST_P(Aplicaciones, AnInvoiceAppliedOnlyToKindERemittancesCanBeDeleted) {
    auto remitoE = clave("RE", "PP", 7);
    aplicacion(1, clave(), &remitoE);
    // False means the deletion may go on, and no box is announced for it.
    EXPECT_FALSE(business::VerificarAplicacionesPosteriores(*s, clave(), clases));
    auto remitoD = clave("RE", "RP", 8);
    // The kind E row is still there; a single kind D remittance beside it is enough to turn the
    // answer into a refusal.
    aplicacion(2, clave(), &remitoD);
    host.expectMessage("posee aplicado movimientos", ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(business::VerificarAplicacionesPosteriores(*s, clave(), clases));
}

TEST_P(Aplicaciones, AKindERemittanceWithoutApplicationRowsCannotBeDeleted) {
    host.expectMessage("No se pueden encontrar los registros de aplicación del 3N", ui::MsgResult::OK);
    // No aplicacion call precedes this. For a kind E remittance the absence of rows is itself the
    // reason to refuse.
    EXPECT_TRUE(business::VerificarAplicacionesPosteriores(*s, clave("RE", "PP", 7), clases));
}

TEST_P(Aplicaciones, ClassesWithoutApplicationsAreNeverRefusedAndUnknownCodesAlways) {
    // CC-NCV has class 2, so the answer is false without a box.
    EXPECT_FALSE(business::VerificarAplicacionesPosteriores(*s, clave("CC", "NCV"), clases));
    host.expectMessage("No se puede encontrar el comprobante en IETComprobTCodigo: CC-XX", ui::MsgResult::OK);
    EXPECT_TRUE(business::VerificarAplicacionesPosteriores(*s, clave("CC", "XX"), clases));
}

TEST_P(Aplicaciones, WithoutTheRemittanceKindReaderTheCheckRefuses) {
    auto remitoE = clave("RE", "PP", 7);
    aplicacion(1, clave(), &remitoE);
    host.expectMessage("No se puede obtener la clase del remito", ui::MsgResult::OK);
    // The rows are those the first Aplicaciones test accepts; only the empty reader differs, so
    // the refusal comes from not knowing the kind.
    EXPECT_TRUE(business::VerificarAplicacionesPosteriores(*s, clave(), {}));
}

// Parameterised suites do not run until they are instantiated, so a new fixture in this file needs
// its own line here.
ORV_ON_BOTH_ENGINES(Bajas);
ORV_ON_BOTH_ENGINES(Aplicaciones);
ORV_ON_BOTH_ENGINES(OrdenParametros);

}  // namespace
