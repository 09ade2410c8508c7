// A payment order saved from records a test builds, with no form, against the same order typed into the
// form and saved with "Grabar" on the same starting data: the rows of every table the record-fed steps
// write compared one by one (header, its rate and copy, the current-account, D/C and sundry lines and
// their copies, the request the order takes, the numerators, the audit row); and a step failing from
// records rolls the whole save back under the step the form's box names. On both engines.
#include "data/config/ErrorEjecucion.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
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
        // Option 40: the lines carry their requests; the request 2-9 payable.
        prueba::opcion(*admin, 1, 40, "1");
        caratula(2, 9, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}});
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
        if (pagoA == po::pagoa::Varios) {
            celdas(f, f.SsprVarios_, po::subarea::Varios, 9, kVarios);
        } else {
            if (conCtaCte) celdas(f, f.SsprCtaCte_, po::subarea::CtaCte, 13, kCtaCte);
            celdas(f, f.SsprDCCtaCte, po::subarea::DCCtaCte, 0, kDCCtaCte);
        }
        po::EscritoresOrdenPago& w = f.Escritores;
        for (std::function<void()>* e :
             {&w.GenerarNroCheques, &w.SsprDCContabilidad_GrabarDetalle, &w.SsprRetenciones_GrabarDetalle,
              &w.SsprValores_GrabarDetalle, &w.ActCtasCtes, &w.ActPagosVarios, &w.GrabarAsiento})
            *e = [] {};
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
        o.ctaCte.disponible = o.dcCtaCte.disponible = true;
        if (pagoA == po::pagoa::Varios) {
            o.varios = grilla(kVarios, po::colvarios::Cantidad);
        } else {
            o.ctaCte = grilla(kCtaCte, po::colctacte::Cantidad);
            o.dcCtaCte = grilla(kDCCtaCte, po::coldcctacte::Cantidad);
        }
        // The current-account posting writes nothing here either, as in the form's save above.
        o.escritores.ActCtasCtes = [] {};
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
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_CARATULA NOT IN (50, 9)");
        admin->execute("DELETE FROM IESUCURSALESNUM");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50), (1, 'NUMERADOR_DEBCRE_CUENTAS', "
            "56)");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 47");
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_SUCURSAL = 2 AND CAR_CARATULA = 9");
        caratula(2, 9, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}});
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
        if (pagoA == po::pagoa::CtaCteProveedores) {
            EXPECT_EQ(notasForm, (std::vector<std::string>{"57", "58"}));
            EXPECT_EQ(notas, notasForm);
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

ORV_ON_BOTH_ENGINES(OrdenPagoDesdeRegistros);

}  // namespace
