// Every save that draws a number, each document saved from the record its demo test builds
// (RegistrosDemo.h) on the engine the run names, nothing of it written when it fails:
// - a numerator it draws from refusing in its own box (another station holds it and the user answers
//   "Cancelar" in its lock box) ends the save with nothing more than "No se grabó nada.";
// - a numerator or book it draws from stored below 0 (so that it would give a number below 1) is
//   refused with the box that names it, as one at its final number is, and nothing more;
// - a row already stored under the key it writes (its entry numerator behind the stored entries, a
//   voucher saved twice) is told once, in the program's words, saying that nothing was saved.
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "tests/support/Estacion.h"
#include "tests/support/FilasEscritas.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pruebademo;
using db::Value;

// Every table one of these saves writes, the numerators included.
const std::vector<std::string> kTablas = {
    "IETERCEROSCOM",       "IETERCEROSCOMIMP",     "FACTURAVENTACABEZA", "FACTURAVENTARENGLON",
    "FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "PARCIALCABEZA",      "FINALCABEZA",
    "RETENCIONESCABEZA",   "RETENCIONESRENGLON",   "CERTIFICADOSFINAL",  "IECTASCTES",
    "IECTASCTESIM",        "IETIPOSENTRETEN",      "APLIFACVTAREMITO",   "PEDIDOSRENGLON",
    "NODEBCREPENDIENTES",  "IECTBASIENTO",         "IECTBASIENTODET",    "AUDITORIA",
    "IECARATULAS",         "IECARATULASCAMBIOS",   "LST_CARATULAS",      "IECARATULASIMPDET",
    "LST_CARATULASIMPDET", "IECARATULASVAL",       "LST_CARATULASVAL",   "IEDOCUMENTOS",
    "IEBANCOSCTACTE",      "IESUCURSALESNUM",      "IETCOMPROBSUC",      "LIQUIDACIONESNUM",
    "IEBLOQUEOS"};

// A treasury document's save raises a step's failure as the step and its error; its form shows the
// step's box and then the save's, as this does.
template <class F>
bool grabarCaratula(ui::TestHost& host, const char* grabarForm, F&& grabar) {
    try {
        return grabar();
    } catch (const documents::FallaPasoCaratula& f) {
        for (const std::string& prefijo : {f.paso + "_", std::string(grabarForm) + "_"}) try {
                std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                forms::MostrarError(host, e, prefijo);
            }
        return false;
    }
}

// A counter a save draws from on the demo: a numerator of IESUCURSALESNUM (branch 1), a book of
// IETCOMPROBSUC (its type and letter at branch 1), the order-line application rows' identifications
// (IENUMERADORES "APLIFACVTAREMITO", never below the highest row stored: its case runs with no row
// stored) or the replication identifications, what its refusal's box names it by, and whether its
// number comes through a procedure whose box says that nothing was saved (a book's, the
// identifications') rather than a numerator's (after whose box the save adds "No se grabó nada.").
struct Contador {
    const char* numerador;  // SUN_NUMERADOR, or nullptr for a book
    const char* tipo = nullptr;
    const char* letra = nullptr;
    const char* nombre = "";
    bool porProcedimiento = false;
    // The row of another table: the application rows' identifications, the replication identifications'
    // counter of the general parameters (GETS_PROX_IDENTIFICACION).
    enum class Fila { SucursalOLibro, Aplicaciones, Identificaciones } fila = Fila::SucursalOLibro;
};
const Contador kAsientos{"NUMERADOR_ASIENTOS", nullptr, nullptr, "NUMERADOR_ASIENTOS"};
const Contador kCertificados{"NUMERADOR_CERTIFICADOS", nullptr, nullptr,
                             "El Numerador NUMERADOR_CERTIFICADOS "};
const Contador kCaratulas{"NUMERADOR_CARATULAS", nullptr, nullptr, "El Numerador NUMERADOR_CARATULAS "};
const Contador kAplicaciones{
    nullptr, nullptr, nullptr, "El Numerador APLIFACVTAREMITO ", false, Contador::Fila::Aplicaciones};
const Contador kIdentificaciones{
    nullptr, nullptr, nullptr, "El numerador de identificaciones ", true, Contador::Fila::Identificaciones};
Contador libro(const char* tipo, const char* letra, const char* nombre, bool porProcedimiento = false) {
    return {nullptr, tipo, letra, nombre, porProcedimiento};
}

// The counter's last number (or the next, as the book keeps it), and its limit (Null: none).
struct ValorContador {
    Value valor, tope;
};
ValorContador leer(db::Connection& c, const Contador& k) {
    using Fila = Contador::Fila;
    if (k.fila == Fila::Aplicaciones)
        c.execute(
            "INSERT INTO IENUMERADORES (NUM_CLAVE, NUM_VALOR) VALUES ('APLIFACVTAREMITO', 0) ON CONFLICT DO "
            "NOTHING");
    db::RecordSet rs =
        k.fila == Fila::Aplicaciones
            ? c.query("SELECT NUM_VALOR, NULL FROM IENUMERADORES WHERE NUM_CLAVE = 'APLIFACVTAREMITO'")
        : k.fila == Fila::Identificaciones
            ? c.query("SELECT PAR_IDENTIFICACION, NULL FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1")
        : k.numerador
            ? c.query(
                  "SELECT SUN_VALOR, SUN_TOPE FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = "
                  "?",
                  {Value(k.numerador)})
            : c.query(
                  "SELECT TCO_NUMEROINICIO, TCO_NUMEROFINAL FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND "
                  "TCO_SUCURSAL = 1 AND TCO_LETRA = ?",
                  {Value(k.tipo), Value(k.letra)});
    EXPECT_FALSE(rs.eof()) << k.nombre;
    return rs.eof() ? ValorContador{} : ValorContador{rs.field(0), rs.field(1)};
}
void fijar(db::Connection& c, const Contador& k, const ValorContador& v) {
    if (k.fila == Contador::Fila::Aplicaciones)
        c.execute("UPDATE IENUMERADORES SET NUM_VALOR = ? WHERE NUM_CLAVE = 'APLIFACVTAREMITO'", {v.valor});
    else if (k.fila == Contador::Fila::Identificaciones)
        c.execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = ? WHERE PAR_REGISTRO = 1", {v.valor});
    else if (k.numerador)
        c.execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = ?, SUN_TOPE = ? WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = "
            "?",
            {v.valor, v.tope, Value(k.numerador)});
    else
        c.execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ?, TCO_NUMEROFINAL = ? WHERE TCO_TIPO = ? AND "
            "TCO_SUCURSAL = 1 AND TCO_LETRA = ?",
            {v.valor, v.tope, Value(k.tipo), Value(k.letra)});
}

// The saves that draw a number, each with the record its demo test builds (true once committed; what it
// raises shown as its form shows it, in the library's error box) and the counters it draws from on the
// demo, the branch's entry numerator first.
struct Documento {
    const char* nombre;
    std::function<bool(ui::TestHost&, data::Session&)> guardar;
    std::vector<Contador> contadores;
    bool grabar(ui::TestHost& host, data::Session& s) const {
        try {
            return guardar(host, s);
        } catch (const std::exception& e) {
            forms::MostrarError(host, e);
            return false;
        }
    }
};

std::vector<Documento> Documentos() {
    return {
        {"received voucher",
         [](ui::TestHost&, data::Session& s) {
             vouchers::received::EstadoFacturaVarios e;
             std::uint8_t estado = 0;
             return vouchers::received::GrabarFacturaVarios(s, FacturaVariosDeRegistros(s), e, estado);
         },
         {kAsientos, kCertificados, libro("CT", " ", "El Numerador CT00001 ")}},
        {"sales invoice",
         [](ui::TestHost&, data::Session& s) {
             vouchers::sales_invoicing::NumerosFacturaVenta n;
             return vouchers::sales_invoicing::GrabarFacturaVenta(s, FacturaVentaDeRegistros(s), n);
         },
         {kAsientos, kCertificados,
          libro("FC", "A", "talonario de comprobantes FC de la sucursal 1, letra A", true)}},
        {"purchase invoice",
         [](ui::TestHost&, data::Session& s) {
             vouchers::purchase_invoicing::NumerosFacturaCompra n;
             return vouchers::purchase_invoicing::GrabarFacturaCompra(s, FacturaCompraDeRegistros(s), n);
         },
         {kAsientos, kAplicaciones}},
        {"sales adjustment note",
         [](ui::TestHost&, data::Session& s) {
             vouchers::sales_adjustment::NumerosAjusteVenta n;
             return vouchers::sales_adjustment::GrabarAjusteVenta(s, AjusteVentaDeRegistros(s), n);
         },
         {kAsientos}},
        {"purchase adjustment note",
         [](ui::TestHost&, data::Session& s) {
             vouchers::purchase_adjustment::NumerosAjusteCompra n;
             return vouchers::purchase_adjustment::GrabarAjusteCompra(s, AjusteCompraDeRegistros(s), n);
         },
         {kAsientos}},
        {"livestock settlement",
         [](ui::TestHost&, data::Session& s) {
             vouchers::livestock::NumerosLiquidacionHacienda n;
             return vouchers::livestock::GrabarLiquidacionHacienda(s, HaciendaDeRegistros(s), n);
         },
         {kAsientos}},
        {"withholding voucher",
         [](ui::TestHost&, data::Session& s) {
             vouchers::withholding::NumerosRetencion n;
             return vouchers::withholding::GrabarRetencion(s, RetencionDeRegistros(s), n);
         },
         {kAsientos, kCertificados,
          libro("RI", "A", "talonario de comprobantes RI de la sucursal 1, letra A", true)}},
        {"withholding voucher given in a canje",
         [](ui::TestHost&, data::Session& s) {
             vouchers::withholding::RetencionAGrabar r = RetencionDeRegistros(s);
             r.comprobanteEnCanje = "S";
             r.uenContrato = "1";
             r.numeroContrato = "9";
             r.secuenciaContrato = "0";
             vouchers::withholding::NumerosRetencion n;
             return vouchers::withholding::GrabarRetencion(s, r, n);
         },
         {kAsientos, kIdentificaciones}},
        {"manual journal entry",
         [](ui::TestHost&, data::Session& s) {
             accounting::AsientoManualGrabado g;
             return accounting::GrabarAsientoManual(s, AsientoDeRegistros(s), g);
         },
         {kAsientos}},
        {"VAT adjustment",
         [](ui::TestHost&, data::Session& s) {
             accounts::AjusteIvaGrabado g;
             std::uint8_t estado = 0;
             return accounts::GrabarAjusteIva(s, AjusteIvaDeRegistros(s), g, &estado);
         },
         {kAsientos, libro("CT", " ", "El Numerador CT00001 ")}},
        {"receipt",
         [](ui::TestHost& host, data::Session& s) {
             s.GLO_OperadorGrupo = 1;
             s.GLO_OperadorCodigo = 1;
             return grabarCaratula(host, "IEMFRMRecibos_GrabarForm", [&] {
                 treasury::receipt::ReciboAGrabar r = ReciboDeRegistros(s);
                 treasury::receipt::NumerosRecibo n;
                 std::uint8_t estado = 0;
                 return treasury::receipt::GrabarRecibo(s, r, n, estado);
             });
         },
         {kAsientos, kCaratulas, libro("RC", "X", "El Numerador RC00001 ")}},
        {"payment order",
         [](ui::TestHost& host, data::Session& s) {
             s.GLO_OperadorGrupo = 1;
             s.GLO_OperadorCodigo = 1;
             return grabarCaratula(host, "IEMFRMOrdenesPago_GrabarForm", [&] {
                 treasury::payment_order::OrdenPagoAGrabar o = OrdenPagoDeRegistros(s);
                 documents::NumerosCaratula n;
                 std::uint8_t estado = 0;
                 return treasury::payment_order::GrabarOrdenPago(s, o, n, estado);
             });
         },
         {kAsientos, kCaratulas, libro("OP", "X", "El Numerador OP00001 ")}},
        {"canje",
         [](ui::TestHost& host, data::Session& s) {
             s.GLO_OperadorGrupo = 1;
             s.GLO_OperadorCodigo = 1;
             return grabarCaratula(host, "IEMFRMCanjes_GrabarForm", [&] {
                 treasury::canje::CanjeAGrabar c = CanjeDeRegistros(s);
                 documents::NumerosCaratula n;
                 std::uint8_t estado = 0;
                 return treasury::canje::GrabarCanje(s, c, n, estado);
             });
         },
         {kAsientos, kCaratulas}},
    };
}

// The boxes shown since `desde`, each as its title and text, for a failure's message.
std::string cajasDesde(const ui::TestHost& host, std::size_t desde) {
    std::string t;
    for (std::size_t i = desde; i < host.messages().size(); ++i)
        t += "[" + host.messages()[i].box.title + "] " + host.messages()[i].box.text + "\n";
    return t;
}

std::size_t veces(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (std::size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + parte.size()))
        ++n;
    return n;
}

const std::string kNadaGrabado = "No se grabó nada.";

// Another station holds the branch's entry numerator: its lock row (on SQLite, whose save holds the
// file, the lock box comes when the save has ended, with nothing to answer), or, on PostgreSQL, its row
// inside its own save (the lock box after the lock wait). The user answers "Cancelar": the save ends
// with nothing more than "No se grabó nada.", never the save's error box, and writes nothing.
TEST_F(DemoRegistros, EverySaveGivenUpOnInTheEntryNumeratorsLockBoxEndsWithNothingMoreThanNothingSaved) {
    const bool postgres = MotorDemo() == db::Engine::PostgreSQL;
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nombre);
        const std::vector<std::string> filas =
            Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
                const std::unique_ptr<db::Connection> otra = abrirEmpresa();
                const ValorContador antes = leer(*otra, kAsientos);
                const auto rehusada = [&](ui::MsgResult respuesta) {
                    host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                       respuesta, prueba::kCajaBloqueo);
                    host.expectMessage(ui::MsgIcon::Exclamation, kNadaGrabado, ui::MsgResult::OK, "Atención");
                    const std::size_t desde = host.messages().size();
                    EXPECT_FALSE(d.grabar(host, s));
                    EXPECT_EQ(host.pendingAnswers(), 0u);
                    EXPECT_EQ(host.messages().size() - desde, 2u) << cajasDesde(host, desde);
                    EXPECT_EQ(leer(*otra, kAsientos).valor.toInt32Or(-9), antes.valor.toInt32Or(-8));
                };
                {
                    SCOPED_TRACE("its lock row held");
                    // The journal entry locks the numerator under its branch's key.
                    for (const char* clave : {"NUMERADOR_ASIENTOS", "00001NUMERADOR_ASIENTOS"})
                        otra->execute(
                            "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, "
                            "BLO_MAQUINA, BLO_TAREA, BLO_HORA) VALUES ('BASE_DE_DATOS', "
                            "'IESUCURSALESNUM', ?, 'ANA', 'PC-ANA', 'Numeración de un Asiento', ?)",
                            {Value(clave), Value(db::DateTime::now())});
                    rehusada(postgres ? ui::MsgResult::Cancel : ui::MsgResult::OK);
                    otra->execute("DELETE FROM IEBLOQUEOS");
                }
                if (postgres) {
                    SCOPED_TRACE("its row held inside another station's save");
                    db::ConnectionString corta = csEmpresa();
                    corta.set("lock_timeout", "1");
                    s.Graba_conexion = db::open(corta);
                    db::Transaction deOtra(*otra);
                    otra->execute(
                        "UPDATE IESUCURSALESNUM SET SUN_VALOR = SUN_VALOR WHERE SUN_CODIGO = 1 AND "
                        "SUN_NUMERADOR = "
                        "'NUMERADOR_ASIENTOS'");
                    rehusada(ui::MsgResult::Cancel);
                }
            });
        EXPECT_TRUE(filas.empty()) << filas.front();
    }
}

// Each counter a save draws from stored at -1 (its next number 0), and the entry numerator at -5 and at
// -1 under a limit above it: refused with the "Numerador Agotado" box naming it, as at its final number,
// and nothing more than "No se grabó nada." (which the book's box says itself); nothing written, the
// counter as it was. The application rows' counter is the purchase invoice's last, with its rows gone.
TEST_F(DemoRegistros, EveryCounterASaveDrawsFromStoredBelowZeroIsRefusedNamingIt) {
    const struct {
        const char* que;
        std::int32_t valor;
        bool conTope;
        bool soloAsientos;
    } casos[] = {
        {"at -1", -1, false, false}, {"at -5", -5, false, true}, {"at -1 under a limit", -1, true, true}};
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nombre);
        const std::vector<std::string> filas =
            Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
                db::Connection& c = *s.Graba_conexion;
                for (const Contador& k : d.contadores)
                    for (const auto& caso : casos) {
                        if (caso.soloAsientos && k.numerador != kAsientos.numerador) continue;
                        SCOPED_TRACE(std::string(k.nombre) + " " + caso.que);
                        // No row stored: none is above the counter.
                        if (k.fila == Contador::Fila::Aplicaciones) c.execute("DELETE FROM APLIFACVTAREMITO");
                        const ValorContador antes = leer(c, k);
                        fijar(c, k, {Value(caso.valor), caso.conTope ? Value(100) : antes.tope});
                        const std::string aviso = "está en " + std::to_string(caso.valor) +
                                                  ": daría el número " + std::to_string(caso.valor + 1) +
                                                  ", y los números empiezan en 1.";
                        host.expectMessage(aviso, ui::MsgResult::OK, "Numerador Agotado");
                        if (!k.porProcedimiento)
                            host.expectMessage(ui::MsgIcon::Exclamation, kNadaGrabado, ui::MsgResult::OK,
                                               "Atención");
                        const std::size_t desde = host.messages().size();
                        EXPECT_FALSE(d.grabar(host, s));
                        EXPECT_EQ(host.pendingAnswers(), 0u);
                        const std::string cajas = cajasDesde(host, desde);
                        EXPECT_EQ(host.messages().size() - desde, k.porProcedimiento ? 1u : 2u) << cajas;
                        EXPECT_NE(cajas.find(k.nombre), std::string::npos) << cajas;
                        EXPECT_EQ(veces(cajas, kNadaGrabado), 1u) << cajas;
                        EXPECT_EQ(leer(c, k).valor.toInt32Or(0), caso.valor);
                        fijar(c, k, antes);
                    }
            });
        EXPECT_TRUE(filas.empty()) << filas.front();
    }
}

// The branch's entry numerator behind the stored entries, so that the entry a save writes is already
// there: one box, "Registro Existente", in the program's words (no internal number or routine), saying
// that nothing was saved; nothing written.
TEST_F(DemoRegistros, ARowAlreadyStoredUnderTheKeyASaveWritesIsToldOnceInTheProgramsWords) {
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nombre);
        const std::vector<std::string> filas =
            Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
                db::Connection& c = *s.Graba_conexion;
                const ValorContador antes = leer(c, kAsientos);
                const std::int32_t primero =
                    c.scalar("SELECT MIN(ASE_NUMEROASIENTOINT) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1")
                        .toInt32Or(0);
                ASSERT_GT(primero, 0);
                fijar(c, kAsientos, {Value(primero - 1), antes.tope});
                host.expectMessage(kNadaGrabado, ui::MsgResult::OK, "Registro Existente");
                const std::size_t desde = host.messages().size();
                EXPECT_FALSE(d.grabar(host, s));
                EXPECT_EQ(host.pendingAnswers(), 0u);
                const std::string cajas = cajasDesde(host, desde);
                EXPECT_EQ(host.messages().size() - desde, 1u) << cajas;
                EXPECT_EQ(cajas.find("Numero"), std::string::npos) << cajas;
                EXPECT_EQ(veces(cajas, kNadaGrabado), 1u) << cajas;
                fijar(c, kAsientos, antes);
            });
        EXPECT_TRUE(filas.empty()) << filas.front();
    }
}

// The received voucher saved twice: its first instalment's key (the supplier's voucher on the account)
// is stored already, and the second save says so once, in the procedure's words, and that nothing was
// saved; it writes nothing more.
TEST_F(DemoRegistros, AReceivedVoucherSavedTwiceIsToldOnceThatItsInstalmentIsStored) {
    const Documento recibido = Documentos().front();
    std::size_t primera = 0;
    const std::vector<std::string> filas =
        Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
            ASSERT_TRUE(recibido.grabar(host, s));
            primera = prueba::FilasDeTablas(*s.conexion, kTablas).size();
            host.expectMessage("su número está repetido.\r\nNo se grabó nada.", ui::MsgResult::OK,
                               "Registro Existente");
            const std::size_t desde = host.messages().size();
            EXPECT_FALSE(recibido.grabar(host, s));
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_EQ(host.messages().size() - desde, 1u) << cajasDesde(host, desde);
            EXPECT_EQ(prueba::FilasDeTablas(*s.conexion, kTablas).size(), primera);
        });
    EXPECT_FALSE(filas.empty());
}

}  // namespace
