// A treasury document's two header dates, from the boxes to the stored carátula and back: the date the
// document is entered on (FmskFechaIngreso, its movement date) and the cash desk's date (FmskFechaCaja).
// Each document's header is read by its own save code from its boxes, written by the shared header
// writer (Alta_Caratulas and the listing copy), and the stored document opened as its callers open it
// to view it: each date comes back in its own box. The stored columns keep what every other reader of
// the carátula relies on: CAR_FECHAMOVIMIENTO the document's date (the voucher date the current account
// and the rates use), CAR_FECHAINGRESO the cash date (the cash desk's closing reads its last one); the
// listing copy the other way round, as its templates print them ("Fecha: " and "Fecha de caja: "). On both
// engines.
#include "documents/posting/GrabacionCaratula.h"
#include "tests/treasury/canje/Canjes.h"
#include "tests/treasury/deposits/Depositos.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "tests/treasury/receipt/Recibos.h"
#include "tests/treasury/rejection/Rechazos.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/CierresCaja.h"
#include "treasury/receipt/posting/GrabarRecibo.h"
#include "treasury/rejection/posting/GrabarRechazo.h"

#include <cctype>
#include <functional>
#include <string>

namespace {

using db::Value;

// A case: the two dates as the boxes show them.
struct Fechas {
    const char* nombre;
    const char* ingreso;  // FmskFechaIngreso
    const char* caja;     // FmskFechaCaja
};
const Fechas kFechas[] = {
    {"entered before the cash date", "04/12/2026", "09/12/2026"},
    {"entered after the cash date", "27/12/2026", "03/12/2026"},
    {"a year apart", "31/12/2026", "02/01/2027"},
};
constexpr std::int32_t kPrimera = 700;

db::DateTime dia(const std::string& t) {
    return db::DateTime::date(std::stoi(t.substr(6, 4)), std::stoi(t.substr(3, 2)),
                              std::stoi(t.substr(0, 2)));
}

// What every document's table checks: its header written from the boxes, then opened to view.
// `cabecera` opens the form new with the two dates typed and returns the header its save would write;
// `ver` opens the stored carátula to view and hands the boxes' texts back.
struct Documento {
    std::int16_t sucursal;
    std::int32_t modelo;
    std::function<documents::CabeceraCaratula(const Fechas&)> cabecera;
    std::function<void(std::int32_t, std::string&, std::string&)> ver;
    // The view shows the value the document moved: its value and imputation lines go with it.
    bool conLineas = false;
};

// The model's rows of a carátula's line table copied under another carátula.
void CopiarLineas(db::Connection& admin, const char* tabla, const std::string& prefijo, std::int16_t sucursal,
                  std::int32_t modelo, std::int32_t numero) {
    db::RecordSet r = admin.query("SELECT * FROM " + std::string(tabla) + " WHERE " + prefijo +
                                      "_SUCURSAL = ? AND " + prefijo + "_CARATULA = ?",
                                  {Value(sucursal), Value(modelo)});
    for (; !r.eof(); r.moveNext()) {
        prueba::Columnas fila;
        for (const auto& c : r.columns()) {
            // PostgreSQL names the columns in lower case.
            std::string nombre = c.name;
            for (char& ch : nombre) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (!r[c.name].isNull())
                fila.emplace_back(nombre, nombre == prefijo + "_CARATULA" ? Value(numero) : r[c.name]);
        }
        prueba::fila(admin, tabla, fila);
    }
}

// What the view needs that a new form has not chosen yet (its operator, voucher code, accounting
// document, entity and currency) from the fixture's stored document of the same kind.
void Completar(db::Connection& admin, std::int16_t sucursal, std::int32_t modelo,
               documents::CabeceraCaratula& c) {
    const std::pair<int, const char*> posiciones[] = {
        {4, "CAR_GRUPOOPERADOR"},   {5, "CAR_CODIGOOPERADOR"},   {6, "CAR_TIPOENTIDAD"},
        {7, "CAR_CLASEMOV"},        {9, "CAR_TIPCONCTACTE"},     {10, "CAR_CODCONCTACTE"},
        {15, "CAR_CODDOCCONTABLE"}, {17, "CAR_CODIGOSUBDIARIO"}, {19, "CAR_CODIGOENTIDAD"},
        {31, "CAR_MONEDA"},         {32, "CAR_CAMBIO"}};
    db::RecordSet m = admin.query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                                  {Value(sucursal), Value(modelo)});
    ASSERT_FALSE(m.eof());
    for (const auto& [p, columna] : posiciones) {
        Value& v = c.caratula[static_cast<std::size_t>(p)];
        if ((v.isNull() || v.toText().empty()) && !m[columna].isNull()) v = m[columna];
    }
}

void VerificarFechas(data::Session& s, db::Connection& admin, const Documento& d) {
    std::int32_t numero = kPrimera;
    Value cajaGrabada;
    for (const Fechas& f : kFechas) {
        SCOPED_TRACE(f.nombre);
        ++numero;
        documents::CabeceraCaratula c = d.cabecera(f);
        Completar(admin, d.sucursal, d.modelo, c);
        documents::NumerosCaratula n;
        n.caratula = numero;
        documents::GrabarCabeceraCaratula(s, c, d.sucursal, n);
        if (d.conLineas) {
            CopiarLineas(admin, "IECARATULASVAL", "VAL", d.sucursal, d.modelo, numero);
            CopiarLineas(admin, "IECARATULASIMPDET", "IMD", d.sucursal, d.modelo, numero);
        }

        db::RecordSet car = admin.query(
            "SELECT CAR_FECHAMOVIMIENTO, CAR_FECHAINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND "
            "CAR_CARATULA = ?",
            {Value(d.sucursal), Value(numero)});
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_FECHAMOVIMIENTO"].toDate(), dia(f.ingreso));
        EXPECT_EQ(car["CAR_FECHAINGRESO"].toDate(), dia(f.caja));
        EXPECT_EQ(treasury::ObtenerFechaMovimientoCaratula(s, d.sucursal, numero), dia(f.ingreso));
        EXPECT_EQ(treasury::ObtenerFechaIngresoCaratula(s, d.sucursal, numero), dia(f.caja));
        if (!c.sinCopia) {
            db::RecordSet lst = admin.query(
                "SELECT CAR_FECHAMOVIMIENTO, CAR_FECHAINGRESO FROM LST_CARATULAS WHERE CAR_SUCURSAL = ? AND "
                "CAR_CARATULA = ?",
                {Value(d.sucursal), Value(numero)});
            ASSERT_FALSE(lst.eof());
            EXPECT_EQ(lst["CAR_FECHAINGRESO"].toDate(), dia(f.ingreso)) << "printed as \"Fecha: \"";
            EXPECT_EQ(lst["CAR_FECHAMOVIMIENTO"].toDate(), dia(f.caja)) << "printed as \"Fecha de caja: \"";
        }

        std::string ingreso, caja;
        d.ver(numero, ingreso, caja);
        EXPECT_EQ(ingreso, f.ingreso);
        EXPECT_EQ(caja, f.caja);
        cajaGrabada = c.caratula[11];
    }
    // The desk's closing reads its last cash date: the latest of the cases' cash dates (later than the
    // fixture's), later than every date they were entered on.
    ASSERT_FALSE(cajaGrabada.isNull());
    EXPECT_EQ(treasury::ObtenerUltimaFechaIngresoCaja(s, d.sucursal, cajaGrabada.toInt32Or(0)),
              db::DateTime::date(2027, 1, 2));
}

template <class F>
void tipear(F& f, const Fechas& d) {
    f.FmskFechaIngreso.setText(d.ingreso);
    f.FmskFechaCaja.setText(d.caja);
}

// The header a new form's save would write once the two dates are typed.
template <class F>
documents::CabeceraCaratula Tipeada(F& f, const Fechas& d) {
    tipear(f, d);
    return f.CabeceraGrabacion();
}

// A document's form as every table drives it: opened new (the fixture's own carátula number) with the two
// dates typed and the header its save would write taken, then the stored carátula opened to view and its
// two boxes read, each time left through its exit button. Each document gives only what is its own: its
// branch and fixture carátula, how its fixture opens it on a number, its exit button and, where its save
// builds the header its own way, how it does.
template <class F, class Salir>
Documento Formulario(std::int16_t sucursal, std::int32_t modelo,
                     std::function<void(std::uint8_t, const std::function<void(F&)>&, std::int32_t)> abrir,
                     Salir salir,
                     std::function<documents::CabeceraCaratula(F&, const Fechas&)> armar = Tipeada<F>,
                     bool conLineas = false) {
    Documento d{sucursal, modelo, {}, {}, conLineas};
    d.cabecera = [=](const Fechas& fechas) {
        documents::CabeceraCaratula c;
        abrir(
            1,
            [&](F& f) {
                c = armar(f, fechas);
                f.clickControl(salir(f));
            },
            modelo);
        return c;
    };
    d.ver = [=](std::int32_t numero, std::string& ingreso, std::string& caja) {
        abrir(
            4,
            [&](F& f) {
                ingreso = f.FmskFechaIngreso.text();
                caja = f.FmskFechaCaja.text();
                f.clickControl(salir(f));
            },
            numero);
    };
    return d;
}

class FechasRecibo : public recibostest::Recibos {};
TEST_P(FechasRecibo, EachDateComesBackInItsOwnBox) {
    using treasury::receipt::IEMFRMRecibos;
    VerificarFechas(s(), *admin,
                    Formulario<IEMFRMRecibos>(
                        1, 10, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, 1, n); },
                        [](auto& f) -> auto& { return f.ScmdSalir; },
                        [](IEMFRMRecibos& f, const Fechas& d) {
                            f.CalculoRetenciones = [] {};
                            return Tipeada(f, d);
                        }));
}
ORV_ON_BOTH_ENGINES(FechasRecibo);

class FechasOrdenPago : public ordenespagotest::OrdenesPago {};
TEST_P(FechasOrdenPago, EachDateComesBackInItsOwnBox) {
    using treasury::payment_order::IEMFRMOrdenesPago;
    VerificarFechas(
        s(), *admin,
        Formulario<IEMFRMOrdenesPago>(
            1, 50, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, nullptr, 1, n); },
            [](auto& f) -> auto& { return f.SCMDSalir; }));
}
ORV_ON_BOTH_ENGINES(FechasOrdenPago);

class FechasCanje : public canjestest::Canjes {};
TEST_P(FechasCanje, EachDateComesBackInItsOwnBox) {
    using treasury::canje::IEMFRMCanjes;
    VerificarFechas(s(), *admin,
                    Formulario<IEMFRMCanjes>(
                        5, 123, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, 5, n); },
                        [](auto& f) -> auto& { return f.ScmdSalir; }));
}
ORV_ON_BOTH_ENGINES(FechasCanje);

class FechasTransferencia : public transferenciastest::Transferencias {};
TEST_P(FechasTransferencia, EachDateComesBackInItsOwnBox) {
    using treasury::transfer::IEMFRMTransfValores;
    VerificarFechas(s(), *admin,
                    Formulario<IEMFRMTransfValores>(
                        1, 20, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, n); },
                        [](auto& f) -> auto& { return f.SCMDSalir; }));
}
ORV_ON_BOTH_ENGINES(FechasTransferencia);

class FechasDeposito : public depositostest::Depositos {};
TEST_P(FechasDeposito, EachDateComesBackInItsOwnBox) {
    using treasury::deposits::IEMFRMDepositosBan;
    VerificarFechas(s(), *admin,
                    Formulario<IEMFRMDepositosBan>(
                        1, 40, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, n); },
                        [](auto& f) -> auto& { return f.ScmdSalir; }));
}
ORV_ON_BOTH_ENGINES(FechasDeposito);

// The rejection's save builds its header with the rest of what it writes; its view shows the rejected
// values, which go with their value and imputation lines.
class FechasRechazo : public rechazostest::Rechazos {};
TEST_P(FechasRechazo, EachDateComesBackInItsOwnBox) {
    using treasury::rejection::IEMFRMRechazosCheques;
    VerificarFechas(s(), *admin,
                    Formulario<IEMFRMRechazosCheques>(
                        1, 30, [&](std::uint8_t a, const auto& p, std::int32_t n) { abrir(a, p, n); },
                        [](auto& f) -> auto& { return f.ScmdSalir; },
                        [](IEMFRMRechazosCheques& f, const Fechas& d) {
                            tipear(f, d);
                            return f.ArmarRechazoAGrabar().cabecera;
                        },
                        true));
}
ORV_ON_BOTH_ENGINES(FechasRechazo);

}  // namespace
