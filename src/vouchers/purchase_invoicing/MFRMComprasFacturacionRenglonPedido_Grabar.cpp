// The save (SCMDGrabar): in mode "A" the checks, then the header and lines (in the purchase or the
// sales tables by the document's VAT book), the order lines' counters, the application rows, the
// current account with its tax items and register rows, the journal entry and the audit row, in one
// transaction on Graba_conexion; in mode "B" the same undone. A failed save rolls everything back and
// keeps the form with what was typed.
#include "business/BajasComprobantes.h"
#include "business/Cuit.h"
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kAtencion = "Atención";

Value enteroCelda(const ui::Grid& g, int fila, int col) {
    return Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, col))));
}

bool liquidacion(const std::string& codigo) {
    return codigo == "FP" || codigo == "CP";
}

std::string fechaTexto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

}  // namespace

bool MFRMComprasFacturacionRenglonPedido::LibroVentas() const {
    return s_.GLO_SubdiarioIva != "C" && !os::Trim(s_.GLO_SubdiarioIva).empty();
}

bool MFRMComprasFacturacionRenglonPedido::ConCuentaCorriente() const {
    return SCMDVencimientos.enabled() && SCMDVencimientos.visible();
}

DocumentoVinculos MFRMComprasFacturacionRenglonPedido::documentoVinculos() const {
    DocumentoVinculos d;
    d.Modo = LOC_Modo;
    d.CanjeComoRemito = true;
    return d;
}

bool MFRMComprasFacturacionRenglonPedido::VerificoDatosComprobante() {
    const auto foco = [](ui::Control& c) {
        c.setFocus();
        return false;
    };
    if (ValidarRenglonesFactura()) return foco(FSPRFacturaRenglon);
    if (os::Trim(FTXTLetracomprobante.text()).empty()) return foco(FTXTLetracomprobante);
    if (NumeroTexto(FPLINumeroComprobante.value()) == 0) return foco(FPLINumeroComprobante);
    if (!FPDTFecha.isValidDate() || !db::DateTime::parse(FPDTFecha.text())) return foco(FPDTFecha);
    if (LOC_Modo == "A") {
        bool cancel = false;
        FPDTFecha_Validate(cancel);
        if (cancel) return foco(FPDTFecha);
        if (!FacturaInterna) {
            tomarClaveFormulario();
            const business::ClaveDocumento k = claveNota();
            const db::Params clave{Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal),
                                   Value(k.Numero)};
            const std::string where =
                " FROM FACTURACOMPRACABEZA WHERE FCO_TIPOCOMPROBANTE = ? AND FCO_CODIGOCOMPROBANTE = ? AND "
                "FCO_LETRACOMPROBANTE = ? AND FCO_SUCURSALCOMPROBANTE = ? AND FCO_NUMEROCOMPROBANTE = ?";
            db::RecordSet rs;
            db::Params p = clave;
            p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta)});
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT FCO_FECHA" + where + " AND FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ?", p);
            for (; !rs.eof(); rs.moveNext())
                if (rs["FCO_FECHA"].toDate().dateOnly().yyyymmdd() == k.Fecha.yyyymmdd()) {
                    host().msgBox("El comprobante ya ha sido cargado.", ui::msg::Critical, kAtencion);
                    return false;
                }
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT FCO_FECHA" + where + " AND FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ?", p);
            if (!rs.eof()) {
                if (host().msgBox(
                        "El comprobante ya ha sido cargado previamente con fecha " +
                            fechaTexto(rs["FCO_FECHA"]) +
                            ", desea proseguir y cargarlo nuevamente con la fecha indicada arriba..?",
                        ui::msg::YesNo + ui::msg::Critical, "Advertencia") != ui::MsgResult::Yes)
                    return false;
            } else {
                p = clave;
                p.push_back(Value(cuitProveedor()));
                s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                                    "SELECT FCO_FECHA, FCO_CODIGOUENCTA, FCO_CODIGOMAE, FCO_RAZONSOCIALMAE" +
                                        where + " AND FCO_DNICUITMAE = ?",
                                    p);
                if (!rs.eof() &&
                    host().msgBox("El comprobante ya ha sido cargado previamente con fecha " +
                                      fechaTexto(rs["FCO_FECHA"]) + " y en la cuenta " +
                                      rs["FCO_CODIGOUENCTA"].toText() + "-" + rs["FCO_CODIGOMAE"].toText() +
                                      "-" + rs["FCO_RAZONSOCIALMAE"].toText() +
                                      "; en ese momento dicha cuenta tenía el mismo CUIT que la que está "
                                      "utilizando ahora.\r\rDesea proseguir y cargarlo a pesar de esta "
                                      "situación..?",
                                  ui::msg::YesNo + ui::msg::Critical, kAtencion) != ui::MsgResult::Yes)
                    return false;
            }
        }
    }
    if (ConCuentaCorriente() && !vencimientosCoinciden(importeCampo(FPDSTotal))) {
        mensaje("No coincide Total Facturado con Total Vencimientos");
        return foco(SCMDVencimientos);
    }
    if (importeCampo(FPDSTotal) == 0) return foco(FSPRFacturaRenglon);
    return true;
}

void MFRMComprasFacturacionRenglonPedido::AjustarImpuestosInternos() {
    ui::Grid& g = FSPRFacturaRenglon;
    double total = 0, cantidad = 0;
    int lineas = 0;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const double interno = NumeroTexto(g.value(fila, RenColImporteImpuestoInterno));
        if (interno == 0) continue;
        total += interno;
        cantidad += NumeroTexto(g.value(fila, RenColCantidad));
        ++lineas;
    }
    double diferencia = db::roundHalfAwayFromZero(importeCampo(FPDSImpuestosInternos) - total, 4);
    if (diferencia == 0 || lineas == 0) return;
    const double signo = diferencia < 0 ? -1 : 1;
    diferencia = std::fabs(diferencia);
    for (int fila = 1; fila <= g.maxRows() && lineas > 0; ++fila) {
        const double interno = NumeroTexto(g.value(fila, RenColImporteImpuestoInterno));
        if (interno == 0) continue;
        // The last line with internal tax takes what the others' rounded shares leave.
        const double parte = --lineas == 0 || cantidad == 0
                                 ? diferencia
                                 : db::roundHalfAwayFromZero(
                                       diferencia * NumeroTexto(g.value(fila, RenColCantidad)) / cantidad, 2);
        g.setText(fila, RenColImporteImpuestoInterno, DosDecimales(interno + signo * parte));
        diferencia -= parte;
    }
}

namespace {

// The amounts from the VAT on as the purchase form sends them: the sales layout with the supplier's
// CAI, its due date (the voucher date when none) and the fiscal mark in place of the CAE.
template <class Formulario>
void agregarImportesCompra(const data::Session& s, const Formulario& f, std::vector<Value>& p,
                           std::int32_t agrupacion, std::int32_t moneda) {
    ImportesCabezaVenta i = ImportesDeFormulario(f);
    i.TasaIIBB = f.LOC_PorcentajePercIIBB;
    i.Agrupacion = agrupacion;
    i.Moneda = moneda;
    i.SucursalAsiento = f.LOC_SucursalAsiento;
    i.NumeroAsiento = f.LOC_NumeroAsiento;
    i.Modo = f.LOC_Modo;
    AgregarImportesCabezaVenta(s, p, i, 4);
    p[p.size() - 12] = Value(f.FPDSImpuestosInternos.value());
    const std::string vto = os::Trim(f.FPDTVtoCAI.text());
    p[p.size() - 5] = Value(f.FTXTCAI.text());
    p[p.size() - 4] = Value(vto.empty() || !f.FPDTVtoCAI.isValidDate() ? f.FPDTFecha.text() : vto);
    p[p.size() - 3] = Value(f.FTXTCompFiscal.text());
}

}  // namespace

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaCabeza() {
    const char* paso = "GrabarAltaCabeza";
    return documents::PasoGrabacion(s_, paso, [&] {
        if (!liquidacion(s_.GLO_CodigoComprobante) && s_.GLO_Prenumerado) {
            s_.GLO_NumeroComprobante = 0;
            s_.GLO_NumeroComprobante = NumeroLibroVenta(s_, paso);
            FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
        }
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        LOC_SucursalAsiento = 0;
        LOC_NumeroAsiento = 0;
        if (ConCuentaCorriente() || FacturaInterna)
            NumerarAsientoVenta(s_, paso, LOC_SucursalAsiento, LOC_NumeroAsiento);
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(FTXTNombre.text())});
        for (const char* c :
             {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
              "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA", "MAE_CONCEPTOGCIAS"})
            p.push_back(ColumnaNota(RsCuenta, c));
        for (int i = 0; i < 3; ++i) p.push_back(ValorCorto(0));
        agregarImportesCompra(s_, *this, p, agrupacionNota(), monedaNota());
        return data::GrabarLlamada(s_, paso, data::LlamadaProcedimiento("ALTA_FACTURACOMPRACABEZA", 44), p);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaCabezaVenta() {
    const char* paso = "GrabarAltaCabezaVenta";
    return documents::PasoGrabacion(s_, paso, [&] {
        if (s_.GLO_Prenumerado) {
            s_.GLO_NumeroComprobante = 0;
            s_.GLO_NumeroComprobante = NumeroLibroVenta(s_, paso);
            FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
        }
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        NumerarAsientoVenta(s_, paso, LOC_SucursalAsiento, LOC_NumeroAsiento);
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(FTXTNombre.text())});
        for (const char* c : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO",
                              "MAE_CODIGOPOSTAL", "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT",
                              "MAE_SITUACIONIVA", "MAE_REGPRODUCTORES", "MAE_CONCEPTOGCIAS"})
            p.push_back(ColumnaNota(RsCuenta, c));
        p.push_back(Value(k.Fecha.ddmmyyyy()));
        for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
        agregarImportesCompra(s_, *this, p, agrupacionNota(), monedaNota());
        return data::GrabarLlamada(s_, paso, data::LlamadaProcedimiento("ALTA_FACTURAVENTACABEZA", 46), p);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaRenglones(std::int16_t fila) {
    const char* paso = "GrabarAltaRenglones";
    return documents::PasoGrabacion(s_, paso, [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarRenglonCompra(s_, p, g, fila, k, LOC_Modo);
        return data::GrabarLlamada(s_, paso, data::LlamadaProcedimiento("ALTA_FACTURACOMPRARENGLON", 29), p);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaRenglonesVenta(std::int16_t fila) {
    const char* paso = "GrabarAltaRenglonesVenta";
    return documents::PasoGrabacion(s_, paso, [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarRenglonVenta(s_, p, g, fila, k, FPDTFecha.text());
        p.insert(p.end(), {ValorCorto(0), ValorCorto(0), enteroCelda(g, fila, ComColTipoBien),
                           Value(LOC_Modo), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, paso, data::LlamadaProcedimiento("ALTA_FACTURAVENTARENGLON", 37), p);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaCtaCte(std::int16_t fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCte", [&] {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        documents::MovimientoCtaCte m = MovimientoCuotaVenta(s_, claveNota(), plan, fila, agrupacionNota(),
                                                             monedaNota(), FPDSCotizacionDolar.value());
        // A supplier's voucher records no processing branch on its movement.
        m.UENPROCESO = ValorCorto(0);
        return documents::GrabarMovimientoCtaCte(s_, m);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaCtaCteIm() {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCteIm", [&] {
        const double r = cotizacionNota();
        const auto enMoneda = [&](double v) { return db::roundHalfAwayFromZero(r != 0 ? v / r : v, 2); };
        const std::string c = LOC_ClaveImpuesto;
        const std::string tipo = c.size() > 1 && c[0] == 'D' ? c.substr(1) : c.substr(c.empty() ? 0 : 1);
        double base = importeCampo(FPDSSubtotal);
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, claveNota());
        i.CODCOMCONIMPOSITIV = Value(c);
        i.TASA = i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(0.0);
        if (c == "I18" || c == "DI18") {
            i.IMPORTE = Value(enMoneda(importeCampo(FPDSIVA) + importeCampo(FPDSAcrecIVA)));
        } else if (tipo == "3337") {
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(importeCampo(FPDSPercIVa));
        } else if (tipo == "3895") {
            if (data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_PIBRIMPINT").toInt32Or(0) == 1)
                base += importeCampo(FPDSImpuestosInternos);
            i.TASA = Value(LOC_PorcentajePercIIBB);
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(importeCampo(FPDSPercIIBB));
        }
        i.BASEIMPONIBLE = Value(enMoneda(base));
        return documents::GrabarImpuestoCtaCte(s_, i);
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaComprobante() {
    AjustarImpuestosInternos();
    const bool ventas = LibroVentas();
    if (!(ventas ? GrabarAltaCabezaVenta() : GrabarAltaCabeza())) return false;
    const ui::Grid& g = FSPRFacturaRenglon;
    const DocumentoVinculos vinculos = documentoVinculos();
    for (std::int16_t fila = 1; fila <= g.maxRows(); ++fila) {
        if (!(ventas ? GrabarAltaRenglonesVenta(fila) : GrabarAltaRenglones(fila))) return false;
        if (!GrabarVinculosRenglon(s_, g, fila, vinculos)) return false;
    }
    if (!GrabarAplicacionesPedido(s_, g, FSPRFacturaAplicacion, vinculos)) return false;
    if (ConCuentaCorriente()) {
        const auto cuotas = static_cast<std::int16_t>(documents::LeerPlanVencimientos(s_).Cuotas.size());
        for (std::int16_t i = 1; i <= cuotas; ++i)
            if (!GrabarAltaCtaCte(i)) return false;
        const bool asientos = treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
        const bool debe = s_.GLO_AfectacionComprobante == "D";
        const double percIva = importeCampo(FPDSPercIVa), percIIBB = importeCampo(FPDSPercIIBB);
        const auto paso = [&](const char* clave, bool registro, const char* claveRegistro) {
            LOC_ClaveImpuesto = clave;
            if (clave[0] != '\0' && !GrabarAltaCtaCteIm()) return false;
            if (!registro) return true;
            LOC_ClaveImpuesto = claveRegistro;
            return GrabarRetencionesMensuales();
        };
        if (s_.GLO_SubdiarioIva == "C") {
            for (const char* clave : {"I18", "B4396", "G2784"})
                if (!paso(clave, false, "")) return false;
            if (percIva > 0 && asientos && !paso("", true, debe ? "E3337" : "C3337")) return false;
            if (percIIBB != 0 && asientos && !paso("", true, debe ? "E3895" : "C3895")) return false;
        } else if (s_.GLO_SubdiarioIva == "V") {
            if (percIva > 0 && !paso("I3337", asientos, debe ? "I3337" : "D3337")) return false;
            if (percIIBB > 0 && !paso("B3895", asientos, debe ? "B3895" : "D3895")) return false;
        }
    }
    if (ConCuentaCorriente() || FacturaInterna) GrabarAlta_Asiento();
    return true;
}

bool MFRMComprasFacturacionRenglonPedido::GrabarBajaComprobante() {
    const business::ClaveDocumento k = claveNota();
    const std::int16_t uen = s_.GLO_CodigoUEN;
    if (!business::BajaFacturaCompra(s_, k, uen)) return false;
    const ui::Grid& g = FSPRFacturaRenglon;
    const DocumentoVinculos vinculos = documentoVinculos();
    for (std::int16_t fila = 1; fila <= g.maxRows(); ++fila)
        if (PedidoAnteriorImplementacion(g, fila) && !ModiFacturaPedido(s_, g, fila, "B")) return false;
    const ui::Grid& a = FSPRFacturaAplicacion;
    for (int fila = 1; fila <= a.maxRows(); ++fila) {
        const std::string tipo = os::Trim(a.text(fila, AplColTipoRM));
        const std::string lado = tipo.empty() || tipo == "RG" ? "F" : "R";
        if (!business::BajaApliFacVtaRemito(
                s_, lado, static_cast<std::int32_t>(NumeroTexto(a.value(fila, AplColIdentificacion))), uen))
            return false;
    }
    if (FacturaLiquidacionCtaOrden) return true;
    if (!FacturaInterna && (!business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
                            !business::BajaRetencionesMensuales(s_, k, uen)))
        return false;
    if (LOC_NumeroAsiento != 0) {
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        motor.BajaLogicaAsiento(LOC_SucursalAsiento, LOC_NumeroAsiento);
    }
    return true;
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAuditoria() {
    return documents::GrabarAuditoriaVoucher(
        s_, documents::InformacionAuditoria(claveNota(), FTXTNombre.text()), FTXTComprobante.text(), LOC_Modo,
        LOC_SucursalAsiento, LOC_NumeroAsiento);
}

void MFRMComprasFacturacionRenglonPedido::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    const auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    if (LOC_Modo != "B" && !VerificoDatosComprobante()) {
        restaurar();
        return;
    }
    tomarClaveFormulario();
    if (LOC_Modo == "B" &&
        business::VerificarAplicacionesPosteriores(s_, claveNota(), business::LectorClaseRemito{})) {
        restaurar();
        business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
        hide();
        return;
    }
    if (LOC_Modo != "A" && LOC_Modo != "B") {
        restaurar();
        return;
    }
    // The entry numbers and the lines' internal taxes the save changes are the form's only after a commit.
    const std::int16_t sucursal = LOC_SucursalAsiento;
    const std::int32_t numero = LOC_NumeroAsiento, numeroComprobante = s_.GLO_NumeroComprobante;
    std::vector<std::string> internos;
    for (int fila = 1; fila <= FSPRFacturaRenglon.maxRows(); ++fila)
        internos.push_back(FSPRFacturaRenglon.text(fila, RenColImporteImpuestoInterno));
    s_.ProcesoGrabacion.clear();
    const bool ok = documents::GrabarEnTransaccion(s_, [&] {
        return (LOC_Modo == "A" ? GrabarAltaComprobante() : GrabarBajaComprobante()) && GrabarAuditoria();
    });
    s_.GLO_Respuesta = Value(ok);
    s_.GLO_Modo = LOC_Modo;
    restaurar();
    if (!ok) {
        // The form keeps what was typed (and its instalments) for another try.
        LOC_SucursalAsiento = sucursal;
        LOC_NumeroAsiento = numero;
        s_.GLO_NumeroComprobante = numeroComprobante;
        if (LOC_Modo == "A") FPLINumeroComprobante.setText(std::to_string(numeroComprobante));
        for (int fila = 1; fila <= static_cast<int>(internos.size()); ++fila)
            FSPRFacturaRenglon.setText(fila, RenColImporteImpuestoInterno, internos[fila - 1]);
        return;
    }
    s_.GLO_EditorVencimientos.reset();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    hide();
}

}  // namespace vouchers
