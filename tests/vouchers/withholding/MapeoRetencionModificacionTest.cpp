// Each field of a withholding voucher's modification traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the new purchase voucher of the field tables is saved, then modified with
// values of its own in every box the modification rewrites; once per field the modification (or the
// stored voucher under it) changes that field alone. The modification rewrites the header's contract,
// product, observations, taxpayer and reference voucher; the amounts, dates, lines, movement and
// register line stay as the stored voucher wrote them; a changed taxpayer also rewrites the stored
// entry. A deletion takes the voucher away by its key, or refuses a key that finds none of its rows; a
// detach leaves it, marked.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/vouchers/withholding/MapeoRetencion.h"

#include <optional>

namespace {

using namespace mapeoretencion;
using prueba::Clase;

// The stored voucher and the modification saved over it.
struct Modificacion {
    R guardado;
    R cambio;
};
using M = Modificacion;

class MapeoRetencionModificacion : public MapeoRetencion {
  protected:
    // The voucher written with the session's purchase code, VAT sub-journal and movement class, as
    // the form fills them; `siNada` is what a save that writes nothing says.
    void escribir(const R& r, const char* siNada) {
        retencion::NumerosRetencion n;
        R e = r;
        e.compraVentaCodigo = s().GLO_CompraVenta;
        e.subdiarioIva = s().GLO_SubdiarioIva;
        e.claseMovimiento = s().GLO_ClaseMovimiento;
        if (!retencion::GrabarRetencion(s(), e, n)) throw std::runtime_error(siNada);
    }

    db::Connection& modificar(const M& m, const std::optional<db::DateTime>& dia = std::nullopt) {
        grabar(m.guardado, dia);
        escribir(m.cambio, "nothing modified");
        return *admin;
    }

    // A deletion of the stored voucher (its entry, when it names one, as the loaded header gave it).
    void borrar(const R& r) { escribir(r, "nothing deleted"); }

    // The stored voucher, the two entries the change may touch, then the change saved over them.
    db::Connection& sobreEntradas(const M& m, const std::optional<db::DateTime>& dia = std::nullopt) {
        grabar(m.guardado, dia);
        entradas();
        escribir(m.cambio, m.cambio.modo == "B" ? "nothing deleted" : "nothing modified");
        return *admin;
    }

    // The voucher code's master table named as the withholding header, which a detach and a deletion
    // that finds nothing look the voucher up by.
    void maestraRetenciones() {
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_TCB_COM_TABLAMAESTRA = 'RETENCIONESCABEZA' WHERE "
            "TCC_CODIGO = 'I129'");
    }

    std::int32_t filas(const std::string& tabla) {
        return admin->scalar("SELECT COUNT(*) FROM " + tabla).toInt32Or(0);
    }

    // Two live entries, of branches 4 and 5, each with the other's number too, for the deletion to mark.
    void entradas() {
        for (std::int16_t sucursal : {4, 5})
            for (std::int32_t numero : {501, 502})
                prueba::fila(*admin, "IECTBASIENTO",
                             {{"ASE_SUCURSAL", Value(sucursal)},
                              {"ASE_NUMEROASIENTOINT", Value(numero)},
                              {"ASE_REFERENCIA", Value("Retencion")},
                              {"ASE_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    }

    // The stored voucher's key, and a value of its own in every box the modification rewrites.
    static R modificacion() {
        R r = registro();
        r.modo = "M";
        r.uenContrato = "8";
        r.numeroContrato = "1235";
        r.secuenciaContrato = "9";
        r.producto = "MAIZ";
        r.observaciones = "Segun nota";
        retencion::ContribuyenteAGrabar& c = r.contribuyente;
        c.uen = "14";
        c.cuenta = "310";
        c.razonSocial = "Agro del Norte SA";
        c.calle = "Belgrano";
        c.numero = "850";
        c.codigoPostal = 2601;
        c.dniCuit = "30712345689";
        c.condicionIva = 16;
        r.tipoReferencia = "DB";
        r.numeroReferencia = "78";
        r.fechaReferencia = "02/03/2024";
        // Boxes the modification does not write again, apart from the stored voucher's too.
        r.total = "1130.40";
        r.descripcion = "Retencion IIBB corregida";
        return r;
    }

    // The stored voucher and its deletion ("B"), which names the loaded header's entry 4-501.
    static M baja() {
        M m{registro(), registro()};
        m.cambio.modo = "B";
        m.cambio.asientoSucursal = 4;
        m.cambio.asientoNumero = 501;
        return m;
    }

    // A change of a key field made in the stored voucher and in the deletion alike.
    template <class F>
    static std::function<void(M&)> enAmbasClaves(F cambiar) {
        return [cambiar](M& m) {
            cambiar(m.guardado.clave);
            cambiar(m.cambio.clave);
        };
    }
};
ORV_ON_BOTH_ENGINES(MapeoRetencionModificacion);

TEST_P(MapeoRetencionModificacion, EachFieldOfAModificationFeedsItsColumns) {
    // The stored voucher and its change are both saved on the working day.
    prueba::VerificarConDiaDeTrabajo<M>(
        {registro(), modificacion()},
        {
            // The stored voucher's values the modification writes again reach nothing; those it keeps
            // stay where the stored voucher put them: the amounts, the movement's detail and due date,
            // and the register line, whose certificate keeps the stored taxpayer.
            {"the stored product", Clase::Texto, "SOJA", [](M& m) { m.guardado.producto = "TRIGO"; }, {}},
            {"the stored taxpayer's name",
             Clase::Texto,
             "Agro del Sur SA",
             [](M& m) { m.guardado.contribuyente.razonSocial = "Agro del Oeste SA"; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the stored total",
             Clase::Importe,
             "1100.20",
             [](M& m) { m.guardado.total = "1110.25"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION", "RETENCIONESCABEZA.REC_IMPORTETOTAL"}},
            {"the stored description",
             Clase::Texto,
             "Retencion IIBB marzo",
             [](M& m) { m.guardado.descripcion = "Retencion IIBB abril"; },
             {"IECTASCTES.DEU_DETALLE"}},
            {"the stored due date",
             Clase::Fecha,
             "2024-04-05",
             [](M& m) { m.guardado.vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            // The modification's boxes.
            {"the contract's UEN",
             Clase::Codigo,
             "8",
             [](M& m) { m.cambio.uenContrato = "18"; },
             {"RETENCIONESCABEZA.REC_UENCONTRATO"}},
            {"the contract's number",
             Clase::Codigo,
             "1235",
             [](M& m) { m.cambio.numeroContrato = "1237"; },
             {"RETENCIONESCABEZA.REC_NUMEROCONTRATO"}},
            {"the contract's sequence",
             Clase::Codigo,
             "9",
             [](M& m) { m.cambio.secuenciaContrato = "19"; },
             {"RETENCIONESCABEZA.REC_SECUENCIACONTRATO"}},
            {"the product",
             Clase::Texto,
             "MAIZ",
             [](M& m) { m.cambio.producto = "GIRASOL"; },
             {"RETENCIONESCABEZA.REC_PRODUCTO"}},
            {"the observations",
             Clase::Texto,
             "Segun nota",
             [](M& m) { m.cambio.observaciones = "Segun acta"; },
             {"RETENCIONESCABEZA.REC_DETALLE"}},
            {"the taxpayer's UEN",
             Clase::Codigo,
             "14",
             [](M& m) { m.cambio.contribuyente.uen = "24"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEUEN"}},
            {"the taxpayer's account",
             Clase::Codigo,
             "310",
             [](M& m) { m.cambio.contribuyente.cuenta = "320"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECODIGO"}},
            {"the taxpayer's name",
             Clase::Texto,
             "Agro del Norte SA",
             [](M& m) { m.cambio.contribuyente.razonSocial = "Agro del Este SA"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTERAZONSOCIAL"}},
            {"the taxpayer's street",
             Clase::Texto,
             "Belgrano",
             [](M& m) { m.cambio.contribuyente.calle = "Mitre"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECALLE"}},
            {"the street number",
             Clase::Codigo,
             "850",
             [](M& m) { m.cambio.contribuyente.numero = "860"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTENUMERO"}},
            {"the postal code",
             Clase::Codigo,
             "2601",
             [](M& m) { m.cambio.contribuyente.codigoPostal = 2602; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEPOSTAL"}},
            {"the tax id",
             Clase::Codigo,
             "30712345689",
             [](M& m) { m.cambio.contribuyente.dniCuit = "30712345697"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEDNICUIT"}},
            {"the VAT condition",
             Clase::Codigo,
             "16",
             [](M& m) { m.cambio.contribuyente.condicionIva = 17; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTESITUACIONIVA"}},
            {"the reference's type",
             Clase::Codigo,
             "DB",
             [](M& m) { m.cambio.tipoReferencia = "DC"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTETIPO"}},
            {"the reference's number",
             Clase::Codigo,
             "78",
             [](M& m) { m.cambio.numeroReferencia = "79"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTENUMERO"}},
            {"the reference's date",
             Clase::Fecha,
             "2024-03-02",
             [](M& m) { m.cambio.fechaReferencia = "03/03/2024"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTEFECHA"}},
            // What the modification does not write again.
            {"the total", Clase::Importe, "1130.40", [](M& m) { m.cambio.total = "1120.35"; }, {}},
            {"the rate", Clase::Cambio, "4.25", [](M& m) { m.cambio.cotizacion = "3.75"; }, {}},
            {"the date", Clase::Fecha, "2024-03-06", [](M& m) { m.cambio.fecha = "07/03/2024"; }, {}},
            {"the description",
             Clase::Texto,
             "Retencion IIBB corregida",
             [](M& m) { m.cambio.descripcion = "Retencion IIBB mayo"; },
             {}},
            {"the taxable base",
             Clase::Importe,
             "1200.30",
             [](M& m) { m.cambio.baseImponible = "1210.45"; },
             {}},
        },
        {"2024-03-20", "2024-03-22", {}, 2},
        [&](const M& m, const db::DateTime& dia) -> db::Connection& { return modificar(m, dia); });
}

// A modification that changes the taxpayer (the UEN or account differs from the loaded one) also
// rewrites the stored entry the loaded header named: its reference (the code's name, the voucher and
// the taxpayer), VAT name and CUIT follow the new taxpayer. Without the change the entry stays.
TEST_P(MapeoRetencionModificacion, ATaxpayerChangedAlsoRewritesTheEntry) {
    M base{registro(), modificacion()};
    base.cambio.contribuyenteCambiado = true;
    base.cambio.asientoSucursal = 4;
    base.cambio.asientoNumero = 501;
    base.cambio.denominacionCodigo = "Retencion IIBB";
    const std::vector<std::string> referencia = {"IECTBASIENTO.ASE_REFERENCIA"};
    prueba::VerificarMapeo<M>(
        base,
        {
            {"the taxpayer's UEN",
             Clase::Codigo,
             "14",
             [](M& m) { m.cambio.contribuyente.uen = "24"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEUEN", "IECTBASIENTO.ASE_REFERENCIA"}},
            {"the taxpayer's account",
             Clase::Codigo,
             "310",
             [](M& m) { m.cambio.contribuyente.cuenta = "320"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECODIGO", "IECTBASIENTO.ASE_REFERENCIA"}},
            {"the taxpayer's name",
             Clase::Texto,
             "Agro del Norte SA",
             [](M& m) { m.cambio.contribuyente.razonSocial = "Agro del Este SA"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTERAZONSOCIAL", "IECTBASIENTO.ASE_REFERENCIA",
              "IECTBASIENTO.ASE_IVARAZONSOCIAL"}},
            {"the tax id",
             Clase::Codigo,
             "30712345689",
             [](M& m) { m.cambio.contribuyente.dniCuit = "30712345697"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEDNICUIT", "IECTBASIENTO.ASE_IVACUIT"}},
            {"the code's name (entry)", Clase::Texto, "Retencion IIBB",
             [](M& m) { m.cambio.denominacionCodigo = "Retencion Ganancias"; }, referencia},
            // The other entry takes the rewrite; the audit row names it.
            {"the entry's number",
             Clase::Codigo,
             "501",
             [](M& m) { m.cambio.asientoNumero = 502; },
             {"IECTBASIENTO.ASE_REFERENCIA", "IECTBASIENTO.ASE_IVARAZONSOCIAL", "IECTBASIENTO.ASE_IVACUIT",
              "AUDITORIA.AUD_ASIENTO"}},
            {"the entry's branch",
             Clase::Codigo,
             "4",
             [](M& m) { m.cambio.asientoSucursal = 5; },
             {"IECTBASIENTO.ASE_REFERENCIA", "IECTBASIENTO.ASE_IVARAZONSOCIAL", "IECTBASIENTO.ASE_IVACUIT",
              "AUDITORIA.AUD_SUCURSAL"}},
            {"the taxpayer changed",
             Clase::Opcion,
             "yes",
             [](M& m) { m.cambio.contribuyenteCambiado = false; },
             {"IECTBASIENTO.ASE_REFERENCIA", "IECTBASIENTO.ASE_IVARAZONSOCIAL", "IECTBASIENTO.ASE_IVACUIT"}},
        },
        [&](const M& m) -> db::Connection& { return sobreEntradas(m); });
}

// The detach ("B" with LOC_Desengancha, an electronic voucher that cannot be deleted): the voucher
// stays, its reference letter marked "*"; the audit row, an "M", names the key and the detach. A key
// field is changed in the stored voucher and in the detach alike.
TEST_P(MapeoRetencionModificacion, EachFieldOfADetachFeedsItsColumns) {
    M base = baja();
    base.cambio.desengancha = true;
    // The stored voucher's rows under another key: every key column of them moves.
    const auto movidas = [](std::vector<std::string> columnas) {
        columnas.push_back("AUDITORIA.AUD_INFORMACION");
        return columnas;
    };
    prueba::VerificarMapeo<M>(
        base,
        {
            {"the number", Clase::Codigo, "42",
             enAmbasClaves([](business::ClaveDocumento& k) { k.Numero = 52; }),
             movidas({"RETENCIONESCABEZA.REC_NUMEROCOMPROBANTE", "RETENCIONESRENGLON.RER_NUMEROCOMPROBANTE",
                      "IECTASCTES.DEU_NUMEROCBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
                      "IETIPOSENTRETEN.PRR_CARATULA"})},
            {"the account", Clase::Codigo, "100",
             enAmbasClaves([](business::ClaveDocumento& k) { k.CodigoCuenta = 200; }),
             movidas({"RETENCIONESCABEZA.REC_CODIGOMAE", "RETENCIONESRENGLON.RER_CODIGOMAE",
                      "IECTASCTES.DEU_CODIGOMAE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
                      "IETIPOSENTRETEN.PRR_CODIGOMAE"})},
            // The detach names itself in the audit row instead of the account.
            {"the name", Clase::Texto, "Cuenta 100", [](M& m) { m.cambio.nombre = "Cuenta 110"; }, {}},
            {"the code's name (audit)",
             Clase::Texto,
             "Ret. IIBB",
             [](M& m) { m.cambio.denominacion = "Ret. Ganancias"; },
             {"AUDITORIA.AUD_TABLA"}},
            // The entry is not touched; the audit row names it.
            {"the entry's number",
             Clase::Codigo,
             "501",
             [](M& m) { m.cambio.asientoNumero = 502; },
             {"AUDITORIA.AUD_ASIENTO"}},
            {"the entry's branch",
             Clase::Codigo,
             "4",
             [](M& m) { m.cambio.asientoSucursal = 5; },
             {"AUDITORIA.AUD_SUCURSAL"}},
            // The mark overwrites the stored reference letter; the rest of the voucher stays.
            {"the stored reference letter",
             Clase::Texto,
             "B",
             [](M& m) { m.guardado.letraReferencia = "C"; },
             {}},
            {"the stored observations",
             Clase::Texto,
             "Segun certificado",
             [](M& m) { m.guardado.observaciones = "Segun acta"; },
             {"RETENCIONESCABEZA.REC_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
        },
        [&](const M& m) -> db::Connection& {
            grabar(m.guardado);
            maestraRetenciones();
            entradas();
            borrar(m.cambio);
            return *admin;
        });
}

// A deletion ("B"): the voucher's key (the heading's) takes its header, lines, movement, tax item and
// register line away and names it in the audit row, with the voucher's name; the stored entry's branch
// and number (the loaded header's) mark that entry deleted. A key field is changed in the stored
// voucher and in the deletion alike, so the deletion must find the voucher by every field of its key.
TEST_P(MapeoRetencionModificacion, EachFieldOfADeletionFeedsItsColumns) {
    // Everything the stored voucher wrote goes: its own values reach nothing.
    const M base = baja();
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    // The stored voucher and its deletion are both saved on the working day, which dates both audit rows
    // and the mark on the deleted entry.
    prueba::VerificarConDiaDeTrabajo<M>(
        base,
        {
            {"the letter", Clase::Codigo, "A",
             enAmbasClaves([](business::ClaveDocumento& k) { k.Letra = "B"; }), auditoria},
            {"the point of sale", Clase::Codigo, "3",
             enAmbasClaves([](business::ClaveDocumento& k) { k.Sucursal = 13; }), auditoria},
            {"the number", Clase::Codigo, "42",
             enAmbasClaves([](business::ClaveDocumento& k) { k.Numero = 52; }), auditoria},
            // The audit text names the key but its date.
            {"the date",
             Clase::Fecha,
             "2024-03-05",
             enAmbasClaves([](business::ClaveDocumento& k) { k.Fecha = db::DateTime::date(2024, 3, 8); }),
             {}},
            {"the account's UEN", Clase::Codigo, "1",
             enAmbasClaves([](business::ClaveDocumento& k) { k.UenCuenta = 2; }), auditoria},
            {"the account", Clase::Codigo, "100",
             enAmbasClaves([](business::ClaveDocumento& k) { k.CodigoCuenta = 200; }), auditoria},
            {"the name (audit)", Clase::Texto, "Cuenta 100", [](M& m) { m.cambio.nombre = "Cuenta 110"; },
             auditoria},
            {"the code's name (audit)",
             Clase::Texto,
             "Ret. IIBB",
             [](M& m) { m.cambio.denominacion = "Ret. Ganancias"; },
             {"AUDITORIA.AUD_TABLA"}},
            // The entry the loaded header named: the mark moves to the other entry, the audit row names it.
            {"the entry's number",
             Clase::Codigo,
             "501",
             [](M& m) { m.cambio.asientoNumero = 502; },
             {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION", "IECTBASIENTO.TRA_SUCURSAL",
              "AUDITORIA.AUD_ASIENTO"}},
            {"the entry's branch",
             Clase::Codigo,
             "4",
             [](M& m) { m.cambio.asientoSucursal = 5; },
             {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION", "IECTBASIENTO.TRA_SUCURSAL",
              "AUDITORIA.AUD_SUCURSAL"}},
            {"the stored total", Clase::Importe, "1100.20", [](M& m) { m.guardado.total = "1110.25"; }, {}},
            {"the stored product", Clase::Texto, "SOJA", [](M& m) { m.guardado.producto = "TRIGO"; }, {}},
        },
        {"2024-03-20", "2024-03-22", {"IECTBASIENTO.ASE_FECHABAJA"}, 2},
        [&](const M& m, const db::DateTime& dia) -> db::Connection& { return sobreEntradas(m, dia); });
}

// A key that finds none of the voucher's rows is no voucher: the deletion is refused, naming the key,
// and nothing is written, not even the audit row (the voucher another station deleted first); so are
// a detach and a modification by such a key.
TEST_P(MapeoRetencionModificacion, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const std::vector<std::pair<const char*, std::function<void(business::ClaveDocumento&)>>> claves = {
        {"I129 B 0003-00000042 (01-000100)", [](business::ClaveDocumento& k) { k.Letra = "B"; }},
        {"I129 A 0013-00000042 (01-000100)", [](business::ClaveDocumento& k) { k.Sucursal = 13; }},
        {"I129 A 0003-00000052 (01-000100)", [](business::ClaveDocumento& k) { k.Numero = 52; }},
        {"I129 A 0003-00000042 (01-000100)",
         [](business::ClaveDocumento& k) { k.Fecha = db::DateTime::date(2024, 3, 8); }},
        {"I129 A 0003-00000042 (02-000100)", [](business::ClaveDocumento& k) { k.UenCuenta = 2; }},
        {"I129 A 0003-00000042 (01-000200)", [](business::ClaveDocumento& k) { k.CodigoCuenta = 200; }},
    };
    // A detach or a modification by such a key is refused too, by the writer that finds no header.
    enum class Modo { Baja, Desengancha, Modificacion };
    for (const Modo modo : {Modo::Baja, Modo::Desengancha, Modo::Modificacion})
        for (const auto& [texto, cambiar] : claves) {
            SCOPED_TRACE(std::string(texto) + " " + std::to_string(static_cast<int>(modo)));
            grabar(registro());
            maestraRetenciones();
            const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
            R b = modo == Modo::Modificacion ? modificacion() : registro();
            b.modo = modo == Modo::Modificacion ? "M" : "B";
            b.desengancha = modo == Modo::Desengancha;
            cambiar(b.clave);
            if (modo == Modo::Baja)
                host_.expectMessage(std::string("El comprobante ") + texto + " Cuenta 100 no está grabado",
                                    ui::MsgResult::OK, "Atención");
            else
                host_.expectMessage(modo == Modo::Desengancha ? "MODI_DESENGANCHACOMPROBANTEASOCIADO"
                                                              : "MODI_RETENCIONCABEZA",
                                    ui::MsgResult::OK);
            EXPECT_THROW(borrar(b), std::runtime_error);
            EXPECT_EQ(prueba::mapeo::Lista(
                          prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                      "");
        }
}

// A voucher that keeps only some of its rows (a "BAGRO" one keeps no header, only its canje link) is
// still deleted: whichever row alone is left, the deletion takes it away and writes its audit row.
TEST_P(MapeoRetencionModificacion, AVoucherKeptInOnePlaceIsDeleted) {
    const std::vector<std::string> propias = {"RETENCIONESCABEZA", "RETENCIONESRENGLON", "IECTASCTES",
                                              "IETIPOSENTRETEN"};
    const Value fecha(db::DateTime::date(2024, 3, 5));
    struct Caso {
        std::string tabla;                 // the only table that keeps the voucher
        std::function<void()> plantar;     // its row, when the add writes none there
        std::function<void(R&)> deLaBaja;  // the deletion's own values
        std::string donde = "";            // the voucher's rows of that table, when it keeps others'
    };
    std::vector<Caso> casos = {
        {"RETENCIONESCABEZA", {}, {}},
        {"RETENCIONESRENGLON", {}, {}},
        {"IECTASCTES", {}, {}},
        {"IETIPOSENTRETEN", {}, {}},
        {"FACTURAVENTAQR",
         [&] {
             prueba::fila(*admin, "FACTURAVENTAQR",
                          {{"QR_TIPOCOMPROBANTE", Value("RI")},
                           {"QR_CODIGOCOMPROBANTE", Value("I129")},
                           {"QR_LETRACOMPROBANTE", Value("A")},
                           {"QR_SUCURSALCOMPROBANTE", Value(i16(3))},
                           {"QR_NUMEROCOMPROBANTE", Value(42)},
                           {"QR_CODIGOUENCTA", Value(i16(1))},
                           {"QR_CODIGOMAE", Value(100)},
                           {"QR_FECHA", fecha}});
         },
         {}},
        {"IECTASCTESIM",
         [&] {
             prueba::fila(*admin, "IECTASCTESIM",
                          {{"DIM_CODIGOUEN", Value(i16(1))},
                           {"DIM_CODIGOMAE", Value(100)},
                           {"DIM_TIPOCONCTACTE", Value("RI")},
                           {"DIM_CONCEPTOCTACTE", Value("I129")},
                           {"DIM_LETRACBANTE", Value("A")},
                           {"DIM_PUNTOVENTACBANTE", Value(i16(3))},
                           {"DIM_NUMEROCBANTE", Value(42)},
                           {"DIM_FECHACBANTE", fecha},
                           {"DIM_IMPUESTO", Value(i16(1))}});
         },
         {}},
        {"CERTIFICADOSFINAL",
         [&] {
             prueba::fila(*admin, "CERTIFICADOSFINAL",
                          {{"CYF_UENPRODUCTOR", Value(i16(1))},
                           {"CYF_CODIGOPRODUCTOR", Value(100)},
                           {"CYF_TIPOCOMPROBANTEFINAL", Value("RI")},
                           {"CYF_CODIGOCOMPROBANTEFINAL", Value("I129")},
                           {"CYF_LETRACOMPROBANTEFINAL", Value("A")},
                           {"CYF_SUCURSALCOMPROBANTEFINAL", Value(3)},
                           {"CYF_NUMEROCOMPROBANTEFINAL", Value(42)}});
         },
         {}},
    };
    // A sale contract's link (the contract's side apart from the voucher code's).
    const auto enlace = [this](const char* insumo) {
        enlaceCanje(7, "RI", insumo, 42);
        admin->execute("UPDATE COMPROBANTESENCANJE SET CEC_TIPOCONTRATO = 'V'");
    };
    // The deletion of a voucher of that code given under the sale contract 7-9-0 of the link.
    const auto delContrato = [](R& r, const char* codigo) {
        r.clave.Codigo = r.codigo = codigo;
        r.compraVenta = "V";
        r.uenContrato = "7";
        r.numeroContrato = "9";
        r.secuenciaContrato = "0";
    };
    // The canje link names a "BAGRO" or "DBSEL" voucher by its boxes as typed, under the contract's key.
    for (const char* codigo : {"BAGRO", "DBSEL"})
        casos.push_back({"COMPROBANTESENCANJE", [enlace, codigo] { enlace(codigo); },
                         [delContrato, codigo](R& r) {
                             delContrato(r, codigo);
                             r.sucursalValor = "1";
                         }});
    // An "I2459" or "P4325" voucher is the RG 2459 voucher of its grain voucher's link: the deletion
    // clears it there, the link stays.
    for (const char* codigo : {"I2459", "P4325"})
        casos.push_back({"COMPROBANTESENCANJE",
                         [this, enlace, codigo] {
                             enlace("FCA");
                             admin->execute(
                                 "UPDATE COMPROBANTESENCANJE SET CEC_COMPROBANTERG2459TIPO = 'RI', "
                                 "CEC_COMPROBANTERG2459CODIGO = ?, CEC_COMPROBANTERG2459LETRA = 'A', "
                                 "CEC_COMPROBANTERG2459SUCURSAL = 3, CEC_COMPROBANTERG2459NUMERO = 42",
                                 {Value(codigo)});
                         },
                         [delContrato, codigo](R& r) {
                             delContrato(r, codigo);
                             r.tipoReferencia = "LP";
                             r.codigoReferencia = "LPC";
                             r.letraReferencia = "A";
                             r.sucursalReferencia = "3";
                             r.numeroReferencia = "7";
                         },
                         " WHERE CEC_COMPROBANTERG2459NUMERO = 42"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla + c.donde);
        grabar(registro());
        for (const std::string& t : propias)
            if (t != c.tabla) admin->execute("DELETE FROM " + t);
        if (c.plantar) c.plantar();
        ASSERT_GT(filas(c.tabla + c.donde), 0);
        R b = registro();
        b.modo = "B";
        if (c.deLaBaja) c.deLaBaja(b);
        borrar(b);
        EXPECT_EQ(filas(c.tabla + c.donde), 0);
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'").toInt32Or(0), 1);
    }
}

// Two stations deleting one voucher at once: the second waits for the first's commit (PostgreSQL: for
// the rows the first is taking away; SQLite: for the write lock), then finds nothing and is refused;
// one audit row tells of one deletion.
TEST_P(MapeoRetencionModificacion, TwoStationsDeletingOneVoucherDeleteItOnce) {
    grabar(registro());
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    R b = registro();
    b.modo = "B";
    b.compraVentaCodigo = s().GLO_CompraVenta;
    b.claseMovimiento = s().GLO_ClaseMovimiento;
    std::optional<bool> suya;
    luis->host.expectMessage("no está grabado (otra estación pudo haberlo borrado); no se borró nada.",
                             ui::MsgResult::OK, "Atención");
    // The other station starts once this one has taken the voucher's rows away, before its commit.
    carreraEnPaso(
        s(), "BAJA_RETENCIONESMENSUALES_TOT",
        [&] {
            retencion::NumerosRetencion n;
            suya = retencion::GrabarRetencion(otra, b, n);
        },
        [&] {
            retencion::NumerosRetencion n;
            EXPECT_TRUE(retencion::GrabarRetencion(s(), b, n));
        });
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_EQ(filas("RETENCIONESCABEZA"), 0);
    EXPECT_EQ(filas("AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

}  // namespace
