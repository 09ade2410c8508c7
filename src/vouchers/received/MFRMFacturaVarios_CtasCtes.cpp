// The current-account movements of a received voucher, inside its save: one movement per due date and
// the voucher's tax bases once (read later by the withholdings on payment), and their removal. An
// account payee's movements are keyed by the printed letter, point of sale and number; a "Varios"
// payee's by the voucher's branch and internal number, with account 0.
#include "business/BajasComprobantes.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <memory>
#include <stdexcept>

namespace vouchers {

namespace {

using db::Value;

// DEU_DETALLE holds 60 characters: a long name is cut rather than failing the save.
constexpr std::size_t kLargoDetalle = 60;

db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

db::Currency uno() {
    return db::Currency::fromUnits(db::Currency::kScale);
}

std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// A removal routine that refused has shown its own box: the save shows only its own after it.
struct BajaRechazada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// The movements and tax rows of the voucher on screen; `varios` keys them by the voucher's branch and
// internal number.
static void EscribirCtasCtes(MFRMFacturaVarios& f, data::Session& s, bool varios, std::int16_t monedaPesos) {
    const db::Currency leido = importe(f.FdblCambio.value());
    const db::Currency cambio = leido > db::Currency{} ? leido : uno();
    const std::string codigo = texto(data::CampoSiHay(&f.PR_CodComprobante, "TCC_CODIGO"));
    const std::string emision =
        forms::CMObtieneValorControl(f, f.FmskFechaEmision, false, false, "DD/MM/AAAA");
    const std::string trabajo =
        forms::CMObtieneValorControl(f, f.FmskFechaTrabajo, false, false, "DD/MM/AAAA");
    const long tipoMovimiento = f.McboTipoMovimiento.listIndex() < 0
                                    ? 0
                                    : f.McboTipoMovimiento.itemData(f.McboTipoMovimiento.listIndex());
    const bool claseConocida = tipoMovimiento == 1 || tipoMovimiento == 2 || tipoMovimiento == 3 ||
                               tipoMovimiento == 56 || tipoMovimiento == 57 || tipoMovimiento == 58;
    const std::string afectacion = texto(data::CampoSiHay(&f.PR_CodComprobante, "TCC_AFECTACION"));
    const std::string impreso = "CT: " + codigo + "-" + f.FtxtLetra.text() + "-" + f.FintSucursal.value() +
                                "-" + f.FintComprobante.value();
    const std::string detalle =
        varios
            ? "COMPR. VARIOS-" + impreso + "-" + os::Trim(f.FtxtNombreCuenta.text())
            : impreso + "-" + os::Trim(f.FtxtReferencia.text()) + "-" + os::Trim(f.FtxtNombreCuenta.text());

    // The voucher's identity, values 1 to 10 of every row.
    const documents::ClaveCtaCte clave{
        Value(f.TipoEntidad),
        varios ? Value("0") : Value(f.FintUenCuenta.value()),
        varios ? Value("0") : Value(f.FintCodigoCuenta.value()),
        Value(varios ? std::int32_t{1} : f.CodigoCtaCte),
        Value("CT"),
        Value(codigo),
        Value(f.FtxtLetra.text()),
        varios ? Value(f.FintUenCompro.value()) : Value(f.FintSucursal.value()),
        varios ? Value(f.IdComprobante) : Value(f.FintComprobante.value()),
        Value(emision)};
    const auto movimiento = [&](std::int16_t cuota, Value vencimiento, db::Currency enMoneda, Value local) {
        documents::MovimientoCtaCte m;
        m.Clave = clave;
        m.CUOTA = Value(cuota);
        m.FECHADEUDA = std::move(vencimiento);
        m.FECHACARGA = Value(trabajo);
        m.CLASEMOV = claseConocida ? Value(std::to_string(tipoMovimiento)) : Value("");
        m.AFECTACION = Value(afectacion.empty() ? std::string("D") : afectacion);
        m.AGRUPACION = Value(varios ? std::int32_t{0} : f.CodigoAgrupacion);
        m.MONEDA = Value(f.MonedaComprobante);
        m.CAMBIO = Value(cambio);
        m.IMPORTEMONEDA = Value(enMoneda);
        m.IMPORTELOCAL = std::move(local);
        m.IMPORTEDIFCAMBIO = Value(db::Currency{});
        m.DETALLE = Value(std::string(os::utf8Prefix(detalle, kLargoDetalle)));
        m.DIFCAMBIO = Value(std::int16_t{0});
        m.UENPROCESO = Value(s.GLO_UenProceso);
        m.CERO3 = m.CERO4 = Value(std::int16_t{1});
        m.UEN = Value(s.GLO_CodigoUEN);
        return m;
    };

    std::vector<documents::MovimientoCtaCte> movimientos;
    if (ValorEntero(f.FintCuotas) > 1) {
        for (const documents::CuotaVencimiento& cuota : documents::LeerPlanVencimientos(s).Cuotas) {
            if (cuota.Vencimiento.empty()) continue;
            movimientos.push_back(movimiento(static_cast<std::int16_t>(movimientos.size() + 1),
                                             Value(cuota.Vencimiento), cuota.ImporteMoneda,
                                             Value(cuota.Importe)));
        }
        // Instalments promised and none to write would leave the voucher owing nothing.
        if (movimientos.empty()) throw std::runtime_error("Cuotas Incorrectas");
    } else {
        const std::string vencimiento =
            forms::CMObtieneValorControl(f, f.FmskFechaVencimiento, false, false, "DD/MM/AAAA");
        const std::string total = os::Trim(f.FdblTotalesGenNeto.value());
        movimientos.push_back(movimiento(1, vencimiento.empty() ? Value() : Value(vencimiento),
                                         db::divideHalfEven(importe(total), cambio),
                                         total.empty() ? Value() : Value(importe(total))));
    }
    documents::AltaIectasctes(s, movimientos);

    const db::Currency neto = importe(f.FdblSubtotal.value()) + importe(f.fdblnogravado.value());
    const db::Currency iva = importe(f.Fdbliva.value()) + importe(f.Fdblivarni.value());
    const bool convierte = f.MonedaComprobante != monedaPesos && cambio != uno();
    const db::Currency base = convierte ? db::divideHalfEven(neto, cambio) : neto;
    const db::Currency impuesto = convierte ? db::divideHalfEven(iva, cambio) : iva;
    const auto fila = [&](const char* regimen, db::Currency total) {
        documents::ImpuestoCtaCte i;
        i.Clave = clave;
        i.CODCOMCONIMPOSITIV = Value(regimen);
        i.BASEIMPONIBLE = Value(base);
        i.TASA = Value(std::int16_t{0});
        // The shared procedure keeps the tax total from TOTALIMPUESTO and the amount from IMPORTE:
        // both carry it.
        i.TOTALIMPUESTO = i.IMPORTE = Value(total);
        i.SALDO = Value(std::int16_t{0});
        i.UEN = Value(s.GLO_CodigoUEN);
        return i;
    };
    std::vector<documents::ImpuestoCtaCte> impuestos;
    if (neto > db::Currency{}) {
        impuestos.push_back(fila("B4396", db::Currency{}));
        impuestos.push_back(fila("G2784", db::Currency{}));
    }
    if (iva > db::Currency{}) impuestos.push_back(fila("I18", impuesto));
    documents::AltaIectasctesim(s, impuestos);
}

void MFRMFacturaVarios::ActCtasCtes() {
    try {
        EscribirCtasCtes(*this, s_, false, MonedaPesos());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_ActCtasCtes_");
        throw;
    }
}

void MFRMFacturaVarios::ActCtasCtesVarios() {
    try {
        EscribirCtasCtes(*this, s_, true, MonedaPesos());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_ActCtasCtesVarios_");
        throw;
    }
}

void MFRMFacturaVarios::BajaCtaCte() {
    try {
        const auto campo = [this](const char* c) { return data::CampoRecordset(PR_Mae_ComprobTerceros, c); };
        const db::Value entidad = campo("TCE_TIPOENTIDAD");
        const std::int32_t tipo = entidad.isNull() ? 0 : entidad.toInt32Or(0);
        const bool varios = tipo == treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(-1);
        business::ClaveDocumento k;
        k.Tipo = texto(campo("TCE_TIPOCONCTACTE"));
        k.Codigo = texto(campo("TCE_CONCEPTOCTACTE"));
        k.Letra = campo("TCE_LETRA").isNull() ? std::string() : campo("TCE_LETRA").toText();
        k.Sucursal =
            static_cast<std::int16_t>(campo(varios ? "TCE_SUCURSAL" : "TCE_PUNTOVENTA").toInt32Or(0));
        k.Numero = campo(varios ? "TCE_IDCOMPROBANTE" : "TCE_COMPROBANTE").toInt32Or(0);
        k.UenCuenta = varios ? std::int16_t{0} : static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
        k.CodigoCuenta = varios ? 0 : ValorEntero(FintCodigoCuenta);
        const db::Value emision = campo("TCE_FECHAEMISION");
        if (!emision.isNull()) k.Fecha = emision.toDate();
        // The routines show their own box when they refuse; the vale applications go only where the
        // installation uses them (behaviour option 20).
        if (!business::BajaCtaCte(s_, tipo, k, s_.GLO_CodigoUEN) ||
            !business::BajaCtaCteIm(s_, k, s_.GLO_CodigoUEN))
            throw BajaRechazada("BajaCtaCte");
    } catch (const BajaRechazada&) {
        throw;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_BajaCtaCte_");
        throw;
    }
}

}  // namespace vouchers
