/*
 * Writes two parts of an adjustment note's save: the exchange differences it applies and its
 * journal entry. The difference functions combine the note's key with a selected difference into a
 * record and hand it to the documents library. The entry is made in three stages: the header is
 * built, the caller's `lineas` supplies the rows, then their currency is assigned and the entry
 * generated. That order matters, because the first stage sets GLO_MonedaAsientos and the header
 * copy that `lineas` may read. Small readers and key helpers for the notes complete it.
 */
#include "vouchers/GrabacionAjuste.h"

#include "business/ValidacionesComprobante.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuentaComprobante.h"
#include "documents/posting/DiferenciasCambio.h"
#include "platform/os/Text.h"
#include "platform/ui/NumberInput.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vouchers {

double NumeroTexto(const std::string& texto) {
    // A cell's shown amount groups its thousands ("1,500.00"): read as the cell reads its input.
    const std::string limpio = os::Trim(texto);
    // Given straight to atof, "1,500.00" would stop at the comma and yield 1. When numberInput
    // returns nothing the trimmed text is parsed as it is, and text that does not begin with a
    // number gives 0.
    const std::string numero = ui::numberInput(limpio);
    return std::atof((numero.empty() ? limpio : numero).c_str());
}

db::Value ValorCorto(int v) {
    return db::Value(static_cast<std::int16_t>(v));
}

db::Value ColumnaNota(const db::RecordSet& rs, const char* nombre) {
    return documents::ColumnaLeida(rs, nombre);
}

CodigoPostalJurisdiccion LeerCodigoPostalJurisdiccion(data::Session& s, std::int32_t codigo) {
    const db::RecordSet postal =
        s.Graba_conexion->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {db::Value(codigo)});
    return {ColumnaNota(postal, "CPT_CODIGOOFICIAL"), ColumnaNota(postal, "CPT_DESCRIPCION")};
}

std::int32_t CodigoPostalClaveCompra(const std::string& clave) {
    // The code is the five characters from offset 14: fourteen characters followed by "02000" give
    // 2000. A key of 14 characters or fewer gives 0 without reaching substr.
    return clave.size() > 14 ? std::atoi(clave.substr(14, 5).c_str()) : 0;
}

void AgregarClaveNota(std::vector<db::Value>& p, const business::ClaveDocumento& k) {
    // Appends five parameters in the order type, code, letter, branch, number; the placeholders of
    // the caller's SQL must follow the same order.
    p.insert(p.end(), {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                       db::Value(k.Numero)});
}
namespace {

using db::Value;

// The difference chosen as its owning voucher's current-account key on the note's account.
documents::ClaveCtaCte claveDiferencia(const data::DiferenciaCambioSeleccionada& d,
                                       const business::ClaveDocumento& k) {
    // The account comes from the note, everything else from the difference. The elements go by
    // position and all are Value, so two swapped ones would still compile.
    return {Value(d.TipoEntidad),      Value(k.UenCuenta),       Value(k.CodigoCuenta),
            Value(d.CodigoCtaCte),     Value(d.TipoComprobante), Value(d.CodigoComprobante),
            Value(d.LetraComprobante), Value(d.PuntoVenta),      Value(d.Numero),
            Value(d.Fecha.ddmmyyyy())};
}

}  // namespace

bool AltaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& k, int indice) {
    // at() raises for an index outside the selection, before the save step begins.
    return AltaIeCtasCtesDCApl(s, k, s.GLO_DifCambioSeleccionadas.at(indice));
}

bool ModiIeCtasCtesDC(data::Session& s, const business::ClaveDocumento& k, const std::string& modo,
                      int indice, const std::string& fechaVacia) {
    // Mode "B" does not look at the selection, so `indice` may be anything there, even with
    // nothing selected.
    return ModiIeCtasCtesDC(
        s, k, modo,
        modo == "B" ? data::DiferenciaCambioSeleccionada{} : s.GLO_DifCambioSeleccionadas.at(indice),
        fechaVacia);
}

bool AltaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& k,
                         const data::DiferenciaCambioSeleccionada& d) {
    return documents::PasoGrabacion(s, "AltaIeCtasCtesDCApl", [&] {
        documents::AplicacionDiferenciaCambio a;
        a.Clave = claveDiferencia(d, k);
        a.CUOTA = Value(d.Cuota);
        a.NUMERODC = Value(d.NumeroDC);
        a.Aplicante = documents::ComprobanteAplicanteDe(k);
        a.APL_IMPORTEAPLICADO = Value(d.ImporteAplicar);
        a.UEN = Value(s.GLO_CodigoUEN);
        return documents::GrabarAplicacionDiferenciaCambio(s, a);
    });
}

bool ModiIeCtasCtesDC(data::Session& s, const business::ClaveDocumento& k, const std::string& modo,
                      const data::DiferenciaCambioSeleccionada& d, const std::string& fechaVacia) {
    return documents::PasoGrabacion(s, "ModiIeCtasCtesDC", [&] {
        documents::MarcaDiferenciaCambio m;
        // In mode "B" no single difference is named: the key holds the note's account and
        // otherwise zeros, blanks and `fechaVacia`, leaving the account and the applying note to
        // identify the marks. Other modes carry the difference's full key and its cover numbers.
        if (modo == "B") {
            const Value cero(std::int16_t{0});
            m.Clave = {
                cero, Value(k.UenCuenta), Value(k.CodigoCuenta), Value(0), Value(""), Value(""), Value(""),
                cero, Value(0),           Value(fechaVacia)};
            m.SUCURSALCARATULA = cero;
            m.NUMEROCARATULA = Value(0);
        } else {
            m.Clave = claveDiferencia(d, k);
            m.SUCURSALCARATULA = Value(d.SucursalCaratula);
            m.NUMEROCARATULA = Value(d.NumeroCaratula);
        }
        m.Aplicante = documents::ComprobanteAplicanteDe(k);
        m.OPERACION = Value(modo);
        m.UEN = Value(s.GLO_CodigoUEN);
        return documents::GrabarMarcaDiferenciaCambio(s, m);
    });
}

bool BajaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& k, const char* paso) {
    documents::BajaAplicacionesDiferenciaCambio b;
    b.Aplicante = documents::ComprobanteAplicanteDe(k);
    // CODIGOUEN is the UEN of the note's account, while UEN is the session's; the two can differ.
    b.CODIGOUEN = Value(k.UenCuenta);
    b.CODIGOMAE = Value(k.CodigoCuenta);
    b.UEN = Value(s.GLO_CodigoUEN);
    return documents::GrabarBajaAplicacionesDiferenciaCambio(s, b, paso);
}

business::RenglonAsiento RenglonAsientoAjuste(const business::ParametrosContables& par, std::int16_t sucursal,
                                              const std::string& lado, const std::string& clave,
                                              const std::string& cuenta, double importe) {
    business::RenglonAsiento r;
    r.ASD_COLUMNA = lado;
    r.ASD_CLAVELOGICAMODELO = clave;
    r.ASD_CUENTAFISICA = cuenta;
    r.ASD_TOTAL = db::Currency::fromDouble(importe);
    r.ASD_SUCURSAL = sucursal;
    r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = par.fechaVacia();
    return r;
}

std::string DocumentoAsientoAjuste(const data::Session& s, const std::string& docContable) {
    // Only a truly empty text falls back to the session's document. A text of blanks is kept, and
    // since the callers trim the result, it means that no entry is made.
    return docContable.empty() ? s.GLO_DocContable : docContable;
}

bool PeriodoIvaAsientoGrabable(data::Session& s, const std::string& docContable) {
    // Without a document there is no entry to post, so the VAT period is not consulted. This must
    // stay the same document test as the one in GrabarAsientoAjuste.
    return os::Trim(DocumentoAsientoAjuste(s, docContable)).empty() ||
           documents::PeriodoIvaGrabable(s, s.GLO_SubdiarioIva);
}

void GrabarAsientoAjuste(data::Session& s, const business::ClaveDocumento& k, const DatosAsientoAjuste& d,
                         std::vector<business::RenglonAsiento>& renglones,
                         const std::function<void(std::int32_t&)>& lineas) {
    const std::string documento = DocumentoAsientoAjuste(s, d.DocContable);
    // Leaving here makes no entry, does not call `lineas` and keeps `renglones` as it came,
    // because the clearing guard below does not exist yet.
    if (os::Trim(documento).empty() || !treasury::GeneraAsientosSucursal(s, s.GLO_UenProceso)) return;
    // Empties the caller's rows on every exit from here on, exceptions included, so that a later
    // save does not post them again.
    struct Vaciar {
        std::vector<business::RenglonAsiento>& r;
        ~Vaciar() { r.clear(); }
    } vaciar{renglones};
    // Pads with zeros but does not cut: 12 in width 4 gives "0012", 12345 in width 4 stays
    // "12345".
    auto ceros = [](long v, int ancho) {
        char b[32];
        std::snprintf(b, sizeof b, "%0*ld", ancho, v);
        return std::string(b);
    };
    // Declared outside the two steps because the second one uses the header, the engine and the
    // date that the first one prepares.
    business::CabeceraAsiento c;
    std::unique_ptr<business::LAPL_NORAX> motor;
    db::DateTime fechaAsiento;
    documents::PasoGrabacion(s, "GrabarAlta_Asiento", [&] {
        s.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
        motor = std::make_unique<business::LAPL_NORAX>(s, treasury::ParametrosContablesSesion(s));
        std::string fecha, periodo;
        // Proposes the note's date and its year and month ("yyyymm"); the entry takes the date and
        // period that come back. If the returned date cannot be parsed, the note's date is used.
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s.GLO_SubdiarioIva, fecha, periodo);
        fechaAsiento = db::DateTime::parse(fecha).value_or(k.Fecha).dateOnly();
        c.ASE_NUMEROASIENTOINT = d.Numero;
        c.ASE_FECHA = fechaAsiento;
        c.ASE_NUMEROASIENTOEXT = d.Numero;
        c.ASE_SUCURSAL = d.Sucursal;
        c.ASE_TIPOENTIDAD = 1;
        c.ASE_CODIGOENTIDAD = business::CodigoEntidad(k);
        c.ASE_TIPOCONCTACTE = k.Tipo;
        c.ASE_CONCEPTOCTACTE = k.Codigo;
        c.ASE_CLAVEMOVIMIENTO = business::ClaveMovimiento(k);
        c.ASE_DOCCONTABLE = documento;
        char codigo[8];
        // Exactly five characters: shorter codes are padded on the left, longer ones cut, so the
        // result fits the buffer with its terminator.
        std::snprintf(codigo, sizeof codigo, "%5.5s", k.Codigo.c_str());
        // For denomination "Nota", code "NDDC", letter A, branch 3, number 125, UEN 1 and account
        // 42 this reads "Nota- NDDC-A-0003-00000125 (01-00042) " followed by the name.
        c.ASE_REFERENCIA = d.Denominacion + "-" + codigo + "-" + k.Letra + "-" + ceros(k.Sucursal, 4) + "-" +
                           ceros(k.Numero, 8) + " (" + ceros(k.UenCuenta, 2) + "-" +
                           ceros(k.CodigoCuenta, 5) + ") " + d.Nombre;
        c.ASE_IMPORTE = db::Currency::fromDouble(d.Total);
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s.GLO_FechaResto;
        c.ASE_CLASEMOV = s.GLO_ClaseMovimiento;
        c.ASE_ANIOMESIVA = periodo;
        // Unlike the reference, the point of sale goes as the caller wrote it and the number
        // without zeros, as in "A-0003-125".
        c.ASE_IVACOMPROBANTE = k.Letra + "-" + d.PuntoVentaTexto + "-" + std::to_string(k.Numero);
        c.ASE_IVARAZONSOCIAL = os::Trim(d.Nombre);
        c.ASE_IVACUIT = d.Cuit;
        // Copied before the rows are asked for, so that `lineas` can use the finished header; a
        // null pointer means the caller does not want it.
        if (d.Cabecera) *d.Cabecera = c;
    });
    std::int32_t cantidad = 0;
    // Runs between the two steps; whatever it leaves in `renglones` is what gets posted.
    lineas(cantidad);
    documents::PasoGrabacion(s, "GrabarAlta_Asiento", [&] {
        // The exchange-difference notes stay in pesos whatever currency the branch posts in.
        const bool diferencia = k.Codigo == "NDDC" || k.Codigo == "NCDC";
        // Skipped when the rows already carry their currency. Otherwise a Moneda of 0 stands for
        // the peso code of the accounting parameters. It has to come before GenerarAsiento, which
        // receives the same rows.
        if (!d.MonedaEnRenglones)
            motor->AsignarMonedaRenglones(
                diferencia ? std::string("1") : s.GLO_MonedaAsientos, k.Tipo, k.Codigo, fechaAsiento,
                static_cast<std::int16_t>(d.Moneda != 0 ? d.Moneda : motor->parametros().PAR_GEN_MONEDAPESOS),
                db::Currency::fromDouble(d.Cotizacion), renglones);
        motor->GenerarAsiento(c, renglones);
    });
}

void GrabarAsientoAjuste(data::Session& s, const business::ClaveDocumento& k, const DatosAsientoAjuste& d,
                         const std::function<std::vector<business::RenglonAsiento>()>& lineas) {
    std::vector<business::RenglonAsiento> renglones;
    // For callers that return their rows instead of filling a shared vector: `lineas` is called
    // only if an entry is due, and the rows live in a local vector that ends with this call.
    GrabarAsientoAjuste(s, k, d, renglones, [&](std::int32_t& cantidad) {
        renglones = lineas();
        cantidad = static_cast<std::int32_t>(renglones.size());
    });
}

}  // namespace vouchers
