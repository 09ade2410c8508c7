// The received voucher saved from a record a test builds, with no form, against the same voucher saved
// through its form on the demo company (DemoRegistros.h): the rows of every table the save writes
// compared one by one, the audit's moment as set.
#include "business/CuentaContable.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "tests/support/CatalogoConFalla.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;
using vouchers::colfv::Cuenta;

// The tables a received voucher's save writes, its numerators included.
const std::vector<std::string> kTablas = {"IETERCEROSCOM",   "IETERCEROSCOMIMP", "IETERCEROSCOMEP",
                                          "IECTASCTES",      "IECTASCTESIM",     "IETIPOSENTRETEN",
                                          "IECTBASIENTO",    "IECTBASIENTODET",  "AUDITORIA",
                                          "IESUCURSALESNUM", "IETCOMPROBSUC"};

// The charges' account of the demo's plan, as the grid shows it.
std::string cuentaGastos(data::Session& s) {
    return business::FormatearCuentaContable(business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                                             "00005000010000300001000010000000000", false);
}

std::string hoyTipeado(data::Session& s) {
    const std::string hoy = s.GLO_FechaResto.yyyymmdd();
    return hoy.substr(6, 2) + hoy.substr(4, 2) + hoy.substr(0, 4);
}

// The invoice the carrier 1-1004 sends: its 0005-00000777, one line of 1,000 on charges at 21 % and a
// VAT perception of 30, paid in two instalments; typed into a new voucher and saved with "&Aceptar".
void facturaConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    // The carrier's quality orders are offered; none is taken.
    host.onModal("IEMFRMSelOrdenCompraCalidad", [](ui::Form& f) {
        dynamic_cast<vouchers::IEMFRMSelOrdenCompraCalidad&>(f).ScmdSalir_Click();
    });
    host.onModal("MFRMFacturaVarios", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMFacturaVarios&>(f);
        const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
            c.setFocus();
            forms::CMAsignaControl(v, c, false, "", valor);
            siguiente.setFocus();
        };
        v.McboFacturaa.setFocus();
        v.McboTipoMovimiento.setFocus();
        tipear(v.FmskConcepto, "CTFACPR", v.FintUenCuenta);
        tipear(v.FintUenCuenta, "1", v.FintCodigoCuenta);
        // The carrier's evaluation lets it be taken as it is.
        host.expectMessage("Evaluación de Proveedor APTO CONDICIONAL", ui::MsgResult::Yes,
                           "Mensaje de Advertencia");
        tipear(v.FintCodigoCuenta, "1004", v.FtxtLetra);
        tipear(v.FtxtLetra, "A", v.FintSucursal);
        tipear(v.FintSucursal, "5", v.FintComprobante);
        tipear(v.FintComprobante, "777", v.FmskFechaEmision);
        tipear(v.FmskFechaEmision, hoyTipeado(s), v.FmskFechaVencimiento);
        tipear(v.FtxtReferencia, "Fletes de abril", v.SsprDCContabilidad);
        ui::Grid& g = v.SsprDCContabilidad;
        g.setFocus();
        g.setActiveCell(1, Cuenta);
        v.typeText(cuentaGastos(s));
        v.pressKey(13);
        v.typeText("D");
        v.pressKey(13);
        v.typeText("1000");
        v.pressKey(13);
        v.pressKey(13);
        EXPECT_EQ(g.value(1, vouchers::colfv::PorcIva), "21");
        tipear(v.Fdblivapercep, "30", v.Fdblingbrutos);
        tipear(v.FintCuotas, "2", v.Fdbliva);
        v.clickControl(v.ScmdVencimientos);
        EXPECT_EQ(v.FdblTotalesGenNeto.value(), "1240");
        host.expectMessage("Evaluación de Proveedor APTO CONDICIONAL", ui::MsgResult::Yes,
                           "Mensaje de Advertencia");
        host.expectMessage("Tome nota del Número de Orden", ui::MsgResult::OK, "Mensaje de Información");
        v.ScmdGrabar.setFocus();
        v.clickControl(v.ScmdGrabar);
        v.clickControl(v.ScmdSalir);
    });
    forms::Apertura a{s, "MFRMFacturaVarios"};
    a.propiedades = {{"Action", Value::byte(1)}, {"primeractivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
    for (const std::string& m : otrasCajas(host))
        if (m.rfind("Evaluación de Proveedor", 0) != 0 && m.rfind("Tome nota del Número de Orden", 0) != 0)
            ADD_FAILURE() << m;
}

// One calendar month after `d`, on its last day when the month is shorter: the instalment editor's
// second due date.
std::string mesSiguiente(const db::DateTime& d) {
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int y = d.month == 12 ? d.year + 1 : d.year, m = d.month % 12 + 1;
    const bool bisiesto = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int ultimo = m == 2 && bisiesto ? 29 : kDias[m - 1];
    return db::DateTime::date(y, m, d.day > ultimo ? ultimo : d.day).ddmmyyyy();
}

// The same invoice as a test writes it down: the "CT" code FACPR of the demo with its accounting
// document, the carrier's rows as the form shows them, and the two instalments of 620.
vouchers::received::FacturaVariosAGrabar facturaDeRegistros(data::Session& s) {
    const std::string hoy = s.GLO_FechaResto.ddmmyyyy();
    vouchers::received::FacturaVariosAGrabar r;
    r.accion = 1;
    r.sucursalComprobante = 1;
    r.tipoEntidad = Value(std::int16_t{1});
    r.codigoCtaCte = "3";
    r.tipo = "CT";
    r.codigo = "FACPR";
    r.conCodigo = true;
    r.docContable = "FACPR";
    r.subdiario = "1";
    r.uenCompro = "1";
    r.uenCuenta = "1";
    r.codigoCuenta = "1004";
    r.tipoMovimiento = 1;
    r.letra = "A";
    r.sucursal = "5";
    r.comprobante = "777";
    r.uenCuentaValor = 1;
    r.codigoCuentaValor = 1004;
    r.sucursalValor = 5;
    r.comprobanteValor = 777;
    r.fechaEmision = r.fechaTrabajo = r.fechaVencimiento = hoy;
    r.cambio = "1";
    r.nombreCuenta = "Transportes del Litoral S.A.";
    r.domicilio = "Av. Pellegrini 840";
    r.codigoPostalTexto = "S2600";
    r.localidad = "Venado Tuerto";
    r.codigoPostal = Value(std::int16_t{2600});
    r.telefono = "0341-4400000";
    r.condicionIva = 0;
    r.cuit = "30711223343";
    r.agrupacion = 1;
    r.agrupacionTexto = "1";
    r.referencia = "Fletes de abril";
    r.moneda = 1;
    r.monedaAsiento = 1;
    r.subtotal = "1000";
    r.noGravado = r.ivaRni = r.impuestos = r.ingresosBrutos = "0";
    r.iva = "210";
    r.ivaPercepcion = "30";
    r.total = "1240";
    r.asientoImpuestos = {"210", "0", "30", "0", "0", "1240"};
    r.periodoIva = hoy.substr(3, 2) + hoy.substr(6, 4);
    r.afectacionComprobante = "D";
    vouchers::received::RenglonFacturaVariosAGrabar l;
    l.cuenta = cuentaGastos(s);
    l.dh = "D";
    l.monto = "1000";
    l.porcentaje = "21";
    r.renglones = {l};
    r.cuotas = 2;
    const db::Currency cuota = *db::Currency::parse("620");
    r.plan.Cargado = true;
    r.plan.Cuotas = {{hoy, cuota, cuota}, {mesSiguiente(s.GLO_FechaResto), cuota, cuota}};
    return r;
}

// The VAT month of purchases closed up to the voucher's: a modification then keeps its header, movements
// and perception records.
void cerrarMesIva(data::Session& s) {
    s.Graba_conexion->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?",
                              {Value(s.GLO_FechaResto.yyyymmdd().substr(0, 6))});
    treasury::IECargarParametros(s);
}

// The invoice saved from its record, then opened for modification as the list opens a stored one and
// saved again with "&Aceptar": with its VAT month open, its reference changed first.
void modificacionConForm(ui::TestHost& host, data::Session& s, bool mesCerrado) {
    vouchers::received::EstadoFacturaVarios e;
    std::uint8_t estado = 0;
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, facturaDeRegistros(s), e, estado));
    if (mesCerrado) cerrarMesIva(s);
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("IEMFRMSelOrdenCompraCalidad", [](ui::Form& f) {
        dynamic_cast<vouchers::IEMFRMSelOrdenCompraCalidad&>(f).ScmdSalir_Click();
    });
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    host.onModal("MFRMFacturaVarios", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMFacturaVarios&>(f);
        EXPECT_EQ(v.PeriodoIvaCerrado, mesCerrado);
        if (!mesCerrado) {
            v.FtxtReferencia.setFocus();
            v.FtxtReferencia.setText("Fletes de abril y mayo");
            // Its instalments are written again: the editor shows them before the save.
            v.FintCuotas.setFocus();
            v.Fdbliva.setFocus();
            v.clickControl(v.ScmdVencimientos);
        }
        v.ScmdGrabar.setFocus();
        v.clickControl(v.ScmdGrabar);
        if (f.isVisible()) f.hide();
    });
    forms::Apertura a{s, "MFRMFacturaVarios"};
    a.propiedades = {{"Action", Value::byte(2)},
                     {"primeractivacion", Value(true)},
                     {"GI_Cla_CAR_SUCURSAL", Value(e.numeros.sucursal)},
                     {"GL_Cla_CAR_COMPROBA", Value(e.numeros.orden)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The invoice saved from its record, then opened for deletion as the list opens a stored one and
// deleted with "&Aceptar".
void bajaConForm(ui::TestHost& host, data::Session& s) {
    vouchers::received::EstadoFacturaVarios e;
    std::uint8_t estado = 0;
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, facturaDeRegistros(s), e, estado));
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("MFRMFacturaVarios", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMFacturaVarios&>(f);
        host.expectMessage("Está a punto de Eliminar el siguiente Movimiento.", ui::MsgResult::OK,
                           "Eliminar Comprobante de Compras");
        v.clickControl(v.ScmdGrabar);
        if (f.isVisible()) f.hide();
    });
    forms::Apertura a{s, "MFRMFacturaVarios"};
    a.propiedades = {{"Action", Value::byte(3)},
                     {"primeractivacion", Value(true)},
                     {"GI_Cla_CAR_SUCURSAL", Value(e.numeros.sucursal)},
                     {"GL_Cla_CAR_COMPROBA", Value(e.numeros.orden)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The stored voucher's row as a modification or a deletion reads it.
void guardada(data::Session& s, const vouchers::received::EstadoFacturaVarios& e,
              vouchers::received::FacturaVariosAGrabar& r) {
    db::RecordSet g =
        s.conexion->query("SELECT * FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                          {Value(e.numeros.sucursal), Value(e.numeros.orden)});
    ASSERT_FALSE(g.eof());
    r.guardada = vouchers::received::FacturaVariosGuardada{
        g["TCE_ASIENTOINGRESO"], g["TCE_SUCURSAL"],    g["TCE_TIPOENTIDAD"], g["TCE_TIPOCONCTACTE"],
        g["TCE_CONCEPTOCTACTE"], g["TCE_LETRA"],       g["TCE_PUNTOVENTA"],  g["TCE_COMPROBANTE"],
        g["TCE_IDCOMPROBANTE"],  g["TCE_FECHAEMISION"]};
}

// The same modification from the record: the stored voucher's keys and row, the new reference where its
// VAT month is open.
void modificacionDeRegistros(data::Session& s, bool mesCerrado) {
    vouchers::received::FacturaVariosAGrabar r = facturaDeRegistros(s);
    vouchers::received::EstadoFacturaVarios e;
    std::uint8_t estado = 0;
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
    if (mesCerrado) cerrarMesIva(s);
    r.accion = 2;
    r.periodoIvaCerrado = mesCerrado;
    if (!mesCerrado) r.referencia = "Fletes de abril y mayo";
    // The stored line comes back with its line kind and key in the grid's bank columns.
    r.renglones.front().banCodigo = "CBCB";
    r.renglones.front().banClave = "00005000010000300001000010000000000";
    ASSERT_NO_FATAL_FAILURE(guardada(s, e, r));
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
}

// The same deletion from the record: the stored voucher's keys and row.
void bajaDeRegistros(data::Session& s) {
    vouchers::received::FacturaVariosAGrabar r = facturaDeRegistros(s);
    vouchers::received::EstadoFacturaVarios e;
    std::uint8_t estado = 0;
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
    r.accion = 3;
    ASSERT_NO_FATAL_FAILURE(guardada(s, e, r));
    ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
}

}  // namespace

// The invoice typed into its form on one demo and saved, the same invoice saved from its record on
// another: the same numbers drawn and the same rows written, the instalments, the perception's register
// line and the journal entry included.
TEST_F(DemoRegistros, FromRecordsAReceivedVoucherPostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = Demo::filasNuevas(kTablas, facturaConForm);
    ASSERT_FALSE(conForm.empty());
    vouchers::received::EstadoFacturaVarios e;
    const std::vector<std::string> deRegistros = filasNuevas(kTablas, [&](ui::TestHost&, data::Session& s) {
        std::uint8_t estado = 0;
        ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, facturaDeRegistros(s), e, estado));
    });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_GT(e.numeros.orden, 0);
    EXPECT_EQ(e.numeros.id, e.numeros.orden);
    EXPECT_GT(e.numeros.asiento, 0);
    int cuotas = 0, percepciones = 0;
    for (const std::string& f : conForm) {
        cuotas += f.rfind("IECTASCTES:", 0) == 0;
        percepciones += f.rfind("IETIPOSENTRETEN:", 0) == 0;
    }
    EXPECT_EQ(cuotas, 2);
    EXPECT_EQ(percepciones, 1);
}

// The same invoice modified through its form on one demo and from its record on another (its VAT month
// open, so everything is written again under its keys): the same rows written, the entry under its
// number and a certificate of its own for the perception.
TEST_F(DemoRegistros, FromRecordsAReceivedVouchersModificationWritesTheRowsItsFormWritesOnTheDemo) {
    const std::vector<std::string> conForm = Demo::filasNuevas(
        kTablas, [](ui::TestHost& host, data::Session& s) { modificacionConForm(host, s, false); });
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablas, [](ui::TestHost&, data::Session& s) { modificacionDeRegistros(s, false); });
    EXPECT_EQ(deRegistros, conForm);
    int modificadas = 0;
    for (const std::string& f : conForm) modificadas += f.find("Fletes de abril y mayo") != std::string::npos;
    // The header, both instalments' detail, the entry's reference and the perception's register line.
    EXPECT_GE(modificadas, 4);
}

// The same invoice modified after its VAT month closed, through its form on one demo and from its record
// on another: its lines and its entry (under its number, dates and period) written again, its header,
// movements and perception record kept.
TEST_F(DemoRegistros, FromRecordsAReceivedVouchersModificationInAClosedVatMonthWritesTheRowsItsFormWrites) {
    const std::vector<std::string> conForm = Demo::filasNuevas(
        kTablas, [](ui::TestHost& host, data::Session& s) { modificacionConForm(host, s, true); });
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablas, [](ui::TestHost&, data::Session& s) { modificacionDeRegistros(s, true); });
    EXPECT_EQ(deRegistros, conForm);
    int modificaciones = 0, percepciones = 0;
    for (const std::string& f : conForm) {
        modificaciones +=
            f.find("AUD_OPERACION=M") != std::string::npos || f.find("aud_operacion=M") != std::string::npos;
        percepciones += f.rfind("IETIPOSENTRETEN:", 0) == 0;
    }
    EXPECT_EQ(modificaciones, 1);
    // The entry's own perception record only: none is drawn again.
    EXPECT_EQ(percepciones, 1);
}

// The same invoice deleted through its form on one demo and from its record on another: the same rows
// left behind.
TEST_F(DemoRegistros, FromRecordsAReceivedVouchersDeletionLeavesTheRowsItsFormLeavesOnTheDemo) {
    const std::vector<std::string> conForm = Demo::filasNuevas(kTablas, bajaConForm);
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablas, [](ui::TestHost&, data::Session& s) { bajaDeRegistros(s); });
    EXPECT_EQ(deRegistros, conForm);
    // Nothing of the voucher is left but the numbers it drew, its entry marked deleted and its audit rows:
    // the deletion's, and the own-farm distribution's removal.
    int bajas = 0;
    for (const std::string& f : conForm) {
        EXPECT_NE(f.rfind("IETERCEROSCOM", 0), 0u) << f;
        EXPECT_NE(f.rfind("IECTASCTES", 0), 0u) << f;
        EXPECT_NE(f.rfind("IETIPOSENTRETEN", 0), 0u) << f;
        std::string minusculas = f;
        for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* tabla : {"comprobante de terceros", "comprobante de terceros ep"})
            bajas +=
                minusculas.find(std::string("aud_tabla=") + tabla + " aud_operacion=b") != std::string::npos;
    }
    EXPECT_EQ(bajas, 2);
}

// A record whose movements are refused, saved with no form: the step's box and the save's, nothing
// written, no number kept by a new voucher; a stored one refused the same way keeps its key and rows.
TEST_F(DemoRegistros, AReceivedVoucherRefusedFromItsRecordLeavesNothingAndANewOneKeepsNoNumber) {
    std::vector<std::string> guardadas;
    const std::vector<std::string> filas =
        Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
            prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
            const db::Catalogue* original = s.Catalogo;
            vouchers::received::FacturaVariosAGrabar r = facturaDeRegistros(s);
            vouchers::received::EstadoFacturaVarios e;
            std::uint8_t estado = 0;
            s.Catalogo = catalogo.get();
            host.expectMessage("MFRMFacturaVarios_ActCtasCtes_Numero: 547", ui::MsgResult::OK,
                               "Mensaje de Error");
            host.expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_FALSE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
            EXPECT_EQ(e.numeros.sucursal, 0);
            EXPECT_EQ(e.numeros.orden, 0);
            EXPECT_EQ(e.numeros.id, 0);
            EXPECT_EQ(e.numeros.asiento, 0);
            s.Catalogo = original;
            ASSERT_TRUE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
            guardadas = prueba::FilasDeTablas(*s.conexion, kTablas);
            const vouchers::received::NumerosFacturaVarios numeros = e.numeros;
            r.accion = 2;
            r.referencia = "Fletes de abril y mayo";
            ASSERT_NO_FATAL_FAILURE(guardada(s, e, r));
            s.Catalogo = catalogo.get();
            host.expectMessage("MFRMFacturaVarios_ActCtasCtes_Numero: 547", ui::MsgResult::OK,
                               "Mensaje de Error");
            host.expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_FALSE(vouchers::received::GrabarFacturaVarios(s, r, e, estado));
            s.Catalogo = original;
            EXPECT_EQ(e.numeros.sucursal, numeros.sucursal);
            EXPECT_EQ(e.numeros.orden, numeros.orden);
            EXPECT_EQ(prueba::FilasDeTablas(*s.conexion, kTablas), guardadas);
            EXPECT_EQ(host.pendingAnswers(), 0u);
        });
    // Only the voucher saved at the second attempt, as it was saved.
    int cabeceras = 0;
    for (const std::string& f : filas) {
        cabeceras += f.rfind("IETERCEROSCOM:", 0) == 0;
        EXPECT_EQ(f.find("Fletes de abril y mayo"), std::string::npos) << f;
    }
    EXPECT_EQ(cabeceras, 1);
}

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
vouchers::received::FacturaVariosAGrabar pruebademo::FacturaVariosDeRegistros(data::Session& s) {
    return facturaDeRegistros(s);
}
