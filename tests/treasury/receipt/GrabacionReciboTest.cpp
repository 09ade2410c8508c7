// The save of a new receipt without the form: the numbers taken inside it and given back by a
// rollback, the header's three calls, the audit row, and a failure anywhere leaving every table and
// numerator as before. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/ui/TestHost.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using db::Value;
using treasury::receipt::CabeceraRecibo;
using treasury::receipt::FallaPasoRecibo;
using treasury::receipt::NumerosRecibo;
using treasury::receipt::ReciboAGrabar;

class GrabacionRecibo : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        numeradores();
    }
    // The branch's carátula (100), entry (50) and "RC" book (317) counters.
    void numeradores() {
        numerador("NUMERADOR_CARATULAS", 100);
        numerador("NUMERADOR_ASIENTOS", 50);
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('RC', 1, 'X', 317, 999999)");
    }
    void numerador(const char* nombre, std::int32_t valor) {
        admin->execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                       {Value(nombre), Value(valor)});
    }
    std::int32_t valorNumerador(const char* nombre) {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = ?", {Value(nombre)})
            .toInt32();
    }
    std::int32_t ultimoRecibo() {
        return admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RC'").toInt32();
    }
    // A sundry receipt in pesos of 500 net of values, with `otras` over its header.
    static CabeceraRecibo cabecera(const std::function<void(CabeceraRecibo&)>& otras = {}) {
        CabeceraRecibo c;
        c.caratula[3] = Value("02/12/2024");
        c.caratula[6] = Value("1");
        c.caratula[9] = Value("RC");
        c.caratula[10] = Value("VA");
        c.caratula[11] = Value("3");
        c.caratula[12] = Value("02/12/2024");
        c.caratula[14] = Value("01/01/1900");
        c.caratula[20] = Value("Juan Pérez");
        c.caratula[22] = Value("0");
        c.caratula[31] = Value("1");
        c.caratula[32] = Value("1");
        for (int p : {33, 34, 35}) c.caratula[static_cast<std::size_t>(p)] = Value("500");
        c.caratula[36] = Value("1");
        c.caratula[37] = Value("1");
        c.caratula[39] = Value("1");
        c.observaciones = "Cobro en mano";
        c.lst = {"0", "0", "Juan Pérez", "", "0", "0", "", "", "RECIBO A VARIOS"};
        if (otras) otras(c);
        return c;
    }
    ReciboAGrabar recibo(const std::function<void(CabeceraRecibo&)>& otras = {}) {
        ReciboAGrabar r;
        r.sucursal = 1;
        r.cabecera = cabecera(otras);
        r.auditoria = {Value("RC"), Value("VA"), 0, 0};
        return r;
    }
    bool grabar(ReciboAGrabar& r, NumerosRecibo& n) {
        std::uint8_t estado = 0;
        const bool ok = treasury::receipt::GrabarRecibo(s(), r, n, estado);
        EXPECT_EQ(estado, 0);
        return ok;
    }
    // The step a save that must fail names, with its error; an empty step when it went through.
    FallaPasoRecibo falla(ReciboAGrabar& r, std::uint8_t& estado) {
        NumerosRecibo n;
        try {
            treasury::receipt::GrabarRecibo(s(), r, n, estado);
        } catch (const FallaPasoRecibo& f) {
            return f;
        }
        return {};
    }
    // A plain receipt saved; its numbers.
    NumerosRecibo grabado() {
        ReciboAGrabar r = recibo();
        NumerosRecibo n;
        EXPECT_TRUE(grabar(r, n));
        return n;
    }
    // Every table and numerator the save touches, to compare before and after.
    std::vector<int> huella() {
        return {contar("SELECT COUNT(*) FROM IECARATULAS"),
                contar("SELECT COUNT(*) FROM IECARATULASCAMBIOS"),
                contar("SELECT COUNT(*) FROM LST_CARATULAS"),
                contar("SELECT COUNT(*) FROM AUDITORIA"),
                valorNumerador("NUMERADOR_CARATULAS"),
                valorNumerador("NUMERADOR_ASIENTOS"),
                ultimoRecibo()};
    }
};

// A saved receipt takes the next carátula, entry and receipt numbers, writes its header and its
// listing copy, and one audit row "A" whose text ends in the receipt number.
TEST_P(GrabacionRecibo, ASaveTakesItsNumbersAndWritesHeaderCopyAndAudit) {
    ReciboAGrabar r = recibo();
    NumerosRecibo vistos;
    r.numerados = [&](const NumerosRecibo& n) { vistos = n; };
    NumerosRecibo n;
    ASSERT_TRUE(grabar(r, n));
    EXPECT_EQ(n.caratula, 101);
    EXPECT_EQ(n.asiento, 51);
    EXPECT_EQ(n.recibo, 318);
    EXPECT_EQ(vistos.recibo, 318) << "the form is told the numbers before any row is written";
    db::RecordSet car =
        admin->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 101");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), "318");
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 51);
    EXPECT_EQ(car["CAR_NOMBREENTIDAD"].toText(), "Juan Pérez");
    EXPECT_EQ(car["CAR_DETALLE"].toText(), "Cobro en mano");
    EXPECT_TRUE(car["CAR_CODIGOENTIDAD"].isNull());
    EXPECT_EQ(car["CAR_IMPUTCTACTE"].toInt32(), 1);
    EXPECT_EQ(car["CAR_NETOLOCAL"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASCAMBIOS"), 0) << "a peso receipt has no rate row";
    db::RecordSet lst = admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_CARATULA = 101");
    ASSERT_FALSE(lst.eof());
    EXPECT_EQ(lst["CAR_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(lst["CAR_TITULO"].toText(), "RECIBO A VARIOS");
    EXPECT_EQ(lst["CAR_UENCUENTA"].toInt32(), 0);
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "A");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "RC.VA-C:101-R:318");
    EXPECT_EQ(aud["AUD_TABLA"].toText(), "Recibo de Cobro");
    EXPECT_TRUE(host().messages().empty());
}

// The audit text and the entry's description name the manual number when either of its parts is set;
// a description without a title is the reference alone, the name and reference trimmed.
TEST_P(GrabacionRecibo, TheAuditTextNamesTheManualNumberWhenThereIsOne) {
    using treasury::receipt::InformacionAuditoria;
    EXPECT_EQ(InformacionAuditoria({Value("RC"), Value("CL"), 3, 120}, 815, 77), "RC.CL-C:815-R:77(3-120)");
    EXPECT_EQ(InformacionAuditoria({Value("RC"), Value("CL"), 0, 0}, 815, 77), "RC.CL-C:815-R:77");
    EXPECT_EQ(InformacionAuditoria({Value(), Value(), 0, 5}, 1, 2), "-C:1-R:2(0-5)");
    struct Caso {
        treasury::receipt::ReferenciaRecibo r;
        const char* descripcion;
    };
    for (const Caso& c : {
             Caso{{"RECIBO A CUENTAS", " Cuenta 1 ", "Cobranza ", 3, 120},
                  "RECIBO A CUENTAS-RC: 77(3-120)-Cuenta 1-Cobranza"},
             Caso{{"RECIBO A CUENTAS", "Cuenta 1", "Cobranza", 0, 0},
                  "RECIBO A CUENTAS-RC: 77-Cuenta 1-Cobranza"},
             Caso{{"RECIBO A CUENTAS", "Cuenta 1", "Cobranza", 0, 5},
                  "RECIBO A CUENTAS-RC: 77(0-5)-Cuenta 1-Cobranza"},
             Caso{{"RECIBO A CUENTAS", "Cuenta 1", "Cobranza", 3, 0},
                  "RECIBO A CUENTAS-RC: 77(3-0)-Cuenta 1-Cobranza"},
             Caso{{"", "Cuenta 1", "Cobranza", 3, 120}, "-Cobranza"},
         }) {
        SCOPED_TRACE(c.descripcion);
        EXPECT_EQ(treasury::receipt::ReferenciaAsientoRecibo(c.r, 77), c.descripcion);
    }
}

// A foreign receipt writes its rate; V 500 at R 4 gives 125 in the currency columns.
TEST_P(GrabacionRecibo, AForeignReceiptWritesItsRate) {
    ReciboAGrabar r = recibo([](CabeceraRecibo& c) {
        c.extranjera = true;
        c.moneda = 2;
        c.cambio = "4";
        c.caratula[31] = Value("2");
        c.caratula[32] = Value("4");
        c.caratula[33] = c.caratula[35] = Value("125");
    });
    NumerosRecibo n;
    ASSERT_TRUE(grabar(r, n));
    db::RecordSet cb = admin->query("SELECT * FROM IECARATULASCAMBIOS");
    ASSERT_FALSE(cb.eof());
    EXPECT_EQ(cb["CCB_CARATULA"].toInt32(), 101);
    EXPECT_EQ(cb["CCB_MONEDA"].toInt32(), 2);
    EXPECT_EQ(cb["CCB_CAMBIO"].toCurrency(), tesoreriatest::pesos("4"));
    db::RecordSet lst = admin->query("SELECT * FROM LST_CARATULAS");
    EXPECT_EQ(lst["CAR_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("125"));
    EXPECT_EQ(lst["CAR_TOTALLOCAL"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(lst["CAR_NETOMONEDA"].toCurrency(), tesoreriatest::pesos("125"));
}

// A numerator that refuses stops the save: nothing written, the numbers taken before it given back.
TEST_P(GrabacionRecibo, ARefusingNumeratorWritesNothingAndGivesTheNumbersBack) {
    struct Caso {
        const char* nombre;
        const char* preparar;
    };
    for (const Caso& c :
         {Caso{"carátula", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'"},
          Caso{"entry", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"},
          Caso{"receipt", "DELETE FROM IETCOMPROBSUC"}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        const std::vector<int> antes = {contar("SELECT COUNT(*) FROM IECARATULAS"),
                                        contar("SELECT COUNT(*) FROM AUDITORIA")};
        // The numerator's box, then nothing more than "No se grabó nada.".
        host().answer(ui::MsgResult::OK);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        ReciboAGrabar r = recibo();
        bool numerado = false;
        r.numerados = [&](const NumerosRecibo&) { numerado = true; };
        NumerosRecibo n;
        EXPECT_FALSE(grabar(r, n));
        EXPECT_FALSE(numerado);
        EXPECT_EQ(n.recibo, 0) << "no receipt number taken";
        EXPECT_EQ((std::vector<int>{contar("SELECT COUNT(*) FROM IECARATULAS"),
                                    contar("SELECT COUNT(*) FROM AUDITORIA")}),
                  antes);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS' "
                         "AND SUN_VALOR <> 100"),
                  0)
            << "the carátula number went back";
        // The next case starts from the full set of numerators again.
        admin->execute("DELETE FROM IESUCURSALESNUM");
        admin->execute("DELETE FROM IETCOMPROBSUC");
        numeradores();
    }
    // After the refusals the numbers are the same ones.
    const NumerosRecibo n = grabado();
    EXPECT_EQ(n.caratula, 101);
    EXPECT_EQ(n.recibo, 318);
}

// A branch that numbers no entries saves with entry 0.
TEST_P(GrabacionRecibo, ABranchWithoutEntriesSavesEntryZero) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
    EXPECT_EQ(grabado().asiento, 0);
    EXPECT_EQ(valorNumerador("NUMERADOR_ASIENTOS"), 50);
    EXPECT_EQ(admin->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS").toInt32(), 0);
}

// A receipt book at its limit still gives the limit; the next save is refused with "Numerador
// Agotado" (inside the save the box only tells: the row stays held until the rollback) and writes
// nothing; once the administrator adds numbers the next save takes them.
TEST_P(GrabacionRecibo, ABookAtItsLimitGivesTheLimitThenRefuses) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 318");
    EXPECT_EQ(grabado().recibo, 318);
    NumerosRecibo n;
    const std::vector<int> antes = huella();
    host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
    host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    ReciboAGrabar otro = recibo();
    EXPECT_FALSE(grabar(otro, n));
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(huella(), antes);
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 400");
    EXPECT_EQ(grabado().recibo, 319);
}

// A failure in any step, injected in turn, leaves every table and numerator as before and names the
// step that failed, with its number.
TEST_P(GrabacionRecibo, AFailureAnywhereRollsTheWholeSaveBack) {
    const std::vector<int> antes = huella();
    struct Caso {
        const char* paso;
        const char* procedimiento;  // "" the writer itself throws
    };
    for (const Caso& c :
         {Caso{"IEMFRMRecibos_GrabarMaestro", "Alta_Caratulas"},
          Caso{"IEMFRMRecibos_GrabarMaestro", "Alta_CambiosCaratulas"},
          Caso{"IEMFRMRecibos_GrabarMaestro", "Alta_Lst_Caratulas"}, Caso{"SsprCtaCte_GrabarDetalle", ""},
          Caso{"SsprDCCtaCte_GrabarDetalle", ""}, Caso{"SsprDCContabilidad_GrabarDetalle", ""},
          Caso{"SsprRetenciones_GrabarDetalle", ""}, Caso{"SsprValores_GrabarDetalle", ""},
          Caso{"IEMFRMRecibos_ActCtasCtes", ""}, Caso{"IEMFRMRecibos_GrabarAsiento", ""},
          Caso{"IEMFRMRecibos_Auditoria", "Nove_Auditoria"}}) {
        SCOPED_TRACE(std::string(c.paso) + " " + c.procedimiento);
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        if (*c.procedimiento) s().Catalogo = catalogo.get();
        ReciboAGrabar r = recibo([](CabeceraRecibo& cab) {
            cab.extranjera = true;
            cab.moneda = 2;
            cab.cambio = "4";
        });
        r.aCuentas = true;
        const std::string paso = c.paso;
        // A bank line whose branch has no bank note numerator (which it says).
        if (paso == "SsprDCContabilidad_GrabarDetalle") {
            treasury::receipt::ContableRecibo k;
            k.fila.celdas.celdas.resize(11);
            k.fila.celdas.celdas[10] = "B";
            k.imputacion.esConcepto = true;
            r.contables.push_back(k);
            host().answer(ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        }
        // A withholding's register row finds no certificate numerator at its branch (which it says).
        if (paso == "SsprRetenciones_GrabarDetalle") {
            treasury::receipt::RetencionRecibo k;
            k.fila = 1;
            k.mensual = true;
            r.retenciones.filas.push_back(k);
            r.retenciones.sujeto.paso = "SsprRetenciones_GrabarDetalle";
            host().answer(ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        }
        // A value whose bank cell holds no number cannot be copied.
        if (paso == "SsprValores_GrabarDetalle") {
            documents::FilaValor v;
            v.celdas[6] = "x";
            r.valores.filas.push_back(v);
        }
        // A current-account line at rate 0 cannot divide.
        if (paso == "SsprCtaCte_GrabarDetalle") {
            treasury::receipt::LineaCtaCteRecibo l;
            l.cambio = "0";
            r.lineas.ctaCte.push_back(l);
        }
        // A D/C note finds no numerator of its branch (which it says).
        if (paso == "SsprDCCtaCte_GrabarDetalle") {
            r.lineas.dcCtaCte.push_back({});
            host().answer(ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        }
        // A note of a foreign receipt at rate 0 cannot be posted (its tab not saved).
        if (paso == "IEMFRMRecibos_ActCtasCtes") {
            r.lineas.grabaDCCtaCte = false;
            r.lineas.dcCtaCte.push_back({});
            treasury::receipt::CtaCteRecibo cc;
            cc.dc.moneda = 2;
            r.ctaCte = cc;
        }
        // An entry whose accounting document does not exist: the engine refuses it.
        if (paso == "IEMFRMRecibos_GrabarAsiento") {
            treasury::receipt::AsientoRecibo a;
            a.registros.fecha = db::DateTime::date(2024, 12, 2);
            a.registros.codigo.docContable = "NOEXISTE";
            a.registros.valores.push_back(documents::ValorAsiento{});
            r.asiento = a;
        }
        std::uint8_t estado = 0;
        const FallaPasoRecibo f = falla(r, estado);
        EXPECT_EQ(f.paso, c.paso);
        if (*c.procedimiento && f.error) {
            try {
                std::rethrow_exception(f.error);
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), 547);
            } catch (...) {
                ADD_FAILURE() << "not the procedure's number";
            }
        }
        s().Catalogo = propio;
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(huella(), antes);
    }
}

// A foreign receipt at rate 0 cannot divide: the header fails and nothing stays.
TEST_P(GrabacionRecibo, AHeaderThatCannotBeReadFailsAsTheHeader) {
    const std::vector<int> antes = huella();
    // The header the save cannot write: Alta_Caratulas refuses it as a division by zero.
    prueba::CatalogoConFalla catalogo("Alta_Caratulas", 11);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    ReciboAGrabar r = recibo();
    std::uint8_t estado = 0;
    EXPECT_EQ(falla(r, estado).paso, "IEMFRMRecibos_GrabarMaestro");
    s().Catalogo = propio;
    EXPECT_EQ(huella(), antes);
}

// Two stations saving receipts of one branch at once get different carátula and receipt numbers.
TEST_P(GrabacionRecibo, TwoStationsSavingAtOnceGetDifferentNumbers) {
    constexpr int kVeces = 3;
    dosEstacionesALaVez(kVeces, [this](data::Session& estacion) {
        ReciboAGrabar r = recibo();
        NumerosRecibo n;
        std::uint8_t estado = 0;
        try {
            return treasury::receipt::GrabarRecibo(estacion, r, n, estado);
        } catch (const FallaPasoRecibo& f) {
            throw std::runtime_error("failed in " + f.paso);
        }
    });
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT CAR_CARATULA) FROM IECARATULAS"), 2 * kVeces);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT CAR_NROEXTERNO) FROM IECARATULAS"), 2 * kVeces);
    EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 100 + 2 * kVeces);
    EXPECT_EQ(ultimoRecibo(), 317 + 2 * kVeces);
}

ORV_ON_BOTH_ENGINES(GrabacionRecibo);

}  // namespace
