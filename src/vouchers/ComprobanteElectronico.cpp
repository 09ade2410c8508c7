/*
 * Fills a documents::ComprobanteWSFE request with its taxes, optionals and associated vouchers,
 * then asks for the CAE. Each adding function appends items to a vector of the request, so they
 * keep the order of the calls and a second call adds a second item. All of them must run before
 * PedirCAEComprobante, which sends the request as it stands and copies the answer into the form
 * and the session.
 */
#include "vouchers/ComprobanteElectronico.h"

#include "documents/wsfe/AvisoCAE.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "platform/db/Rounding.h"
#include "vouchers/NotaAjuste.h"

namespace vouchers {
namespace {

// The perception grid's columns (PercepcionesIIBB.h).
constexpr int kPercDescripcion = 1, kPercImporte = 2, kPercTasa = 4, kPercBase = 5;

}  // namespace

// Keeps only the characters 0 to 9: "30-12345678-9" gives "30123456789", and a text without digits
// gives an empty string.
std::string SoloDigitos(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

void AgregarTributo(documents::ComprobanteWSFE& c, int id, const std::string& descripcion, double alicuota,
                    double base, double importe) {
    documents::CLS_ItemTributoWSFE t;
    t.TributoId(db::Value(std::int16_t(id)));
    t.TributoDesc(db::Value(descripcion));
    t.TributoAlic(db::Value(alicuota));
    t.TributoBaseImp(db::Value(base));
    t.TributoImporte(db::Value(importe));
    c.Tributos.push_back(t);
}

void AgregarOpcional(documents::ComprobanteWSFE& c, int id, const std::string& valor) {
    documents::CLS_OpcionalesWSFE o;
    o.DetalleOpcionalId(db::Value(std::int16_t(id)));
    o.DetalleOpcionalValor(db::Value(valor));
    c.Opcionales.push_back(o);
}

void AgregarTributosIIBB(documents::ComprobanteWSFE& c, const ui::Grid& g,
                         const std::function<double(double)>& importe) {
    // Grid rows count from 1. The cents are fixed before `importe` is called and its result goes
    // in as returned; the rate is a percentage and does not pass through it.
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        AgregarTributo(c, 2, "Percepción de IIBB " + g.text(fila, kPercDescripcion),
                       NumeroTexto(g.text(fila, kPercTasa)),
                       importe(db::roundHalfEven(NumeroTexto(g.text(fila, kPercBase)), 2)),
                       importe(db::roundHalfEven(NumeroTexto(g.text(fila, kPercImporte)), 2)));
}

void AgregarOpcionalesFCE(documents::ComprobanteWSFE& c, const ui::ComboBox& comercializa,
                          const std::string& cbu, const std::string& alias) {
    if (c.CbteTipo != 201 && c.CbteTipo != 206 && c.CbteTipo != 211) return;
    // Entry 0 and an empty selection add no transfer system; an entry after the first goes as
    // "ADC".
    const int elegido = comercializa.listIndex();
    if (comercializa.visible() && elegido > 0) AgregarOpcional(c, 27, elegido == 1 ? "SCA" : "ADC");
    if (!cbu.empty()) AgregarOpcional(c, 2101, cbu);
    if (!alias.empty()) AgregarOpcional(c, 2102, alias);
}

db::Value TipoAFIPTalonario(data::Session& s, const std::string& tipo, std::int16_t sucursal,
                            std::int16_t defecto) {
    db::RecordSet libro;
    s.GLO_SQLADO.GetRS(libro, s.GLO_ConexionADO,
                       "SELECT TCO_DOCCONTABLE FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                       {db::Value(tipo), db::Value(sucursal)});
    // `defecto` stands in for a missing row only; a row that exists returns its column as read.
    return libro.eof() ? db::Value(defecto) : libro[0];
}

void AgregarAsociado(documents::ComprobanteWSFE& c, const db::Value& tipoAFIP, std::int16_t puntoVenta,
                     std::int32_t numero, const std::string& cuit, const std::string& fecha) {
    documents::CLS_CbtesAsocWSFE a;
    a.DetalleCbtesAsocTipo(tipoAFIP);
    a.DetalleCbtesAsocPtoVta(db::Value(puntoVenta));
    a.DetalleCbtesAsocNro(db::Value(numero));
    a.DetalleCbtesAsocCUIT(db::Value(cuit));
    a.DetalleCbtesAsocFecha(db::Value(fecha));
    c.CbtesAsoc.push_back(a);
}

bool PedirCAEComprobante(data::Session& s, documents::ComprobanteWSFE& c,
                         const std::function<bool(documents::ComprobanteWSFE&)>& enviar, ui::Edit& numero,
                         ui::Edit& fecha) {
    // Reset before sending, so that after a refusal the session cannot still hold the CAE of an
    // earlier voucher.
    s.GLO_CAEComprobante = "00000000000000";
    s.GLO_VencimientoCAE = db::DateTime::date(1980, 1, 1);
    const bool ok = enviar ? enviar(c) : documents::SolicitarCAE(s, c);
    if (!ok) {
        documents::AvisarCAENoObtenido(s, c);
        return false;
    }
    // The answer is read from `c` itself, which the sender received by reference. A refusal has
    // already returned, so the form then keeps its own number and date.
    numero.setText(std::to_string(c.CbteNro));
    fecha.setText(c.CbteFch.dateOnly().ddmmyyyy());
    s.GLO_CAEComprobante = c.CAE;
    s.GLO_VencimientoCAE = c.CAEFchVto;
    return true;
}

}  // namespace vouchers
