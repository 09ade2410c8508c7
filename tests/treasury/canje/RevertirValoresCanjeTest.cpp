// What the deletion of a canje undoes in the register of cheques (the documents its values brought in or
// gave out, the regularisations of its accounting lines with the warning of a partial one), and a save
// that fails after the value writers leaving the register, the chequebook, the bank movements and the
// withholdings register as they were, with the form as typed. On both engines.
#include "documents/GrillaRetenciones.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/canje/ValoresCanje.h"

namespace canjestest {
namespace {

namespace col = documents::col;
namespace colret = documents::colretencion;

class RevertirValoresCanje : public ValoresCanje {
  protected:
    // A regularisation row of the accounting grid: its letter, bank voucher code and value key.
    static void regularizacion(ui::Grid& g, int fila, const char* letra, const char* codigo,
                               const std::string& clave) {
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setValue(fila, col::Concepto, "070005");
        g.setValue(fila, col::Bancaria, letra);
        g.setValue(fila, col::BanCodComp, codigo);
        g.setValue(fila, col::BanClaveComp, clave);
        g.setValue(fila, col::DH, std::string(letra) == "A" ? "D" : "H");
        g.setValue(fila, col::Monto, "50");
    }
    // The rejected cheque 7-40021 regularised by the canje, that came in through branch 1 and left through
    // branch 2, of the rejection 1-41.
    void chequeRegularizado() {
        registrado(2, "40021", 4, 0,
                   {{"DOC_ING_SUCURSAL", std::int16_t{1}},
                    {"DOC_SAL_SUCURSAL", std::int16_t{2}},
                    {"DOC_REC_SUCURSAL", std::int16_t{1}},
                    {"DOC_REC_CARATULA", std::int32_t{41}},
                    {"DOC_REC_NROLINEA", std::int16_t{1}},
                    {"DOC_REC_FECHA", db::DateTime::date(2024, 11, 20)},
                    {"DOC_REG_SUCURSAL", std::int16_t{1}},
                    {"DOC_REG_CARATULA", std::int32_t{101}}});
    }
};

// The incoming third party's cheque leaves the register, an own one received back and a deposit stay;
// the own cheque issued leaves it, the third party's cheque given out comes back "EN CARTERA" without its
// exit, one the canje did not move stays where it is.
TEST_P(RevertirValoresCanje, TheDocumentsAreUndoneAsTheSaveDidThem) {
    registrado(2, "9001", 1);
    registrado(2, "9003", 1, 1);
    registrado(2, "9004", 1);
    registrado(2, "200", 5, 1);
    registrado(2, "9010", 5, 0,
               {{"DOC_SAL_SUCURSAL", std::int16_t{1}},
                {"DOC_SAL_CARATULA", std::int32_t{101}},
                {"DOC_SAL_ENTREGADOA", "Transportes"}});
    // An e-cheque, a credit card's and a debit card's coupon the canje brought in; a portfolio e-cheque
    // it gave out.
    for (const std::int16_t clase : {std::int16_t{10}, std::int16_t{11}, std::int16_t{12}})
        registrado(clase, "9020", 1);
    registrado(10, "9021", 5, 0,
               {{"DOC_SAL_SUCURSAL", std::int16_t{1}}, {"DOC_SAL_CARATULA", std::int32_t{101}}});
    canje(
        [&](IEMFRMCanjes& f) {
            filas(f.SsprValoresIng,
                  {valor("2", "9001", "0", "0"), valor("2", "9003", "1", "0"), valor("3", "471", "0", "0"),
                   valor("2", "9004", "0", "1"), valor("10", "9020", "0", "0"), valor("11", "9020", "0", "0"),
                   valor("12", "9020", "0", "0")});
            filas(f.SsprValoresEgr,
                  {chequePropio("200"), valor("2", "9010", "0", "1"), valor("10", "9021", "0", "1")});
        },
        [&](IEMFRMCanjes& f) {
            // On a station whose own UEN (9) is not the canje's.
            s().GLO_CodigoUEN = 9;
            EXPECT_EQ(enTransaccion([&] {
                          f.BajaDocumentosIng();
                          f.BajaDocumentosEgr();
                      }),
                      0);
            s().GLO_CodigoUEN = 1;
        });
    for (const std::int16_t clase : {std::int16_t{10}, std::int16_t{11}, std::int16_t{12}})
        EXPECT_EQ(estadoDocumento(clase, "9020"), -1) << clase;
    EXPECT_EQ(estadoDocumento(10, "9021"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC IN ('9010', '9021') AND "
                     "TRA_SUCURSAL = 9"),
              2)
        << "the cheques given back carry the station's UEN";
    EXPECT_EQ(estadoDocumento(2, "9001"), -1);
    EXPECT_EQ(estadoDocumento(2, "9003"), 1);
    EXPECT_EQ(estadoDocumento(2, "9004"), 1) << "a cheque the canje found in the portfolio is not removed";
    EXPECT_EQ(estadoDocumento(2, "200"), -1);
    EXPECT_EQ(estadoDocumento(2, "9010"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9010' AND "
                     "COALESCE(DOC_SAL_CARATULA, 0) = 0 "
                     "AND DOC_SAL_ENTREGADOA IS NULL"),
              1);
}

// The removal of a document that brought a value in, one row a state: a third party's cheque goes only
// from the portfolio, an own one issued only as delivered; one moved since, or missing, refuses naming it.
TEST_P(RevertirValoresCanje, ADocumentIsRemovedOnlyInTheStateItCameIn) {
    const struct {
        const char* numero;
        std::int16_t estado;  // -1: not registered
        std::int16_t origen;
        const char* rechazo;  // nullptr: removed
    } casos[] = {
        {"9001", 1, 0, nullptr},
        {"9002", 2, 0,
         "El Cheque/Cupon 7-9002 ya no está en Cartera (estado 2): no se puede eliminar el documento "
         "que lo ingresó."},
        {"200", 5, 1, nullptr},
        {"201", 1, 1, nullptr},
        {"9003", 5, 0,
         "El Cheque/Cupon 7-9003 ya no está en Cartera (estado 5): no se puede eliminar el documento "
         "que lo ingresó."},
        {"9004", -1, 0, "El Cheque/Cupon 7-9004 no existe."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero);
        if (k.estado >= 0) registrado(2, k.numero, k.estado, k.origen);
        const auto baja = [&] {
            db::Catalogue::global().call(*admin, "Baja_Documento",
                                         {Value("2"), Value("7"), Value(k.numero), Value(std::int16_t{1})});
        };
        if (!k.rechazo) {
            baja();
            EXPECT_EQ(estadoDocumento(2, k.numero), -1);
            continue;
        }
        try {
            baja();
            ADD_FAILURE() << "not refused";
        } catch (const db::ProcedureRefusal& e) {
            EXPECT_NE(std::string(e.what()).find(k.rechazo), std::string::npos) << e.what();
        }
        EXPECT_EQ(estadoDocumento(2, k.numero), k.estado);
    }
}

// The regularisations, one table: the warning of a value regularised by one half only, the value back
// "RECHAZADO" without its regularisation, and a key that names no bank failing the deletion.
TEST_P(RevertirValoresCanje, TheRegularisationsAsOneTable) {
    struct Caso {
        const char* nombre;
        std::function<void(ui::Grid&)> llenar;
        bool rechazoConDC;
        const char* aviso;
        int error;
        std::int32_t estado;  // of 7-40021 after the reversal
        // The e-cheque 7-40021 regularised too, and its state after (-1: none); the cheque left through
        // no branch.
        std::int32_t estadoEcheque = -1;
        bool sinSalida = false;
    };
    const std::string clave = "0000740021";
    const std::vector<Caso> casos = {
        {"accounting and bank lines only",
         [](ui::Grid& g) {
             g.setValue(1, col::Bancaria, "B");
             g.setValue(1, col::BanCodComp, "MBNDBAN");
         },
         false, "", 0, 4},
        {"only the first half", [&](ui::Grid& g) { regularizacion(g, 2, "D", "RZRGDEU", clave); }, false,
         "ADVERTENCIA REGULARIZACION", 0, 3},
        {"both halves",
         [&](ui::Grid& g) {
             regularizacion(g, 2, "D", "RZRGDEU", clave);
             regularizacion(g, 3, "A", "RZRGACR", clave);
         },
         false, "", 0, 3},
        {"a rejection with D/C lines", [&](ui::Grid& g) { regularizacion(g, 2, "D", "RZRGDEU", clave); },
         true, "", 0, 3},
        {"a key that names no bank", [&](ui::Grid& g) { regularizacion(g, 2, "D", "RZRGDEU", "GALIC40021"); },
         false, "", 13, 4},
        {"only the first half of a value that left through no branch",
         [&](ui::Grid& g) { regularizacion(g, 2, "D", "RZRGDEU", clave); }, false, "", 0, 3, -1, true},
        {"a cheque and an e-cheque of one bank and number",
         [&](ui::Grid& g) {
             regularizacion(g, 2, "D", "RZRGDEU", clave);
             regularizacion(g, 3, "E", "RZRGDEC", clave);
         },
         false, "", 0, 3, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IEDOCUMENTOS");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        chequeRegularizado();
        if (c.sinSalida) admin->execute("UPDATE IEDOCUMENTOS SET DOC_SAL_SUCURSAL = 0");
        if (c.estadoEcheque != -1) registrado(10, "40021", 4, 0, {{"DOC_REG_CARATULA", std::int32_t{101}}});
        if (c.rechazoConDC)
            prueba::fila(*admin, "IECARATULASIMPDET",
                         {{"IMD_SUCURSAL", std::int16_t{1}},
                          {"IMD_CARATULA", std::int32_t{41}},
                          {"IMD_NROIMPUTACION", std::int16_t{1}},
                          {"IMD_GRUPOLINEA", std::int32_t{100001}}});
        canje([&](IEMFRMCanjes& f) { c.llenar(f.SsprDCContabilidad); },
              [&](IEMFRMCanjes& f) {
                  if (c.error == 0) {
                      EXPECT_EQ(f.AdvertenciaRegularizacion(), c.aviso);
                  }
                  // On a station whose own UEN (9) is not the canje's.
                  s().GLO_CodigoUEN = 9;
                  EXPECT_EQ(enTransaccion([&] { f.RevertirRegularizacionCheques(); }), c.error);
                  s().GLO_CodigoUEN = 1;
              });
        EXPECT_EQ(estadoDocumento(2, "40021"), c.estado);
        if (c.estadoEcheque != -1) {
            EXPECT_EQ(estadoDocumento(10, "40021"), c.estadoEcheque);
        }
        if (c.estado == 3) {
            db::RecordSet d = admin->query("SELECT * FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '40021'");
            EXPECT_TRUE(d["DOC_REG_CARATULA"].isNull());
            EXPECT_EQ(d["DOC_REC_CARATULA"].toInt32(), 41) << "tied to its rejection";
            EXPECT_EQ(d["DOC_REC_SUCURSAL"].toInt32(), 1);
            EXPECT_EQ(d["DOC_REC_NROLINEA"].toInt32(), 1);
            EXPECT_EQ(d["DOC_REC_FECHA"].toDate().dateOnly(), db::DateTime::date(2024, 11, 20));
            EXPECT_EQ(d["TRA_SUCURSAL"].toInt32(), 9);
        }
    }
}

// A deletion of a canje whose regularisation is partial asks "Canjes Relacionados" first: Cancel writes
// nothing; OK reverts it and the audit row carries the warning.
TEST_P(RevertirValoresCanje, APartialRegularisationIsAskedBeforeTheDeletion) {
    chequeRegularizado();
    s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    for (ui::MsgResult respuesta : {ui::MsgResult::Cancel, ui::MsgResult::OK}) {
        host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
        host().expectMessage("regulariza parcialmente", respuesta, "Canjes Relacionados");
        abrir(3, [&](IEMFRMCanjes& f) {
            f.SsprDCContabilidad.setMaxRows(0);
            regularizacion(f.SsprDCContabilidad, 1, "D", "RZRGDEU", "0000740021");
            f.clickControl(f.ScmdGrabar);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    EXPECT_EQ(estadoDocumento(2, "40021"), 3);
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText(),
              "CB-CJ-C:123-ADVERTENCIA REGULARIZACION");
}

// The stored canje 5-123 deleted from records a test builds, with no form: its regularisation, the
// value it brought in, the own cheque it issued and the portfolio's cheque it gave are undone as its
// form's deletion undoes them, with the warning in the audit row. A refused reversal rolls everything
// back under that reversal's step.
TEST_P(RevertirValoresCanje, ADeletionFromRecordsUndoesWhatTheFormsDeletionUndoes) {
    chequeRegularizado();
    registrado(2, "9001", 1);
    registrado(2, "200", 5, 1);
    registrado(2, "9010", 5, 0,
               {{"DOC_SAL_SUCURSAL", std::int16_t{5}},
                {"DOC_SAL_CARATULA", std::int32_t{123}},
                {"DOC_SAL_ENTREGADOA", "Transportes"}});
    s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    const auto registros = [&] {
        treasury::canje::CanjeABorrar c;
        c.sucursal = 5;
        c.caratula = 123;
        c.codigo = "CB-CJ";
        c.ctaCte.sucursal = 5;
        c.ctaCte.caratula = 123;
        c.ctaCte.fecha = "02/12/2024";
        c.regularizaciones = {treasury::canje::LeerLineaRegularizacion(1, "D", "RZRGDEU", "0000740021")};
        c.advertencia = treasury::canje::AdvertenciaRegularizacion(s(), c.regularizaciones);
        c.valoresIng = {{2, 0, 0, "7", "9001"}};
        c.valoresEgr = {{2, 1, 0, "7", "200"}, {2, 0, 1, "7", "9010"}};
        c.distribucion.Sucursal = c.distribucion.SucursalAuditoria = c.distribucion.PuntoVenta =
            c.distribucion.UenAsiento = 5;
        c.distribucion.IdComprobante = 123;
        return c;
    };
    const auto estados = [&] {
        return std::vector<std::int32_t>{estadoDocumento(2, "40021"), estadoDocumento(2, "9001"),
                                         estadoDocumento(2, "200"), estadoDocumento(2, "9010")};
    };
    const std::vector<std::int32_t> antes = estados();

    {
        prueba::CatalogoConPaso catalogo(
            "Baja_Documento", [](db::ProcedureCall& p) { p.setReturn(db::Value(std::int32_t{547})); });
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        treasury::canje::CanjeABorrar c = registros();
        std::uint8_t estado = 0;
        std::string paso;
        try {
            treasury::canje::BorrarCanje(s(), c, estado);
            ADD_FAILURE() << "deleted";
        } catch (const documents::FallaPasoCaratula& f) {
            paso = f.paso;
        }
        s().Catalogo = propio;
        EXPECT_EQ(paso, "IEMFRMCanjes_BajaDocumentosIng");
        EXPECT_EQ(estados(), antes);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    }

    // An entry that cannot be deleted fails the deletion with its own error, nothing undone.
    {
        treasury::canje::CanjeABorrar c = registros();
        c.sucursalAsiento = 1;
        c.asiento = 51;
        c.BajaLogicaAsiento = [](std::int16_t, std::int32_t) { return false; };
        std::uint8_t estado = 0;
        try {
            treasury::canje::BorrarCanje(s(), c, estado);
            ADD_FAILURE() << "deleted";
        } catch (const documents::FallaPasoCaratula& f) {
            EXPECT_EQ(f.paso, "IEMFRMCanjes_BajaLogicaAsiento");
            try {
                std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                EXPECT_EQ(forms::NumeroError(e), 1);
                EXPECT_STREQ(e.what(), "No se pudo eliminar el asiento 51 del canje.");
            }
        }
        EXPECT_EQ(estados(), antes);
    }

    // The canje's bank movement and register row, and another branch's carátula of the same number; the
    // canje's entry kept by branch 1.
    for (const std::int16_t sucursal : {std::int16_t{5}, std::int16_t{1}})
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", sucursal},
                      {"PRR_IDCERTIFICADO", std::int32_t{sucursal}},
                      {"PRR_CARATULA", std::int32_t{123}}});
    for (const std::int16_t sucursal : {std::int16_t{5}, std::int16_t{1}})
        prueba::fila(*admin, "IEBANCOSCTACTE",
                     {{"DEU_CODIGOBANCO", std::int16_t{11}},
                      {"DEU_CODIGOCTACTE", "4417/21"},
                      {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 12, 2)},
                      {"DEU_TIPOCONCTACTE", "MB"},
                      {"DEU_CONCEPTOCTACTE", "BDTER"},
                      {"DEU_CLAVEMOVIMIENTO", "C:" + std::to_string(sucursal) + "-123-1"},
                      {"DEU_DIVISMOVIMIENTO", "00001"},
                      {"DEU_CAR_SUCURSAL", sucursal},
                      {"DEU_CAR_CARATULA", std::int32_t{123}}});
    for (const std::int16_t sucursal : {std::int16_t{5}, std::int16_t{1}})
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", sucursal},
                      {"ASE_NUMEROASIENTOINT", std::int32_t{51}},
                      {"ASE_FECHA", db::DateTime::date(2024, 12, 2)},
                      {"ASE_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    treasury::canje::CanjeABorrar c = registros();
    c.sucursalAsiento = 1;
    c.asiento = 51;
    EXPECT_EQ(c.advertencia, "ADVERTENCIA REGULARIZACION");
    std::uint8_t estado = 0;
    EXPECT_TRUE(treasury::canje::BorrarCanje(s(), c, estado));
    EXPECT_EQ(estados(), (std::vector<std::int32_t>{3, -1, -1, 1}));
    EXPECT_EQ(admin->scalar("SELECT DEU_CLAVEMOVIMIENTO FROM IEBANCOSCTACTE").toText(), "C:1-123-1")
        << "the canje's branch's movement goes, the other branch's stays";
    EXPECT_EQ(admin->scalar("SELECT PRR_SUCURSAL FROM IETIPOSENTRETEN").toInt32(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_FECHABAJA = ?",
                     {Value(db::DateTime::date(2024, 12, 5))}),
              1)
        << "the entry deleted is the one of the branch that keeps it";
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText(),
              "CB-CJ-C:123-ADVERTENCIA REGULARIZACION");
}

// A save that fails after the value and withholding writers leaves nothing of them: no document, no
// chequebook number, no bank movement nor register row; the own cheque and the withholding get their
// cells back empty, so the next save draws the same numbers.
TEST_P(RevertirValoresCanje, AFailureAfterTheWritersLeavesTheRegisterAsItWas) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CARATULAS', 100), (1, 'NUMERADOR_ASIENTOS', 50)");
    host().expectMessage("IEMFRMCanjes_GrabarAsiento_Numero: 5", ui::MsgResult::OK);
    host().expectMessage("Numero: 5", ui::MsgResult::OK);
    canje(
        [&](IEMFRMCanjes& f) {
            filas(f.SsprValoresIng, {valor("2", "9001", "0", "0"), valor("3", "", "0", "0")});
            filas(f.SsprValoresEgr, {chequePropio()});
            filas(f.SsprRetenciones, {{{colret::Tipo, "RJ"},
                                       {colret::Codigo, "G2784"},
                                       {colret::Retencion, "Ganancias"},
                                       {colret::BaseCalculada, "3000"},
                                       {colret::RetCalculada, "60"},
                                       {colret::BaseAplicada, "3000"},
                                       {colret::RetAplicada, "60"}}});
            f.MotorAsiento = [](business::CabeceraAsiento&, std::vector<business::RenglonAsiento>&) -> bool {
                throw config::ErrorEjecucion(5, "El asiento falló");
            };
        },
        [&](IEMFRMCanjes& f) {
            EXPECT_FALSE(f.GrabarForm());
            EXPECT_EQ(f.SsprValoresEgr.value(1, 5), "");
            EXPECT_EQ(f.SsprValoresEgr.value(1, 24), "Nor. - Pro. - GALICIA -  - Cta: 123/1");
            EXPECT_EQ(f.SsprRetenciones.value(1, colret::IdCertificado), "");
            EXPECT_EQ(f.SsprRetenciones.value(1, colret::NroCertificado), "");
        });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    for (const char* tabla :
         {"IEDOCUMENTOS", "IEBANCOSCTACTE", "IETIPOSENTRETEN", "IECARATULASVAL", "IECARATULAS"})
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla + " WHERE 1 = 1" +
                         (std::string(tabla) == "IECARATULAS" ? " AND CAR_CARATULA <> 123" : "")),
                  0)
            << tabla;
    EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'").toInt32(),
              200);
    EXPECT_EQ(
        admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'")
            .toInt32(),
        40);
}

ORV_ON_BOTH_ENGINES(RevertirValoresCanje);

}  // namespace
}  // namespace canjestest
