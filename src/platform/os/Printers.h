#pragma once
// The system's printers and printer ports. Printers are the CUPS queues, read with "lpstat -v"
// and "lpstat -d" (run from an argument list), or from /etc/cups/printers.conf when lpstat is not
// there; without CUPS the lists are empty. Ports stand for the Windows printer ports: each local
// parallel device (/dev/lpN) and each queue on a parallel device is "LPT<N+1>:", a serial device
// "COM<N+1>:", a file device "FILE:", any other device its URI. Credentials inside a device URI
// ("smb://user:password@host/queue") are removed before a URI is kept anywhere.
#include <string>
#include <string_view>
#include <vector>

namespace os {

struct Impresora {
    std::string nombre;       // the queue name
    std::string dispositivo;  // its device URI, without credentials
    bool predeterminada = false;
};

// One row of `GLO_PuertosImpresora`, as the Windows level-2 port enumeration gives it.
struct PuertoImpresora {
    std::string nombrePuerto;   // "LPT1:"
    std::string nombreMonitor;  // "Local Port" or "CUPS"
    std::string descripcion;    // the queues on the port, joined by ", "
    unsigned tipoPuerto = 0;    // PORT_TYPE_* bits
};
inline constexpr unsigned kPuertoEscritura = 0x1;  // PORT_TYPE_WRITE
inline constexpr unsigned kPuertoLectura = 0x2;    // PORT_TYPE_READ
inline constexpr unsigned kPuertoEnRed = 0x8;      // PORT_TYPE_NET_ATTACHED

std::vector<Impresora> ListarImpresoras();

// `EnumerarPuertos`: the ports of this computer (the server name of the original is accepted
// for its callers; only the local computer is asked). The count is the list's size.
std::vector<PuertoImpresora> EnumerarPuertos(std::string_view servidor = {});

// `ListarPuertosLPT`: the ports whose name begins with "LPT" (any case), each cut before its ":".
std::vector<std::string> ListarPuertosLPT();

// The pieces above, apart, for a caller that has the texts already (and for tests).
std::vector<Impresora> leerSalidaLpstat(std::string_view salidaDispositivos,
                                        std::string_view salidaPredeterminada);
std::vector<Impresora> leerPrintersConf(std::string_view texto);
std::vector<PuertoImpresora> puertosDeImpresoras(const std::vector<Impresora>& impresoras,
                                                 const std::vector<std::string>& dispositivosParalelos);
std::vector<std::string> puertosLPT(const std::vector<PuertoImpresora>& puertos);
std::string sinCredenciales(std::string_view uri);

}  // namespace os
