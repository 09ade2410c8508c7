/*
 * Sets up a lookup dialog on AyudaFiltros, which receives the grid's columns, the default order
 * and one filter field for the voucher type. An opener hands over its filters by name through
 * AsignarPropiedad, Presets fills the type field from them, and Consulta turns whatever is set
 * into conditions of the query. The filters live in public members that the callbacks and Consulta
 * read when they run, so a value assigned after construction still takes effect.
 */
#include "lookups/vouchers/MFRMAyuCodComprobante.h"

#include "treasury/library/TablasReferencia.h"

namespace lookups {

// The base gets the addresses of this class's controls while tipo_ is being initialised. That
// works because the controls are declared before tipo_ and so already exist; tipo_ has to stay
// below them in the class.
MFRMAyuCodComprobante::MFRMAyuCodComprobante(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuCodComprobante", "FSPRGrillaCodComprob",
                   {.caption = "Consulta de Códigos de Comprobante",
                    .area = "SAR_SPRCODCOMPROB",
                    .filasPagina = 15,
                    .ordenPorDefecto = "1¶TCC_TIPO²2¶TCC_CODIGO",
                    .columnas = {{"Tipo", "TCC_TIPO", 765, "TXT", "1¶TCC_TIPO²2¶TCC_CODIGO"},
                                 {"Código", "TCC_CODIGO", 1020, "TXT"},
                                 {"Denominación", "TCC_DENOMINACION", 4800, "TXT", "3¶TCC_DENOMINACION"}},
                    .cargaCondicionada = true,
                    .campoNombre = "TCC_DENOMINACION"}),
      tipo_(AgregarCampo({.codigo = &FtxtTcomprob,
                          .nombre = &FtxtNombreTcomprob,
                          .boton = &ScmdAyuTcomprob,
                          .columnaNombre = "TCB_DENOMINACION",
                          .mensajeInexistente = "Tipo de Comprobante Inexistente",
                          .salidas = {&SCMDCerrar},
                          .abrir =
                              [this](const std::string& codigo) {
                                  data::Recordset rs;
                                  treasury::AbrirTipComprobante(s_, codigo, rs);
                                  // With no recordset opened, an empty one is returned, so the
                                  // caller gets a RecordSet in either case.
                                  return rs ? std::move(*rs) : db::RecordSet();
                              },
                          // A type of another entity kind than the opener's is not offered.
                          .rechazo = [this](const db::RecordSet& fila) -> std::string {
                              const db::Value t = fila["TCB_TIPOENTIDAD"];
                              // The check applies only when the opener gave a positive kind, and a
                              // type with a Null kind passes. With tipoentidad 2, a row of kind 1
                              // is refused and a row of kind 2 or Null is accepted.
                              if (tipoentidad > 0 && !t.isNull() && t.toInt32Or(0) != tipoentidad)
                                  return "Tipo de Comprobante no Permitido";
                              return "";
                          }})) {
    MlblTcomprob.setCaption("Tipo de Comprobante :");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MlblTcomprob), static_cast<ui::Control*>(&FtxtTcomprob),
          static_cast<ui::Control*>(&ScmdAyuTcomprob), static_cast<ui::Control*>(&FtxtNombreTcomprob)})
        c->setLayoutRow(1);
    FtxtTcomprob.setTabIndex(kTabCampos);
    FtxtTcomprob.setMaxLength(2);
    FtxtTcomprob.setWidthChars(4);
    FtxtNombreTcomprob.setReadOnly(true);
    FtxtNombreTcomprob.setWidthChars(30);
    ScmdAyuTcomprob.onClick = [this] { ScmdAyuTcomprob_Click(); };
}

// Names are compared exactly, capitals included: "ClaseMov" matches but "clasemov" goes on to the
// base class, whose answer is returned. A Null number is stored as 0, which Consulta takes as no
// filter, so an opener can clear a numeric filter by sending Null.
bool MFRMAyuCodComprobante::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    const auto byte = [&] { return valor.isNull() ? std::uint8_t{0} : valor.toByte(); };
    if (nombre == "tipocomp")
        tipocomp = valor.toText();
    else if (nombre == "tipoentidad")
        tipoentidad = valor.isNull() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "visionctacte")
        visionctacte = valor.isNull() ? 0 : valor.toInt32();
    else if (nombre == "origen")
        origen = byte();
    else if (nombre == "conceptocaja")
        conceptocaja = byte();
    else if (nombre == "ingresoegreso")
        ingresoegreso = byte();
    else if (nombre == "afectacion")
        afectacion = valor.toText();
    else if (nombre == "ClaseMov")
        ClaseMov = byte();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMAyuCodComprobante::Presets() {
    // Both texts are emptied first so that a type left from an earlier use does not narrow the new
    // query; tipocomp is written only when Action is 5 and it is not empty.
    EscribirCodigo(tipo_, "");
    FtxtNombreTcomprob.setText("");
    if (Action == 5 && !tipocomp.empty()) Presetear(tipo_, tipocomp);
}

// Conditions are added only for filters that are set, each together with its own value, so markers
// and values stay paired whatever combination is active. With nothing set, the query covers the
// whole table.
ConsultaAyuda MFRMAyuCodComprobante::Consulta() {
    ConsultaAyuda c{"SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO"};
    if (tipoentidad > 0) c.Donde("TCC_TIPOENTIDAD = ?", {db::Value(tipoentidad)});
    // The order of the tests matters: -2 and 1 to 6 have to be taken out before the last branch,
    // which catches every other nonzero value. So 4 gives "= 4", while 7 or -1 gives "IN (1, 2)".
    if (visionctacte == -2)
        c.Donde("TCC_CODIGOCTACTE IN (3, 4, 5, 6)");
    else if (visionctacte >= 1 && visionctacte <= 6)
        c.Donde("TCC_CODIGOCTACTE = ?", {db::Value(static_cast<std::int16_t>(visionctacte))});
    else if (visionctacte != 0)
        c.Donde("TCC_CODIGOCTACTE IN (1, 2)");
    if (origen != 0) c.Donde("TCC_TCB_ORIGEN = ?", {db::Value(std::int16_t{origen})});
    // The type comes from the field and not from tipocomp, so a preset narrows the rows only once
    // Presets has put it there.
    if (const std::string t = Valor(tipo_); !t.empty()) c.Donde("TCC_TIPO = ?", {db::Value(t)});
    // Works as a switch: any nonzero value asks for 1. The filter on the next line instead
    // compares with the value it was given.
    if (conceptocaja != 0) c.Donde("TCC_CCA_CONCEPTOCAJA = 1");
    if (ingresoegreso != 0) c.Donde("TCC_CCA_INGRESOEGRESO = ?", {db::Value(std::int16_t{ingresoegreso})});
    if (!afectacion.empty()) c.Donde("TCC_AFECTACION = ?", {db::Value(afectacion)});
    if (ClaseMov != 0) c.Donde("TCC_CLASEMOV = ?", {db::Value(std::int16_t{ClaseMov})});
    return c;
}

void MFRMAyuCodComprobante::ScmdAyuTcomprob_Click() {
    // The type lookup receives the same tipoentidad that the field's rejection rule tests; it is 0
    // when the opener set none.
    ElegirSinValidar(tipo_, "MFRMAyuTipComprobante", "TCB_TIPO", {{"tipoentidad", db::Value(tipoentidad)}});
}

}  // namespace lookups
