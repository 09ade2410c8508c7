#pragma once
// The session: every value the original kept in global variables for the life of one run, held in
// one object with the globals' own names. The program creates one at start-up; each test creates
// its own, so nothing leaks from one test into another and two sessions can live side by side.
//
// Each area keeps its globals in its own header under src/data/globals (one plain struct, named
// Globales<Area>, with the types only it needs), and the session derives from every one of them, so
// that `s.GLO_TipoComprobante` reads as the global did. An area that needs more of the original's
// globals adds them to its header under the same names; a new area adds a header and its struct
// to the bases below (the forms library keeps its own state in forms::Libreria). Members are read
// and written directly, as the globals were. What needs the session itself (the host it was made
// with, the gateway that refers back to it) and the behaviour stay here; a global whose initial
// value depends on a member of the session must be a member too, as the bases are built first.
#include "data/CLS_SQLADO.h"
#include "data/globals/Bloqueos.h"
#include "data/globals/Catalogos.h"
#include "data/globals/Comprobante.h"
#include "data/globals/Conexiones.h"
#include "data/globals/Emails.h"
#include "data/globals/Empresa.h"
#include "data/globals/Fin.h"
#include "data/globals/Grabacion.h"
#include "data/globals/Granos.h"
#include "data/globals/Login.h"
#include "data/globals/Menu.h"
#include "data/globals/Programa.h"
#include "data/globals/Remitos.h"
#include "data/globals/Restricciones.h"
#include "data/globals/Retenciones.h"
#include "data/globals/Tesoreria.h"
#include "data/globals/TicketAFIP.h"
#include "platform/db/Catalogue.h"
#include "platform/ui/Host.h"

#include <functional>

namespace data {

struct Session : GlobalesPrograma,
                 GlobalesEmpresa,
                 GlobalesConexiones,
                 GlobalesGrabacion,
                 GlobalesLogin,
                 GlobalesBloqueos,
                 GlobalesRestricciones,
                 GlobalesMenu,
                 GlobalesComprobante,
                 GlobalesTesoreria,
                 GlobalesTicketAFIP,
                 GlobalesCatalogos,
                 GlobalesEmails,
                 GlobalesRetenciones,
                 GlobalesFin,
                 GlobalesRemitos,
                 GlobalesGranos {
    explicit Session(ui::Host& host) : host(host), GLO_SQLADO(*this) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Message boxes, forms and timers of this session.
    ui::Host& host;
    // The stored procedures the session calls (the program's catalogue unless a test gives one).
    const db::Catalogue* Catalogo = &db::Catalogue::global();
    // The workstation's date ("today"); tests set it.
    std::function<db::DateTime()> Hoy = [] { return db::DateTime::now().dateOnly(); };
    // The database gateway; its connections and the call being prepared are in GlobalesConexiones.
    CLS_SQLADO GLO_SQLADO;

    // Marks the session ended, hides every open form (their modal loops return) and calls AlFinalizar.
    void FinalizarPrograma(int codigo = 0);
};

}  // namespace data
