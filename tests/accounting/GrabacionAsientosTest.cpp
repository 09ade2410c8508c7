// The save of a manual journal entry through "Aceptar": add with the branch's entry numerator, modify
// (rewritten under its number), delete and re-enable with the sub-journal's summary entry kept in step,
// the audit row of each, and saves that fail leaving the database and the form as they were; the lines
// handed to the engine. On both engines.
#include "data/globals/Tesoreria.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Estacion.h"

namespace {

using namespace asientosform;
using Resultado = MFRMNovedadesasientos::ResultadoGrabacion;

class GrabacionAsientos : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        // The manual documents' models ("ASVAR" posts to its sub-journal's summary entry, "ASMAN"
        // never does), the summary entries of the company's branch and their model.
        documento("ASVAR", ", CTD_RESUMECUENTAS", ", 0");
        documento("ADIAR", ", CTD_RESUMECUENTAS", ", 2");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0 WHERE CTD_RESUMECUENTAS IS NULL");
        for (const char* doc : {"ASMAN", "ASVAR", "ADIAR"})
            for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
                    "CTM_CONCONTABLE) VALUES (1, ?, ?, 1, ?, 0, -1, 0)",
                    {Value(doc), Value(columna), Value(clave)});
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_REGENERADIARIO = 1");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_ASIENTOS', 40)");
        asiento(1, 30, "ASVAR", 0, {{kCaja, "D", "100"}, {kCaja, "D", "50"}, {kVentas, "H", "150"}});
        entrar(**ana_);
    }
    // The session as after a login: its parameters and the company row the login reads.
    void entrar(data::Session& s) {
        preparar(s);
        s.GLO_RsEmpresa = s.conexion->query("SELECT * FROM IEEMPRESA");
    }
    void TearDown() override {
        if (ana_) ana_->s->Catalogo = &db::Catalogue::global();
        Novedadesasientos::TearDown();
    }

    // An entry's stored lines as "D:100" in their order.
    std::vector<std::string> lineas(std::int32_t numero, std::int16_t suc = 1) {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
            "ASD_NUMEROASIENTOINT = ? ORDER BY ASD_NROSECUENCIA",
            {Value(suc), Value(numero)});
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs["ASD_COLUMNA"].toText() + ":" + rs["ASD_TOTAL"].toCurrency().toString());
        return v;
    }
    // Every audit row as "operation information table subsystem".
    std::vector<std::string> auditorias() {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA FROM AUDITORIA ORDER BY "
            "AUD_FECHA");
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs["AUD_OPERACION"].toText() + " " + rs["AUD_INFORMACION"].toText() + " " +
                        rs["AUD_TABLA"].toText() + " " + rs["AUD_SUBSISTEMA"].toText());
        return v;
    }
    // The cash account's balance (debit less credit) in the summary entries.
    std::string cajaEnResumen() {
        db::RecordSet rs = admin->query(
            "SELECT d.ASD_COLUMNA, d.ASD_TOTAL FROM IECTBASIENTODET d JOIN IECTBASIENTO a ON a.ASE_SUCURSAL "
            "= "
            "d.ASD_SUCURSAL AND a.ASE_NUMEROASIENTOINT = d.ASD_NUMEROASIENTOINT WHERE a.ASE_DOCCONTABLE = "
            "'ADIAR' AND d.ASD_CUENTAFISICA = ?",
            {Value(kCaja)});
        db::Currency saldo;
        for (; !rs.eof(); rs.moveNext())
            saldo = rs["ASD_COLUMNA"].toText() == "D" ? saldo + rs["ASD_TOTAL"].toCurrency()
                                                      : saldo - rs["ASD_TOTAL"].toCurrency();
        return saldo.toFixed();
    }
    std::string fechaBaja(std::int32_t numero) {
        return admin
            ->scalar(
                "SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = ?",
                {Value(numero)})
            .toDate()
            .yyyymmdd();
    }
    std::int64_t asientos() { return admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32(); }
    std::int32_t numerador() {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32();
    }

    // A new entry typed in add mode: cash against sales for `importe`.
    static void tipearNuevo(MFRMNovedadesasientos& f, const char* importe = "10") {
        f.FtxtDocumcontab.setText("ASMAN");
        f.FtxtReferencia.setText("Nuevo");
        ui::Grid& g = f.SsprDCContabilidad;
        g.setMaxRows(3);
        for (auto [fila, cuenta, lado] : {std::tuple{1, "101020304", "D"}, std::tuple{2, "401010101", "H"}}) {
            g.setValue(fila, col::Cuenta, cuenta);
            g.setValue(fila, col::DH, lado);
            g.setValue(fila, col::Monto, importe);
        }
        f.FdblDCContabilidadDebe.setValue(importe);
        f.FdblDCContabilidadHaber.setValue(importe);
    }
    void aceptar(MFRMNovedadesasientos& f) {
        f.ScmdAceptar.setFocus();
        f.clickControl(f.ScmdAceptar);
    }
};
ORV_ON_BOTH_ENGINES(GrabacionAsientos);

// An entry opened to modify, one amount moved between its two debit lines, "Aceptar".
TEST_P(GrabacionAsientos, ModifyRewritesTheEntryUnderItsNumberAndCloses) {
    auto f = abrir(2, 1, "30");
    ASSERT_EQ(bloqueos(), 1);
    ui::Grid& g = f->SsprDCContabilidad;
    g.setValue(1, col::Monto, "120");
    f->SsprDCContabilidad_CompletarFila(1, col::Monto);
    g.setValue(2, col::Monto, "30");
    f->SsprDCContabilidad_CompletarFila(2, col::Monto);
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(bloqueos(), 0);
    EXPECT_EQ(lineas(30), (std::vector<std::string>{"D:120", "D:30", "H:150"}));
    EXPECT_EQ(
        admin->scalar("SELECT ASE_REFERENCIA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 30").toText(),
        "Ajuste de caja");
    // The own-farm removal writes its "B" row on every modification, also of an entry never distributed.
    EXPECT_EQ(auditorias(),
              (std::vector<std::string>{"M 1-30 Asientos Manuales Caja y Contabilidad",
                                        "B 1-30 Comprobante de Asiento Manual  Caja y Contabilidad"}));
}

// A failure in the middle of a save: nothing of it stays, the form keeps what was typed and its lock,
// and once the cause is gone the same form saves.
TEST_P(GrabacionAsientos, AFailedModifyLeavesEverythingAsItWas) {
    struct Caso {
        const char* paso;
        const char* procedimiento;  // answering 547; "" for the engine's model gone
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"audit", "Nove_Auditoria", "MFRMNovedadesasientosGrabarForm - Numero: 547"},
                          Caso{"engine write", "Alta_Asientos", "MFRMNovedadesasientosGrabarForm - Numero: "},
                          Caso{"physical deletion", "Baja_Fisica_Asientos",
                               "MFRMNovedadesasientosGrabarForm - Numero: 547"}}) {
        SCOPED_TRACE(c.paso);
        const std::vector<std::string> antes = lineas(30);
        const std::string resumen = cajaEnResumen();
        const std::int64_t filasResumen =
            admin->scalar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT > 100000")
                .toInt32();
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        auto f = abrir(2, 1, "30");
        ana_->s->Catalogo = catalogo.get();
        f->SsprDCContabilidad.setValue(1, col::Monto, "120");
        f->SsprDCContabilidad_CompletarFila(1, col::Monto);
        f->SsprDCContabilidad.setValue(2, col::Monto, "30");
        f->SsprDCContabilidad_CompletarFila(2, col::Monto);
        ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Error");
        aceptar(*f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Monto), "120");
        EXPECT_EQ(bloqueos(), 1);
        EXPECT_EQ(lineas(30), antes);
        EXPECT_EQ(cajaEnResumen(), resumen);
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT > 100000")
                      .toInt32(),
                  filasResumen);
        EXPECT_TRUE(auditorias().empty());
        ana_->s->Catalogo = &db::Catalogue::global();
        f->clickControl(f->ScmdCancelar);
        EXPECT_EQ(bloqueos(), 0);
    }
    // The same form saves once the procedures answer again.
    prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
    auto f = abrir(2, 1, "30");
    ana_->s->Catalogo = catalogo.get();
    f->SsprDCContabilidad.setValue(1, col::Monto, "120");
    f->SsprDCContabilidad_CompletarFila(1, col::Monto);
    f->SsprDCContabilidad.setValue(2, col::Monto, "30");
    f->SsprDCContabilidad_CompletarFila(2, col::Monto);
    ana_->host.expectMessage("MFRMNovedadesasientosGrabarForm - Numero: 547", ui::MsgResult::OK);
    aceptar(*f);
    ana_->s->Catalogo = &db::Catalogue::global();
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(lineas(30), (std::vector<std::string>{"D:120", "D:30", "H:150"}));
}

TEST_P(GrabacionAsientos, AddTakesTheBranchsNumberInsideTheSave) {
    auto beto = estacion("BETO", "PC-BETO");
    entrar(**beto);
    forms::Libreria libreria(beto->host);
    auto a = abrir(1);
    auto b = abrir(1, 1, "", beto.get());
    tipearNuevo(*a);
    tipearNuevo(*b, "20");
    EXPECT_EQ(a->GrabarForm(), Resultado::Grabada);
    EXPECT_EQ(b->GrabarForm(), Resultado::Grabada);
    EXPECT_EQ(a->FintNroAsientoInt.value(), "41");
    EXPECT_EQ(b->FintNroAsientoInt.value(), "42");
    EXPECT_EQ(a->GS_Cla_ASE_NUMEROASIENTOINT, "41");
    EXPECT_EQ(lineas(41), (std::vector<std::string>{"D:10", "H:10"}));
    EXPECT_EQ(lineas(42), (std::vector<std::string>{"D:20", "H:20"}));
    EXPECT_EQ(numerador(), 42);
    EXPECT_EQ(auditorias(), (std::vector<std::string>{"A 1-41 Asientos Manuales Caja y Contabilidad",
                                                      "A 1-42 Asientos Manuales Caja y Contabilidad"}));
    for (const std::string& m : beto->host.failures()) ADD_FAILURE() << m;
}

TEST_P(GrabacionAsientos, AnAddThatDoesNotCommitWritesNothingAndGivesItsNumberBack) {
    const std::int64_t antes = asientos();
    {
        prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
        ana_->s->Catalogo = catalogo.get();
        auto f = abrir(1);
        tipearNuevo(*f);
        ana_->host.expectMessage("MFRMNovedadesasientosGrabarForm - Numero: 547", ui::MsgResult::OK);
        const std::string mostrado = f->FintNroAsientoInt.value();
        EXPECT_EQ(f->GrabarForm(), Resultado::Fallida);
        EXPECT_EQ(f->FintNroAsientoInt.value(), mostrado);
        EXPECT_EQ(numerador(), 40);
        EXPECT_EQ(asientos(), antes);
        EXPECT_TRUE(auditorias().empty());
        ana_->s->Catalogo = &db::Catalogue::global();
        EXPECT_EQ(f->GrabarForm(), Resultado::Grabada);
        EXPECT_EQ(f->FintNroAsientoInt.value(), "41");
    }
    // A numerator that gives no number (exhausted, stored below 0, or held by another station whose lock
    // the user gives up on): its box and nothing more than "No se grabó nada."; nothing written, no
    // entry 0.
    const struct {
        const char* nombre;
        const char* preparar;
        const char* aviso;
        const char* titulo;
        ui::MsgResult respuesta;
        int valor;  // the numerator as the case leaves it
    } casos[] = {
        {"exhausted", "UPDATE IESUCURSALESNUM SET SUN_TOPE = 41", "supera el límite asignado",
         "Numerador Agotado", ui::MsgResult::OK, 41},
        {"stored below 0", "UPDATE IESUCURSALESNUM SET SUN_VALOR = -5",
         "El Numerador 00001NUMERADOR_ASIENTOS está en -5: daría el número -4", "Numerador Agotado",
         ui::MsgResult::OK, -5},
        {"held by another station",
         "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA) "
         "VALUES "
         "('BASE_DE_DATOS', 'IESUCURSALESNUM', '00001NUMERADOR_ASIENTOS', 'ROSA', 'PC-ROSA', 'Numeración de "
         "un "
         "Asiento')",
         "El Recurso se encuentra momentáneamente Bloqueado por la Red", prueba::kCajaBloqueo,
         // A SQLite save holds the file: the box comes once it has ended, with nothing to answer.
         isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel, 41},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        auto f = abrir(1);
        tipearNuevo(*f);
        ana_->host.expectMessage(c.aviso, c.respuesta, c.titulo);
        ana_->host.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        EXPECT_EQ(f->GrabarForm(), Resultado::Fallida);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_EQ(numerador(), c.valor);
        EXPECT_EQ(asientos(), antes + 1);
        EXPECT_EQ(auditorias().size(), 1u);
        EXPECT_EQ(lineas(0), std::vector<std::string>{});
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 41, SUN_TOPE = 41");
        admin->execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ROSA'");
    }
}

// While the save runs (its audit row, the last step) the form still shows what it showed: the number
// drawn reaches the number box and the entry's key only once committed, and a save that rolls back
// leaves them as they were.
TEST_P(GrabacionAsientos, TheDrawnNumberReachesTheFormOnlyOnceCommitted) {
    for (const bool falla : {true, false}) {
        SCOPED_TRACE(falla ? "rolled back" : "committed");
        MFRMNovedadesasientos* form = nullptr;
        std::string enLaGrabacion, claveEnLaGrabacion;
        prueba::CatalogoConPaso catalogo("Nove_Auditoria", [&](db::ProcedureCall& c) {
            enLaGrabacion = form->FintNroAsientoInt.value();
            claveEnLaGrabacion = form->GS_Cla_ASE_NUMEROASIENTOINT;
            if (falla) c.setReturn(Value(547));
        });
        ana_->s->Catalogo = catalogo.get();
        auto f = abrir(1);
        form = f.get();
        tipearNuevo(*f);
        const std::string mostrado = f->FintNroAsientoInt.value(), clave = f->GS_Cla_ASE_NUMEROASIENTOINT;
        const std::int16_t sucursal = f->GS_Cla_ASE_SUCURSAL;
        ASSERT_NE(mostrado, "41");
        if (falla)
            ana_->host.expectMessage("MFRMNovedadesasientosGrabarForm - Numero: 547", ui::MsgResult::OK);
        EXPECT_EQ(f->GrabarForm(), falla ? Resultado::Fallida : Resultado::Grabada);
        ana_->s->Catalogo = &db::Catalogue::global();
        EXPECT_EQ(enLaGrabacion, mostrado);
        EXPECT_EQ(claveEnLaGrabacion, clave);
        EXPECT_EQ(f->FintNroAsientoInt.value(), falla ? mostrado : "41");
        EXPECT_EQ(f->GS_Cla_ASE_NUMEROASIENTOINT, falla ? clave : "41");
        EXPECT_EQ(f->GS_Cla_ASE_SUCURSAL, falla ? sucursal : 1);
        EXPECT_EQ(numerador(), falla ? 40 : 41);
        const std::vector<std::string> grabadas = {"D:10", "H:10"};
        EXPECT_EQ(lineas(41), falla ? std::vector<std::string>() : grabadas);
    }
}

TEST_P(GrabacionAsientos, ABranchWithoutEntriesNumbersZeroAndStillAudits) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    const std::int64_t antes = asientos();
    auto f = abrir(1);
    tipearNuevo(*f);
    EXPECT_EQ(f->GrabarForm(), Resultado::Grabada);
    EXPECT_EQ(f->FintNroAsientoInt.value(), "0");
    EXPECT_EQ(numerador(), 40);
    EXPECT_EQ(asientos(), antes);
    EXPECT_EQ(auditorias(), (std::vector<std::string>{"A 1-0 Asientos Manuales Caja y Contabilidad"}));
}

TEST_P(GrabacionAsientos, DeleteAndReEnableKeepTheSummaryInStep) {
    const std::string inicial = cajaEnResumen();
    // Cancel at the question: nothing written, the form closes.
    {
        auto f = abrir(3, 1, "30");
        ana_->host.expectMessage("Está a punto de Eliminar el siguiente Asiento.\r\nUEN= 1\r\nASIENTO= 30",
                                 ui::MsgResult::Cancel, "Eliminar Asientos");
        aceptar(*f);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(fechaBaja(30), "19000101");
        EXPECT_TRUE(auditorias().empty());
        EXPECT_EQ(bloqueos(), 0);
    }
    {
        auto f = abrir(3, 1, "30");
        ana_->host.expectMessage("Está a punto de Eliminar", ui::MsgResult::OK, "Eliminar Asientos");
        aceptar(*f);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(fechaBaja(30), "20240305");
    const std::string borrado = cajaEnResumen();
    EXPECT_EQ(*db::Currency::parse(borrado) + *db::Currency::parse("150"), *db::Currency::parse(inicial));
    // An entry with own-farm lines is not re-enabled, whichever button.
    for (ui::MsgResult boton : {ui::MsgResult::OK, ui::MsgResult::Cancel}) {
        auto f = abrir(7, 1, "30");
        f->RenglonDistribucionEP.push_back(data::DistribucionEP{});
        ana_->host.expectMessage("No se permite Rehabilitar un Asiento con Explotaciones Propias\r\nUEN= 1",
                                 boton, "Rehabilitar Asientos");
        aceptar(*f);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(fechaBaja(30), "20240305");
    }
    auto f = abrir(7, 1, "30");
    EXPECT_EQ(f->caption(), "Rehabilitación de Asientos");
    ana_->host.expectMessage("Está a punto de Rehabilitar el siguiente Asiento\r\nUEN= 1\r\nASIENTO= 30",
                             ui::MsgResult::OK, "Rehabilitar Asientos");
    aceptar(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(bloqueos(), 0);
    EXPECT_EQ(fechaBaja(30), "19000101");
    EXPECT_EQ(cajaEnResumen(), inicial);
    EXPECT_EQ(auditorias(),
              (std::vector<std::string>{"B 1-30 Asientos Manuales Caja y Contabilidad",
                                        "B 1-30 Comprobante de Asiento Manual  Caja y Contabilidad",
                                        "R 1-30 Asientos Manuales Caja y Contabilidad"}));
}

// What the columns cannot hold, through "Aceptar": an amount that is no number or out of the
// column's range, and a reference wider than ASE_REFERENCIA. Each is refused with one message, the
// same on both engines, and nothing is written (no entry, no number taken, no audit row); the form
// stays open with what was typed.
TEST_P(GrabacionAsientos, WhatTheColumnsCannotHoldIsRefusedAndNothingIsWritten) {
    const std::int64_t antes = asientos();
    const std::string referencia(300, 'r');
    struct Caso {
        const char* nombre;
        const char* importe;  // typed into both rows
        bool referenciaLarga;
        const char* mensaje;
        const char* titulo;
    };
    for (const Caso& c : {
             Caso{"1e15", "1e15", false, "El importe Monto de la fila 1 no es un número.",
                  "Mensaje de Validacion"},
             Caso{"abc", "abc", false, "El importe Monto de la fila 1 no es un número.",
                  "Mensaje de Validacion"},
             Caso{"1e15 written out", "1000000000000000", false,
                  "El importe Monto de la fila 1 está fuera de lo que admite la columna (de 0.00 a "
                  "9,999,999,999.99).",
                  "Mensaje de Validacion"},
             Caso{"1e300 written out", nullptr, false,
                  "El importe Monto de la fila 1 está fuera de lo que admite", "Mensaje de Validacion"},
             Caso{"a 300-character reference", "10", true,
                  "El dato ASE_REFERENCIA (tabla IECTBASIENTO) admite hasta 255 caracteres: el texto es más "
                  "largo "
                  "y no se grabó.",
                  "Mensaje de Error"},
         }) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        const std::string importe = c.importe ? c.importe : "1" + std::string(300, '0');
        tipearNuevo(*f, "10");
        for (int fila : {1, 2}) f->SsprDCContabilidad.setValue(fila, col::Monto, importe);
        if (c.referenciaLarga) {
            // The box holds what its column holds; one without that limit meets the database's refusal.
            f->FtxtReferencia.setText(referencia);
            EXPECT_EQ(f->FtxtReferencia.text().size(), 255u);
            f->FtxtReferencia.setMaxLength(0);
            f->FtxtReferencia.setText(referencia);
        }
        ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, c.titulo);
        aceptar(*f);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->FtxtReferencia.text().size(), c.referenciaLarga ? 300u : 5u);
        EXPECT_EQ(asientos(), antes);
        EXPECT_EQ(numerador(), 40);
        EXPECT_TRUE(auditorias().empty());
        f->clickControl(f->ScmdCancelar);
    }
}

// A date the save cannot read is refused once, before anything is written; it never becomes the
// session's date.
TEST_P(GrabacionAsientos, ADateTheSaveCannotReadIsRefused) {
    const std::int64_t antes = asientos();
    auto f = abrir(1);
    tipearNuevo(*f);
    f->FmskFechaAsi.setText("");
    ana_->host.expectMessage("Fecha Invalida", ui::MsgResult::OK, "Mensaje de Validacion");
    EXPECT_EQ(f->GrabarForm(), Resultado::Fallida);
    EXPECT_EQ(ana_->host.messages().size(), 1u);
    EXPECT_EQ(asientos(), antes);
    EXPECT_EQ(numerador(), 40);
}

// The lines handed to the engine from the grid, one case per row.
TEST_P(GrabacionAsientos, LinesFromTheGrid) {
    struct Caso {
        const char* nombre;
        int modo;            // list index + 1
        const char* cambio;  // FdblCambio
        const char* lado;    // row 1's D/H
        bool filaVacia;      // a trailing empty row
        const char *columna, *clave, *moneda, *totalMoneda, *tasa;
        std::size_t renglones;
    };
    for (const Caso& c :
         {Caso{"a trailing empty row", 1, "0", "D", true, "D", "DEBE", "1", "10.00", "1.00", 1},
          Caso{"an empty side", 1, "0", "", false, "D", "DEBE", "1", "10.00", "1.00", 1},
          Caso{"credit", 1, "0", "H", false, "H", "HABER", "1", "10.00", "1.00", 1},
          Caso{"local and functional at 4", 3, "4", "D", false, "D", "DEBE", "2", "2.50", "4.00", 1},
          Caso{"local and functional at 0", 3, "0", "D", false, "D", "DEBE", "2", "10.00", "1.00", 1}}) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        f->McboMoneda.setListIndex(c.modo - 1);
        f->FdblCambio.setValue(c.cambio);
        ui::Grid& g = f->SsprDCContabilidad;
        g.setMaxRows(c.filaVacia ? 2 : 1);
        g.setValue(1, col::Cuenta, "101020304");
        g.setValue(1, col::DH, c.lado);
        g.setValue(1, col::Monto, "10.00");
        g.setValue(1, col::Concepto, "0312");
        // A row holding only what the user never types is counted by the grid and empty to the form.
        if (c.filaVacia) g.setValue(2, col::FilaAutomatica, "0");
        EXPECT_EQ(g.dataRowCnt(), c.filaVacia ? 2 : 1);
        f->ArmarRenglonesAsiento();
        ASSERT_EQ(f->Renglones().size(), c.renglones);
        const business::RenglonAsiento& r = f->Renglones()[0];
        EXPECT_EQ(r.ASD_COLUMNA, c.columna);
        EXPECT_EQ(r.ASD_CLAVELOGICAMODELO, c.clave);
        EXPECT_EQ(std::to_string(r.ASD_CODIGOMONEDA), c.moneda);
        EXPECT_EQ(r.ASD_TOTALMONEDA, *db::Currency::parse(c.totalMoneda));
        EXPECT_EQ(r.ASD_CAMBIOMONEDA, *db::Currency::parse(c.tasa));
        EXPECT_EQ(r.ASD_TOTAL, *db::Currency::parse("10"));
        EXPECT_EQ(r.ASD_CUENTAFISICA, kCaja);
        EXPECT_EQ(r.GrupoContable, 3);
        EXPECT_EQ(r.ConceptoContable, 12);
        EXPECT_EQ(r.ASD_SUCURSAL, 1);
        EXPECT_EQ(r.ASD_BAN_FECHAMOVIMIENTO.yyyymmdd(), "19000101");
    }
}

}  // namespace

// The grid from an accounting model chosen in the analysis lookup.
class ModelosAsientos : public GrabacionAsientos {
  protected:
    void SetUp() override {
        GrabacionAsientos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECTBANALISISCUENTAS (ACU_CODIGO, ACU_DENOMINACION, ACU_TIPOANALISIS) VALUES (5, "
            "'Cierre de caja', 9)");
        // Stored out of account order: the model reads them in it.
        modelo(5, kVentas, "H");
        modelo(5, kCaja, "D");
    }
    void modelo(std::int32_t codigo, const std::string& cuenta, const char* lado) {
        admin->execute(
            "INSERT INTO IECTBANALISISCUENTASCTA (ACT_CODIGO, ACT_CUENTAFISICA, ACT_DEBEHABER) VALUES "
            "(?, ?, ?)",
            {Value(codigo), Value(cuenta), lado ? Value(lado) : Value()});
    }
    // The lookup as the user leaves it: `codigo` chosen, or closed (0).
    void elegir(std::int32_t codigo) {
        sustituta_.reset();  // the stand-in it replaces puts back what it found when it goes
        sustituta_ = std::make_unique<prueba::AperturaSustituta>(
            "IEMFRMAyuAnalisisCuentas", [this, codigo](forms::Apertura& a) {
                pedidos_.push_back(a.propiedad("ParTipoAnalisis").toText());
                if (codigo == 0) return;
                a.resultado["selfila"] = Value(std::int32_t{1});
                a.resultado["ACU_CODIGO"] = Value(codigo);
            });
    }
    std::unique_ptr<MFRMNovedadesasientos> nuevo() {
        auto f = abrir(1);
        f->FtxtDocumcontab.setText("ASMAN");
        EXPECT_TRUE(f->ValidarCampo(7, &f->FtxtDocumcontab, "Documento Contable"));
        return f;
    }
    std::vector<std::string> grilla(MFRMNovedadesasientos& f) {
        std::vector<std::string> v;
        for (int fila = 1; fila <= f.SsprDCContabilidad.maxRows(); ++fila)
            v.push_back(f.SsprDCContabilidad.value(fila, col::Cuenta) + " " +
                        f.SsprDCContabilidad.value(fila, col::Referencia) + " " +
                        f.SsprDCContabilidad.value(fila, col::DH) + " " +
                        f.SsprDCContabilidad.value(fila, col::Monto));
        return v;
    }

    std::unique_ptr<prueba::AperturaSustituta> sustituta_;
    std::vector<std::string> pedidos_;
};
ORV_ON_BOTH_ENGINES(ModelosAsientos);

TEST_P(ModelosAsientos, AModelFillsTheGridInAccountOrder) {
    // Closing the lookup loads nothing and asks nothing.
    elegir(0);
    auto f = nuevo();
    f->clickControl(f->ScmdModelosContables);
    EXPECT_EQ(pedidos_, std::vector<std::string>{"9"});
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 1);
    // Over a grid whose only row is empty no confirmation is asked.
    elegir(5);
    f->clickControl(f->ScmdModelosContables);
    EXPECT_EQ(grilla(*f), (std::vector<std::string>{"101020304 CAJA D 0", "401010101 VENTAS H 0", "   "}));
    EXPECT_EQ(f->activeControl(), &f->FtxtReferencia);
    // Over typed lines it asks; No changes nothing, Yes replaces them.
    f->SsprDCContabilidad.setValue(1, col::Monto, "7");
    ana_->host.expectMessage("Esta seguro que desea cargar el Modelo Contable?", ui::MsgResult::No,
                             "Confirmación de Carga");
    EXPECT_FALSE(f->CargarModeloContable(5));
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Monto), "7");
    ana_->host.expectMessage("Esta seguro que desea cargar el Modelo Contable?", ui::MsgResult::Yes,
                             "Confirmación de Carga");
    EXPECT_TRUE(f->CargarModeloContable(5));
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Monto), "0");
}

TEST_P(ModelosAsientos, AModelLineWithoutSideEndsTheLoading) {
    modelo(6, kCaja, nullptr);
    modelo(6, kVentas, "H");
    auto f = nuevo();
    f->FdblDCContabilidadDebe.setValue("5");
    ana_->host.expectMessage(
        "Todos los pases del Modelo deben especificar la afectación DEBE/HABER\r\rCuenta=101020304",
        ui::MsgResult::OK, "Validación de Afectación");
    EXPECT_FALSE(f->CargarModeloContable(6));
    EXPECT_EQ(grilla(*f), std::vector<std::string>{"   "});
    EXPECT_EQ(db::Currency::parse(f->FdblDCContabilidadDebe.value()), db::Currency{});
}

TEST_P(ModelosAsientos, AnAccountMissingFromTheChartIsJudgedByTheAccountCheck) {
    modelo(7, "00009000010000100001000010000000000", "D");
    auto f = nuevo();
    ana_->host.expectMessage("Cuenta Contable Inexistente", ui::MsgResult::OK);
    EXPECT_FALSE(f->CargarModeloContable(7));
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Cuenta), "901010101");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Referencia), "");
}
