/*
 * Saves, changes, deletes or unlinks a withholding voucher as one transaction. GrabarRetencion
 * puts the voucher's key in the session and runs the add, change or delete steps, which read the
 * key back from there. In an add the header goes first, because it draws the voucher and journal
 * entry numbers that the later rows carry; lines, settlements, current account, tax register and
 * journal entry follow. The numbers drawn are handed to the caller through NumerosRetencion. A
 * step that answers false ends the save, and the audit row is written last, when the others have
 * succeeded.
 */
#include "vouchers/withholding/posting/GrabarRetencion.h"

#include "business/BajasComprobantes.h"
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Asientos.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/ImputacionAgrupacion.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/posting/RetencionMensual.h"
#include "documents/wsfe/CAEPendiente.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/RegistrosRetencion.h"
#include "vouchers/withholding/CodigosRetencion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace vouchers::withholding {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// Goes in the place of the CAE's due date when the voucher is not electronic.
constexpr const char* kFechaVacia = "01/01/1900";

// Blank text or text that is no number gives 0, and reading stops at the first character that does
// not belong to a number: "12abc" gives 12.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

// Fixes the value's type at 16 bits; a plain int would go as another type. The argument must fit
// in that range.
Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

void agregar(Valores& p, const Valores& mas) {
    p.insert(p.end(), mas.begin(), mas.end());
}

// Exact comparison: case and surrounding spaces count.
bool esCodigo(const std::string& codigo, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (codigo == c) return true;
    return false;
}

// type, code, letter, point of sale, number
Valores comprobante(const business::ClaveDocumento& k) {
    // Five values in the order the key conditions of HayAlgoGuardado also use.
    return {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero)};
}

// the whole key: the voucher, its date, account UEN and account
Valores claveCompleta(const business::ClaveDocumento& k) {
    Valores p = comprobante(k);
    // Here the date goes as text, day first; the queries of HayAlgoGuardado take it as a date
    // value instead.
    agregar(p, {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta)});
    return p;
}

Valores contrato(const RetencionAGrabar& r) {
    // Four values, the sequence last. Callers that want no sequence take the first three by index,
    // so the order must hold.
    return {Value(r.compraVenta), Value(r.uenContrato), Value(r.numeroContrato), Value(r.secuenciaContrato)};
}

// The taxpayer: UEN to flat, postal code, identification, DNI/CUIT, VAT.
Valores contribuyente(const ContribuyenteAGrabar& c) {
    return {Value(c.uen),          Value(c.cuenta),       Value(c.razonSocial), Value(c.calle),
            Value(c.numero),       Value(c.bloque),       Value(c.piso),        Value(c.depto),
            Value(c.codigoPostal), i16(c.identificacion), Value(c.dniCuit),     Value(c.condicionIva)};
}

// The reference voucher: type, code, letter, point of sale, number and date as typed.
Valores referencia(const RetencionAGrabar& r) {
    return {Value(r.tipoReferencia),     Value(r.codigoReferencia), Value(r.letraReferencia),
            Value(r.sucursalReferencia), Value(r.numeroReferencia), Value(r.fechaReferencia)};
}

double cotizacion(const RetencionAGrabar& r) {
    // A rate left blank or at 0 counts as 1, so amounts can be divided by it: 1500 with no rate
    // stays 1500.
    const double c = numero(r.cotizacion);
    return c != 0 ? c : 1;
}

// One procedure of the save as its named step.
void escribir(data::Session& s, const char* paso, const char* procedimiento, const Valores& p) {
    // The values carry no names, so their order in the list is what ties them to the procedure's
    // parameters. Adding or moving one in a list shifts those after it.
    documents::PasoEscrituraComprobante(
        s, paso, [&] { documents::EscribirProcedimientoComprobante(s, procedimiento, p); });
}

// The steps of one save. It holds references to the session, the data and the numbers, so it must
// not outlive the GrabarRetencion call that makes it, and the session must already hold the
// voucher's key.
class Grabacion {
  public:
    Grabacion(data::Session& s, const RetencionAGrabar& r, NumerosRetencion& n) : s_(s), r_(r), n_(n) {}

    // Writes a new voucher. Returns false when a step declines without throwing, which makes the
    // caller give up the whole save.
    bool Alta() {
        AltaCabeza();
        // The QR row is written when the file named for it exists; a voucher without one is saved
        // all the same.
        if (documents::ExisteArchivo(r_.archivoQR)) AltaQR();
        // A fresh last line without an item is no line of the voucher.
        for (const RenglonRetencionAGrabar& l : r_.renglones)
            if (l.item != 0) AltaRenglon(l);
        for (const CertificadoFinalAGrabar& c : r_.certificados) AltaCertificadoFinal(c);
        // These two cases stop at header, lines and settlements: no current account movement,
        // canje link, register line or journal entry is written for them.
        if (r_.instalacionK || r_.opffa) return true;
        AltaCtaCte();
        const std::string& codigo = s_.GLO_CodigoComprobante;
        // These codes also get a tax item next to their current account movement.
        if (esCodigo(codigo, {"B3895", "D3895", "B939", "D939", "C3895", "E3895"})) AltaCtaCteIm();
        // For these two codes the link already belongs to the grain voucher and is updated to name
        // this one. Other codes add a link of their own when the voucher is marked as part of a
        // canje.
        if (esCodigo(codigo, {"I2459", "P4325"})) {
            ModiComprobanteEnCanje();
        } else if (r_.comprobanteEnCanje == "S" && !AltaComprobanteEnCanje()) {
            return false;
        }
        // Register lines depend on the branch generating journal entries; Asiento tests the same
        // condition again, along with its own.
        if (treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) RetencionesMensuales();
        Asiento();
        return true;
    }

    // Rewrites the header's editable data: contract, product, remarks, taxpayer and reference
    // voucher. Lines, amounts and movements are not touched.
    void Modi() {
        escribir(s_, "GrabarModiCabeza", "MODI_RETENCIONCABEZA", [&] {
            Valores p = claveCompleta(business::ClaveDeSesion(s_));
            p.push_back(i16(0));
            agregar(p, contrato(r_));
            agregar(p, {Value(r_.producto), Value(r_.observaciones)});
            agregar(p, contribuyente(r_.contribuyente));
            agregar(p, referencia(r_));
            p.push_back(Value(s_.GLO_CodigoUEN));
            return p;
        }());
        // The journal entry repeats the taxpayer's name and tax number, so it is updated when
        // those changed. It is found through the entry numbers the voucher was loaded with.
        if (!r_.contribuyenteCambiado) return;
        escribir(s_, "GrabarModiCabezaAsiento", "Modi_AsientosContribuyente",
                 {Value(n_.asientoSucursal), Value(n_.asientoNumero),
                  Value(ReferenciaAsientoRetencion(s_, r_)), Value(os::Trim(r_.contribuyente.razonSocial)),
                  Value(r_.contribuyente.dniCuit), Value(s_.GLO_CodigoUEN)});
    }

    // Deletes the voucher, or with desengancha just undoes its associations and leaves it in
    // place. False means nothing may be committed.
    bool Baja() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const std::int16_t uen = s_.GLO_CodigoUEN;
        const std::string& codigo = k.Codigo;
        if (r_.desengancha) {
            const db::Value tabla = s_.Graba_conexion->scalar(
                "SELECT TCC_TCB_COM_TABLAMAESTRA FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = "
                "?",
                {db::Value(k.Tipo), db::Value(codigo)});
            // A null answer covers both a code that is not in the table and one with no master
            // table; either way there is nothing to unlink from.
            if (tabla.isNull()) {
                s_.host.msgBox("Comprobante Inexistente", ui::msg::Exclamation, "Atención");
                return false;
            }
            if (!business::MODI_DesenganchaComprobanteAsociado(s_, os::Trim(tabla.toText()), k, uen))
                return false;
            if (codigo == "DBSEL") BajaComprobanteEnCanje();
            return true;
        }
        // Checked before the first deletion, and it locks the rows it finds.
        if (!HayAlgoGuardado(k)) {
            s_.host.msgBox("El comprobante " + documents::InformacionAuditoria(k, r_.nombre) +
                               " no está grabado (otra estación pudo haberlo borrado); no se borró nada.",
                           ui::msg::Exclamation, "Atención");
            return false;
        }
        std::int16_t marca = 0, puntoVenta = 0, valor = 0;
        std::int32_t vinculado = 0;
        std::string certificado = "RS";
        // The calls run in this order and the first that fails stops the rest, so the caller rolls
        // back instead of keeping a half-deleted voucher.
        if (!business::BajaRetencion(s_, k, uen) ||
            !business::BajaCertificadoFinal(s_, k, uen, marca, puntoVenta, vinculado, valor, certificado) ||
            !business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
            !business::BajaRetencionesMensuales(s_, k, uen))
            return false;
        // In this mode the call clears the grain voucher's reference to this one; it does not
        // remove the link's row.
        if (esCodigo(codigo, {"I2459", "P4325"})) ModiComprobanteEnCanje();
        if (esCodigo(codigo, {"BAGRO", "DBSEL"})) BajaComprobanteEnCanje();
        // Number 0 means the voucher has no journal entry.
        if (n_.asientoNumero != 0) {
            business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
            if (!motor.BajaLogicaAsiento(n_.asientoSucursal, n_.asientoNumero)) return false;
        }
        return true;
    }

  private:
    // Whether any row the deletion takes away is there: the header, its lines and QR row, the
    // settlements it closed, its movements and their tax items, its register lines and its canje link,
    // each by the key its own deletion uses. A voucher may lack any of them (a "BAGRO" one keeps no
    // header), so only a key that finds none of them is no voucher: deleting it would commit an audit
    // row for nothing, as when another station deleted it first. The journal entry is not looked at:
    // it is reached through the numbers the loaded header held, not through the voucher's key.
    bool HayAlgoGuardado(const business::ClaveDocumento& k) {
        db::Connection& c = *s_.Graba_conexion;
        // The time of day is dropped because the conditions compare the date with "=".
        const Value fecha(k.Fecha.dateOnly());
        const auto hay = [&](const std::string& tabla, const std::string& donde, const Valores& p) {
            // Locked as found: a station deleting the same voucher at once waits here for the other's
            // commit, then finds nothing.
            return !c.queryForUpdate("SELECT 1 FROM " + tabla + " WHERE " + donde, p).eof();
        };
        // Builds the key condition for a table from its column prefix. Its eight marks follow the
        // order of clave: voucher, date, account UEN, account.
        const auto porClave = [&](const std::string& x) {
            return x + "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " + x +
                   "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
                   "NUMEROCOMPROBANTE = ? AND " + x + "FECHA = ? AND " + x + "CODIGOUENCTA = ? AND " + x +
                   "CODIGOMAE = ?";
        };
        Valores clave = comprobante(k);
        agregar(clave, {fecha, Value(k.UenCuenta), Value(k.CodigoCuenta)});
        // Any single row found is enough, so the search ends at the first hit and later tables are
        // not queried.
        for (const auto& [tabla, prefijo] : {std::pair{"RETENCIONESCABEZA", "REC_"},
                                             {"RETENCIONESRENGLON", "RER_"},
                                             {"FACTURAVENTAQR", "QR_"}})
            if (hay(tabla, porClave(prefijo), clave)) return true;
        // The column names differ from porClave, but the eight marks keep the same order, so the
        // same values serve for both.
        const auto porMovimiento = [](const std::string& x) {
            return x + "TIPOCONCTACTE = ? AND " + x + "CONCEPTOCTACTE = ? AND " + x + "LETRACBANTE = ? AND " +
                   x + "PUNTOVENTACBANTE = ? AND " + x + "NUMEROCBANTE = ? AND " + x +
                   "FECHACBANTE = ? AND " + x + "CODIGOUEN = ? AND " + x + "CODIGOMAE = ?";
        };
        for (const auto& [tabla, prefijo] : {std::pair{"IECTASCTES", "DEU_"}, {"IECTASCTESIM", "DIM_"}})
            if (hay(tabla, porMovimiento(prefijo), clave)) return true;
        if (hay("IETIPOSENTRETEN", "PRR_CLAVEMOVIMIENTO = ?", {Value(business::ClaveMovimiento(k))}))
            return true;
        Valores cuenta{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        // The account comes first here, then the voucher: two values and five make the seven marks
        // of the condition below.
        Valores final = cuenta;
        agregar(final, comprobante(k));
        if (hay("CERTIFICADOSFINAL",
                "CYF_UENPRODUCTOR = ? AND CYF_CODIGOPRODUCTOR = ? AND CYF_TIPOCOMPROBANTEFINAL = ? AND "
                "CYF_CODIGOCOMPROBANTEFINAL = ? AND CYF_LETRACOMPROBANTEFINAL = ? AND "
                "CYF_SUCURSALCOMPROBANTEFINAL = ? AND CYF_NUMEROCOMPROBANTEFINAL = ?",
                final))
            return true;
        // Six marks for the account and the contract. The caller appends five more for the
        // voucher, under the column names that fit its code.
        const std::string enCanje =
            "CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = ? AND CEC_TIPOCONTRATO = ? AND CEC_UENCONTRATO = ? AND "
            "CEC_NUMEROCONTRATO = ? AND CEC_SECUENCIACONTRATO = ? AND ";
        // The link's columns by their types: the contract's UEN and number are numbers.
        const auto entero = [](const std::string& t) { return Value(static_cast<std::int32_t>(numero(t))); };
        Valores canje = cuenta;
        agregar(canje, {Value(r_.compraVenta), entero(r_.uenContrato), entero(r_.numeroContrato),
                        Value(r_.secuenciaContrato)});
        // As BajaComprobanteEnCanje names the voucher: from the boxes as typed.
        if (esCodigo(k.Codigo, {"BAGRO", "DBSEL"})) {
            // These values must name the link as the deletion does; if the two drift apart, an
            // existing link could be reported as not saved.
            Valores p = canje;
            agregar(p, {Value(k.Tipo), Value(r_.codigo), Value(r_.letra), entero(r_.sucursalValor),
                        entero(r_.numero)});
            if (hay("COMPROBANTESENCANJE",
                    enCanje + "CEC_COMPROBANTEINSUMOTIPO = ? AND CEC_COMPROBANTEINSUMOCODIGO = ? AND "
                              "CEC_COMPROBANTEINSUMOLETRA = ? AND CEC_COMPROBANTEINSUMOSUCURSAL = ? AND "
                              "CEC_COMPROBANTEINSUMONUMERO = ?",
                    p))
                return true;
        }
        // The grain voucher's link names this one as its RG 2459 voucher.
        if (esCodigo(k.Codigo, {"I2459", "P4325"})) {
            Valores p = canje;
            agregar(p, comprobante(k));
            if (hay("COMPROBANTESENCANJE",
                    enCanje + "CEC_COMPROBANTERG2459TIPO = ? AND CEC_COMPROBANTERG2459CODIGO = ? AND "
                              "CEC_COMPROBANTERG2459LETRA = ? AND CEC_COMPROBANTERG2459SUCURSAL = ? AND "
                              "CEC_COMPROBANTERG2459NUMERO = ?",
                    p))
                return true;
        }
        return false;
    }

    // Draws the numbers and writes the header. It must be the first step of an add, since the
    // later ones read the voucher's number from the session and the entry's from n_.
    void AltaCabeza() {
        const char* nombre = "GrabarAltaCabeza";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            // Without system numbering the number already in the session's key is used, and
            // n_.numero stays at the 0 set on entry.
            if (r_.numeraSistema) {
                std::int32_t n = 0;
                // The book's box has named it and said why it gave none, and that nothing was saved.
                if (!data::ObtenerNumeroComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_LetraComprobante,
                                                    s_.GLO_SucursalComprobante, s_.GLO_FechaComprobante, n))
                    documents::SinNumeroAvisadoGrabacion(s_, nombre, "el número del comprobante");
                // An electronic voucher keeps the number AFIP authorised.
                if (!r_.electronico) {
                    // Both places are needed: the session feeds ClaveDeSesion in the following
                    // steps, and n_ tells the caller which number was drawn.
                    s_.GLO_NumeroComprobante = n_.numero = n;
                }
            }
            n_.asientoSucursal = 0;
            n_.asientoNumero = 0;
            // An opffa voucher keeps 0 and 0, which a later deletion reads as having no entry.
            if (!r_.opffa) NumerarAsientoComprobante(s_, nombre, n_.asientoSucursal, n_.asientoNumero);
            // Taken after the numbering; read earlier, the key would still carry the number from
            // before the draw.
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            Valores p = claveCompleta(k);
            p.push_back(Value(r_.nombre));
            documents::AgregarDomicilioCuenta(p, r_.cuenta);
            p.push_back(Value(r_.registroProductores));
            agregar(p, contrato(r_));
            agregar(p, {Value(r_.producto), Value(r_.total), Value(r_.agrupacion), Value(r_.cotizacion),
                        Value(r_.observaciones)});
            agregar(p, contribuyente(r_.contribuyente));
            agregar(p, referencia(r_));
            agregar(p, {Value(r_.baseImponible), Value(r_.tasa), Value(r_.monedaCabeza),
                        Value(n_.asientoSucursal), Value(n_.asientoNumero)});
            // Both branches add two values, so the parameters after them keep their places whether
            // or not there is a CAE.
            if (r_.electronico)
                agregar(p, {Value(r_.cae), Value(r_.vencimientoCae.ddmmyyyy())});
            else
                agregar(p, {Value(""), Value(kFechaVacia)});
            agregar(p, {Value(""), Value(r_.modo), Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(s_, "ALTA_RETENCIONESCABEZA", p);
        });
    }

    // Account comes before date in this list, unlike in claveCompleta, which is why the key is put
    // together by hand.
    void AltaQR() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p = comprobante(k);
        agregar(p, {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()), Value(),
                    Value(r_.modo), Value(s_.GLO_CodigoUEN)});
        escribir(s_, "GrabarAltaQR", "ALTA_FACTURAVENTAQR", p);
    }

    // Writes one item line. The key is followed by the line's row in the grid, its item, base,
    // amount and rate.
    void AltaRenglon(const RenglonRetencionAGrabar& l) {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p = comprobante(k);
        agregar(p, {i16(l.fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                    i16(l.item), Value(l.base), Value(l.importe), Value(l.tasa)});
        const Valores c = contrato(r_);
        // The contract goes without its sequence here.
        agregar(p, {c[0], c[1], c[2], Value(r_.modo), Value(s_.GLO_CodigoUEN)});
        escribir(s_, "GrabarAltaRenglones", "ALTA_RETENCIONESRENGLON", p);
    }

    // Records one settlement closed by this voucher. These are the rows that
    // CargarComprobantesAplicados reads back by account and final voucher.
    void AltaCertificadoFinal(const CertificadoFinalAGrabar& certificado) {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const Valores c = contrato(r_);
        Valores p{Value("CT"),        Value("CT"),          c[0], c[1], c[2], Value(r_.fechaAperturaContrato),
                  Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, comprobante(k));
        // The settled voucher's parts are passed as they come, so their order in
        // certificado.comprobante has to be the procedure's.
        for (const std::string& t : certificado.comprobante) p.push_back(Value(t));
        agregar(p, {Value(r_.fecha), Value(certificado.importe), Value(r_.campaniaContrato),
                    Value(r_.cargaContrato), i16(0), Value(""), Value(r_.modo), Value(s_.GLO_CodigoUEN)});
        escribir(s_, "GrabarAltaCertificadoFinal", "ALTA_CERTIFICADOFINAL", p);
    }

    void AltaCtaCte() {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
            // The movement's amount is positive whatever the sign of the total; the side is told
            // by AFECTACION.
            const double total = std::abs(numero(r_.total));
            documents::MovimientoCtaCte m =
                documents::MovimientoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
            m.CUOTA = i16(1);
            m.FECHADEUDA = Value(r_.vencimiento);
            m.AFECTACION = Value(r_.debeHaber);
            m.AGRUPACION = Value(r_.agrupacion);
            m.MONEDA = Value(r_.moneda);
            m.CAMBIO = Value(r_.cotizacion);
            // The amount in the voucher's currency, to four decimals: a total of 1500 at a rate of
            // 1000 gives 1.5, and 100 at a rate of 3 gives 33.3333. Exact halves go to the even
            // digit.
            m.IMPORTEMONEDA = Value(db::roundHalfEven(total / cotizacion(r_), 4));
            m.IMPORTELOCAL = Value(total);
            m.IMPORTEDIFCAMBIO = i16(0);
            m.DETALLE = Value(r_.descripcion);
            m.DIFCAMBIO = i16(0);
            m.UENPROCESO = Value(n_.asientoSucursal);  // the branch of the voucher's journal entry
            documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            // The writer is prepared before it writes; the write itself is wrapped apart from the
            // preparation.
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(m); });
        });
    }

    // Adds the tax item that goes with the current account movement. Alta calls it after
    // AltaCtaCte, for a few codes.
    void AltaCtaCteIm() {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCteIm", [&] {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, k);
            i.CODCOMCONIMPOSITIV = Value(k.Codigo);
            // The base is converted by the exchange rate, while rate and total go as entered.
            i.BASEIMPONIBLE = Value(db::roundHalfEven(numero(r_.baseImponible) / cotizacion(r_), 4));
            i.TASA = Value(r_.tasa);
            // The balance starts equal to the whole amount, as nothing has been applied to the
            // item yet.
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(r_.total);
            documents::EscritorImpuestoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(i); });
        });
    }

    // Links the voucher to the grain contract. Returns false, with no link written, if no
    // identification can be obtained; Alta then returns false too.
    bool AltaComprobanteEnCanje() {
        const char* nombre = "GrabarAltaComprobanteEnCanje";
        return documents::PasoEscrituraComprobante(s_, nombre, [&] {
            std::int32_t identificacion = 0;
            if (!data::ObtenerIdentificacion(s_, identificacion)) return false;
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
            agregar(p, contrato(r_));
            // The reference voucher goes first, with its own date, and then this voucher, whose
            // date is added in the next call. Swapping the two would store the link the wrong way
            // round.
            agregar(p, referencia(r_));
            agregar(p, comprobante(k));
            agregar(p, {Value(k.Fecha.ddmmyyyy()), Value(r_.total), Value(r_.modo), Value(identificacion),
                        Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(s_, "Alta_ComprobantesEnCanje", p);
            return true;
        });
    }

    // Names the voucher by the text of the form's boxes, except for its type, account and final
    // UEN. HayAlgoGuardado searches by the same values, so a change here belongs there as well.
    void BajaComprobanteEnCanje() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, contrato(r_));
        agregar(p, {Value(k.Tipo), Value(r_.codigo), Value(r_.letra), Value(r_.sucursalValor),
                    Value(r_.numero), Value(s_.GLO_CodigoUEN)});
        escribir(s_, "GrabarBajaComprobanteEnCanje", "Baja_ComprobantesEnCanje", p);
    }

    // Points the grain voucher's link at this one in an add, and empties that pointer in a
    // deletion. The link's own row stays in both cases.
    void ModiComprobanteEnCanje() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
        agregar(p, contrato(r_));
        p.push_back(Value("P"));
        agregar(p, referencia(r_));
        if (r_.modo == "A") {
            agregar(p, comprobante(k));
            p.push_back(Value(k.Fecha.ddmmyyyy()));
        } else {
            // Any other mode clears the grain voucher's link.
            p.insert(p.end(), 6, Value::null());
        }
        p.push_back(Value(s_.GLO_CodigoUEN));
        escribir(s_, "GrabarModiComprobanteEnCanje", "MODI_COMPROBANTESENCANJE_OCRG2459", p);
    }

    // Writes the voucher's line in the monthly withholding register. Period, regime, category and
    // due date each depend on the voucher's type and code.
    void RetencionesMensuales() {
        const char* nombre = "GrabarRetencionesMensuales";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            const std::string& tipo = k.Tipo;
            const std::string& codigo = k.Codigo;
            std::string fechaPeriodo, periodo;
            business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                        k.Fecha.yyyymmdd().substr(0, 6), r_.subdiarioIva, fechaPeriodo,
                                        periodo);
            // A period date that cannot be read falls back to the voucher's own date, and so does
            // the due date below.
            const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha).dateOnly();
            const db::DateTime vencimiento = db::DateTime::parse(r_.vencimiento).value_or(k.Fecha).dateOnly();
            const bool ganancias = esCodigo(codigo, {"G2784", "D2784", "G2267", "D2267"});
            // These four codes belong to the month they fall due, the others to the month of their
            // VAT period. With the period in February and the due date in March, a G2784 goes to
            // March and a C2459 to February.
            const std::string mes = (ganancias ? vencimiento : enPeriodo).yyyymmdd().substr(0, 6);
            const bool primaria = r_.operacionPrimaria;
            // The regime by the producers' registry: registered, suspended, or not registered. A state
            // outside the four known ones keeps the code as the regime.
            auto porRegistro = [&](const char* base) {
                // With base "I129", state 1 gives "I129", state 2 "I129S", and states 0 and 3
                // "I129N".
                switch (r_.registroProductoresEstado) {
                    case 1:
                        return std::string(base);
                    case 2:
                        return std::string(base) + "S";
                    case 0:
                    case 3:
                        return std::string(base) + "N";
                    default:
                        return codigo;
                }
            };
            std::string regimen = codigo;
            // The first condition that holds decides, so a primary "RI" voucher is settled before
            // the others are looked at. When none holds, the regime is the voucher's code.
            if (tipo == "RI" && primaria)
                regimen = porRegistro("I129");
            else if (tipo == "R3")
                regimen = porRegistro("I310");
            else if ((tipo == "PI" || tipo == s_.Ini.GLO_ComprobanteVentaA ||
                      tipo == s_.Ini.GLO_ComprobanteDebitoVentaA) &&
                     codigo == "I2459")
                regimen = porRegistro("I129");
            // Purchases of these two types take category and text from the form, even when their
            // code would otherwise call for the income tax category.
            const bool compraRHPN = r_.compraVentaCodigo == "C" && (tipo == "RH" || tipo == "PN");
            std::int32_t categoria = 0;
            std::string textoCategoria;
            // Without a category the register line carries 0 and an empty text.
            if (r_.conCategoria) {
                categoria = EsRG4325Venta(codigo) && !compraRHPN ? r_.categoriaGanancias : r_.categoria;
                textoCategoria = ganancias && !compraRHPN ? treasury::ObtenerDenominacionGanancias(
                                                                s_, static_cast<std::int16_t>(r_.categoria))
                                                          : r_.textoCategoria;
            }
            const ContribuyenteAGrabar& c = r_.contribuyente;
            const std::string domicilio = DomicilioContribuyente(c);
            // For these codes the line shows the due date; for the rest, the period's date. It is
            // a wider list than the one that chooses the month, so a code such as I129 has its
            // month from the period and its date from the due date.
            const bool alVencimiento = esCodigo(
                codigo, {"G2784", "D2784", "G2267", "D2267", "B3895", "C3895", "B939",  "D3895", "E3895",
                         "D939",  "B4396", "D4396", "BAGRO", "DAGRO", "I129",  "I4325", "D4325", "DI129",
                         "I129D", "C3337", "E3337", "C2459", "P4325", "E2459", "I310",  "DI310"});
            documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
            r.ANIOMES = Value(mes);
            // Primary operations and "R3" vouchers are registered under "CB", whatever their own
            // type; the regime in the next field tells them apart.
            r.TIPCOMRETENCION = Value(primaria || tipo == "R3" ? std::string("CB") : tipo);
            r.CODCOMRETENCION = Value(regimen);
            r.BASERETENCION = Value(r_.baseImponible);
            r.TASA = Value(r_.tasa);
            r.MINIMONOIMPONIBLE = i16(0);
            r.CONCEPTO = Value(categoria);
            r.TOTALRETENCION = Value(r_.total);
            r.RAZONCERTIFICADO = Value(c.razonSocial);
            r.DOMICILIOCERTIFICADO = Value(domicilio);
            r.CUITCERTIFICADO = Value(c.dniCuit);
            r.LEYENDA = Value(textoCategoria);
            r.FECHAVENCIMIENTO = Value((alVencimiento ? vencimiento : enPeriodo).ddmmyyyy());
            r.CODIGOPOSTAL = Value(c.codigoPostal);
            r.REFERENCIA = Value(r_.observaciones);
            r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, nombre, s_.GLO_UenProceso));
            // Handed to the caller as the number of the certificate. If this step does not run,
            // the value stays unset, as GrabarRetencion left it.
            n_.certificado = r.IDCERTIFICADO.toInt32Or(0);
            documents::EscritorRetencionMensual escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar(r);
            documents::EscrituraComprobante([&] { escritor.escribir(r); });
        });
    }

    // The journal entry, the last write of an add.
    void Asiento() {
        // No entry is made without an accounting document or for a branch that keeps no entries.
        if (r_.instalacionK || r_.opffa || os::Trim(r_.docContable).empty() ||
            !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
            return;
        // Declared outside the steps because the first one fills them and the last one uses them.
        business::CabeceraAsiento c;
        std::unique_ptr<business::LAPL_NORAX> motor;
        db::DateTime fechaAsiento;
        documents::PasoEscrituraComprobante(s_, "GrabarAlta_Asiento", [&] {
            // Kept in the session because the lines' currencies are worked out with it further
            // down.
            s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
            motor = std::make_unique<business::LAPL_NORAX>(s_, treasury::ParametrosContablesSesion(s_));
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            std::string fecha, periodo;
            business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                        k.Fecha.yyyymmdd().substr(0, 6), r_.subdiarioIva, fecha, periodo);
            fechaAsiento = db::DateTime::parse(fecha).value_or(k.Fecha).dateOnly();
            const bool subdiario = !os::Trim(r_.subdiarioIva).empty();
            // The number was drawn with the header, which already stores it, so voucher and entry
            // point to each other. Internal and external number start equal.
            c.ASE_NUMEROASIENTOINT = n_.asientoNumero;
            c.ASE_FECHA = fechaAsiento;
            c.ASE_NUMEROASIENTOEXT = n_.asientoNumero;
            c.ASE_SUCURSAL = n_.asientoSucursal;
            c.ASE_TIPOENTIDAD = 1;
            c.ASE_CODIGOENTIDAD = business::CodigoEntidad(k);
            c.ASE_TIPOCONCTACTE = k.Tipo;
            c.ASE_CONCEPTOCTACTE = k.Codigo;
            c.ASE_CLAVEMOVIMIENTO = business::ClaveMovimiento(k);
            c.ASE_DOCCONTABLE = r_.docContable;
            c.ASE_REFERENCIA = ReferenciaAsientoRetencion(s_, r_);
            c.ASE_IMPORTE = db::Currency::fromDouble(std::abs(numero(r_.total)));
            c.ASE_TIPOASIENTO = 1;
            c.ASE_FECHACARGA = s_.GLO_FechaResto;
            c.ASE_CLASEMOV = r_.claseMovimiento;
            // The VAT fields are filled when the voucher belongs to a VAT book; otherwise they
            // keep their initial values.
            if (subdiario) {
                c.ASE_ANIOMESIVA = periodo;
                // Letter and point of sale come from the form, but the number comes from the
                // session, where AltaCabeza put the one it drew.
                c.ASE_IVACOMPROBANTE = r_.letra + "-" + r_.sucursal + "-" + std::to_string(k.Numero);
                c.ASE_IVARAZONSOCIAL = os::Trim(r_.contribuyente.razonSocial);
                c.ASE_IVACUIT = r_.contribuyente.dniCuit;
            }
        });
        // Built between the two steps, since it runs as a named step of its own.
        std::vector<business::RenglonAsiento> renglones = LineasAsientoRetencion(s_, r_);
        documents::PasoEscrituraComprobante(s_, "GrabarAlta_Asiento", [&] {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            // Lines without their second currency, or an entry not written, fail the save.
            if (!motor->AsignarMonedaRenglones(
                    s_.GLO_MonedaAsientos, k.Tipo, k.Codigo, fechaAsiento,
                    static_cast<std::int16_t>(r_.moneda != 0 ? r_.moneda
                                                             : motor->parametros().PAR_GEN_MONEDAPESOS),
                    db::Currency::fromDouble(numero(r_.cotizacion)), renglones) ||
                !motor->GenerarAsiento(c, renglones))
                throw std::runtime_error("No se pudo generar el asiento del comprobante");
        });
    }

    data::Session& s_;
    const RetencionAGrabar& r_;
    // Owned by the caller, who reads the numbers drawn once the save has ended.
    NumerosRetencion& n_;
};

}  // namespace

// Builds the entry's lines: the total on the voucher's side first, then one line per row of items
// on the side the item states. A total of 35 on "H" with items of 20 and 15 on "D" balances.
std::vector<business::RenglonAsiento> LineasAsientoRetencion(data::Session& s, const RetencionAGrabar& r) {
    return documents::PasoEscrituraComprobante(s, "Llenar_Linea_Asiento", [&] {
        std::vector<business::RenglonAsiento> renglones;
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s);
        // Amounts are stored without sign, so the side is carried by ASD_COLUMNA alone. The bank
        // dates get the empty date, as these lines move no bank account.
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            business::RenglonAsiento l;
            l.ASD_COLUMNA = lado;
            l.ASD_CLAVELOGICAMODELO = clave;
            l.ASD_CUENTAFISICA = cuenta;
            l.ASD_TOTAL = db::Currency::fromDouble(std::abs(importe));
            l.ASD_SUCURSAL = s.GLO_UenProceso;
            l.ASD_BAN_FECHAMOVIMIENTO = l.ASD_BAN_FECHAVENCIMIENTO = par.fechaVacia();
            renglones.push_back(std::move(l));
        };
        const bool subdiario = !os::Trim(r.subdiarioIva).empty();
        const bool impuestosInternos = r.docContable == "FCINS" || r.docContable == "NCAJC";
        // Outside a VAT book the key is "PASE". Within one, sales take the debtors' key, and
        // purchases one of two creditors' keys depending on the accounting document.
        std::string claveCuenta = "PASE";
        if (subdiario)
            claveCuenta = r.compraVentaCodigo != "C" ? "DEUDORES_CEREAL"
                          : impuestosInternos        ? "ACREEDORES_POR_COMPRAS"
                                                     : "ACREEDORES_CEREAL";
        const std::string cuentaTotal = documents::ImputacionAgrupacion(s, r.agrupacion);
        linea(r.debeHaber, claveCuenta, cuentaTotal, numero(r.total));

        // The item lines choose their key by the same two conditions as the total, except that
        // purchase or sale makes no difference here.
        const std::string claveItems = !subdiario ? "PASE" : impuestosInternos ? "IMPUESTOS_INTERNOS" : "IVA";
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
        for (const RenglonRetencionAGrabar& fila : r.renglones) {
            // A copy, because the data to save is constant and the coding function takes this text
            // as a variable. The line uses the internal form it gives back.
            std::string tipeada = fila.imputacionCuenta, interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            // Any side other than "D" is posted on "H".
            linea(fila.afectacion == "D" ? "D" : "H", claveItems, interna, fila.importe);
        }
        return renglones;
    });
}

// Text that identifies the voucher in its journal entry. Code I129, letter A, point of sale 3,
// number 1234, account 1-56 give the denomination, then "- I129-A-0003-00001234 (01-00056) " and
// the name. It reads the number from the session, so in an add it must run after AltaCabeza.
std::string ReferenciaAsientoRetencion(const data::Session& s, const RetencionAGrabar& r) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    char codigo[8];
    // Right-aligns the code in exactly five characters: shorter codes get spaces in front, longer
    // ones are cut. The buffer has room for those five and the terminator.
    std::snprintf(codigo, sizeof codigo, "%5.5s", k.Codigo.c_str());
    // An empty letter becomes a space, so the parts after it stay in the same position.
    const std::string letra = k.Letra.empty() ? std::string(" ") : k.Letra;
    return r.denominacionCodigo + "-" + codigo + "-" + letra + "-" + documents::ConCeros(k.Sucursal, 4) +
           "-" + documents::ConCeros(k.Numero, 8) + " (" +
           documents::ConCeros(std::atol(r.contribuyente.uen.c_str()), 2) + "-" +
           documents::ConCeros(std::atol(r.contribuyente.cuenta.c_str()), 5) + ") " +
           r.contribuyente.razonSocial;
}

// Entry point of the save. Mode "A" adds, "M" changes, and any other mode goes to the deletion.
// Returns true once the voucher's rows and the audit row have been accepted.
bool GrabarRetencion(data::Session& s, const RetencionAGrabar& r, NumerosRetencion& n) {
    const bool alta = r.modo == "A";
    n.numero = 0;
    // A change or a deletion works on the entry the voucher was loaded with. In an add, AltaCabeza
    // replaces both numbers.
    n.asientoSucursal = r.asientoSucursal;
    n.asientoNumero = r.asientoNumero;
    n.certificado.reset();
    return documents::GrabarEnTransaccion(s, [&] {
        // Tested before anything is written, and only for an add that will reach the current
        // account and the journal.
        if (alta && !r.instalacionK && !r.opffa && !documents::PeriodoIvaGrabable(s, r.subdiarioIva))
            return false;
        // The steps take the voucher from the session and not from r, so the key has to be there
        // before the first one runs.
        business::ClaveASesion(s, r.clave);
        Grabacion g(s, r, n);
        bool ok = documents::PasosComprobante(s, [&] {
            if (alta) return g.Alta();
            if (r.modo == "M") {
                g.Modi();
                return true;
            }
            return g.Baja();
        });
        // The kept CAE goes with the voucher's rows, so that a rolled-back save keeps it for the next try.
        if (ok && alta && r.caeNumero != 0)
            ok = documents::BajaCAEPendiente(s, r.caeTipo, r.caePuntoVenta, r.caeNumero);
        if (!ok) return false;
        // Unlinking leaves the voucher in place, so the audit records it as a change, with its own
        // description, and not as a deletion.
        const bool desengancha = r.desengancha && r.modo == "B";
        // The key is read from the session again so that an add is audited under the number it
        // drew. A false answer here fails the save as well.
        return documents::GrabarAuditoriaVoucher(
            s,
            documents::InformacionAuditoria(
                business::ClaveDeSesion(s),
                desengancha ? std::string("Desengancha Comprobantes Asociados") : r.nombre),
            r.denominacion, desengancha ? "M" : r.modo, n.asientoSucursal, n.asientoNumero);
    });
}

}  // namespace vouchers::withholding
