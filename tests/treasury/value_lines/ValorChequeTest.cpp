// The cheque dialog on the value-dialog frame, opened by name as a values grid opens it: the new and
// existing cheques each scheme lets a line carry, the cash-desk rule, the field checks (number, dates,
// CUIT, the own account's class and currency), the duplicate line, the record lock between stations
// and what Grabar writes into the line.
#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheques/IEMFRMCheques.h"
#include "treasury/library/value_lines/MFRMValorCheque.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::MFRMValorCheque;

const char* const kFechaInvalida = "Fecha Invalida";
const char* const kExiste = "El Cheque/Cupon ya existe";
const char* const kNumeroObligatorio = "\r\nEl dato NUMERO DE CHEQUE/CUPON es obligatorio.";

// A document with a values grid in the common layout.
class DocumentoPrueba : public forms::Formulario {
  public:
    explicit DocumentoPrueba(ui::Host& host) : forms::Formulario(host, "DocumentoPrueba") {
        SsprValores.setMaxCols(27);
        SsprValores.setMaxRows(3);
    }
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Grid& SsprValores = addTo<ui::Grid>(SfrmFondo, "SsprValores");
};

// One station at the document: its library and the document's window.
struct Puesto {
    prueba::Estacion* estacion = nullptr;
    std::unique_ptr<prueba::Estacion> propia;
    std::unique_ptr<forms::Libreria> lib;
    std::unique_ptr<DocumentoPrueba> documento;
    data::Session& s() { return **estacion; }
    prueba::HostEstacion& host() { return estacion->host; }
};

// What a caller grid passes: the receipt's incoming grid (scheme 1), a value transfer's (2) or the
// payment order's outgoing grid (3).
struct Llamada {
    std::uint8_t esquema = 1;
    std::uint8_t direccion = 1;
    std::uint8_t clase = 2;
    std::uint8_t accion = 2;
    std::string tarea = "Ingreso de Recibo";
    std::string entregado;
    std::string fecha = "20241201";
};

class ValorCheque : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0), "
            "(2, 'Dólares', 0)");
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(2, 'Cheque', 'che'), (10, 'Cheque Electrónico', 'ech'), (11, 'Crédito', 'tcr'), "
            "(12, 'Débito', 'tde')");
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES "
            "(7, 'NAC', 'Banco de la Nación'), (11, 'GAL', 'Banco Galicia')");
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CLASECUENTA, "
            "BCT_DENOMINACION, BCT_MONEDA) VALUES (7, '100-1', 1, 'Cuenta en pesos', 1), "
            "(7, '200-2', 1, 'Cuenta en dólares', 2), (7, 'TC-1', 11, 'Tarjeta de crédito', 1)");
        admin->execute(
            "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CAJA) VALUES (1, 10, 3), (2, 20, 5)");
        cheque("5001", 0, 7, 1, 10);  // a third party's cheque in transit
        cheque("6001", 0, 1, 1, 10);  // in portfolio at branch 1, desk 3
        cheque("6002", 0, 1, 2, 20);  // in portfolio at branch 2, desk 5
        cheque("6003", 0, 2, 1, 10);  // deposited
        s().GLO_Subsistema = "Orvanel";
        treasury::RegistrarFormularios();
        ana_->s->GLO_NombrePC = "PC-ANA";
        puesto_.estacion = ana_.get();
        puesto_.lib = std::make_unique<forms::Libreria>(host());
        puesto_.documento = std::make_unique<DocumentoPrueba>(host());
        linea(1);
    }
    void TearDown() override {
        otros_.clear();
        puesto_.documento.reset();
        puesto_.lib.reset();
        BaseTesoreria::TearDown();
    }

    void cheque(const char* numero, std::int16_t origen, std::int16_t estado, std::int16_t sucursal,
                std::int32_t caratula) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", origen},
                      {"DOC_ESTADODOC", estado},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 20)},
                      {"DOC_FECHAVENC", db::DateTime::date(2024, 11, 20)},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", pesos("500")},
                      {"DOC_CUIT", "20123456786"},
                      {"DOC_ING_SUCURSAL", sucursal},
                      {"DOC_ING_CARATULA", caratula}});
    }

    // The session's line as a values grid leaves a new row of that direction.
    void linea(std::uint8_t direccion, std::uint8_t clase = 2, data::Session* sesion = nullptr) {
        data::LineaValor& l = (sesion ? *sesion : s()).LineaValor;
        treasury::LimpiarRegistroValor(l);
        l.VAL_VALORINGEGR = direccion;
        l.VAL_CLASEVALOR = clase;
    }

    // Opens the dialog by name from the station's document on row 2.
    void abrir(Puesto& p, const Llamada& c, const std::function<void(MFRMValorCheque&)>& usuario) {
        p.host().onModal("MFRMValorCheque", [&](ui::Form& f) { usuario(dynamic_cast<MFRMValorCheque&>(f)); });
        forms::Apertura a{p.s(), "MFRMValorCheque"};
        a.llamador = p.documento.get();
        a.propiedades = {{"Action", Value::byte(c.accion)},
                         {"primeractivacion", Value(true)},
                         {"FI_Fila", Value(std::int32_t{2})},
                         {"FI_SpreadValores", Value("SsprValores")},
                         {"FI_CodigoMoneda", Value(std::int16_t{1})},
                         {"FI_Cambio", Value(pesos("1"))},
                         {"FI_MonedaFija", Value(std::int16_t{0})},
                         {"FI_ClaseValor", Value::byte(c.clase)},
                         {"FI_EsquemaCheques", Value::byte(c.esquema)},
                         {"FI_BloqueoTarea", Value(c.tarea)},
                         {"FI_DefaultEntregado", Value(c.entregado)},
                         {"FI_DefaultCodigoPostal", Value(std::int32_t{0})},
                         {"FechaEmisionControl", Value(c.fecha)},
                         {"FI_Uen", Value(std::int32_t{1})},
                         {"FI_Caja", Value(std::int32_t{3})}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(p.host().pendingAnswers(), 0u);
    }
    void abrir(const Llamada& c, const std::function<void(MFRMValorCheque&)>& usuario) {
        abrir(puesto_, c, usuario);
    }
    Puesto& otro(const std::string& usuario, const std::string& maquina) {
        auto& p = otros_.emplace_back(std::make_unique<Puesto>());
        p->propia = estacion(usuario, maquina);
        p->estacion = p->propia.get();
        p->s().GLO_CodigoUEN = p->s().GLO_UenProceso = 1;
        p->s().GLO_Subsistema = "Orvanel";
        p->s().GLO_NombrePC = maquina;
        treasury::IECargarParametros(p->s());
        p->lib = std::make_unique<forms::Libreria>(p->host());
        p->documento = std::make_unique<DocumentoPrueba>(p->host());
        return *p;
    }

    // Types a value into a field and leaves it with Tab.
    static void tipear(MFRMValorCheque& d, ui::Edit& campo, const std::string& valor) {
        campo.setFocus();
        campo.setValue(valor);
        d.pressKey(9);
    }
    void validacion(const std::string& texto, prueba::HostEstacion* h = nullptr) {
        (h ? *h : host())
            .expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    // Bank 7 and the number typed, as the user enters a cheque.
    void chequeTipeado(MFRMValorCheque& d, const std::string& numero, const std::string& banco = "7") {
        tipear(d, d.FintBanco, banco);
        tipear(d, d.FtxtCheque, numero);
        // The bank cleared the cheque class: "Normal" chosen.
        d.McboClaseCheque.setListIndex(0);
    }
    // The line filled to save: class, dates, pesos (a new bank clears the currency), amount and the
    // delivered-by name.
    static void completar(MFRMValorCheque& d, const char* emision = "01/12/2024") {
        d.McboClaseCheque.setListIndex(0);
        d.FintMoneda.setValue("1");
        d.FmskFechaEmi.setValue(emision);
        d.FmskFechaVen.setValue(emision);
        d.FtxtEntregado.setValue("Cliente");
        tipear(d, d.FdblTotalMoneda, "250");
    }
    int bloqueos() { return contar("SELECT COUNT(*) FROM IEBLOQUEOS"); }

    Puesto puesto_;
    std::vector<std::unique_ptr<Puesto>> otros_;
};

TEST_P(ValorCheque, ANewChequeInAReceipt) {
    abrir({}, [&](MFRMValorCheque& d) {
        EXPECT_EQ(d.caption(), "Ingreso de Cheque/Cupon");
        EXPECT_EQ(d.MlblEntregado.caption(), "Entregado por:");
        EXPECT_FALSE(d.ScmdChequeras.enabled());
        EXPECT_FALSE(d.McboClaseValor.enabled());
        EXPECT_EQ(d.FtxtTipoCheque.text(), "CHEQUE FISICO");
        EXPECT_FALSE(d.ScmdCheque.visible());
        EXPECT_EQ(d.activeControl(), &d.FintBanco);
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_FALSE(d.FdblCambio.enabled()) << "pesos at rate 1";
        chequeTipeado(d, "9999");
        EXPECT_EQ(d.FtxtBanco.text(), "Banco de la Nación");
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "NO EN CARTERA");
        EXPECT_EQ(d.McboOrigenCheque.text(), "Terceros");
        EXPECT_FALSE(d.McboOrigenCheque.enabled());
        EXPECT_FALSE(d.FtxtCuentaBanco.enabled());
        d.clickControl(d.ScmdSalir);
    });
}

// Which cheques a line may carry, by scheme and direction, and the cash desk that must hold a
// portfolio cheque going out.
TEST_P(ValorCheque, TheNumberByScheme) {
    struct Caso {
        const char* nombre;
        std::uint8_t esquema, direccion;
        const char* numero;
        std::string mensaje;  // "" passes
        const char* estado;
    };
    const Caso casos[] = {
        {"receipt: a cheque in transit exists", 1, 1, "5001", kExiste, ""},
        {"transfer in: the cheque in transit", 2, 1, "5001", "", "TRANSITO"},
        {"transfer in: a new number", 2, 1, "9999", "", "NO EN CARTERA"},
        {"payment order: held by another desk", 3, 2, "6002",
         "La Caja seleccionada no puede darle Salida al Cheque/Cupon 7-6002\r\nCAJA ACTUAL -> Sucursal : 2 "
         "Caja : 5",
         ""},
        {"payment order: held by the document's desk", 3, 2, "6001", "", "EN CARTERA"},
        {"payment order: deposited", 3, 2, "6003", kExiste, ""},
        {"receipt: a minus", 1, 1, "12-345", "El número de Cheque/Cupon es inválido", ""},
        {"receipt: a full stop", 1, 1, "123.4", "El número de Cheque/Cupon es inválido", ""},
        {"receipt: empty", 1, 1, "", kNumeroObligatorio, ""},
        {"payment order: empty, the bank has no automatic chequebook", 3, 2, "",
         "El Banco NO tiene Chequera Automática. SE DEBE DIGITAR EL CHEQUE", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        linea(c.direccion);
        Llamada ll;
        ll.esquema = c.esquema;
        ll.direccion = c.direccion;
        abrir(ll, [&](MFRMValorCheque& d) {
            tipear(d, d.FintBanco, "7");
            if (!c.mensaje.empty()) validacion(c.mensaje);
            d.FtxtCheque.setFocus();
            d.FtxtCheque.setValue(c.numero);
            d.pressKey(9);
            if (!c.mensaje.empty()) {
                EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
            } else {
                EXPECT_EQ(d.FtxtEstadoCheque.text(), c.estado);
            }
            if (c.esquema == 2 && std::string(c.numero) == "9999") {
                // Leaving the number preset the origin; its check applies the scheme.
                validacion("Ingreso de Cheque/Cupon no Permitido");
                EXPECT_FALSE(d.ValidarCampo(7, d.McboOrigenCheque, "Origen de Cheque/Cupon"));
            }
            if (std::string(c.estado) == "TRANSITO" || std::string(c.estado) == "EN CARTERA") {
                // Filled from the stored row and locked.
                EXPECT_EQ(d.FdblTotalMoneda.text(), "500.00");
                EXPECT_EQ(d.FmskFechaEmi.text(), "20/11/2024");
                EXPECT_EQ(d.McboOrigenCheque.text(), "Terceros");
                EXPECT_EQ(d.FmskCuit.unFmtText(), "20123456786");
                for (ui::Control* f : std::initializer_list<ui::Control*>{
                         &d.McboOrigenCheque, &d.McboClaseCheque, &d.FtxtCuentaBanco, &d.FmskFechaEmi,
                         &d.FmskFechaVen, &d.FintMoneda, &d.FdblTotalMoneda, &d.FdblCambio})
                    EXPECT_FALSE(f->enabled()) << f->name();
            }
            d.clickControl(d.ScmdSalir);
        });
    }
}

// The date rules of a new cheque, document date 01/12/2024 (or as given).
TEST_P(ValorCheque, TheDates) {
    struct Caso {
        const char* nombre;
        std::uint8_t direccion;
        const char* fechaDocumento;
        const char* opcion70;  // nullptr: no option
        int claseCheque;
        const char* emision;
        const char* vencimiento;  // nullptr: only the issue date is checked
        bool pasa;
    };
    const Caso casos[] = {
        {"incoming normal D-31", 1, "20241201", nullptr, 0, "31/10/2024", nullptr, false},
        {"incoming normal D-30", 1, "20241201", nullptr, 0, "01/11/2024", nullptr, true},
        {"option 70 '1': the day before", 1, "20241201", "1", 0, "30/11/2024", nullptr, false},
        {"option 70 '1': the same day", 1, "20241201", "1", 0, "01/12/2024", nullptr, true},
        {"option 70 other value: the window", 1, "20241201", "2", 0, "30/11/2024", nullptr, true},
        {"own, the previous month", 2, "20241210", nullptr, 0, "29/11/2024", nullptr, false},
        {"own, one day before across a month end", 2, "20241201", nullptr, 0, "30/11/2024", nullptr, false},
        {"own, five days before", 2, "20241210", nullptr, 0, "05/12/2024", nullptr, true},
        {"deferred issued later", 1, "20241201", nullptr, 1, "02/12/2024", nullptr, false},
        {"normal due another day", 1, "20241201", nullptr, 0, "01/12/2024", "02/12/2024", false},
        {"deferred due the same day", 1, "20241201", nullptr, 1, "01/12/2024", "01/12/2024", false},
        {"deferred due in 1096 days", 1, "20241201", nullptr, 1, "01/12/2024", "02/12/2027", false},
        {"deferred due in 1095 days", 1, "20241201", nullptr, 1, "01/12/2024", "01/12/2027", true},
        {"deferred due D-30: no question", 1, "20241201", nullptr, 1, "01/10/2024", "01/11/2024", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (c.opcion70)
            admin->execute(
                "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 70, ?)",
                {Value(c.opcion70)});
        linea(c.direccion);
        Llamada ll;
        ll.esquema = c.direccion == 1 ? 1 : 3;
        ll.direccion = c.direccion;
        ll.fecha = c.fechaDocumento;
        abrir(ll, [&](MFRMValorCheque& d) {
            chequeTipeado(d, "9999");
            d.McboClaseCheque.setListIndex(c.claseCheque);
            d.FmskFechaEmi.setValue(c.emision);
            if (c.vencimiento) {
                d.FmskFechaVen.setValue(c.vencimiento);
                if (!c.pasa) validacion(kFechaInvalida);
                EXPECT_EQ(d.ValidarCampo(14, d.FmskFechaVen, "Fecha de Vencimiento"), c.pasa);
            } else {
                if (!c.pasa) validacion(kFechaInvalida);
                EXPECT_EQ(d.ValidarCampo(13, d.FmskFechaEmi, "Fecha de Emision"), c.pasa);
            }
            d.clickControl(d.ScmdSalir);
        });
    }
}

// A new cheque due 31 days before the document's date asks; No keeps the focus on the due date.
TEST_P(ValorCheque, TheExpiryQuestion) {
    const std::string pregunta =
        "Cheque/Cupon Vencido a la Fecha de Contabilización.\r\n\r\n¿Desea Continuar?";
    for (ui::MsgResult respuesta : {ui::MsgResult::No, ui::MsgResult::Yes}) {
        abrir({}, [&](MFRMValorCheque& d) {
            chequeTipeado(d, "9999");
            d.McboClaseCheque.setListIndex(1);
            d.FmskFechaEmi.setValue("01/10/2024");
            host().expectMessage(ui::MsgIcon::Exclamation, pregunta, respuesta, "Mensaje de Advertencia");
            tipear(d, d.FmskFechaVen, "31/10/2024");
            // A question not asked fails here, not the whole run.
            const ui::MessageBox* preguntada = host().lastMessage();
            if (preguntada) {
                EXPECT_EQ(preguntada->defaultResult(), ui::MsgResult::No) << "No preselected";
            } else {
                ADD_FAILURE() << "the expiry question was not asked";
            }
            EXPECT_EQ(d.activeControl() == &d.FmskFechaVen, respuesta == ui::MsgResult::No);
            d.clickControl(d.ScmdSalir);
        });
    }
}

// The CUIT, the own account's class and currency.
TEST_P(ValorCheque, TheCuitAndTheOwnAccount) {
    admin->execute(
        "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CLASECUENTA, BCT_DENOMINACION, "
        "BCT_MONEDA) VALUES (7, '300-3', 2, 'Caja de ahorro en dólares', 2), (7, '400-4', 3, 'Otra cuenta', "
        "2)");
    const char* const cuitInvalido = "El número de Cuit del Emisor es inválido";
    abrir({}, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "9999");
        d.McboClaseCheque.setListIndex(0);
        for (const char* cuit : {"2012345678", "20123456781"}) {
            SCOPED_TRACE(cuit);
            validacion(cuitInvalido);
            tipear(d, d.FmskCuit, cuit);
            EXPECT_EQ(d.activeControl(), &d.FmskCuit);
        }
        d.FmskCuit.setValue("");
        EXPECT_TRUE(d.ValidarCampo(29, d.FmskCuit, "Cuit Emisor"));
        d.FmskCuit.setValue("20123456786");
        EXPECT_TRUE(d.ValidarCampo(29, d.FmskCuit, "Cuit Emisor"));
        d.clickControl(d.ScmdSalir);
    });

    // An own peso cheque on a dollar account.
    linea(2);
    Llamada pago;
    pago.esquema = 3;
    pago.direccion = 2;
    abrir(pago, [&](MFRMValorCheque& d) {
        EXPECT_EQ(d.caption(), "Egreso de Cheque/Cupon");
        EXPECT_EQ(d.MlblEntregado.caption(), "Entregado a:");
        EXPECT_TRUE(d.ScmdChequeras.enabled());
        chequeTipeado(d, "9999");
        EXPECT_EQ(d.McboOrigenCheque.text(), "Propio");
        tipear(d, d.FtxtCuentaBanco, "200-2");
        EXPECT_EQ(d.Ftxtnombrectabanco.text(), "Cuenta en dólares");
        d.FintMoneda.setValue("1");
        validacion("Moneda no Permitida");
        EXPECT_FALSE(d.ValidarCampo(15, d.FintMoneda, "Codigo de Moneda"));
        d.FintMoneda.setValue("2");
        EXPECT_TRUE(d.ValidarCampo(15, d.FintMoneda, "Codigo de Moneda"));
        // A cheque needs an account of class 1 or 2.
        d.FtxtCuentaBanco.setValue("300-3");
        EXPECT_TRUE(d.ValidarCampo(10, d.FtxtCuentaBanco, "Cuenta Bancaria/Tarjeta")) << "class 2";
        validacion("Clase de Cuenta inválida");
        d.FtxtCuentaBanco.setValue("400-4");
        EXPECT_FALSE(d.ValidarCampo(10, d.FtxtCuentaBanco, "Cuenta Bancaria/Tarjeta")) << "class 3";
        validacion("Cuenta Inexistente");
        tipear(d, d.FtxtCuentaBanco, "999");
        d.clickControl(d.ScmdSalir);
    });

    // An own credit-card coupon on a cheque account (class 1); on the card's account it passes.
    linea(2, 11);
    pago.clase = 11;
    abrir(pago, [&](MFRMValorCheque& d) {
        EXPECT_EQ(d.FtxtTipoCheque.text(), "TARJETA DE CREDITO");
        chequeTipeado(d, "7777");
        validacion("Clase de Cuenta inválida");
        tipear(d, d.FtxtCuentaBanco, "100-1");
        EXPECT_EQ(d.activeControl(), &d.FtxtCuentaBanco);
        d.FtxtCuentaBanco.setValue("TC-1");
        EXPECT_TRUE(d.ValidarCampo(10, d.FtxtCuentaBanco, "Cuenta Bancaria/Tarjeta"));
        d.clickControl(d.ScmdSalir);
    });
}

// Grabar of a new cheque: the delivered-by default, the company's CUIT for an own cheque, no lock, and
// the grid's lock key kept; a second row of the same class, bank and number is refused.
TEST_P(ValorCheque, GrabarANewCheque) {
    Llamada recibo;
    recibo.entregado = "Agropecuaria Los Aromos";
    puesto_.documento->SsprValores.setText(2, 26, "clave anterior");
    abrir(recibo, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "9999");
        completar(d);
        d.FtxtEntregado.setValue("");
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    const data::LineaValor& l = s().LineaValor;
    EXPECT_EQ(l.VAL_CLASEVALOR, 2);
    EXPECT_EQ(l.VAL_EMISOR, "7");
    EXPECT_EQ(l.VAL_NUMERODOC, "9999");
    EXPECT_EQ(l.VAL_ORIGENDOC, 0);
    EXPECT_EQ(l.VAL_ESTADODOC, 0);
    EXPECT_EQ(l.VAL_FECHAEMISION, "20241201");
    EXPECT_EQ(l.VAL_FECHAVENCIMIENTO, "20241201");
    EXPECT_EQ(l.VAL_TOTALMONEDA, pesos("250"));
    EXPECT_EQ(l.VAL_TOTAL, pesos("250"));
    EXPECT_EQ(l.VAL_ENTREGADO, "Agropecuaria Los Aromos");
    EXPECT_EQ(l.ClaveBloqueoCheque, "clave anterior");
    EXPECT_EQ(l.VAL_CUIT, "");
    EXPECT_EQ(bloqueos(), 0) << "a new cheque takes no lock";

    // An own cheque without CUIT takes the company's.
    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT) VALUES ('Acopios', '30712345671')");
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    linea(2);
    Llamada pago;
    pago.esquema = 3;
    pago.direccion = 2;
    abrir(pago, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "8888");
        tipear(d, d.FtxtCuentaBanco, "100-1");
        completar(d);
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(s().LineaValor.VAL_ORIGENDOC, 1);
    EXPECT_EQ(s().LineaValor.VAL_EMI_CODIGOCTACTE, "100-1");
    EXPECT_EQ(s().LineaValor.VAL_CUIT, "30712345671");

    // The same class, bank and number on another row; under another bank it passes.
    DocumentoPrueba& doc = *puesto_.documento;
    doc.SsprValores.setText(1, 1, "2");
    doc.SsprValores.setText(1, 5, "9999");
    doc.SsprValores.setText(1, 6, "7");
    for (const char* banco : {"7", "11"}) {
        SCOPED_TRACE(banco);
        const bool repetida = std::string(banco) == "7";
        linea(1);
        abrir({}, [&](MFRMValorCheque& d) {
            chequeTipeado(d, "9999", banco);
            completar(d);
            if (repetida) validacion("Linea de Cheque Existente");
            d.clickControl(d.ScmdGrabar);
            EXPECT_EQ(d.isVisible(), repetida);
            if (repetida) d.clickControl(d.ScmdSalir);
        });
        EXPECT_EQ(s().LineaValor.VAL_NUMERODOC, repetida ? "" : "9999");
    }
}

// An existing portfolio cheque takes the 37-character lock with the task; another user, or the same
// user on another station, gets "Cheque en Proceso"; the same user, task and station is not asked.
TEST_P(ValorCheque, TheLockOfAnExistingCheque) {
    Llamada pago;
    pago.esquema = 3;
    pago.direccion = 2;
    pago.tarea = "Ingreso de Orden de Pago";
    auto tomar = [&](Puesto& p, const std::string& mensaje) {
        linea(2, 2, &p.s());
        abrir(p, pago, [&](MFRMValorCheque& d) {
            tipear(d, d.FintBanco, "7");
            tipear(d, d.FtxtCheque, "6001");
            d.FtxtEntregado.setValue("Proveedor");
            if (!mensaje.empty()) validacion(mensaje, &p.host());
            d.clickControl(d.ScmdGrabar);
            EXPECT_EQ(d.isVisible(), !mensaje.empty());
            if (!mensaje.empty()) d.clickControl(d.ScmdSalir);
        });
    };
    const std::string clave = treasury::ArmarClaveBloqueoCheque(2, 7, "6001");
    ASSERT_EQ(clave.size(), 37u);

    tomar(puesto_, "");
    EXPECT_EQ(s().LineaValor.VAL_ESTADODOC, 1);
    EXPECT_EQ(s().LineaValor.ClaveBloqueoCheque, clave);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS' AND BLO_CLAVE = ? AND "
                     "BLO_TAREA = 'Ingreso de Orden de Pago' AND BLO_USUARIO = 'ANA'",
                     {Value(clave)}),
              1);

    Puesto& luis = otro("LUIS", "PC-LUIS");
    tomar(luis, "Cheque en Proceso");
    Puesto& anaEnOtroPuesto = otro("ANA", "PC-ANA2");
    tomar(anaEnOtroPuesto, "Cheque en Proceso");

    // Again on her station, the line holding the key: no box, the lock as it was.
    puesto_.documento->SsprValores.setText(2, 26, clave);
    tomar(puesto_, "");
    EXPECT_EQ(s().LineaValor.ClaveBloqueoCheque, clave);
    EXPECT_EQ(bloqueos(), 1) << "the dialog releases nothing";

    // Another task of the same user is another process.
    pago.tarea = "Ingreso de Canje";
    tomar(puesto_, "Cheque en Proceso");
}

// A check that meets an unexpected error refuses the field; the exit control still leaves.
TEST_P(ValorCheque, ACheckThatCannotReadRefuses) {
    const data::LineaValor antes = s().LineaValor;
    abrir({}, [&](MFRMValorCheque& d) {
        admin->execute("ALTER TABLE IEBANCOS RENAME TO IEBANCOS_FUERA");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FintBanco, "7");
        EXPECT_EQ(d.activeControl(), &d.FintBanco);
        admin->execute("ALTER TABLE IEBANCOS_FUERA RENAME TO IEBANCOS");
        tipear(d, d.FintBanco, "7");
        admin->execute("ALTER TABLE IEDOCUMENTOS RENAME TO IEDOCUMENTOS_FUERA");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FtxtCheque, "9999");
        EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
        d.clickControl(d.ScmdSalir);
        admin->execute("ALTER TABLE IEDOCUMENTOS_FUERA RENAME TO IEDOCUMENTOS");
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
}

// View mode: every input disabled, Grabar hidden, "Chq/Cup" shown unless the cheque record is open,
// and opening the record of the line's cheque.
TEST_P(ValorCheque, ViewModeAndTheRecordButtons) {
    data::LineaValor& l = s().LineaValor;
    l.VAL_EMISOR = "7";
    l.VAL_NUMERODOC = "5001";
    l.VAL_ESTADODOC = 7;
    Llamada vista;
    vista.accion = 4;
    abrir(vista, [&](MFRMValorCheque& d) {
        EXPECT_FALSE(d.ScmdGrabar.visible());
        EXPECT_TRUE(d.ScmdCheque.visible());
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "TRANSITO");
        EXPECT_EQ(d.FtxtBanco.text(), "Banco de la Nación");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.FintBanco, &d.FtxtCheque, &d.McboOrigenCheque, &d.FmskFechaEmi, &d.FtxtEntregado,
                 &d.FmskCuit, &d.FintMoneda, &d.FtxtObservacion})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
        // "Chq/Cup" shows the line's cheque, with no way on to its documents.
        bool visto = false;
        host().onModal("IEMFRMCheques", [&](ui::Form& f) {
            auto& v = dynamic_cast<treasury::IEMFRMCheques&>(f);
            EXPECT_EQ(v.FtxtNroCheque.text(), "5001");
            EXPECT_EQ(v.FtxtEstadoCheque.text(), "TRANSITO");
            EXPECT_TRUE(v.ConsultaSinVinculos);
            EXPECT_FALSE(v.ScmdConCaratulaIng.enabled());
            EXPECT_EQ(v.TABLA, &d);
            visto = true;
            v.clickControl(v.ScmdCancelar);
        });
        d.clickControl(d.ScmdCheque);
        EXPECT_TRUE(visto);
        d.clickControl(d.ScmdSalir);
    });

    forms::Formulario cheques(host(), "IEMFRMCheques");
    host().onModal("IEMFRMCheques", [&](ui::Form& f) {
        abrir(vista, [&](MFRMValorCheque& d) {
            EXPECT_FALSE(d.ScmdCheque.visible());
            d.clickControl(d.ScmdSalir);
        });
        f.hide();
    });
    cheques.showModal();
}

// "Chq/Cup" on a cheque not registered yet says it has nothing to consult and opens no empty record.
TEST_P(ValorCheque, TheRecordButtonOnACheckNotRegisteredSaysSo) {
    data::LineaValor& l = s().LineaValor;
    l.VAL_EMISOR = "7";
    l.VAL_NUMERODOC = "5999";
    Llamada vista;
    vista.accion = 4;
    bool abierto = false;
    host().onModal("IEMFRMCheques", [&](ui::Form& f) {
        abierto = true;
        f.hide();
    });
    abrir(vista, [&](MFRMValorCheque& d) {
        host().expectMessage("El cheque no está registrado todavía: no tiene movimientos que consultar.",
                             ui::MsgResult::OK, "Consultar comprobante");
        d.clickControl(d.ScmdCheque);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(abierto);
}

// A lookup of the registry played by the test: what the dialog told it, and the row it hands back
// (none: closed without a choice). The real opener comes back at the end of the scope.
class AyudaSimulada {
  public:
    explicit AyudaSimulada(std::string formulario) : formulario_(std::move(formulario)) {
        anterior_ = forms::Aperturas::global().Registrar(formulario_, [this](forms::Apertura& a) {
            ++aperturas;
            recibidas.clear();
            for (const auto& [nombre, valor] : a.propiedades) recibidas[nombre] = valor;
            a.resultado["selfila"] = Value(std::int32_t{fila.empty() ? -1 : 1});
            for (const auto& [nombre, valor] : fila) a.resultado[nombre] = valor;
        });
    }
    ~AyudaSimulada() { forms::Aperturas::global().Registrar(formulario_, anterior_); }
    int aperturas = 0;
    std::map<std::string, Value> recibidas;
    std::map<std::string, Value> fila;

  private:
    std::string formulario_;
    forms::Abridor anterior_;
};

// "Cartera" on an outgoing line: the portfolio listed, a pick fills and locks the cheque's data, the
// same pick changes nothing, another one clears first and one held by another desk is refused.
TEST_P(ValorCheque, ThePortfolioPick) {
    AyudaSimulada cartera("MFRMAyuCheques");
    linea(2);
    Llamada pago;
    pago.esquema = 3;
    pago.direccion = 2;
    abrir(pago, [&](MFRMValorCheque& d) {
        cartera.fila = {{"DOC_EMISOR", Value("7")}, {"DOC_NUMERODOC", Value("6001")}};
        d.clickControl(d.ScmdAyuCheque);
        EXPECT_EQ(cartera.recibidas["Contexto"].toInt32(), 1) << "the portfolio only";
        EXPECT_EQ(cartera.recibidas["FI_ClaseValor"].toInt32(), 2);
        EXPECT_EQ(cartera.recibidas["origencheque"].toInt32(), 0);
        EXPECT_EQ(cartera.recibidas["clasecheque"].toInt32(), -1);
        EXPECT_EQ(cartera.recibidas["Sucursal"].toInt32(), 0);
        EXPECT_EQ(d.FintBanco.value(), "7");
        EXPECT_EQ(d.FtxtBanco.text(), "Banco de la Nación");
        EXPECT_EQ(d.FtxtCheque.text(), "6001");
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "EN CARTERA");
        EXPECT_EQ(d.McboOrigenCheque.text(), "Terceros");
        EXPECT_EQ(d.McboClaseCheque.text(), "Normal");
        EXPECT_EQ(d.FmskFechaEmi.text(), "20/11/2024");
        EXPECT_EQ(d.FmskFechaVen.text(), "20/11/2024");
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_EQ(d.FdblTotalMoneda.value(), "500");
        EXPECT_EQ(d.FmskCuit.unFmtText(), "20123456786");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.McboOrigenCheque, &d.McboClaseCheque, &d.FtxtCuentaBanco, &d.FmskFechaEmi,
                 &d.FmskFechaVen, &d.FintMoneda, &d.FdblTotalMoneda})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.activeControl(), &d.FtxtEntregado) << "the first field left open (pesos lock the rate)";

        // The same cheque again: nothing cleared.
        d.FtxtEntregado.setValue("Proveedor");
        d.FtxtObservacion.setValue("nota");
        d.clickControl(d.ScmdAyuCheque);
        EXPECT_EQ(d.FtxtObservacion.text(), "nota");
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "EN CARTERA");

        // Another cheque, held by another cash desk: cleared, then refused at once.
        cartera.fila = {{"DOC_EMISOR", Value("7")}, {"DOC_NUMERODOC", Value("6002")}};
        validacion(
            "La Caja seleccionada no puede darle Salida al Cheque/Cupon 7-6002\r\nCAJA ACTUAL -> "
            "Sucursal : 2 Caja : 5");
        d.clickControl(d.ScmdAyuCheque);
        EXPECT_EQ(d.FtxtCheque.text(), "6002");
        EXPECT_EQ(d.FtxtObservacion.text(), "");
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "");
        EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
        d.clickControl(d.ScmdSalir);
    });
    // An incoming line of a transfer lists the third parties' cheques in transit; a receipt has no
    // "Cartera".
    linea(1);
    Llamada transferencia;
    transferencia.esquema = 2;
    abrir(transferencia, [&](MFRMValorCheque& d) {
        cartera.fila.clear();
        validacion("\r\nEl dato CODIGO DE BANCO es obligatorio.");
        d.clickControl(d.ScmdAyuCheque);
        EXPECT_EQ(cartera.recibidas["Contexto"].toInt32(), 3);
        d.clickControl(d.ScmdSalir);
    });
    abrir({}, [&](MFRMValorCheque& d) {
        EXPECT_FALSE(d.ScmdAyuCheque.enabled());
        d.clickControl(d.ScmdSalir);
    });
}

// The bank-account lookup makes an own cheque of the account, chosen or typed: origin "Propio",
// state 0 kept for Grabar (also on a line that held a portfolio cheque's state), the class of the
// chequebook and the account's currency, locked.
TEST_P(ValorCheque, TheAccountLookupMakesAnOwnCheque) {
    AyudaSimulada cuentas("MFRMAyuBancosCuentas");
    linea(2);
    data::LineaValor& l = s().LineaValor;
    l.VAL_EMISOR = "7";
    l.VAL_NUMERODOC = "8888";
    l.VAL_ORIGENDOC = 1;
    l.VAL_ESTADODOC = 1;  // the state of the portfolio cheque the line held
    Llamada pago;
    pago.esquema = 3;
    pago.direccion = 2;
    abrir(pago, [&](MFRMValorCheque& d) {
        cuentas.fila = {{"BCT_CODIGOCTACTE", Value("200-2")}};
        d.clickControl(d.ScmdAyuCuentaBanco);
        EXPECT_TRUE(cuentas.recibidas["Automatico"].toBool()) << "a physical cheque: automatic formats only";
        EXPECT_EQ(cuentas.recibidas["codigobanco"].toInt32(), 7);
        EXPECT_EQ(d.FtxtCuentaBanco.text(), "200-2");
        EXPECT_EQ(d.Ftxtnombrectabanco.text(), "Cuenta en dólares");
        EXPECT_EQ(d.McboOrigenCheque.text(), "Propio");
        EXPECT_EQ(d.FtxtEstadoCheque.text(), "NO EN CARTERA");
        EXPECT_EQ(d.McboClaseCheque.text(), "Normal") << "the chequebook's class";
        EXPECT_EQ(d.FintMoneda.value(), "2");
        EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&d.McboOrigenCheque, &d.McboClaseCheque, &d.FtxtCuentaBanco,
                                                 &d.ScmdAyuCuentaBanco, &d.FintMoneda, &d.ScmdAyuMoneda})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.activeControl(), &d.FmskFechaEmi);
        d.FmskFechaEmi.setValue("01/12/2024");
        d.FmskFechaVen.setValue("01/12/2024");
        d.FtxtEntregado.setValue("Proveedor");
        d.FdblCambio.setEnabled(true);
        d.FdblCambio.setValue("1000");
        tipear(d, d.FdblTotalMoneda, "250");
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(l.VAL_ESTADODOC, 0) << "a new own cheque";
    EXPECT_EQ(l.VAL_ORIGENDOC, 1);
    EXPECT_EQ(l.VAL_EMI_CODIGOCTACTE, "200-2");
    EXPECT_EQ(l.VAL_CODIGOMONEDA, 2);

    // Closed without a choice: an own cheque of the account typed.
    linea(2);
    abrir(pago, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "8889");
        d.FtxtCuentaBanco.setValue("100-1");
        cuentas.fila.clear();
        d.clickControl(d.ScmdAyuCuentaBanco);
        EXPECT_EQ(d.Ftxtnombrectabanco.text(), "Cuenta en pesos");
        EXPECT_EQ(d.McboOrigenCheque.text(), "Propio");
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_FALSE(d.FintMoneda.enabled());
        d.clickControl(d.ScmdSalir);
    });

    // An empty account left opens the lookup first.
    linea(2);
    abrir(pago, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "8890");
        cuentas.fila = {{"BCT_CODIGOCTACTE", Value("100-1")}};
        const int antes = cuentas.aperturas;
        tipear(d, d.FtxtCuentaBanco, "");
        EXPECT_EQ(cuentas.aperturas, antes + 1);
        EXPECT_EQ(d.FtxtCuentaBanco.text(), "100-1");
        EXPECT_EQ(d.Ftxtnombrectabanco.text(), "Cuenta en pesos");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaEmi);
        d.clickControl(d.ScmdSalir);
    });
}

// The bank lookup: another bank clears the number and the cheque's data, the same bank keeps them.
TEST_P(ValorCheque, TheBankLookup) {
    AyudaSimulada bancos("MFRMAyuBancos");
    abrir({}, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "9999");
        d.FtxtEntregado.setValue("Cliente");
        bancos.fila = {{"BCO_CODIGO", Value(std::int16_t{7})}};
        d.clickControl(d.ScmdAyuBanco);
        EXPECT_EQ(d.FtxtCheque.text(), "9999");
        EXPECT_EQ(d.FtxtEntregado.text(), "Cliente");
        bancos.fila = {{"BCO_CODIGO", Value(std::int16_t{11})}};
        d.clickControl(d.ScmdAyuBanco);
        EXPECT_EQ(d.FintBanco.value(), "11");
        EXPECT_EQ(d.FtxtBanco.text(), "Banco Galicia");
        EXPECT_EQ(d.FtxtCheque.text(), "");
        EXPECT_EQ(d.FtxtEntregado.text(), "");
        EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
        d.clickControl(d.ScmdSalir);
    });
}

// An official postal code that names no single locality opens the postal lookup, filtered on the
// code when some share it, unfiltered when none has it; the pick names the locality.
TEST_P(ValorCheque, ThePostalCodeLookup) {
    AyudaSimulada postales("IEMFRMAyuCodigoPostal");
    admin->execute(
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION) VALUES "
        "(1, '2000', 'ROSARIO'), (2, '2000', 'ROSARIO OESTE'), (3, '2600', 'VENADO TUERTO')");
    abrir({}, [&](MFRMValorCheque& d) {
        chequeTipeado(d, "9999");
        postales.fila = {{"CPT_CODIGO", Value(std::int32_t{2})}, {"CPT_CODIGOOFICIAL", Value("2000")}};
        tipear(d, d.FtxtCodigoPostal, "2000");
        EXPECT_EQ(postales.recibidas["parcodigooficial"].toText(), "2000");
        EXPECT_EQ(d.FtxtLocalidad.text(), "ROSARIO OESTE");
        postales.fila = {{"CPT_CODIGO", Value(std::int32_t{3})}, {"CPT_CODIGOOFICIAL", Value("2600")}};
        tipear(d, d.FtxtCodigoPostal, "9999");
        EXPECT_EQ(postales.recibidas["parcodigooficial"].toText(), "") << "no locality has it";
        EXPECT_EQ(d.FtxtCodigoPostal.text(), "2600");
        EXPECT_EQ(d.FtxtLocalidad.text(), "VENADO TUERTO");
        EXPECT_EQ(d.activeControl(), &d.FtxtObservacion);
        d.clickControl(d.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(ValorCheque);

// Own cheques and their chequebooks at bank 7: account 300-3 numbers its paper cheques 1000-1100 by
// format 40, whose book gives 1050 next (1049 printed); account 100-1 has a deferred paper chequebook
// 2000-2099 without format and e-cheques 5000-5999; account 400-4 has format 41 with no book.
class ChequesPropios : public ValorCheque {
  protected:
    void SetUp() override {
        ValorCheque::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CLASECUENTA, "
            "BCT_DENOMINACION, "
            "BCT_MONEDA, BCT_CAUT_FORMATO) VALUES (7, '300-3', 1, 'Cuenta automática', 1, 40), "
            "(7, '400-4', 1, 'Cuenta sin libro', 1, 41)");
        chequera("300-3", "1000", "1100", 0, Value(std::int16_t{40}));
        chequera("100-1", "2000", "2099", 1, Value());
        chequera("100-1", "5000", "5999", 0, Value(std::int16_t{32767}));
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{40}},
                      {"TCO_LETRA", "0"},
                      {"TCO_NUMEROIMPRESO", std::int32_t{1049}},
                      {"TCO_NUMEROINICIO", std::int32_t{1050}},
                      {"TCO_NUMEROFINAL", std::int32_t{1100}}});
        obligatorias(1);
        pago_.esquema = 3;
        pago_.direccion = 2;
    }
    void chequera(const char* cuenta, const char* desde, const char* hasta, std::int16_t clase,
                  Value formato) {
        tesoreriatest::chequera(*admin, 7, cuenta, desde, hasta, clase, formato);
    }
    // PAR_CHEQUERASBANCARIAS: 1 ties a paper own cheque to a registered chequebook.
    void obligatorias(std::int16_t valor) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_CHEQUERASBANCARIAS = ?", {Value(valor)});
        treasury::IECargarParametros(s());
    }
    // An outgoing line of the class on the payment order's grid.
    void abrirPago(std::uint8_t clase, const std::function<void(MFRMValorCheque&)>& usuario) {
        linea(2, clase);
        pago_.clase = clase;
        abrir(pago_, usuario);
    }
    // A row of the caller's grid: its class, bank and account.
    void filaGrilla(std::int32_t fila, const char* clase, const char* cuenta) {
        const data::LineaValor& l = s().LineaValor;
        ui::Grid& g = puesto_.documento->SsprValores;
        g.setText(fila, l.COL_VAL_CLASEVALOR, clase);
        g.setText(fila, l.COL_VAL_EMISOR, "7");
        g.setText(fila, l.COL_VAL_EMI_CODIGOCTACTE, cuenta);
    }
    Llamada pago_;
};

// A typed own number: the chequebook that holds it gives the account (locked, with its class and
// currency) when chequebooks are compulsory; the automatic sequence of the account's format, from the
// next number to the book's last, may not be typed; the next number shows beside the number.
TEST_P(ChequesPropios, ATypedNumberAndItsChequebook) {
    const char* const noPendiente = "Cheque No Pendiente de Imprimir. NO SE PUEDE DIGITAR EL CHEQUE";
    struct Caso {
        const char* nombre;
        std::uint8_t clase;
        std::int16_t obligatorias;
        const char* numero;
        std::string mensaje;  // "" passes
        const char* cuenta;   // the account the number took
        const char* proximo;  // the next automatic number shown
        const char* claseCheque;
    };
    const Caso casos[] = {
        {"in no chequebook, compulsory", 2, 1, "9999", "Chequera Obligatoria no Encontrada", "", "0", ""},
        {"in no chequebook, not compulsory", 2, 0, "9999", "", "", "0", ""},
        {"the next automatic number", 2, 1, "1050", noPendiente, "", "1050", ""},
        {"the book's last number", 2, 1, "1100", noPendiente, "", "1050", ""},
        {"below the automatic sequence", 2, 1, "1049", "", "300-3", "1050", "Normal"},
        {"a chequebook without format", 2, 1, "2050", "", "100-1", "0", "Diferido"},
        {"an e-cheque of an e-chequebook", 10, 0, "5500", "", "100-1", "0", "Normal"},
        {"a card coupon has no chequebook", 11, 1, "9999", "", "", "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        obligatorias(c.obligatorias);
        abrirPago(c.clase, [&](MFRMValorCheque& d) {
            tipear(d, d.FintBanco, "7");
            if (!c.mensaje.empty()) validacion(c.mensaje);
            tipear(d, d.FtxtCheque, c.numero);
            EXPECT_EQ(d.FtxtProximoChequeAutomatico.text(), c.proximo);
            if (!c.mensaje.empty()) {
                EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
            } else {
                EXPECT_EQ(d.McboOrigenCheque.text(), "Propio");
                EXPECT_EQ(d.FtxtCuentaBanco.text(), c.cuenta);
                const bool tomada = *c.cuenta != '\0';
                EXPECT_EQ(d.FtxtCuentaBanco.enabled(), !tomada);
                if (tomada) {
                    EXPECT_EQ(d.McboClaseCheque.text(), c.claseCheque);
                    EXPECT_FALSE(d.McboClaseCheque.enabled());
                    EXPECT_FALSE(d.ScmdAyuCuentaBanco.enabled());
                    EXPECT_EQ(d.FintMoneda.value(), "1");
                    EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
                    EXPECT_FALSE(d.FintMoneda.enabled());
                }
            }
            d.clickControl(d.ScmdSalir);
        });
    }
}

// An e-cheque whose number no e-chequebook holds: on an account with e-chequebooks it is refused; on
// one without, the user is asked, No keeps the focus on the number without a further message.
TEST_P(ChequesPropios, AnEChequeOutsideItsChequebook) {
    obligatorias(0);
    abrirPago(10, [&](MFRMValorCheque& d) {
        tipear(d, d.FintBanco, "7");
        d.FtxtCheque.setValue("7000");
        d.FtxtCuentaBanco.setValue("100-1");
        validacion("Chequera Obligatoria no Encontrada");
        EXPECT_FALSE(d.ValidarCampo(5, d.FtxtCheque, "Numero de Cheque/Cupon"));
        d.FtxtCuentaBanco.setValue("200-2");
        for (ui::MsgResult respuesta : {ui::MsgResult::No, ui::MsgResult::Yes}) {
            host().expectMessage(ui::MsgIcon::Exclamation,
                                 "Cheque Electrónico sin Chequera.\r\n\r\n¿Desea Continuar?", respuesta,
                                 "Mensaje de Advertencia");
            const bool si = respuesta == ui::MsgResult::Yes;
            d.ScmdSalir.setFocus();  // leaving for Salir runs no check
            EXPECT_EQ(d.ValidarCampo(5, d.FtxtCheque, "Numero de Cheque/Cupon"), si);
            EXPECT_EQ(d.activeControl(), si ? static_cast<ui::Control*>(&d.ScmdSalir) : &d.FtxtCheque);
        }
        d.clickControl(d.ScmdSalir);
    });
}

// A line left without number: only a paper cheque of a bank with an automatic chequebook; its
// account chosen in the lookup shows the next number, and Grabar checks the book has room for it
// and for the grid's other paper cheques of the account (next 1098, last 1100).
TEST_P(ChequesPropios, ALineWithoutNumber) {
    AyudaSimulada cuentas("MFRMAyuBancosCuentas");
    abrirPago(10, [&](MFRMValorCheque& d) {
        tipear(d, d.FintBanco, "7");
        validacion("El número de Cheque/Cupon es inválido");
        tipear(d, d.FtxtCheque, "");
        d.clickControl(d.ScmdSalir);
    });
    abrirPago(2, [&](MFRMValorCheque& d) {
        tipear(d, d.FintBanco, "11");
        validacion("El Banco NO tiene Chequera Automática. SE DEBE DIGITAR EL CHEQUE");
        tipear(d, d.FtxtCheque, "");
        EXPECT_EQ(cuentas.aperturas, 0);
        d.clickControl(d.ScmdSalir);
    });

    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 1098 WHERE TCO_SUCURSAL = 40");
    puesto_.documento->SsprValores.setMaxRows(6);
    filaGrilla(1, "2", "300-3");
    filaGrilla(3, "2", "300-3");
    filaGrilla(5, "10", "300-3");  // an e-cheque does not use the book
    filaGrilla(6, "2", "100-1");   // nor another account's cheque
    struct Caso {
        const char* nombre;
        const char* cuenta;
        const char* fila4;  // the account of row 4's paper cheque
        std::string mensaje;
        bool grabada;
    };
    const Caso casos[] = {
        {"two others: 1098 + 2 is the last", "300-3", "100-1", "", true},
        {"three others: beyond the last", "300-3", "300-3",
         "La cantidad de cheques Automáticos SUPERA al Ultimo Número de la CHEQUERA", false},
        {"a format without book: not saved, nothing said", "400-4", "100-1", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        filaGrilla(4, "2", c.fila4);
        cuentas.fila = {{"BCT_CODIGOCTACTE", Value(c.cuenta)}};
        abrirPago(2, [&](MFRMValorCheque& d) {
            tipear(d, d.FintBanco, "7");
            tipear(d, d.FtxtCheque, "");
            EXPECT_EQ(cuentas.recibidas["Automatico"].toBool(), true);
            EXPECT_EQ(d.FtxtCuentaBanco.text(), c.cuenta);
            EXPECT_EQ(d.FtxtProximoChequeAutomatico.text(), std::string(c.cuenta) == "300-3" ? "1098" : "0");
            completar(d);
            if (!c.mensaje.empty()) validacion(c.mensaje);
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            EXPECT_EQ(d.isVisible(), !c.grabada);
            if (!c.grabada) {
                EXPECT_EQ(d.activeControl(), &d.ScmdGrabar);
                d.clickControl(d.ScmdSalir);
            }
        });
        EXPECT_EQ(s().LineaValor.VAL_EMI_CODIGOCTACTE, c.grabada ? c.cuenta : "");
        EXPECT_EQ(s().LineaValor.VAL_NUMERODOC, "");
    }
}

// "Chequeras" opens the chequebook query of the line's class, bank and account; for a card coupon
// it does nothing.
TEST_P(ChequesPropios, TheChequebookButton) {
    AyudaSimulada consulta("IEMFRMConChequeras");
    for (std::uint8_t clase : {std::uint8_t{11}, std::uint8_t{2}}) {
        abrirPago(clase, [&](MFRMValorCheque& d) {
            tipear(d, d.FintBanco, "7");
            d.FtxtCuentaBanco.setValue("300-3");
            d.clickControl(d.ScmdChequeras);
            d.clickControl(d.ScmdSalir);
        });
    }
    EXPECT_EQ(consulta.aperturas, 1) << "none for a card coupon";
    EXPECT_EQ(consulta.recibidas["FI_ClaseValor"].toInt32(), 2);
    EXPECT_EQ(consulta.recibidas["GS_Cla_DOC_EMISOR"].toText(), "7");
    EXPECT_EQ(consulta.recibidas["GS_Cla_DOC_CODIGOCTACTE"].toText(), "300-3");
    EXPECT_EQ(consulta.recibidas["Action"].toInt32(), 4);

    // An outgoing line offers "Chequeras" in both modes, "Chq/Cup" only in view mode.
    for (std::uint8_t accion : {std::uint8_t{2}, std::uint8_t{4}}) {
        SCOPED_TRACE(accion);
        pago_.accion = accion;
        abrirPago(2, [&](MFRMValorCheque& d) {
            EXPECT_TRUE(d.ScmdChequeras.enabled());
            EXPECT_EQ(d.ScmdCheque.visible(), accion == 4);
            d.clickControl(d.ScmdSalir);
        });
    }
}

ORV_ON_BOTH_ENGINES(ChequesPropios);

}  // namespace
