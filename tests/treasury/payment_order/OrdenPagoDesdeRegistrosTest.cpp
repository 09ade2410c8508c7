// A payment order saved from records a test builds, with no form, against the same order typed into the
// form and saved with "Grabar" on the same starting data: the rows of every table the record-fed steps
// write compared one by one (header, its rate and copy, the current-account, D/C and sundry lines and
// their copies, the request the order takes, the numerators, the audit row); and a step failing from
// records rolls the whole save back under the step the form's box names. On both engines.
#include "data/config/ErrorEjecucion.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
using documents::CabeceraCaratula;
using documents::FallaPasoCaratula;
using documents::NumerosCaratula;
using documents::ResultadoGrabacion;
using po::FilaGrabacion;
using po::GrillaGrabacion;
using po::OrdenPagoAGrabar;

constexpr const char* kFecha = "05/03/2021";

// The rows: "Cta. Cte." pays the FC A 2-1534 (instalment 2, at rate 2, the request 2-9 it came from)
// and the FC A 2-1535 whole; "D/C Cta. Cte." issues a debit and a credit note; "Varios" pays the
// voucher 1-77's instalment 1.
const std::vector<std::map<int, std::string>> kCtaCte = {
    {{1, "1"},     {2, "1"},  {3, "1004"}, {4, "3"},    {5, "FC"},          {6, "01"},
     {7, "A"},     {8, "2"},  {9, "1534"}, {12, "0"},   {13, "05/03/2021"}, {14, "FC A 2-1534"},
     {15, "2"},    {17, "H"}, {18, "2"},   {20, "600"}, {23, "2"},          {24, "1200"},
     {25, "1000"}, {35, "2"}, {36, "9"},   {37, "1534"}},
    {{1, "1"},
     {2, "1"},
     {3, "1004"},
     {4, "3"},
     {5, "FC"},
     {6, "01"},
     {7, "A"},
     {8, "2"},
     {9, "1535"},
     {12, "0"},
     {13, "01/03/2021"},
     {15, "1"},
     {17, "H"},
     {18, "1"},
     {20, "300"},
     {23, "1"},
     {24, "300"},
     {25, "300"}}};
const std::vector<std::map<int, std::string>> kDCCtaCte = {
    {{2, "011004"}, {6, "ND05"}, {14, "AJUSTE"}, {15, "D"}, {16, "150"}},
    {{2, "011004"}, {6, "NC05"}, {15, "H"}, {16, "40"}}};
const std::vector<std::map<int, std::string>> kVarios = {{{1, "1"},
                                                          {2, "1"},
                                                          {3, "77"},
                                                          {4, "FC"},
                                                          {5, "01"},
                                                          {6, "A"},
                                                          {7, "3"},
                                                          {8, "456"},
                                                          {9, "01/03/2021"},
                                                          {11, "1"},
                                                          {13, "H"},
                                                          {14, "1"},
                                                          {16, "500"},
                                                          {19, "1"},
                                                          {20, "500"},
                                                          {21, "500"}}};

class OrdenPagoDesdeRegistros : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('FC', '01', 'Factura de Compra', 3), ('ND', '05', 'Nota de Débito', 4), ('NC', '05', 'Nota de "
            "Crédito', NULL)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50), (1, 'NUMERADOR_DEBCRE_CUENTAS', "
            "56)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('OP', 1, 'X', 47, 999999)");
        // Option 40: the lines carry their requests; the requests 2-9 (a row's) and 2-10 (paid on
        // account) payable.
        prueba::opcion(*admin, 1, 40, "1");
        pedidos();
        comprobanteTercero77();
        // The sundry payments' code; both codes of movement class 18.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "OP"},
                      {"TCC_CODIGO", "VA"},
                      {"TCC_DENOMINACION", "Orden de Pago Varios"},
                      {"TCC_DOCCONTABLE", "ORDPA"}});
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 18 WHERE TCC_TIPO = 'OP'");
        s().GLO_UsuarioBloqueo = "ANA";
    }
    void pedidos() {
        for (std::int32_t numero : {9, 10})
            caratula(2, numero, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}});
    }
    // A request's state and the order that paid it: "state branch carátula".
    std::string pedido(std::int32_t numero) {
        db::RecordSet r = admin->query(
            "SELECT CAR_IMPUTCTACTE, CAR_SUCURSALPAGO, CAR_CARATULAPAGO FROM IECARATULAS WHERE CAR_SUCURSAL "
            "= 2 AND CAR_CARATULA = ?",
            {Value(numero)});
        std::string t;
        for (int i = 0; i < r.fieldCount(); ++i)
            t += (i ? " " : "") + (r.field(i).isNull() ? "-" : r.field(i).toText());
        return t;
    }

    // The rows into a grid; a date as the grid takes a stored one.
    static void celdas(IEMFRMOrdenesPago& f, ui::Grid& g, int subArea, int columnaFecha,
                       const std::vector<std::map<int, std::string>>& filas) {
        g.setMaxRows(static_cast<int>(filas.size()) + 1);
        for (int i = 0; i < static_cast<int>(filas.size()); ++i)
            for (const auto& [c, v] : filas[static_cast<std::size_t>(i)]) {
                if (c != columnaFecha) {
                    g.setValue(i + 1, c, v);
                    continue;
                }
                std::string fecha = v.substr(6, 4) + v.substr(3, 2) + v.substr(0, 2);
                forms::AsignarCelda(f, g, f.Tabla(subArea), i + 1, c, true, "AAAAMMDD", fecha);
            }
    }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // The order typed into the form: to the supplier 1-1004 (or to sundry vouchers), on 05/03/2021, with
    // the rows above; the steps not fed by records yet write nothing, in both saves alike.
    static void tipear(IEMFRMOrdenesPago& f, long pagoA, bool conCtaCte = true) {
        encabezado(f, pagoA);
        if (pagoA == po::pagoa::Varios) {
            celdas(f, f.SsprVarios_, po::subarea::Varios, 9, kVarios);
        } else {
            f.CodigoUenPopASaldo_ = 2;
            f.NumeroCaratulaPopASaldo_ = 10;
            if (conCtaCte) celdas(f, f.SsprCtaCte_, po::subarea::CtaCte, 13, kCtaCte);
            celdas(f, f.SsprDCCtaCte, po::subarea::DCCtaCte, 0, kDCCtaCte);
        }
        po::EscritoresOrdenPago& w = f.Escritores;
        for (std::function<void()>* e :
             {&w.GenerarNroCheques, &w.SsprDCContabilidad_GrabarDetalle, &w.SsprRetenciones_GrabarDetalle,
              &w.SsprValores_GrabarDetalle, &w.ActCtasCtes, &w.ActPagosVarios, &w.GrabarAsiento})
            *e = [] {};
    }
    // The header typed, the tabs open.
    static void encabezado(IEMFRMOrdenesPago& f, long pagoA) {
        // Every tab the payee kind takes open, as the menu opens the order.
        f.imput_cuentas = 7;
        f.imput_varios = 8;
        elegir(f.McboPagoa, pagoA);
        f.McboPagoa.setFocus();
        f.ftxtprimerfoco.setFocus();
        f.FintUenOrdenPago.setValue("1");
        f.FmskFechaIngreso.setText(kFecha);
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FtxtNombreCuenta.setText("Transportes del Litoral S.A.");
        f.FtxtReferencia.setText("Fletes de marzo");
        f.FdblTotalesValoresNeto.setValue("-1260");
        f.FdblTotalesRetencionesNeto.setValue("-40");
        f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
    }

    // The same order's records, built here.
    static GrillaGrabacion grilla(const std::vector<std::map<int, std::string>>& filas, int columnas) {
        GrillaGrabacion g{true, {}};
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            FilaGrabacion f{i + 1, std::vector<std::string>(static_cast<std::size_t>(columnas) + 1)};
            for (const auto& [c, v] : filas[static_cast<std::size_t>(i)])
                f.celdas[static_cast<std::size_t>(c)] = v;
            g.filas.push_back(std::move(f));
        }
        return g;
    }
    static CabeceraCaratula cabecera(long pagoA) {
        CabeceraCaratula c;
        c.caratula[3] = Value(kFecha);
        c.caratula[4] = Value("2");
        c.caratula[5] = Value("5");
        c.caratula[6] = Value("1");
        c.caratula[7] = Value("18");
        c.caratula[9] = Value("OP");
        c.caratula[10] = Value(pagoA == po::pagoa::Varios ? "VA" : "PR");
        c.caratula[11] = Value("3");
        c.caratula[12] = Value("02/12/2024");
        c.caratula[13] = Value("PC-ANA");
        c.caratula[14] = Value("01/01/1900");
        c.caratula[15] = Value("ORDPA");
        if (pagoA != po::pagoa::Varios) {
            c.caratula[19] = Value("000010000001004");
            c.caratula[29] = Value("3");
        }
        c.caratula[20] = Value("Transportes del Litoral S.A.");
        c.caratula[22] = Value("0");
        c.caratula[27] = Value("Fletes de marzo");
        c.caratula[31] = Value("1");
        c.caratula[32] = Value("1");
        for (int p : {33, 34, 35}) c.caratula[static_cast<std::size_t>(p)] = Value("1300");
        c.caratula[36] = Value("1");
        c.caratula[37] = Value(pagoA == po::pagoa::Varios ? "1" : "2");
        c.caratula[39] = Value("1");
        c.caratula[40] = c.caratula[41] = Value("0");
        if (pagoA != po::pagoa::Varios) {
            c.caratula[40] = Value(std::int16_t{2});
            c.caratula[41] = Value(std::int32_t{10});
        }
        c.lst = {"1", "1004", "Transportes del Litoral S.A.",
                 "",  "0",    "0",
                 "",  "",     pagoA == po::pagoa::Varios ? "PAGO A VARIOS" : "PAGO A CUENTAS"};
        if (pagoA == po::pagoa::Varios) {
            // A sundry payee: no account on the copy, the IVA condition the payee kind defaults to.
            c.caratula[23] = Value("2");
            c.lst[0] = c.lst[1] = "0";
            c.lst[7] = "2   - MONOTRIBUTO         ";
        }
        return c;
    }
    static OrdenPagoAGrabar registros(long pagoA) {
        OrdenPagoAGrabar o;
        o.sucursal = 1;
        o.pagoA = pagoA;
        o.cabecera = cabecera(pagoA);
        o.comprobante = {Value("OP"), Value(pagoA == po::pagoa::Varios ? "VA" : "PR")};
        o.uen = 1;
        o.fecha = kFecha;
        o.agrupacion = "";
        o.vinculos = {1, 1004, Value("OP"), o.comprobante.codigo, kFecha, {}};
        if (pagoA != po::pagoa::Varios) {
            o.uenPopASaldo = 2;
            o.caratulaPopASaldo = 10;
        }
        o.ctaCte.disponible = o.dcCtaCte.disponible = true;
        if (pagoA == po::pagoa::Varios) {
            o.varios = grilla(kVarios, po::colvarios::Cantidad);
        } else {
            o.ctaCte = grilla(kCtaCte, po::colctacte::Cantidad);
            o.dcCtaCte = grilla(kDCCtaCte, po::coldcctacte::Cantidad);
        }
        // The posting of the payee kind writes nothing here either, as in the form's save above.
        o.escritores.ActCtasCtes = [] {};
        o.escritores.ActPagosVarios = [] {};
        return o;
    }

    // Every row of `tabla` outside the fixture's own carátulas, each column as "NAME=value", in key order;
    // the audit row's moment is the one column compared by its rule (a moment of the save, not equal).
    std::vector<std::string> filasDe(const std::string& sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) {
            std::string t;
            for (int i = 0; i < r.fieldCount(); ++i) {
                std::string nombre = r.column(i).name;
                for (char& ch : nombre) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                const std::string valor = r.field(i).isNull() ? std::string("-") : r.field(i).toText();
                if (nombre == "AUD_FECHA" || nombre == "AUD_HORA" || nombre == "AUD_FECHAHORA")
                    t += nombre + (r.field(i).isNull() ? "=-" : "=set") + " ";
                else
                    t += nombre + "=" + valor + " ";
            }
            v.push_back(t);
        }
        return v;
    }
    std::map<std::string, std::vector<std::string>> huella() {
        return {
            {"IECARATULAS", filasDe("SELECT * FROM IECARATULAS WHERE CAR_CARATULA NOT IN (50) ORDER BY "
                                    "CAR_SUCURSAL, CAR_CARATULA")},
            {"IECARATULASCAMBIOS", filasDe("SELECT * FROM IECARATULASCAMBIOS ORDER BY 1, 2, 3")},
            {"LST_CARATULAS", filasDe("SELECT * FROM LST_CARATULAS ORDER BY 1, 2")},
            {"IECARATULASIMPDET", filasDe("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA <> 50 ORDER BY "
                                          "IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA")},
            {"LST_CARATULASIMPDET", filasDe("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_SUCURSAL, "
                                            "IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA")},
            {"IESUCURSALESNUM", filasDe("SELECT * FROM IESUCURSALESNUM ORDER BY SUN_CODIGO, SUN_NUMERADOR")},
            {"IETCOMPROBSUC", filasDe("SELECT * FROM IETCOMPROBSUC ORDER BY 1, 2")},
            {"AUDITORIA", filasDe("SELECT * FROM AUDITORIA ORDER BY AUD_INFORMACION")},
        };
    }
    // The company back where the form's save found it: its rows gone, the numerators and the request
    // as they were.
    void deshacer() {
        for (const char* t : {"IECARATULASCAMBIOS", "LST_CARATULAS", "LST_CARATULASIMPDET", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("DELETE FROM IECARATULASIMPDET WHERE IMD_CARATULA <> 50");
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_CARATULA NOT IN (50, 9, 10)");
        admin->execute("DELETE FROM IESUCURSALESNUM");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50), (1, 'NUMERADOR_DEBCRE_CUENTAS', "
            "56)");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 47");
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_SUCURSAL = 2 AND CAR_CARATULA IN (9, 10)");
        pedidos();
    }
    static std::int32_t numeroError(const FallaPasoCaratula& f) {
        if (!f.error) return -1;
        try {
            std::rethrow_exception(f.error);
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        } catch (...) {
        }
        return -2;
    }
};

// To accounts and to sundry vouchers: the form's save and the records' post the same rows, the notes'
// numbers shown in the D/C grid's first column in both.
TEST_P(OrdenPagoDesdeRegistros, TheRecordsPostTheRowsTheFormPosts) {
    for (long pagoA : {po::pagoa::CtaCteProveedores, po::pagoa::Varios}) {
        SCOPED_TRACE(pagoA);
        const auto antes = huella();
        std::vector<std::string> notasForm;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            tipear(f, pagoA);
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
            for (int fila = 1; fila <= 2; ++fila) notasForm.push_back(f.SsprDCCtaCte.value(fila, 1));
            f.clickControl(f.SCMDSalir);
        });
        const auto porForm = huella();
        ASSERT_NE(porForm, antes) << "the form's save wrote its rows";
        deshacer();
        ASSERT_EQ(huella(), antes);

        OrdenPagoAGrabar o = registros(pagoA);
        std::vector<std::string> notas(2);
        o.notaNumerada = [&](int fila, const std::string& n) {
            notas[static_cast<std::size_t>(fila - 1)] = n;
        };
        NumerosCaratula n;
        std::uint8_t estado = 0;
        ASSERT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
        EXPECT_EQ(n.caratula, 152);
        const auto porRegistros = huella();
        for (const auto& [tabla, filas] : porForm) {
            SCOPED_TRACE(tabla);
            const std::vector<std::string>& otras = porRegistros.at(tabla);
            EXPECT_EQ(filas.size(), otras.size());
            for (std::size_t i = 0; i < std::min(filas.size(), otras.size()); ++i)
                EXPECT_EQ(filas[i], otras[i]) << "row " << i + 1;
        }
        // What the records' save stored: every line under the order's carátula (not its number 47),
        // the row's request and the one paid on account taken by it.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 152"),
                  pagoA == po::pagoa::Varios ? 1 : 4);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA NOT IN (50, 152)"), 0);
        if (pagoA == po::pagoa::CtaCteProveedores) {
            EXPECT_EQ(notasForm, (std::vector<std::string>{"57", "58"}));
            EXPECT_EQ(notas, notasForm);
            EXPECT_EQ(pedido(9), "5 1 152");
            EXPECT_EQ(pedido(10), "5 1 152");
        }
        deshacer();
    }
}

// A step fed by records that fails, or a header the form could not read, rolls every table and
// numerator back and names its step, the one whose box the form shows first; the form shows that box
// and the save's for the same failure.
TEST_P(OrdenPagoDesdeRegistros, AFailingStepFromRecordsRollsEverythingBack) {
    struct Caso {
        const char* nombre;
        long pagoA;
        bool soloDC;
        const char* procedimiento;  // "": the header could not be read, or the entry refused
        const char* paso;
        bool conAsiento;  // an entry the engine refuses: this company has no model for it
    };
    for (const Caso& c : {Caso{"header", 1, false, "", "IEMFRMOrdenesPago_GrabarMaestro", false},
                          Caso{"current account", 1, false, "Alta_DetalleImputacionCaratulaPop",
                               "IEMFRMOrdenesPago_SsprCtaCte_GrabarDetalle", false},
                          Caso{"D/C", 1, true, "Alta_DetalleImputacionCaratulaPop",
                               "IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle", false},
                          Caso{"sundry", 6, false, "Alta_DetalleImputacionCaratulaPop",
                               "IEMFRMOrdenesPago_SsprVarios_GrabarDetalle", false},
                          Caso{"request", 1, false, "Modi_CaratulasEstado",
                               "IEMFRMOrdenesPago_SsprCtaCte_GrabarDetalle", false},
                          Caso{"entry", 1, false, "", "IEMFRMOrdenesPago_GrabarAsiento", true}}) {
        SCOPED_TRACE(c.nombre);
        const auto antes = huella();
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        if (*c.procedimiento) s().Catalogo = catalogo.get();
        OrdenPagoAGrabar o = registros(c.pagoA);
        if (c.soloDC) o.ctaCte.filas.clear();
        if (c.conAsiento) {
            o.asiento = po::AsientoOrdenPago{};
            o.asiento->asiento.sucursal = 1;
            o.asiento->titulo = "PAGO A CUENTAS";
        } else if (!*c.procedimiento) {
            o.errorCabecera = std::make_exception_ptr(config::ErrorEjecucion(11, "División por cero"));
        }
        NumerosCaratula n;
        std::uint8_t estado = 0;
        FallaPasoCaratula f;
        try {
            po::GrabarOrdenPago(s(), o, n, estado);
            ADD_FAILURE() << "saved";
        } catch (const FallaPasoCaratula& e) {
            f = e;
        }
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(f.paso, c.paso);
        if (!c.conAsiento) {
            EXPECT_EQ(numeroError(f), *c.procedimiento ? 547 : 11);
        }
        EXPECT_EQ(huella(), antes);
        if (*c.procedimiento) {
            // The same failure through the form: the step's box, then the save's.
            abrir(1, [&](IEMFRMOrdenesPago& form) {
                tipear(form, c.pagoA, !c.soloDC);
                host().expectMessage(std::string(c.paso) + "_Numero: 547", ui::MsgResult::OK,
                                     "Mensaje de Error");
                host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: 547", ui::MsgResult::OK,
                                     "Mensaje de Error");
                EXPECT_EQ(form.GrabarForm(), ResultadoGrabacion::Fallido);
                form.clickControl(form.SCMDSalir);
            });
            EXPECT_EQ(host().pendingAnswers(), 0u);
            EXPECT_EQ(huella(), antes);
        }
        s().Catalogo = propio;
    }
}

// The sundry payments written from the records: the voucher 1-77's instalment paid through the current
// account as the form's save pays it (the applied payment, the paid total), taken back by the deletion
// from its records, and a refused payment rolls the whole order back under the sundry payments' step,
// the box the form shows first.
TEST_P(OrdenPagoDesdeRegistros,
       TheSundryPaymentsOfTheRecordsPostWhatTheFormPostsAndTheDeletionTakesThemBack) {
    const db::Value& entidad = treasury::ParametroIE(s(), "PAR_ENT_VARIOS");
    const auto tipoEntidad = static_cast<std::int16_t>(entidad.isNull() ? 0 : entidad.toInt32Or(0));
    const auto deuda = [&] {
        admin->execute("DELETE FROM IECTASCTES");
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", tipoEntidad},
                      {"DEU_CODIGOUEN", std::int16_t{0}},
                      {"DEU_CODIGOMAE", std::int32_t{0}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "01"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{77}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2021, 3, 1)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2021, 4, 1)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{1}},
                      {"DEU_CAMBIO", tesoreriatest::pesos("1")},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos("500")},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos("500")},
                      {"DEU_IMPORTEPAGADO", tesoreriatest::pesos("0")},
                      {"DEU_CANCELADA", std::int16_t{0}}});
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM IECTASCTESDC");
    };
    const auto filas = [&] {
        std::vector<std::string> t =
            prueba::FilasDeTablas(*admin, {"IECTASCTES", "IECTASCTESPG", "IECTASCTESDC"});
        for (const auto& [tabla, v] : huella()) t.insert(t.end(), v.begin(), v.end());
        return t;
    };
    deuda();
    const std::vector<std::string> antes = filas();
    // What the deletion gives back (the row's own mark of its last change aside).
    const auto ctaCte = [&] {
        return prueba::FilasEscritas(*admin,
                                     {"SELECT DEU_CUOTA, DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES",
                                      "SELECT * FROM IECTASCTESPG", "SELECT * FROM IECTASCTESDC"});
    };
    const std::vector<std::string> ctaCteAntes = ctaCte();
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        tipear(f, po::pagoa::Varios);
        f.Escritores.ActPagosVarios = nullptr;
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
        f.clickControl(f.SCMDSalir);
    });
    const std::vector<std::string> porForm = filas();
    ASSERT_NE(porForm, antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1) << "the form's save paid the instalment";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CANCELADA = 1"), 1);
    deshacer();
    deuda();
    ASSERT_EQ(filas(), antes);

    const auto orden = [&] {
        OrdenPagoAGrabar o = registros(po::pagoa::Varios);
        o.escritores.ActPagosVarios = nullptr;
        documents::CuotaImputada c;
        c.clave.TipoEntidad = tipoEntidad;
        c.clave.CodigoCtaCte = 1;
        c.clave.TipoConcepto = "FC";
        c.clave.Concepto = "01";
        c.clave.Letra = "A";
        c.clave.PuntoVenta = 1;
        c.clave.Numero = 77;
        c.clave.Fecha = "01/03/2021";
        c.clave.Cuota = 1;
        c.afectacion = "H";
        c.moneda = 1;
        c.deuda = c.pagoLocal = tesoreriatest::pesos("500");
        c.cambioOrigen = c.cambio = tesoreriatest::pesos("1");
        o.pagosVarios = {c};
        return o;
    };
    OrdenPagoAGrabar o = orden();
    NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
    const std::vector<std::string> porRegistros = filas();
    EXPECT_EQ(porRegistros.size(), porForm.size());
    for (std::size_t i = 0; i < std::min(porForm.size(), porRegistros.size()); ++i)
        EXPECT_EQ(porRegistros[i], porForm[i]) << "row " << i + 1;

    // Deleted from the records read of it: the instalment's payment taken back, the request its row came
    // from (1-1, the lowest branch and number there are) payable again.
    caratula(1, 1, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{5}}});
    po::OrdenPagoABorrar b;
    b.sucursal = 1;
    b.caratula = n.caratula;
    b.ordenPago = n.externo;
    b.comprobante = o.comprobante;
    b.fecha = kFecha;
    b.pagosVarios = {{o.pagosVarios[0].clave, 1, 1}};
    ASSERT_NE(ctaCte(), ctaCteAntes);
    ASSERT_TRUE(po::BorrarOrdenPago(s(), b, estado));
    EXPECT_EQ(ctaCte(), ctaCteAntes);
    EXPECT_EQ(
        admin->scalar("SELECT CAR_IMPUTCTACTE FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 1")
            .toInt32(),
        3);
    deshacer();
    deuda();

    prueba::CatalogoConFalla catalogo("Alta_PagoAplicadoCtaCte", 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    o = orden();
    FallaPasoCaratula f;
    try {
        po::GrabarOrdenPago(s(), o, n, estado);
        ADD_FAILURE() << "saved";
    } catch (const FallaPasoCaratula& e) {
        f = e;
    }
    EXPECT_EQ(f.paso, "IEMFRMOrdenesPago_ActPagosVarios");
    EXPECT_EQ(numeroError(f), 547);
    EXPECT_EQ(filas(), antes);
    abrir(1, [&](IEMFRMOrdenesPago& form) {
        tipear(form, po::pagoa::Varios);
        form.Escritores.ActPagosVarios = nullptr;
        host().expectMessage("IEMFRMOrdenesPago_ActPagosVarios_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        EXPECT_EQ(form.GrabarForm(), ResultadoGrabacion::Fallido);
        form.clickControl(form.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas(), antes);
    s().Catalogo = propio;
}

// An order to the supplier 1-1004 paying the FC A 2-1535 (300) with an own cheque of 200 of bank 7's
// account 123/1 (numbered from its chequebook inside the save), a gross-income withholding of 50 and a
// ledger line of 50 on the concept 01-25, under a model of "ORDPA": the rows of its withholding line and
// register, its value line with the cheque's register and bank movement, its ledger line and journal
// entry besides the ones above. The current-account posting writes nothing in either save here.
class OrdenPagoCompletaDesdeRegistros : public OrdenPagoDesdeRegistros {
  protected:
    void SetUp() override {
        OrdenPagoDesdeRegistros::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia')");
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "123/1"},
                      {"BCT_DENOMINACION", "Cuenta corriente"},
                      {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                      {"BCT_CAUT_FORMATO", std::int16_t{12}},
                      {"BCT_CUENTAFISICA", "CTA-BANCO"}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('FC', '12', 'CHEQUERA', NULL), ('MB', 'CHPRO', 'Cheque propio', 7)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 40)");
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 1, 25, 'Fletes pagados')");
        admin->execute(
            "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
            "CCC_PORCENTAJE) VALUES (1, 1, 25, 'CTA-FLETES', 100)");
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0 WHERE CTD_DOCCONTABLE = "
            "'ORDPA'");
        std::int16_t secuencia = 0;
        for (const char* clave : {"VALORES", "CUENTA_CORRIENTE", "CONTABILIDAD", "RETENCION_B4396"}) {
            ++secuencia;
            for (const char* columna : {"D", "H"})
                prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                             {{"CTM_SUCURSAL", std::int16_t{1}},
                              {"CTM_CODIGO", "ORDPA"},
                              {"CTM_COLUMNA", columna},
                              {"CTM_NROSECUENCIA", secuencia},
                              {"CTM_CLAVELOGICA", clave},
                              {"CTM_TIPOENTRADA", std::int16_t{0}},
                              {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                              {"CTM_CONCONTABLE", std::int32_t{0}},
                              {"CTM_CUENTAFISICA", std::string("CTA-") + clave}});
        }
        libros();
    }
    // The chequebook 12 of the account 123/1 (next 200) and the certificates' book "RB" (next 10), as
    // deshacer leaves them too.
    void libros() {
        admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO IN ('FC', 'RB')");
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", "0"},
                      {"TCO_DESCRIPCION", "CHEQUERA"},
                      {"TCO_NUMEROIMPRESO", std::int32_t{199}},
                      {"TCO_NUMEROINICIO", std::int32_t{200}},
                      {"TCO_NUMEROFINAL", std::int32_t{249}}});
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('RB', 1, 'X', 10, 999999)");
    }
    // The tables the order's save writes, every row of each.
    std::vector<std::string> escritas() {
        return prueba::FilasDeTablas(
            *admin, {"IECARATULAS", "IECARATULASCAMBIOS", "LST_CARATULAS", "IECARATULASIMPDET",
                     "LST_CARATULASIMPDET", "IECARATULASVAL", "LST_CARATULASVAL", "IETIPOSENTRETEN",
                     "IEDOCUMENTOS", "IEBANCOSCTACTE", "IECTBASIENTO", "IECTBASIENTODET", "IESUCURSALESNUM",
                     "IETCOMPROBSUC", "IEBLOQUEOS", "AUDITORIA"});
    }
    void deshacerCompleta() {
        deshacer();
        for (const char* t : {"IECARATULASVAL", "LST_CARATULASVAL", "IETIPOSENTRETEN", "IEDOCUMENTOS",
                              "IEBANCOSCTACTE", "IECTBASIENTO", "IECTBASIENTODET"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 40)");
        libros();
    }

    // The rows of the grids.
    static const std::map<int, std::string>& factura() { return kCtaCte[1]; }
    static std::map<int, std::string> cheque() {
        return {{1, "2"},
                {6, "7"},
                {7, "123/1"},
                {12, "0"},
                {13, "1"},
                {14, "0"},
                {16, "Transportes"},
                {21, "1"},
                {22, "200"},
                {23, "1"},
                {24, "Nor. - Pro. - GALICIA -  - Cta: 123/1"},
                {25, "200"}};
    }
    static std::map<int, std::string> retencion() {
        return {{1, "0"}, {2, "RB"}, {3, "B4396"}, {4, "1 - IIBB"}, {5, "1000"}, {6, "50"},
                {7, "5"}, {11, "1"}, {12, "1000"}, {13, "50"},      {15, "0"}};
    }
    static std::map<int, std::string> contable() {
        return {{1, "0125"}, {7, "Fletes pagados"}, {17, "H"}, {21, "50"}};
    }
    static void enGrilla(ui::Grid& g, const std::map<int, std::string>& fila) {
        g.setMaxRows(2);
        for (const auto& [c, v] : fila) g.setValue(1, c, v);
    }
    static std::string celda(const std::map<int, std::string>& fila, int columna) {
        const auto i = fila.find(columna);
        return i == fila.end() ? std::string() : i->second;
    }

    // The order typed into the form.
    static void tipearCompleta(IEMFRMOrdenesPago& f) {
        encabezado(f, po::pagoa::CtaCteProveedores);
        f.FdblTotalesValoresNeto.setValue("-200");
        f.FdblTotalesRetencionesNeto.setValue("-50");
        f.FdblTotalesDCContabilidadNeto.setValue("-50");
        celdas(f, f.SsprCtaCte_, po::subarea::CtaCte, 13, {factura()});
        enGrilla(f.SsprValores, cheque());
        enGrilla(f.SsprRetenciones, retencion());
        enGrilla(f.SsprDCContabilidad, contable());
        f.Escritores.ActCtasCtes = [] {};
    }
    // The same order's records, built here.
    static OrdenPagoAGrabar registrosCompleta() {
        OrdenPagoAGrabar o = registros(po::pagoa::CtaCteProveedores);
        // No request paid on account here.
        o.uenPopASaldo = 0;
        o.caratulaPopASaldo = 0;
        o.cabecera.caratula[40] = o.cabecera.caratula[41] = Value("0");
        // The header's totals are the values' and the withholdings'; the model keeps a sub-journal.
        for (int p : {33, 34, 35}) o.cabecera.caratula[static_cast<std::size_t>(p)] = Value("250");
        o.cabecera.caratula[17] = Value(std::int16_t{1});
        o.ctaCte = grilla({factura()}, po::colctacte::Cantidad);
        o.dcCtaCte = grilla({}, po::coldcctacte::Cantidad);

        documents::FilaValor valor;
        for (const auto& [c, v] : cheque()) valor.celdas[static_cast<std::size_t>(c)] = v;
        o.valores = {valor};
        o.chequesSinNumero = true;
        o.textoUen = "1";
        o.referenciaValores = "Transportes del Litoral S.A.";

        po::ContableOrdenPago linea;
        linea.fila.celdas.celdas.assign(static_cast<std::size_t>(documents::col::Cantidad) + 1, "");
        for (const auto& [c, v] : contable()) linea.fila.celdas.celdas[static_cast<std::size_t>(c)] = v;
        linea.fila.moneda = {"1", true, "1"};
        linea.imputacion = {true, "000010000000025", "Fletes pagados", "1.25"};
        o.contables.disponible = true;
        o.contables.filas = {linea};

        const std::map<int, std::string> r = retencion();
        const auto rc = [&](int c) { return celda(r, c); };
        o.retenciones.disponible = true;
        o.retenciones.filas = {po::RetencionOrdenPagoFila(
            1, {rc(2), rc(3), rc(4), rc(5), rc(6), rc(7), rc(8), rc(11), rc(12), rc(13)}, true)};
        o.retenciones.fecha = kFecha;
        documents::RetencionMensualAGrabar& m = o.retenciones.sujeto;
        m.paso = "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle";
        m.sucursal = 1;
        m.uen = "1";
        m.tipoEntidad = Value("1");
        m.codigoUen = "1";
        m.codigoMae = "1004";
        m.fecha = kFecha;
        m.razon = "Transportes del Litoral S.A.";
        m.domicilio = " () ";
        m.referencia = "Fletes de marzo";
        m.tipoConCtaCte = Value("OP");
        m.conceptoCtaCte = Value("PR");
        m.numeroCero = true;

        po::AsientoOrdenPago a;
        a.titulo = "PAGO A CUENTAS";
        a.detalle = "Transportes del Litoral S.A.-Fletes de marzo";
        documents::AsientoCaratula& e = a.asiento;
        e.sucursal = 1;
        e.fecha = db::DateTime::date(2021, 3, 5);
        e.codigo = {1, "OP", "PR", "ORDPA", 18, "3"};
        e.codigoEntidad = "01001004";
        e.moneda = 1;
        e.cambio = tesoreriatest::pesos("1");
        e.egreso = true;
        e.caja = 3;
        documents::ValorAsiento v;
        v.fila = 1;
        v.clase = 2;
        v.moneda = 1;
        v.emisor = 7;
        v.cuentaBancaria = "123/1";
        v.origenDoc = 1;
        v.totalMoneda = v.totalLocal = tesoreriatest::pesos("200");
        v.cambio = tesoreriatest::pesos("1");
        e.valores = {v};
        e.ctaCte = {documents::LeerCuotaAsiento(
            [](int c, const char*) { return celda(factura(), c); },
            {po::colctacte::DH, po::colctacte::Moneda, po::colctacte::Cambio, po::colctacte::Pago, 38, 40})};
        e.codigoCtaCteAnticipo = 3;
        e.dcContabilidad = {documents::LeerContableAsiento([](int c) { return celda(contable(), c); })};
        e.retenciones = {{"B4396", tesoreriatest::pesos("50")}};
        o.asiento = a;
        return o;
    }
};

// The same order saved through its form and from its records writes the same rows in every table,
// each save drawing the same numbers from the same start (carátula, entry, order, certificate, cheque).
TEST_P(OrdenPagoCompletaDesdeRegistros,
       TheRecordsOfAnOrderWithAWithholdingValuesAndALedgerLinePostTheRowsTheFormPosts) {
    const std::vector<std::string> antes = escritas();
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        tipearCompleta(f);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
        EXPECT_EQ(f.SsprValores.value(1, 5), "200");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    const std::vector<std::string> porForm = escritas();
    // Each table the form's save writes holds rows: none is compared empty.
    for (const char* tabla : {"IECARATULASVAL", "LST_CARATULASVAL", "IETIPOSENTRETEN", "IEDOCUMENTOS",
                              "IEBANCOSCTACTE", "IECTBASIENTO", "IECTBASIENTODET"})
        EXPECT_TRUE(std::any_of(porForm.begin(), porForm.end(), [&](const std::string& f) {
            return f.rfind(std::string("SELECT * FROM ") + tabla + ":", 0) == 0;
        })) << tabla;
    deshacerCompleta();
    ASSERT_EQ(escritas(), antes);

    OrdenPagoAGrabar o = registrosCompleta();
    std::vector<std::string> numerados;
    o.chequeNumerado = [&](int fila, const std::string& numero, const std::string&) {
        numerados.push_back(std::to_string(fila) + "=" + numero);
    };
    NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
    EXPECT_EQ(numerados, (std::vector<std::string>{"1=200"}));
    const std::vector<std::string> porRegistros = escritas();
    EXPECT_EQ(porRegistros.size(), porForm.size());
    for (std::size_t i = 0; i < std::min(porForm.size(), porRegistros.size()); ++i)
        EXPECT_EQ(porRegistros[i], porForm[i]) << "row " << i + 1;
}

ORV_ON_BOTH_ENGINES(OrdenPagoDesdeRegistros);
ORV_ON_BOTH_ENGINES(OrdenPagoCompletaDesdeRegistros);

}  // namespace
